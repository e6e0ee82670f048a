#pragma once
// Intrusive reference counting. Objects made by a `create` factory start with one reference held
// by the autorelease pool, which the director drains at the end of every frame: an object made and
// not added anywhere is freed then. Containers (a parent node, the texture cache, a running action
// list) retain what they hold. Scenes keep plain non-owning pointers to their nodes.
#include <cstddef>
#include <utility>

namespace engine {

class Ref {
public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    /// Adds one owner.
    void retain();
    /// Drops one owner; deletes the object when none is left.
    void release();
    /// Hands the creator's reference to the pool; released at the end of the current frame.
    Ref* autorelease();
    unsigned referenceCount() const { return refs_; }

protected:
    Ref() = default;
    virtual ~Ref();

private:
    unsigned refs_ = 1;
};

/// The end-of-frame pool.
namespace autoreleasePool {
/// Releases every object handed to the pool since the last drain.
void drain();
/// Number of objects waiting (tests).
std::size_t pending();
}  // namespace autoreleasePool

/// Owning smart pointer over Ref (retains on copy, releases on destruction).
template <class T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(T* p) : p_(p) { if (p_) p_->retain(); }
    RefPtr(const RefPtr& o) : RefPtr(o.p_) {}
    RefPtr(RefPtr&& o) noexcept : p_(std::exchange(o.p_, nullptr)) {}
    RefPtr& operator=(RefPtr o) noexcept { std::swap(p_, o.p_); return *this; }
    ~RefPtr() { if (p_) p_->release(); }
    T* get() const { return p_; }
    T* operator->() const { return p_; }
    T& operator*() const { return *p_; }
    explicit operator bool() const { return p_ != nullptr; }

private:
    T* p_ = nullptr;
};

/// Helper for `create` factories: new object, autoreleased.
template <class T, class... Args>
T* makeAutoreleased(Args&&... args) {
    T* t = new T(std::forward<Args>(args)...);
    t->autorelease();
    return t;
}

}  // namespace engine
