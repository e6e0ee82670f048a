// The second phase of the dinner date: the guitar player's guitar is mended with four tools,
// strictly one after another. Tools 0, 1 and 3 are dragged onto their places on the guitar; tool
// 2 (the wrench) is only tapped. A tool let go short of its place jumps home and is offered again
// half a second later. When the last tool is in place the panel goes, the guitar plays, the
// dishes come in and the boy holds out the ring. The touch-move and touch-end handlers serve only
// these drags.
#include "games/dinnerdate/GamePlaySceneEating.h"

#include "framework/Numbered.h"
#include "framework/Steps.h"
#include "framework/minigame/Timelines.h"
#include "framework/minigame/TouchPoints.h"

#include <engine/Layout.h>
#include <engine/Particles.h>
#include <engine/Sprite.h>

#include <string>

namespace {

constexpr const char* kRepairLayout = "EatingGuitarRepair.csb";
constexpr const char* kZoomSound = "sounds/guitar-zoom-in.mp3";
constexpr const char* kWrenchSound = "sounds/wrench-work.mp3";
constexpr const char* kDropSound = "sounds/drag-item.mp3";

constexpr int kWrench = 2;
constexpr int kLastTool = 3;
// The repair-timeline frame of the wrench at work.
constexpr int kWrenchFrame = 320;
constexpr float kOfferAgainAfter = 0.5f;
constexpr engine::Vec2 kNextButtonAfterRepair{900, 550};

using framework::numbered;

}  // namespace

void GamePlaySceneEating::findRepair() {
    repairPanel_ = engine::layout::find(root_, "guiterRepairBg");
    repairTimeline_ = minigame::heldTimeline(repairPanel_, kRepairLayout);
    for (int k = 0; k < kTools; ++k) {
        tools_[k] = engine::layout::find(repairPanel_, numbered("btn", k));
        shadows_[k] = engine::layout::find(repairPanel_, numbered("shadow", k));
    }
    hintMark_ = engine::layout::find(repairPanel_, "circleindi");
    toolActive.fill(false);
    toolDragging.fill(false);
    toolFrame = {120, 220, 320, 500};
    currentTool = 0;
    toolHome = {engine::Vec2{234.15f, 428.58f}, engine::Vec2{233.19f, 330.54f}, engine::Vec2{234.2f, 229.23f},
                engine::Vec2{233.91f, 125.86f}};
}

void GamePlaySceneEating::startRepair() {
    playEffect(kZoomSound);
    repairTimeline_->play("ButtonAni0", true);
    toolActive[0] = true;
}

bool GamePlaySceneEating::toolAnswers(engine::Vec2 world) {
    for (int k = 0; k < kTools; ++k) {
        if (!toolActive[k] || !minigame::hitInParent(tools_[k], world)) continue;
        if (k == kWrench) {
            repairTimeline_->gotoFrameAndPause(kWrenchFrame);
            repairTimeline_->play("itemDrop2", false);
            runAction(framework::steps({
                framework::wait(0.5f), framework::call([this] { playEffect(kWrenchSound); }),
                framework::wait(1.5f), framework::call([this] { stopAllEffect(); }),
                framework::wait(1.0f), framework::call([this] {
                    repairTimeline_->play("ButtonAni3", true);
                    toolActive[3] = true;
                }),
            }));
            toolActive[kWrench] = false;
            continue;
        }
        // A tool taken up again before its offer came back must not be offered while in use.
        if (pendingOffer_) {
            stopAction(pendingOffer_.get());
            pendingOffer_ = nullptr;
        }
        repairTimeline_->gotoFrameAndPause(toolFrame[k]);
        itemTrail_->setPosition(convertToNodeSpace(minigame::worldPositionOf(tools_[k])));
        itemTrail_->restart();
        (k == 0 ? shadows_[0] : hintMark_)->setVisible(true);
        currentTool = k;
        toolDragging[k] = true;
        return true;
    }
    return false;
}

void GamePlaySceneEating::dragTool(engine::Vec2 world) {
    const engine::Vec2 scene = convertToNodeSpace(world);
    sparkleFollow(scene);
    const int k = currentTool;
    if (!toolDragging[k]) return;
    engine::Node* tool = tools_[k];
    tool->setPosition(tool->getParent() ? tool->getParent()->convertToNodeSpace(world) : scene);
    itemTrail_->setPosition(scene);
    if (!tool->getBoundingBox().intersectsRect(shadows_[k]->getBoundingBox())) return;

    shadows_[k]->setVisible(false);
    hintMark_->setVisible(false);
    tool->setVisible(false);
    toolActive[k] = false;
    toolDragging[k] = false;
    repairTimeline_->play(numbered("itemDrop", k), false);
    playEffect(kDropSound);
    runAction(framework::steps({framework::wait(1.0f), framework::call([this] { nextTool(); })}));
}

void GamePlaySceneEating::letGoOfTool() {
    sparkleStop();
    itemTrail_->stop();
    const int k = currentTool;
    if (!toolDragging[k]) return;
    toolDragging[k] = false;
    shadows_[k]->setVisible(false);
    hintMark_->setVisible(false);
    tools_[k]->setPosition(toolHome[k]);
    pendingOffer_ = runAction(framework::steps({framework::wait(kOfferAgainAfter), framework::call([this, k] {
                                                    pendingOffer_ = nullptr;
                                                    offerTool(k);
                                                })}));
}

void GamePlaySceneEating::offerTool(int k) { repairTimeline_->play(numbered("ButtonAni", k), true); }

// Reads the tool last taken up when it runs, not when the drop was made.
void GamePlaySceneEating::nextTool() {
    const int e = currentTool;
    if (e == kLastTool) {
        finishRepair();
        return;
    }
    if (e < 0 || e >= kLastTool) return;
    offerTool(e + 1);
    toolActive[e + 1] = true;
}

void GamePlaySceneEating::finishRepair() {
    celebrate();
    runAction(framework::steps({
        framework::wait(2.0f), framework::call([this] {
            repairTimeline_->play("RemoveGuiterFrame", false);
            singerAction_->play("Guitar2", true);
        }),
        framework::wait(1.0f), framework::call([this] { guitar_->setVisible(true); }),
        framework::wait(2.0f), framework::call([this] {
            workTimeline_->play("EatingitemCome", false);
            nextButton_->setPosition(kNextButtonAfterRepair);
        }),
        framework::wait(1.5f), framework::call([this] { boyAction_->play("RingAni0", false); }),
        framework::wait(0.5f), framework::call([this] { ringIsReady(); }),
    }));
}
