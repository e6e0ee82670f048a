// The first visit's intro: the two come on, the boy asks the girl out in speech bubbles, she
// answers, he says where they will go, they leave and the board comes alive. 24 s in all; the
// board takes no taps until its last step.
#include "frontend/GamePlaySceneSelection.h"
#include "frontend/SelectionNames.h"

#include "framework/Steps.h"

namespace {

constexpr float kDinnerFrameSeconds = 0.2f;
constexpr int kForever = -1;  // 4294967295 passes
constexpr float kHandBob = 10;
constexpr float kHandBobSeconds = 0.25f;

}  // namespace

void GamePlaySceneSelection::runIntro() {
    using framework::call;
    using framework::wait;
    auto board = [this](const char* animation) {
        return call([this, animation] { rootTimeline_->play(animation, false); });
    };
    auto bubble = [this](const char* animation) {
        return call([this, animation] { popupTimeline_->play(animation, false); });
    };
    auto speak = [this](const char* line, engine::Timeline* speaker) {
        return call([this, line, speaker] {
            playEffect(line);
            speaker->play(selection::speaking, false);
        });
    };
    runAction(framework::steps({
        wait(1), board(selection::characterCome),
        wait(1), bubble(selection::boy0),
        wait(1), speak(selection::boyAsks, boyTimeline_),
        wait(5), bubble(selection::boy0Back),
        wait(1), bubble(selection::girl0),
        wait(1), speak(selection::girlAnswers, girlTimeline_),
        wait(5), bubble(selection::girl0Back),
        wait(1), bubble(selection::boy1),
        wait(1), speak(selection::boyTellsWhere, boyTimeline_),
        wait(5), bubble(selection::boy1Back),
        wait(1), board(selection::characterBack),
        wait(1), call([this] { startBoard(); }),
    }));
}

void GamePlaySceneSelection::startBoard() {
    busy_ = false;
    rootTimeline_->play(selection::boardAnim, true);
    playAnimation(engine::layout::find<engine::Sprite>(root_.get(), selection::dinningTable),
                  selection::dinnerFrameCount, selection::dinnerFrames, kDinnerFrameSeconds, kForever, false);
    showPointingHand();
}

void GamePlaySceneSelection::showPointingHand() {
    engine::layout::find(root_.get(), selection::circle)->setVisible(true);
    engine::Node* hand = engine::layout::find(root_.get(), selection::handP);
    hand->setVisible(true);
    shakeNode(hand, 0, kHandBob, kHandBobSeconds);
}
