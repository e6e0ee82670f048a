/*
 * Delivers touches, keys and acceleration to registered listeners in priority order. Registering
 * retains a listener and either ties it to a node or gives it a fixed non-zero priority. The order
 * is worked out again for each new touch, key or acceleration event, because node order follows
 * the scene. touchBegan offers a touch and collects its claimants in active_, touchMoved serves
 * just those, and finishTouch ends or cancels the touch and empties the list. The dispatch loops
 * check registered_ before each callback, as an earlier one may have removed the listener.
 */
#include <engine/Director.h>
#include <engine/Events.h>
#include <engine/Log.h>
#include <engine/Node.h>
#include <engine/Scene.h>

#include <algorithm>
#include <unordered_map>

namespace engine {

namespace {

// A dispatch holds on to the listeners it will call: a callback may remove any of them, and a
// removed one is then skipped rather than freed under the loop.
std::vector<RefPtr<Listener>> retained(const std::vector<Listener*>& ls) {
    return {ls.begin(), ls.end()};
}

bool visibleWithAncestors(const Node* n) {
    // One hidden ancestor is enough to hide the node.
    for (; n; n = n->getParent())
        if (!n->isVisible()) return false;
    return true;
}

}  // namespace

void EventDispatcher::addWithSceneGraphPriority(Listener* l, Node* node) {
    if (!l || !node) {
        logLine("events", "a scene-graph listener needs both a listener and a node");
        return;
    }
    if (l->registered_) {
        logLine("events", "listener registered twice; the second time is ignored");
        return;
    }
    l->retain();
    l->node_ = node;
    l->registered_ = true;
    // A count above zero makes the node's destructor call removeForNode, so node_ is not left
    // pointing at a freed node.
    ++node->listenerEntries_;
    listeners_.push_back(l);
}

void EventDispatcher::addWithFixedPriority(Listener* l, int priority) {
    if (!l) {
        logLine("events", "no listener to add");
        return;
    }
    if (l->registered_) {
        logLine("events", "listener registered twice; the second time is ignored");
        return;
    }
    if (priority == 0) {
        // 0 belongs to the scene graph; just after it is the nearest meaning.
        logLine("events", "fixed priority 0 is taken by the scene graph; using 1");
        priority = 1;
    }
    l->retain();
    l->node_ = nullptr;
    l->priority_ = priority;
    l->registered_ = true;
    listeners_.push_back(l);
}

void EventDispatcher::remove(Listener* l) {
    if (!l || !l->registered_) return;
    const auto it = std::find(listeners_.begin(), listeners_.end(), l);
    if (it == listeners_.end()) return;
    listeners_.erase(it);
    // Leaving active_ as well ends its part in a touch under way: it gets neither ended nor
    // cancelled.
    std::erase(active_, l);
    l->registered_ = false;
    if (l->node_) --l->node_->listenerEntries_;
    l->node_ = nullptr;
    // Comes last, since it may free the listener.
    l->release();
}

void EventDispatcher::removeAll() {
    std::vector<Listener*> all;
    all.swap(listeners_);
    active_.clear();
    // A touch in progress is dropped without a call to ended or cancelled.
    touching_ = false;
    for (Listener* l : all) {
        l->registered_ = false;
        if (l->node_) --l->node_->listenerEntries_;
        l->node_ = nullptr;
        l->release();
    }
}

void EventDispatcher::removeForNode(Node* node, bool recursive) {
    if (!node) return;
    // Held while removing: freeing one listener may free a node and with it others of the list.
    std::vector<RefPtr<Listener>> doomed;
    for (Listener* l : listeners_) {
        // Listeners with a fixed priority belong to no node and stay.
        if (!l->node_) continue;
        bool hit = l->node_ == node;
        if (!hit && recursive)
            for (const Node* p = l->node_->getParent(); p && !hit; p = p->getParent()) hit = p == node;
        if (hit) doomed.emplace_back(l);
    }
    for (const RefPtr<Listener>& l : doomed) remove(l.get());
}

// Puts negative priorities first, then the scene graph, then positive priorities. Lower numbers go
// first and equal ones keep their order of registration: priorities 5, -1 and 1 plus one node
// listener come out as -1, the node's, 1, 5.
std::vector<Listener*> EventDispatcher::orderedListeners() const {
    std::vector<Listener*> below, graph, above;
    for (Listener* l : listeners_) {
        if (l->node_) graph.push_back(l);
        else (l->priority_ < 0 ? below : above).push_back(l);
    }
    const auto byPriority = [](const Listener* a, const Listener* b) { return a->priority_ < b->priority_; };
    std::stable_sort(below.begin(), below.end(), byPriority);
    std::stable_sort(above.begin(), above.end(), byPriority);

    std::vector<Listener*> out = std::move(below);
    if (!graph.empty()) {
        // Touch order is the reverse of draw order; the overlay is drawn above every scene.
        Director& d = Director::instance();
        std::vector<std::pair<Node*, DrawState>> drawn, overlay;
        Node::collectDrawOrder(d.getRunningScene(), drawn);
        Node::collectDrawOrder(d.getOverlay(), overlay);
        drawn.insert(drawn.end(), overlay.begin(), overlay.end());
        std::unordered_map<const Node*, std::size_t> place;
        place.reserve(drawn.size());
        // A higher place means drawn later and so nearer the viewer; the sort by falling place
        // below puts that node first.
        for (std::size_t i = 0; i < drawn.size(); ++i) place[drawn[i].first] = i;
        std::vector<std::pair<std::size_t, Listener*>> ranked;
        for (Listener* l : graph) {
            const auto it = place.find(l->node_);
            // A listener is left out if its node is not in the collected draw order or not
            // running. This holds for keys and acceleration too, not just for touches.
            if (it != place.end() && l->node_->isRunning()) ranked.emplace_back(it->second, l);
        }
        std::stable_sort(ranked.begin(), ranked.end(),
                         [](const auto& a, const auto& b) { return a.first > b.first; });
        for (const auto& r : ranked) out.push_back(r.second);
    }
    out.insert(out.end(), above.begin(), above.end());
    return out;
}

std::vector<Listener*> EventDispatcher::orderedTouchListeners() const {
    std::vector<Listener*> out = orderedListeners();
    // Dropping other types here is what allows the plain static_cast in touchBegan.
    std::erase_if(out, [](Listener* l) { return dynamic_cast<TouchListener*>(l) == nullptr; });
    return out;
}

void EventDispatcher::touchBegan(Vec2 point) {
    if (!enabled_) return;
    if (touching_) finishTouch(touch_.location, true);  // single touch: a new one cancels the old
    touch_ = Touch{};
    touch_.location = touch_.start = touch_.previous = point;
    touching_ = true;
    active_.clear();
    const auto order = retained(orderedTouchListeners());
    for (const RefPtr<Listener>& ref : order) {
        auto* l = static_cast<TouchListener*>(ref.get());
        // Tested at the moment of the call, as an earlier callback may have removed, disabled or
        // hidden this one since the list was made.
        if (!l->registered_ || !l->enabled_ || !l->began) continue;
        if (l->node_ && !(l->node_->isRunning() && visibleWithAncestors(l->node_))) continue;
        // Each callback gets its own copy, so its changes reach neither touch_ nor the next
        // listener.
        Touch t = touch_;
        if (!l->began(t)) continue;
        if (!l->registered_) continue;  // removed itself while claiming
        l->claimed_ = true;
        active_.push_back(l);
        // Swallowing stops the offer to later listeners; those that claimed the touch before this
        // one keep it.
        if (l->swallow) break;
    }
}

void EventDispatcher::touchMoved(Vec2 point) {
    if (!enabled_ || !touching_) return;
    // previous trails location by one event: a move from (10, 10) to (12, 15) leaves (10, 10) in
    // previous.
    touch_.previous = touch_.location;
    touch_.location = point;
    std::vector<Listener*> claimed(active_.begin(), active_.end());
    for (const RefPtr<Listener>& ref : retained(claimed)) {
        auto* l = static_cast<TouchListener*>(ref.get());
        // Neither enabled_ nor visibility is asked again: a listener that claimed the touch
        // follows it to its end.
        if (!l->registered_ || !l->moved) continue;
        Touch t = touch_;
        l->moved(t);
    }
}

void EventDispatcher::touchEnded(Vec2 point) {
    if (enabled_ && touching_) finishTouch(point, false);
}

void EventDispatcher::touchCancelled(Vec2 point) {
    if (enabled_ && touching_) finishTouch(point, true);
}

void EventDispatcher::finishTouch(Vec2 point, bool cancelled) {
    touch_.previous = touch_.location;
    touch_.location = point;
    // The touch is closed before callbacks run, so one that starts a new touch does not find this
    // one still open and cancel it.
    touching_ = false;
    std::vector<Listener*> claimed(active_.begin(), active_.end());
    active_.clear();
    // A new touch started by a callback overwrites touch_, so the remaining listeners are served
    // from this copy.
    const Touch last = touch_;
    for (const RefPtr<Listener>& ref : retained(claimed)) {
        auto* l = static_cast<TouchListener*>(ref.get());
        // Done before the registered_ test, so that a listener removed by an earlier callback is
        // reset as well.
        l->claimed_ = false;
        if (!l->registered_) continue;
        auto& fn = cancelled ? l->cancelled : l->ended;
        if (!fn) continue;
        Touch t = last;
        fn(t);
    }
}

void EventDispatcher::key(Key k, bool pressed) {
    if (!enabled_) return;
    // Keys are not claimed or swallowed: each enabled key listener in the order hears them.
    for (const RefPtr<Listener>& ref : retained(orderedListeners())) {
        auto* l = dynamic_cast<KeyListener*>(ref.get());
        if (!l || !l->registered_ || !l->enabled_) continue;
        auto& fn = pressed ? l->pressed : l->released;
        if (fn) fn(k);
    }
}

void EventDispatcher::acceleration(const Acceleration& a) {
    if (!enabled_) return;
    for (const RefPtr<Listener>& ref : retained(orderedListeners())) {
        auto* l = dynamic_cast<AccelerationListener*>(ref.get());
        if (!l || !l->registered_ || !l->enabled_) continue;
        if (l->onAcceleration) l->onAcceleration(a);
    }
}

}  // namespace engine
