#pragma once
// The congratulation popup that ends the evening: a reward board with the five rewards in a new
// order every time and a large picture of the first, its entry animation and a jingle, then home
// (back to level selection), replay (the dance stage again) and a camera button the owning scene
// handles. Built silent; the owner adds it (the dance stage at z-order 20) and calls
// `showGameEnd` when it should play. Its taps wait for its own flag, not the touch gate, and go
// unanswered while its owner hides it for a photo.
#include "framework/Animations.h"
#include "framework/Factory.h"
#include "framework/Music.h"

#include <engine/Events.h>
#include <engine/Layout.h>
#include <engine/Sprite.h>

#include <array>

namespace engine {
class Menu;
}

class LevelUp : public Animations, public Music {
public:
    /// The popup for the scene `layer`, which passes its level `number` (the dance stage: 10);
    /// `menu` is not used (callers pass none). Not added to `layer`.
    static LevelUp* createLevelUp(engine::Menu* menu, engine::Node* layer, int number);

    /// Plays the entry, the jingle, and lets the buttons answer 9.96 s later.
    void showGameEnd();
    /// The camera button, for the owning scene to hit-test and run its photo.
    engine::Node* getCaptureBtn() const { return capture_; }

    static constexpr int rewardCount = 5;

protected:
    LevelUp() = default;
    bool init(engine::Menu* menu, engine::Node* layer, int number);
    friend struct framework::LayerFactory;

private:
    void placeRewards();
    bool onTouchBegan(engine::Touch& touch);
    void registerListener();
    void removeListeners();

    // Not owned: the scene that built the popup.
    engine::Node* parentLayer_ = nullptr;
    int levelNumber_ = 0;
    bool tapsEnabled_ = false;
    std::array<bool, rewardCount> rewardUsed_{};

    // Registered with the dispatcher, which keeps it alive.
    engine::TouchListener* touchListener_ = nullptr;
    // Owned by the scene graph.
    engine::Node* root_ = nullptr;
    engine::Timeline* timeline_ = nullptr;
    engine::Sprite* bigReward_ = nullptr;
    std::array<engine::Sprite*, rewardCount> rewardSlots_{};
    engine::Node* home_ = nullptr;
    engine::Node* next_ = nullptr;
    engine::Node* replay_ = nullptr;
    engine::Node* capture_ = nullptr;
};
