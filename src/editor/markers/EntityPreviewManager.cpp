/*
 * Builds, moves and removes the preview components of entities, and remembers by entity what it
 * made. AddEntity first removes the old previews, then picks the behaviors that qualify and has
 * each make its component on a new object or on the marker. All functions share one static State,
 * reached through Current, which drops stale records. Install has to name the editor world first;
 * until then AddEntity makes nothing.
 */
#include "editor/markers/EntityPreviewManager.h"

#include <string_view>
#include <unordered_map>

#include "base/Handle.h"
#include "editor/VoxelArrayEditor.h"
#include "engine/scene/Scene.h"
#include "world/entities/EntityBehavior.h"
#include "world/entities/ObjectEntity.h"

namespace zx::EntityPreviewManager {

namespace {

// There are two maps because the two kinds are removed differently: a preview object is destroyed
// whole, but on a marker only the added component goes, as the marker itself must stay.
struct State {
    Handle<SceneObject> world;  // the editor world's object; parent of the preview objects
    std::unordered_map<Handle<Entity>, std::vector<Handle<SceneObject>>> entityPreviewObjects;
    std::unordered_map<Handle<Entity>, std::vector<Handle<Component>>> markerPreviewComponents;
};

// Go through this rather than keeping the state elsewhere: it is where records of a dead world are
// dropped. It only forgets the handles and destroys nothing.
State& Current() {
    static State state;
    // What was made for an edit scene that has ended is gone with it.
    if (!state.world.Alive()) {
        state.entityPreviewObjects.clear();
        state.markerPreviewComponents.clear();
    }
    return state;
}

/// The behavior types with previews, by their stored names.
const EditorPreviewBehaviorAttribute* AttributeByName(std::string_view name) {
    // Static, so the pointers handed out stay valid.
    static const EditorPreviewBehaviorAttribute separate{false}, onMarker{true};
    if (name == "Halo" || name == "Light" || name == "Reflector" || name == "Rope") return &separate;
    if (name == "Scale") return &onMarker;
    return nullptr;
}

// True when the behavior runs whatever the sensor says and its target is its own entity. A
// behavior aimed at the activator or at another entity fails, as its effect would not show here.
bool ActsOnItselfAlways(const EntityBehavior& behavior, const Entity& entity) {
    if (behavior.condition != EntityBehavior::Condition::BOTH || behavior.targetEntityIsActivator) return false;
    Entity* target = behavior.targetEntity.GetEntity();
    // An empty reference is the entity itself; a reference whose entity is gone is not.
    if (!target && behavior.targetEntity.GetGuid() != Guid{}) return false;
    // A null target can only be an empty reference by now, since the line above has turned away
    // the lost ones.
    return !target || target == &entity;
}

}  // namespace

const EditorPreviewBehaviorAttribute* GetEditorPreviewAttribute(const PropertiesObjectType& type) {
    return AttributeByName(type.fullName);
}

void Install(VoxelArrayEditor& voxelArray) {
    State& state = Current();
    // Has to be compared before the new world is stored below. Installing the same world again
    // keeps its records, so its previews can still be removed.
    if (state.world.Get() != &voxelArray.Object()) {
        // A new edit scene: what was kept for the last one is no concern of this one.
        state.entityPreviewObjects.clear();
        state.markerPreviewComponents.clear();
    }
    state.world = &voxelArray.Object();
    voxelArray.addEntityPreview = [](Entity& e) { AddEntity(e); };
    voxelArray.removeEntityPreview = [](Entity& e) { RemoveEntity(e); };
}

// Does nothing for an entity without previews, and passes over objects and components that have
// already gone.
void RemoveEntity(Entity& entity) {
    State& state = Current();
    Handle<Entity> key(&entity);
    if (auto it = state.entityPreviewObjects.find(key); it != state.entityPreviewObjects.end()) {
        for (const auto& o : it->second)
            if (SceneObject* object = o.Get()) object->Destroy();
        state.entityPreviewObjects.erase(it);
    }
    if (auto it = state.markerPreviewComponents.find(key); it != state.markerPreviewComponents.end()) {
        for (const auto& c : it->second)
            if (Component* component = c.Get()) component->Destroy();
        state.markerPreviewComponents.erase(it);
    }
}

void AddEntity(Entity& entity) {
    // Done before any check, so an entity whose last qualifying behavior was removed loses its
    // preview, and adding twice doesn't double it.
    RemoveEntity(entity);
    State& state = Current();
    SceneObject* world = state.world.Get();
    if (!world) return;
    auto* object = dynamic_cast<ObjectEntity*>(&entity);
    ObjectMarkerBase* marker = object ? object->marker.Get() : nullptr;
    // A marker can be marked as destroyed while its handle still finds it; nothing may be added to
    // it then.
    if (marker && marker->Destroyed()) marker = nullptr;

    std::vector<Handle<SceneObject>> objects;
    std::vector<Handle<Component>> components;
    for (const auto& behavior : entity.behaviors) {
        if (!behavior) continue;
        const EditorPreviewBehaviorAttribute* attribute = GetEditorPreviewAttribute(behavior->ObjectType());
        if (!attribute) continue;
        if (attribute->marker && !marker) continue;
        if (!ActsOnItselfAlways(*behavior, entity)) continue;
        if (attribute->marker) {
            // Recorded singly, because the marker outlives it. The component made on a separate
            // host below needs no record: it goes with the host.
            components.emplace_back(&behavior->MakeComponent(marker->Object()));
        } else {
            SceneObject& host = world->GetScene().CreateObject("EditorPreview", world);
            host.tag = "EditorPreview";
            // Placed before the component is made, so that the component finds its object already
            // in position.
            host.SetPosition(entity.PositionInEditor());
            objects.emplace_back(&host);
            behavior->MakeComponent(host);
        }
    }
    Handle<Entity> key(&entity);
    // Only non-empty lists are stored, so a missing key means there are no previews.
    if (!objects.empty()) state.entityPreviewObjects[key] = std::move(objects);
    if (!components.empty()) state.markerPreviewComponents[key] = std::move(components);
}

void BehaviorUpdated(const std::vector<Entity*>& entities, const PropertiesObjectType& behaviorType) {
    if (!GetEditorPreviewAttribute(behaviorType)) return;
    for (Entity* e : entities)
        if (e) AddEntity(*e);
}

// Marker previews need no move here, as they sit on the marker's own object.
void UpdateEntityPosition(Entity& entity) {
    State& state = Current();
    auto it = state.entityPreviewObjects.find(Handle<Entity>(&entity));
    if (it == state.entityPreviewObjects.end()) return;
    Vec3 position = entity.PositionInEditor();
    for (const auto& o : it->second)
        if (SceneObject* object = o.Get(); object && !object->Destroyed()) object->SetPosition(position);
}

// The pointers are good only until the entity's next rebuild, which destroys these objects.
std::vector<SceneObject*> PreviewObjects(const Entity& entity) {
    std::vector<SceneObject*> out;
    State& state = Current();
    auto it = state.entityPreviewObjects.find(Handle<Entity>(&entity));
    if (it == state.entityPreviewObjects.end()) return out;
    for (const auto& o : it->second)
        if (SceneObject* object = o.Get(); object && !object->Destroyed()) out.push_back(object);
    return out;
}

}  // namespace zx::EntityPreviewManager
