#include "games/dinnerdate/GamePlaySceneEating.h"

#include "framework/Steps.h"
#include "framework/minigame/Timelines.h"
#include "framework/minigame/TouchPoints.h"

#include <engine/Layout.h>
#include <engine/Particles.h>
#include <engine/Sprite.h>

namespace {

constexpr const char* kLayout = "Eating.csb";
constexpr const char* kDecorationLayout = "EatingDressUp.csb";
constexpr const char* kSingerLayout = "EatingSinger.csb";
constexpr const char* kStartSound = "sounds/eatingstart.mp3";
constexpr const char* kCameraSound = "sounds/camera.mp3";
constexpr const char* kSaveSound = "sounds/save.mp3";

constexpr engine::Vec2 kCameraAt{250, 560};
constexpr engine::Vec2 kNextAt{180, 560};
constexpr engine::Vec2 kHomeAt{40, 560};
constexpr engine::Vec2 kSoundAt{110, 560};
constexpr engine::Vec2 kEmittersAt{480, 320};
constexpr engine::Vec2 kTrailAt{510, 50};
constexpr int kButtonZ = 1;
constexpr int kBurstZ = 5;
constexpr int kFrameImageZ = 20;

}  // namespace

engine::Scene* GamePlaySceneEating::createScene() { return minigame::createPhysicsScene<GamePlaySceneEating>(); }

// ----- building -----

bool GamePlaySceneEating::init(engine::PhysicsWorld* world) {
    if (!buildFrame(world)) return false;
    loadLayout();
    findDecoration();
    makeThumbnails();
    findRepair();
    findDinner();
    LoadButton();
    return true;
}

void GamePlaySceneEating::loadLayout() {
    root_ = engine::layout::load(kLayout);
    root_->setPosition(480, 320);
    root_->setAnchorPoint({0.5f, 0.5f});
    addChild(root_, 0);
    // The whole layout's own timeline stands still: each panel runs its own.
    rootTimeline_ = minigame::heldTimeline(root_, kLayout);

    decorationPanel_ = engine::layout::find(root_, "DressUpBg");
    decorationTimeline_ = minigame::heldTimeline(decorationPanel_, kDecorationLayout);

    singer_ = engine::layout::find(decorationPanel_, "GuitarBoy");
    singerIdle_ = minigame::runTimeline(singer_, kSingerLayout);
    singerIdle_->play("Breath", true);
    singerAction_ = minigame::heldTimeline(singer_, kSingerLayout);
    guitar_ = engine::layout::find(singer_, "MainBone/GuitarBone");
}

void GamePlaySceneEating::LoadButton() {
    makeStandardButtons();
    cameraButton_->setVisible(false);  // until decoration begins
    place(cameraButton_.get(), kCameraAt, kButtonZ);
    place(nextButton_.get(), kNextAt, kButtonZ);
    place(homeButton_.get(), kHomeAt, kButtonZ);
    addSoundButton(kSoundAt, this);

    burst_ = engine::ParticleEmitter::create("particles/endScene.plist");
    place(burst_, kEmittersAt, kBurstZ);
    burst_->stop();
    makeEmitters("particles/tinyExp.plist");
    placeEmitter(touchSparkle_.get(), kEmittersAt);
    placeEmitter(itemTrail_.get(), kTrailAt);
    // The trail lingers a second after it stops emitting, so its last sparks fade where they are.
    flightStyle_ = {.startScale = 0.7f, .endScale = 0.7f, .seconds = 0.7f, .trail = itemTrail_.get(), .trailLinger = 1.0f};

    frameImage_ = engine::Sprite::create("frame.png");
    frameImage_->setAnchorPoint({0, 0});
    frameImage_->setVisible(false);
    place(frameImage_, {0, 0}, kFrameImageZ);

    setUpPhoto();
    loadInterAd(this, nullptr);
}

