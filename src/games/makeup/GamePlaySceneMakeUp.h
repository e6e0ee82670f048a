#pragma once
// The make-up activity. The girl's face fills the screen; the player opens one of five categories
// (lipstick, blush, eye shadow, lenses, earrings) from the bar of category buttons and picks a
// colour or an item from the grid. A colour brings its tool next to the face, and dragging the
// tool over the face rubs the colour in bit by bit; lenses and earrings fly onto the girl. There
// is no goal: a photo whenever, and the next button leads on to the nail salon at any time.
//
// The scene's own story is in GamePlaySceneMakeUp.cpp (its nodes, the entry, the touch tests, the
// photo and leaving); the categories, picking and landing in MakeUpKit.cpp; the three tools and
// the rubbing in MakeUpTools.cpp.
#include "framework/Factory.h"
#include "framework/minigame/MiniGameScene.h"

#include <array>

namespace engine {
class Timeline;
}

class GamePlaySceneMakeUp : public MiniGameScene {
public:
    static GamePlaySceneMakeUp* create();
    static engine::Scene* createScene();

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onScreenShot(bool succeeded, const std::string& path) override;

    /// The categories in button order; the first three are rubbed on, each with its own tool
    /// (tool k belongs to category k).
    enum Category { kLipstick, kBlush, kEyeShadow, kLenses, kEarrings, kCategories };
    static constexpr int kTools = 3;
    /// The rub counter's last counting value: the next step inside the rub area finishes the rub.
    static constexpr int kRubSteps = 250;

    // Per tool (0 lipstick, 1 blush, 2 eye shadow): a colour was picked, so the tool can be
    // grabbed; and the finger holds it now.
    std::array<bool, kTools> toolReady{};
    std::array<bool, kTools> toolHeld{};

    // For tests and dumps.
    engine::Node* layoutRoot() const { return root_; }
    engine::Timeline* layoutTimeline() const { return rootTimeline_; }
    engine::Node* girl() const { return girl_; }
    engine::Timeline* girlTimeline() const { return girlTimeline_; }
    /// The face sprite that receives the make-up of `category`.
    engine::Sprite* faceTarget(int category) const;
    /// The closed eyelid shown while eye shadow is rubbed on.
    engine::Sprite* closedEyelid() const { return closedEyelid_; }
    engine::Sprite* tool(int k) const;
    engine::Node* rubArea() const { return rubArea_; }
    /// The rub counter, shared by the three tools: kept in the rub area's opacity.
    int rubCount() const;

protected:
    GamePlaySceneMakeUp() = default;
    bool init();
    friend struct framework::LayerFactory;

    framework::SceneId sceneId() const override { return framework::SceneId::MakeUp; }
    bool onTouchBegan(engine::Touch& touch) override;
    void onTouchMoved(engine::Touch& touch) override;
    void onTouchEnded(engine::Touch& touch) override;
    void sendItem(minigame::ItemFlight flight) override;
    void itemLanded(const minigame::ItemFlight& flight) override;

private:
    // ----- the scene (GamePlaySceneMakeUp.cpp) -----
    void loadLayout();
    void loadGirl();
    void takeMakeUpPhoto();
    void showCategoryBar(bool shown);
    void goHome();
    void goToNailSalon();

    // ----- the kit (MakeUpKit.cpp) -----
    void makeThumbnails();
    void findFaceSprites();
    void openKit(int category);
    void pickItem(const Pick& pick);
    void restartShine(int k);
    void girlPlays(const std::string& animation, bool loop);
    void backToBreathAfter(float seconds);

    // ----- the tools (MakeUpTools.cpp) -----
    void findTools();
    void parkTools();
    void readyTool(int k);
    bool grabTool(engine::Vec2 scenePoint);
    void rub(engine::Vec2 scenePoint);
    void rubStep(int k);
    void rubDone(int k);
    void putToolsBack();
    void setRubCount(int count);

    // Owned by the scene graph.
    engine::Node* root_ = nullptr;
    engine::Timeline* rootTimeline_ = nullptr;
    engine::Node* girl_ = nullptr;
    engine::Timeline* girlTimeline_ = nullptr;
    engine::Node* buttonBar_ = nullptr;
    engine::Node* rubArea_ = nullptr;
    std::array<engine::Sprite*, kTools> tools_{};
    std::array<engine::Node*, kTools> hintHands_{};
    std::array<engine::Sprite*, kCategories> targets_{};
    engine::Sprite* closedEyelid_ = nullptr;
    // Counts the girl's animations as the scene starts them, so a late way back to breathing
    // can tell whether its gesture is still the one playing.
    int girlMoves_ = 0;
};
