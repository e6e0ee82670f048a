// Finding nodes of a loaded layout by path, and the stand-ins for paths it lacks.
#include "LayoutNodes.h"

#include <engine/Layout.h>
#include <engine/Log.h>

namespace engine::layout {

namespace {

/// Stand-ins asked for under nodes that belong to no loaded layout. Never freed: they must
/// outlive every caller, and freeing nodes at exit would race the engine's own singletons.
std::vector<RefPtr<Node>>& orphanPlaceholders() {
    static auto* kept = new std::vector<RefPtr<Node>>();
    return *kept;
}

/// The loaded root `node` belongs to (itself included), or nullptr.
RootRecord* enclosingRecord(Node* node) {
    for (; node; node = node->getParent())
        if (RootRecord* record = recordOf(node)) return record;
    return nullptr;
}

}  // namespace

Node* lookup(Node* root, const std::string& path) {
    Node* node = root;
    std::size_t begin = 0;
    while (node && begin <= path.size()) {
        std::size_t end = path.find('/', begin);
        if (end == std::string::npos) end = path.size();
        // Empty steps ("a//b", a leading or trailing slash) stay where they are.
        if (end > begin) node = node->getChildByName(path.substr(begin, end - begin));
        begin = end + 1;
    }
    return node;
}

std::string sourceOf(Node* root) {
    RootRecord* record = recordOf(root);
    return record ? record->layoutFile : std::string();
}

Node* placeholder(Node* root, const std::string& path, const char* type) {
    RootRecord* record = enclosingRecord(root);
    reportMissing("node", path, record ? record->layoutFile : std::string());
    auto& kept = record ? record->placeholders : orphanPlaceholders();
    const std::string_view wanted = type && isKnownType(type) ? type : "node";
    // The game looks some nodes up again on every touch; hand back the same stand-in while it
    // is still detached instead of piling up new ones.
    for (const RefPtr<Node>& p : kept)
        if (!p->getParent() && p->getName() == path && wanted == p->typeName()) return p.get();
    Node* stand = makeOfType(wanted, false, "", "");
    stand->setName(path);
    kept.emplace_back(stand);
    return stand;
}

}  // namespace engine::layout
