/*
 * Builds type descriptors and carries out the generic operations on objects by property id.
 * Lookups and copies ask the object for a fresh property list on every call and work through its
 * getters and setters, so they need no knowledge of the concrete class.
 */
#include "world/properties/PropertiesObjectType.h"

#include <cassert>

#include "world/entities/EntityReference.h"
#include "world/entities/Target.h"
#include "world/properties/PropertiesObject.h"

namespace zx {

const PropertiesObjectType PropertiesObjectType::NONE = [] {
    // An ObjectClass of no class leaves `constructor` empty, which is why Create gives null.
    PropertiesObjectType none("None", ObjectClass());
    none.displayName = &GUIStringSet::NoneName;
    none.iconName = "cancel";
    return none;
}();

PropertiesObjectType::PropertiesObjectType(std::string fullName, ObjectClass type)
    : fullName(std::move(fullName)), type(type) {
    if (!type.IsNone()) constructor = [type] { return type.New(); };
}

// Copies field by field except for the maker, so a field added to the class must be added here
// too.
PropertiesObjectType::PropertiesObjectType(const PropertiesObjectType& baseType, Constructor newConstructor)
    : fullName(baseType.fullName),
      type(baseType.type),
      constructor(std::move(newConstructor)),
      displayName(baseType.displayName),
      description(baseType.description),
      longDescription(baseType.longDescription),
      iconName(baseType.iconName) {}

std::string PropertiesObjectType::DisplayName(const GUIStringSet& strings) const {
    return displayName ? displayName(strings) : fullName;
}

std::string PropertiesObjectType::Description(const GUIStringSet& strings) const {
    return description ? description(strings) : std::string(GUIStringSet::Empty(strings));
}

std::string PropertiesObjectType::LongDescription(const GUIStringSet& strings) const {
    return longDescription ? longDescription(strings) : std::string(GUIStringSet::Empty(strings));
}

PropertyValue PropertiesObjectType::GetProperty(PropertiesObject& object, std::string_view key) {
    for (const Property& p : object.Properties())
        if (p.id == key) return p.Value();
    return {};
}

bool PropertiesObjectType::SetProperty(PropertiesObject& object, std::string_view key, const PropertyValue& value) {
    for (const Property& p : object.Properties()) {
        if (p.id != key) continue;
        // A property without a setter is left alone, yet still counts as found.
        if (p.setter) p.setter(value);
        return true;
    }
    return false;
}

void PropertiesObjectType::CopyProperties(PropertiesObject& source, PropertiesObject& dest, const Entity* findEntity,
                                          Entity* replaceEntity) {
    PropertyList from = source.Properties();
    PropertyList to = dest.Properties();
    assert(from.size() == to.size());
    // Pairs the two lists by position, not by id, so both objects must give the same list. With
    // asserts off, the shorter list sets the limit.
    for (size_t i = 0; i < from.size() && i < to.size(); i++) {
        assert(from[i].id == to[i].id);
        if (to[i].setter) to[i].setter(PropertyValueReplaceEntity(from[i].Value(), findEntity, replaceEntity));
    }
}

PropertyValue PropertiesObjectType::PropertyValueReplaceEntity(const PropertyValue& value, const Entity* findEntity,
                                                               Entity* replaceEntity) {
    // Without this test a null `findEntity` would match references that resolve to no entity, and
    // they would be filled in with `replaceEntity`.
    if (!findEntity || value.IsNone()) return value;
    if (const auto* ref = value.TryGet<EntityReference>())
        if (ref->GetEntity() == findEntity) return EntityReference(replaceEntity);
    if (const auto* target = value.TryGet<Target>())
        if (target->entityRef.GetEntity() == findEntity) return Target(replaceEntity);
    return value;
}

}  // namespace zx
