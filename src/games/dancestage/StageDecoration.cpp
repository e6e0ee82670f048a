// The stage's decoration: once the entrance is clear the decoration panel slides in with three
// category buttons (the backdrop, the lights, the flowers by the stage). Each opens the grid with
// six decorations; a tap puts one on the stage. When all three categories are decorated the
// panel's done tick grows, and tapping it brings in the dance panel.
#include "games/dancestage/GamePlaySceneStage.h"

#include "framework/Steps.h"
#include "framework/minigame/Timelines.h"

#include <engine/Actions.h>
#include <engine/Layout.h>
#include <engine/Particles.h>
#include <engine/Sprite.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

constexpr const char* kPanelLayout = "dancestageBtn.csb";
// The six slots of the grid, in the grid's own space.
const std::vector<engine::Vec2> kSlotPositions{{36.49f, 58.75f},  {97.02f, 58.75f},  {157.55f, 58.75f},
                                               {218.08f, 58.75f}, {278.61f, 58.75f}, {339.14f, 58.75f}};
constexpr int kThumbnailZ = 3;
constexpr float kThumbnailScale = 0.8f;

constexpr const char* kOpenSound = "selection.mp3";
constexpr const char* kPickSound = "selectitem.mp3";
constexpr const char* kApplySound = "applyItem.mp3";
constexpr const char* kPickVoices = "sounds/StageDecorationExp/";
constexpr int kPickVoiceCount = 4;
constexpr const char* kCheerPrefix = "nEx_";
constexpr int kCheerCount = 6;
constexpr const char* kLandingVoices = "sounds/StageDecorationExp1/";
constexpr int kLandingVoiceCount = 3;

constexpr float kGridLock = 0.5f;
constexpr float kThumbnailsHideAfter = 0.33f;
constexpr float kTickGrow = 0.2f;
constexpr float kDancePanelAfter = 0.3f;

std::string folderOf(int category) { return "Decoration/item_" + std::to_string(category) + "/"; }

engine::Action* grow() { return engine::easeCubicInOut(engine::scaleTo(kTickGrow, 1)); }

}  // namespace

void GamePlaySceneStage::loadDecoration() {
    decorationPanel_ = engine::layout::find(root_, "stageBtn");
    decorationTimeline_ = minigame::heldTimeline(decorationPanel_, kPanelLayout);
    for (int i = 0; i < kCategories; ++i)
        categoryButtons_.push_back(engine::layout::find(decorationPanel_, "btn_" + std::to_string(i)));
    decorationDone_ = engine::layout::find(decorationPanel_, "tickBtn");
    decorationDone_->setScale(0);
    setGridNodes(engine::layout::find(decorationPanel_, "grid"), nullptr, nullptr);
    for (int i = 0; i < kCategories; ++i)
        targets_[i] = engine::layout::find<engine::Sprite>(root_, "item_" + std::to_string(i));

    categoryCount = kCategories;
    pageCount = 1;
    slotsPerPage = kItemsPerCategory;
    currentCategory = -1;  // no thumbnail answers before a category is opened
    currentPage = 0;
    // Thumbnails are numbered from 1, the decorations they apply from 0.
    makeThumbnails(
        kSlotPositions,
        [](int category, int index) { return folderOf(category) + "small/" + std::to_string(index + 1) + ".png"; },
        kThumbnailZ);
    for (int c = 0; c < kCategories; ++c)
        for (int k = 0; k < kItemsPerCategory; ++k)
            if (engine::Sprite* t = thumbnail(c, 0, k)) {
                t->setTag(k + 1);
                t->setScale(kThumbnailScale);
            }
    // The decoration only appears on the stage: it does not fly.
    flightStyle_ = {.startScale = 0, .endScale = 0, .seconds = 0, .trail = nullptr};
}

void GamePlaySceneStage::gridFun() {
    hideThumbnails();
    // The voice of the last pick would talk over the new category.
    stopAllEffect();
    for (int slot = 0; slot < slotsPerPage; ++slot)
        if (engine::Sprite* t = thumbnail(currentCategory, currentPage, slot)) t->setVisible(true);
}

// The grid itself goes with "gridOut"; its thumbnails are hidden once it is out of sight.
void GamePlaySceneStage::gridFunOut() {
    decorationTimeline_->play("gridOut", false);
    lockInputFor(kGridLock);
    runAction(framework::steps(
        {framework::wait(kThumbnailsHideAfter), framework::call([this] { hideThumbnails(); })}));
}

// While a panel or the grid is on its way, no touch is answered.
void GamePlaySceneStage::lockInputFor(float seconds) {
    inputLocked_ = true;
    runAction(framework::steps({framework::wait(seconds), framework::call([this] { inputLocked_ = false; })}));
}

void GamePlaySceneStage::categoryTapped(int category) {
    currentCategory = category;
    lockInputFor(kGridLock);
    decorationTimeline_->play("gridIn", false);
    gridFun();
    playEffect(kOpenSound);
    ++categoryTaps_;
}

void GamePlaySceneStage::decorationPicked(const Pick& pick) {
    playEffect(kPickSound);
    // Thumbnail k (picture k + 1) applies decoration k.
    itemPath_ = folderOf(currentCategory) + std::to_string(pick.index) + ".png";
    playEffect(randomLine(kPickVoices, kPickVoiceCount));
    updateTexture(currentCategory, itemPath_, pick.thumbnail, targets_[currentCategory], pick.index);
    gridFunOut();
}

void GamePlaySceneStage::updateTexture(int category, const std::string& path, engine::Sprite* thumbnail,
                                       engine::Sprite* target, int index) {
    if (category < 0 || category >= kCategories) return;
    playEffect(kApplySound);
    stagePar_->restart();
    MiniGameScene::updateTexture(category, path, thumbnail, target, index);
    categoryDone_[category] = true;
    engine::layout::find(categoryButtons_[category], "tick")->runAction(grow());
    if (std::all_of(categoryDone_.begin(), categoryDone_.end(), [](bool done) { return done; }))
        decorationDone_->runAction(grow());
}

void GamePlaySceneStage::itemLanded(const minigame::ItemFlight& flight) {
    playEffect(randomLine(kCheerPrefix, kCheerCount));
    playEffect(randomLine(kLandingVoices, kLandingVoiceCount));
    putItemOn(flight);
}

void GamePlaySceneStage::decorationDoneTapped() {
    decorationDone_->setScale(0);
    decorationTimeline_->play("outGoing", false);
    magic_->restart();
    heartEx_->restart();
    inputLocked_ = true;
    runAction(framework::steps({framework::wait(kDancePanelAfter), framework::call([this] {
                                    dancePanelTimeline_->play("inComing", false);
                                    phase_ = Phase::Dance;
                                    inputLocked_ = false;
                                })}));
}
