/*
 * Runs a hand-decorating scene, where nail colours, stickers, rings and bracelets are picked from
 * a paged grid and carried to the hand. Building goes from the layout to the nodes found in it,
 * and then to the painting, the carried things, the thumbnails and the buttons. A touch is tried
 * on the buttons, the photo frame, the categories, the arrows and the thumbnails in turn, and may
 * end by taking up one carried thing; moves drag that thing and rub paint in, and lifting the
 * finger lets it go. The shared phase decides what answers: until the entry has played out,
 * neither the categories nor the camera do.
 */
#include "games/nailsalon/GamePlaySceneNailSalon.h"

#include "framework/Steps.h"
#include "framework/minigame/Timelines.h"
#include "framework/minigame/TouchPoints.h"

#include <engine/Layout.h>
#include <engine/Particles.h>
#include <engine/Sprite.h>

#include <algorithm>

namespace {

constexpr const char* kLayout = "NailSalon.csb";
constexpr const char* kStartVoice = "sounds/NailSalonstart.mp3";
constexpr const char* kSelectionSound = "sounds/selection.mp3";

constexpr engine::Vec2 kCameraAt{650, 565};
constexpr engine::Vec2 kNextAt{720, 565};
constexpr engine::Vec2 kHomeAt{240, 565};
constexpr engine::Vec2 kSoundAt{310, 565};
// The same point the layout root is placed at, so the bursts and the trail start out from the
// middle of the layout.
constexpr engine::Vec2 kEmittersAt{480, 320};

// Thumbnails stand in a column on the grid, in the grid's own space.
const std::vector<engine::Vec2> kSlotPositions{{129, 437}, {129, 314}, {129, 191}};
constexpr int kThumbnailZ = 2;

// The buttons come in after the player has had a look at the hand, then keep pulsing.
constexpr float kButtonsComeAfter = 3.0f;
// Counted from the end of the first wait, so the categories answer 3.0 + 2.0 = 5 seconds after the
// transition has finished.
constexpr float kCategoriesAnswerAfter = 2.0f;

}  // namespace

engine::Scene* GamePlaySceneNailSalon::createScene() {
    return minigame::createPhysicsScene<GamePlaySceneNailSalon>();
}

// Categories count from 0 in code but from 1 on disk: category 1 gives "NailSalon/Appleditem2/".
std::string GamePlaySceneNailSalon::folderOf(int category) {
    return "NailSalon/Appleditem" + std::to_string(category + 1) + "/";
}

// All three numbers count from 0 here and from 1 on disk: style 0, nail 2, colour 4 gives
// "NailSalon/NailColor/1/Finger3/5.png".
std::string GamePlaySceneNailSalon::nailPicture(int style, int nail, int colour) {
    return "NailSalon/NailColor/" + std::to_string(style + 1) + "/Finger" + std::to_string(nail + 1) + "/" +
           std::to_string(colour + 1) + ".png";
}

// ----- building -----

bool GamePlaySceneNailSalon::init(engine::PhysicsWorld* world) {
    // Without its frame the scene gives up here, before the layout is loaded or any node looked
    // up.
    if (!buildFrame(world)) return false;

    currentCategory = 0;
    currentPage = 0;
    // The order matters: findNodes searches under the root_ that loadLayout sets, and LoadButton
    // at the end hands over the buttonBar_ that findNodes found.
    loadLayout();
    findNodes();
    setUpPainting();
    setUpCarriedThings();
    categoryCount = kCategories;
    pageCount = kPages;
    slotsPerPage = kSlots;

    makeThumbnails();
    LoadButton();
    return true;
}

void GamePlaySceneNailSalon::loadLayout() {
    root_ = engine::layout::load(kLayout);
    // With the anchor in its middle, the layout is centred on this point.
    root_->setPosition(480, 320);
    root_->setAnchorPoint({0.5f, 0.5f});
    addChild(root_, 0);
    rootTimeline_ = minigame::heldTimeline(root_, kLayout);
}

