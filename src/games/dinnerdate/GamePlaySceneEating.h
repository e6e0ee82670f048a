#pragma once
// The dinner-date activity, the longest of the evening: four phases on one layout, each started
// by the end of the one before.
//   1. Decoration: three categories of things flown onto three places of the restaurant, as
//      often as the player likes, until the tick (EatingDecoration.cpp).
//   2. Guitar repair: the guitar player's guitar mended with four tools strictly in turn, three
//      carried onto their places and one tapped (EatingGuitarRepair.cpp).
//   3. The ring: the boy holds it out while the guitar plays; a tap gives it to the girl.
//   4. Dinner: six courses one at a time, each dish eaten or drunk and followed by an expression
//      the player chooses (3 and 4 in EatingDinner.cpp).
// Nothing is scored or kept; next (to shopping) and home answer in every phase. The scene's own
// story (its nodes and timelines, the entry, the touch tests in the order the game makes them,
// the photo and leaving) is in GamePlaySceneEating.cpp.
#include "framework/minigame/CarriedThing.h"
#include "framework/minigame/PhysicsMiniGameScene.h"

#include <array>
#include <cstddef>

namespace engine {
class Timeline;
}

class GamePlaySceneEating : public PhysicsMiniGameScene {
public:
    static engine::Scene* createScene();

    static constexpr int kCategories = 3;
    static constexpr int kTools = 4;
    static constexpr int kDishes = 6;

    /// Waiting: the first 4 s after the entry, when only home and next answer. Decoration: the
    /// categories, the camera and the tick answer. Repair: from the tick on, the tools answer in
    /// turn as each is offered. Ring: the boy holds the ring out. Dinner: from the ring's tap to
    /// the end of the visit. The categories, once they answer, answer to the end: the tick's
    /// animation takes them off the screen.
    enum class Phase { Waiting, Decoration, Repair, Ring, Dinner };
    /// What of the course being served answers: nothing while its steps play, its dish, then its
    /// expression button.
    enum class Serving { Nothing, Dish, Expression };
    /// The scene's timelines, each run on its node of the layout (GamePlaySceneEating.cpp).
    enum class Animated {
        Layout, Decoration, SingerIdle, SingerAction, Repair, Work,
        GirlIdle, GirlAction, BoyIdle, BoyAction, Hearts, Expression,
    };
    static constexpr std::size_t kTimelines = 12;

    /// What the scene knows that its nodes do not show as such (tests and benches read it).
    struct View {
        Phase phase;
        /// The running index of the decoration last picked.
        int selectedItem;
        /// The tool offered to the finger, and the tool it holds; -1 for none.
        int toolOffered;
        int toolHeld;
        /// The course being served (0 to 5; 0 before the first) and what of it answers.
        int course;
        Serving serving;
    };
    View view() const;

    void onEnterTransitionDidFinish() override;

    // For tests and dumps.
    engine::Node* layoutRoot() const { return root_; }
    engine::Timeline* timeline(Animated which) const { return timelines_[static_cast<std::size_t>(which)]; }
    engine::ParticleEmitter* burst() const { return burst_; }
    engine::Sprite* frameImage() const { return frameImage_; }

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
    bool cameraEnabled() const override;
    void startDecoration();
    /// Home, next, the camera, and the photo frame's save and close. Whether the touch handler
    /// ends here (unclaimed).
    bool buttonsAnswer(engine::Vec2 scene, engine::Vec2 world);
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
    void setUpTools();
    void startRepair();
    /// The tool offered; whether it was taken (the touch is claimed and the handler ends).
    bool toolAnswers(engine::Vec2 world);
    void dragTool(engine::Vec2 world);
    void letGoOfTool();
    void useWrench();
    void toolInPlace(int k);
    void offerTool(int k);
    void finishRepair();

    // ----- ring and dinner (EatingDinner.cpp) -----
    void findDinner();
    void ringIsReady();
    void ringAnswers(engine::Vec2 world);
    void dishAnswers(engine::Vec2 world);
    void expressionAnswers(engine::Vec2 world);
    void offerDish(int course);
    void lightExpression(int course);
    void playGreeting();

    Phase phase_ = Phase::Waiting;
    int selectedItem_ = 0;
    /// A category is open and nothing has been picked from it since: only then do thumbnails
    /// answer.
    bool gridOpen_ = false;
    /// Tools 0, 1 and 3 are carried to their places; the wrench (2) goes to work where it lies.
    std::array<minigame::CarriedThing, kTools> tools_;
    int course_ = 0;
    Serving serving_ = Serving::Nothing;

    // Owned by the scene graph.
    engine::Node* root_ = nullptr;
    std::array<engine::Timeline*, kTimelines> timelines_{};
    engine::Node* decorationPanel_ = nullptr;
    engine::Node* guitar_ = nullptr;
    engine::Node* tickButton_ = nullptr;
    engine::Node* buttonBar_ = nullptr;
    std::array<engine::Sprite*, kCategories> targets_{};

    engine::Node* repairPanel_ = nullptr;
    std::array<engine::Node*, kTools> shadows_{};
    engine::Node* hintMark_ = nullptr;

    engine::Node* dinnerPanel_ = nullptr;
    engine::Node* ringArea_ = nullptr;
    engine::Node* ringStar_ = nullptr;
    std::array<engine::Node*, kDishes> expressionButtons_{};
    std::array<engine::Node*, kDishes> dishes_{};
};
