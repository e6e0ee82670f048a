// The dance and the end of the evening. The dance panel offers three moves and three slots; the
// done tick sends the panel away and the girl dances the filled slots one after another, 5 s a
// move, over and over. Replay stops her and brings the panel back. Once she dances, the camera
// and the result panel's button appear; three taps on the result reveal it, and 7 s after the
// last the game-end popup comes up. A photo taken then leads back to the board.
#include "games/dancestage/GamePlaySceneStage.h"

#include "framework/Steps.h"
#include "framework/minigame/Timelines.h"
#include "frontend/LevelUp.h"

#include <engine/Actions.h>
#include <engine/Layout.h>
#include <engine/Log.h>
#include <engine/Particles.h>
#include <engine/Sprite.h>

#include <string>

namespace {

constexpr const char* kPanelLayout = "danceDecorationBtn.csb";
constexpr const char* kResultLayout = "danceResult.csb";
constexpr const char* kDanceMusic = "sounds/dance-bg.mp3";
constexpr const char* kBoardMusic = "sounds/bg.mp3";
constexpr const char* kSuccessPrefix = "sounds/success_";
constexpr int kSuccessCount = 3;
constexpr int kGameEndLevel = 10;
constexpr int kPopupZ = 20;

constexpr float kMoveSeconds = 5.0f;
constexpr float kPanelTurn = 0.3f;
constexpr float kSlotSeconds = 0.3f;
constexpr float kCrossScale = 0.8f;
// Below this a button counts as away (the timelines grow and shrink them).
constexpr float kSmall = 0.3f;
constexpr float kChosen = 0.5f;
constexpr float kCameraGrow = 0.2f;
// Where the two reveals start in the result timeline.
constexpr int kFirstRevealFrame = 100;
constexpr int kSecondRevealFrame = 200;

engine::Node* child(engine::Node* node, const char* name) { return engine::layout::find(node, name); }
engine::Sprite* picture(engine::Node* slot) { return engine::layout::find<engine::Sprite>(slot, "sprite"); }

}  // namespace

// ----- building -----

void GamePlaySceneStage::loadDancePanel() {
    dancePanel_ = engine::layout::find(root_, "danceBtn");
    dancePanelTimeline_ = minigame::heldTimeline(dancePanel_, kPanelLayout);
    for (int i = 0; i < kMoves; ++i) moveButtons_[i] = engine::layout::find(dancePanel_, "btn_" + std::to_string(i));
    for (int i = 0; i < kSlots; ++i) slots_[i] = engine::layout::find(dancePanel_, "opt_" + std::to_string(i));
    danceDone_ = engine::layout::find(dancePanel_, "tickBtn");
    danceDone_->setScale(0);
    replay_ = engine::layout::find(dancePanel_, "replay");
    replay_->setScale(0);
    // A little hop every few seconds, so it is noticed.
    replay_->runAction(engine::repeatForever(engine::easeExponentialInOut(engine::sequence(
        {engine::moveBy(0.3f, {0, 7}), engine::moveBy(0.3f, {0, -7}), engine::delay(3.0f)}))));
    danceSlot = {-1, -1, -1};
    slotFilled = {};
    danceStopped = false;
    doneArmed = false;
    tumbArmed = {};
    gameEnded = false;
}

void GamePlaySceneStage::loadResult() {
    resultBg_ = engine::layout::find(root_, "ResultBg");
    resultTimeline_ = minigame::heldTimeline(resultBg_, kResultLayout);
    resultDone_ = engine::layout::find(resultBg_, "DoneBtn");
    resultFrame_ = engine::layout::find(resultBg_, "frame");
    for (int n = 1; n <= 2; ++n) thumbButtons_[n - 1] = engine::layout::find(resultFrame_, "tumb" + std::to_string(n));
}

// ----- choosing the moves -----

void GamePlaySceneStage::moveTapped(int move) {
    engine::Node* tick = child(moveButtons_[move], "tick");
    if (tick->getScale() >= kChosen) return;  // already in a slot
    int free = -1;
    for (int s = 0; s < kSlots && free < 0; ++s)
        if (!slotFilled[s]) free = s;
    if (free < 0) return;
    danceDone_->setScale(1);
    slotFilled[free] = true;
    engine::Sprite* sprite = picture(slots_[free]);
    sprite->setTexture("Decoration/d_" + std::to_string(move) + ".png");
    tick->setScale(1);
    danceSlot[free] = move;
    // A slot cleared a moment ago may still be shrinking.
    engine::Node* cross = child(slots_[free], "cross");
    cross->stopAllActions();
    sprite->stopAllActions();
    cross->runAction(engine::scaleTo(kSlotSeconds, kCrossScale));
    sprite->runAction(engine::scaleTo(kSlotSeconds, 1));
}

void GamePlaySceneStage::slotTapped(int slot) {
    // While a cleared slot shrinks its picture is still large: it holds no move to clear.
    if (!slotFilled[slot] || picture(slots_[slot])->getScale() <= kChosen) return;
    if (danceSlot[slot] >= 0 && danceSlot[slot] < kMoves) child(moveButtons_[danceSlot[slot]], "tick")->setScale(0);
    for (engine::Node* part : {child(slots_[slot], "cross"), static_cast<engine::Node*>(picture(slots_[slot]))}) {
        part->stopAllActions();
        part->runAction(engine::scaleTo(kSlotSeconds, 0));
    }
    danceSlot[slot] = -1;
    slotFilled[slot] = false;
    danceDone_->setScale(0);
    for (bool filled : slotFilled)
        if (filled) danceDone_->setScale(1);
}

