#include "games/dancestage/GamePlaySceneStage.h"

#include "framework/Steps.h"
#include "framework/look/StoredLook.h"
#include "framework/look/Wear.h"
#include "framework/minigame/Timelines.h"
#include "framework/minigame/TouchPoints.h"
#include "frontend/LevelUp.h"

#include <engine/Layout.h>
#include <engine/Particles.h>
#include <engine/Sprite.h>

#include <string>

namespace {

constexpr const char* kLayout = "dance.csb";
constexpr const char* kArrivalLayout = "dancefirstPart.csb";
constexpr const char* kFlashLayout = "danceFlashlight.csb";
constexpr const char* kGirlLayout = "danceGirl.csb";
constexpr const char* kArrivalMusic = "play_7.mp3";
constexpr const char* kFlowersSound = "sounds/star-particles-3.mp3";
constexpr const char* kClearSound = "sounds/star-particles-2.mp3";
constexpr const char* kBoardMusic = "sounds/bg.mp3";

constexpr engine::Vec2 kTopMaskAt{0, 640};
constexpr engine::Vec2 kHomeAt{840, 550};
constexpr engine::Vec2 kCameraAt{913, 550};
constexpr engine::Vec2 kNextAt{150, 400};
constexpr engine::Vec2 kSoundAt{906, 40};
constexpr engine::Vec2 kEmittersAt{480, 320};
constexpr int kButtonZ = 1;
constexpr float kSnapshotButtonsGlobalZ = 1;

// The arrival, one step after another from the end of the entry (10.5 s in all).
constexpr float kCarAfter = 3.0f;
constexpr float kWalkAfter = 4.5f;
constexpr float kFlashesAfter = 1.5f;
constexpr float kPromptsAfter = 1.0f;
constexpr float kFirstPromptAfter = 0.5f;
// Where each prompt's answer starts in the arrival timeline.
constexpr int kFlowersFrame = 260;
constexpr int kClearFrame = 360;
constexpr float kSecondPromptAfter = 1.0f;
constexpr float kDecorationAfter = 2.0f;
constexpr float kLeaveAfterLastPhoto = 1.0f;

// The emitters the layer holds, named so that scripts, tests and benches find them.
constexpr const char* kStageSparkle = "stagePar";
constexpr const char* kMagic = "magic";
constexpr const char* kHearts = "heartEx";

// The buttons the timelines and the code grow from nothing: at scale 0 their box has no area, but
// its edges would still hold the one point it sits on.
bool grown(const engine::Node* button) { return button && button->getScaleX() > 0 && button->getScaleY() > 0; }

}  // namespace

GamePlaySceneStage* GamePlaySceneStage::create() { return framework::createLayer<GamePlaySceneStage>(); }

engine::Scene* GamePlaySceneStage::createScene() { return framework::createScene<GamePlaySceneStage>(); }

// ----- building -----

bool GamePlaySceneStage::init() {
    if (!buildFrame()) return false;
    addTopMask(kTopMaskAt);
    loadLayout();
    loadArrival();
    loadDecoration();
    loadDancePanel();
    loadGirl();
    loadPetals();
    loadResult();
    setSceneScale(this);
    return true;
}

void GamePlaySceneStage::loadLayout() {
    look::usePictures(look::stored());  // before the layout asks for the pictures it replaces
    root_ = engine::layout::load(kLayout);
    addChild(root_, 0);
    // The layout's first timeline only sets the stage at its first frame; the second plays it.
    rootTimeline_ = minigame::heldTimeline(root_, kLayout);
    stageTimeline_ = minigame::heldTimeline(root_, kLayout);
}

void GamePlaySceneStage::loadArrival() {
    arrivalBg_ = engine::layout::find(root_, "FirstPartBg");
    arrivalTimeline_ = minigame::heldTimeline(arrivalBg_, kArrivalLayout);
    photographers_ = engine::layout::find(arrivalBg_, "photorgrphBg");
    flashTimeline_ = minigame::heldTimeline(photographers_, kFlashLayout);
    arrivalGrid_ = engine::layout::find(arrivalBg_, "buttonGrid");
    for (int i = 0; i < 2; ++i) arrivalButtons_[i] = engine::layout::find(arrivalGrid_, "btn" + std::to_string(i));
}

void GamePlaySceneStage::loadGirl() {
    girl_ = engine::layout::find(root_, "charcter");
    // Her look through the arrival, the dance, the verdict and the game-end photo.
    look::wear(look::stored(), girl_, nullptr);
    girlRest_.take(girl_);
    // Two timelines of one file: the dance moves on some bones while the walk carries her in.
    girlDance_ = minigame::runTimeline(girl_, kGirlLayout);
    girlWalk_ = minigame::runTimeline(girl_, kGirlLayout);
    // The stage timeline shows her as she steps out of the car.
    girl_->setVisible(false);
}

