#include "games/makeup/GamePlaySceneMakeUp.h"

#include "app/Keys.h"
#include "framework/Steps.h"
#include "framework/minigame/Timelines.h"
#include "framework/minigame/TouchPoints.h"

#include <engine/Layout.h>
#include <engine/Particles.h>
#include <engine/Settings.h>
#include <engine/Sprite.h>

namespace {

constexpr const char* kLayout = "makeUp.csb";
constexpr const char* kGirlLayout = "makeUpGirl.csb";
constexpr const char* kButtonBar = "buttonGrid";
constexpr const char* kBarComes = "buttonCome";
constexpr const char* kStartVoice = "sounds/orlo/MakeUp-Scene/speaking/start.mp3";
constexpr const char* kSelectionSound = "sounds/selection.mp3";

// The buttons stand in a row at the top right, clear of the face.
constexpr engine::Vec2 kHomeAt{655, 550};
// The four buttons stand 80 apart on one line: x is 655, 735, 815 and 895, all at y 550. Moving
// one means shifting its neighbours to keep the gaps even.
constexpr engine::Vec2 kSoundAt{735, 550};
constexpr engine::Vec2 kCameraAt{815, 550};
constexpr engine::Vec2 kNextAt{895, 550};
constexpr engine::Vec2 kEmittersAt{480, 320};
constexpr engine::Vec2 kTopMaskAt{0, 960};
constexpr int kButtonZ = 1;

// Each hint hand wiggles sideways once the scene is on screen.
constexpr float kHandShake = 7;
constexpr float kHandShakeSeconds = 0.25f;
constexpr float kEntryPause = 0.5f;

}  // namespace

GamePlaySceneMakeUp* GamePlaySceneMakeUp::create() { return framework::createLayer<GamePlaySceneMakeUp>(); }

engine::Scene* GamePlaySceneMakeUp::createScene() { return framework::createScene<GamePlaySceneMakeUp>(); }

// ----- building -----

bool GamePlaySceneMakeUp::init() {
    if (!buildFrame()) return false;
    engine::Settings::instance().writeInt(keys::handOnScene, 2);
    addTopMask(kTopMaskAt);

    categoryCount = kCategories;
    pageCount = 4;
    slotsPerPage = 3;
    currentCategory = 0;
    currentPage = 0;

    makeEmitters("particles/tinyExp2.plist");
    flightStyle_ = {.startScale = 0.3f, .endScale = 0.6f, .seconds = 0.7f, .trail = itemTrail_.get()};
    loadLayout();
    makeStandardButtons();
    setUpPlainPhoto();
    for (int k = 0; k < kCategories; ++k)
        categoryButtons_.push_back(engine::layout::find(root_, "btn" + std::to_string(k)));
    buttonBar_ = engine::layout::find(root_, kButtonBar);
    loadGirl();
    engine::Node* grid = engine::layout::find(root_, "grid");
    setGridNodes(grid, engine::layout::find(grid, "up"), engine::layout::find(grid, "down"));
    makeThumbnails();
    findFaceSprites();
    setUpTools();

    setSceneScale(this);
    return true;
}

void GamePlaySceneMakeUp::loadLayout() {
    root_ = engine::layout::load(kLayout);
    rootTimeline_ = minigame::runTimeline(root_, kLayout);
    root_->setPosition(0, 0);
    addChild(root_, 0);
}

void GamePlaySceneMakeUp::loadGirl() {
    girlTimeline_ = minigame::heldTimeline(engine::layout::find(root_, "girl"), kGirlLayout);
}

// ----- becoming active and the entry -----

void GamePlaySceneMakeUp::onEnter() {
    MiniGameScene::onEnter();
    playEffect(kStartVoice);
    place(homeButton_.get(), kHomeAt, kButtonZ);
    place(cameraButton_.get(), kCameraAt, kButtonZ);
    addSoundButton(kSoundAt, this);
    place(nextButton_.get(), kNextAt, kButtonZ);
    placeEmitter(touchSparkle_.get(), kEmittersAt);
    placeEmitter(itemTrail_.get(), kEmittersAt);
}

void GamePlaySceneMakeUp::onEnterTransitionDidFinish() {
    MiniGameScene::onEnterTransitionDidFinish();
    for (engine::Node* hand : hintHands_) shakeNode(hand, kHandShake, 0, kHandShakeSeconds);
    runAction(framework::steps({
        framework::wait(kEntryPause),
        framework::call([this] {
            playEffect(kSelectionSound);
            rootTimeline_->play(kBarComes, false);
            girlPlays("Breath", true);
        }),
        framework::wait(kEntryPause),
    }));
}

// ----- touches, in the order the game tests them -----

bool GamePlaySceneMakeUp::onTouchBegan(engine::Touch& touch) {
    if (!isSceneTouchEnable()) return false;
    const engine::Vec2 scene = minigame::scenePoint(this, touch);
    const engine::Vec2 world = minigame::worldPoint(touch);
    sparkleAt(scene);
    if (frameButtonsAnswer(scene, world)) return false;

    // The category buttons, like the three above, answer hidden too (during a photo).
    if (const int category = categoryButtonAt(scene); category >= 0) {
        openKit(category);
        return false;
    }
    if (forwardArrowHit(world)) {
        turnPageForward();
        return false;
    }
    if (backwardArrowHit(world)) {
        turnPageBack();
        return false;
    }
    if (const auto pick = pickThumbnail(world, PickWhen::ThumbnailAndGridShown)) pickItem(*pick);
    takeTool(scene);
    return true;
}

void GamePlaySceneMakeUp::onTouchMoved(engine::Touch& touch) {
    const engine::Vec2 scene = minigame::scenePoint(this, touch);
    sparkleFollow(scene);
    // Rubbing is driven by movement, not by time: a finger that rests on the face sends no new
    // points from here.
    rub(scene);
}

void GamePlaySceneMakeUp::onTouchEnded(engine::Touch&) {
    sparkleStop();
    // Runs at the end of each touch, including those that never took hold of a tool.
    putToolsBack();
}

// ----- the photo -----

// The picture shows the face alone: the bar, the grid and the category buttons go too, and the
// layout's timeline stands still so nothing moves under the capture. A bar still popping in is
// stood at the rest frame instead, fully in, where a category button would send it: stilled half
// way, its buttons would stay too small to tap, and only a tap on one of them moves the timeline.
void GamePlaySceneMakeUp::cameraTapped() {
    beginPhoto();
    if (rootTimeline_->isPlaying() && rootTimeline_->currentAnimation() == kBarComes)
        rootTimeline_->gotoFrameAndPause(kRestFrame);
    else
        rootTimeline_->pause();
    showCategoryBar(false);
    hideGrid();
    capturePhoto();
}

void GamePlaySceneMakeUp::showCategoryBar(bool shown) {
    buttonBar_->setVisible(shown);
    // The buttons are found directly under root_, not inside the bar, so hiding the bar alone
    // would leave them showing.
    for (engine::Node* button : categoryButtons_) button->setVisible(shown);
}

// The grid stays closed after a photo; the bar comes back whether the capture worked or not.
void GamePlaySceneMakeUp::onScreenShot(bool succeeded, const std::string& path) {
    // The bar is restored before the result is looked at, so a failed capture cannot leave the
    // player without categories. The base class then gets both the result and the path.
    showCategoryBar(true);
    MiniGameScene::onScreenShot(succeeded, path);
}
