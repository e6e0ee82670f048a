/*
 * Resolves script paths to nodes and gives nodes their world-space boxes. The first name may match
 * at any depth; each later one must be a child of the node before it.
 */
#include "program/automation/NodePath.h"

namespace automation {
namespace {

// A child's whole subtree is searched before its next sibling, so a deep match under the first
// child beats a direct second child.
engine::Node* firstNamed(engine::Node* under, const std::string& name) {
    for (engine::Node* child : under->getChildren()) {
        if (child->getName() == name) return child;
        if (engine::Node* found = firstNamed(child, name)) return found;
    }
    return nullptr;
}

}  // namespace

engine::Node* findNode(engine::Node* scene, const std::string& path) {
    if (!scene) return nullptr;
    if (path.empty()) return scene->getChildren().empty() ? nullptr : scene->getChildren().front();

    std::size_t slash = path.find('/');
    engine::Node* node = firstNamed(scene, path.substr(0, slash));
    // For "a/b", the first pass looks up "b" and leaves slash at npos, which ends the loop.
    while (node && slash != std::string::npos) {
        const std::size_t start = slash + 1;
        slash = path.find('/', start);
        node = node->getChildByName(path.substr(start, slash == std::string::npos ? slash : slash - start));
    }
    return node;
}

engine::Rect worldBox(const engine::Node* node) {
    const engine::Size size = node->getContentSize();
    return node->getNodeToWorldTransform().applyToRect({0, 0, size.width, size.height});
}

}  // namespace automation