void GamePlaySceneStage::loadPetals() {
    for (int i = 0; i < 3; ++i)
        engine::layout::find<engine::ParticleEmitter>(root_, "partFall_" + std::to_string(i))->stop();
}

// ----- becoming active and the arrival -----

void GamePlaySceneStage::onEnter() {
    makeStandardButtons();
    place(homeButton_.get(), kHomeAt, kButtonZ);
    addSoundButton(kSoundAt, this);
    makeEmitters("particles/click.plist");
    stagePar_ = engine::ParticleEmitter::create("particles/stagePar.plist");
    magic_ = engine::ParticleEmitter::create("particles/magic.plist");
    heartEx_ = engine::ParticleEmitter::create("particles/heartEx.plist");
    stagePar_->setName(kStageSparkle);
    magic_->setName(kMagic);
    heartEx_->setName(kHearts);
    for (engine::ParticleEmitter* emitter :
         {touchSparkle_.get(), itemTrail_.get(), stagePar_.get(), magic_.get(), heartEx_.get()})
        placeEmitter(emitter, kEmittersAt);
    // Hidden at scale 0 until the dance starts, so it cannot be hit before.
    cameraButton_->setScale(0);
    place(cameraButton_.get(), kCameraAt, kButtonZ);
    camera_ = cameraButton_.get();
    setUpPhoto();
    nextButton_->setScale(0);
    place(nextButton_.get(), kNextAt, kButtonZ);
    MiniGameScene::onEnter();
}

void GamePlaySceneStage::setUpPhoto() {
    snapshot_.setUp(this);
    snapshot_.saveButton()->setGlobalZOrder(kSnapshotButtonsGlobalZ);
    snapshot_.closeButton()->setGlobalZOrder(kSnapshotButtonsGlobalZ);
    // The sound button stays for the picture but is shown again with the rest.
    snapshot_.hides(homeButton_.get());
    snapshot_.hides([this](bool shown) { camera_->setVisible(shown); });
    snapshot_.hides(replay_);
    snapshot_.hides(decorationPanel_);
    snapshot_.hides([this](bool shown) {
        if (shown) showSoundBtn();
    });
    // At the end the camera is the popup's: the whole popup stays out of the picture.
    snapshot_.hides([this](bool shown) {
        if (!shown && phase_ == Phase::End && camera_->getParent()) camera_->getParent()->setVisible(false);
    });
}

void GamePlaySceneStage::onEnterTransitionDidFinish() {
    MiniGameScene::onEnterTransitionDidFinish();
    arrive();
}

void GamePlaySceneStage::arrive() {
    using framework::call;
    using framework::wait;
    playEffect(kArrivalMusic);
    girlDance_->play("Breath", true);
    runAction(framework::steps({
        wait(kCarAfter), call([this] { arrivalTimeline_->play("CarComing", false); }),
        wait(kWalkAfter), call([this] {
            stageTimeline_->play("GirlComeFromCar", false);
            girlWalk_->play("Walking", false);
        }),
        wait(kFlashesAfter), call([this] { flashTimeline_->play("flashlightAni", true); }),
        wait(kPromptsAfter), call([this] { arrivalTimeline_->play("GridCome", false); }),
        wait(kFirstPromptAfter), call([this] {
            arrivalTimeline_->play("itemAni0", true);
            prompt_ = Prompt::Flowers;
        }),
    }));
}

// ----- touches, in the order the game tests them -----

