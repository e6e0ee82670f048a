/*
 * Puts the stored settings into a known state and then leaves by itself, without any input. The
 * writes happen in init, so they are done before the scene is shown; the timed hand-over is
 * started only by the end of the enter transition.
 */
#include "frontend/Policy.h"

#include "app/Keys.h"
#include "framework/LeaveScene.h"
#include "framework/Steps.h"

#include <engine/Settings.h>
#include <engine/Texture.h>

Policy* Policy::create() { return framework::createLayer<Policy>(); }

engine::Scene* Policy::createScene() { return framework::createScene<Policy>(); }

bool Policy::init() {
    engine::TextureCache::instance().removeAll();
    auto& settings = engine::Settings::instance();
    settings.writeBool(keys::scaleY, false);
    settings.writeInt(keys::adData, 0);
    settings.writeBool(keys::soundState, true);
    settings.writeBool(keys::effectState, true);
    settings.writeBool(keys::firstStart, true);
    settings.writeBool(keys::touchState, true);
    settings.writeBool(keys::bannerAllowed, false);
    settings.writeInt(keys::useCase, 2);
    settings.writeInt(keys::load, 5);
    settings.writeInt(keys::show, 1);
    return true;
}

// The 0.4 s count from the end of the transition, not from set-up, so a slow entry does not
// shorten them.
void Policy::onEnterTransitionDidFinish() {
    loadAd::onEnterTransitionDidFinish();
    runAction(framework::steps({
        framework::wait(0.4f),
        framework::call([] { framework::leaveScene(framework::SceneId::Policy, framework::Way::Next, {}); }),
    }));
}
