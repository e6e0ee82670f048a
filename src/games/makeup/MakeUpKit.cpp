// What the make-up scene offers: five categories of twelve colours or items on four grid pages.
// Lipstick, blush and eye shadow are put on the face at once, see-through, and rubbed in with
// their tools (MakeUpTools.cpp); lenses and earrings fly from the grid onto the girl. What she
// ends up wearing is kept in her look (framework/look) for the later scenes of the night.
#include "games/makeup/GamePlaySceneMakeUp.h"

#include "framework/Steps.h"
#include "framework/look/StoredLook.h"

#include <engine/Layout.h>
#include <engine/Particles.h>
#include <engine/Sprite.h>

#include <string>
#include <vector>

namespace {

// Thumbnails sit on three slots of the grid, in the grid's own space.
const std::vector<engine::Vec2> kSlotPositions{{92.66f, 44.52f}, {288.66f, 39.52f}, {484.66f, 45.52f}};
constexpr int kThumbnailZ = 3;

constexpr const char* kSelectionSound = "sounds/selection.mp3";
constexpr const char* kPickVoices = "sounds/orlo/MakeUp-Scene/speaking/";
constexpr const char* kApplyVoices = "sounds/orlo/MakeUp-Scene/";
constexpr const char* kLandingVoices = "sounds/dressUp/speaking/";
constexpr int kPickVoiceCount = 3;
constexpr int kApplyVoiceCount = 5;
constexpr int kLandingVoiceCount = 9;  // numbered from 1

// The girl shows off new lenses or earrings this long before she breathes again.
constexpr float kGestureSeconds = 3.33f;
// After a pick the gate stays closed a moment, so one tap cannot pick twice.
constexpr float kGateAfterLanding = 0.5f;
constexpr float kSettle = 1.5f;

// The face sprites, looked up once, child by child, from the layout root: the five targets in
// category order, then the closed eyelid.
constexpr const char* kFacePaths[] = {
    "girl/MainBone/BodyBone/faceBone/lipBone/lip1Dummy",
    "girl/MainBone/BodyBone/faceBone/chickShade",
    "girl/MainBone/BodyBone/faceBone/eyeShade",
    "girl/MainBone/BodyBone/faceBone/lenBone/len",
    "girl/MainBone/BodyBone/faceBone/EarringBone/earing",
};
constexpr const char* kClosedEyelidPath = "girl/MainBone/BodyBone/faceBone/eyeclose2";

std::string folderOf(int category) { return "makeUp/item_" + std::to_string(category) + "/"; }

}  // namespace

void GamePlaySceneMakeUp::makeThumbnails() {
    ItemGrid::makeThumbnails(
        kSlotPositions,
        [](int category, int index) { return folderOf(category) + "small/" + std::to_string(index) + ".png"; },
        kThumbnailZ);
}

void GamePlaySceneMakeUp::findFaceSprites() {
    for (int c = 0; c < kCategories; ++c) targets_[c] = engine::layout::find<engine::Sprite>(root_, kFacePaths[c]);
    closedEyelid_ = engine::layout::find<engine::Sprite>(root_, kClosedEyelidPath);
}

void GamePlaySceneMakeUp::openKit(int category) {
    rootTimeline_->gotoFrameAndPause(kRestFrame);
    girlTimeline_->pause();
    girlPlays("Breath", true);
    showClosedLids(0);
    playEffect(kSelectionSound);
    parkTools();
    for (engine::Node* hand : hintHands_) hand->setVisible(false);
    offerTool(category);
    openCategory(category);
}

void GamePlaySceneMakeUp::pickItem(const Pick& pick) {
    const int category = currentCategory;
    if (category < kTools) {
        if (category == kLipstick)
            toolSprites_[kLipstick]->setTexture(folderOf(kLipstick) + "lipstick/" + std::to_string(pick.index) + ".png");
        readyTool(category);
        colourPicked_[category] = pick.index;
        // A new colour starts see-through; the counter goes on where the last rub left it.
        showColour(category, 0);
        if (category == kEyeShadow) {
            rootTimeline_->play("zoomIn", false);
            girlPlays("eyeClose", false);
        }
    }
    playEffect(randomLine(kPickVoices, kPickVoiceCount));
    itemPath_ = folderOf(category) + std::to_string(pick.index) + ".png";
    updateTexture(category, itemPath_, pick.thumbnail, targets_[category], pick.index);
    gridFunOut();
}

// Colours are put on where they belong at once (and rubbed in afterwards); lenses and earrings
// fly there with the trail.
void GamePlaySceneMakeUp::sendItem(minigame::ItemFlight flight) {
    playEffect(randomLine(kApplyVoices, kApplyVoiceCount));
    disableSceneTouch();
    if (flight.category == kEyeShadow)
        closedEyelid_->setTexture(folderOf(kEyeShadow) + "eyeClose/" + std::to_string(flight.index) + ".png");
    auto landed = [this](const minigame::ItemFlight& f) { itemLanded(f); };
    if (flight.category < kTools)
        minigame::landAtOnce(this, flightStyle_, std::move(flight), landed);
    else
        minigame::launch(this, flightStyle_, std::move(flight), landed);
}

void GamePlaySceneMakeUp::itemLanded(const minigame::ItemFlight& flight) {
    if (flight.category == kLenses || flight.category == kEarrings) {
        playEffect(randomLine(kLandingVoices, kLandingVoiceCount, 1));
        if (flight.target) flight.target->setOpacity(255);
        if (flight.category == kLenses) {
            restartShine(kLenses);
            girlPlays("lenz", false);
        } else {
            girlPlays("earing", false);
            restartShine(kEarrings);
        }
        backToBreathAfter(kGestureSeconds);
        // Lenses and earrings are hers the moment they land.
        look::record([&flight](look::Look& l) { l.makeUp[flight.category] = flight.index; });
    }
    runAction(framework::steps({
        framework::wait(kGateAfterLanding),
        framework::call(enableSceneTouch),
        framework::wait(kSettle),
    }));
    putItemOn(flight);
}

void GamePlaySceneMakeUp::restartShine(int k) {
    engine::layout::find<engine::ParticleEmitter>(root_, "shineStar" + std::to_string(k))->restart();
}

void GamePlaySceneMakeUp::girlPlays(const std::string& animation, bool loop) {
    backToBreath_.cancel();
    girlTimeline_->play(animation, loop);
}

// Only the gesture still under way gives way to breathing: one that a later category, pick or
// rub has replaced keeps its word to itself (her eyes stay shut for the shadow, a new gesture
// plays out).
void GamePlaySceneMakeUp::backToBreathAfter(float seconds) {
    backToBreath_.start(this, seconds, [this] { girlPlays("Breath", true); });
}
