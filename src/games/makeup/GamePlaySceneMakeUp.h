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
#include "framework/look/Look.h"
#include "framework/minigame/CarriedThing.h"
#include "framework/minigame/Later.h"
#include "framework/minigame/MiniGameScene.h"
#include "framework/minigame/Rub.h"

#include <array>
#include <string>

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

    /// A tool waits where it is (no colour of its own to rub in), may be taken up (wherever it
    /// stands, parked off screen too), or is in the finger.
    enum class Tool { Waiting, Ready, Held };

    /// What the scene knows that its nodes do not show as such (tests and benches read it).
    struct View {
        std::array<Tool, kTools> tools;
        /// The rub steps since the last finished rub, one count for the three tools.
        int rubCount;
    };
    View view() const;

    // For tests and dumps.
    engine::Node* layoutRoot() const { return root_; }
    engine::Timeline* layoutTimeline() const { return rootTimeline_; }
    engine::Timeline* girlTimeline() const { return girlTimeline_; }

protected:
    GamePlaySceneMakeUp() = default;
    bool init();
    friend struct framework::LayerFactory;

    framework::SceneId sceneId() const override { return framework::SceneId::MakeUp; }
    bool onTouchBegan(engine::Touch& touch) override;
    void onTouchMoved(engine::Touch& touch) override;
    void onTouchEnded(engine::Touch& touch) override;
    /// The inline photo, with the bar, the grid and the category buttons out of the picture.
    void cameraTapped() override;
    void sendItem(minigame::ItemFlight flight) override;
    void itemLanded(const minigame::ItemFlight& flight) override;

private:
    // Where the layout timeline stands while a category is open: every track at rest, the bar in
    // and the girl unzoomed.
    static constexpr int kRestFrame = 160;

    // ----- the scene (GamePlaySceneMakeUp.cpp) -----
    void loadLayout();
    void loadGirl();
    void showCategoryBar(bool shown);

    // ----- the kit (MakeUpKit.cpp) -----
    void makeThumbnails();
    void findFaceSprites();
    void openKit(int category);
    void pickItem(const Pick& pick);
    void restartShine(int k);
    void girlPlays(const std::string& animation, bool loop);
    void backToBreathAfter(float seconds);

    // ----- the tools (MakeUpTools.cpp) -----
    void setUpTools();
    void setUpRub();
    void offerTool(int category);
    void parkTools();
    void readyTool(int k);
    bool takeTool(engine::Vec2 scenePoint);
    /// The tool in the finger, or -1.
    int heldTool() const;
    void rub(engine::Vec2 scenePoint);
    void colourStep(int k);
    void showColour(int k, int level);
    void showClosedLids(int level);
    void rubDone(int k);
    void keepColour(int k);
    void putToolsBack();

    std::array<minigame::CarriedThing, kTools> tools_;
    // One counter for the three tools, over the rub area: progress made with one carries over to
    // the next.
    minigame::Rub rub_;
    // How far each tool's colour has come in (0 see-through ... 255 solid), and the shut lids with
    // the shadow on them; their sprites' opacities show it.
    std::array<int, kTools> colourIn_{};
    int closedLidsIn_ = 0;
    // The colour last picked for each tool on this visit, kept in her look when its rub is done.
    std::array<look::Choice, kTools> colourPicked_{};
    // Her way back to breathing after a gesture: any later gesture calls it off.
    minigame::Later backToBreath_;

    // Owned by the scene graph.
    engine::Node* root_ = nullptr;
    engine::Timeline* rootTimeline_ = nullptr;
    engine::Timeline* girlTimeline_ = nullptr;
    engine::Node* buttonBar_ = nullptr;
    engine::Node* rubArea_ = nullptr;
    std::array<engine::Sprite*, kTools> toolSprites_{};
    std::array<engine::Node*, kTools> hintHands_{};
    std::array<engine::Sprite*, kCategories> targets_{};
    engine::Sprite* closedEyelid_ = nullptr;
};
