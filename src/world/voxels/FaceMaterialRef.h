// A material as a voxel face holds it: a slot number of four bytes where a shared pointer takes
// sixteen, so that a voxel's six faces share fewer cache lines. Every material that some face
// holds has a slot in one table, which keeps a shared pointer to it and counts the faces that hold
// it; the last face to let go frees the slot and, with it, the table's share of the material. So a
// material lives exactly as long as any face (in a store, an undo step or a copy) holds it or
// anyone else shares it. Slot 0 is no material.
//
// The table belongs to the thread of the app's logic, as the voxels do; its counts are plain.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace zx::render {
class Material;
}

namespace zx {

/// A render material as voxels refer to it: shared, and compared by identity. Null means none.
/// Faces keep their materials alive, as the world's other users of a material do.
using MaterialRef = std::shared_ptr<render::Material>;

class FaceMaterialRef {
public:
    FaceMaterialRef() noexcept = default;
    FaceMaterialRef(std::nullptr_t) noexcept {}
    FaceMaterialRef(const MaterialRef& material) : slot_(material ? Take(material) : 0) {}
    FaceMaterialRef(const FaceMaterialRef& o) noexcept : slot_(o.slot_) { Hold(slot_); }
    FaceMaterialRef(FaceMaterialRef&& o) noexcept : slot_(std::exchange(o.slot_, 0)) {}
    ~FaceMaterialRef() { Release(slot_); }

    FaceMaterialRef& operator=(const FaceMaterialRef& o) noexcept {
        Hold(o.slot_);
        Release(std::exchange(slot_, o.slot_));
        return *this;
    }
    FaceMaterialRef& operator=(FaceMaterialRef&& o) noexcept {
        if (this != &o) Release(std::exchange(slot_, std::exchange(o.slot_, 0)));
        return *this;
    }
    FaceMaterialRef& operator=(const MaterialRef& material) { return *this = FaceMaterialRef(material); }
    FaceMaterialRef& operator=(std::nullptr_t) noexcept {
        reset();
        return *this;
    }
    void reset() noexcept { Release(std::exchange(slot_, 0)); }

    /// The table's shared pointer, null for none. It stays this material's while this face holds it.
    const MaterialRef& Shared() const noexcept { return slot_ ? SlotOf(slot_).material : none_; }
    operator const MaterialRef&() const noexcept { return Shared(); }
    render::Material* get() const noexcept { return Shared().get(); }
    render::Material* operator->() const noexcept { return get(); }
    render::Material& operator*() const noexcept { return *get(); }
    explicit operator bool() const noexcept { return slot_ != 0; }

    /// Two faces hold the same slot exactly when they hold the same material.
    friend bool operator==(const FaceMaterialRef& a, const FaceMaterialRef& b) noexcept { return a.slot_ == b.slot_; }
    friend bool operator==(const FaceMaterialRef& a, std::nullptr_t) noexcept { return a.slot_ == 0; }
    friend bool operator==(const FaceMaterialRef& a, const MaterialRef& b) noexcept { return a.get() == b.get(); }

private:
    struct Slot {
        MaterialRef material;
        uint32_t holds = 0;
    };
    // Slots live in blocks that never move, so that Shared() stays put while the table grows.
    static constexpr uint32_t kBlockShift = 6, kBlock = 1u << kBlockShift;

    static Slot& SlotOf(uint32_t slot) noexcept { return blocks_[slot >> kBlockShift][slot & (kBlock - 1)]; }
    static void Hold(uint32_t slot) noexcept {
        if (slot) ++SlotOf(slot).holds;
    }
    static void Release(uint32_t slot) noexcept {
        if (slot && --SlotOf(slot).holds == 0) Free(slot);
    }
    /// The slot of the material, taken for one more face.
    static uint32_t Take(const MaterialRef& material);
    static void Free(uint32_t slot) noexcept;
    struct Table;
    static Table& TheTable();

    static inline constinit const MaterialRef none_{};
    // Plain pointers, set when the first material is taken: a face made or let go while statics
    // are made or destroyed finds the table as it was left, and the table is never freed.
    static inline constinit Slot** blocks_ = nullptr;

    uint32_t slot_ = 0;
};

}  // namespace zx
