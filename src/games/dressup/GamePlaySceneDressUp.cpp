/*
 * Runs the dress-up scene: it builds the layout with its two characters, plays the entry, sorts
 * touches and swaps the girl's and the boy's view. Setup ends with the wardrobe's thumbnails and
 * parts, which are looked up below the loaded layout root. A touch then goes through a fixed chain
 * of tests, and category and thumbnail hits are handed on to the wardrobe methods. Two flags
 * shared with the wardrobe say whose view it is; a switch raises one at once and lowers the other
 * a second later.
 */
#include "games/dressup/GamePlaySceneDressUp.h"

#include "app/Keys.h"
#include "framework/Steps.h"
#include "framework/minigame/Timelines.h"
#include "framework/minigame/TouchPoints.h"

#include <engine/Actions.h>
#include <engine/Layout.h>
#include <engine/Particles.h>
#include <engine/Settings.h>
#include <engine/Sprite.h>

namespace {

constexpr const char* kLayout = "dressUp.csb";
constexpr const char* kGirlLayout = "dressUpGirl.csb";
constexpr const char* kBoyLayout = "dressUpBoy.csb";
constexpr const char* kSwitchArea = "rectBack";
constexpr const char* kStartVoice = "sounds/orlo/Dress-Up-Scene/Speaking/start.mp3";
constexpr const char* kSelectionSound = "sounds/selection.mp3";

constexpr engine::Vec2 kHomeAt{50, 42};
constexpr engine::Vec2 kNextAt{50, 110};
constexpr engine::Vec2 kCameraAt{127, 42};
constexpr engine::Vec2 kEmittersAt{480, 320};
constexpr engine::Vec2 kTopMaskAt{0, 960};
constexpr int kButtonZ = 1;

// The two views. The one in front stands in the middle, the other small on the right; the front
// one's three category buttons stand in a column on the left, the other three wait off screen.
struct Pose {
    engine::Vec2 position;
    float scale;
};
constexpr Pose kGirlInFront{{515, 320}, 0.39f};
constexpr Pose kGirlAside{{846, 346}, 0.31f};
constexpr Pose kBoyInFront{{495, 328}, 0.38f};
constexpr Pose kBoyAside{{876, 359}, 0.28f};
constexpr engine::Vec2 kButtonColumn[3] = {{67.93f, 495.31f}, {65.52f, 368.23f}, {64.87f, 223.42f}};
constexpr float kButtonsAwayX = -70;
constexpr float kPoseSeconds = 0.5f;
// The view counts as both until the characters have changed places, so a tap in between does
// nothing.
constexpr float kSwitchSeconds = 1.0f;

// Spawn runs the scaling and the move together, so the character is in place after 0.5 s, half of
// the 1 s for which both view flags stay set.
void takePose(engine::Node* character, const Pose& pose) {
    character->runAction(engine::spawn(
        {engine::scaleTo(kPoseSeconds, pose.scale), engine::moveTo(kPoseSeconds, pose.position)}));
}

}  // namespace

GamePlaySceneDressUp* GamePlaySceneDressUp::create() { return framework::createLayer<GamePlaySceneDressUp>(); }

engine::Scene* GamePlaySceneDressUp::createScene() { return framework::createScene<GamePlaySceneDressUp>(); }

// ----- building -----

bool GamePlaySceneDressUp::init() {
    if (!buildFrame()) return false;
    engine::Settings::instance().writeInt(keys::handOnScene, 2);
    addTopMask(kTopMaskAt);

    boyViewOn = false;
    girlViewOn = true;
    categoryCount = kCategories;
    // Two pages of three slots give the six items of a category.
    pageCount = 2;
    slotsPerPage = 3;
    currentCategory = 0;
    currentPage = 0;

    makeEmitters("particles/tinyExp2.plist");
    // The style keeps a plain pointer to the trail emitter, so makeEmitters must come first and
    // the emitter must outlive the flights.
    flightStyle_ = {.startScale = 0.15f, .endScale = 0.35f, .seconds = 0.7f, .trail = itemTrail_.get()};
    loadLayout();
    makeStandardButtons();
    setUpPlainPhoto();
    // The position in this list is the category number: btn0 to btn2 are the girl's categories and
    // btn3 to btn5 the boy's. The view switches rely on that split when they move the buttons in
    // threes.
    for (int k = 0; k < kCategories; ++k)
        categoryButtons_.push_back(engine::layout::find(root_, "btn" + std::to_string(k)));
    loadCharacters();
    engine::Node* grid = engine::layout::find(root_, "grid");
    setGridNodes(grid, engine::layout::find(grid, "up"), engine::layout::find(grid, "down"));
    makeThumbnails();
    findWardrobe();

    loadInterAd(this, nullptr);
    setSceneScale(this);
    return true;
}

void GamePlaySceneDressUp::loadLayout() {
    root_ = engine::layout::load(kLayout);
    rootTimeline_ = minigame::runTimeline(root_, kLayout);
    root_->setPosition(0, 0);
    addChild(root_, 0);
}

