/*
 * Turns a node tree into lists of world-space boxes that touches can be aimed at or kept away
 * from. Both walks are depth-first with a parent before its children and take each box from
 * worldBox, but one clips to the screen and prunes hidden subtrees while the other matches by name
 * alone. insideAny tests a point against either list.
 */
#include "program/automation/MonkeyTargets.h"

#include "program/automation/NodePath.h"

#include <algorithm>

namespace automation {
namespace {

constexpr const char* kQuitButtonName = "yes";

// The overlap of two boxes; an empty box when they do not overlap.
engine::Rect overlap(const engine::Rect& a, const engine::Rect& b) {
    const float x0 = std::max(a.minX(), b.minX()), x1 = std::min(a.maxX(), b.maxX());
    const float y0 = std::max(a.minY(), b.minY()), y1 = std::min(a.maxY(), b.maxY());
    // Boxes that only share an edge count as apart: spans 0 to 10 and 10 to 20 give x0 = x1 = 10,
    // so the result is empty.
    if (!(x1 > x0 && y1 > y0)) return {};
    return {x0, y0, x1 - x0, y1 - y0};
}

void collectVisible(engine::Node* node, const engine::Rect& screen, std::vector<engine::Rect>& out) {
    for (engine::Node* child : node->getChildren()) {
        if (!child->isVisible()) continue;
        const engine::Rect part = overlap(worldBox(child), screen);
        if (part.size.width > 0 && part.size.height > 0) out.push_back(part);
        // Descends even when the node itself is off screen, because a child's box may reach
        // outside its parent's.
        collectVisible(child, screen, out);
    }
}

void collectQuit(engine::Node* node, std::vector<engine::Rect>& out) {
    for (engine::Node* child : node->getChildren()) {
        if (child->getName() == kQuitButtonName) out.push_back(worldBox(child));
        collectQuit(child, out);
    }
}

}  // namespace

std::vector<engine::Rect> reachableBoxes(engine::Node* root, const engine::Rect& screen) {
    std::vector<engine::Rect> boxes;
    if (root && root->isVisible()) collectVisible(root, screen, boxes);
    return boxes;
}

std::vector<engine::Rect> quitBoxes(engine::Node* root) {
    std::vector<engine::Rect> boxes;
    if (root) collectQuit(root, boxes);
    return boxes;
}

bool insideAny(const std::vector<engine::Rect>& boxes, engine::Vec2 p) {
    return std::any_of(boxes.begin(), boxes.end(), [p](const engine::Rect& b) {
        return p.x >= b.minX() && p.x <= b.maxX() && p.y >= b.minY() && p.y <= b.maxY();
    });
}

}  // namespace automation
