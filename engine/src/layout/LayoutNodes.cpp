/*
 * Maps layout type names to engine nodes: makeOfType picks the kind, and asRoot decides whether
 * the node also carries a RootRecord with the file name. recordOf finds that record again from a
 * plain Node pointer.
 */
#include "LayoutNodes.h"

namespace engine::layout {

namespace {

template <class Base>
Base* makeRooted(const std::string& file) {
    auto* node = makeAutoreleased<Rooted<Base>>();
    node->layoutFile = file;
    return node;
}

Node* makeEmitter(bool asRoot, const std::string& file, const std::string& particleFile) {
    if (!asRoot) return particleFile.empty() ? ParticleEmitter::create() : ParticleEmitter::create(particleFile);
    auto* node = makeAutoreleased<Rooted<ParticleEmitter>>();
    node->layoutFile = file;
    node->loadParticles(particleFile);
    return node;
}

}  // namespace

// A cast across to a class that is no base of Node: it succeeds only for nodes that also derive
// from RootRecord, such as those made as Rooted, and a null node gives null.
RootRecord* recordOf(Node* node) { return dynamic_cast<RootRecord*>(node); }

bool isKnownType(std::string_view type) {
    return type == "node" || type == "sprite" || type == "progressbar" || type == "particle";
}

Node* makeOfType(std::string_view type, bool asRoot, const std::string& file,
                 const std::string& particleFile) {
    if (type == "sprite") return asRoot ? makeRooted<Sprite>(file) : Sprite::create();
    if (type == "progressbar") return asRoot ? makeRooted<ProgressBar>(file) : makeBare<ProgressBar>();
    if (type == "particle") return makeEmitter(asRoot, file, particleFile);
    return asRoot ? makeRooted<Node>(file) : Node::create();
}

}  // namespace engine::layout
