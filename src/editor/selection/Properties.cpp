/*
 * Reads a property's value once and tries each kind that can hold entity references in turn,
 * returning the references of the first kind that matches. A value of any other kind yields an
 * empty list.
 */
#include "editor/selection/Properties.h"

#include "game/sensors/ActivatedSensor.h"
#include "game/sensors/InputThresholdSensor.h"
#include "world/entities/EntityBehavior.h"
#include "world/entities/Target.h"
#include "world/properties/Property.h"

namespace zx {

std::vector<EntityReference> Properties::EntityReferences(const Property& property) {
    PropertyValue value = property.Value();
    if (const auto* ref = value.TryGet<EntityReference>()) return {*ref};
    if (const auto* target = value.TryGet<Target>()) return {target->entityRef};
    if (const auto* filter = value.TryGet<std::shared_ptr<ActivatedSensor::Filter>>()) {
        // The cast gives null both for an empty filter pointer and for a filter of another type,
        // so either one yields no references.
        if (const auto* entityFilter = dynamic_cast<const ActivatedSensor::EntityFilter*>(filter->get()))
            return {entityFilter->entityRef};
        return {};
    }
    if (const auto* tar = value.TryGet<EntityBehavior::BehaviorTargetProperty>()) return {tar->targetEntity};
    if (const auto* inputs = value.TryGet<InputThresholdSensor::Inputs>()) {
        std::vector<EntityReference> refs;
        for (const auto& input : *inputs) refs.push_back(input.entityRef);
        return refs;
    }
    return {};
}

}  // namespace zx
