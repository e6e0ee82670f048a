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
#include "framework/minigame/Later.h"
#include "framework/minigame/MiniGameScene.h"
#include "games/dancestage/RestPose.h"

#include <engine/Ref.h>

#include <array>

namespace engine {
class Timeline;
}

class LevelUp;

class GamePlaySceneStage : public MiniGameScene {
public:
    static GamePlaySceneStage* create();
    static engine::Scene* createScene();

    static constexpr int kCategories = 3;
    static constexpr int kItemsPerCategory = 6;
    static constexpr int kMoves = 3;
    static constexpr int kSlots = 3;

    /// How far the evening has come. Arrival: the car, the walk and the two prompts. Decoration:
    /// from the decoration panel's coming in. Dance: from the dance panel's coming in, choosing
    /// and dancing the moves (she goes on dancing through all that follows). Result: from the
    /// result button on, its two cards. End: the popup is up, and only it and its camera lead on.
    /// Leaving: the photo of the end was kept or closed, and the board follows.
    enum class Phase { Arrival, Decoration, Dance, Result, End, Leaving };
    /// The arrival's two prompts and the result's two cards answer one at a time, each once.
    enum class Prompt { None, Flowers, ClearTheWay, FirstCard, SecondCard };
    /// The layouts' timelines, each running on the node it animates.
    enum class Part { Stage, Arrival, Flashes, Decoration, DancePanel, GirlDance, GirlWalk, Result };

    /// What the scene knows that its nodes do not show as such (tests read it).
    struct View {
        Phase phase;
        Prompt prompt;
        /// A panel is on its way: no touch is answered.
        bool inputLocked;
        /// The categories that have had a decoration, and how many times a category was opened.
        std::array<bool, kCategories> categoryDone;
        int categoryTaps;
        /// The move (0 to 2) each slot holds, -1 when empty.
        std::array<int, kSlots> danceSlot;
    };
    View view() const;
    engine::Timeline* timeline(Part part) const;

    void onEnter() override;
    void onEnterTransitionDidFinish() override;

    void gridFun() override;
    void gridFunOut() override;
    /// One pass of the dance loop over the filled slots, 5 s a move.
    void dance();
    void onScreenShot(bool succeeded, const std::string& path) override;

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
    void answer(engine::Timeline* timeline, int frame, const char* animation);
    void scatterFlowers();
    void clearTheWay();
    void photoDone();
    bool popupIsUp() const { return phase_ == Phase::End || phase_ == Phase::Leaving; }
    void playBoardMusic();
    void goHome();

    // ----- the decoration (StageDecoration.cpp) -----
    void loadDecoration();
    void lockInputFor(float seconds);
    void decorationDoneTapped();
    void categoryTapped(int category);
    void decorationPicked(const Pick& pick);
    /// Puts decoration `path` on the stage at `target`; `index` is its running index.
    void updateTexture(int category, const std::string& path, engine::Sprite* thumbnail, engine::Sprite* target,
                       int index);
    void itemLanded(const minigame::ItemFlight& flight) override;

    // ----- the dance and the finale (StageDance.cpp) -----
    void loadDancePanel();
    void loadResult();
    void danceDoneTapped();
    void replayTapped();
    void moveTapped(int move);
    void slotTapped(int slot);
    /// The first slot from `from` on that holds a move; kSlots when none does.
    int filledFrom(int from) const;
    /// Plays the first filled slot from `from` on, then the next 5 s later, then a new pass.
    void danceFrom(int from);
    void resultDoneTapped();
    void openFirstCard();
    void openSecondCard();
    void endGame();

    Phase phase_ = Phase::Arrival;
    Prompt prompt_ = Prompt::None;
    bool inputLocked_ = false;
    int categoryTaps_ = 0;
    std::array<bool, kCategories> categoryDone_{};
    std::array<int, kSlots> danceSlot_{-1, -1, -1};
    /// The dance loop's next move, called off by replay.
    minigame::Later nextMove_;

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
    /// The camera the touch handler tests: the scene's own, or the popup's capture at the end.
    engine::Node* camera_ = nullptr;
    LevelUp* popup_ = nullptr;

    engine::RefPtr<engine::ParticleEmitter> stagePar_;
    engine::RefPtr<engine::ParticleEmitter> magic_;
    engine::RefPtr<engine::ParticleEmitter> heartEx_;
};
