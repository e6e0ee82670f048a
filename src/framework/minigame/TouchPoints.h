#pragma once
// The two points every activity's touch handler works with, and the two ways a node is hit.
//
// The scene point is the touch in the layer's own space: it follows the layer when the banner
// squeezes it, so nodes sitting on the layer (or on a layout root placed at the origin without
// scale) are hit by it. The world point is the touch as the screen has it; nodes deep inside a
// tree are hit by taking it into their parent's space, the space their bounding box is in.
//
// A node that is not in the scene graph (the stand-in a layout hands back for a node it lacks, a
// button not placed yet) is never hit.
#include <engine/Director.h>
#include <engine/Events.h>
#include <engine/Node.h>

namespace minigame {

inline engine::Vec2 worldPoint(const engine::Touch& touch) {
    return engine::Director::instance().convertToGL(touch.getLocationInView());
}

inline engine::Vec2 scenePoint(const engine::Node* layer, const engine::Touch& touch) {
    return layer->convertToNodeSpace(worldPoint(touch));
}

/// `node`'s box holds `scenePoint` (for nodes on the layer or on an unscaled root at the origin).
inline bool hitInScene(const engine::Node* node, engine::Vec2 scenePoint) {
    return node && node->getParent() && node->getBoundingBox().containsPoint(scenePoint);
}

/// `node`'s box holds `worldPoint` taken into its parent's space (for nodes inside a tree).
inline bool hitInParent(const engine::Node* node, engine::Vec2 worldPoint) {
    if (!node || !node->getParent()) return false;
    return node->getBoundingBox().containsPoint(node->getParent()->convertToNodeSpace(worldPoint));
}

}  // namespace minigame
