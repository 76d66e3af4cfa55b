/*
 * Resolves references through one table of entities by GUID. A load calls ResetEntityIds, then
 * AddExistingEntityId for the entities, then DoneLoadingEntities. Until that last call GetEntity
 * returns null before it touches the shared state, so references read too early keep their GUIDs.
 */
#include "world/entities/EntityReference.h"

#include <random>
#include <unordered_map>

#include "base/Log.h"
#include "base/Random.h"
#include "world/entities/Entity.h"

namespace zx {

namespace {

struct EntityIds {
    std::unordered_map<Guid, Handle<Entity>> existing;
    bool loaded = false;
    Random* guidSource = nullptr;
};

EntityIds& Ids() {
    static EntityIds ids;
    return ids;
}

Random& GuidSource() {
    // Seeded from the system: a fixed seed would hand out the same GUIDs in every run, and so
    // the GUIDs of entities that a saved world already holds.
    static Random systemSeeded([] {
        std::random_device device;
        // The first draw is shifted into the high 32 bits and the second is xored into the low
        // ones, since the shift binds tighter than the xor.
        return uint64_t(device()) << 32 ^ device();
    }());
    return Ids().guidSource ? *Ids().guidSource : systemSeeded;
}

}  // namespace

Guid EntityReference::NewGuid() {
    return Guid::New(GuidSource());
}

EntityReference::EntityReference(Entity* entity) {
    if (!entity) return;
    // The new GUID is not entered in the table; this reference resolves through the handle stored
    // beside it.
    if (entity->guid.IsEmpty()) entity->guid = Guid::New(GuidSource());
    state_ = std::make_shared<State>(State{entity->guid, Handle<Entity>(entity)});
}

EntityReference::EntityReference(const Guid& guid) {
    if (!guid.IsEmpty()) state_ = std::make_shared<State>(State{guid, {}});
}

Entity* EntityReference::GetEntity() const {
    const EntityIds& ids = Ids();
    if (!ids.loaded || !state_ || state_->guid.IsEmpty()) return nullptr;
    State& s = *state_;
    if (s.handle.IsNull()) {
        auto it = ids.existing.find(s.guid);
        if (it == ids.existing.end()) {
            // The world is loaded and the GUID unknown, so the shared state is emptied and later
            // reads stop at the first check.
            s.guid = {};
            return nullptr;
        }
        s.handle = it->second;
    }
    Entity* entity = s.handle.Get();
    if (entity && (entity->AliveInEditor() || entity->LiveComponent())) return entity;
    // Gone for good, even if the entity comes back later.
    s.handle = {};
    // With the GUID left in place, the null handle would send the next read back to the table.
    s.guid = {};
    return nullptr;
}

EntityPlayComponent* EntityReference::GetComponent() const {
    Entity* entity = GetEntity();
    return entity ? entity->LiveComponent() : nullptr;
}

void EntityReference::ResetEntityIds() {
    Ids().existing.clear();
    Ids().loaded = false;
}

void EntityReference::AddExistingEntityId(Entity& entity, const Guid& guid) {
    auto [it, added] = Ids().existing.try_emplace(guid, Handle<Entity>(&entity));
    if (!added) {
        LogError("ERROR: 2 entities have the same GUID! {}", guid.ToString());
        return;
    }
    entity.guid = guid;
}

void EntityReference::DoneLoadingEntities() {
    Ids().loaded = true;
}

bool EntityReference::EntitiesLoaded() {
    return Ids().loaded;
}

void EntityReference::SetGuidSource(Random* random) {
    // Only the pointer is kept, so the source must outlive its use here.
    Ids().guidSource = random;
}

}  // namespace zx
