#pragma once
// The title screen: the animated title, the dancing girl, play (to level selection) and more (the
// publisher's other apps in the store). The panel with the privacy popup and the back key's exit
// dialog lies over it. It is the first screen that lets banner advertisements in.
#include "framework/Factory.h"
#include "framework/loadAd.h"

#include <engine/Ref.h>

namespace engine {
class ParticleEmitter;
class Sprite;
class Timeline;
class TouchListener;
struct Touch;
}  // namespace engine

class mainAd;

class MainMenu : public loadAd {
public:
    static MainMenu* create();
    static engine::Scene* createScene();

    ~MainMenu() override;

    void onEnter() override;
    void onEnterTransitionDidFinish() override;

protected:
    MainMenu() = default;
    bool init();
    friend struct framework::LayerFactory;

private:
    void registerListeners();
    void loadLayout();
    bool onTouchBegan(engine::Touch& touch);
    void tapTitle();
    void startPlay();
    void runIntro();
    void runDances();

    // Built at set-up but put on the scene only on entry, so they are held until then (and,
    // harmlessly, for the scene's life).
    engine::RefPtr<engine::Node> rootNode_;
    engine::RefPtr<engine::Timeline> rootTimeline_;
    engine::RefPtr<engine::Timeline> playTimeline_;
    engine::RefPtr<engine::Timeline> moreTimeline_;
    engine::RefPtr<engine::Timeline> titleTimeline_;
    engine::RefPtr<engine::ParticleEmitter> tapParticles_;

    // Owned by the engine (the dispatcher and the scene graph).
    engine::TouchListener* touchListener_ = nullptr;
    engine::Node* playBtn_ = nullptr;
    engine::Node* moreBtn_ = nullptr;
    engine::Node* title_ = nullptr;
    engine::Node* character_ = nullptr;
    engine::Timeline* idleTimeline_ = nullptr;
    engine::Timeline* danceTimeline_ = nullptr;
    engine::Sprite* blackCover_ = nullptr;
    mainAd* panel_ = nullptr;

    /// Follows "isAdShowing" at every touch, so taps wait while the privacy popup is open.
    bool inputBlocked_ = false;
    /// The title answers only after the intro and not again until its click has played.
    bool titleTapAllowed_ = false;
};