bool GamePlaySceneStage::onTouchBegan(engine::Touch& touch) {
    if (!isSceneTouchEnable() || inputLocked_) return false;
    const engine::Vec2 scene = minigame::scenePoint(this, touch);
    const engine::Vec2 world = minigame::worldPoint(touch);

    if (grown(homeButton_.get()) && minigame::hitInScene(homeButton_.get(), scene)) {
        goHome();
        return false;
    }
    // The camera is on the layer until the end, then inside the popup: its parent's space fits both.
    if (grown(camera_) && minigame::hitInParent(camera_, world)) {
        takePhoto();
        return false;
    }
    if (snapshot_.saveHit(world)) {
        saveTapped();
        photoDone();
        return false;
    }
    if (snapshot_.closeHit(world)) {
        closeTapped();
        photoDone();
        return false;
    }
    // Once the popup is up only it and its capture lead on: the stage's own controls lie under it.
    if (popupIsUp()) return true;

    if (prompt_ == Prompt::Flowers && minigame::hitInParent(arrivalButtons_[0], world)) scatterFlowers();
    if (prompt_ == Prompt::ClearTheWay && minigame::hitInParent(arrivalButtons_[1], world)) clearTheWay();

    if (grown(decorationDone_) && minigame::hitInScene(decorationDone_, scene)) decorationDoneTapped();
    if (grown(danceDone_) && minigame::hitInScene(danceDone_, scene)) danceDoneTapped();
    if (grown(replay_) && minigame::hitInScene(replay_, scene)) replayTapped();
    for (int i = 0; i < 3; ++i) {
        if (categoryButtons_[i]->isVisible() && minigame::hitInScene(categoryButtons_[i], scene)) {
            categoryTapped(i);
            return false;
        }
        if (minigame::hitInScene(moveButtons_[i], scene)) moveTapped(i);
        if (minigame::hitInScene(slots_[i], scene)) slotTapped(i);
    }
    if (currentCategory >= 0)
        if (const auto pick = pickThumbnail(world, PickWhen::ThumbnailAndGridShown)) decorationPicked(*pick);

    // The result button answers once she dances, until it is tapped.
    if (phase_ == Phase::Dance && resultDone_->isVisible() && grown(resultDone_) &&
        minigame::hitInScene(resultDone_, scene))
        resultDoneTapped();
    if (prompt_ == Prompt::FirstCard && minigame::hitInParent(thumbButtons_[0], world)) openFirstCard();
    if (prompt_ == Prompt::SecondCard && minigame::hitInParent(thumbButtons_[1], world)) openSecondCard();
    return true;
}

// A prompt or a card answers once: its timeline plays the answer from where that starts.
void GamePlaySceneStage::answer(engine::Timeline* timeline, int frame, const char* animation) {
    prompt_ = Prompt::None;
    timeline->gotoFrameAndPause(frame);
    timeline->play(animation, false);
}

// The first prompt: flowers on the carpet, then the second prompt a second later.
void GamePlaySceneStage::scatterFlowers() {
    answer(arrivalTimeline_, kFlowersFrame, "flowerShow");
    playEffect(kFlowersSound);
    runAction(framework::steps({framework::wait(kSecondPromptAfter), framework::call([this] {
                                    arrivalTimeline_->play("itemAni1", true);
                                    prompt_ = Prompt::ClearTheWay;
                                })}));
}

// The second prompt: the way is clear, and the decoration panel comes in.
void GamePlaySceneStage::clearTheWay() {
    answer(arrivalTimeline_, kClearFrame, "RemoveGridCome");
    stageTimeline_->play("RemoveFrontBg", false);
    playEffect(kClearSound);
    runAction(framework::steps({framework::wait(kDecorationAfter), framework::call([this] {
                                    decorationTimeline_->play("inComing", false);
                                    stageTimeline_->play("BackAni", true);
                                    phase_ = Phase::Decoration;
                                })}));
}

// ----- the photo -----

void GamePlaySceneStage::onScreenShot(bool succeeded, const std::string& path) {
    MiniGameScene::onScreenShot(succeeded, path);
    // A capture that failed brings back what the camera hid; at the end that is the popup too,
    // which would otherwise stay hidden with its buttons still answering.
    if (!succeeded && phase_ == Phase::End && camera_->getParent()) camera_->getParent()->setVisible(true);
}

// The photo of the finished evening leads back to the board, and in the second before it does
// nothing else of the stage answers: the popup stays hidden, and the gate keeps its controls still.
void GamePlaySceneStage::photoDone() {
    if (phase_ != Phase::End) return;
    phase_ = Phase::Leaving;
    disableSceneTouch();
    runAction(framework::steps({framework::wait(kLeaveAfterLastPhoto), framework::call([this] { goHome(); })}));
}

// ----- leaving -----

void GamePlaySceneStage::goHome() {
    std::vector<minigame::LeaveStep> steps = plainLeaving();
    steps.emplace_back([this] { playBoardMusic(); });
    leaveFor(steps, framework::Way::Home);
}

void GamePlaySceneStage::playBoardMusic() {
    stopbackGroundMusic();
    playbackGroundMusic(kBoardMusic);
}

// ----- what tests and benches read -----

GamePlaySceneStage::View GamePlaySceneStage::view() const {
    return {phase_, prompt_, inputLocked_, categoryDone_, categoryTaps_, danceSlot_};
}

engine::Timeline* GamePlaySceneStage::timeline(Part part) const {
    switch (part) {
        case Part::Stage: return stageTimeline_;
        case Part::Arrival: return arrivalTimeline_;
        case Part::Flashes: return flashTimeline_;
        case Part::Decoration: return decorationTimeline_;
        case Part::DancePanel: return dancePanelTimeline_;
        case Part::GirlDance: return girlDance_;
        case Part::GirlWalk: return girlWalk_;
        case Part::Result: return resultTimeline_;
    }
    return nullptr;
}
