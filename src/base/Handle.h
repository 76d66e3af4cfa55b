// Generation-checked handles. Anything that others may refer to derives from HandleTarget; a
// Handle<T> finds it while it lives and is none afterwards, yet stays comparable and hashable.
#pragma once

#include <cstdint>
#include <functional>
#include <type_traits>

namespace zx {

/// A slot in the process-wide table of handle targets. Main thread only.
struct HandleId {
    uint32_t slot = 0;  // 0 is never used, so a default id is none
    uint32_t generation = 0;

    bool operator==(const HandleId&) const = default;
};

class HandleTarget {
public:
    HandleTarget();
    HandleTarget(const HandleTarget&) : HandleTarget() {}
    HandleTarget& operator=(const HandleTarget&) { return *this; }
    virtual ~HandleTarget();

    HandleId Id() const { return id_; }

protected:
    /// Makes every handle to this target none now, though the object lives on until it is freed.
    void RetireHandles();

private:
    HandleId id_;
    bool retired_ = false;
};

namespace detail {
HandleTarget* ResolveHandle(HandleId id);
}

template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(const T* target) : id_(target ? static_cast<const HandleTarget*>(target)->Id() : HandleId{}) {}
    Handle(const T& target) : Handle(&target) {}
    template <class U>
    requires std::is_base_of_v<T, U> Handle(const Handle<U>& other) : id_(other.Id()) {}

    /// The target, or null once it has been destroyed.
    T* Get() const {
        static_assert(std::is_base_of_v<HandleTarget, T>);
        return static_cast<T*>(detail::ResolveHandle(id_));
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool Alive() const { return Get() != nullptr; }
    /// True for a handle that never pointed at anything.
    bool IsNull() const { return id_.slot == 0; }

    HandleId Id() const { return id_; }
    bool operator==(const Handle& o) const { return id_ == o.id_; }

private:
    HandleId id_;
};

}  // namespace zx

template <>
struct std::hash<zx::HandleId> {
    size_t operator()(zx::HandleId id) const noexcept { return (size_t(id.generation) << 32) ^ id.slot; }
};
template <class T>
struct std::hash<zx::Handle<T>> {
    size_t operator()(const zx::Handle<T>& h) const noexcept { return std::hash<zx::HandleId>{}(h.Id()); }
};
