/*
 * Builds property lists that stand in for one object or several at once, so that the panel can
 * edit a selection as if it were a single thing. A merged property reads from and writes to the
 * objects each time it is used, pairing their properties by position, and reports DifferentValues
 * when they disagree. The getters and setters share ownership of the objects, so a copy of a
 * property held by an open picker stays usable after the view is gone. The behavior views also
 * record whether their behaviors agree on a target entity.
 */
#include "panels/properties/StoredPropertiesObject.h"

#include "world/entities/Entity.h"
#include "world/entities/EntityBehavior.h"

namespace zx {

// A marker for mixed selections, recognized by its address; a view of this type carries no
// properties.
const PropertiesObjectType StoredPropertiesObject::DIFFERENT_OBJECT_TYPE = [] {
    PropertiesObjectType t("(different)", ObjectClass());
    t.displayName = [](const GUIStringSet& s) {
        std::string name = "(";
        name += s.PropertiesDifferent();
        return name += ')';
    };
    t.description = &GUIStringSet::Empty;
    t.longDescription = &GUIStringSet::Empty;
    t.iconName = "";
    return t;
}();

namespace {

/// The object's property with the object held alive by its getter and setter.
Property Owned(Property p, const std::shared_ptr<PropertiesObject>& owner) {
    // The capture moves the old function out before the new one is assigned over it. Wrapped
    // properties have a non-empty getter and setter: without an original, reading gives an empty
    // value and writing does nothing.
    p.getter = [owner, get = std::move(p.getter)] { return get ? get() : PropertyValue(); };
    p.setter = [owner, set = std::move(p.setter)](const PropertyValue& v) {
        if (set) set(v);
    };
    return p;
}

}  // namespace

StoredPropertiesObject::StoredPropertiesObject(const std::shared_ptr<PropertiesObject>& object) {
    if (!object) return;
    type = &object->ObjectType();
    for (Property& p : object->Properties()) properties.push_back(Owned(std::move(p), object));
}

StoredPropertiesObject::StoredPropertiesObject(const std::vector<std::shared_ptr<PropertiesObject>>& objects) {
    Merge(objects);
}

void StoredPropertiesObject::Merge(const std::vector<std::shared_ptr<PropertiesObject>>& objects) {
    if (objects.empty()) return;
    auto typeOf = [](const std::shared_ptr<PropertiesObject>& o) { return o ? &o->ObjectType() : nullptr; };
    type = typeOf(objects.front());
    for (const auto& o : objects) {
        // Types are compared by address, and a null object has a null type. Two nulls agree and
        // end with no type; an object beside a null counts as different.
        if (typeOf(o) != type) {
            type = &DIFFERENT_OBJECT_TYPE;
            return;
        }
    }
    // From here on no object is null, which the loop over Properties below relies on.
    if (!type) return;

    // Each object's list, kept alive with its object for as long as any merged property lives.
    struct Lists {
        std::vector<std::shared_ptr<PropertiesObject>> objects;
        std::vector<PropertyList> lists;
    };
    auto shared = std::make_shared<Lists>();
    shared->objects = objects;
    for (const auto& o : objects) shared->lists.push_back(o->Properties());

    const PropertyList& first = shared->lists.front();
    for (size_t i = 0; i < first.size(); i++) {
        Property merged;
        merged.id = first[i].id;
        merged.name = first[i].name;
        merged.explicitType = first[i].explicitType;
        merged.gui = first[i].gui;
        merged.getter = [shared, i]() -> PropertyValue {
            PropertyValue value = shared->lists.front()[i].Value();
            // For values 3, 3, 5 this returns DifferentValues{3}, keeping the first for the
            // "different" button. A list too short to have position i also counts as a
            // disagreement.
            for (const PropertyList& list : shared->lists)
                if (i >= list.size() || !(list[i].Value() == value)) return DifferentValues{value};
            return value;
        };
        merged.setter = [shared, i](const PropertyValue& value) {
            for (const PropertyList& list : shared->lists)
                if (i < list.size() && list[i].setter) list[i].setter(value);
        };
        properties.push_back(std::move(merged));
    }
}

StoredEntityBehavior::StoredEntityBehavior(const std::shared_ptr<EntityBehavior>& behavior)
    : StoredPropertiesObject(std::shared_ptr<PropertiesObject>(behavior)), allBehaviors{behavior}, sharedTarget(true) {}

static std::vector<std::shared_ptr<PropertiesObject>> AsObjects(const std::vector<std::shared_ptr<EntityBehavior>>& b) {
    return {b.begin(), b.end()};
}

StoredEntityBehavior::StoredEntityBehavior(const std::vector<std::shared_ptr<EntityBehavior>>& behaviors)
    : StoredPropertiesObject(AsObjects(behaviors)), allBehaviors(behaviors) {
    if (behaviors.empty()) return;
    // A missing behavior and one without a target entity both read as null here, and so agree with
    // each other.
    Entity* first = behaviors.front() ? behaviors.front()->targetEntity.GetEntity() : nullptr;
    sharedTarget = true;
    for (const auto& b : behaviors)
        if ((b ? b->targetEntity.GetEntity() : nullptr) != first) sharedTarget = false;
}

Entity* StoredEntityBehavior::SharedTargetEntity() const {
    // Null has several meanings: no behaviors, no common target, or a common target that is no
    // entity. The agreement was settled at construction, while the entity is read now.
    if (!sharedTarget || allBehaviors.empty() || !allBehaviors.front()) return nullptr;
    return allBehaviors.front()->targetEntity.GetEntity();
}

}  // namespace zx
