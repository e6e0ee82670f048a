#pragma once
// The dance stage, the evening's last activity. The girl arrives by car past flashing
// photographers; two prompts scatter flowers and clear the entrance; the player decorates the
// stage from three categories, picks up to three dance moves for three slots, and the girl dances
// them in a loop. Three taps on the result panel reveal the outcome, and the game-end popup
// (LevelUp, level 10) comes up. The game keeps no score: the result is the panel's animation.
//
// The scene's frame, arrival, touch order, photo and leaving are in GamePlaySceneStage.cpp; the
// decoration in StageDecoration.cpp; the dance, the result and the game end in StageDance.cpp;
// the girl's pose at rest, which replay brings back, in RestPose.h.
// Where panels and buttons come into view, and when the girl shows, is the layouts' business
// (docs/dancestage-assets.md): the code only plays their animations.
#include "framework/Factory.h"
#include "framework/minigame/MiniGameScene.h"
#include "games/dancestage/RestPose.h"

#include <engine/Ref.h>

#include <array>

namespace engine {
class Action;
class Timeline;
}  // namespace engine

class LevelUp;

class GamePlaySceneStage : public MiniGameScene {
public:
    static GamePlaySceneStage* create();
    static engine::Scene* createScene();

    void onEnter() override;
    void onEnterTransitionDidFinish() override;

    static constexpr int kCategories = 3;
    static constexpr int kItemsPerCategory = 6;
    static constexpr int kMoves = 3;
    static constexpr int kSlots = 3;

    // ----- state -----
    /// While true, touch begin does nothing (a panel is on its way).
    bool inputLocked = false;
    /// "btn0" / "btn1" of the arrival answer a tap.
    std::array<bool, 2> arrivalArmed{};
    /// The game-end popup is up.
    bool gameEnded = false;
    int categoryTaps = 0;
    std::array<bool, kCategories> categoryDone{};
    /// The move (0 to 2) each slot holds, -1 when empty.
    std::array<int, kSlots> danceSlot{-1, -1, -1};
    std::array<bool, kSlots> slotFilled{};
    /// The dance loop ends at its next step.
    bool danceStopped = false;
    /// The result panel's done button answers.
    bool doneArmed = false;
    /// Thumb button 1 / 2 of the result answers.
    std::array<bool, 2> tumbArmed{};

    void gridFun() override;
    void gridFunOut() override;
    /// Puts decoration `path` on the stage at `target`; `index` is its running index.
    void updateTexture(int category, const std::string& path, engine::Sprite* thumbnail, engine::Sprite* target,
                       int index);
    /// One pass of the dance loop over the filled slots, 5 s a move.
    void dance();
    void onScreenShot(bool succeeded, const std::string& path) override;

    // For tests and dumps.
    engine::Node* layoutRoot() const { return root_; }
    engine::Timeline* stageTimeline() const { return stageTimeline_; }
    engine::Timeline* arrivalTimeline() const { return arrivalTimeline_; }
    engine::Timeline* flashTimeline() const { return flashTimeline_; }
    engine::Timeline* decorationTimeline() const { return decorationTimeline_; }
    engine::Timeline* danceTimeline() const { return dancePanelTimeline_; }
    engine::Timeline* girlDanceTimeline() const { return girlDance_; }
    engine::Timeline* girlWalkTimeline() const { return girlWalk_; }
    engine::Timeline* resultTimeline() const { return resultTimeline_; }
    engine::Node* girl() const { return girl_; }
    engine::Node* arrivalButton(int i) const { return arrivalButtons_[i]; }
    engine::Node* decorationPanel() const { return decorationPanel_; }
    engine::Node* decorationDoneTick() const { return decorationDone_; }
    engine::Sprite* decorationTarget(int category) const { return targets_[category]; }
    engine::Node* dancePanel() const { return dancePanel_; }
    engine::Node* moveButton(int i) const { return moveButtons_[i]; }
    engine::Node* slot(int i) const { return slots_[i]; }
    engine::Node* danceDoneTick() const { return danceDone_; }
    engine::Node* replayButton() const { return replay_; }
    engine::Node* resultDoneButton() const { return resultDone_; }
    engine::Node* thumbButton(int n) const { return thumbButtons_[n - 1]; }
    /// The camera the touch handler tests: the scene's own, or the popup's capture at the end.
    engine::Node* camera() const { return camera_; }
    LevelUp* popup() const { return popup_; }
    engine::ParticleEmitter* stageSparkle() const { return stagePar_.get(); }
    engine::ParticleEmitter* magic() const { return magic_.get(); }
    engine::ParticleEmitter* hearts() const { return heartEx_.get(); }

protected:
    GamePlaySceneStage() = default;
    bool init();
    friend struct framework::LayerFactory;

