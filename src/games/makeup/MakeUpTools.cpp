// The three tools that rub colours in: the lipstick, the blush brush and the eye-shadow brush.
// A tool waits off screen until a colour of its category is picked, then comes next to the face;
// the player carries it over the face, and every move inside the rub area brings the colour one
// step further in. One rub counts the steps for all three tools, so progress made with one tool
// carries over to the next.
#include "games/makeup/GamePlaySceneMakeUp.h"

#include "framework/look/StoredLook.h"

#include <engine/Actions.h>
#include <engine/Layout.h>
#include <engine/Sprite.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>

namespace {

constexpr const char* kToolNames[GamePlaySceneMakeUp::kTools] = {"lipStick", "chickShade", "eyeShade"};

// Each tool's three places: next to the face, parked off screen to the right (the design area is
// 960 points wide), and where it rests after its rub.
struct ToolPlaces {
    engine::Vec2 ready;
    engine::Vec2 parked;
    engine::Vec2 done;
};
constexpr ToolPlaces kPlaces[GamePlaySceneMakeUp::kTools] = {
    {{656.64f, 250.68f}, {1125.81f, 311.16f}, {1125.81f, 250.68f}},
    {{668.86f, 295.14f}, {1035.0f, 316.39f}, {1035.04f, 316.39f}},
    {{668.02f, 349.59f}, {1083.25f, 310.36f}, {1083.25f, 310.36f}},
};
constexpr float kComeSeconds = 0.5f;
constexpr float kMoveSeconds = 0.25f;

// The rub's one spot: the area over the face. It counts this many steps; the next move over it
// finishes the rub.
constexpr int kFace = 0;
constexpr int kRubSteps = 250;
constexpr int kSolid = 255;

// What the girl does when a rub is done, and how long until she breathes again.
struct Gesture {
    const char* animation;
    bool loop;
    float backToBreath;
};
constexpr Gesture kGestures[GamePlaySceneMakeUp::kTools] = {{"bag", true, 5.25f}, {"dress", false, 3.3f},
                                                             {"crown", false, 2.0f}};

constexpr const char* kPraiseVoices = "sounds/orlo/MakeUp-Scene/speaking/";
constexpr const char* kDoneVoices = "sounds/orlo/MakeUp-Scene/";
constexpr const char* kLipstickVoices = "sounds/dressUp/speaking/";

/// A tool takes one way at a time: a move started before (coming in, going back) gives way.
void moveTool(engine::Node* tool, engine::Vec2 to, float seconds) {
    tool->stopAllActions();
    tool->runAction(engine::moveTo(seconds, to));
}

std::uint8_t opacityOf(int level) { return static_cast<std::uint8_t>(std::clamp(level, 0, kSolid)); }

}  // namespace

GamePlaySceneMakeUp::View GamePlaySceneMakeUp::view() const {
    View v{{}, rub_.count(kFace)};
    for (int k = 0; k < kTools; ++k)
        v.tools[k] = tools_[k].carried() ? Tool::Held : tools_[k].offered() ? Tool::Ready : Tool::Waiting;
    return v;
}

void GamePlaySceneMakeUp::setUpTools() {
    rubArea_ = engine::layout::find(root_, "rect");
    for (int k = 0; k < kTools; ++k) {
        toolSprites_[k] = engine::layout::find<engine::Sprite>(root_, kToolNames[k]);
        hintHands_[k] = engine::layout::find(root_, "handP" + std::to_string(k));
        // The faces start as the layout drew them (the girl's own soft blush is on).
        colourIn_[k] = targets_[k]->getOpacity();

        minigame::CarriedThing::Def tool;
        tool.thing = toolSprites_[k];
        tool.letGo = minigame::CarriedThing::LetGo::Home;
        tool.home = kPlaces[k].ready;
        tool.homeSeconds = kMoveSeconds;
        tool.hint = [hand = hintHands_[k]](bool shown) { hand->setVisible(shown); };
        // The finger has it now: a move still running would pull it away from under the finger.
        tool.taken = [sprite = toolSprites_[k]] { sprite->stopAllActions(); };
        tool.letGoShort = [this] { stopAllEffect(); };
        tools_[k].setUp(std::move(tool));
    }
    closedLidsIn_ = closedEyelid_->getOpacity();
    setUpRub();
}

