/*
 * Runs a loading bar on a timer; no step checks whether anything has really loaded. Set-up empties
 * the texture cache, resets the promotion settings that later layers read, closes the touch gate
 * and builds the layout. After that loadingStep() keeps rescheduling itself until the bar is full,
 * and openMainMenu() reopens the gate and leaves.
 */
#include "frontend/Splash.h"

#include "app/Keys.h"
#include "framework/LeaveScene.h"
#include "framework/Steps.h"

#include <engine/Director.h>
#include <engine/Layout.h>
#include <engine/Particles.h>
#include <engine/Settings.h>
#include <engine/Sprite.h>
#include <engine/Texture.h>

namespace {

constexpr const char* kLoadingLayout = "loadingSc.csb";
constexpr const char* kLoadingBar = "LoadingBar_0";
constexpr const char* kTitleParticles = "Adloading/title.plist";
constexpr int kLoadingZ = 20;
constexpr int kTitleZ = 2;
// From an empty bar, 66 steps give 99 % and the 67th fills it. The first step needs no wait, so
// that is 66 waits of 0.1 s, about 6.6 s.
constexpr float kPercentPerStep = 1.5f;
constexpr float kSecondsPerStep = 0.1f;

}  // namespace

Splash* Splash::create() { return framework::createLayer<Splash>(); }

engine::Scene* Splash::createScene() { return framework::createScene<Splash>(); }

bool Splash::init() {
    engine::TextureCache::instance().removeAll();
    auto& settings = engine::Settings::instance();
    settings.writeString(keys::rulesMetaResponce, keys::noPromotion);
    settings.writeString(keys::rulesExitMetaResponce, keys::noPromotion);
    settings.writeString(keys::exitImagePath, keys::noPromotion);
    settings.writeString(keys::adImagePath, keys::noPromotion);
    settings.writeString(keys::newImagePath, keys::noPromotion);
    settings.writeBool(keys::laodingImages, true);
    // mainAd copies these three flags in its init and hides the promotion card and the new-apps
    // badge while theirs are false.
    settings.writeBool(keys::downloadAdImageComplete, false);
    settings.writeBool(keys::downloadExitImageComplete, false);
    settings.writeBool(keys::downloadThumbImageComplete, false);

    disableSceneTouch();
    setSceneScale(this);

    loadingNode_ = engine::layout::load(kLoadingLayout);
    loadingTimeline_ = engine::Timeline::load(kLoadingLayout);
    loadingNode_->runAction(loadingTimeline_);
    addChild(loadingNode_, kLoadingZ);

    // Must be found before init ends with loadingStep(), which uses the bar at once.
    progressBar_ = engine::layout::find<engine::ProgressBar>(loadingNode_, kLoadingBar);

    titleParticles_ = engine::ParticleEmitter::create(kTitleParticles);
    titleParticles_->setPosition(480, 426);
    // A child of the layout, so its position and its z of 2 count within the layout, not within
    // this layer.
    loadingNode_->addChild(titleParticles_, kTitleZ);
    titleParticles_->restart();

    // The first step is taken now; the timed ones follow once the scene runs.
    loadingStep();
    return true;
}

void Splash::loadingStep() {
    progressBar_->setPercent(progressBar_->getPercent() + kPercentPerStep);
    // The bar clamps at 100, so the last step lands on it exactly.
    if (progressBar_->getPercent() == 100.0f) {
        openMainMenu();
        return;
    }
    // Each step queues just one successor, and the full bar returns before this point, so the
    // chain ends by itself.
    runAction(framework::steps({
        framework::wait(kSecondsPerStep),
        framework::call([this] { loadingStep(); }),
    }));
}

void Splash::openMainMenu() {
    framework::Leaving leaving;
    leaving.steps = [] {
        // Undoes the disableSceneTouch() of init; the main menu refuses every touch while the gate
        // is closed.
        enableSceneTouch();
        // Before the menu is built: its set-up registers listeners of its own.
        engine::Director::instance().getEventDispatcher().removeAll();
    };
    framework::leaveScene(framework::SceneId::Splash, framework::Way::Next, leaving);
}
