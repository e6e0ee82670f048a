#pragma once
// The first scene of every launch: it shows nothing, resets the per-run settings and hands over
// to the splash 0.4 s after it is shown.
#include "framework/Factory.h"
#include "framework/loadAd.h"

class Policy : public loadAd {
public:
    static Policy* create();
    static engine::Scene* createScene();

    void onEnterTransitionDidFinish() override;

protected:
    Policy() = default;
    bool init();
    friend struct framework::LayerFactory;
};