void GamePlaySceneMakeUp::setUpRub() {
    minigame::Rub::Def rub;
    rub.spots = {rubArea_};
    rub.goal = kRubSteps;
    rub.over = [this](int) { hintHands_[heldTool()]->setVisible(false); };
    // The rub area draws nothing; its opacity shows the count for a dump of the scene.
    rub.shows = [this](int, int count) { rubArea_->setOpacity(opacityOf(count)); };
    rub.done = [this](int) { rubDone(heldTool()); };
    const int layoutCount = rubArea_->getOpacity();
    rub_.setUp(std::move(rub));
    // The count starts where the layout puts it.
    rub_.setCount(kFace, layoutCount);
}

// A colour category makes its tool the one that can be taken, once a colour of it is picked and
// the tool comes back; lenses and earrings leave the tools as they were.
void GamePlaySceneMakeUp::offerTool(int category) {
    if (category >= kTools) return;
    for (int k = 0; k < kTools; ++k) {
        if (k == category)
            tools_[k].offer();
        else
            tools_[k].withdraw();
    }
}

void GamePlaySceneMakeUp::parkTools() {
    for (int k = 0; k < kTools; ++k) moveTool(toolSprites_[k], kPlaces[k].parked, kMoveSeconds);
}

void GamePlaySceneMakeUp::readyTool(int k) { moveTool(toolSprites_[k], kPlaces[k].ready, kComeSeconds); }

int GamePlaySceneMakeUp::heldTool() const {
    for (int k = 0; k < kTools; ++k)
        if (tools_[k].carried()) return k;
    return -1;
}

bool GamePlaySceneMakeUp::takeTool(engine::Vec2 scenePoint) {
    for (minigame::CarriedThing& tool : tools_)
        if (tool.take(scenePoint)) return true;
    return false;
}

// Every move of the held tool over the face is a step of the shared rub: one that still counts
// brings the tool's colour in a little more, the one after the last finishes the rub.
void GamePlaySceneMakeUp::rub(engine::Vec2 scenePoint) {
    const int k = heldTool();
    if (k < 0) return;
    tools_[k].move(scenePoint);
    const bool finishing = rub_.reached(kFace);
    if (rub_.rubAt(scenePoint) && !finishing) colourStep(k);
}

void GamePlaySceneMakeUp::colourStep(int k) {
    if (k == kEyeShadow) showClosedLids(closedLidsIn_ + 1);
    showColour(k, colourIn_[k] + 1);
}

// A level stops at solid: the opacity is a byte, where one more than solid would be see-through.
void GamePlaySceneMakeUp::showColour(int k, int level) {
    colourIn_[k] = std::clamp(level, 0, kSolid);
    targets_[k]->setOpacity(opacityOf(colourIn_[k]));
}

void GamePlaySceneMakeUp::showClosedLids(int level) {
    closedLidsIn_ = std::clamp(level, 0, kSolid);
    closedEyelid_->setOpacity(opacityOf(closedLidsIn_));
}

void GamePlaySceneMakeUp::rubDone(int k) {
    stopAllEffect();
    playEffect(randomLine(kPraiseVoices, 3));
    playEffect(randomLine(kDoneVoices, 4));
    if (k == kLipstick) playEffect(randomLine(kLipstickVoices, 9, 1));
    if (k == kEyeShadow) {
        showClosedLids(0);
        rootTimeline_->play("zoonOut", false);
        girlPlays("Breath", true);
    }
    restartShine(k);
    tools_[k].withdraw();
    rub_.setCount(kFace, 0);
    showColour(k, kSolid);
    moveTool(toolSprites_[k], kPlaces[k].done, kMoveSeconds);
    girlPlays(kGestures[k].animation, kGestures[k].loop);
    backToBreathAfter(kGestures[k].backToBreath);
    keepColour(k);
}

// A colour is part of her look once it is rubbed in: until then it lies see-through on her face,
// and one left half-way is one she has not finished putting on. A rub with no colour picked on
// this visit finishes what the layout drew, which is no choice of hers.
void GamePlaySceneMakeUp::keepColour(int k) {
    if (const look::Choice colour = colourPicked_[k])
        look::record([k, colour](look::Look& l) { l.makeUp[k] = colour; });
}

// Letting go sends the tool back next to the face; what was rubbed in stays, so a later grab
// goes on.
void GamePlaySceneMakeUp::putToolsBack() {
    for (minigame::CarriedThing& tool : tools_) tool.letGo();
}
