// Property values as the world file stores most of them: one small XML element named after the
// value's type, holding the value's members as child elements in declaration order.
//
//     <float>2.5</float>
//     <Target xmlns=""><entityRef><guid>...</guid></entityRef><direction>-1</direction></Target>
//
// A structure, class or array root carries the one attribute xmlns=""; a number, text, boolean or
// enumeration root carries none; inner elements never do. Reading builds a default value and sets
// each member whose element is present; unknown elements are ignored.
//
// Each stored type is described once, by a specialisation of XmlContent<T>, and registered as a
// root type under its element name. The registry also knows the types stored with an explicit
// type name (the filters of the activated sensors), by that name.
#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "base/Guid.h"
#include "base/Math.h"
#include "engine/render/Color.h"
#include "world/entities/EntityBehavior.h"
#include "world/entities/EntityReference.h"
#include "world/entities/Target.h"
#include "world/properties/PropertyValue.h"
#include "world/store/Substance.h"

namespace zx {

class PropertiesObjectType;

/// A stored value that does not read: bad XML, a wrong root element, a number out of range.
class ValueFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One element of a value's XML: a name and either text or children.
struct XmlElement {
    std::string name;
    std::string text;
    std::vector<XmlElement> children;

    /// The first child of that name, or null.
    const XmlElement* Child(std::string_view childName) const;
    XmlElement& Add(std::string childName);
};

/// Text with no declaration, indentation or line breaks. `rootNamespace` puts xmlns="" on the
/// root. An element without content is written <name /> .
std::string WriteXml(const XmlElement& root, bool rootNamespace);
/// Parses one element. Throws ValueFormatError for text that is not one well-formed element, that
/// holds a DOCTYPE, or that nests deeper than 64 elements.
XmlElement ParseXml(std::string_view text);

/// How one C++ type is written as, and read from, the content of an element.
///
///     template <> struct XmlContent<T> {
///         static constexpr bool structured = true;  // a structure, class or array
///         static void Write(const T& value, XmlElement& element);
///         static T Read(const XmlElement& element);  // throws ValueFormatError
///     };
template <class T, class = void>
struct XmlContent;

/// Looks a type's stored name up where a value names one (the entity-type filter). Set by
/// whoever owns the catalogue; without one, names find nothing.
using TypeNameLookup = std::function<const PropertiesObjectType*(std::string_view fullName)>;

/// A stored value type known to the registry.
struct ValueCodec {
    std::string elementName;  // the root element's name
    std::string fullName;     // the type name stored beside the value; empty unless explicit
    bool structured = false;  // the root carries xmlns=""
    std::function<void(const PropertyValue&, XmlElement&)> write;
    std::function<PropertyValue(const XmlElement&)> read;
};

class ValueCodecs {
public:
    /// The one registry, with every type the entity model stores already in it.
    static ValueCodecs& Get();

    /// Registers `T` as a root value type under `elementName`.
    template <class T>
    void Register(std::string elementName);
    /// Registers a concrete class stored through a pointer to its base `Base` with an explicit type
    /// name: the value is a shared_ptr<Base>, written for the pointee's own class. Its
    /// XmlContent<Derived>::Read returns a shared_ptr<Derived>, since such classes have identity.
    template <class Base, class Derived>
    void RegisterExplicit(std::string fullName, std::string elementName);

    /// The codec for a value, by its type (and, for explicitly typed values, its pointee's class);
    /// null for a type that has no XML form.
    const ValueCodec* ForValue(const PropertyValue& value) const;
    /// The codec for values of this type (not for explicitly typed ones); null for none.
    const ValueCodec* ForType(const PropertyValueType& type) const;
    /// The explicitly typed codec stored under `fullName`; null for none.
    const ValueCodec* ForFullName(std::string_view fullName) const;

