// What the properties panel draws instead of the objects themselves: a view with a type and a
// property list that reads and writes the live objects. A view of one object is that object's
// own list; a view of several is a merge, one property per position of the first object's list,
// that reads the common value (or DifferentValues when they differ) and writes every object.
//
// A view shares ownership of its objects, and so does every property it hands out: a picker that
// still holds a property after the object was removed or deleted writes to a live object that
// nobody shows any more, never to freed memory.
#pragma once

#include <memory>
#include <vector>

#include "world/properties/PropertiesObject.h"
#include "world/properties/PropertiesObjectType.h"

namespace zx {

class EntityBehavior;
class Entity;

/// The value a merged property reads while its objects disagree. It carries the first object's
/// value, which the "different" button gives to all of them. No stored property has this type,
/// so it is never mistaken for a real value.
struct DifferentValues {
    PropertyValue first;
    bool operator==(const DifferentValues& o) const { return first == o.first; }
};

class StoredPropertiesObject : public PropertiesObject {
public:
    /// The type of a merge of objects of different types: "(different)", with no properties.
    static const PropertiesObjectType DIFFERENT_OBJECT_TYPE;

    /// The view of one object, which may be null (a view of nothing: type none).
    explicit StoredPropertiesObject(const std::shared_ptr<PropertiesObject>& object);
    /// The merged view of several objects, any of which may be null.
    explicit StoredPropertiesObject(const std::vector<std::shared_ptr<PropertiesObject>>& objects);

    /// Null when the view stands for nothing (no objects, or only missing ones).
    const PropertiesObjectType* type = nullptr;
    PropertyList properties;

    const PropertiesObjectType& ObjectType() const override { return type ? *type : PropertiesObjectType::NONE; }
    PropertyList Properties() override { return properties; }
    PropertyList DeprecatedProperties() override { return {}; }

private:
    void Merge(const std::vector<std::shared_ptr<PropertiesObject>>& objects);
};

/// The view of the behaviors at one position of the selected entities' behavior lists.
class StoredEntityBehavior final : public StoredPropertiesObject {
public:
    explicit StoredEntityBehavior(const std::shared_ptr<EntityBehavior>& behavior);
    explicit StoredEntityBehavior(const std::vector<std::shared_ptr<EntityBehavior>>& behaviors);

    /// One per selected entity, in selection order.
    std::vector<std::shared_ptr<EntityBehavior>> allBehaviors;
    /// Every behavior resolves its target entity to the same entity, or all to none.
    bool sharedTarget = false;

    /// The shared target entity when there is one.
    Entity* SharedTargetEntity() const;
};

}  // namespace zx
