// One editable, saved value of an object: a three-letter id (also its key in world files), a
// label, a getter and a setter bound to the object that built it, its editor, and whether the
// world file stores the value's concrete type beside it.
//
// Read and write through Value and SetValue: SetValue calls the setter only when the value
// changes, so a setter's side effects happen once per real change. Readers, cloning and
// PropertiesObjectType::SetProperty call the setter directly.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ui/texts/GUIStringSet.h"
#include "world/properties/PropertyGUI.h"
#include "world/properties/PropertyValue.h"

namespace zx {

struct Property;
using PropertyList = std::vector<Property>;
using PropertyGetter = std::function<PropertyValue()>;
using PropertySetter = std::function<void(const PropertyValue&)>;

struct Property {
    std::string id;
    Localizer name;
    PropertyGetter getter;
    PropertySetter setter;
    PropertyGUI gui;
    /// Set where one property holds values of several concrete types (a sensor's filter).
    bool explicitType = false;

    PropertyValue Value() const { return getter ? getter() : PropertyValue(); }
    /// Stores `value` through the setter unless it equals the current value. A current value of
    /// none has nothing to compare with, so any value over it is a change.
    void SetValue(const PropertyValue& value) const;
    std::string Label(const GUIStringSet& strings) const { return name ? name(strings) : std::string(); }

    /// `first` followed by `second`. A subclass joins its base class's list and its own.
    static PropertyList JoinProperties(PropertyList first, PropertyList second);
};

}  // namespace zx
