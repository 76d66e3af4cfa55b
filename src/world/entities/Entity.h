// Everything placed in a world: an object or a substance. An entity owns an optional sensor,
// which decides when it is on, and an ordered list of behaviors, which act while the sensor is
// on, while it is off, or always. Entities are plain data; in play each builds a scene object
// with its play-time component.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/Guid.h"
#include "base/Handle.h"
#include "base/Math.h"
#include "world/entities/EntityPlayComponent.h"
#include "world/properties/PropertiesObject.h"
#include "world/properties/PropertiesObjectType.h"

namespace zx {

class EntityBehavior;
class Sensor;
class VoxelArray;

/// Tags 0 to NUM_TAGS - 1, shown as the symbols "■▲●★♥♦♠♣".
inline constexpr int NUM_TAGS = 8;

class Entity : public PropertiesObject {
public:
    /// "Anything": stands for any entity in pickers and filters.
    static const PropertiesObjectType objectType;

    Entity() = default;
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;

    /// The play-time component while the world plays; none in the editor.
    Handle<EntityPlayComponent> component;
    std::shared_ptr<Sensor> sensor;
    std::vector<std::shared_ptr<EntityBehavior>> behaviors;
    uint8_t tag = 0;
    /// Empty until something first refers to the entity, or as read from the world file.
    Guid guid;

    /// The symbol of a tag; empty for a number that is no tag.
    static std::string TagToString(int tag);
    /// The tag's symbol, a blank and the type's stored name.
    std::string ToString() const;
    /// The tag's symbol, a blank and the type's display name in `strings`: how pickers, filters
    /// and targets name an entity.
    std::string ToString(const GUIStringSet& strings) const;

    const PropertiesObjectType& ObjectType() const override { return objectType; }
    PropertyList Properties() override;

    /// Builds the play object under the world and returns its component; records it in
    /// `component` when `storeComponent` is set.
    virtual EntityPlayComponent* InitEntitySceneObject(VoxelArray& voxelArray, bool storeComponent) = 0;
    virtual Vec3 PositionInEditor() const = 0;
    /// Whether the entity still exists in the editor; references empty once it does not.
    virtual bool AliveInEditor() const = 0;
    virtual void SetHighlight(Vec4 color) = 0;

    /// The play-time component while it lives, else null.
    EntityPlayComponent* LiveComponent() const { return zx::LiveComponent(component); }

    /// A new entity of the same type with the same property values, sensor and behaviors, in
    /// which references to this entity point at the clone. The clone has no GUID and no
    /// component; what is not a property (an object's place and paint, a substance's voxels) is
    /// left to the caller.
    std::shared_ptr<Entity> Clone();
};

}  // namespace zx
