#pragma once
// The shopping activity. The girl pushes her trolley into the store; a wish bubble over her head
// shows the item she wants next, and the player drags the ten items, one at a time and in a fixed
// order, from the shelves into her trolley. After the fifth the view moves on to the second aisle;
// after the tenth the store clears for the checkout, where four taps on the bag scan it and a tap
// on the girl's cash pays. There is no item grid and no photo. The forward button leads to the
// dance stage once a rewarded video has been watched, and asks for one until then.
//
// The scene's own story is in GamePlaySceneShopping.cpp (its nodes, buttons, intro, touch tests,
// leaving and the wait for the video); the aisles and the trolley in ShoppingAisle.cpp; the
// checkout in ShoppingCheckout.cpp.
#include "framework/Factory.h"
#include "framework/minigame/PhysicsMiniGameScene.h"

#include <engine/Action.h>
#include <engine/Ref.h>

#include <array>

namespace engine {
class Timeline;
}

class GamePlaySceneShopping : public PhysicsMiniGameScene {
public:
    static constexpr int kItems = 10;
    /// Under this key the scene checks every 0.3 s whether the video has closed.
    static constexpr const char* kResumeKey = "bgResumeKey";

    static GamePlaySceneShopping* create(engine::PhysicsWorld* world);
    static engine::Scene* createScene();

    void onEnterTransitionDidFinish() override;

    /// Reads the thirteen rewarded-video flags from the settings store into their copies.
    void collectData();
    /// The wait for a rewarded video: the music pauses, "isUnityPlaying" is set and the check
    /// below runs every 0.3 s.
    void bgPause();
    /// One check: while the host has not cleared "isUnityPlaying" nothing happens; once it has,
    /// the check ends, the flags are read again and the music comes back.
    void bgResume(float);

    // ----- state (the aisle) -----
    int selectedItem = 0;
    std::array<bool, kItems> itemActive{};
    std::array<bool, kItems> itemHeld{};
    std::array<engine::Vec2, kItems> itemHome{};
    std::array<int, kItems> itemHoldFrame{};
    bool secondAisle = false;
    bool stageUnlocked = false;
    // The other rewarded-video flags, read and kept; nothing here acts on them.
    bool unityAdLoaded = false;
    std::array<bool, 11> otherVideosViewed{};

    // ----- state (the checkout) -----
    bool bagReady = false;
    int scanCount = 0;
    bool cashReady = false;

    // For tests and dumps.
    engine::Node* layoutRoot() const { return root_; }
    engine::Timeline* storeTimeline() const { return storeTimeline_; }
    engine::Node* girl() const { return girl_; }
    engine::Timeline* girlIdleTimeline() const { return girlIdle_; }
    engine::Timeline* girlActionTimeline() const { return girlAction_; }
    engine::Node* dropZone() const { return dropZone_; }
    engine::Sprite* droppedItem() const { return droppedItem_; }
    engine::Sprite* wishBubble() const { return wishBubble_; }
    engine::Sprite* shelfItem(int i) const { return shelf_[i]; }
    engine::Sprite* trolleyItem(int i) const { return trolley_[i]; }
    engine::Sprite* item(int i) const { return items_[i]; }
    engine::Node* star() const { return star_; }
    engine::Node* handPointer() const { return handPointer_; }
    engine::Timeline* handTimeline() const { return handTimeline_; }
    engine::Node* paymentPanel() const { return payment_; }
    engine::Timeline* paymentTimeline() const { return paymentTimeline_; }
    engine::Sprite* bag() const { return bag_; }
    engine::Sprite* price() const { return price_; }
    engine::Node* totalPrice() const { return total_; }
    engine::Node* cash() const { return cash_; }
    engine::Sprite* forwardButton() const { return nextButton_.get(); }
    engine::ParticleEmitter* endSparkle() const { return endSparkle_; }
    engine::ParticleEmitter* fingerSparkle() const { return touchSparkle_.get(); }
    engine::ParticleEmitter* dragTrail() const { return itemTrail_.get(); }
    engine::Sprite* frameSprite() const { return frameSprite_; }

protected:
    GamePlaySceneShopping() = default;
    bool init(engine::PhysicsWorld* world);
    friend struct framework::LayerFactory;

    framework::SceneId sceneId() const override { return framework::SceneId::Shopping; }
    void LoadButton() override;
    bool onTouchBegan(engine::Touch& touch) override;
    void onTouchMoved(engine::Touch& touch) override;
    void onTouchEnded(engine::Touch& touch) override;

private:
    // ----- the scene (GamePlaySceneShopping.cpp) -----
    void loadLayout();
    void goHome();
    void forwardTapped();

    // ----- the aisles (ShoppingAisle.cpp) -----
    void loadAisle();
    void offerItem(int n);
    /// The offered item under `world`, picked up; whether one was.
    bool pickItem(engine::Vec2 world);
    void dragTo(engine::Vec2 scene, engine::Vec2 world);
    void dropSelected();
    void releaseSelected();
    /// The follow-up step after item s went in: the next wish, the aisle change or the checkout.
    void afterDrop(int s);
    void changeAisle();
    /// The wish bubble shows item n, the girl thinks of it, and it is offered.
    void wishFor(int n);

    // ----- the checkout (ShoppingCheckout.cpp) -----
    void loadCheckout();
    void startCheckout();
    /// The bag and cash taps; each only when it is ready.
    void checkoutTouch(engine::Vec2 world);
    void scanStep();

    // Owned by the scene graph.
    engine::Node* root_ = nullptr;
    engine::Timeline* storeTimeline_ = nullptr;
    engine::Node* girl_ = nullptr;
    engine::Timeline* girlIdle_ = nullptr;
    engine::Timeline* girlAction_ = nullptr;
    engine::Node* dropZone_ = nullptr;
    engine::Sprite* droppedItem_ = nullptr;
    engine::Sprite* wishBubble_ = nullptr;
    std::array<engine::Sprite*, kItems> shelf_{};
    std::array<engine::Sprite*, kItems> trolley_{};
    std::array<engine::Sprite*, kItems> items_{};
    engine::Node* star_ = nullptr;
    engine::Node* handPointer_ = nullptr;
    engine::Timeline* handTimeline_ = nullptr;
    engine::Node* payment_ = nullptr;
    engine::Timeline* paymentTimeline_ = nullptr;
    engine::Sprite* bag_ = nullptr;
    engine::Sprite* price_ = nullptr;
    engine::Node* total_ = nullptr;
    engine::Node* cash_ = nullptr;
    engine::ParticleEmitter* endSparkle_ = nullptr;
    engine::Sprite* frameSprite_ = nullptr;

    // The step that brings an item's star and offer loop back after it was let go short of the
    // trolley; taking the item up again cancels it.
    std::array<engine::RefPtr<engine::Action>, kItems> comeBack_{};
};
