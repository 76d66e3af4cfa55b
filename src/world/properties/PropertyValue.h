// The value of a property: dynamically typed, so that one property list can hold a float, a
// Target, an entity reference and a material side by side, and a reader can ask a value what it
// is before it decodes a stored one into the same type.
//
// Two values are equal when they have the same type and that type's own equality says so: plain
// values and records compare field by field, an EntityReference by the entity it resolves to, and
// shared objects (materials, textures, embedded data, filters, held as shared_ptr) by identity.
//
// A value is of exactly the type it was made from: hold a shared object by the pointer type that
// its property declares (a filter as shared_ptr<Filter>, not as a pointer to the concrete filter).
#pragma once

#include <any>
#include <array>
#include <cassert>
#include <concepts>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>

namespace zx {

/// Stored names of an enumeration, indexed by value. Every enumeration of a stored property
/// gives its names here, since the world file stores its values by name:
///
///     template <> struct EnumNames<Direction> {
///         static constexpr std::array<std::string_view, 2> names{"LEFT", "RIGHT"};
///     };
template <class E>
struct EnumNames;

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires {
    EnumNames<E>::names;
};

class PropertyValue;

/// What a reader and the enumeration editor need of an enumeration value type.
struct PropertyEnumInfo {
    std::span<const std::string_view> names;
    int (*index)(const PropertyValue&);
    PropertyValue (*make)(int index);
};

/// The run-time type of a property value: one instance per C++ type.
class PropertyValueType {
public:
    template <class T>
    static const PropertyValueType& Of();

    std::type_index Id() const { return id_; }
    /// For enumerations with stored names, their names and conversions; null otherwise.
    const PropertyEnumInfo* Enumeration() const { return enumeration_; }

    bool operator==(const PropertyValueType& o) const { return id_ == o.id_; }

private:
    friend class PropertyValue;
    using EqualFn = bool (*)(const std::any&, const std::any&);
    PropertyValueType(std::type_index id, EqualFn equal, const PropertyEnumInfo* enumeration)
        : id_(id), equal_(equal), enumeration_(enumeration) {}

    std::type_index id_;
    EqualFn equal_;
    const PropertyEnumInfo* enumeration_;
};

// PropertyValue itself is ruled out first, so that asking whether it is copyable does not ask
// this concept again.
template <class T>
concept PropertyValueContent = !std::is_same_v<T, PropertyValue> && !std::is_pointer_v<T> &&
                               !std::is_null_pointer_v<T> && std::copy_constructible<T> && std::equality_comparable<T>;

class PropertyValue {
public:
    /// None: what a getter of a missing or destroyed owner returns.
    PropertyValue() = default;
    /// Any copyable value with an equality converts implicitly, as getters return them.
    template <class T>
    requires PropertyValueContent<std::decay_t<T>> PropertyValue(T&& value)
        : value_(std::forward<T>(value)), type_(&PropertyValueType::Of<std::decay_t<T>>()) {}
    PropertyValue(const char* text) : PropertyValue(std::string(text)) {}

    bool IsNone() const { return type_ == nullptr; }
    explicit operator bool() const { return type_ != nullptr; }
    /// The value's type; only for a value that is not none.
    const PropertyValueType& Type() const {
        assert(type_);
        return *type_;
    }

    template <class T>
    bool Is() const {
        return type_ && type_->Id() == std::type_index(typeid(T));
    }
    /// The held value when it is a T, else null.
    template <class T>
    const T* TryGet() const {
        return Is<T>() ? std::any_cast<T>(&value_) : nullptr;
    }
    template <class T>
    const T& Get() const {
        const T* v = TryGet<T>();
        assert(v);
        return *v;
    }

    friend bool operator==(const PropertyValue& a, const PropertyValue& b) { return Equal(a, b); }

private:
    static bool Equal(const PropertyValue& a, const PropertyValue& b) {
        if (!a.type_ || !b.type_) return a.type_ == b.type_;
        return *a.type_ == *b.type_ && a.type_->equal_(a.value_, b.value_);
    }

    std::any value_;
    const PropertyValueType* type_ = nullptr;
};

template <class T>
const PropertyValueType& PropertyValueType::Of() {
    static const PropertyEnumInfo* enumeration = []() -> const PropertyEnumInfo* {
        if constexpr (NamedEnum<T>) {
            static const PropertyEnumInfo info{
                EnumNames<T>::names,
                [](const PropertyValue& v) { return int(v.Get<T>()); },
                [](int index) { return PropertyValue(T(index)); },
            };
            return &info;
        } else {
            return nullptr;
        }
    }();
    static const PropertyValueType type(
        typeid(T), [](const std::any& a, const std::any& b) { return *std::any_cast<T>(&a) == *std::any_cast<T>(&b); },
        enumeration);
    return type;
}

}  // namespace zx
