#pragma once
// The level-selection board: six activity cards and a home button. The first five activities are
// always open; the dance stage waits behind a padlock until the player has watched one rewarded
// video ("video10Viewed"), and stays open for good after that. The first visit of every run plays
// a 24 s intro in which the boy asks the girl out; the board ignores taps until it is over.
//
// The pieces live in three sources: this class's set-up and entry, the intro, and the taps.
#include "framework/Factory.h"
#include "framework/SceneRegistry.h"
#include "framework/loadAd.h"

#include <engine/Events.h>
#include <engine/Layout.h>
#include <engine/Particles.h>
#include <engine/Ref.h>
#include <engine/Sprite.h>

#include <array>

class exitMenu;

class GamePlaySceneSelection : public loadAd {
public:
    static GamePlaySceneSelection* create();
    static engine::Scene* createScene();

    void onEnter() override;
    void onEnterTransitionDidFinish() override;

    /// The unlock check: copies "video10Viewed"; once it is true the padlock goes and the check
    /// stops repeating.
    void collectData();

protected:
    GamePlaySceneSelection() = default;
    bool init();
    friend struct framework::LayerFactory;

private:
    // ----- set-up and entry -----
    void registerListeners();
    void buildNodes();

    // ----- the intro and the board's start (SelectionIntro.cpp) -----
    void runIntro();
    /// Lets taps in, plays the board's loop and shows the pointing hand.
    void startBoard();
    void showPointingHand();

    // ----- taps (SelectionTouch.cpp) -----
    bool onTouchBegan(engine::Touch& touch);
    void onTouchMoved(engine::Touch& touch);
    void onTouchEnded(engine::Touch& touch);
    /// Leaves for `scene`; when it is not part of the game yet, the registry says so and the board
    /// stays. Whether it left.
    bool leaveTo(framework::SceneId scene);

    bool busy_ = true;
    bool stageUnlocked_ = false;

    // Registered with the dispatcher, which keeps them alive.
    engine::TouchListener* touchListener_ = nullptr;
    engine::AccelerationListener* accelerationListener_ = nullptr;

    // Made at set-up but added only on entry: held here so that the end of a frame in between
    // cannot free them.
    engine::RefPtr<engine::Node> root_;
    engine::RefPtr<engine::Timeline> rootTimeline_;
    engine::RefPtr<engine::Sprite> homeButton_;
    engine::RefPtr<engine::ParticleEmitter> tapParticles_;

    // Owned by the scene graph.
    engine::Node* girl_ = nullptr;
    engine::Timeline* girlTimeline_ = nullptr;
    engine::Node* boy_ = nullptr;
    engine::Timeline* boyTimeline_ = nullptr;
    engine::Node* popup_ = nullptr;
    engine::Timeline* popupTimeline_ = nullptr;
    std::array<engine::Node*, 6> levels_{};
    engine::Node* bg_ = nullptr;
    engine::Node* lock_ = nullptr;
    exitMenu* exitMenu_ = nullptr;
};
