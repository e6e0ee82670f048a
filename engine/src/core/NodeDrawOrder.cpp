// The order nodes are drawn (and touched) in, with the state each is drawn with.
#include <engine/Node.h>

#include <algorithm>
#include <cstdint>

namespace engine {

namespace {

std::uint8_t multiply(std::uint8_t a, std::uint8_t b) {
    return static_cast<std::uint8_t>((a * b + 127) / 255);
}

DrawState childState(const DrawState& parent, const Node* n) {
    DrawState s;
    s.world = parent.world.after(n->getNodeToParentTransform());
    s.opacity = multiply(parent.opacity, n->getOpacity());
    const Color3B c = n->getColor();
    s.color = {multiply(parent.color.r, c.r), multiply(parent.color.g, c.g), multiply(parent.color.b, c.b)};
    return s;
}

struct Walk {
    std::vector<std::pair<Node*, DrawState>>& out;
    float firstZ = 0;
    bool mixedZ = false;

    // Tree order: children below zero, the node, then the rest.
    void visit(Node* n, const DrawState& parent) {
        if (!n->isVisible()) return;
        const DrawState s = childState(parent, n);
        const auto& kids = n->getChildren();
        std::size_t i = 0;
        for (; i < kids.size() && kids[i]->getLocalZOrder() < 0; ++i) visit(kids[i], s);
        if (out.empty()) firstZ = n->getGlobalZOrder();
        else if (n->getGlobalZOrder() != firstZ) mixedZ = true;
        out.emplace_back(n, s);
        for (; i < kids.size(); ++i) visit(kids[i], s);
    }
};

// The state the root inherits from its ancestors; false when one of them is hidden.
bool inherited(const Node* root, DrawState& s) {
    std::vector<const Node*> chain;
    for (const Node* p = root->getParent(); p; p = p->getParent()) {
        if (!p->isVisible()) return false;
        chain.push_back(p);
    }
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) s = childState(s, *it);
    return true;
}

// Stable by global z, without the allocation std::stable_sort makes on every call.
void sortByGlobalZ(std::vector<std::pair<Node*, DrawState>>& out) {
    static std::vector<std::pair<float, std::uint32_t>> keys;
    static std::vector<std::pair<Node*, DrawState>> sorted;
    keys.clear();
    for (std::size_t i = 0; i < out.size(); ++i)
        keys.emplace_back(out[i].first->getGlobalZOrder(), static_cast<std::uint32_t>(i));
    std::sort(keys.begin(), keys.end());
    sorted.clear();
    for (const auto& k : keys) sorted.push_back(out[k.second]);
    out.swap(sorted);
}

}  // namespace

void Node::collectDrawOrder(Node* root, std::vector<std::pair<Node*, DrawState>>& out) {
    out.clear();
    if (!root) return;
    DrawState top;
    if (root->getParent() && !inherited(root, top)) return;
    Walk walk{out};
    walk.visit(root, top);
    if (walk.mixedZ) sortByGlobalZ(out);
}

}  // namespace engine
