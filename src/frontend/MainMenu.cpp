/*
 * Builds the title screen, brings its title and buttons in and keeps the girl moving. Set-up
 * resets the flags and settings, then loads the layout and its timelines; entry attaches them to
 * the scene and makes the panel. Once the transition ends, two independent sequences start: a
 * one-time intro, whose last step lets the title be tapped, and an endless dance loop. The
 * timelines must already be running on their nodes by then, because both sequences only switch
 * animations on them.
 */
#include "frontend/MainMenu.h"

#include "app/Keys.h"
#include "bridge/HostBridge.h"
#include "bridge/Messages.h"
#include "framework/Steps.h"
#include "framework/look/Wear.h"
#include "frontend/mainAd.h"

#include <engine/Director.h>
#include <engine/Events.h>
#include <engine/Layout.h>
#include <engine/Particles.h>
#include <engine/Settings.h>
#include <engine/Sprite.h>
#include <engine/Texture.h>

namespace {

constexpr const char* kLayout = "mainMenu.csb";
constexpr const char* kPlayLayout = "playBtn.csb";
constexpr const char* kMoreLayout = "moreFun.csb";
constexpr const char* kTitleLayout = "title.csb";
constexpr const char* kCharacterLayout = "MainCharacter.csb";
constexpr const char* kTapParticles = "particles/click_1.plist";
constexpr const char* kMusic = "bg.mp3";
constexpr const char* kWelcome = "sounds/welcome.mp3";

constexpr engine::Vec2 kSoundButtonAt{60, 50};
constexpr engine::Vec2 kTapParticlesAt{480, 320};
constexpr int kRootZ = 0;
constexpr int kTapParticlesZ = 6;
constexpr int kBlackCoverZ = 20;
// Highest of the four, so the panel also lies over the black cover.
constexpr int kPanelZ = 30;

}  // namespace

MainMenu* MainMenu::create() { return framework::createLayer<MainMenu>(); }

engine::Scene* MainMenu::createScene() { return framework::createScene<MainMenu>(); }

// Defined here because the header only forward-declares the engine types its RefPtr members hold,
// and releasing them needs the full types this source includes.
MainMenu::~MainMenu() = default;

bool MainMenu::init() {
    // Emptied before loadLayout, so the pictures this screen loads are not thrown out again.
    engine::TextureCache::instance().removeAll();
    // She stands here as the menu draws her, whatever the board last wore on her.
    look::takeOff();
    auto& settings = engine::Settings::instance();
    settings.writeBool(keys::bannerAllowed, true);
    registerListeners();
    inputBlocked_ = false;
    titleTapAllowed_ = false;
    settings.writeInt(keys::HandPointerPosition, 0);
    loadLayout();
    return true;
}

void MainMenu::registerListeners() {
    auto& events = engine::Director::instance().getEventDispatcher();
    // Tilting the phone does nothing here.
    events.addWithSceneGraphPriority(engine::AccelerationListener::create([](const engine::Acceleration&) {}),
                                     this);

    touchListener_ = engine::TouchListener::create();
    touchListener_->swallow = true;
    touchListener_->began = [this](engine::Touch& touch) { return onTouchBegan(touch); };
    // Everything a tap does is settled when it begins; the rest of the gesture is ignored.
    touchListener_->moved = [](engine::Touch&) {};
    touchListener_->ended = [](engine::Touch&) {};
    touchListener_->cancelled = [](engine::Touch&) {};
    events.addWithSceneGraphPriority(touchListener_, this);
}

