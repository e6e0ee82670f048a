/*
 * Answers questions about scenes by searching a list of rows by id. Names, factories and ways out
 * are all looked up through find, and activity walks the chain by calling follow repeatedly. The
 * table in force is chosen anew on each call to current.
 */
#include "framework/SceneRegistry.h"

#include <utility>

namespace framework {

namespace {
// One pointer for the whole program; the registry it points to must stay alive until use is called
// again.
const SceneRegistry* replacement = nullptr;
}

SceneRegistry::SceneRegistry(std::vector<SceneEntry> entries) : entries_(std::move(entries)) {}

const SceneRegistry& SceneRegistry::current() { return replacement ? *replacement : game(); }

void SceneRegistry::use(const SceneRegistry* registry) { replacement = registry; }

const SceneEntry* SceneRegistry::find(SceneId id) const {
    for (const SceneEntry& entry : entries_)
        if (entry.id == id) return &entry;
    return nullptr;
}

const char* SceneRegistry::nameOf(SceneId id) const {
    const SceneEntry* entry = find(id);
    return entry ? entry->name : "a scene not in the table";
}

bool SceneRegistry::exists(SceneId id) const {
    const SceneEntry* entry = find(id);
    return entry && entry->make;
}

SceneId SceneRegistry::follow(SceneId from, Way way) const {
    const SceneEntry* entry = find(from);
    if (!entry) return SceneId::None;
    return way == Way::Next ? entry->next : entry->home;
}

SceneId SceneRegistry::activity(int level) const {
    if (level < 1) return SceneId::None;
    SceneId id = follow(SceneId::Selection, Way::Next);
    // Level 1 takes no step here; a level past the chain's end stops at the first None.
    for (int k = 1; k < level && id != SceneId::None; ++k) id = follow(id, Way::Next);
    return id;
}

engine::Scene* SceneRegistry::make(SceneId id) const {
    const SceneEntry* entry = find(id);
    return entry && entry->make ? entry->make() : nullptr;
}

}  // namespace framework