void GamePlaySceneNailSalon::findNodes() {
    using engine::layout::find;
    engine::Node* grid = find(root_, "grid");
    // The arrows are looked up under the grid itself, not from the layout root.
    setGridNodes(grid, find(grid, "gridbtn1"), find(grid, "gridbtn2"));
    for (int i = 0; i < kNails; ++i) {
        const std::string k = std::to_string(i);
        // The category buttons are gathered in the loop over the nails, so kNails must not drop
        // below kCategories: the touch test indexes this list up to kCategories. Each call
        // appends, so a second findNodes would leave the buttons in the list twice.
        categoryButtons_.push_back(find(root_, "btn" + k));
        nails_[i] = find<engine::Sprite>(root_, "NailPolish" + k);
        nailHints_[i] = find(root_, "Nailpolishcircle" + k);
    }
    for (int j = 0; j < kRingPlaces; ++j) {
        ringPlaces_[j] = find<engine::Sprite>(root_, "ring" + std::to_string(j));
        ringHints_[j] = find(root_, "ringcicrle" + std::to_string(j));
    }
    buttonBar_ = find(root_, "buttongrid");
    styleCard_ = find<engine::Sprite>(root_, "dressitem0");
    stickerPlace_ = find<engine::Sprite>(root_, "dressitem2");
    braceletPlace_ = find<engine::Sprite>(root_, "dressitem4");
    stickerHint_ = find(root_, "stickercircle");
    braceletHint_ = find(root_, "barseltcircle");
    brushImage_ = find<engine::Sprite>(root_, "nailBrush");
    stickerImage_ = find<engine::Sprite>(root_, "Sticker");
    ringImage_ = find<engine::Sprite>(root_, "ring");
    braceletImage_ = find<engine::Sprite>(root_, "Barselt");
}

void GamePlaySceneNailSalon::makeThumbnails() {
    // The grid's index counts from 0 and the files from 1: category 1, index 4 loads
    // "NailSalon/Appleditem2/Small/5.png".
    ItemGrid::makeThumbnails(
        kSlotPositions,
        [](int category, int index) { return folderOf(category) + "Small/" + std::to_string(index + 1) + ".png"; },
        kThumbnailZ);
    // Named after their pictures, so a script can take one up: "Appleditem2-5" is colour 5.
    for (int c = 0; c < kCategories; ++c)
        for (int p = 0; p < kPages; ++p)
            for (int s = 0; s < kSlots; ++s)
                if (engine::Sprite* t = thumbnail(c, p, s))
                    t->setName("Appleditem" + std::to_string(c + 1) + "-" + std::to_string(p * kSlots + s + 1));
}

void GamePlaySceneNailSalon::LoadButton() {
    loadForwardButtons({.camera = kCameraAt,
                        .next = kNextAt,
                        .home = kHomeAt,
                        .sound = kSoundAt,
                        .burstFile = "particles/explosion.plist",
                        .emittersAt = kEmittersAt,
                        .trailAt = kEmittersAt,
                        .itemScale = 0.5f,
                        .buttonBar = buttonBar_});
}

// ----- the entry -----

void GamePlaySceneNailSalon::onEnterTransitionDidFinish() {
    PhysicsMiniGameScene::onEnterTransitionDidFinish();
    runAction(framework::steps({
        framework::wait(kButtonsComeAfter),
        framework::call([this] {
            playEffect(kStartVoice);
            rootTimeline_->play("ButtonCome", false);
        }),
        framework::wait(kCategoriesAnswerAfter),
        framework::call([this] {
            // The looping pulse starts only once the buttons have had their time to come in, and
            // in the same step the phase opens the categories and the camera.
            rootTimeline_->play("ButtonAni", true);
            phase_ = Phase::Decorating;
        }),
    }));
}

// ----- touches, in the order the game tests them -----

bool GamePlaySceneNailSalon::onTouchBegan(engine::Touch& touch) {
    // The gate is tested only here, so closing it further down does not stop the touch already
    // under way.
    if (!isSceneTouchEnable()) return false;
    // Two readings of one finger: the buttons and the carried things are tested in scene space,
    // the photo frame, the arrows and the thumbnails in world space.
    const engine::Vec2 scene = minigame::scenePoint(this, touch);
    const engine::Vec2 world = minigame::worldPoint(touch);

    // Home, next and the camera do not end the tests: the same touch goes on to the rest.
    if (minigame::hitInScene(homeButton_.get(), scene) && homeButton_->isVisible()) goHome();
    if (minigame::hitInScene(nextButton_.get(), scene) && nextButton_->isVisible()) goToDinnerDate();
    // The camera answers where it stands, shown or not: under the snapshot a tap there takes
    // another photo.
    if (cameraEnabled() && minigame::hitInScene(cameraButton_.get(), scene)) forwardCameraTapped();
    // Tested before the sparkle and the grid, so a touch the photo frame answers leaves no sparkle
    // and picks nothing.
    if (forwardPhotoFrameAnswers(world)) return false;

    sparkleAt(scene);
    for (int i = 0; i < kCategories; ++i) {
        engine::Node* button = categoryButtons_[i];
        if (categoryAnswers(i) && button->isVisible() && minigame::hitInScene(button, scene)) {
            openSalonCategory(i);
            return false;
        }
    }
    // The arrows come before the thumbnails: where the two overlap, the page turns and nothing is
    // picked.
    if (forwardArrowHit(world)) {
        turnPageForward();
        return false;
    }
    if (backwardArrowHit(world)) {
        turnPageBack();
        return false;
    }
    // Only the thumbnail's own flag counts: those of the page last open answer under a closed grid.
    if (const auto pick = pickThumbnail(world, PickWhen::ThumbnailShown)) {
        // pickItem is passed only the category and the finger's place, so the index is stored
        // before the call.
        selectedItem_ = pick->index;
        pickItem(currentCategory, scene);
    }
    // The item just picked lies under the finger, so this same touch takes it up.
    for (minigame::CarriedThing* thing : {&brush_, &sticker_, &ring_, &bracelet_})
        if (thing->take(scene)) break;
    // Reached even when nothing was picked or taken up; the branches that use the touch up have
    // returned false by now.
    return true;
}

