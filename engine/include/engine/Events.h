#pragma once
// Input events and their dispatch. Touch listeners are single-touch: `began` answers whether the
// touch is claimed; only a claimed touch gets its moves and its end or cancel. A swallowing
// listener that claims a touch hides it from every listener after it. Order: fixed-priority
// listeners with priority < 0 (lowest first), then scene-graph listeners (the node drawn on top
// first), then fixed-priority listeners with priority > 0. Scene-graph listeners of nodes that are
// not running, or that are hidden (themselves or an ancestor), are skipped. A listener added or
// removed during dispatch takes effect for the next event.
#include <engine/Geometry.h>
#include <engine/Ref.h>

#include <functional>
#include <vector>

namespace engine {

class Node;

struct Touch {
    int id = 0;
    /// Location in design points, origin bottom left (the "GL" point).
    Vec2 location;
    /// Where the touch began, same space.
    Vec2 start;
    /// Location at the previous event, same space.
    Vec2 previous;
    Vec2 getLocation() const { return location; }
    /// Location with the origin at the top left (the view's own convention).
    Vec2 getLocationInView() const;
};

class Listener : public Ref {
public:
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool e) { enabled_ = e; }

protected:
    Listener() = default;
    bool enabled_ = true;
    friend class EventDispatcher;
    Node* node_ = nullptr;   // scene-graph listeners: the node that orders it (not retained)
    int priority_ = 0;       // fixed-priority listeners
    bool registered_ = false;
};

class TouchListener : public Listener {
public:
    static TouchListener* create();
    std::function<bool(Touch&)> began;
    std::function<void(Touch&)> moved;
    std::function<void(Touch&)> ended;
    std::function<void(Touch&)> cancelled;
    /// A claimed touch is not offered to later listeners.
    bool swallow = false;

private:
    TouchListener() = default;
    template <class T, class... A> friend T* makeAutoreleased(A&&...);
    friend class EventDispatcher;
    bool claimed_ = false;
};

enum class Key { Back, FullScreen, Other };

class KeyListener : public Listener {
public:
    static KeyListener* create();
    std::function<void(Key)> pressed;
    std::function<void(Key)> released;

private:
    KeyListener() = default;
    template <class T, class... A> friend T* makeAutoreleased(A&&...);
};

struct Acceleration {
    double x = 0, y = 0, z = 0, timestamp = 0;
};

class AccelerationListener : public Listener {
public:
    static AccelerationListener* create(std::function<void(const Acceleration&)> fn);
    std::function<void(const Acceleration&)> onAcceleration;

private:
    AccelerationListener() = default;
    template <class T, class... A> friend T* makeAutoreleased(A&&...);
};

/// Two bodies touching; never produced by this engine's static-only world.
struct Contact {
    Node* a = nullptr;
    Node* b = nullptr;
};

class ContactListener : public Listener {
public:
    static ContactListener* create();
    std::function<bool(Contact&)> begin;
    std::function<bool(Contact&)> preSolve;
    std::function<void(Contact&)> postSolve;

private:
    ContactListener() = default;
    template <class T, class... A> friend T* makeAutoreleased(A&&...);
};

class EventDispatcher {
public:
    /// Registers `l` (retained), ordered by `node`'s place in the scene graph; the listener is
    /// dropped automatically when the node is destroyed.
    void addWithSceneGraphPriority(Listener* l, Node* node);
    /// Registers `l` (retained) with a fixed priority (not 0).
    void addWithFixedPriority(Listener* l, int priority);
    void remove(Listener* l);
    /// Removes every listener, of every kind.
    void removeAll();
    /// Removes the listeners ordered by `node` (and, with `recursive`, by its descendants).
    void removeForNode(Node* node, bool recursive = false);
    std::size_t count() const { return listeners_.size(); }

    // ----- dispatch (the app loop and the headless runner call these; points in GL space) -----
    void touchBegan(Vec2 point);
    void touchMoved(Vec2 point);
    void touchEnded(Vec2 point);
    void touchCancelled(Vec2 point);
    void key(Key k, bool pressed);
    void acceleration(const Acceleration& a);
    /// While off (during a scene fade) every event is dropped.
    void setEnabled(bool e) { enabled_ = e; }
    bool isEnabled() const { return enabled_; }

private:
    /// Every registered listener in dispatch order (scene-graph ones only when drawn).
    std::vector<Listener*> orderedListeners() const;
    std::vector<Listener*> orderedTouchListeners() const;
    void finishTouch(Vec2 point, bool cancelled);
    std::vector<Listener*> listeners_;
    std::vector<TouchListener*> active_;  // listeners that claimed the current touch
    Touch touch_;
    bool touching_ = false;
    bool enabled_ = true;
};

}  // namespace engine