void MainMenu::loadLayout() {
    tapParticles_ = engine::ParticleEmitter::create(kTapParticles);
    rootNode_ = engine::layout::load(kLayout);
    rootTimeline_ = engine::Timeline::load(kLayout);

    playBtn_ = engine::layout::find(rootNode_.get(), "playBtn");
    // The button's node sits in the main layout, but its animations come from its own file. They
    // are loaded separately here and run on the node in onEnter; the more button and the title
    // work the same way.
    playTimeline_ = engine::Timeline::load(kPlayLayout);
    moreBtn_ = engine::layout::find(rootNode_.get(), "moreFun");
    moreTimeline_ = engine::Timeline::load(kMoreLayout);
    title_ = engine::layout::find(rootNode_.get(), "title");
    titleTimeline_ = engine::Timeline::load(kTitleLayout);
    character_ = engine::layout::find(rootNode_.get(), "MainCH");
    idleTimeline_ = engine::Timeline::load(kCharacterLayout);
    danceTimeline_ = engine::Timeline::load(kCharacterLayout);

    // Two timelines of one file on one node: the breath loops while a dance moves other bones.
    character_->runAction(idleTimeline_);
    character_->runAction(danceTimeline_);
    // Sets the first frame's pose before the breath takes over. The dance timeline stays without
    // an animation until runDances picks one.
    idleTimeline_->gotoFrameAndPause(0);
    idleTimeline_->play("Breath", true);
}

void MainMenu::onEnter() {
    loadAd::onEnter();
    playbackGroundMusic(kMusic);
    addSoundButton(kSoundButtonAt, this);

    // The sparkle waits for a tap.
    tapParticles_->setPosition(kTapParticlesAt);
    addChild(tapParticles_.get(), kTapParticlesZ);
    tapParticles_->stop();

    addChild(rootNode_.get(), kRootZ);
    rootNode_->runAction(rootTimeline_.get());
    playBtn_->runAction(playTimeline_.get());
    moreBtn_->runAction(moreTimeline_.get());
    title_->runAction(titleTimeline_.get());

    // Above the design area: on screen only while the scene is squeezed under a banner.
    blackCover_ = engine::Sprite::create("black.png");
    // With the anchor at the lower left corner, the scaled picture grows up and to the right from
    // y 640 and leaves the area below uncovered.
    blackCover_->setAnchorPoint({0, 0});
    blackCover_->setScale(9.8f, 10.0f);
    blackCover_->setPosition(0, 640);
    addChild(blackCover_, kBlackCoverZ);

    auto& settings = engine::Settings::instance();
    settings.writeBool(keys::bannerAllowed, true);
    panel_ = mainAd::create(this, nullptr);
    // Written after the panel is made, so this value wins over anything its creation stored.
    // Touches follow this flag, and a true left here would hold them back.
    settings.writeBool(keys::isAdShowing, false);
    bridge::SendMessageWithParams(messages::hideAd);

    // Undoes any earlier squeeze, so setSceneScale below starts from full height, after the banner
    // settings have been written.
    setScaleY(1.0f);
    if (panel_) addChild(panel_, kPanelZ);
    setSceneScale(this);
}

void MainMenu::onEnterTransitionDidFinish() {
    loadAd::onEnterTransitionDidFinish();
    rootTimeline_->play("mainAni", true);
    runIntro();
    runDances();
}

// Counted from the end of the transition, the welcome plays at 1.0 s, the pieces come in at 1.4 s
// and their loops start at 3.06 s.
void MainMenu::runIntro() {
    runAction(framework::steps({
        framework::wait(1.0f),
        framework::call([this] { playEffect(kWelcome); }),
        framework::wait(0.4f),
        framework::call([this] {
            moreTimeline_->play("inComing", false);
            titleTimeline_->play("inComing", false);
            playTimeline_->play("inComing", false);
        }),
        framework::wait(1.66f),
        framework::call([this] {
            // Takes over the same timeline that played "inComing", so an entry animation made
            // longer than the 1.66 s wait would be cut off here.
            playTimeline_->play("ani", true);
            moreTimeline_->play("ani", true);
            titleTimeline_->play("ani", true);
            titleTapAllowed_ = true;
        }),
    }));
}

// One round lasts 10.5 s: "danceAni0" at 0.5 s, "danceAni1" at 6.5 s, then "danceAni0" again at 11
// s. It runs beside the intro, so the first dance starts before the welcome is heard. Only
// danceTimeline_ is touched, which leaves the looping breath undisturbed.
void MainMenu::runDances() {
    runAction(engine::repeatForever(framework::steps({
        framework::wait(0.5f),
        framework::call([this] { danceTimeline_->play("danceAni0", false); }),
        framework::wait(6.0f),
        framework::call([this] { danceTimeline_->play("danceAni1", false); }),
        framework::wait(4.0f),
    })));
}
