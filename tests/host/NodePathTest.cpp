#include "program/automation/NodePath.h"

#include <engine/Node.h>
#include <engine/Ref.h>
#include <engine/Scene.h>

#include <gtest/gtest.h>

using automation::findNode;
using automation::worldBox;

namespace {

// scene
//   layer "Splash"          (first child: what "@" means)
//     panel "a"
//       "x"                 (a/x)
//     group "g"
//       "a"                 (a second "a", deeper and later: never the first)
//         "b"
//       "b"                 (g/b)
class NodePath : public testing::Test {
protected:
    void SetUp() override {
        scene = engine::Scene::create();
        holder = scene;
        layer = add(scene, "layer");
        a = add(layer, "a");
        ax = add(a, "x");
        g = add(layer, "g");
        deepA = add(g, "a");
        deepAb = add(deepA, "b");
        gb = add(g, "b");
    }
    void TearDown() override { engine::autoreleasePool::drain(); }

    engine::Node* add(engine::Node* parent, const std::string& name) {
        engine::Node* n = engine::Node::create();
        n->setName(name);
        parent->addChild(n);
        return n;
    }

    engine::RefPtr<engine::Scene> holder;
    engine::Scene* scene = nullptr;
    engine::Node *layer, *a, *ax, *g, *deepA, *deepAb, *gb;
};

TEST_F(NodePath, ResolvesPathsInTreeOrder) {
    const std::pair<const char*, engine::Node*> cases[] = {
        {"", layer},      {"a", a},   {"a/x", ax},        {"g/a/b", deepAb},
        {"g/b", gb},      {"b", deepAb}, {"layer/g", g},
    };
    for (const auto& [path, want] : cases) EXPECT_EQ(findNode(scene, path), want) << path;
}

TEST_F(NodePath, MissesGiveNull) {
    // "a/b": only the FIRST "a" counts, and it has no "b", even though the second "a" does.
    for (const char* path : {"a/b", "nothing", "a/x/y", "x/", "g//b"})
        EXPECT_EQ(findNode(scene, path), nullptr) << path;
    EXPECT_EQ(findNode(nullptr, "a"), nullptr);
    EXPECT_EQ(findNode(engine::Scene::create(), ""), nullptr);
}

TEST_F(NodePath, WorldBoxFollowsEveryAncestor) {
    layer->setPosition(100, 50);
    a->setContentSize({40, 20});
    a->setAnchorPoint({0.5f, 0.5f});
    a->setPosition(10, 10);
    a->setScale(2, 0.5f);
    const engine::Rect box = worldBox(a);
    EXPECT_FLOAT_EQ(box.minX(), 100 + 10 - 40);
    EXPECT_FLOAT_EQ(box.minY(), 50 + 10 - 5);
    EXPECT_FLOAT_EQ(box.size.width, 80);
    EXPECT_FLOAT_EQ(box.size.height, 10);
}

}  // namespace
