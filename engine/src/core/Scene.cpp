/*
 * Builds scenes, layers and edge-box bodies as autoreleased objects, and counts a physics world's
 * bodies by walking its scene's tree on every call.
 */
#include <engine/Director.h>
#include <engine/Scene.h>

namespace engine {

// The design size is read once, at construction; a later change to it doesn't resize the layer.
Layer::Layer() { setContentSize(Director::instance().getDesignSize()); }

Layer* Layer::create() { return makeAutoreleased<Layer>(); }

PhysicsBody* PhysicsBody::createEdgeBox(Size size, PhysicsMaterial material, float border) {
    PhysicsBody* b = makeAutoreleased<PhysicsBody>();
    b->size_ = size;
    b->material_ = material;
    b->border_ = border;
    return b;
}

namespace {
std::size_t countBodies(const Node* n) {
    std::size_t count = n->getPhysicsBody() ? 1 : 0;
    for (const Node* c : n->getChildren()) count += countBodies(c);
    return count;
}
}  // namespace

std::size_t PhysicsWorld::bodyCount() const { return scene_ ? countBodies(scene_) : 0; }

Scene::Scene() { setContentSize(Director::instance().getDesignSize()); }

Scene::~Scene() = default;

Scene* Scene::create() { return makeAutoreleased<Scene>(); }

Scene* Scene::createWithPhysics() {
    Scene* s = makeAutoreleased<Scene>();
    // The scene owns the world, which gets the scene back as the root for bodyCount.
    s->world_.reset(new PhysicsWorld(s));
    return s;
}

}  // namespace engine
