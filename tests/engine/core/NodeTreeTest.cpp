/*
 * Checks the node tree: child order, refused additions, draw order, inherited opacity and colour,
 * and how nodes enter and exit with the running scene. Orders are compared as strings of node
 * names or through a journal that the test nodes write to. Later tests look at what removal does
 * to actions, schedules and listeners, and at scene lookup and physics bodies. A created node is
 * freed once the pool has let go and no parent or RefPtr holds it, which is why several tests step
 * a frame.
 */
#include "CoreTestSupport.h"

#include <engine/Actions.h>
#include <engine/Events.h>

namespace {

using coretest::CoreTest;
using coretest::JournalNode;
using engine::Node;

std::string names(const std::vector<Node*>& nodes) {
    std::string s;
    for (Node* n : nodes) s += (s.empty() ? "" : " ") + n->getName();
    return s;
}

// Gives the names in the order the nodes would be drawn, first drawn first; the collected draw
// states are not used here.
std::string drawNames(Node* root) {
    std::vector<std::pair<Node*, engine::DrawState>> order;
    Node::collectDrawOrder(root, order);
    std::string s;
    for (auto& [n, st] : order) s += (s.empty() ? "" : " ") + n->getName();
    return s;
}

Node* named(const char* name) {
    Node* n = Node::create();
    n->setName(name);
    return n;
}

using NodeTree = CoreTest;

// b and e share z -1, a and c share 0, and d has 2, so equal values keep the order in which they
// were added. Raising a to 3 moves it behind d.
TEST_F(NodeTree, ChildrenSortByZThenArrival) {
    Node* root = named("root");
    const std::pair<const char*, int> adds[] = {{"a", 0}, {"b", -1}, {"c", 0}, {"d", 2}, {"e", -1}};
    for (auto [name, z] : adds) root->addChild(named(name), z);
    EXPECT_EQ(names(root->getChildren()), "b e a c d");
    root->getChildByName("a")->setLocalZOrder(3);
    EXPECT_EQ(names(root->getChildren()), "b e c d a");
    root->getChildByName("e")->setLocalZOrder(-1);  // unchanged z keeps the place
    EXPECT_EQ(names(root->getChildren()), "b e c d a");
    root->getChildByName("d")->setTag(7);
    EXPECT_EQ(root->getChildByTag(7)->getName(), "d");
    EXPECT_EQ(root->getChildByName("zz"), nullptr);
}

TEST_F(NodeTree, BadAdditionsAreRefusedWithALogLine) {
    Node* a = named("a");
    Node* b = named("b");
    a->addChild(b);
    Node* other = named("other");
    other->addChild(b);  // already has a parent
    EXPECT_EQ(b->getParent(), a);
    // a has no parent, so the check for an existing parent lets it through and only the loop check
    // can refuse it.
    b->addChild(a);  // would make a loop
    EXPECT_EQ(a->getParent(), nullptr);
    // A null child is ignored, and b stays the only one.
    a->addChild(nullptr);
    EXPECT_EQ(a->getChildren().size(), 1u);
    EXPECT_TRUE(logged("node: \"b\" already has a parent"));
    EXPECT_TRUE(logged("cannot be added inside itself"));
}

// build hangs its nodes under the root it is given; order is the text expected from drawNames()
// for that root.
struct DrawOrderCase {
    const char* name;
    void (*build)(Node* root);
    const char* order;
};

// A child with negative z comes before its own parent but not before its grandparent: under
// follows root and precedes p. Global z sorts across the whole tree: b at -1 comes before root at
// 0, then a and c at 1 in tree order.
const DrawOrderCase kDrawOrders[] = {
    {"below-zero children before their parent",
     [](Node* r) {
         Node* p = named("p");
         r->addChild(p);
         p->addChild(named("over"), 1);
         p->addChild(named("under"), -1);
     },
     "root under p over"},
    {"global z lifts a node above the tree, ties keep tree order",
     [](Node* r) {
         Node* a = named("a");
         Node* b = named("b");
         Node* c = named("c");
         r->addChild(a);
         r->addChild(b);
         r->addChild(c);
         a->setGlobalZOrder(1);
         b->setGlobalZOrder(-1);
         c->setGlobalZOrder(1);
     },
     "b root a c"},
    {"hidden nodes take their subtree with them",
     [](Node* r) {
         Node* h = named("hidden");
         h->addChild(named("kid"));
         h->setVisible(false);
         r->addChild(h);
         r->addChild(named("shown"));
     },
     "root shown"},
};

TEST_F(NodeTree, DrawOrder) {
    for (const DrawOrderCase& c : kDrawOrders) {
        SCOPED_TRACE(c.name);
        Node* root = named("root");
        c.build(root);
        EXPECT_EQ(drawNames(root), c.order);
    }
}

// Opacities multiply as fractions of 255: 128 * 128 / 255 is about 64.25, kept as 64. Colour
// channels do the same, so red is 255 * 128 / 255 = 128, and blue is 0 because the root's blue is
// 0.
TEST_F(NodeTree, OpacityAndTintCascade) {
    Node* root = named("root");
    Node* child = named("child");
    root->addChild(child);
    root->setOpacity(128);
    child->setOpacity(128);
    root->setColor({255, 128, 0});
    child->setColor({128, 255, 255});
    root->setPosition(10, 0);
    child->setPosition(0, 5);
    std::vector<std::pair<Node*, engine::DrawState>> order;
    Node::collectDrawOrder(root, order);
    ASSERT_EQ(order.size(), 2u);
    // Refers into order, so it must not be used after order is filled again further down.
    const engine::DrawState& s = order[1].second;
    EXPECT_EQ(s.opacity, 64);
    EXPECT_EQ(s.color, (engine::Color3B{128, 128, 0}));
    EXPECT_EQ(s.world.apply({0, 0}), (engine::Vec2{10, 5}));
    // A subtree starts from what its ancestors give it.
    Node::collectDrawOrder(child, order);
    // order still held two entries before the call, so a size of 1 shows that collectDrawOrder
    // empties the vector first.
    ASSERT_EQ(order.size(), 1u);
    EXPECT_EQ(order[0].second.opacity, 64);
    // The hidden root lies above the node where collecting starts, and still nothing is drawn.
    root->setVisible(false);
    Node::collectDrawOrder(child, order);
    EXPECT_TRUE(order.empty());
}

TEST_F(NodeTree, LifecycleFollowsTheRunningScene) {
    engine::Scene* scene = runScene();
    JournalNode* parent = JournalNode::create(journal, "parent");
    parent->addChild(JournalNode::create(journal, "kid"));
    EXPECT_FALSE(parent->isRunning());
    scene->addChild(parent);  // a running parent makes the child enter at once
    EXPECT_TRUE(parent->isRunning());
    // Entering takes two passes over the subtree: every node gets enter, parent first, before the
    // first one gets entered.
    EXPECT_EQ(journal, (std::vector<std::string>{"parent.enter", "kid.enter", "parent.entered", "kid.entered"}));
    journal.clear();
    JournalNode* late = JournalNode::create(journal, "late");
    parent->addChild(late);
    EXPECT_EQ(journal, (std::vector<std::string>{"late.enter", "late.entered"}));
    journal.clear();
    parent->removeFromParent();
    // late can still be read because no frame has passed since it was created, so the pool has not
    // let go of the subtree.
    EXPECT_FALSE(late->isRunning());
    frames(1);  // nothing holds the subtree any more
    // Exits run parent first, and the parent is freed before its children, since they lose their
    // last holder only when it goes.
    EXPECT_EQ(journal, (std::vector<std::string>{"parent.exit", "kid.exit", "late.exit", "parent.freed",
                                                 "kid.freed", "late.freed"}));
}

// Each running frame adds 2 to calls, one from the action and one from the schedule. Removal
// without cleanup only pauses both, so the frame after re-adding makes it 4; with cleanup both are
// gone and it stays at 2.
TEST_F(NodeTree, CleanupDecidesWhetherActionsSurviveRemoval) {
    engine::Scene* scene = runScene();
    for (bool cleanup : {true, false}) {
        SCOPED_TRACE(cleanup ? "with cleanup" : "without cleanup");
        // Holds the node while it is out of the scene; otherwise the two frames stepped there
        // would free it. The kid lives on as its child.
        engine::RefPtr<Node> n(Node::create());
        Node* kid = Node::create();
        n->addChild(kid);
        scene->addChild(n.get());
        int calls = 0;
        kid->runAction(engine::repeatForever(engine::call([&] { ++calls; })));
        kid->schedule([&](float) { ++calls; }, 0, "tick");
        frames(1);
        EXPECT_EQ(calls, 2);
        n->removeFromParent(cleanup);
        frames(2);  // not running: nothing steps
        EXPECT_EQ(calls, 2);
        scene->addChild(n.get());
        frames(1);
        EXPECT_EQ(calls, cleanup ? 2 : 4);
        EXPECT_EQ(kid->getNumberOfRunningActions(), cleanup ? 0u : 1u);
        EXPECT_EQ(kid->isScheduled("tick"), !cleanup);
        // Takes the node out before calls goes out of scope, because the callbacks hold a
        // reference to it.
        n->removeFromParent();
    }
}

TEST_F(NodeTree, DestroyedNodeTakesItsListenersAlong) {
    auto& events = director().getEventDispatcher();
    Node* n = Node::create();
    events.addWithSceneGraphPriority(engine::TouchListener::create(), n);
    events.addWithFixedPriority(engine::TouchListener::create(), 1);
    EXPECT_EQ(events.count(), 2u);
    // The pool was the only holder of n, so this frame frees it and its listener goes too, while
    // the fixed-priority one stays.
    frames(1);  // n was never added anywhere
    EXPECT_EQ(events.count(), 1u);
}

TEST_F(NodeTree, SceneFindsItsNodesAndCountsBodies) {
    engine::Scene* scene = engine::Scene::createWithPhysics();
    Node* a = Node::create();
    Node* b = Node::create();
    scene->addChild(a);
    a->addChild(b);
    // The body hangs on a grandchild of the scene, so the count shows that nested nodes are
    // reached as well.
    b->setPhysicsBody(engine::PhysicsBody::createEdgeBox({10, 10}, {}, 1));
    EXPECT_EQ(b->getScene(), scene);
    EXPECT_EQ(Node::create()->getScene(), nullptr);
    ASSERT_NE(scene->getPhysicsWorld(), nullptr);
    EXPECT_EQ(scene->getPhysicsWorld()->bodyCount(), 1u);
    EXPECT_EQ(engine::Scene::create()->getPhysicsWorld(), nullptr);
    EXPECT_EQ(scene->getContentSize(), (engine::Size{960, 640}));
}

}  // namespace
