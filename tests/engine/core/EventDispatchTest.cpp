/*
 * Checks in what order the event dispatcher calls its listeners and which of them it leaves out.
 * Listeners append their names to strings, and the tests compare those strings with the expected
 * text. The fixture builds a small scene with two node-bound and four fixed-priority touch
 * listeners, and a table varies who claims, swallows, is hidden or is disabled. The expected
 * orders put negative priorities first, then scene nodes from the topmost down, then positive
 * priorities. Further tests cover removal during a dispatch, nodes outside the running scene,
 * touch positions, keys, acceleration and removal by node.
 */
#include "CoreTestSupport.h"

#include <engine/Events.h>

#include <set>

namespace {

using coretest::CoreTest;
using engine::Node;
using engine::TouchListener;

// One row of the order table. The sets hold listener names, except that hidden holds node names,
// of which build() looks only for "top" and "group". The expected began and ended texts list names
// in calling order, joined by single spaces.
struct DispatchCase {
    const char* name;
    std::set<std::string> claim, swallow, hidden, disabled;
    bool bottomLifted;  // the node added first gets a higher global z
    const char* began;
    const char* ended;
};

// In the swallowing row F-2 and F-1 have already heard the press when top claims and swallows it,
// so only bottom, F1 and F2 miss it. A swallow flag without a claim has no effect, as the F-1 row
// shows.
const DispatchCase kDispatch[] = {
    {"nobody claims", {}, {}, {}, {}, false, "F-2 F-1 top bottom F1 F2", ""},
    {"a claim without swallowing passes on", {"top"}, {}, {}, {}, false, "F-2 F-1 top bottom F1 F2", "top"},
    {"a swallowing claim hides the touch from the rest", {"top"}, {"top"}, {}, {}, false, "F-2 F-1 top", "top"},
    {"swallowing without claiming hides nothing", {}, {"F-1"}, {}, {}, false, "F-2 F-1 top bottom F1 F2", ""},
    {"every claim gets the end", {"F-1", "bottom", "F2"}, {}, {}, {}, false, "F-2 F-1 top bottom F1 F2",
     "F-1 bottom F2"},
    {"hidden nodes are skipped", {}, {}, {"top"}, {}, false, "F-2 F-1 bottom F1 F2", ""},
    {"a hidden ancestor counts too", {}, {}, {"group"}, {}, false, "F-2 F-1 top F1 F2", ""},
    {"disabled listeners are skipped", {"bottom"}, {}, {}, {"F-2", "bottom"}, false, "F-1 top F1 F2", ""},
    {"the node drawn on top comes first", {}, {}, {}, {}, true, "F-2 F-1 bottom top F1 F2", ""},
};

class EventDispatch : public CoreTest {
protected:
    // Adds six listeners to those the dispatcher already holds, so a second call within one test
    // needs a director reset first.
    void build(const DispatchCase& c) {
        scene = runScene();
        Node* group = Node::create();
        group->setName("group");
        bottom = Node::create();
        top = Node::create();
        group->addChild(bottom);
        // group goes in before top, so top is drawn over bottom and hears a touch first. Global z
        // 1 on bottom reverses that pair and nothing else.
        scene->addChild(group);
        scene->addChild(top);
        if (c.bottomLifted) bottom->setGlobalZOrder(1);
        if (c.hidden.count("top")) top->setVisible(false);
        if (c.hidden.count("group")) group->setVisible(false);
        auto& events = director().getEventDispatcher();
        // Registered out of order on purpose: priorities decide, not arrival.
        events.addWithFixedPriority(make("F1", c), 1);
        events.addWithSceneGraphPriority(make("bottom", c), bottom);
        events.addWithFixedPriority(make("F-1", c), -1);
        events.addWithFixedPriority(make("F2", c), 2);
        events.addWithSceneGraphPriority(make("top", c), top);
        events.addWithFixedPriority(make("F-2", c), -2);
    }

    // The callbacks capture name and claims by value because the name argument is a temporary that
    // is gone after registration. The fixture itself is captured by pointer, so the callbacks
    // write to its strings.
    TouchListener* make(const std::string& name, const DispatchCase& c) {
        TouchListener* l = TouchListener::create();
        const bool claims = c.claim.count(name) > 0;
        l->swallow = c.swallow.count(name) > 0;
        l->setEnabled(c.disabled.count(name) == 0);
        l->began = [this, name, claims](engine::Touch&) {
            add(began, name);
            return claims;
        };
        l->moved = [this, name](engine::Touch&) { add(moved, name); };
        l->ended = [this, name](engine::Touch&) { add(ended, name); };
        // The map stores plain pointers and does not keep a listener alive. An entry must not be
        // used once its listener has been removed and freed.
        listeners[name] = l;
        return l;
    }

    // Puts a space only between names: adding "top" to an empty string gives "top", and adding
    // "F1" to that gives "top F1".
    static void add(std::string& s, const std::string& name) { s += (s.empty() ? "" : " ") + name; }

