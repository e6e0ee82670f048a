#pragma once
// The second link of the chain: the touch gate, scene switching and a few ready-made looping
// effects. None of these needs the object itself, so the pieces that scenes are composed of (an
// item grid, the photo flow) call them as Animations:: without being a layer.
//
// The touch gate is the persisted bool "touchState": global, not per scene. Building any object
// of the chain opens it.
#include "framework/loadBanner.h"

#include <string>

class Animations : public loadBanner {
public:
    // ----- touch gate -----
    static void enableSceneTouch();
    static void disableSceneTouch();
    /// Whether gated touch handlers may act (true when the key was never written).
    static bool isSceneTouchEnable();

    // ----- scene switching (both a 0.5 s fade; the caller has removed its listeners) -----
    /// The running scene's whole tree stops its actions and schedules first, so nothing of it
    /// runs during the fade or after.
    static void runScene(engine::Scene* scene);
    /// Exactly `runScene`: it shows no advertisement itself.
    static void runWithInterScene(engine::Scene* scene);

    // ----- effects, each one action run on `node` (times in seconds, distances in points) -----
    /// Forever: wait t, scale to s1 in t, wait t, scale to s2 in t; the 4t cycle bounce-eased.
    static void scaleUpDown(engine::Node* node, float t, float s1, float s2);
    /// Forever: move by (dx, dy) in t and back in t.
    static void shakeNode(engine::Node* node, float dx, float dy, float t);
    /// The same shake with the 2t cycle exponentially eased.
    static void shakeNodeEase(engine::Node* node, float dx, float dy, float t);
    /// Pictures prefix0.png ... prefix<count-1>.png (backwards when `reversed`), `frameTime` each,
    /// the whole run repeated `times` times read as unsigned (-1 is 4294967295).
    static void playAnimation(engine::Node* node, int count, const std::string& prefix, float frameTime,
                              int times, bool reversed);

protected:
    Animations();
};
