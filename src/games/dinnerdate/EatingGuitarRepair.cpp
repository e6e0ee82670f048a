// The second phase of the dinner date: the guitar player's guitar is mended with four tools,
// strictly one after another. Tools 0, 1 and 3 are carried onto their places on the guitar; tool
// 2 (the wrench) is only tapped. A tool let go short of its place jumps home and is offered again
// half a second later. When the last tool is in place the panel goes, the guitar plays, the
// dishes come in and the boy holds out the ring. The touch-move and touch-end handlers serve only
// these drags.
#include "games/dinnerdate/GamePlaySceneEating.h"

#include "framework/Numbered.h"
#include "framework/Steps.h"
#include "framework/minigame/TouchPoints.h"

#include <engine/Layout.h>
#include <engine/Particles.h>

#include <utility>

namespace {

constexpr const char* kZoomSound = "sounds/guitar-zoom-in.mp3";
constexpr const char* kWrenchSound = "sounds/wrench-work.mp3";
constexpr const char* kDropSound = "sounds/drag-item.mp3";

constexpr int kWrench = 2;
constexpr int kLastTool = 3;
// Tool k: where the repair timeline stands while it is at work, and where it goes back to when it
// is let go short of its place (in the panel's space).
constexpr int kToolFrame[GamePlaySceneEating::kTools] = {120, 220, 320, 500};
constexpr engine::Vec2 kToolHome[GamePlaySceneEating::kTools] = {
    {234.15f, 428.58f}, {233.19f, 330.54f}, {234.2f, 229.23f}, {233.91f, 125.86f}};
constexpr float kOfferAgainAfter = 0.5f;
constexpr engine::Vec2 kNextButtonAfterRepair{900, 550};

using framework::numbered;

// The touch in the space of the node's parent, where the node's box and position are.
engine::Vec2 inParentOf(const engine::Node* node, engine::Vec2 world) {
    const engine::Node* parent = node->getParent();
    return parent ? parent->convertToNodeSpace(world) : world;
}

}  // namespace

void GamePlaySceneEating::findRepair() {
    repairPanel_ = engine::layout::find(root_, "guiterRepairBg");
    for (int k = 0; k < kTools; ++k) shadows_[k] = engine::layout::find(repairPanel_, numbered("shadow", k));
    hintMark_ = engine::layout::find(repairPanel_, "circleindi");
    setUpTools();
}

void GamePlaySceneEating::setUpTools() {
    using minigame::CarriedThing;
    for (int k = 0; k < kTools; ++k) {
        CarriedThing::Def tool;
        tool.thing = engine::layout::find(repairPanel_, numbered("btn", k));
        if (k == kWrench) {
            // Never carried: taken up, it sets to work where it lies.
            tool.taken = [this] { useWrench(); };
            tools_[k].setUp(std::move(tool));
            continue;
        }
        tool.places = {shadows_[k]};
        tool.letGo = CarriedThing::LetGo::Home;
        tool.home = kToolHome[k];
        // Held, tool 0 shows its place and the others the hint mark; put down, in place or short,
        // the place's mark goes with the hint.
        tool.hint = [this, k](bool shown) {
            if (shown) {
                (k == 0 ? shadows_[0] : hintMark_)->setVisible(true);
                return;
            }
            shadows_[k]->setVisible(false);
            hintMark_->setVisible(false);
        };
        tool.taken = [this, k] {
            timeline(Animated::Repair)->gotoFrameAndPause(kToolFrame[k]);
            itemTrail_->setPosition(convertToNodeSpace(minigame::worldPositionOf(tools_[k].node())));
            itemTrail_->restart();
        };
        tool.dropped = [this, k](int) { toolInPlace(k); };
        tool.offerAgainAfter = kOfferAgainAfter;
        tool.offerAgain = [this, k] { offerTool(k); };
        tools_[k].setUp(std::move(tool));
    }
}

void GamePlaySceneEating::startRepair() {
    playEffect(kZoomSound);
    offerTool(0);
}

void GamePlaySceneEating::offerTool(int k) {
    timeline(Animated::Repair)->play(numbered("ButtonAni", k), true);
    tools_[k].offer();
}

bool GamePlaySceneEating::toolAnswers(engine::Vec2 world) {
    for (minigame::CarriedThing& tool : tools_)
        if (tool.take(inParentOf(tool.node(), world))) return true;
    return false;
}

// Tool 3 is offered once the wrench is done.
void GamePlaySceneEating::useWrench() {
    tools_[kWrench].withdraw();
    engine::Timeline* repair = timeline(Animated::Repair);
    repair->gotoFrameAndPause(kToolFrame[kWrench]);
    repair->play(numbered("itemDrop", kWrench), false);
    runAction(framework::steps({
        framework::wait(0.5f), framework::call([this] { playEffect(kWrenchSound); }),
        framework::wait(1.5f), framework::call([this] { stopAllEffect(); }),
        framework::wait(1.0f), framework::call([this] { offerTool(kWrench + 1); }),
    }));
}

void GamePlaySceneEating::dragTool(engine::Vec2 world) {
    const engine::Vec2 scene = convertToNodeSpace(world);
    sparkleFollow(scene);
    for (minigame::CarriedThing& tool : tools_)
        if (tool.move(inParentOf(tool.node(), world))) itemTrail_->setPosition(scene);
}

void GamePlaySceneEating::letGoOfTool() {
    sparkleStop();
    itemTrail_->stop();
    for (minigame::CarriedThing& tool : tools_) tool.letGo();
}

void GamePlaySceneEating::toolInPlace(int k) {
    timeline(Animated::Repair)->play(numbered("itemDrop", k), false);
    playEffect(kDropSound);
    runAction(framework::steps({framework::wait(1.0f), framework::call([this, k] {
                                    if (k == kLastTool)
                                        finishRepair();
                                    else
                                        offerTool(k + 1);
                                })}));
}

void GamePlaySceneEating::finishRepair() {
    celebrate();
    runAction(framework::steps({
        framework::wait(2.0f), framework::call([this] {
            timeline(Animated::Repair)->play("RemoveGuiterFrame", false);
            timeline(Animated::SingerAction)->play("Guitar2", true);
        }),
        framework::wait(1.0f), framework::call([this] { guitar_->setVisible(true); }),
        framework::wait(2.0f), framework::call([this] {
            timeline(Animated::Work)->play("EatingitemCome", false);
            nextButton_->setPosition(kNextButtonAfterRepair);
        }),
        framework::wait(1.5f), framework::call([this] { timeline(Animated::BoyAction)->play("RingAni0", false); }),
        framework::wait(0.5f), framework::call([this] { ringIsReady(); }),
    }));
}
