// Shows in the editor what some always-active behaviors will do in play: the light of a Light or
// Halo, a Reflector's probe, a Rope's line, and the marker drawn at a Scale's size. The previews
// are the behaviors' own play-time components, on an object of their own tagged "EditorPreview"
// at the entity's editor position, or (for Scale) on the object's marker. Only behaviors that
// act on their own entity and whatever the sensor says are previewed.
//
// The previews belong to the scene; the manager keeps, per entity, the objects and components it
// made, and forgets them all when the editor world it served has gone. Every change is a full
// rebuild of the entity's previews.
#pragma once

#include <vector>

namespace zx {

class Entity;
class SceneObject;
class PropertiesObjectType;
class VoxelArrayEditor;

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

/// Lets the editor world add and remove its entities' previews (its preview hooks), and makes
/// the world the parent of the preview objects.
void Install(VoxelArrayEditor& voxelArray);
/// The preview objects of an entity that still exist, for tests and the panels.
std::vector<SceneObject*> PreviewObjects(const Entity& entity);

}  // namespace EntityPreviewManager

}  // namespace zx
