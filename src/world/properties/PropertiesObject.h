// Anything with a type descriptor and an ordered list of properties: entities, sensors,
// behaviors, the world properties, custom textures. The order of Properties() is both the order
// in which the panel draws them and the order in which the world file writes them.
//
// A subclass builds its list from its base class's list and its own fields:
//
//     PropertyList SpinBehavior::Properties() {
//         return Property::JoinProperties(EntityBehavior::Properties(), {
//             Field("vel", &GUIStringSet::PropSpeed, &SpinBehavior::speed, PropertyGUIs::Float),
//             Field("axi", &GUIStringSet::PropAxis, &SpinBehavior::axis, PropertyGUIs::TargetStatic),
//         });
//     }
//
// The getters and setters hold a handle to the object, never the object itself: a list that
// outlives its object reads none and writes nothing.
#pragma once

#include <string>
#include <type_traits>
#include <utility>

#include "base/Handle.h"
#include "base/Log.h"
#include "world/properties/Property.h"

namespace zx {

class PropertiesObjectType;

class PropertiesObject : public HandleTarget {
public:
    ~PropertiesObject() override = default;

    virtual const PropertiesObjectType& ObjectType() const = 0;
    /// A fresh list on each call, bound to this object.
    virtual PropertyList Properties() = 0;
    /// Properties that older world files may hold: read, never written. Their ids differ from
    /// those of Properties().
    virtual PropertyList DeprecatedProperties() { return {}; }

protected:
    /// A property that reads and writes the field `member` of this object, an `O`.
    template <class O, class T>
    Property Field(std::string id, Localizer label, T O::*member, PropertyGUI gui, bool explicitType = false) {
        return Computed<O>(
            std::move(id), std::move(label), [member](O& o) { return o.*member; },
            [member](O& o, T value) { o.*member = std::move(value); }, std::move(gui), explicitType);
    }

    /// A property with its own getter `T get(O&)` and setter `void set(O&, T)`, for values whose
    /// writing has side effects or that are not stored in one field.
    template <class O, class Get, class Set>
    Property Computed(std::string id, Localizer label, Get get, Set set, PropertyGUI gui, bool explicitType = false) {
        static_assert(std::is_base_of_v<PropertiesObject, O>);
        using T = std::decay_t<std::invoke_result_t<Get, O&>>;
        Handle<PropertiesObject> owner(this);
        Property p;
        p.name = std::move(label);
        p.getter = [owner, get]() -> PropertyValue {
            PropertiesObject* o = owner.Get();
            if (!o) return {};
            return PropertyValue(get(*static_cast<O*>(o)));
        };
        p.setter = [owner, set, id](const PropertyValue& value) {
            PropertiesObject* o = owner.Get();
            if (!o) return;
            const T* v = value.TryGet<T>();
            if (!v) {
                LogError("Property {}: a value of another type was ignored", id);
                return;
            }
            set(*static_cast<O*>(o), *v);
        };
        p.id = std::move(id);
        p.gui = std::move(gui);
        p.explicitType = explicitType;
        return p;
    }
};

}  // namespace zx
