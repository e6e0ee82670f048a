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
#include "framework/minigame/CarriedThing.h"
#include "framework/minigame/PhysicsMiniGameScene.h"

#include <array>

namespace engine {
class Timeline;
}

class GamePlaySceneShopping : public PhysicsMiniGameScene {
public:
    static constexpr int kItems = 10;
    /// "unityAdLoaded" and the flags of the eleven rewarded videos other than the stage's.
    static constexpr int kOtherVideoFlags = 12;
    /// Under this key the scene checks every 0.3 s whether the video has closed.
    static constexpr const char* kResumeKey = "bgResumeKey";

    /// The trip in order. Nothing can be taken in the intro, the aisle change or the clearing;
    /// the bag answers only while it waits on the scanner, the cash only while it is held out.
    enum class Phase {
        Intro,           // she comes in (8 s)
        FirstAisle,      // items 0 to 4
        AisleChange,     // the view moves on; item 5 is offered at its end
        SecondAisle,     // items 5 to 9
        Clearing,        // the store clears and the first bag comes onto the scanner
        BagWaiting,      // a tap on the bag scans it
        Scanning,        // the scanner works, then the next bag comes (or the total and the cash)
        CashHeldOut,     // a tap on the cash pays
        Paid,            // nothing more follows; the buttons lead away
    };

    /// What the scene knows that its nodes do not show as such (tests and benches read it).
    struct View {
        Phase phase;
        /// The items that may be taken up now (never more than one).
        std::array<bool, kItems> offered;
        /// The item in the finger; -1 for none.
        int held;
        /// Bags scanned that brought the next one (0 to 3).
        int scans;
        /// The stage's video has been watched, as last read from the settings.
        bool stageUnlocked;
        /// The other flags as last read: "unityAdLoaded" first, then the eleven other videos' in
        /// the order `collectData` reads them. Nothing here acts on them.
        std::array<bool, kOtherVideoFlags> otherVideos;
    };
    View view() const;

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

    // For tests and dumps: the animations the nodes run (the nodes themselves are found by path).
    engine::Node* layoutRoot() const { return root_; }
    engine::Timeline* storeTimeline() const { return storeTimeline_; }
    engine::Timeline* girlIdleTimeline() const { return girlIdle_; }
    engine::Timeline* girlActionTimeline() const { return girlAction_; }
    engine::Timeline* handTimeline() const { return handTimeline_; }
    engine::Timeline* paymentTimeline() const { return paymentTimeline_; }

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
    void setUpItem(int n);
    void offerItem(int n);
    /// The offered item under `world`, taken up; whether one was.
    bool takeItem(engine::Vec2 world);
    /// The item in the finger follows it; whether one did.
    bool carryItem(engine::Vec2 world);
    void letGoItem();
    void itemTaken(int n);
    void itemDropped(int n);
    void itemBackOnShelf(int n);
    /// The follow-up step after item n went in: the next wish, the aisle change or the checkout.
    void afterDrop(int n);
    void changeAisle();
    /// The wish bubble shows item n, the girl thinks of it, and it is offered.
    void wishFor(int n);

    // ----- the checkout (ShoppingCheckout.cpp) -----
    void loadCheckout();
    void startCheckout();
    /// The bag and cash taps; each only in its phase.
    void checkoutTouch(engine::Vec2 world);
    void scanStep();

    Phase phase_ = Phase::Intro;
    int scans_ = 0;
    bool stageUnlocked_ = false;
    std::array<bool, kOtherVideoFlags> otherVideos_{};
    std::array<minigame::CarriedThing, kItems> items_;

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
};