    TypeNameLookup typeNames;

private:
    ValueCodecs();
    struct Polymorphic {
        std::type_index base;
        std::function<std::type_index(const PropertyValue&)> dynamicType;  // of the pointee; void for null
    };
    std::vector<std::pair<std::type_index, ValueCodec>> byType_;
    std::vector<std::pair<std::type_index, ValueCodec>> explicitByClass_;
    std::vector<Polymorphic> polymorphic_;
};

/// The stored text of a value; throws ValueFormatError for a type with no XML form.
std::string WriteValueXml(const PropertyValue& value);
/// A value of `codec`'s type from stored text. Throws ValueFormatError.
PropertyValue ReadValueXml(const ValueCodec& codec, std::string_view text);

// Reading functions for XmlContent specialisations.

/// The integer of an element's text, checked against [min, max].
int64_t ReadXmlInteger(const XmlElement& e, int64_t min, int64_t max);
/// A GUID in any of its usual text forms: 32 digits, or 8-4-4-4-12 groups, bare or in braces or
/// parentheses, either letter case, with blanks around; none for anything else.
std::optional<Guid> ParseGuidText(std::string_view text);
float ReadXmlFloat(const XmlElement& e);
bool ReadXmlBool(const XmlElement& e);

template <class T>
void WriteMember(XmlElement& parent, std::string name, const T& value) {
    XmlContent<T>::Write(value, parent.Add(std::move(name)));
}
/// Sets `value` from the child of that name when there is one.
template <class T>
void ReadMember(const XmlElement& parent, std::string_view name, T& value) {
    if (const XmlElement* e = parent.Child(name)) value = XmlContent<T>::Read(*e);
}

// The built-in types.

template <>
struct XmlContent<float> {
    static constexpr bool structured = false;
    static void Write(float v, XmlElement& e);
    static float Read(const XmlElement& e) { return ReadXmlFloat(e); }
};
template <>
struct XmlContent<bool> {
    static constexpr bool structured = false;
    static void Write(bool v, XmlElement& e) { e.text = v ? "true" : "false"; }
    static bool Read(const XmlElement& e) { return ReadXmlBool(e); }
};
template <class I>
struct XmlContent<I, std::enable_if_t<std::is_integral_v<I> && !std::is_same_v<I, bool>>> {
    static constexpr bool structured = false;
    static void Write(I v, XmlElement& e) { e.text = std::to_string(v); }
    static I Read(const XmlElement& e) {
        return I(ReadXmlInteger(e, std::numeric_limits<I>::min(), std::numeric_limits<I>::max()));
    }
};
template <>
struct XmlContent<std::string> {
    static constexpr bool structured = false;
    static void Write(const std::string& v, XmlElement& e) { e.text = v; }
    static std::string Read(const XmlElement& e) { return e.text; }
};
template <>
struct XmlContent<Guid> {
    static constexpr bool structured = false;
    static void Write(const Guid& v, XmlElement& e) { e.text = v.ToString(); }
    static Guid Read(const XmlElement& e);
};
template <class E>
struct XmlContent<E, std::enable_if_t<NamedEnum<E>>> {
    static constexpr bool structured = false;
    static void Write(E v, XmlElement& e) {
        size_t i = size_t(v);
        if (i >= EnumNames<E>::names.size()) throw ValueFormatError("an enumeration value without a name");
        e.text = std::string(EnumNames<E>::names[i]);
    }
    static E Read(const XmlElement& e) {
        const auto& names = EnumNames<E>::names;
        for (size_t i = 0; i < names.size(); i++)
            if (names[i] == e.text) return E(i);
        throw ValueFormatError("'" + e.text + "' names no member of " + e.name);
    }
};
template <class T>
struct XmlContent<std::vector<T>> {
    static constexpr bool structured = true;
    // Items are named after the item type's root element, which the registry knows.
    static std::string ItemName();
    static void Write(const std::vector<T>& v, XmlElement& e) {
        for (const T& item : v) WriteMember(e, ItemName(), item);
    }
    static std::vector<T> Read(const XmlElement& e) {
        std::vector<T> out;
        std::string name = ItemName();
        for (const XmlElement& c : e.children)
            if (c.name == name) out.push_back(XmlContent<T>::Read(c));
        return out;
    }
};
template <>
struct XmlContent<Color> {
    static constexpr bool structured = true;
    static void Write(const Color& v, XmlElement& e);
    static Color Read(const XmlElement& e);
};
/// Colours that are kept as plain four-vectors store as colours too.
template <>
struct XmlContent<Vec4> {
    static constexpr bool structured = true;
    static void Write(const Vec4& v, XmlElement& e) { XmlContent<Color>::Write(Color(v), e); }
    static Vec4 Read(const XmlElement& e) { return XmlContent<Color>::Read(e).ToVec4(); }
};
template <>
struct XmlContent<Vec3> {
    static constexpr bool structured = true;
    static void Write(const Vec3& v, XmlElement& e);
    static Vec3 Read(const XmlElement& e);
};
template <class A, class B>
struct XmlContent<std::pair<A, B>> {
    static constexpr bool structured = true;
    static void Write(const std::pair<A, B>& v, XmlElement& e) {
        WriteMember(e, "Item1", v.first);
        WriteMember(e, "Item2", v.second);
    }
    static std::pair<A, B> Read(const XmlElement& e) {
        std::pair<A, B> v{};
        ReadMember(e, "Item1", v.first);
        ReadMember(e, "Item2", v.second);
        return v;
    }
};
template <>
struct XmlContent<EntityReference> {
    static constexpr bool structured = true;
    static void Write(const EntityReference& v, XmlElement& e) { WriteMember(e, "guid", v.GetGuid()); }
    static EntityReference Read(const XmlElement& e);
};
template <>
struct XmlContent<Target> {
    static constexpr bool structured = true;
    static void Write(const Target& v, XmlElement& e);
    static Target Read(const XmlElement& e);
};
template <>
struct XmlContent<EntityBehavior::BehaviorTargetProperty> {
    static constexpr bool structured = true;
    static void Write(const EntityBehavior::BehaviorTargetProperty& v, XmlElement& e);
    static EntityBehavior::BehaviorTargetProperty Read(const XmlElement& e);
};
template <>
struct XmlContent<Pivot> {
    static constexpr bool structured = true;
    static void Write(const Pivot& v, XmlElement& e);
    static Pivot Read(const XmlElement& e);
};
/// A type descriptor, of which only the stored name is written; read through the registry's
/// type-name lookup. A name that finds nothing reads as null: the caller decides what that means.
template <>
struct XmlContent<const PropertiesObjectType*> {
    static constexpr bool structured = true;
    static void Write(const PropertiesObjectType* v, XmlElement& e);
    static const PropertiesObjectType* Read(const XmlElement& e);
};

// The registry's templates.

template <class T>
void ValueCodecs::Register(std::string elementName) {
    ValueCodec c;
    c.elementName = std::move(elementName);
    c.structured = XmlContent<T>::structured;
    c.write = [](const PropertyValue& v, XmlElement& e) { XmlContent<T>::Write(v.Get<T>(), e); };
    c.read = [](const XmlElement& e) { return PropertyValue(XmlContent<T>::Read(e)); };
    std::type_index id = PropertyValueType::Of<T>().Id();
    for (auto& [t, existing] : byType_)
        if (t == id) {
            existing = std::move(c);
            return;
        }
    byType_.emplace_back(id, std::move(c));
}

template <class Base, class Derived>
void ValueCodecs::RegisterExplicit(std::string fullName, std::string elementName) {
    using Ptr = std::shared_ptr<Base>;
    ValueCodec c;
    c.elementName = std::move(elementName);
    c.fullName = std::move(fullName);
    c.structured = true;
    c.write = [](const PropertyValue& v, XmlElement& e) {
        XmlContent<Derived>::Write(static_cast<const Derived&>(*v.Get<Ptr>()), e);
    };
    c.read = [](const XmlElement& e) { return PropertyValue(Ptr(XmlContent<Derived>::Read(e))); };
    std::type_index base = PropertyValueType::Of<Ptr>().Id();
    bool known = false;
    for (const Polymorphic& p : polymorphic_) known = known || p.base == base;
    if (!known)
        polymorphic_.push_back({base, [](const PropertyValue& v) -> std::type_index {
                                    const Ptr& p = v.Get<Ptr>();
                                    return p ? std::type_index(typeid(*p)) : std::type_index(typeid(void));
                                }});
    std::type_index id(typeid(Derived));
    for (auto& [t, existing] : explicitByClass_)
        if (t == id) {
            existing = std::move(c);
            return;
        }
    explicitByClass_.emplace_back(id, std::move(c));
}

template <class T>
std::string XmlContent<std::vector<T>>::ItemName() {
    const ValueCodec* c = ValueCodecs::Get().ForType(PropertyValueType::Of<T>());
    if (!c) throw ValueFormatError("an array of a type with no stored name");
    return c->elementName;
}

}  // namespace zx