    framework::SceneId sceneId() const override { return framework::SceneId::DanceStage; }
    bool onTouchBegan(engine::Touch& touch) override;

private:
    // ----- the scene (GamePlaySceneStage.cpp) -----
    void loadLayout();
    void loadArrival();
    void loadGirl();
    void loadPetals();
    void setUpPhoto();
    void arrive();
    void arrivalTapped(int i);
    void cameraTapped();
    void photoDone();
    void goHome();

    // ----- the decoration (StageDecoration.cpp) -----
    void loadDecoration();
    void decorationDoneTapped();
    void categoryTapped(int category);
    void decorationPicked(const Pick& pick);
    void itemLanded(const minigame::ItemFlight& flight) override;

    // ----- the dance and the finale (StageDance.cpp) -----
    void loadDancePanel();
    void loadResult();
    void danceDoneTapped();
    void replayTapped();
    void moveTapped(int move);
    void slotTapped(int slot);
    void resultDoneTapped();
    void thumbTapped(int n);
    /// Plays the first filled slot from `from` on, then the next 5 s later, then a new pass.
    void danceFrom(int from);
    void stopDanceLoop();
    void endGame();

    // Owned by the scene graph.
    engine::Node* root_ = nullptr;
    engine::Timeline* rootTimeline_ = nullptr;
    engine::Timeline* stageTimeline_ = nullptr;
    engine::Node* arrivalBg_ = nullptr;
    engine::Timeline* arrivalTimeline_ = nullptr;
    engine::Node* photographers_ = nullptr;
    engine::Timeline* flashTimeline_ = nullptr;
    engine::Node* arrivalGrid_ = nullptr;
    std::array<engine::Node*, 2> arrivalButtons_{};
    engine::Node* decorationPanel_ = nullptr;
    engine::Timeline* decorationTimeline_ = nullptr;
    engine::Node* decorationDone_ = nullptr;
    std::array<engine::Sprite*, kCategories> targets_{};
    engine::Node* dancePanel_ = nullptr;
    engine::Timeline* dancePanelTimeline_ = nullptr;
    std::array<engine::Node*, kMoves> moveButtons_{};
    std::array<engine::Node*, kSlots> slots_{};
    engine::Node* danceDone_ = nullptr;
    engine::Node* replay_ = nullptr;
    engine::Node* girl_ = nullptr;
    engine::Timeline* girlDance_ = nullptr;
    engine::Timeline* girlWalk_ = nullptr;
    RestPose girlRest_;
    engine::Node* resultBg_ = nullptr;
    engine::Timeline* resultTimeline_ = nullptr;
    engine::Node* resultDone_ = nullptr;
    engine::Node* resultFrame_ = nullptr;
    std::array<engine::Node*, 2> thumbButtons_{};
    engine::Node* camera_ = nullptr;
    LevelUp* popup_ = nullptr;

    engine::RefPtr<engine::ParticleEmitter> stagePar_;
    engine::RefPtr<engine::ParticleEmitter> magic_;
    engine::RefPtr<engine::ParticleEmitter> heartEx_;
    /// The dance loop's pending 5 s step, held so a new pass or replay can cancel it.
    engine::RefPtr<engine::Action> danceStep_;
};
