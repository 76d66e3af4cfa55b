/*
 * Decides which entities an activated sensor accepts and gives each choice a text for the editor.
 * Every EntityMatches passes its component through Live first, so the code after it can read the
 * entity without a null test of its own. Only the type filter changes with use: a name set by
 * SetStoredName stays unresolved until EntityType first looks it up, and both matching and display
 * go through that call.
 */
#include "game/sensors/ActivatedSensor.h"

#include "base/Log.h"
#include "game/GameScripts.h"
#include "game/activation/EntityComponent.h"
#include "ui/texts/GUIStringSet.h"
#include "world/entities/Entity.h"
#include "world/entities/EntityBehavior.h"

namespace zx {

ActivatedSensor::ActivatedSensor() : filter(std::make_shared<EntityTypeFilter>(Entity::objectType)) {}

PropertyList ActivatedSensor::Properties() {
    return Property::JoinProperties(
        {Field("fil", &GUIStringSet::PropFilter, &ActivatedSensor::filter, PropertyGUIs::Filter, true)},
        Sensor::Properties());
}

const EntityComponent* ActivatedSensor::Filter::Live(const EntityComponent* component) {
    return component && !component->Destroyed() && !component->Dying() && component->entity ? component : nullptr;
}

// A reference that resolves to no entity matches nothing.
bool ActivatedSensor::EntityFilter::EntityMatches(const EntityComponent* component) const {
    const EntityComponent* c = Live(component);
    Entity* entity = entityRef.GetEntity();
    return c && entity && c->entity.get() == entity;
}

std::string ActivatedSensor::EntityFilter::ToString(const GUIStringSet& strings) const {
    if (Entity* entity = entityRef.GetEntity()) return entity->ToString(strings);
    return std::string(strings.EntityRefNone());
}

void ActivatedSensor::EntityTypeFilter::SetEntityType(const PropertiesObjectType& type) {
    type_ = PropertiesObjectType(type, type.constructor);  // a plain copy: no rule
    hasType_ = true;
}

// Leaves type_.type at none, the mark by which EntityType knows that it still has to search.
void ActivatedSensor::EntityTypeFilter::SetStoredName(std::string fullName) {
    type_ = PropertiesObjectType();
    type_.fullName = std::move(fullName);
    hasType_ = true;
}

const PropertiesObjectType* ActivatedSensor::EntityTypeFilter::EntityType() const {
    if (!hasType_) return nullptr;
    if (type_.type.IsNone()) {
        // Read back by name: resolve once and keep the result.
        const PropertiesObjectType* found =
            GameScripts::FindTypeWithName(GameScripts::EntityFilterTypes(), type_.fullName);
        if (!found) found = GameScripts::FindTypeWithName(GameScripts::AllBehaviors(), type_.fullName);
        // An unknown name falls back to Entity, so the filter then passes every live entity
        // instead of none.
        if (!found) {
            LogMessage("Couldn't find matching filter type for {}!", type_.fullName);
            found = &Entity::objectType;
        }
        // This also replaces the stored name, and later calls skip the search. The pointer
        // returned below refers to this member, so its contents change with the next SetEntityType
        // or SetStoredName.
        type_ = PropertiesObjectType(*found, found->constructor);
    }
    return &type_;
}

bool ActivatedSensor::EntityTypeFilter::EntityMatches(const EntityComponent* component) const {
    const EntityComponent* c = Live(component);
    const PropertiesObjectType* type = EntityType();
    if (!c || !type) return false;
    if (type->type.Includes(*c->entity)) return true;
    bool on = c->IsOn();
    for (const auto& behavior : c->entity->behaviors) {
        // A behavior counts only while its condition fits the entity's present state: one with
        // condition ON is skipped on an entity that is off.
        if (behavior->condition == EntityBehavior::Condition::OFF && on) continue;
        if (behavior->condition == EntityBehavior::Condition::ON && !on) continue;
        if (type->type.Includes(*behavior)) return true;
    }
    return false;
}

std::string ActivatedSensor::EntityTypeFilter::ToString(const GUIStringSet& strings) const {
    const PropertiesObjectType* type = EntityType();
    return type ? type->DisplayName(strings) : std::string();
}

bool ActivatedSensor::TagFilter::EntityMatches(const EntityComponent* component) const {
    const EntityComponent* c = Live(component);
    return c && c->entity->tag == tag;
}

std::string ActivatedSensor::TagFilter::ToString(const GUIStringSet& strings) const {
    return strings.FilterWithTag(Entity::TagToString(tag));
}

bool ActivatedSensor::MultipleTagFilter::EntityMatches(const EntityComponent* component) const {
    const EntityComponent* c = Live(component);
    // With tagBits 10 (binary 1010), tag 3 tests 1 << 3 = 8 and passes, while tag 2 tests 4 and
    // fails. The range test comes first to bound the shift.
    return c && c->entity->tag < NUM_TAGS && (tagBits & (1u << c->entity->tag)) != 0;
}

std::string ActivatedSensor::MultipleTagFilter::ToString(const GUIStringSet& strings) const {
    if (tagBits == 0xFF) return std::string(strings.AnythingName());
    if (tagBits == 0) return std::string(strings.FilterNothing());
    std::string symbols;
    int count = 0;
    for (int tag = 0; tag < NUM_TAGS; tag++)
        if (tagBits & (1u << tag)) symbols += Entity::TagToString(tag), ++count;
    // tagBits 8 yields one symbol and the same text as a TagFilter for tag 3; tagBits 10 yields
    // two and the plural text.
    return count == 1 ? strings.FilterWithTag(symbols) : strings.FilterMultipleTags(symbols);
}

}  // namespace zx