void GamePlaySceneDressUp::loadCharacters() {
    girl_ = engine::layout::find(root_, "girl");
    // Held here rather than run: the breathing starts only when the entry transition has finished.
    girlTimeline_ = minigame::heldTimeline(girl_, kGirlLayout);
    boy_ = engine::layout::find(root_, "boy");
    boyTimeline_ = minigame::heldTimeline(boy_, kBoyLayout);
}

// ----- becoming active and the entry -----

void GamePlaySceneDressUp::onEnter() {
    MiniGameScene::onEnter();
    playEffect(kStartVoice);
    place(homeButton_.get(), kHomeAt, kButtonZ);
    place(nextButton_.get(), kNextAt, kButtonZ);
    place(cameraButton_.get(), kCameraAt, kButtonZ);
    placeEmitter(touchSparkle_.get(), kEmittersAt);
    placeEmitter(itemTrail_.get(), kEmittersAt);
}

void GamePlaySceneDressUp::onEnterTransitionDidFinish() {
    MiniGameScene::onEnterTransitionDidFinish();
    rootTimeline_->play("buttonCome", false);
    girlTimeline_->play("Breath", true);
    boyTimeline_->play("Breath", true);
    // A pop for each button as "buttonCome" brings it in, then the hint hand for good.
    auto pop = [this] { playEffect(kSelectionSound); };
    // The waits add up: the pops sound at 0.15, 0.30, 0.45, 0.60 and 0.85 s, and the hand's loop
    // takes over the root timeline at 2.10 s.
    runAction(framework::steps({
        framework::wait(0.15f), framework::call(pop),
        framework::wait(0.15f), framework::call(pop),
        framework::wait(0.15f), framework::call(pop),
        framework::wait(0.15f), framework::call(pop),
        framework::wait(0.25f), framework::call(pop),
        framework::wait(1.25f), framework::call([this] { rootTimeline_->play("handPAni", true); }),
    }));
}

// ----- touches, in the order the game tests them -----

bool GamePlaySceneDressUp::onTouchBegan(engine::Touch& touch) {
    if (!isSceneTouchEnable()) return false;
    const engine::Vec2 scene = minigame::scenePoint(this, touch);
    const engine::Vec2 world = minigame::worldPoint(touch);
    sparkleAt(scene);
    if (frameButtonsAnswer(scene, world)) return false;

    // The switch area, and then the category buttons: one tap may do both.
    engine::Node* switchArea = engine::layout::find(root_, kSwitchArea);
    // One tap cannot switch twice. From the girl's view the first test raises boyViewOn while
    // girlViewOn is still true, so the second test fails; from the boy's view only the second can
    // pass.
    if (minigame::hitInScene(switchArea, scene) && !boyViewOn) switchToBoyView();
    if (minigame::hitInScene(switchArea, scene) && !girlViewOn) switchToGirlView();

    // A switch just made has already moved the buttons, so this tests their new places. Category 0
    // is a valid hit; only a negative result means none.
    if (const int category = categoryButtonAt(scene); category >= 0) {
        openWardrobe(category);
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
    // From here the touch is claimed whether or not a thumbnail was picked.
    if (const auto pick = pickThumbnail(world, PickWhen::ThumbnailAndGridShown)) pickItem(*pick);
    return true;
}

void GamePlaySceneDressUp::onTouchMoved(engine::Touch& touch) { sparkleFollow(minigame::scenePoint(this, touch)); }

void GamePlaySceneDressUp::onTouchEnded(engine::Touch&) { sparkleStop(); }

// ----- the two views -----

void GamePlaySceneDressUp::switchToBoyView() {
    // Raised at once, while girlViewOn falls only when the delayed step runs; until then both
    // switch tests fail.
    boyViewOn = true;
    takePose(girl_, kGirlAside);
    takePose(boy_, kBoyInFront);
    // The buttons jump without animation. Only x changes here, and the way back sets the full
    // position from the column again.
    for (int k = 0; k < 3; ++k) categoryButtons_[k]->setPositionX(kButtonsAwayX);
    for (int k = 0; k < 3; ++k) categoryButtons_[3 + k]->setPosition(kButtonColumn[k]);
    runAction(framework::steps({framework::wait(kSwitchSeconds), framework::call([this] { girlViewOn = false; })}));
}

void GamePlaySceneDressUp::switchToGirlView() {
    girlViewOn = true;
    takePose(girl_, kGirlInFront);
    takePose(boy_, kBoyAside);
    for (int k = 0; k < 3; ++k) categoryButtons_[3 + k]->setPositionX(kButtonsAwayX);
    for (int k = 0; k < 3; ++k) categoryButtons_[k]->setPosition(kButtonColumn[k]);
    // Lowering the boy's flag last reopens the switch area: from then on a tap there passes the
    // first test again.
    runAction(framework::steps({framework::wait(kSwitchSeconds), framework::call([this] { boyViewOn = false; })}));
}

// ----- leaving -----

// The interstitial is asked for on the way to make-up only.
void GamePlaySceneDressUp::nextTapped() {
    loadInterAd(this, nullptr);
    MiniGameScene::nextTapped();
}
