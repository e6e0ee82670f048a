#include "games/dinnerdate/GamePlaySceneEating.h"

#include "framework/Steps.h"
#include "framework/look/StoredLook.h"
#include "framework/look/Wear.h"
#include "framework/minigame/Timelines.h"
#include "framework/minigame/TouchPoints.h"

#include <engine/Layout.h>
#include <engine/Particles.h>
#include <engine/Sprite.h>

#include <iterator>

namespace {

constexpr const char* kLayout = "Eating.csb";
constexpr const char* kStartSound = "sounds/eatingstart.mp3";

constexpr engine::Vec2 kCameraAt{250, 560};
constexpr engine::Vec2 kNextAt{180, 560};
constexpr engine::Vec2 kHomeAt{40, 560};
constexpr engine::Vec2 kSoundAt{110, 560};
constexpr engine::Vec2 kEmittersAt{480, 320};
constexpr engine::Vec2 kTrailAt{510, 50};

// Every timeline of the scene: the node of the layout it runs on ("" for the root), its file,
// and the idle animation it loops from the start. The others stand at their first frame until
// the game plays them; the layout's own is never played, each panel runs its own.
using Animated = GamePlaySceneEating::Animated;
struct TimelineRow {
    Animated which;
    const char* node;
    const char* file;
    const char* idle;
};
constexpr TimelineRow kTimelineRows[] = {
    {Animated::Layout, "", kLayout, nullptr},
    {Animated::Decoration, "DressUpBg", "EatingDressUp.csb", nullptr},
    {Animated::SingerIdle, "DressUpBg/GuitarBoy", "EatingSinger.csb", "Breath"},
    {Animated::SingerAction, "DressUpBg/GuitarBoy", "EatingSinger.csb", nullptr},
    {Animated::Repair, "guiterRepairBg", "EatingGuitarRepair.csb", nullptr},
    {Animated::Work, "PartTwoBg", "EatingWorking2.csb", nullptr},
    {Animated::GirlIdle, "PartTwoBg/Girl", "EatingGirl.csb", "Breath"},
    {Animated::GirlAction, "PartTwoBg/Girl", "EatingGirl.csb", nullptr},
    {Animated::BoyIdle, "PartTwoBg/boy", "EatingBoy.csb", "Breath"},
    {Animated::BoyAction, "PartTwoBg/boy", "EatingBoy.csb", nullptr},
    {Animated::Hearts, "PartTwoBg/HeartBg", "Eatinghearts.csb", nullptr},
    {Animated::Expression, "PartTwoBg/ExpBg", "EatingExpBg.csb", nullptr},
};
static_assert(std::size(kTimelineRows) == GamePlaySceneEating::kTimelines &&
                  static_cast<std::size_t>(Animated::Expression) + 1 == GamePlaySceneEating::kTimelines,
              "one row for every timeline");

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
    look::usePictures(look::stored());  // before the layout asks for the pictures it replaces
    root_ = engine::layout::load(kLayout);
    root_->setPosition(480, 320);
    root_->setAnchorPoint({0.5f, 0.5f});
    addChild(root_, 0);
    for (const TimelineRow& row : kTimelineRows) {
        engine::Node* node = *row.node ? engine::layout::find(root_, row.node) : root_;
        engine::Timeline*& timeline = timelines_[static_cast<std::size_t>(row.which)];
        if (row.idle) {
            timeline = minigame::runTimeline(node, row.file);
            timeline->play(row.idle, true);
        } else {
            timeline = minigame::heldTimeline(node, row.file);
        }
    }
    // The two at the table, in the look chosen for the night.
    look::wear(look::stored(), engine::layout::find(root_, "PartTwoBg/Girl"),
               engine::layout::find(root_, "PartTwoBg/boy"));
}

void GamePlaySceneEating::LoadButton() {
    loadForwardButtons({.camera = kCameraAt,
                        .next = kNextAt,
                        .home = kHomeAt,
                        .sound = kSoundAt,
                        .burstFile = "particles/endScene.plist",
                        .emittersAt = kEmittersAt,
                        .trailAt = kTrailAt,
                        .itemScale = 0.7f,
                        .buttonBar = buttonBar_});
    cameraButton_->setVisible(false);  // until decoration begins
}

bool GamePlaySceneEating::cameraEnabled() const { return phase_ == Phase::Decoration; }

GamePlaySceneEating::View GamePlaySceneEating::view() const {
    View v{phase_, selectedItem_, -1, -1, course_, serving_};
    for (int k = 0; k < kTools; ++k) {
        if (tools_[k].offered()) v.toolOffered = k;
        if (tools_[k].carried()) v.toolHeld = k;
    }
    return v;
}

// ----- the entry: a greeting, and four seconds later the decoration controls -----

void GamePlaySceneEating::onEnterTransitionDidFinish() {
    PhysicsMiniGameScene::onEnterTransitionDidFinish();
    playEffect(kStartSound);
    runAction(framework::steps({
        framework::wait(3.0f), framework::call([this] {
            playEffect(kStartSound);
            timeline(Animated::Decoration)->play("ButtonCome", false);
        }),
        framework::wait(1.0f), framework::call([this] { startDecoration(); }),
    }));
}

void GamePlaySceneEating::startDecoration() {
    timeline(Animated::Decoration)->play("ButtonAni", true);
    phase_ = Phase::Decoration;
    cameraButton_->setVisible(true);
}

// ----- touches, in the order the game tests them -----

bool GamePlaySceneEating::onTouchBegan(engine::Touch& touch) {
    if (!isSceneTouchEnable()) return false;
    const engine::Vec2 scene = minigame::scenePoint(this, touch);
    const engine::Vec2 world = minigame::worldPoint(touch);

    if (buttonsAnswer(scene, world)) return false;

    sparkleAt(scene);
    if (phase_ == Phase::Decoration && minigame::hitInParent(tickButton_, world)) endDecoration();
    if (decorationAnswers(scene, world)) return false;
    if (toolAnswers(world)) return true;
    ringAnswers(world);
    dishAnswers(world);
    expressionAnswers(world);
    return true;
}

bool GamePlaySceneEating::buttonsAnswer(engine::Vec2 scene, engine::Vec2 world) {
    // Home and next answer where they stand, shown or not (a photo hides them). Once the scene
    // is on its way out nothing else of this touch may start.
    if (minigame::hitInScene(homeButton_.get(), scene) && goHome()) return true;
    if (minigame::hitInScene(nextButton_.get(), scene) && goToShopping()) return true;
    if (cameraEnabled() && cameraButton_->isVisible() && minigame::hitInScene(cameraButton_.get(), scene))
        forwardCameraTapped();
    return forwardPhotoFrameAnswers(world);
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
