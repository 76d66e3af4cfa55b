// The descriptor of one type of PropertiesObject: the name that identifies the type in world files
// and the catalogue, the texts that pickers show, its icon and how to make a new object of it.
// Plus the generic operations on objects by property id.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>

#include "ui/texts/GUIStringSet.h"
#include "world/properties/PropertiesObject.h"
#include "world/properties/PropertyValue.h"

namespace zx {

class Entity;

/// A C++ class of PropertiesObject, for "is-a" tests and for making default objects.
class ObjectClass {
public:
    /// No class.
    ObjectClass() = default;
    template <class T>
    static ObjectClass Of();

    bool IsNone() const { return info_ == nullptr; }
    /// Whether `object` is of this class or of one derived from it.
    bool Includes(const PropertiesObject& object) const { return info_ && info_->includes(object); }
    /// A new default object of this class; null for no class or an abstract one.
    std::shared_ptr<PropertiesObject> New() const { return info_ && info_->make ? info_->make() : nullptr; }

    bool operator==(const ObjectClass& o) const {
        return info_ == o.info_ || (info_ && o.info_ && info_->id == o.info_->id);
    }

private:
    struct Info {
        std::type_index id;
        bool (*includes)(const PropertiesObject&);
        std::shared_ptr<PropertiesObject> (*make)();
    };
    explicit ObjectClass(const Info* info) : info_(info) {}
    const Info* info_ = nullptr;
};

class PropertiesObjectType {
public:
    using Constructor = std::function<std::shared_ptr<PropertiesObject>()>;

    /// The descriptor that stands for no type: "None", no class, makes nothing.
    static const PropertiesObjectType NONE;

    std::string fullName;
    ObjectClass type;
    Constructor constructor;
    Localizer displayName;      // empty: shows fullName in every language
    Localizer description;      // empty: the empty text
    Localizer longDescription;  // empty: the empty text
    std::string iconName;       // the icon is the picture "Icons/" + iconName

    /// An empty descriptor, for readers that fill it field by field.
    PropertiesObjectType() = default;
    /// A descriptor whose objects are default objects of `type`.
    PropertiesObjectType(std::string fullName, ObjectClass type);
    /// A copy of `baseType` that makes its objects through `newConstructor`. Copying a behavior
    /// type this way gives a plain descriptor, without its rule.
    PropertiesObjectType(const PropertiesObjectType& baseType, Constructor newConstructor);

    PropertiesObjectType(const PropertiesObjectType&) = default;
    PropertiesObjectType& operator=(const PropertiesObjectType&) = default;
    virtual ~PropertiesObjectType() = default;

    std::string DisplayName(const GUIStringSet& strings) const;
    std::string Description(const GUIStringSet& strings) const;
    std::string LongDescription(const GUIStringSet& strings) const;

    /// A new object with its default values; null for NONE.
    std::shared_ptr<PropertiesObject> Create() const { return constructor ? constructor() : nullptr; }
    template <class T>
    std::shared_ptr<T> CreateAs() const {
        return std::dynamic_pointer_cast<T>(Create());
    }

    /// The value of the first property of `object` with id `key`; none when there is none.
    /// Deprecated properties are not searched.
    static PropertyValue GetProperty(PropertiesObject& object, std::string_view key);
    /// Hands `value` to the setter of the first property with id `key`, with no test for a
    /// change. False, changing nothing, when no property has that id (deprecated ones neither).
    static bool SetProperty(PropertiesObject& object, std::string_view key, const PropertyValue& value);
    /// Copies every value of `source` into `dest`, an object of the same type, straight through
    /// the setters; references and targets that point at `findEntity` are made to point at
    /// `replaceEntity` on the way.
    static void CopyProperties(PropertiesObject& source, PropertiesObject& dest, const Entity* findEntity,
                               Entity* replaceEntity);
    /// `value`, or a new reference or target to `replaceEntity` when `value` is an
    /// EntityReference or a Target that resolves to `findEntity`. Values are not searched inside.
    static PropertyValue PropertyValueReplaceEntity(const PropertyValue& value, const Entity* findEntity,
                                                    Entity* replaceEntity);
};

template <class T>
ObjectClass ObjectClass::Of() {
    static_assert(std::is_base_of_v<PropertiesObject, T>);
    static const Info info{
        typeid(T),
        [](const PropertiesObject& o) { return dynamic_cast<const T*>(&o) != nullptr; },
        [] {
            if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>)
                return +[]() -> std::shared_ptr<PropertiesObject> { return std::make_shared<T>(); };
            else
                return static_cast<std::shared_ptr<PropertiesObject> (*)()>(nullptr);
        }(),
    };
    return ObjectClass(&info);
}

}  // namespace zx
