/*
 * Gives a derived scene its building step, where buildFrame walls in the screen through
 * setPhyWorld and then connects contacts and input, and its entry step, where onEnter adds the
 * exit menu.
 */
#include "framework/minigame/PhysicsMiniGameScene.h"

#include <engine/Director.h>
#include <engine/Events.h>
#include <engine/Scene.h>

namespace {
constexpr engine::PhysicsMaterial kEdgeMaterial{0.1f, 0.5f, 0.5f};
constexpr float kEdgeBorder = 3.0f;
}  // namespace

void PhysicsMiniGameScene::setPhyWorld(engine::PhysicsWorld* world) {
    world_ = world;
    const engine::Size visible = engine::Director::instance().getDesignSize();
    engine::Node* edge = engine::Node::create();
    // An edge box is centred on its node, so the node goes to the middle: a 960 by 640 area puts
    // it at (480, 320).
    edge->setPosition(visible.width / 2, visible.height / 2);
    edge->setPhysicsBody(engine::PhysicsBody::createEdgeBox(visible, kEdgeMaterial, kEdgeBorder));
    addChild(edge);
}

bool PhysicsMiniGameScene::buildFrame(engine::PhysicsWorld* world) {
    // After a false nothing below runs: world_ is untouched and no listener is registered.
    if (!beginBuilding()) return false;
    setPhyWorld(world);
    engine::ContactListener* contacts = engine::ContactListener::create();
    contacts->begin = [this](engine::Contact& c) { return onContactBegin(c); };
    contacts->preSolve = [this](engine::Contact& c) { return onContactPreSolve(c); };
    contacts->postSolve = [this](engine::Contact& c) { onContactPostSolve(c); };
    registerOnLayer(contacts);
    registerInput();
    return true;
}

void PhysicsMiniGameScene::onEnter() {
    addExitMenuLayer();
    MiniGameScene::onEnter();
}
