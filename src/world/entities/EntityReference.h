// A link from a property to an entity, by the entity's GUID so that it survives saving and
// loading, with a non-owning handle once resolved so that it is cheap to follow.
//
// While a world is read, references carry GUIDs only; the reader fills the table of entities by
// GUID and declares the world loaded once every entity exists, and only then do references
// resolve. A reference whose entity is deleted (in the editor) or destroyed (in play) empties for
// good on its next read.
//
// Copies share one resolution: reading any copy resolves, or empties, them all, as if they were
// one object. Nothing else ever changes a reference; an editor makes a new one.
#pragma once

#include <functional>
#include <memory>

#include "base/Guid.h"
#include "base/Handle.h"

namespace zx {

class Entity;
class EntityPlayComponent;
class Random;

class EntityReference {
public:
    /// Empty: refers to nothing.
    EntityReference() = default;
    /// A reference to `entity`, which gets a new random GUID now if it has none yet; empty for
    /// null. This is how an entity made in the editor gets its GUID.
    explicit EntityReference(Entity* entity);
    /// A reference by GUID alone, as a reader makes it.
    explicit EntityReference(const Guid& guid);

    /// The entity, or null: before the world is loaded, for an empty or unknown GUID, and once
    /// the entity is gone.
    Entity* GetEntity() const;
    /// The entity's play-time component while it lives, or null.
    EntityPlayComponent* GetComponent() const;
    /// The stored GUID: empty once the reference has emptied.
    Guid GetGuid() const { return state_ ? state_->guid : Guid{}; }

    /// References are equal when they resolve to the same entity; two that resolve to nothing
    /// are equal.
    bool operator==(const EntityReference& o) const { return GetEntity() == o.GetEntity(); }

    // The table of the world being (or last) loaded. Main thread only.

    /// Empties the table; references resolve to nothing until DoneLoadingEntities.
    static void ResetEntityIds();
    /// Records that `entity` carries `guid`. A GUID already in the table is logged and ignored:
    /// the second entity keeps its empty GUID and gets a new one when something refers to it.
    static void AddExistingEntityId(Entity& entity, const Guid& guid);
    static void DoneLoadingEntities();
    static bool EntitiesLoaded();

    /// Where new GUIDs come from; null restores the default, seeded from the system so that
    /// separate runs never hand out the same GUIDs. Tests inject a seeded source.
    static void SetGuidSource(Random* random);
    /// A new GUID from that source, for anything else that needs one (custom texture names).
    static Guid NewGuid();

private:
    struct State {
        Guid guid;
        Handle<Entity> handle;  // null until resolved, and again once emptied
    };
    std::shared_ptr<State> state_;
};

}  // namespace zx

template <>
struct std::hash<zx::EntityReference> {
    size_t operator()(const zx::EntityReference& r) const noexcept { return std::hash<const void*>{}(r.GetEntity()); }
};
