/*
 * Keeps the touch gate in the settings store, switches scenes with a fade and starts ready-made
 * effects on nodes. The gate is one stored flag that the constructor sets to true, so a caller
 * that wants it closed has to close it after building the next layer. The effects hand back no
 * handle to the action they start.
 */
#include "framework/Animations.h"

#include "app/Keys.h"

#include <engine/Actions.h>
#include <engine/Director.h>
#include <engine/Scene.h>
#include <engine/Settings.h>

#include <cassert>

namespace {
constexpr float kSceneFadeSeconds = 0.5f;
}

Animations::Animations() { enableSceneTouch(); }

void Animations::enableSceneTouch() { engine::Settings::instance().writeBool(keys::touchState, true); }

void Animations::disableSceneTouch() { engine::Settings::instance().writeBool(keys::touchState, false); }

bool Animations::isSceneTouchEnable() { return engine::Settings::instance().readBool(keys::touchState, true); }

void Animations::runScene(engine::Scene* scene) {
    assert(scene && "runScene needs a scene to switch to");
    auto& director = engine::Director::instance();
    // The scene being left stays drawn for half the fade but runs nothing more, anywhere in its
    // tree: not its layer's timed steps, nor an item still flying on a sprite of its own, whose
    // landing would otherwise sound over the next scene.
    if (engine::Scene* leaving = director.getRunningScene(); leaving && leaving != scene) leaving->cleanup();
    director.replaceSceneWithFade(scene, kSceneFadeSeconds);
}

void Animations::runWithInterScene(engine::Scene* scene) { runScene(scene); }

// Easing wraps the whole sequence, so it bends the waits along with the scaling: t is a quarter of
// the cycle before easing, not an exact wait.
void Animations::scaleUpDown(engine::Node* node, float t, float s1, float s2) {
    node->runAction(engine::repeatForever(engine::easeBounceInOut(engine::sequence(
        {engine::delay(t), engine::scaleTo(t, s1), engine::delay(t), engine::scaleTo(t, s2)}))));
}

void Animations::shakeNode(engine::Node* node, float dx, float dy, float t) {
    node->runAction(engine::repeatForever(
        engine::sequence({engine::moveBy(t, {dx, dy}), engine::moveBy(t, {-dx, -dy})})));
}

// Progress is slow at both ends of the cycle and fastest halfway, so the node lingers at its
// starting point and snaps through the turn at (dx, dy).
void Animations::shakeNodeEase(engine::Node* node, float dx, float dy, float t) {
    node->runAction(engine::repeatForever(engine::easeExponentialInOut(
        engine::sequence({engine::moveBy(t, {dx, dy}), engine::moveBy(t, {-dx, -dy})}))));
}

void Animations::playAnimation(engine::Node* node, int count, const std::string& prefix, float frameTime,
                               int times, bool reversed) {
    auto* animation = engine::FrameAnimation::create(frameTime, 1);
    for (int k = 0; k < count; ++k) {
        // With count 3 the pictures run 0, 1, 2, or 2, 1, 0 when reversed.
        const int i = reversed ? count - 1 - k : k;
        animation->addFrame(prefix + std::to_string(i) + ".png");
    }
    node->runAction(engine::repeat(engine::animate(animation), static_cast<unsigned>(times)));
}
