#pragma once
// The loading screen: a bar that fills by 1.5 % every 0.1 s under a particle title, then the main
// menu. Touches do nothing here: the gate is closed while it loads.
#include "framework/Factory.h"
#include "framework/loadAd.h"

namespace engine {
class ParticleEmitter;
class ProgressBar;
class Timeline;
}  // namespace engine

class Splash : public loadAd {
public:
    static Splash* create();
    static engine::Scene* createScene();

protected:
    Splash() = default;
    bool init();
    friend struct framework::LayerFactory;

private:
    void loadingStep();
    void openMainMenu();

    // Owned by the scene graph.
    engine::Node* loadingNode_ = nullptr;
    engine::Timeline* loadingTimeline_ = nullptr;
    engine::ProgressBar* progressBar_ = nullptr;
    engine::ParticleEmitter* titleParticles_ = nullptr;
};
