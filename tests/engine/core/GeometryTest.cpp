/*
 * Checks rectangle edges, node transforms and affine matrices against numbers worked out by hand.
 * The node tests set position, anchor, scale and rotation on small trees and compare point
 * conversions with the expected results, allowing for rounding. Rotation is clockwise with y
 * pointing up, so a quarter turn takes (100, 0) to (0, -100). There is no shared fixture here, so
 * the tests that create nodes drain the autorelease pool themselves.
 */
#include "CoreTestSupport.h"

#include <engine/Geometry.h>
#include <engine/Node.h>

namespace {

using engine::Rect;
using engine::Vec2;

// Compares with a tolerance because a quarter turn through float sine and cosine need not land on
// exact whole numbers.
void expectRectNear(const Rect& got, const Rect& want) {
    EXPECT_NEAR(got.minX(), want.minX(), 1e-3f);
    EXPECT_NEAR(got.minY(), want.minY(), 1e-3f);
    EXPECT_NEAR(got.size.width, want.size.width, 1e-3f);
    EXPECT_NEAR(got.size.height, want.size.height, 1e-3f);
}

void expectVecNear(Vec2 got, Vec2 want) {
    EXPECT_NEAR(got.x, want.x, 1e-3f);
    EXPECT_NEAR(got.y, want.y, 1e-3f);
}

// The rectangle spans x 10 to 30 and y 10 to 20, and both ends belong to it, so (10, 10) and (30,
// 20) are inside.
TEST(RectTest, EdgesCountAsInside) {
    const Rect r(10, 10, 20, 10);
    struct Case { Vec2 p; bool inside; } cases[] = {
        {{10, 10}, true}, {{30, 20}, true}, {{20, 15}, true}, {{9.9f, 15}, false}, {{20, 20.1f}, false},
    };
    for (const auto& c : cases) EXPECT_EQ(r.containsPoint(c.p), c.inside) << c.p.x << "," << c.p.y;
    EXPECT_TRUE(r.intersectsRect({30, 20, 5, 5}));   // corners touch
    // Overlap in y alone is not enough: this one starts at x 30.5, past the right edge at 30.
    EXPECT_FALSE(r.intersectsRect({30.5f, 0, 5, 50}));
}

struct BoxCase {
    const char* name;
    Vec2 position, anchor;
    engine::Size size;
    float scaleX, scaleY, rotation;
    Rect box;
    Vec2 localPoint, worldPoint;  // a point of the node and where it lands in the parent
};

// In the row scaled about the anchor, 40 x 20 doubles to 80 x 40 around (100, 100), so the box
// starts at 100 - 40 = 60 and 100 - 20 = 80. The flipped row runs left from x 50 to 40, yet its
// box keeps a positive width.
const BoxCase kBoxes[] = {
    {"plain", {10, 20}, {0, 0}, {100, 50}, 1, 1, 0, {10, 20, 100, 50}, {100, 50}, {110, 70}},
    {"centred anchor", {100, 100}, {0.5f, 0.5f}, {40, 20}, 1, 1, 0, {80, 90, 40, 20}, {0, 0}, {80, 90}},
    {"scaled about the anchor", {100, 100}, {0.5f, 0.5f}, {40, 20}, 2, 2, 0, {60, 80, 80, 40}, {40, 20}, {140, 120}},
    {"non-uniform scale", {0, 0}, {0, 0}, {10, 10}, 2, 0.5f, 0, {0, 0, 20, 5}, {10, 10}, {20, 5}},
    // Clockwise on screen: the node's right edge turns to point down.
    {"rotated a quarter", {0, 0}, {0, 0}, {100, 50}, 1, 1, 90, {0, -100, 50, 100}, {100, 0}, {0, -100}},
    {"rotated about its centre", {200, 200}, {0.5f, 0.5f}, {100, 50}, 1, 1, 90, {175, 150, 50, 100}, {50, 25}, {200, 200}},
    {"flipped by negative scale", {50, 0}, {0, 0}, {10, 10}, -1, 1, 0, {40, 0, 10, 10}, {10, 0}, {40, 0}},
};

TEST(NodeTransform, BoundingBoxAndParentSpace) {
    for (const BoxCase& c : kBoxes) {
        SCOPED_TRACE(c.name);
        // The parent is never moved, scaled or turned, so world space and parent space are the
        // same here and one expected point serves for both.
        engine::Node* parent = engine::Node::create();
        engine::Node* n = engine::Node::create();
        parent->addChild(n);
        n->setPosition(c.position);
        n->setAnchorPoint(c.anchor);
        n->setContentSize(c.size);
        n->setScale(c.scaleX, c.scaleY);
        n->setRotation(c.rotation);
        expectRectNear(n->getBoundingBox(), c.box);
        expectVecNear(n->convertToWorldSpace(c.localPoint), c.worldPoint);
        expectVecNear(n->convertToNodeSpace(c.worldPoint), c.localPoint);
        // Frees this row's nodes before the next row makes its own.
        engine::autoreleasePool::drain();
    }
}

TEST(NodeTransform, NestedNodesComposeOuterLast) {
    engine::Node* outer = engine::Node::create();
    engine::Node* inner = engine::Node::create();
    engine::Node* leaf = engine::Node::create();
    outer->addChild(inner);
    inner->addChild(leaf);
    outer->setPosition(100, 100);
    outer->setRotation(90);
    inner->setScale(2);
    leaf->setPosition(10, 0);
    // (10, 0) doubled by the inner scale, turned clockwise, then moved.
    expectVecNear(leaf->convertToWorldSpace({0, 0}), {100, 80});
    expectVecNear(leaf->convertToNodeSpace({100, 80}), {0, 0});
    // A changed transform deep in the chain shows at once.
    inner->setScale(1);
    // The offset is now 10 instead of 20 and points down after the turn, so y is 100 - 10 = 90
    // where it was 100 - 20 = 80.
    expectVecNear(leaf->convertToWorldSpace({0, 0}), {100, 90});
    engine::autoreleasePool::drain();
}

// A zero scale has no inverse. The conversion is expected to hand the point back unchanged,
// without even taking off the position (30, 40).
TEST(NodeTransform, NodeScaledToNothingConvertsHarmlessly) {
    engine::Node* n = engine::Node::create();
    n->setPosition(30, 40);
    n->setScale(0);
    expectVecNear(n->convertToNodeSpace({5, 6}), {5, 6});
    engine::autoreleasePool::drain();
}

// The determinant is 0.5 * 0.7 + 1.2 * 2.0 = 2.75, so t can be inverted. move.after(t) applies t
// first and move second; the other order would also transform the offset (5, 6).
TEST(AffineTransformTest, InverseUndoesAndAfterComposes) {
    engine::AffineTransform t{0.5f, -1.2f, 2.0f, 0.7f, 13, -4};
    const Vec2 p{3, -8};
    expectVecNear(t.inverted().apply(t.apply(p)), p);
    engine::AffineTransform move{1, 0, 0, 1, 5, 6};
    expectVecNear(move.after(t).apply(p), t.apply(p) + Vec2{5, 6});
}

}  // namespace
