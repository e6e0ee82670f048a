// What a tap on the main menu does: the more button, the title, and play.
#include "frontend/MainMenu.h"

#include "app/Keys.h"
#include "bridge/HostBridge.h"
#include "bridge/Messages.h"
#include "framework/LeaveScene.h"
#include "framework/Steps.h"
#include "framework/minigame/TouchPoints.h"

#include <engine/Director.h>
#include <engine/Events.h>
#include <engine/Layout.h>
#include <engine/Particles.h>
#include <engine/Platform.h>
#include <engine/Settings.h>

namespace {

constexpr const char* kButtonSound = "sounds/selection.mp3";
constexpr const char* kTitleSound = "welcome.mp3";
constexpr const char* kStoreLink = "market://search?q=pub:Pebblet";
constexpr float kTitleClickSeconds = 1.0f;

}  // namespace

// Tests the buttons in the order more, play, title. The result tells whether the menu claims the
// touch: true for a tap that stays here, false for one that is refused or starts play.
bool MainMenu::onTouchBegan(engine::Touch& touch) {
    // Read afresh at every touch, so the true that startPlay() stores lasts only until the next
    // one. After an undone leave, taps depend on the setting again.
    inputBlocked_ = engine::Settings::instance().readBool(keys::isAdShowing, false);
    if (!isSceneTouchEnable() || inputBlocked_) return false;

    const engine::Vec2 world = touch.getLocation();
    // The emitter is placed in this layer's space, while the hit tests below take the world point.
    tapParticles_->setPosition(convertToNodeSpace(world));
    tapParticles_->restart();

    if (minigame::hitInParent(moreBtn_, world)) {
        stopAllEffect();
        playEffect(kButtonSound);
        engine::openUrl(kStoreLink);
    }
    if (!minigame::hitInParent(playBtn_, world)) {
        if (minigame::hitInParent(title_, world) && titleTapAllowed_) tapTitle();
        return true;
    }
    startPlay();
    return false;
}

// Locks the title before anything plays, then lets an action on the title node lift the lock 1 s
// later, so quick taps cannot restart the click or its sound.
void MainMenu::tapTitle() {
    titleTapAllowed_ = false;
    playEffect(kTitleSound);
    title_->runAction(framework::steps({
        framework::call([this] { titleTimeline_->play("click", false); }),
        framework::wait(kTitleClickSeconds),
        framework::call([this] { titleTapAllowed_ = true; }),
    }));
}

void MainMenu::startPlay() {
    framework::Leaving leaving;
    leaving.steps = [this] {
        stopAllEffect();
        playEffect(kButtonSound);
        inputBlocked_ = true;
        playTimeline_->play("outGoing", false);
        auto& settings = engine::Settings::instance();
        settings.writeBool(keys::firstLoad, false);
        // Nothing of the menu may answer during the fade.
        engine::Director::instance().getEventDispatcher().removeAll();
        stopAllActions();
        stopAllEffect();
        loadBannerAd(this);
        // mainAd and exitMenu copy this flag in their init, so a layer built from here on starts
        // with false.
        settings.writeBool(keys::isOnMain, false);
        bridge::SendMessageWithParams(messages::showAd);
        bridge::SendMessageWithParams(messages::requestAdMobInterstitial);
        // Played again because the stopAllEffect() above also silences the first click.
        playEffect(kButtonSound);
    };
    // The menu's own taps come back; what was sent to the host stays sent.
    leaving.undo = [this] { registerListeners(); };
    framework::leaveScene(framework::SceneId::MainMenu, framework::Way::Next, leaving);
}
