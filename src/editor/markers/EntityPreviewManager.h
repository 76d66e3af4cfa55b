// Shows in the editor what some always-active behaviors will do in play: the light of a Light or
// Halo, a Reflector's probe, a Rope's line, and the marker drawn at a Scale's size. The previews
// belong to the scene; the manager keeps, per entity, the objects and components it made.
#pragma once

#include <vector>

namespace zx {

class Entity;
class PropertiesObjectType;

/// How a behavior type is previewed: on an object of its own, or on the object's marker.
struct EditorPreviewBehaviorAttribute {
    bool marker = false;
};

namespace EntityPreviewManager {

/// Rebuilds every preview of the entity.
void AddEntity(Entity& entity);
void RemoveEntity(Entity& entity);
/// Rebuilds the previews of each entity when the behavior type has previews; else nothing.
void BehaviorUpdated(const std::vector<Entity*>& entities, const PropertiesObjectType& behaviorType);
/// Moves the entity's preview objects to its editor position.
void UpdateEntityPosition(Entity& entity);
/// The preview attribute of a behavior type; none for types without previews.
const EditorPreviewBehaviorAttribute* GetEditorPreviewAttribute(const PropertiesObjectType& type);

}  // namespace EntityPreviewManager

}  // namespace zx