void GamePlaySceneNailSalon::onTouchMoved(engine::Touch& touch) {
    const engine::Vec2 scene = minigame::scenePoint(this, touch);
    sparkleFollow(scene);
    if (brush_.move(scene)) {
        // The paint follows the brush picture, not the finger's point. The check for finished
        // nails comes after the rub, so a nail that this move completes already counts, and one
        // unfinished nail is enough to hold the ending back.
        paint_.rubWith(brushImage_);
        const bool allDone = std::all_of(nailDone_.begin(), nailDone_.end(), [](bool done) { return done; });
        if (phase_ == Phase::Decorating && allDone) endPainting();
    }
    sticker_.move(scene);
    ring_.move(scene);
    bracelet_.move(scene);
}

// Lifting the finger puts away whatever it held: an item not yet on its place is gone.
void GamePlaySceneNailSalon::onTouchEnded(engine::Touch&) {
    sparkleStop();
    for (minigame::CarriedThing* held : {&brush_, &sticker_, &ring_, &bracelet_}) held->letGo();
}

GamePlaySceneNailSalon::View GamePlaySceneNailSalon::view() const {
    View v{phase_, Held::Nothing, nailStyle_, fingerColour_, {}};
    // Later tests overwrite earlier ones, so the bracelet would win over the brush. One touch
    // takes up one thing at most, as the loop in onTouchBegan stops at the first that is taken.
    if (brush_.carried()) v.held = Held::Brush;
    if (sticker_.carried()) v.held = Held::Sticker;
    if (ring_.carried()) v.held = Held::Ring;
    if (bracelet_.carried()) v.held = Held::Bracelet;
    for (int i = 0; i < kNails; ++i) v.paintSteps[i] = paint_.count(i);
    return v;
}

bool GamePlaySceneNailSalon::cameraEnabled() const { return phase_ != Phase::Waiting; }

bool GamePlaySceneNailSalon::categoryAnswers(int category) const {
    if (phase_ == Phase::Waiting) return false;
    // Once the nails are painted only the colour category closes; the others go on answering.
    return category != NailColour || phase_ != Phase::Painted;
}

void GamePlaySceneNailSalon::gridFun() {
    // Whatever is sounding is cut before the page shows, so a sound meant to go with an opening
    // page has to be started after this call.
    stopAllEffect();
    PhysicsMiniGameScene::gridFun();
}

void GamePlaySceneNailSalon::openSalonCategory(int category) {
    openCategory(category);
    // After the page is shown: showing it stops every effect.
    playEffect(kSelectionSound);
}

// ----- leaving -----

void GamePlaySceneNailSalon::goHome() {
    using minigame::LeaveStep;
    // When a tap on the home button leads here, onTouchBegan still runs its remaining tests after
    // this returns.
    leaveFor({LeaveStep::CloseGate, LeaveStep::StopActions, LeaveStep::StopEffects, LeaveStep::SelectionSound,
              LeaveStep::RemoveListeners},
             framework::Way::Home, minigame::SceneSwitch::RunWithInter);
}

void GamePlaySceneNailSalon::goToDinnerDate() {
    using minigame::LeaveStep;
    // Unlike the way home, this list has no StopActions step.
    leaveFor({LeaveStep::SelectionSound, LeaveStep::StopEffects, LeaveStep::CloseGate, LeaveStep::RemoveListeners},
             framework::Way::Next, minigame::SceneSwitch::RunWithInter);
}
