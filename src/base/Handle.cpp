/*
 * Keeps a table in which a living target holds one slot, and resolves an id only while its
 * generation equals the slot's. Taking a slot and giving it up both raise the generation: a new
 * slot's first target gets 1, retiring it makes 2, and the next target there gets 3, which the
 * first target's id does not match.
 */
#include "base/Handle.h"

#include <cassert>
#include <vector>

namespace zx {

namespace {

struct Slot {
    HandleTarget* target = nullptr;
    uint32_t generation = 0;
};

struct Table {
    std::vector<Slot> slots{Slot{}};
    std::vector<uint32_t> freeSlots;
};

Table& TheTable() {
    // Built during the first target's construction, so it outlives targets with static storage.
    static Table table;
    return table;
}

}  // namespace

HandleTarget::HandleTarget() {
    Table& t = TheTable();
    uint32_t slot;
    if (!t.freeSlots.empty()) {
        slot = t.freeSlots.back();
        t.freeSlots.pop_back();
    } else {
        slot = uint32_t(t.slots.size());
        t.slots.emplace_back();
    }
    Slot& s = t.slots[slot];
    s.target = this;
    s.generation++;
    id_ = {slot, s.generation};
}

void HandleTarget::RetireHandles() {
    if (retired_) return;
    retired_ = true;
    Table& t = TheTable();
    Slot& s = t.slots[id_.slot];
    assert(s.target == this);
    s.target = nullptr;
    s.generation++;
    t.freeSlots.push_back(id_.slot);
}

HandleTarget::~HandleTarget() {
    // The slot was given up in RetireHandles and may already belong to another target.
    if (retired_) return;
    Table& t = TheTable();
    Slot& s = t.slots[id_.slot];
    assert(s.target == this);
    s.target = nullptr;
    s.generation++;  // every handle to this target is now none
    t.freeSlots.push_back(id_.slot);
}

HandleTarget* detail::ResolveHandle(HandleId id) {
    const Table& t = TheTable();
    if (id.slot == 0 || id.slot >= t.slots.size()) return nullptr;
    const Slot& s = t.slots[id.slot];
    return s.generation == id.generation ? s.target : nullptr;
}

}  // namespace zx
