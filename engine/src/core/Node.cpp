// Node hierarchy, appearance and lifecycle. Transforms, draw order and actions live beside it.
#include <engine/Director.h>
#include <engine/Log.h>
#include <engine/Node.h>
#include <engine/Scene.h>

#include "core/ActionManager.h"

#include <algorithm>

namespace engine {

namespace {

// Lifecycle calls run game code that may add or remove children: walk a retained copy and skip
// those that left meanwhile.
template <class Fn>
void forEachChild(Node* parent, Fn fn) {
    const auto& kids = parent->getChildren();
    if (kids.empty()) return;
    std::vector<RefPtr<Node>> snapshot(kids.begin(), kids.end());
    for (const RefPtr<Node>& c : snapshot)
        if (c->getParent() == parent) fn(c.get());
}

// Gives log lines something to call a node: its name or, without one, its type.
const char* labelOf(const Node* n) { return n->getName().empty() ? n->typeName() : n->getName().c_str(); }

}  // namespace

Node* Node::create() {
    Node* n = new Node();
    n->autorelease();
    return n;
}

Node::Node() = default;

Node::~Node() {
    for (Node* c : children_) {
        // A child that is also retained elsewhere outlives this node and must not keep pointing at
        // it.
        c->parent_ = nullptr;
        c->release();
    }
    children_.clear();
    // The counts spare a node with no actions, schedules or listeners a call into the Director.
    if (actionEntries_ > 0 || scheduleEntries_ > 0) Director::instance().actionManager().forget(this);
    if (listenerEntries_ > 0) Director::instance().getEventDispatcher().removeForNode(this);
    if (body_) body_->release();
}

// ----- hierarchy -----

void Node::addChild(Node* child) {
    if (!child) {
        logLine("node", "no node to add to \"%s\"", labelOf(this));
        return;
    }
    addChild(child, child->localZ_);
}

void Node::addChild(Node* child, int z, const std::string& name) {
    // A child that already has a parent is refused below, so its name is left alone.
    if (child && !child->parent_) child->setName(name);
    addChild(child, z);
}

void Node::addChild(Node* child, int z) {
    if (!child) {
        logLine("node", "no node to add to \"%s\"", labelOf(this));
        return;
    }
    if (child->parent_) {
        logLine("node", "\"%s\" already has a parent; not added to \"%s\"", labelOf(child), labelOf(this));
        return;
    }
    // The walk starts at this node, so adding a node to itself is refused just like adding one of
    // its ancestors.
    for (const Node* p = this; p; p = p->parent_) {
        if (p == child) {
            logLine("node", "\"%s\" cannot be added inside itself", labelOf(child));
            return;
        }
    }
    child->retain();
    child->parent_ = this;
    child->localZ_ = z;
    child->arrival_ = nextArrival_++;
    // Appending keeps the order unless z is below the last one: after 0 and 5, another 5 fits, but
    // 3 calls for a sort.
    if (!children_.empty() && z < children_.back()->localZ_) childrenDirty_ = true;
    children_.push_back(child);
    // Comes after the child is fully linked, because its enter code may look at its parent or
    // siblings.
    if (running_) child->enterTree();
}

void Node::enterTree() {
    onEnter();
    // Enter code may have taken the node out again, hence the test of running_ and parent_. If the
    // parent's own entry is not finished yet, its later walk over the children makes this call.
    if (running_ && parent_ && parent_->entryFinished_) onEnterTransitionDidFinish();
}

void Node::exitTree() {
    if (running_) onExit();
}

void Node::removeChild(Node* child, bool cleanupChild) {
    if (!child || child->parent_ != this) return;
    // Exit code may drop other references to the child; this one keeps it alive to the end of the
    // function.
    RefPtr<Node> keep(child);
    child->exitTree();
    if (child->parent_ != this) return;  // its exit code moved it elsewhere
    // Stops actions and schedules in the whole subtree. Without cleanup they stay with the node,
    // for one that is to be added again.
    if (cleanupChild) child->cleanup();
    // Looked up only now, because exit and cleanup code may have changed the list.
    const auto it = std::find(children_.begin(), children_.end(), child);
    if (it != children_.end()) children_.erase(it);
    child->parent_ = nullptr;
    child->release();
}

void Node::removeFromParent(bool cleanupThis) {
    if (parent_) parent_->removeChild(this, cleanupThis);
}

void Node::removeAllChildren(bool cleanupChildren) {
    forEachChild(this, [&](Node* c) { removeChild(c, cleanupChildren); });
}

// Looks at direct children only; where names repeat, the first in z order wins.
Node* Node::getChildByName(const std::string& name) const {
    for (Node* c : getChildren())
        if (c->name_ == name) return c;
    return nullptr;
}

Node* Node::getChildByTag(int tag) const {
    for (Node* c : getChildren())
        if (c->tag_ == tag) return c;
    return nullptr;
}

const std::vector<Node*>& Node::getChildren() const {
    // Sorting waits until the list is read, so many changes cost one sort. Callers get the live
    // list, and adding or removing children while looping over it invalidates their iterators;
    // forEachChild copies it for that reason.
    if (childrenDirty_) sortChildren();
    return children_;
}

void Node::sortChildren() const {
    std::sort(children_.begin(), children_.end(), [](const Node* a, const Node* b) {
        // std::sort may swap equal items, so arrival_ breaks ties: children with the same z stay
        // in the order they were added.
        return a->localZ_ != b->localZ_ ? a->localZ_ < b->localZ_ : a->arrival_ < b->arrival_;
    });
    childrenDirty_ = false;
}

Scene* Node::getScene() const {
    const Node* n = this;
    while (n->parent_) n = n->parent_;
    // Null when the topmost node is not a Scene, as in a tree that has not been put into one.
    return dynamic_cast<Scene*>(const_cast<Node*>(n));
}

void Node::setLocalZOrder(int z) {
    if (z == localZ_) return;
    localZ_ = z;
    if (parent_) parent_->childrenDirty_ = true;
}

// ----- lifecycle -----

void Node::onEnter() {
    // Set before the walk, so that a child added by enter code enters at once through addChild.
    // The running_ test below keeps it from entering twice.
    running_ = true;
    entryFinished_ = false;
    forEachChild(this, [](Node* c) {
        if (!c->running_) c->onEnter();
    });
}

void Node::onEnterTransitionDidFinish() {
    // Also set first: a child added during the walk gets its call from enterTree, and the test
    // below skips it.
    entryFinished_ = true;
    forEachChild(this, [](Node* c) {
        if (c->running_ && !c->entryFinished_) c->onEnterTransitionDidFinish();
    });
}

void Node::onExit() {
    forEachChild(this, [](Node* c) {
        // Children leave first, while this node still counts as running.
        if (c->running_) c->onExit();
    });
    running_ = false;
    entryFinished_ = false;
}

void Node::cleanup() {
    stopAllActions();
    unscheduleAll();
    forEachChild(this, [](Node* c) { c->cleanup(); });
}

// ----- physics and drawing -----

void Node::setPhysicsBody(PhysicsBody* body) {
    if (body == body_) return;
    // Retaining comes first in case the old body holds the last other reference to the new one.
    if (body) body->retain();
    if (body_) body_->release();
    body_ = body;
}

// A plain node has nothing of its own to draw.
void Node::draw(Renderer&, const DrawState&) {}

}  // namespace engine
