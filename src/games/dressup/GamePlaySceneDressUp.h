#pragma once
// The dress-up activity. A girl and a boy stand side by side; the player dresses the girl (crown,
// dress, handbag) and the boy (top, trousers, shoes) from the item grid, and brings the other one
// to the front by tapping the switch area beside them. There is no goal: any number of items in
// any order, a photo whenever, and the next button leads on to make-up at any time.
//
// The scene's own story is in GamePlaySceneDressUp.cpp (its nodes, entry, touch tests and the two
// views); what it offers to wear, and how an item lands, in DressUpWardrobe.cpp.
#include "framework/Factory.h"
#include "framework/minigame/MiniGameScene.h"

#include <array>

namespace engine {
class Timeline;
}

class GamePlaySceneDressUp : public MiniGameScene {
public:
    static GamePlaySceneDressUp* create();
    static engine::Scene* createScene();

    void onEnter() override;
    void onEnterTransitionDidFinish() override;

    /// What the scene knows that its nodes do not show as such (tests read it).
    struct View {
        /// (false, true) the girl's view, (true, false) the boy's; (true, true) for the second
        /// after each switch, while the characters change places.
        bool boyViewOn;
        bool girlViewOn;
    };
    View view() const { return {boyViewOn, girlViewOn}; }

    static constexpr int kCategories = 6;

    // For tests and dumps.
    engine::Node* layoutRoot() const { return root_; }
    engine::Timeline* layoutTimeline() const { return rootTimeline_; }
    engine::Node* girl() const { return girl_; }
    engine::Node* boy() const { return boy_; }
    engine::Timeline* girlTimeline() const { return girlTimeline_; }
    engine::Timeline* boyTimeline() const { return boyTimeline_; }
    /// The part that receives the items of `category`.
    engine::Sprite* wardrobeTarget(int category) const;

protected:
    GamePlaySceneDressUp() = default;
    bool init();
    friend struct framework::LayerFactory;

    framework::SceneId sceneId() const override { return framework::SceneId::DressUp; }
    bool onTouchBegan(engine::Touch& touch) override;
    void onTouchMoved(engine::Touch& touch) override;
    void onTouchEnded(engine::Touch& touch) override;
    void nextTapped() override;

private:
    // ----- the scene (GamePlaySceneDressUp.cpp) -----
    void loadLayout();
    void loadCharacters();
    void switchToBoyView();
    void switchToGirlView();

    // ----- the wardrobe (DressUpWardrobe.cpp) -----
    void makeThumbnails();
    void findWardrobe();
    void openWardrobe(int category);
    void pickItem(const Pick& pick);
    void itemLanded(const minigame::ItemFlight& flight) override;
    engine::Sprite* wardrobePart(const std::string& name) const;

    // Whose view it is (see View).
    bool boyViewOn = false;
    bool girlViewOn = true;

    // Owned by the scene graph.
    engine::Node* root_ = nullptr;
    engine::Timeline* rootTimeline_ = nullptr;
    engine::Node* girl_ = nullptr;
    engine::Timeline* girlTimeline_ = nullptr;
    engine::Node* boy_ = nullptr;
    engine::Timeline* boyTimeline_ = nullptr;
    // Every part that receives a picture, in the order of the wardrobe's table of parts, and
    // the one of them each category's item lands on.
    std::vector<engine::Sprite*> wardrobe_;
    std::array<engine::Sprite*, kCategories> targets_{};
};