void GamePlaySceneEating::setUpPhoto() {
    snapshot_.setUp(this);
    engine::layout::find(snapshot_.root(), "frame/next");  // part of the frame, not used here
    scaleUpDown(snapshot_.saveButton(), 0.3f, 1.1f, 1.0f);
    snapshot_.hides(nextButton_.get());
    snapshot_.hides(homeButton_.get());
    // After the tick the camera is done with: a photo begun before it and saved or closed after
    // it must not bring back a button that no longer answers.
    snapshot_.hides([this](bool shown) { cameraButton_->setVisible(shown && cameraEnabled); });
    for (engine::Node* button : categoryButtons_) snapshot_.hides(button);
    snapshot_.hides(buttonBar_);
    snapshot_.hides([this](bool shown) { shown ? showSoundBtn() : hideSoundBtn(); });
}

// ----- the entry: a greeting, and four seconds later the decoration controls -----

void GamePlaySceneEating::onEnterTransitionDidFinish() {
    PhysicsMiniGameScene::onEnterTransitionDidFinish();
    playEffect(kStartSound);
    runAction(framework::steps({
        framework::wait(3.0f), framework::call([this] {
            playEffect(kStartSound);
            decorationTimeline_->play("ButtonCome", false);
        }),
        framework::wait(1.0f), framework::call([this] { startDecoration(); }),
    }));
}

void GamePlaySceneEating::startDecoration() {
    decorationTimeline_->play("ButtonAni", true);
    categoryEnabled.fill(true);
    cameraEnabled = true;
    tickEnabled = true;
    cameraButton_->setVisible(true);
}

// ----- touches, in the order the game tests them -----

bool GamePlaySceneEating::onTouchBegan(engine::Touch& touch) {
    if (!isSceneTouchEnable()) return false;
    const engine::Vec2 scene = minigame::scenePoint(this, touch);
    const engine::Vec2 world = minigame::worldPoint(touch);

    bool claimed = false;
    if (frameButtonsAnswer(scene, world, claimed)) return claimed;

    sparkleAt(scene);
    if (tickEnabled && minigame::hitInParent(tickButton_, world)) endDecoration();
    if (decorationAnswers(scene, world)) return false;
    if (toolAnswers(world)) return true;
    ringAnswers(world);
    dishAnswers(world);
    expressionAnswers(world);
    return true;
}

bool GamePlaySceneEating::frameButtonsAnswer(engine::Vec2 scene, engine::Vec2 world, bool& claimed) {
    claimed = false;
    // Home and next answer where they stand, shown or not (a photo hides them). Once the scene
    // is on its way out nothing else of this touch may start.
    if (minigame::hitInScene(homeButton_.get(), scene) && goHome()) return true;
    if (minigame::hitInScene(nextButton_.get(), scene) && goToShopping()) return true;
    if (cameraEnabled && cameraButton_->isVisible() && minigame::hitInScene(cameraButton_.get(), scene)) {
        playEffect(kCameraSound);
        forwardButtonTapped();
    }
    if (snapshot_.saveHit(world)) {
        saveTapped();
        playEffect(kSaveSound);
        return true;
    }
    if (snapshot_.closeHit(world)) {
        closeTapped();
        return true;
    }
    return false;
}

void GamePlaySceneEating::onTouchMoved(engine::Touch& touch) { dragTool(minigame::worldPoint(touch)); }

void GamePlaySceneEating::onTouchEnded(engine::Touch&) { letGoOfTool(); }

void GamePlaySceneEating::celebrate() { burst_->restart(); }

// ----- leaving -----

bool GamePlaySceneEating::goHome() {
    using minigame::LeaveStep;
    return leaveFor({LeaveStep::CloseGate, LeaveStep::StopActions, LeaveStep::StopEffects, LeaveStep::SelectionSound,
                     LeaveStep::RemoveListeners},
                    framework::Way::Home, minigame::SceneSwitch::RunWithInter);
}

bool GamePlaySceneEating::goToShopping() {
    using minigame::LeaveStep;
    // The timed steps stop too, as on every other way out: a dish's sounds must not play on in
    // the next scene.
    return leaveFor({LeaveStep::SelectionSound, LeaveStep::StopEffects, LeaveStep::CloseGate, LeaveStep::RemoveListeners,
                     LeaveStep::StopActions},
                    framework::Way::Next, minigame::SceneSwitch::RunWithInter);
}
