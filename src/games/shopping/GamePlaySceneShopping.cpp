/*
 * Builds the shopping scene from its layout, plays the timed entry and sends each touch to a
 * button, an item or the checkout. The entry's last step offers the first item; from there each
 * drop leads to the next offer through the aisle code, and the phase and the items' own state
 * decide what a touch can do. The forward button works from a copy of the stored video flags, so a
 * video just watched counts only after the timed check has read them again.
 */
#include "games/shopping/GamePlaySceneShopping.h"

#include "app/Keys.h"
#include "bridge/HostBridge.h"
#include "bridge/Messages.h"
#include "framework/Steps.h"
#include "framework/look/StoredLook.h"
#include "framework/look/Wear.h"
#include "framework/minigame/Timelines.h"
#include "framework/minigame/TouchPoints.h"

#include <engine/Audio.h>
#include <engine/Layout.h>
#include <engine/Particles.h>
#include <engine/Settings.h>
#include <engine/Sprite.h>

namespace {

constexpr const char* kLayout = "Shopping.csb";
constexpr const char* kGirlLayout = "ShoppingGirl.csb";
constexpr const char* kHandLayout = "HandPointer.csb";
constexpr const char* kStartSound = "sounds/shoppingstart.mp3";
constexpr const char* kSelectionSound = "sounds/selection.mp3";

constexpr engine::Vec2 kLayoutAt{480, 320};
constexpr engine::Vec2 kForwardAt{900, 40};
constexpr engine::Vec2 kHomeAt{40, 560};
constexpr engine::Vec2 kSoundButtonAt{900, 560};
constexpr engine::Vec2 kEmittersAt{480, 320};
constexpr engine::Vec2 kTrailAt{510, 50};
constexpr int kButtonZ = 1;
constexpr float kResumeEvery = 0.3f;

// Read and kept with the stage's own flag; nothing here acts on them.
constexpr const char* kOtherVideoKeys[GamePlaySceneShopping::kOtherVideoFlags] = {
    keys::unityAdLoaded, keys::video20Viewed, keys::video30Viewed, keys::video11Viewed,
    keys::video21Viewed, keys::video31Viewed, keys::video12Viewed, keys::video22Viewed,
    keys::video32Viewed, keys::video13Viewed, keys::video23Viewed, keys::video33Viewed};

}  // namespace

GamePlaySceneShopping* GamePlaySceneShopping::create(engine::PhysicsWorld* world) {
    return framework::createLayer<GamePlaySceneShopping>(world);
}

engine::Scene* GamePlaySceneShopping::createScene() { return minigame::createPhysicsScene<GamePlaySceneShopping>(); }

// ----- building -----

bool GamePlaySceneShopping::init(engine::PhysicsWorld* world) {
    // The order matters: loadAisle looks up its nodes under the root and the girl that loadLayout
    // finds. The hand is found only later, in LoadButton, which is fine because the items' hint
    // callbacks read that pointer when they run, not when they are set up.
    if (!buildFrame(world)) return false;
    collectData();
    loadLayout();
    loadAisle();
    loadCheckout();
    LoadButton();
    return true;
}

// A flag that was never stored reads as false, so the stage starts out locked.
void GamePlaySceneShopping::collectData() {
    auto& settings = engine::Settings::instance();
    for (int k = 0; k < kOtherVideoFlags; ++k) otherVideos_[k] = settings.readBool(kOtherVideoKeys[k], false);
    stageUnlocked_ = settings.readBool(keys::video10Viewed, false);
}

void GamePlaySceneShopping::loadLayout() {
    look::usePictures(look::stored());  // before the layout asks for the pictures it replaces
    root_ = engine::layout::load(kLayout);
    root_->setPosition(kLayoutAt);
    root_->setAnchorPoint({0.5f, 0.5f});
    addChild(root_, 0);
    storeTimeline_ = minigame::heldTimeline(root_, kLayout);

    // Two timelines of one file on the girl: the idle loop never stops for her one-shot moves.
    girl_ = engine::layout::find(root_, "Girl");
    look::wear(look::stored(), girl_, nullptr);
    girlIdle_ = minigame::runTimeline(girl_, kGirlLayout);
    girlIdle_->play("Breath", true);
    girlAction_ = minigame::heldTimeline(girl_, kGirlLayout);
}

void GamePlaySceneShopping::LoadButton() {
    makeStandardButtons();
    place(nextButton_.get(), kForwardAt, kButtonZ);
    place(homeButton_.get(), kHomeAt, kButtonZ);
    addSoundButton(kSoundButtonAt, this);

    star_ = engine::layout::find(root_, "indicateStar");
    handPointer_ = engine::layout::find(root_, "HandPointer");
    // The hand loops from the start but stays unseen; the items' hint callback only switches its
    // visibility and never has to start the animation.
    handPointer_->setVisible(false);
    handTimeline_ = minigame::heldTimeline(handPointer_, kHandLayout);
    handTimeline_->play("HandPointerAni", true);

    endSparkle_ = addBurst("particles/endScene.plist", kEmittersAt);
    makeEmitters("particles/tinyExp.plist");
    placeEmitter(touchSparkle_.get(), kEmittersAt);
    placeEmitter(itemTrail_.get(), kTrailAt);
    addFrameImage();

    loadInterAd(this, nullptr);
}

