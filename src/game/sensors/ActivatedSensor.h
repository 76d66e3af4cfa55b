// A sensor that counts other entities as its activators, chosen by a filter: the base of Touch
// and In Range. The filter kinds say which entities pass: one entity, a type (of entity, or of an
// active behavior), one tag or a set of tags.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "world/entities/EntityReference.h"
#include "world/entities/Sensor.h"
#include "world/properties/PropertiesObjectType.h"

namespace zx {

class EntityComponent;
class GUIStringSet;

class ActivatedSensor : public Sensor {
public:
    class Filter;
    class EntityFilter;
    class EntityTypeFilter;
    class TagFilter;
    class MultipleTagFilter;

    /// Which entities count; by default every entity.
    std::shared_ptr<Filter> filter;

    ActivatedSensor();
    PropertyList Properties() override;
};

/// Whether an entity's play-time component passes. A component that is none, destroyed or dying
/// never passes: a dead activator keeps its identity but no longer matches anything.
class ActivatedSensor::Filter {
public:
    virtual ~Filter() = default;
    virtual bool EntityMatches(const EntityComponent* component) const = 0;
    /// What the filter editor shows.
    virtual std::string ToString(const GUIStringSet& strings) const = 0;
    /// The name under which world files store the filter's concrete type.
    virtual std::string_view StoredTypeName() const = 0;

protected:
    /// The component while its entity lives and is not dying; else null.
    static const EntityComponent* Live(const EntityComponent* component);
};

/// Passes one entity, and its clones, which share its data.
class ActivatedSensor::EntityFilter final : public ActivatedSensor::Filter {
public:
    EntityReference entityRef;

    EntityFilter() = default;
    explicit EntityFilter(Entity* entity) : entityRef(entity) {}
    bool EntityMatches(const EntityComponent* component) const override;
    std::string ToString(const GUIStringSet& strings) const override;
    std::string_view StoredTypeName() const override { return "ActivatedSensor+EntityFilter"; }
};

/// Passes entities of a type, or entities with an active behavior of a behavior type. World
/// files store only the type's name; it is resolved on first use, among the catalogue's filter
/// types and then its behaviors.
class ActivatedSensor::EntityTypeFilter final : public ActivatedSensor::Filter {
public:
    EntityTypeFilter() = default;
    explicit EntityTypeFilter(const PropertiesObjectType& type) { SetEntityType(type); }

    /// The type, resolved from its name when it was read back; none when nothing is stored.
    const PropertiesObjectType* EntityType() const;
    /// Stores a plain copy of `type`: a behavior type keeps its names but not its rule.
    void SetEntityType(const PropertiesObjectType& type);
    /// For readers: a type known only by name until it is first used.
    void SetStoredName(std::string fullName);

    bool EntityMatches(const EntityComponent* component) const override;
    std::string ToString(const GUIStringSet& strings) const override;
    std::string_view StoredTypeName() const override { return "ActivatedSensor+EntityTypeFilter"; }

private:
    mutable PropertiesObjectType type_;
    mutable bool hasType_ = false;
};

/// Passes entities with one tag. Nothing makes these any more; old worlds still hold them.
class ActivatedSensor::TagFilter final : public ActivatedSensor::Filter {
public:
    uint8_t tag = 0;

    TagFilter() = default;
    explicit TagFilter(uint8_t tag) : tag(tag) {}
    bool EntityMatches(const EntityComponent* component) const override;
    std::string ToString(const GUIStringSet& strings) const override;
    std::string_view StoredTypeName() const override { return "ActivatedSensor+TagFilter"; }
};

/// Passes entities whose tag's bit (1 << tag) is set.
class ActivatedSensor::MultipleTagFilter final : public ActivatedSensor::Filter {
public:
    uint8_t tagBits = 0;

    MultipleTagFilter() = default;
    explicit MultipleTagFilter(uint8_t tagBits) : tagBits(tagBits) {}
    bool EntityMatches(const EntityComponent* component) const override;
    std::string ToString(const GUIStringSet& strings) const override;
    std::string_view StoredTypeName() const override { return "ActivatedSensor+MultipleTagFilter"; }
};

}  // namespace zx