    engine::Scene* scene = nullptr;
    Node* bottom = nullptr;
    Node* top = nullptr;
    std::map<std::string, TouchListener*> listeners;
    std::string began, moved, ended;
};

TEST_F(EventDispatch, OrderAndClaiming) {
    for (const DispatchCase& c : kDispatch) {
        SCOPED_TRACE(c.name);
        director().reset();
        began.clear();
        moved.clear();
        ended.clear();
        build(c);
        auto& events = director().getEventDispatcher();
        // The positions play no part here, since these listeners ignore them. What began returned
        // decides who hears the move and the end.
        events.touchBegan({5, 5});
        events.touchMoved({6, 6});
        events.touchEnded({7, 7});
        EXPECT_EQ(began, c.began);
        EXPECT_EQ(moved, c.ended);  // only claimed touches move
        EXPECT_EQ(ended, c.ended);
    }
}

// top is third in line, after F-2 and F-1. From its press callback it takes out F1 and bottom
// before their turn, so F2 is the only later listener that still hears the press.
TEST_F(EventDispatch, RemovalDuringDispatchIsSafe) {
    build(kDispatch[0]);
    frames(1);  // the pool lets go: removing a node now frees it
    auto& events = director().getEventDispatcher();
    // The dispatcher holds this same listener object, so replacing its callback takes effect
    // without registering it again.
    listeners["top"]->began = [&](engine::Touch&) {
        add(began, "top");
        events.remove(listeners["F1"]);
        bottom->removeFromParent();  // frees bottom and with it its listener
        return true;
    };
    listeners["top"]->ended = [&](engine::Touch&) {
        add(ended, "top");
        events.remove(listeners["top"]);
    };
    events.touchBegan({1, 1});
    events.touchEnded({1, 1});
    EXPECT_EQ(began, "F-2 F-1 top F2");
    EXPECT_EQ(ended, "top");
    // Six listeners were added; F1, bottom and top are gone, which leaves F-2, F-1 and F2.
    EXPECT_EQ(events.count(), 3u);
}

// A node-bound listener may be registered while its node is loose, but it stays silent until the
// node is in the running scene. The same registration then works without being repeated.
TEST_F(EventDispatch, NodesOutsideTheRunningSceneHearNothing) {
    runScene();
    Node* loose = Node::create();
    int calls = 0;
    auto* l = TouchListener::create();
    // The comma operator counts the call and then returns false, so the touch is not claimed.
    l->began = [&](engine::Touch&) { return ++calls, false; };
    director().getEventDispatcher().addWithSceneGraphPriority(l, loose);
    director().getEventDispatcher().touchBegan({1, 1});
    EXPECT_EQ(calls, 0);
    director().getRunningScene()->addChild(loose);
    director().getEventDispatcher().touchBegan({1, 1});
    EXPECT_EQ(calls, 1);
}

TEST_F(EventDispatch, TouchCarriesWhereItStartedAndWas) {
    runScene();
    // Holds copies, so each entry keeps the touch as it was in that phase even though the
    // callbacks receive a reference.
    std::vector<engine::Touch> seen;
    auto* l = TouchListener::create();
    // Returning true claims the touch; without the claim the move and the cancel would not arrive
    // here.
    l->began = [&](engine::Touch& t) { return seen.push_back(t), true; };
    l->moved = [&](engine::Touch& t) { seen.push_back(t); };
    l->cancelled = [&](engine::Touch& t) { seen.push_back(t); };
    auto& events = director().getEventDispatcher();
    events.addWithFixedPriority(l, 1);
    events.touchBegan({10, 600});
    events.touchMoved({20, 610});
    events.touchCancelled({30, 620});
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[2].start, (engine::Vec2{10, 600}));
    // start stays at the press, while previous is the location of the phase just before: the move
    // to (20, 610).
    EXPECT_EQ(seen[2].previous, (engine::Vec2{20, 610}));
    EXPECT_EQ(seen[2].getLocation(), (engine::Vec2{30, 620}));
    // The view counts y down from the top, so in a scene 640 points high a y of 620 becomes 640 -
    // 620 = 20.
    EXPECT_EQ(seen[2].getLocationInView(), (engine::Vec2{30, 20}));
}

// Key callbacks return nothing and so cannot claim: both key listeners hear the press, the scene's
// first and the one with priority 5 after it. The second has no released callback, so the release
// adds only "up ".
TEST_F(EventDispatch, KeysAndAccelerationReachEveryListener) {
    engine::Scene* s = runScene();
    auto& events = director().getEventDispatcher();
    std::string heard;
    auto* back = engine::KeyListener::create();
    back->pressed = [&](engine::Key k) { heard += k == engine::Key::Back ? "back+" : "other+"; };
    back->released = [&](engine::Key) { heard += "up "; };
    auto* also = engine::KeyListener::create();
    also->pressed = [&](engine::Key) { heard += "also "; };
    events.addWithSceneGraphPriority(back, s);
    events.addWithFixedPriority(also, 5);
    events.addWithFixedPriority(engine::AccelerationListener::create([&](const engine::Acceleration& a) {
        // The cast gives "tilt2"; std::to_string on the float itself would give "tilt2.000000".
        heard += "tilt" + std::to_string(static_cast<int>(a.x));
    }), -3);
    events.key(engine::Key::Back, true);
    events.key(engine::Key::Back, false);
    events.acceleration({2, 0, 0, 0});
    EXPECT_EQ(heard, "back+also up tilt2");
    events.removeForNode(s);
    // Only back was bound to the scene node. The two fixed-priority listeners belong to no node
    // and stay.
    EXPECT_EQ(events.count(), 2u);
    events.removeAll();
    EXPECT_EQ(events.count(), 0u);
}

// By default only the node's own listener goes, so the count falls from 2 to 1 and the kid keeps
// its own. Adding one to the parent again makes 2, and with the flag set both go.
TEST_F(EventDispatch, RemoveForNodeCanTakeDescendants) {
    Node* parent = Node::create();
    Node* kid = Node::create();
    parent->addChild(kid);
    auto& events = director().getEventDispatcher();
    events.addWithSceneGraphPriority(TouchListener::create(), parent);
    events.addWithSceneGraphPriority(TouchListener::create(), kid);
    events.removeForNode(parent);
    EXPECT_EQ(events.count(), 1u);
    events.addWithSceneGraphPriority(TouchListener::create(), parent);
    events.removeForNode(parent, true);
    EXPECT_EQ(events.count(), 0u);
}

}  // namespace
