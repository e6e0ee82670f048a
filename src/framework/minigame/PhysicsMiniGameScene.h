#pragma once
// The physics form of the activity skeleton (nail salon, dinner date, shopping): the scene owns a
// physics world with an edge box around the screen, registers a contact listener that turns
// every contact down (no body of these scenes takes part in one), makes its buttons in
// `LoadButton`, and lays the exit-menu layer over itself each time it becomes active.
#include "framework/Factory.h"
#include "framework/minigame/MiniGameScene.h"

namespace engine {
class PhysicsWorld;
struct Contact;
}  // namespace engine

class PhysicsMiniGameScene : public MiniGameScene {
public:
    /// Keeps `world` and puts a static edge box the size of the visible area around it.
    void setPhyWorld(engine::PhysicsWorld* world);
    engine::PhysicsWorld* phyWorld() const { return world_; }

    /// The exit-menu layer first, then the engine's own activation.
    void onEnter() override;

protected:
    PhysicsMiniGameScene() = default;

    /// The frame's part of the building step, in its order: the layer base, the empty texture
    /// cache, the world and the contact listener, then the input listeners.
    bool buildFrame(engine::PhysicsWorld* world);

    /// The scene's buttons, sound button, emitters (and snapshot frame where it has one), then
    /// its interstitial request.
    virtual void LoadButton() = 0;

    virtual bool onContactBegin(engine::Contact&) { return false; }
    virtual bool onContactPreSolve(engine::Contact&) { return false; }
    virtual void onContactPostSolve(engine::Contact&) {}

private:
    engine::PhysicsWorld* world_ = nullptr;  // the scene's
};

namespace minigame {

/// A scene that owns a physics world, holding a new layer of class T built with that world.
template <class T>
engine::Scene* createPhysicsScene() {
    engine::Scene* scene = engine::Scene::createWithPhysics();
    return framework::wrapInScene(scene, framework::createLayer<T>(scene->getPhysicsWorld()));
}

}  // namespace minigame
