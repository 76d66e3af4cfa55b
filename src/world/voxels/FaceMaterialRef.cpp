#include "world/voxels/FaceMaterialRef.h"

#include <unordered_map>

namespace zx {

struct FaceMaterialRef::Table {
    std::vector<Slot*> blocks;  // read through blocks_, which is their data
    std::vector<uint32_t> free;
    uint32_t used = 1;  // slot 0 is no material
    std::unordered_map<const render::Material*, uint32_t> slots;
    // The last material taken: a world is mostly read and painted a few materials at a time.
    const render::Material* lastMaterial = nullptr;
    uint32_t lastSlot = 0;
};

FaceMaterialRef::Table& FaceMaterialRef::TheTable() {
    static auto* table = new Table;
    return *table;
}

uint32_t FaceMaterialRef::Take(const MaterialRef& material) {
    Table& t = TheTable();
    const render::Material* key = material.get();
    uint32_t slot;
    if (key == t.lastMaterial) {
        slot = t.lastSlot;
    } else if (auto it = t.slots.find(key); it != t.slots.end()) {
        slot = it->second;
    } else {
        if (!t.free.empty()) {
            slot = t.free.back();
            t.free.pop_back();
        } else {
            if (t.used >> kBlockShift == t.blocks.size()) {
                t.blocks.push_back(new Slot[kBlock]);
                blocks_ = t.blocks.data();
            }
            slot = t.used++;
        }
        SlotOf(slot).material = material;
        t.slots.emplace(key, slot);
    }
    t.lastMaterial = key, t.lastSlot = slot;
    ++SlotOf(slot).holds;
    return slot;
}

void FaceMaterialRef::Free(uint32_t slot) noexcept {
    Table& t = TheTable();
    Slot& s = SlotOf(slot);
    t.slots.erase(s.material.get());
    if (t.lastSlot == slot) t.lastMaterial = nullptr, t.lastSlot = 0;
    t.free.push_back(slot);
    // Last, since the material may go with it, and what it frees may let go of faces in turn.
    MaterialRef gone = std::move(s.material);
}

}  // namespace zx
