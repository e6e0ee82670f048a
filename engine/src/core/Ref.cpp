#include <engine/Log.h>
#include <engine/Ref.h>

#include <vector>

namespace engine {

namespace {
// Two buffers swapped at every drain so that objects autoreleased while the pool drains (a
// destructor making a node) wait for the next frame and no drain allocates once warm.
std::vector<Ref*>& pool() {
    static auto* p = new std::vector<Ref*>();
    return *p;
}
std::vector<Ref*>& spare() {
    static auto* p = new std::vector<Ref*>();
    return *p;
}
}  // namespace

Ref::~Ref() = default;

void Ref::retain() { ++refs_; }

void Ref::release() {
    if (refs_ == 0) {
        logLine("ref", "release of an object that has no owner left");
        return;
    }
    if (--refs_ == 0) delete this;
}

Ref* Ref::autorelease() {
    pool().push_back(this);
    return this;
}

namespace autoreleasePool {

void drain() {
    std::vector<Ref*>& batch = spare();
    batch.swap(pool());
    for (Ref* r : batch) r->release();
    batch.clear();
}

std::size_t pending() { return pool().size(); }

}  // namespace autoreleasePool
}  // namespace engine
