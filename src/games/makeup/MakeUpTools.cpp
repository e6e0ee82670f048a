// The three tools that rub colours in: the lipstick, the blush brush and the eye-shadow brush.
// A tool waits off screen until a colour of its category is picked, then comes next to the face;
// the player drags it over the face, and every move inside the rub area brings the colour one
// step further in. The steps are counted in the rub area's opacity, one counter for all three
// tools, so progress made with one tool carries over to the next.
#include "games/makeup/GamePlaySceneMakeUp.h"

#include "framework/Steps.h"
#include "framework/minigame/TouchPoints.h"

#include <engine/Actions.h>
#include <engine/Layout.h>
#include <engine/Sprite.h>

#include <algorithm>
#include <string>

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

/// One step more see-through-to-solid, stopping at solid (opacity is a byte: 255 + 1 would be 0).
void brighten(engine::Node* node) {
    node->setOpacity(static_cast<std::uint8_t>(std::min(255, node->getOpacity() + 1)));
}

/// A tool takes one way at a time: a move started before (coming in, going back) gives way.
void moveTool(engine::Node* tool, engine::Vec2 to, float seconds) {
    tool->stopAllActions();
    tool->runAction(engine::moveTo(seconds, to));
}

}  // namespace

engine::Sprite* GamePlaySceneMakeUp::tool(int k) const { return k >= 0 && k < kTools ? tools_[k] : nullptr; }

int GamePlaySceneMakeUp::rubCount() const { return rubArea_->getOpacity(); }

void GamePlaySceneMakeUp::setRubCount(int count) {
    rubArea_->setOpacity(static_cast<std::uint8_t>(std::clamp(count, 0, 255)));
}

void GamePlaySceneMakeUp::findTools() {
    for (int k = 0; k < kTools; ++k) {
        tools_[k] = engine::layout::find<engine::Sprite>(root_, kToolNames[k]);
        hintHands_[k] = engine::layout::find(root_, "handP" + std::to_string(k));
    }
    rubArea_ = engine::layout::find(root_, "rect");
}

void GamePlaySceneMakeUp::parkTools() {
    for (int k = 0; k < kTools; ++k) moveTool(tools_[k], kPlaces[k].parked, kMoveSeconds);
}

void GamePlaySceneMakeUp::readyTool(int k) { moveTool(tools_[k], kPlaces[k].ready, kComeSeconds); }

bool GamePlaySceneMakeUp::grabTool(engine::Vec2 scenePoint) {
    for (int k = 0; k < kTools; ++k) {
        if (!toolReady[k] || !minigame::hitInScene(tools_[k], scenePoint)) continue;
        toolHeld[k] = true;
        hintHands_[k]->setVisible(true);
        // The finger has it now: a move still running would pull it away from under the finger.
        tools_[k]->stopAllActions();
        return true;
    }
    return false;
}

void GamePlaySceneMakeUp::rub(engine::Vec2 scenePoint) {
    for (int k = 0; k < kTools; ++k) {
        if (!toolHeld[k]) continue;
        tools_[k]->setPosition(scenePoint);
        if (!minigame::hitInScene(rubArea_, scenePoint)) continue;
        hintHands_[k]->setVisible(false);
        if (rubCount() < kRubSteps)
            rubStep(k);
        else
            rubDone(k);
    }
}

void GamePlaySceneMakeUp::rubStep(int k) {
    if (k == kEyeShadow) brighten(closedEyelid_);
    setRubCount(rubCount() + 1);
    brighten(targets_[k]);
}

void GamePlaySceneMakeUp::rubDone(int k) {
    stopAllEffect();
    playEffect(randomLine(kPraiseVoices, 3));
    playEffect(randomLine(kDoneVoices, 4));
    if (k == kLipstick) playEffect(randomLine(kLipstickVoices, 9, 1));
    if (k == kEyeShadow) {
        closedEyelid_->setOpacity(0);
        rootTimeline_->play("zoonOut", false);
        girlPlays("Breath", true);
    }
    restartShine(k);
    toolReady[k] = false;
    toolHeld[k] = false;
    setRubCount(0);
    targets_[k]->setOpacity(255);
    moveTool(tools_[k], kPlaces[k].done, kMoveSeconds);
    girlPlays(kGestures[k].animation, kGestures[k].loop);
    backToBreathAfter(kGestures[k].backToBreath);
}

// Letting go puts the tool back next to the face; what was rubbed in stays, so a later grab goes on.
void GamePlaySceneMakeUp::putToolsBack() {
    for (int k = 0; k < kTools; ++k) {
        if (!toolHeld[k]) continue;
        stopAllEffect();
        toolHeld[k] = false;
        hintHands_[k]->setVisible(false);
        moveTool(tools_[k], kPlaces[k].ready, kMoveSeconds);
    }
}
