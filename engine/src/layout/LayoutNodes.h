#pragma once
// The node kinds a layout file can name, and the root that remembers where it came from.
//
// The root is the file's own node type with a record mixed in, rather than an entry in a side
// table: the record then dies with the node, so a later node at the same address can never
// inherit a stale file name or placeholders.
#include <engine/Node.h>
#include <engine/Particles.h>
#include <engine/Sprite.h>

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine::layout {

/// What a loaded root remembers: its file, and the stand-ins handed out for lookups that
/// missed (alive as long as the root).
class RootRecord {
public:
    virtual ~RootRecord() = default;
    std::string layoutFile;
    std::vector<RefPtr<Node>> placeholders;
};

template <class Base>
class Rooted final : public Base, public RootRecord {
public:
    Rooted() = default;
    void loadParticles(const std::string& plist)
        requires std::is_base_of_v<ParticleEmitter, Base>
    {
        this->loadFile(plist);
    }
};

/// A node of `Base` made through its protected constructor, for kinds whose public factory
/// insists on a file (a progress bar with no picture yet).
template <class Base>
Base* makeBare() {
    struct Bare final : Base {
        Bare() = default;
    };
    return makeAutoreleased<Bare>();
}

/// The record of `node` when it is a loaded root, else nullptr.
RootRecord* recordOf(Node* node);

/// True for the four type names layout files use.
bool isKnownType(std::string_view type);

/// A fresh node of a layout type name (unknown names give a plain node); with `asRoot` it
/// carries a record for `file`. Particle emitters load `particleFile` ("" for none).
Node* makeOfType(std::string_view type, bool asRoot, const std::string& file,
                 const std::string& particleFile);

}  // namespace engine::layout
