#pragma once
// The scene-graph node: transform, visibility, cascading opacity and tint, z-ordered children,
// actions and keyed schedules. A node's actions and schedules only run while the node is part of
// the running scene ("running"); those given earlier wait until it enters.
#include <engine/Geometry.h>
#include <engine/Ref.h>

#include <functional>
#include <string>
#include <vector>

namespace engine {

class Action;
class Renderer;
class PhysicsBody;

/// What a node's draw receives: its node-to-world transform and the cascaded opacity and tint.
struct DrawState {
    AffineTransform world;
    std::uint8_t opacity = 255;
    Color3B color;
};

class Node : public Ref {
public:
    /// New empty node (autoreleased).
    static Node* create();

    // ----- hierarchy -----
    /// Adds and retains `child` with local z-order `z` (default: the child's own); a running
    /// parent makes the child enter at once. A child that already has a parent is an error.
    void addChild(Node* child);
    void addChild(Node* child, int z);
    void addChild(Node* child, int z, const std::string& name);
    /// Removes `child`; with `cleanup` its subtree's actions and schedules are stopped.
    void removeChild(Node* child, bool cleanup = true);
    /// Removes this node from its parent (no-op without parent).
    void removeFromParent(bool cleanup = true);
    void removeAllChildren(bool cleanup = true);
    /// First direct child with this name, or nullptr.
    Node* getChildByName(const std::string& name) const;
    /// First direct child with this tag, or nullptr.
    Node* getChildByTag(int tag) const;
    /// Children sorted by local z-order, then by arrival.
    const std::vector<Node*>& getChildren() const;
    Node* getParent() const { return parent_; }
    /// The scene this node belongs to, or nullptr.
    class Scene* getScene() const;

    const std::string& getName() const { return name_; }
    void setName(const std::string& n) { name_ = n; }
    int getTag() const { return tag_; }
    void setTag(int t) { tag_ = t; }

    // ----- transform (design points, degrees clockwise) -----
    void setPosition(Vec2 p);
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    Vec2 getPosition() const { return position_; }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }
    void setPositionX(float x) { setPosition(x, position_.y); }
    void setPositionY(float y) { setPosition(position_.x, y); }
    /// Anchor as a fraction of the content size: (0,0) bottom left, (0.5,0.5) centre.
    void setAnchorPoint(Vec2 a);
    Vec2 getAnchorPoint() const { return anchor_; }
    virtual void setContentSize(Size s);
    Size getContentSize() const { return size_; }
    /// Sets both scale factors.
    void setScale(float s);
    void setScale(float sx, float sy);
    void setScaleX(float sx);
    void setScaleY(float sy);
    /// The x scale (the common one when both are equal).
    float getScale() const { return scaleX_; }
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    void setRotation(float degrees);
    float getRotation() const { return rotation_; }

    // ----- appearance -----
    void setVisible(bool v) { visible_ = v; }
    bool isVisible() const { return visible_; }
    /// Own opacity 0-255; multiplied with the parent's for drawing.
    void setOpacity(std::uint8_t o) { opacity_ = o; }
    std::uint8_t getOpacity() const { return opacity_; }
    /// Own tint; multiplied with the parent's for drawing.
    void setColor(Color3B c) { color_ = c; }
    Color3B getColor() const { return color_; }
    /// Order among siblings; children re-sort, equal z keep arrival order.
    void setLocalZOrder(int z);
    int getLocalZOrder() const { return localZ_; }
    /// Whole-scene draw (and touch) order: higher is drawn later, on top; 0 is the default layer.
    void setGlobalZOrder(float z) { globalZ_ = z; }
    float getGlobalZOrder() const { return globalZ_; }

    // ----- spaces -----
    /// Parent space from this node's space (anchor, scale, rotation, position).
    AffineTransform getNodeToParentTransform() const;
    AffineTransform getNodeToWorldTransform() const;
    AffineTransform getWorldToNodeTransform() const;
    /// World point (design points) into this node's space.
    Vec2 convertToNodeSpace(Vec2 world) const;
    /// Point of this node's space into world space.
    Vec2 convertToWorldSpace(Vec2 local) const;
    /// Box (0,0,width,height) of this node mapped into its parent's space.
    Rect getBoundingBox() const;

    // ----- actions and schedules -----
    /// Starts `action` on this node (retained until done or stopped); returns it.
    Action* runAction(Action* action);
    void stopAction(Action* action);
    /// Stops every action of this node (pending steps of sequences are cancelled).
    void stopAllActions();
    /// Running actions of this node, not counting finished ones.
    std::size_t getNumberOfRunningActions() const;
    /// Calls `fn(elapsed)` every `interval` seconds (0 = every frame) under `key`; a second
    /// schedule with the same key replaces the first.
    void schedule(const std::function<void(float)>& fn, float interval, const std::string& key);
    /// Calls `fn` once after `delay` seconds under `key`.
    void scheduleOnce(const std::function<void(float)>& fn, float delay, const std::string& key);
    void unschedule(const std::string& key);
    void unscheduleAll();
    bool isScheduled(const std::string& key) const;

    // ----- lifecycle -----
    /// The node joined the running scene (or its scene started running).
    virtual void onEnter();
    /// The scene's entry transition has ended.
    virtual void onEnterTransitionDidFinish();
    /// The node is leaving the running scene.
    virtual void onExit();
    bool isRunning() const { return running_; }
    /// Stops actions and schedules of this node and its subtree.
    virtual void cleanup();

    // ----- physics (only a static body holder) -----
    void setPhysicsBody(PhysicsBody* body);
    PhysicsBody* getPhysicsBody() const { return body_; }

    // ----- drawing -----
    /// Draws this node alone (not its children); plain nodes draw nothing.
    virtual void draw(Renderer& renderer, const DrawState& state);
    /// The picture file the code last gave this node ("" when none), for dumps.
    virtual std::string imageName() const { return {}; }
    /// A short type name for dumps ("node", "sprite", ...).
    virtual const char* typeName() const { return "node"; }
    /// Type made for a lookup that misses (see layout::find).
    static const char* placeholderType() { return "node"; }

    /// Every node with visible ancestors, in draw order (global z, then tree order), with the
    /// state each is drawn with. Used by the renderer and for touch priority.
    static void collectDrawOrder(Node* root, std::vector<std::pair<Node*, DrawState>>& out);

protected:
    Node();
    ~Node() override;

private:
    void sortChildren() const;
    void enterTree();
    void exitTree();
    friend class Director;
    friend class Scene;
    friend class ActionManager;
    friend class EventDispatcher;

    std::string name_;
    int tag_ = -1;
    Vec2 position_;
    Vec2 anchor_;
    Size size_;
    float scaleX_ = 1, scaleY_ = 1;
    float rotation_ = 0;
    bool visible_ = true;
    std::uint8_t opacity_ = 255;
    Color3B color_;
    int localZ_ = 0;
    float globalZ_ = 0;
    unsigned arrival_ = 0;
    unsigned nextArrival_ = 0;
    Node* parent_ = nullptr;
    mutable std::vector<Node*> children_;
    mutable bool childrenDirty_ = false;
    bool running_ = false;
    bool entryFinished_ = false;  // onEnterTransitionDidFinish seen since the last enter
    PhysicsBody* body_ = nullptr;
    mutable AffineTransform toParent_;
    mutable bool toParentDirty_ = true;
    // Bookkeeping so that nodes without actions, schedules or listeners skip the searches.
    unsigned actionEntries_ = 0;
    unsigned scheduleEntries_ = 0;
    unsigned listenerEntries_ = 0;
};

}  // namespace engine
