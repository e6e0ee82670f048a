// The first phase of the dinner date: the restaurant is decorated. Three categories, each with
// six things on two grid pages, each flown onto its own place; a pick closes the grid until its
// category is opened again. The tick ends the phase and brings in the guitar repair.
#include "games/dinnerdate/GamePlaySceneEating.h"

#include "framework/Numbered.h"
#include "framework/Steps.h"
#include "framework/minigame/TouchPoints.h"

#include <engine/Layout.h>
#include <engine/Sprite.h>

#include <string>
#include <vector>

namespace {

// Thumbnails sit in a row of three slots, in the grid's own space.
const std::vector<engine::Vec2> kSlots{{64, 57}, {181, 57}, {308, 57}};
constexpr int kThumbnailZ = 2;
// Category c's things live in this folder as 1.png ... 6.png, their thumbnails under "Small/".
constexpr const char* kFolders[GamePlaySceneEating::kCategories] = {
    "EatingDressUp/Appleditem1/", "EatingDressUp/Appleditem2/", "EatingDressUp/Appleditem3/"};

constexpr const char* kSelectionSound = "sounds/selection.mp3";
constexpr const char* kLandingSound = "sounds/DressUpselection.mp3";
constexpr const char* kLandingVoices = "sounds/EatingDecoration/";
constexpr int kLandingVoiceCount = 3;

// Where the decoration timeline stands before it takes the controls away.
constexpr int kBeforeRemoval = 130;

using framework::numbered;

std::string picture(int category, int index) { return numbered(kFolders[category], index + 1, ".png"); }
std::string thumbnailPicture(int category, int index) {
    return numbered(kFolders[category] + std::string("Small/"), index + 1, ".png");
}

}  // namespace

void GamePlaySceneEating::findDecoration() {
    currentCategory = 0;
    currentPage = 0;
    decorationPanel_ = engine::layout::find(root_, "DressUpBg");
    guitar_ = engine::layout::find(decorationPanel_, "GuitarBoy/MainBone/GuitarBone");
    engine::Node* grid = engine::layout::find(decorationPanel_, "grid");
    tickButton_ = engine::layout::find(decorationPanel_, "tickbutton");
    setGridNodes(grid, engine::layout::find(grid, "gridbtn1"), engine::layout::find(grid, "gridbtn2"));
    for (int i = 0; i < kCategories; ++i) {
        categoryButtons_.push_back(engine::layout::find(decorationPanel_, numbered("btn", i)));
        targets_[i] = engine::layout::find<engine::Sprite>(decorationPanel_, numbered("DressUpitem", i));
    }
    buttonBar_ = engine::layout::find(decorationPanel_, "ButtonGrid");
}

void GamePlaySceneEating::makeThumbnails() {
    categoryCount = kCategories;
    pageCount = 2;
    slotsPerPage = 3;
    ItemGrid::makeThumbnails(kSlots, thumbnailPicture, kThumbnailZ);
}

// A page turn or a category cuts short whatever the last landing was saying.
void GamePlaySceneEating::gridFun() {
    stopAllEffect();
    ItemGrid::gridFun();
}

bool GamePlaySceneEating::decorationAnswers(engine::Vec2 scene, engine::Vec2 world) {
    for (int i = 0; i < kCategories; ++i) {
        engine::Node* button = categoryButtons_[i];
        if (phase_ == Phase::Waiting || !button->isVisible() || !minigame::hitInParent(button, world)) continue;
        openCategory(i);
        playEffect(kSelectionSound);
        gridOpen_ = true;
        return true;
    }
    if (forwardArrowHit(world)) {
        turnPageForward();
        return true;
    }
    if (backwardArrowHit(world)) {
        turnPageBack();
        return true;
    }
    if (!gridOpen_) return false;
    if (const auto pick = pickThumbnail(world, PickWhen::ThumbnailShown)) {
        gridOpen_ = false;
        selectedItem_ = pick->index;
        updateTexture(currentCategory, picture(currentCategory, pick->index), nullptr, targets_[currentCategory], scene);
    }
    return false;
}

void GamePlaySceneEating::itemLanded(const minigame::ItemFlight& flight) {
    putItemOn(flight);
    playEffect(kLandingSound);
    playEffect(randomLine(kLandingVoices, kLandingVoiceCount));
}

// The category buttons go on answering: "ButtonGridRemove" takes them (and the grid) away.
void GamePlaySceneEating::endDecoration() {
    phase_ = Phase::Repair;
    tickButton_->setVisible(false);
    cameraButton_->setVisible(false);
    engine::Timeline* decoration = timeline(Animated::Decoration);
    decoration->gotoFrameAndPause(kBeforeRemoval);
    decoration->play("ButtonGridRemove", false);
    runAction(framework::steps({
        framework::wait(1.0f), framework::call([this] { celebrate(); }),
        framework::wait(2.0f), framework::call([this] { timeline(Animated::Repair)->play("ButtonCome", false); }),
        framework::wait(1.0f), framework::call([this] { startRepair(); }),
    }));
}
