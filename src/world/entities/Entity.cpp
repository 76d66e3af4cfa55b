/*
 * Names entities by tag symbol and type, and clones them through their property lists. Clone makes
 * a blank object of the same type, then copies the entity's own properties, its sensor's and each
 * behavior's, passing the old and the new entity every time so that references to the one become
 * references to the other.
 */
#include "world/entities/Entity.h"

#include <array>
#include <string_view>

#include "world/entities/EntityBehavior.h"
#include "world/entities/Sensor.h"

namespace zx {

const PropertiesObjectType Entity::objectType = [] {
    PropertiesObjectType t("Anything", ObjectClass::Of<Entity>());
    t.displayName = &GUIStringSet::AnythingName;
    t.iconName = "circle-outline";
    return t;
}();

std::string Entity::TagToString(int tag) {
    static constexpr std::array<std::string_view, NUM_TAGS> kSymbols{"■", "▲", "●", "★", "♥", "♦", "♠", "♣"};
    // Tags 0 to 7 index the table; 8 gives an empty string, and ToString then starts with the
    // blank.
    if (tag < 0 || tag >= NUM_TAGS) return {};
    return std::string(kSymbols[size_t(tag)]);
}

std::string Entity::ToString() const {
    return TagToString(tag) + " " + ObjectType().fullName;
}

std::string Entity::ToString(const GUIStringSet& strings) const {
    return TagToString(tag) + " " + ObjectType().DisplayName(strings);
}

PropertyList Entity::Properties() {
    return {Field("tag", &GUIStringSet::PropTag, &Entity::tag, PropertyGUIs::Tag)};
}

std::shared_ptr<Entity> Entity::Clone() {
    std::shared_ptr<Entity> clone = ObjectType().CreateAs<Entity>();
    if (!clone) return nullptr;
    PropertiesObjectType::CopyProperties(*this, *clone, this, clone.get());
    clone->sensor = nullptr;
    if (sensor) {
        clone->sensor = sensor->ObjectType().CreateAs<Sensor>();
        if (clone->sensor) PropertiesObjectType::CopyProperties(*sensor, *clone->sensor, this, clone.get());
    }
    clone->behaviors.clear();
    for (const auto& behavior : behaviors) {
        auto copy = behavior->BehaviorObjectType().CreateAs<EntityBehavior>();
        // A behavior whose type creates no instance is left out, so the clone can end up with a
        // shorter list.
        if (!copy) continue;
        // "tar" comes first, so the copy is retargeted while its other values are still defaults.
        PropertiesObjectType::CopyProperties(*behavior, *copy, this, clone.get());
        clone->behaviors.push_back(std::move(copy));
    }
    return clone;
}

}  // namespace zx
