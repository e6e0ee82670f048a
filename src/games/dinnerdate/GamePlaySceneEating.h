#pragma once
// The dinner-date activity, the longest of the evening: four phases on one layout, each started
// by the end of the one before.
//   1. Decoration: three categories of things flown onto three places of the restaurant, as
//      often as the player likes, until the tick (EatingDecoration.cpp).
//   2. Guitar repair: the guitar player's guitar mended with four tools strictly in turn, three
//      dragged onto their places and one tapped (EatingGuitarRepair.cpp).
//   3. The ring: the boy holds it out while the guitar plays; a tap gives it to the girl.
//   4. Dinner: six dishes one at a time, each eaten or drunk and followed by an expression the
//      player chooses (3 and 4 in EatingDinner.cpp).
// Nothing is scored or kept; next (to shopping) and home answer in every phase. The building
// step, the entry and the touch dispatch in the order the game tests it are in
// GamePlaySceneEating.cpp.
#include "framework/minigame/PhysicsMiniGameScene.h"

#include <engine/Ref.h>

#include <array>
#include <string>

namespace engine {
class Action;
class Timeline;
}  // namespace engine

class GamePlaySceneEating : public PhysicsMiniGameScene {
public:
    static engine::Scene* createScene();

    void onEnterTransitionDidFinish() override;

    static constexpr int kCategories = 3;
    static constexpr int kTools = 4;
    static constexpr int kDishes = 6;

    // ----- decoration -----
    /// The running index of the item last picked.
    int selectedItem = 0;
    std::array<bool, kCategories> categoryEnabled{};
    bool cameraEnabled = false;
    bool tickEnabled = false;
    /// A category is open and nothing has been picked from it since: only then do thumbnails
    /// answer.
    bool gridOpen = false;

    // ----- guitar repair -----
    std::array<bool, kTools> toolActive{};
    std::array<bool, kTools> toolDragging{};
    /// The repair-timeline frame that stands while tool k is in use.
    std::array<int, kTools> toolFrame{};
    /// The tool last taken up.
    int currentTool = 0;
    /// Where tool k goes back to when it is let go short of its place.
    std::array<engine::Vec2, kTools> toolHome{};

    // ----- ring and dinner -----
    bool ringReady = false;
    std::array<bool, kDishes> dishActive{};
    std::array<bool, kDishes> expressionActive{};

    // For tests and dumps.
    engine::Node* layoutRoot() const { return root_; }
    engine::Timeline* layoutTimeline() const { return rootTimeline_; }
    engine::Timeline* decorationTimeline() const { return decorationTimeline_; }
    engine::Timeline* singerIdleTimeline() const { return singerIdle_; }
    engine::Timeline* singerActionTimeline() const { return singerAction_; }
    engine::Timeline* repairTimeline() const { return repairTimeline_; }
    engine::Timeline* workTimeline() const { return workTimeline_; }
    engine::Timeline* girlIdleTimeline() const { return girlIdle_; }
    engine::Timeline* girlActionTimeline() const { return girlAction_; }
    engine::Timeline* boyIdleTimeline() const { return boyIdle_; }
    engine::Timeline* boyActionTimeline() const { return boyAction_; }
    engine::Timeline* heartsTimeline() const { return heartsTimeline_; }
    engine::Timeline* expressionTimeline() const { return expressionTimeline_; }
    engine::ParticleEmitter* burst() const { return burst_; }
    engine::Sprite* frameImage() const { return frameImage_; }
    engine::Node* tool(int k) const { return tools_[k]; }
    engine::Sprite* decorationTarget(int category) const { return targets_[category]; }

protected:
    GamePlaySceneEating() = default;
    bool init(engine::PhysicsWorld* world);
    friend struct framework::LayerFactory;

    framework::SceneId sceneId() const override { return framework::SceneId::DinnerDate; }
    void LoadButton() override;
    bool onTouchBegan(engine::Touch& touch) override;
    void onTouchMoved(engine::Touch& touch) override;
    void onTouchEnded(engine::Touch& touch) override;

private:
    // ----- the scene (GamePlaySceneEating.cpp) -----
    void loadLayout();
    void setUpPhoto();
    void startDecoration();
    /// The buttons of the top bar, the save and close of the photo frame. Whether the touch
    /// handler ends here, and with what answer.
    bool frameButtonsAnswer(engine::Vec2 scene, engine::Vec2 world, bool& claimed);
    bool goHome();
    bool goToShopping();
    void celebrate();

    // ----- decoration (EatingDecoration.cpp) -----
    void findDecoration();
    void makeThumbnails();
    void gridFun() override;
    /// The category buttons, the page arrows and the thumbnails; whether the touch ends here.
    bool decorationAnswers(engine::Vec2 scene, engine::Vec2 world);
    void endDecoration();
    void itemLanded(const minigame::ItemFlight& flight) override;

    // ----- guitar repair (EatingGuitarRepair.cpp) -----
    void findRepair();
    void startRepair();
    /// The four tools; whether a drag began (the touch is claimed and the handler ends).
    bool toolAnswers(engine::Vec2 world);
    void dragTool(engine::Vec2 world);
    void letGoOfTool();
    void nextTool();
    void finishRepair();
    void offerTool(int k);

    // ----- ring and dinner (EatingDinner.cpp) -----
    void findDinner();
    void ringAnswers(engine::Vec2 world);
    void dishAnswers(engine::Vec2 world);
    void expressionAnswers(engine::Vec2 world);
    void ringIsReady();
    void offerDish(int j);
    void lightExpression(int i);
    void playGreeting();

    // Owned by the scene graph.
    engine::Node* root_ = nullptr;
    engine::Timeline* rootTimeline_ = nullptr;
    engine::Node* decorationPanel_ = nullptr;
    engine::Timeline* decorationTimeline_ = nullptr;
    engine::Node* singer_ = nullptr;
    engine::Timeline* singerIdle_ = nullptr;
    engine::Timeline* singerAction_ = nullptr;
    engine::Node* guitar_ = nullptr;
    engine::Node* tickButton_ = nullptr;
    engine::Node* buttonBar_ = nullptr;
    std::array<engine::Sprite*, kCategories> targets_{};

    engine::Node* repairPanel_ = nullptr;
    engine::Timeline* repairTimeline_ = nullptr;
    std::array<engine::Node*, kTools> tools_{};
    std::array<engine::Node*, kTools> shadows_{};
    engine::Node* hintMark_ = nullptr;
    // The tool let go short waits 0.5 s before it is offered again; taking it up cancels that.
    engine::RefPtr<engine::Action> pendingOffer_;

    engine::Node* dinnerPanel_ = nullptr;
    engine::Timeline* workTimeline_ = nullptr;
    engine::Node* girl_ = nullptr;
    engine::Timeline* girlIdle_ = nullptr;
    engine::Timeline* girlAction_ = nullptr;
    engine::Node* boy_ = nullptr;
    engine::Timeline* boyIdle_ = nullptr;
    engine::Timeline* boyAction_ = nullptr;
    engine::Node* ringArea_ = nullptr;
    engine::Node* ringStar_ = nullptr;
    engine::Node* hearts_ = nullptr;
    engine::Timeline* heartsTimeline_ = nullptr;
    engine::Node* expressionPanel_ = nullptr;
    engine::Timeline* expressionTimeline_ = nullptr;
    engine::Node* expressionBar_ = nullptr;
    std::array<engine::Node*, kDishes> expressionButtons_{};
    std::array<engine::Node*, kDishes> dishes_{};

    engine::ParticleEmitter* burst_ = nullptr;
    engine::Sprite* frameImage_ = nullptr;
};
