#pragma once
// Layers and scenes. A scene is the root the director runs; it covers the design area. A scene
// may own a physics world, which here only holds static bodies (no simulation runs).
#include <engine/Node.h>

#include <memory>

namespace engine {

class Layer : public Node {
public:
    static Layer* create();
    const char* typeName() const override { return "layer"; }

protected:
    Layer();
    template <class T, class... A> friend T* makeAutoreleased(A&&...);
};

/// Surface properties of a physics shape.
struct PhysicsMaterial {
    float density = 0, restitution = 0, friction = 0;
};

/// A static body: an edge box around a node, kept for completeness; nothing collides.
class PhysicsBody : public Ref {
public:
    /// Edge box of `size` points centred on its node, with `border` points of edge width.
    static PhysicsBody* createEdgeBox(Size size, PhysicsMaterial material, float border);
    Size size() const { return size_; }
    PhysicsMaterial material() const { return material_; }
    float border() const { return border_; }

private:
    PhysicsBody() = default;
    template <class T, class... A> friend T* makeAutoreleased(A&&...);
    Size size_;
    PhysicsMaterial material_;
    float border_ = 0;
};

class PhysicsWorld {
public:
    /// Bodies attached to nodes of the scene (not owned).
    std::size_t bodyCount() const;
    Vec2 gravity() const { return {0, -98}; }

private:
    friend class Scene;
    explicit PhysicsWorld(class Scene* s) : scene_(s) {}
    class Scene* scene_;
};

class Scene : public Node {
public:
    static Scene* create();
    /// A scene that owns a physics world.
    static Scene* createWithPhysics();
    /// The world, or nullptr for a plain scene.
    PhysicsWorld* getPhysicsWorld() const { return world_.get(); }
    const char* typeName() const override { return "scene"; }

protected:
    Scene();
    ~Scene() override;
    template <class T, class... A> friend T* makeAutoreleased(A&&...);
    std::unique_ptr<PhysicsWorld> world_;
};

}  // namespace engine