// ----- the intro -----

void GamePlaySceneShopping::onEnterTransitionDidFinish() {
    PhysicsMiniGameScene::onEnterTransitionDidFinish();
    using framework::call;
    using framework::wait;
    // The waits add up: she comes in at 3 s, the bubble moves follow at 5 s and 7 s, and item 0 is
    // offered at 8 s. Until then no item has been offered.
    runAction(framework::steps({
        wait(3), call([this] {
            playEffect(kStartSound);
            storeTimeline_->play("GirlCome", false);
        }),
        wait(2), call([this] { girlAction_->play("PopUpCome0", false); }),
        wait(2), call([this] { girlAction_->play("PopUpCome2", false); }),
        // The first star stands where the layout put it, over the first item.
        wait(1), call([this] {
            phase_ = Phase::FirstAisle;
            star_->setVisible(true);
            storeTimeline_->play("itemAni0", true);
            items_[0].offer();
        }),
    }));
}

// ----- touches, in the order the game tests them -----

bool GamePlaySceneShopping::onTouchBegan(engine::Touch& touch) {
    if (!isSceneTouchEnable()) return false;
    // Buttons, sparkle and trail use the scene point; items and checkout get the world point,
    // which takeItem converts into the root's space.
    const engine::Vec2 scene = minigame::scenePoint(this, touch);
    const engine::Vec2 world = minigame::worldPoint(touch);

    // The buttons are tested first, so a tap on one never also takes an item lying under it.
    if (minigame::hitInScene(homeButton_.get(), scene)) {
        goHome();
        return false;
    }
    if (minigame::hitInScene(nextButton_.get(), scene)) {
        forwardTapped();
        return false;
    }
    sparkleAt(scene);
    // A touch that takes an item is not tested against the checkout. One that hits nothing is
    // still kept, because its end has to stop the sparkle begun above.
    if (takeItem(world)) return true;
    checkoutTouch(world);
    return true;
}

void GamePlaySceneShopping::onTouchMoved(engine::Touch& touch) {
    const engine::Vec2 scene = minigame::scenePoint(this, touch);
    sparkleFollow(scene);
    // The trail moves only while an item follows the finger; the sparkle follows every touch.
    if (carryItem(minigame::worldPoint(touch))) itemTrail_->setPosition(scene);
}

void GamePlaySceneShopping::onTouchEnded(engine::Touch&) {
    sparkleStop();
    itemTrail_->stop();
    letGoItem();
}

GamePlaySceneShopping::View GamePlaySceneShopping::view() const {
    // Starts with nothing offered and -1 held, then the loop fills in the items: with item 3 in
    // the finger, held becomes 3.
    View v{phase_, {}, -1, scans_, stageUnlocked_, otherVideos_};
    for (int i = 0; i < kItems; ++i) {
        v.offered[i] = items_[i].offered();
        if (items_[i].carried()) v.held = i;
    }
    return v;
}

// ----- leaving, and the wait for the video -----

void GamePlaySceneShopping::goHome() {
    using minigame::LeaveStep;
    leaveFor({LeaveStep::CloseGate, LeaveStep::StopActions, LeaveStep::StopEffects, LeaveStep::SelectionSound,
              LeaveStep::RemoveListeners},
             framework::Way::Home, minigame::SceneSwitch::RunWithInter);
}

void GamePlaySceneShopping::forwardTapped() {
    using minigame::LeaveStep;
    // Tests the copy from the last collectData, not the store. After a video the scene stays here,
    // so the player has to tap forward again to leave.
    if (stageUnlocked_) {
        leaveFor({LeaveStep::RemoveListeners, LeaveStep::StopActions, LeaveStep::StopEffects, LeaveStep::SelectionSound},
                 framework::Way::Next);
        return;
    }
    // The wait is set up before the host is asked. The other way round, a host that cleared the
    // flag at once would have it set to true again, and the check would go on waiting.
    bgPause();
    bridge::SendMessageWithParams(messages::callUnityAd10);
    playEffect(kSelectionSound);
}

void GamePlaySceneShopping::bgPause() {
    engine::Audio::instance().pauseMusic();
    engine::Settings::instance().writeBool(keys::isUnityPlaying, true);
    // A second request while waiting replaces the check under the same key: there is only one.
    schedule([this](float dt) { bgResume(dt); }, kResumeEvery, kResumeKey);
}

void GamePlaySceneShopping::bgResume(float) {
    // A missing flag counts as cleared. A flag cleared 0.7 s after the wait began is noticed at
    // the third check, at about 0.9 s.
    if (engine::Settings::instance().readBool(keys::isUnityPlaying, false)) return;
    // Without this the check would keep rereading the flags and resuming the music every 0.3 s.
    unschedule(kResumeKey);
    // This is the only reread after a video, so the host has to store the watched flag before it
    // clears isUnityPlaying; a later write would leave the stage locked until another wait ends.
    collectData();
    engine::Audio::instance().resumeMusic();
}
