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

#include <algorithm>
#include <string>

namespace {

constexpr const char* kPanelLayout = "danceDecorationBtn.csb";
constexpr const char* kResultLayout = "danceResult.csb";
constexpr const char* kDanceMusic = "sounds/dance-bg.mp3";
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
    const auto empty = std::find(danceSlot_.begin(), danceSlot_.end(), -1);
    if (empty == danceSlot_.end()) return;  // all three hold a move
    const int slot = static_cast<int>(empty - danceSlot_.begin());
    danceDone_->setScale(1);
    engine::Sprite* sprite = picture(slots_[slot]);
    sprite->setTexture("Decoration/d_" + std::to_string(move) + ".png");
    tick->setScale(1);
    danceSlot_[slot] = move;
    // A slot cleared a moment ago may still be shrinking.
    engine::Node* cross = child(slots_[slot], "cross");
    cross->stopAllActions();
    sprite->stopAllActions();
    cross->runAction(engine::scaleTo(kSlotSeconds, kCrossScale));
    sprite->runAction(engine::scaleTo(kSlotSeconds, 1));
}

void GamePlaySceneStage::slotTapped(int slot) {
    // While a cleared slot shrinks its picture is still large: it holds no move to clear.
    if (danceSlot_[slot] < 0 || picture(slots_[slot])->getScale() <= kChosen) return;
    child(moveButtons_[danceSlot_[slot]], "tick")->setScale(0);
    for (engine::Node* part : {child(slots_[slot], "cross"), static_cast<engine::Node*>(picture(slots_[slot]))}) {
        part->stopAllActions();
        part->runAction(engine::scaleTo(kSlotSeconds, 0));
    }
    danceSlot_[slot] = -1;
    // The dance needs a move to start with.
    danceDone_->setScale(filledFrom(0) < kSlots ? 1 : 0);
}

int GamePlaySceneStage::filledFrom(int from) const {
    int s = from;
    while (s < kSlots && danceSlot_[s] < 0) ++s;
    return s;
}

// ----- dancing -----

void GamePlaySceneStage::danceDoneTapped() {
    danceDone_->setScale(0);
    dancePanelTimeline_->play("outGoing", false);
    heartEx_->restart();
    inputLocked_ = true;
    runAction(framework::steps({framework::wait(kPanelTurn), framework::call([this] {
                                    stopbackGroundMusic();
                                    playbackGroundMusic(kDanceMusic);
                                    dance();
                                    inputLocked_ = false;
                                })}));
}

void GamePlaySceneStage::replayTapped() {
    replay_->setScale(0);
    camera_->setScale(0);
    playBoardMusic();
    // Her idle loop keys only her breath: the bones of a move cut short would stay as it left them.
    girlRest_.bringBack();
    girlDance_->play("breathing", true);
    dancePanelTimeline_->play("inComing", false);
    heartEx_->restart();
    inputLocked_ = true;
    // She stops now, not at the end of the move she is in.
    nextMove_.cancel();
    runAction(framework::steps({framework::wait(kPanelTurn), framework::call([this] {
                                    inputLocked_ = false;
                                    danceDone_->setScale(1);
                                })}));
}

void GamePlaySceneStage::dance() {
    // The result waits while the choice is open (the replay button small means the panel is in).
    if (replay_->getScale() < kSmall) resultDone_->setVisible(true);
    // At the end the camera is the popup's, which comes in with the popup's own animation.
    if (!popupIsUp() && camera_->getScale() < kSmall)
        camera_->runAction(engine::easeCubicInOut(engine::scaleTo(kCameraGrow, 1)));
    danceFrom(0);
}

void GamePlaySceneStage::danceFrom(int from) {
    const int s = filledFrom(from);
    if (s >= kSlots) return;
    girlDance_->play("dance_" + std::to_string(danceSlot_[s]), false);
    // A move starts the next one, or a new pass after the last: from the slots as they are then.
    nextMove_.start(this, kMoveSeconds, [this, s] {
        if (filledFrom(s + 1) < kSlots)
            danceFrom(s + 1);
        else
            dance();
    });
}

// ----- the result -----

void GamePlaySceneStage::resultDoneTapped() {
    resultDone_->runAction(engine::scaleTo(0.3f, 0));
    resultTimeline_->play("GridCome", false);
    runAction(framework::steps({framework::wait(1.0f), framework::call([this] {
                                    resultTimeline_->play("TumAni0", true);
                                    prompt_ = Prompt::FirstCard;
                                })}));
    phase_ = Phase::Result;
}

void GamePlaySceneStage::openFirstCard() {
    using framework::call;
    using framework::wait;
    answer(resultTimeline_, kFirstRevealFrame, "Showresult0");
    runAction(framework::steps({
        wait(1.0f), call([this] { magic_->restart(); }),
        wait(1.0f), call([this] {
            resultTimeline_->play("TumAni1", true);
            prompt_ = Prompt::SecondCard;
        }),
    }));
}

void GamePlaySceneStage::openSecondCard() {
    using framework::call;
    using framework::wait;
    answer(resultTimeline_, kSecondRevealFrame, "Showresult1");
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
    phase_ = Phase::End;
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