// ----- dancing -----

void GamePlaySceneStage::danceDoneTapped() {
    danceDone_->setScale(0);
    dancePanelTimeline_->play("outGoing", false);
    heartEx_->restart();
    inputLocked = true;
    runAction(framework::steps({framework::wait(kPanelTurn), framework::call([this] {
                                    stopbackGroundMusic();
                                    playbackGroundMusic(kDanceMusic);
                                    danceStopped = false;
                                    // One loop at a time: a pass left over from before replay goes.
                                    stopDanceLoop();
                                    dance();
                                    inputLocked = false;
                                })}));
}

void GamePlaySceneStage::replayTapped() {
    replay_->setScale(0);
    camera_->setScale(0);
    stopbackGroundMusic();
    playbackGroundMusic(kBoardMusic);
    // Her idle loop keys only her breath: the bones of a move cut short would stay as it left them.
    girlRest_.bringBack();
    girlDance_->play("breathing", true);
    dancePanelTimeline_->play("inComing", false);
    heartEx_->restart();
    inputLocked = true;
    danceStopped = true;
    // She stops now, not at the end of the move she is in.
    stopDanceLoop();
    runAction(framework::steps({framework::wait(kPanelTurn), framework::call([this] {
                                    inputLocked = false;
                                    danceDone_->setScale(1);
                                })}));
}

void GamePlaySceneStage::dance() {
    if (danceStopped) return;
    // The result waits while the choice is open (the replay button small means the panel is in).
    if (replay_->getScale() < kSmall) {
        resultDone_->setVisible(true);
        doneArmed = true;
    }
    // At the end the camera is the popup's, which comes in with the popup's own animation.
    if (!gameEnded && camera_->getScale() < kSmall)
        camera_->runAction(engine::easeCubicInOut(engine::scaleTo(kCameraGrow, 1)));
    danceFrom(0);
}

void GamePlaySceneStage::danceFrom(int from) {
    int s = from;
    while (s < kSlots && !slotFilled[s]) ++s;
    if (s >= kSlots) return;
    girlDance_->play("dance_" + std::to_string(danceSlot[s]), false);
    danceStep_ = framework::steps({framework::wait(kMoveSeconds), framework::call([this, s] {
                                       int next = s + 1;
                                       while (next < kSlots && !slotFilled[next]) ++next;
                                       if (next >= kSlots) {
                                           dance();
                                       } else if (!danceStopped) {
                                           danceFrom(next);
                                       }
                                   })});
    runAction(danceStep_.get());
}

void GamePlaySceneStage::stopDanceLoop() {
    if (danceStep_.get()) stopAction(danceStep_.get());
    danceStep_ = nullptr;
}

// ----- the result -----

void GamePlaySceneStage::resultDoneTapped() {
    resultDone_->runAction(engine::scaleTo(0.3f, 0));
    resultTimeline_->play("GridCome", false);
    runAction(framework::steps({framework::wait(1.0f), framework::call([this] {
                                    resultTimeline_->play("TumAni0", true);
                                    tumbArmed[0] = true;
                                })}));
    doneArmed = false;
}

void GamePlaySceneStage::thumbTapped(int n) {
    using framework::call;
    using framework::wait;
    if (n == 1) {
        tumbArmed[0] = false;
        resultTimeline_->gotoFrameAndPause(kFirstRevealFrame);
        resultTimeline_->play("Showresult0", false);
        runAction(framework::steps({
            wait(1.0f), call([this] { magic_->restart(); }),
            wait(1.0f), call([this] {
                resultTimeline_->play("TumAni1", true);
                tumbArmed[1] = true;
            }),
        }));
        return;
    }
    tumbArmed[1] = false;
    resultTimeline_->gotoFrameAndPause(kSecondRevealFrame);
    resultTimeline_->play("Showresult1", false);
    runAction(framework::steps({
        wait(2.0f), call([this] { resultTimeline_->play("RemoveFirstBg", false); }),
        wait(1.0f), call([this] { magic_->restart(); }),
        wait(2.0f), call([this] { resultTimeline_->play("RemoveWinnerBg", false); }),
        wait(2.0f), call([this] { endGame(); }),
    }));
}

// ----- the end of the game -----

void GamePlaySceneStage::endGame() {
    LevelUp* popup = LevelUp::createLevelUp(nullptr, this, kGameEndLevel);
    if (!popup) {
        engine::logLine("dancestage", "the game-end popup could not be built; the stage stays as it is");
        return;
    }
    // A photo taken during the result would float its frame over the popup, and its close would
    // read as the popup's: it goes first, the way its close takes it.
    snapshot_.closeIfOpen();
    gameEnded = true;
    homeButton_->setVisible(false);
    nextButton_->setVisible(false);
    hideSoundBtn();
    enableSceneTouch();
    popup_ = popup;
    addChild(popup, kPopupZ);
    // From now on the popup's capture button is the camera.
    cameraButton_->removeFromParent(true);
    camera_ = popup->getCaptureBtn();
    nextButton_->setScale(0);
    homeButton_->setScale(0);
    playEffect(randomLine(kSuccessPrefix, kSuccessCount));
    runAction(framework::call([this] {
        stagePar_->restart();
        popup_->showGameEnd();
    }));
}
