/*
 * Builds the level-selection board in two stages and decides whether a visit starts with the
 * intro. While set-up runs, the layout is loaded, its nodes are looked up and a repeating unlock
 * check starts; entry then attaches the held nodes, and the end of the transition either runs the
 * intro or opens the board. busy_ ties these together: set-up raises it, touches are refused while
 * it is up, and either the intro's last step or a visit without the intro lowers it. Entry relies
 * on the nodes and timelines that set-up filled.
 */
#include "frontend/GamePlaySceneSelection.h"

#include "app/Keys.h"
#include "framework/exitMenu.h"
#include "framework/look/StoredLook.h"
#include "framework/look/Wear.h"
#include "frontend/SelectionNames.h"

#include <engine/Director.h>
#include <engine/Settings.h>
#include <engine/Texture.h>

#include <string>

namespace {

constexpr float kUnlockCheckSeconds = 0.2f;
constexpr engine::Vec2 kSoundButtonAt{690, 45};
constexpr engine::Vec2 kHomeButtonAt{580, 45};
// Only a resting place: each accepted touch moves the emitter to its own point.
constexpr engine::Vec2 kTapParticlesAt{480, 320};
constexpr int kRootZ = 0;
constexpr int kHomeButtonZ = 5;
constexpr int kTapParticlesZ = 6;
constexpr int kExitMenuZ = 30;
constexpr float kExitMenuGlobalZ = 10;

}  // namespace

GamePlaySceneSelection* GamePlaySceneSelection::create() { return framework::createLayer<GamePlaySceneSelection>(); }

engine::Scene* GamePlaySceneSelection::createScene() { return framework::createScene<GamePlaySceneSelection>(); }

bool GamePlaySceneSelection::init() {
    engine::TextureCache::instance().removeAll();
    registerListeners();
    busy_ = true;
    setSceneScale(this);
    buildNodes();
    // Once now, so a stage unlocked in an earlier run shows no padlock even for a frame.
    collectData();
    // If the call above already found the stage open, its unschedule ran before this schedule
    // existed. The first tick, 0.2 s later, then repeats the same work and removes the check.
    schedule([this](float) { collectData(); }, kUnlockCheckSeconds, selection::unlockCheckKey);
    return true;
}

// Also run when leaving the board fails, after both listeners were removed. It makes new ones
// without removing old ones, so calling it while they are still registered would handle each touch
// twice.
void GamePlaySceneSelection::registerListeners() {
    auto& events = engine::Director::instance().getEventDispatcher();
    accelerationListener_ = engine::AccelerationListener::create([](const engine::Acceleration&) {});
    events.addWithSceneGraphPriority(accelerationListener_, this);

    touchListener_ = engine::TouchListener::create();
    touchListener_->swallow = true;
    touchListener_->began = [this](engine::Touch& touch) { return onTouchBegan(touch); };
    touchListener_->moved = [this](engine::Touch& touch) { onTouchMoved(touch); };
    touchListener_->ended = [this](engine::Touch& touch) { onTouchEnded(touch); };
    // A touch the system takes away ends like a lifted finger, or the sparkle would go on.
    touchListener_->cancelled = [this](engine::Touch& touch) { onTouchEnded(touch); };
    events.addWithSceneGraphPriority(touchListener_, this);
}

void GamePlaySceneSelection::buildNodes() {
    using engine::layout::find;
    tapParticles_ = engine::ParticleEmitter::create(selection::tapParticles);

    look::usePictures(look::stored());  // before the layout asks for the pictures it replaces
    root_ = engine::layout::load(selection::boardLayout);
    rootTimeline_ = engine::Timeline::load(selection::boardLayout);

    girl_ = find(root_.get(), selection::girl);
    girlTimeline_ = engine::Timeline::load(selection::girlLayout);
    // Running the timeline on its node at once is what keeps it alive, so a plain pointer is
    // enough. rootTimeline_ is run only on entry and needs its RefPtr until then.
    girl_->runAction(girlTimeline_);
    boy_ = find(root_.get(), selection::boy);
    boyTimeline_ = engine::Timeline::load(selection::boyLayout);
    boy_->runAction(boyTimeline_);
    // The intro's couple as the player last dressed them.
    look::wear(look::stored(), girl_, boy_);

    // Names count from 1 and the array from 0: levels_[0] is "level1" and levels_[5] is "level6".
    for (std::size_t i = 0; i < levels_.size(); ++i)
        levels_[i] = find(root_.get(), selection::level + std::to_string(i + 1));

    homeButton_ = engine::Sprite::create(selection::homePicture);

    popup_ = find(root_.get(), selection::popup);
    popupTimeline_ = engine::Timeline::load(selection::popupLayout);
    popup_->runAction(popupTimeline_);

    bg_ = find(root_.get(), selection::bg);
    lock_ = find(root_.get(), selection::lock);
}

// Needs lock_, so buildNodes must come first. The copy in stageUnlocked_ decides whether a tap on
// the sixth card opens the stage or asks for the video.
void GamePlaySceneSelection::collectData() {
    stageUnlocked_ = engine::Settings::instance().readBool(keys::video10Viewed, false);
    if (!stageUnlocked_) return;
    lock_->setVisible(false);
    unschedule(selection::unlockCheckKey);
}

void GamePlaySceneSelection::onEnter() {
    loadAd::onEnter();
    playbackGroundMusic(selection::music);
    addChild(root_.get(), kRootZ);

    addSoundButton(kSoundButtonAt, this);
    showSoundBtn();

    // Stopped before it joins the scene, which would otherwise set it emitting.
    tapParticles_->setPosition(kTapParticlesAt);
    tapParticles_->stop();
    addChild(tapParticles_.get(), kTapParticlesZ);

    homeButton_->setPosition(kHomeButtonAt);
    addChild(homeButton_.get(), kHomeButtonZ);

    // Has to run before the transition ends, because the intro plays its animations through this
    // timeline.
    root_->runAction(rootTimeline_.get());

    // It shows nothing; building it reopens the touch gate and fits this scene under the banner
    // once more.
    exitMenu_ = exitMenu::createExitMenu(nullptr, this);
    if (exitMenu_) {
        exitMenu_->setGlobalZOrder(kExitMenuGlobalZ);
        addChild(exitMenu_, kExitMenuZ);
    }
}

void GamePlaySceneSelection::onEnterTransitionDidFinish() {
    loadAd::onEnterTransitionDidFinish();
    stopAllEffect();
    auto& settings = engine::Settings::instance();
    if (settings.readBool(keys::justOnce, false)) {
        // Cleared before the intro starts, so a later entry skips it even if this one is cut
        // short.
        settings.writeBool(keys::justOnce, false);
        runIntro();
        return;
    }
    busy_ = false;
    showPointingHand();
}
