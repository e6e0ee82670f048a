#pragma once
// Finding nodes for scripts: "@a/b" is child "b" of the first node named "a" met depth-first in
// the running scene (children in their draw order), "@" alone is the scene's layer (its first
// child). Touches aim at the centre of a node's world box.
#include <engine/Geometry.h>
#include <engine/Node.h>

#include <string>

namespace automation {

/// The node at `path` (written without the @) under `scene`, or nullptr.
engine::Node* findNode(engine::Node* scene, const std::string& path);

/// The node's own box (0, 0, width, height) mapped into world space (design points).
engine::Rect worldBox(const engine::Node* node);

}  // namespace automation
