/*
 * Turns property values into small XML texts and back, with a plain XmlElement tree between the
 * two. Writing finds the value's codec in the registry, lets it fill a root element and prints the
 * result; reading parses the text with pugixml, copies it into XmlElement nodes, checks the root's
 * name and hands the tree to the codec the caller chose. The XmlContent specialisations nest
 * through WriteMember and ReadMember, so a record handles only its own member names. The registry
 * is one shared object, filled by its constructor.
 */
#include "files/ValueXml.h"

#include <charconv>

#include <pugixml.hpp>

#include "files/FloatText.h"
#include "world/properties/PropertiesObjectType.h"

namespace zx {

// Elements.

const XmlElement* XmlElement::Child(std::string_view childName) const {
    // Takes the first match, so when a name occurs twice ReadMember uses the earlier element and
    // ignores the later one.
    for (const XmlElement& c : children)
        if (c.name == childName) return &c;
    return nullptr;
}

// The reference points into the children vector, so another Add on the same parent may invalidate
// it. WriteMember fills the new child before it returns for this reason.
XmlElement& XmlElement::Add(std::string childName) {
    children.push_back({std::move(childName), {}, {}});
    return children.back();
}

namespace {

// Works character by character on the source, so the ampersand of a replacement is not itself
// escaped again.
void Escape(std::string& out, std::string_view text) {
    for (char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            default: out += c;
        }
    }
}

void Print(std::string& out, const XmlElement& e, bool ns) {
    out += '<';
    // Names go out unescaped, unlike text, so an element name must already be a valid XML name.
    out += e.name;
    if (ns) out += " xmlns=\"\"";
    // An empty string value ends here, for example, and reads back as empty text because Convert
    // then finds no child nodes.
    if (e.text.empty() && e.children.empty()) {
        out += " />";
        return;
    }
    out += '>';
    Escape(out, e.text);
    for (const XmlElement& c : e.children) Print(out, c, false);
    out += "</";
    out += e.name;
    out += '>';
}

constexpr int kMaxXmlDepth = 64;

// The root counts as depth 1, so 64 levels pass and the 65th throws. The limit bounds this
// recursion, whose depth the input would otherwise decide.
XmlElement Convert(const pugi::xml_node& node, int depth) {
    if (depth > kMaxXmlDepth) throw ValueFormatError("value XML nested too deep");
    XmlElement e{node.name(), {}, {}};
    for (pugi::xml_node c = node.first_child(); c; c = c.next_sibling()) {
        switch (c.type()) {
            case pugi::node_element: e.children.push_back(Convert(c, depth + 1)); break;
            case pugi::node_pcdata:
            // Text is appended because CDATA or a child element can split it into several nodes:
            // "ab" followed by a CDATA section "cd" gives "abcd". Where the text stood among the
            // children is lost.
            case pugi::node_cdata: e.text += c.value(); break;
            default: break;
        }
    }
    return e;
}

}  // namespace

std::string WriteXml(const XmlElement& root, bool rootNamespace) {
    std::string out;
    Print(out, root, rootNamespace);
    return out;
}

XmlElement ParseXml(std::string_view text) {
    pugi::xml_document doc;
    // The DOCTYPE is parsed only so that it can be refused: a value never has one.
    unsigned flags = pugi::parse_default | pugi::parse_doctype;
    // The encoding is stated so that pugixml does not guess it from the first bytes.
    pugi::xml_parse_result result = doc.load_buffer(text.data(), text.size(), flags, pugi::encoding_utf8);
    if (!result) throw ValueFormatError(std::string("value XML does not parse: ") + result.description());
    pugi::xml_node root;
    for (pugi::xml_node n = doc.first_child(); n; n = n.next_sibling()) {
        if (n.type() == pugi::node_doctype) throw ValueFormatError("value XML with a DOCTYPE");
        if (n.type() != pugi::node_element) continue;
        if (root) throw ValueFormatError("value XML with two root elements");
        root = n;
    }
    if (!root) throw ValueFormatError("value XML without an element");
    // Convert copies names and text into strings, so the tree stays valid after doc is destroyed
    // on return.
    return Convert(root, 1);
}

// Scalars.

namespace {
// The result is a view into the caller's characters and must not outlive them.
std::string_view Trimmed(std::string_view t) {
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!t.empty() && blank(t.front())) t.remove_prefix(1);
    while (!t.empty() && blank(t.back())) t.remove_suffix(1);
    return t;
}
}  // namespace

int64_t ReadXmlInteger(const XmlElement& e, int64_t min, int64_t max) {
    std::string_view t = Trimmed(e.text);
    // std::from_chars accepts a minus sign but neither a plus sign nor leading blanks, so both are
    // removed first: " +42 " reads as 42.
    if (!t.empty() && t.front() == '+') t.remove_prefix(1);
    int64_t v = 0;
    auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
    // The end check refuses trailing characters: "12a" parses as 12 but stops before the "a". A
    // number too large for int64_t also fails here, through ec.
    if (t.empty() || ec != std::errc() || end != t.data() + t.size())
        throw ValueFormatError("'" + e.text + "' in <" + e.name + "> is no integer");
    // For a uint8_t the bounds are 0 and 255, so "300" parses but is refused here, before the
    // caller narrows it.
    if (v < min || v > max) throw ValueFormatError("'" + e.text + "' in <" + e.name + "> is out of range");
    return v;
}

float ReadXmlFloat(const XmlElement& e) {
    // The text is passed on untrimmed, so ParseFloat alone decides which spellings count as
    // numbers.
    std::optional<float> f = ParseFloat(e.text);
    if (!f) throw ValueFormatError("'" + e.text + "' in <" + e.name + "> is no number");
    return *f;
}

bool ReadXmlBool(const XmlElement& e) {
    std::string_view t = Trimmed(e.text);
    // The comparison is case-sensitive: "True" matches neither line and throws.
    if (t == "true" || t == "1") return true;
    if (t == "false" || t == "0") return false;
    throw ValueFormatError("'" + e.text + "' in <" + e.name + "> is no boolean");
}

void XmlContent<float>::Write(float v, XmlElement& e) {
    e.text = FormatFloat(v);
}

Guid XmlContent<Guid>::Read(const XmlElement& e) {
    std::string_view t = Trimmed(e.text);
    // 36 characters of digits and hyphens plus two braces make 38; the substring drops the braces
    // before parsing.
    if (t.size() == 38 && t.front() == '{' && t.back() == '}') t = t.substr(1, 36);
    std::optional<Guid> g = Guid::Parse(t);
    if (!g) throw ValueFormatError("'" + e.text + "' is no GUID");
    return *g;
}

// Records.

void XmlContent<Color>::Write(const Color& v, XmlElement& e) {
    // The order of these calls is the order of the elements in the text. Reading goes by name, so
    // it accepts any order.
    WriteMember(e, "r", v.r);
    WriteMember(e, "g", v.g);
    WriteMember(e, "b", v.b);
    WriteMember(e, "a", v.a);
}

Color XmlContent<Color>::Read(const XmlElement& e) {
    // A new colour is all zero, as the stored type's parameterless constructor makes it.
    Color c(0, 0, 0, 0);
    // Each call leaves its member alone when the element is absent: with only "r" present, g, b
    // and a stay 0.
    ReadMember(e, "r", c.r);
    ReadMember(e, "g", c.g);
    ReadMember(e, "b", c.b);
    ReadMember(e, "a", c.a);
    return c;
}

void XmlContent<Vec3>::Write(const Vec3& v, XmlElement& e) {
    WriteMember(e, "x", v.x);
    WriteMember(e, "y", v.y);
    WriteMember(e, "z", v.z);
}

Vec3 XmlContent<Vec3>::Read(const XmlElement& e) {
    Vec3 v(0);
    ReadMember(e, "x", v.x);
    ReadMember(e, "y", v.y);
    ReadMember(e, "z", v.z);
    return v;
}

EntityReference XmlContent<EntityReference>::Read(const XmlElement& e) {
    Guid guid;
    ReadMember(e, "guid", guid);
    // An empty GUID gives a default-constructed reference instead of one built from that GUID.
    return guid.IsEmpty() ? EntityReference() : EntityReference(guid);
}

void XmlContent<Target>::Write(const Target& v, XmlElement& e) {
    WriteMember(e, "entityRef", v.entityRef);
    WriteMember(e, "direction", v.direction);
}

Target XmlContent<Target>::Read(const XmlElement& e) {
    Target t;
    ReadMember(e, "entityRef", t.entityRef);
    ReadMember(e, "direction", t.direction);
    return t;
}

void XmlContent<EntityBehavior::BehaviorTargetProperty>::Write(const EntityBehavior::BehaviorTargetProperty& v,
                                                               XmlElement& e) {
    WriteMember(e, "targetEntity", v.targetEntity);
    WriteMember(e, "targetEntityIsActivator", v.targetEntityIsActivator);
}

EntityBehavior::BehaviorTargetProperty XmlContent<EntityBehavior::BehaviorTargetProperty>::Read(const XmlElement& e) {
    EntityBehavior::BehaviorTargetProperty v;
    ReadMember(e, "targetEntity", v.targetEntity);
    ReadMember(e, "targetEntityIsActivator", v.targetEntityIsActivator);
    return v;
}

void XmlContent<Pivot>::Write(const Pivot& v, XmlElement& e) {
    WriteMember(e, "x", v.x);
    WriteMember(e, "y", v.y);
    WriteMember(e, "z", v.z);
}

Pivot XmlContent<Pivot>::Read(const XmlElement& e) {
    // A new pivot is at the minimum on every axis, as the stored type's first member is.
    Pivot p{Pivot::Pos::Min, Pivot::Pos::Min, Pivot::Pos::Min};
    ReadMember(e, "x", p.x);
    ReadMember(e, "y", p.y);
    ReadMember(e, "z", p.z);
    return p;
}

void XmlContent<const PropertiesObjectType*>::Write(const PropertiesObjectType* v, XmlElement& e) {
    // A null descriptor is written as an empty name, so the fullName element is present either
    // way.
    WriteMember(e, "fullName", v ? v->fullName : std::string());
}

const PropertiesObjectType* XmlContent<const PropertiesObjectType*>::Read(const XmlElement& e) {
    std::string name;
    ReadMember(e, "fullName", name);
    const TypeNameLookup& lookup = ValueCodecs::Get().typeNames;
    // Calling an empty std::function would throw std::bad_function_call, so an unset lookup yields
    // null instead.
    return lookup ? lookup(name) : nullptr;
}

// The registry.

ValueCodecs& ValueCodecs::Get() {
    // Built on the first call and shared from then on, so a lookup set in typeNames applies to
    // every later read.
    static ValueCodecs codecs;
    return codecs;
}

// The game's own value types, in their own file.
void RegisterGameValueTypes(ValueCodecs& codecs);

ValueCodecs::ValueCodecs() {
    Register<float>("float");
    Register<bool>("boolean");
    Register<int32_t>("int");
    Register<uint8_t>("unsignedByte");
    Register<int8_t>("byte");
    Register<std::string>("string");
    Register<Color>("Color");
    // Sharing an element name with Color causes no clash, because entries are keyed by C++ type
    // and the name is only compared once a codec has been chosen.
    Register<Vec4>("Color");
    Register<Vec3>("Vector3");
    Register<std::pair<float, float>>("ValueTupleOfSingleSingle");
    Register<std::pair<bool, bool>>("ValueTupleOfBooleanBoolean");
    Register<EntityReference>("EntityReference");
    Register<Target>("Target");
    Register<EntityBehavior::BehaviorTargetProperty>("BehaviorTargetProperty");
    Register<EntityBehavior::Condition>("Condition");
    Register<Pivot>("Pivot");
    // Passes the object itself, since calling Get() here would re-enter the initialisation of its
    // static. Register replaces an entry of the same type, so a registration made here wins over
    // one above.
    RegisterGameValueTypes(*this);
}

const ValueCodec* ValueCodecs::ForType(const PropertyValueType& type) const {
    for (const auto& [t, c] : byType_)
        if (t == type.Id()) return &c;
    return nullptr;
}

const ValueCodec* ValueCodecs::ForValue(const PropertyValue& value) const {
    if (value.IsNone()) return nullptr;
    for (const Polymorphic& p : polymorphic_) {
        if (p.base != value.Type().Id()) continue;
        // The declared type is only the base pointer, so the class of the object it points to
        // selects the codec. A null pointer reports void, which matches no registered class.
        std::type_index dynamic = p.dynamicType(value);
        for (const auto& [t, c] : explicitByClass_)
            if (t == dynamic) return &c;
        // Stops here without trying ForType, so an unregistered derived class counts as having no
        // stored form.
        return nullptr;
    }
    return ForType(value.Type());
}

const ValueCodec* ValueCodecs::ForFullName(std::string_view fullName) const {
    // Searches only the explicitly typed codecs, as those in byType_ have no full name.
    for (const auto& [t, c] : explicitByClass_)
        if (c.fullName == fullName) return &c;
    return nullptr;
}

std::string WriteValueXml(const PropertyValue& value) {
    const ValueCodec* codec = ValueCodecs::Get().ForValue(value);
    // This must come before the write: an explicit codec dereferences the value's pointer, and a
    // null one is stopped here because ForValue finds no codec for it.
    if (!codec) throw ValueFormatError("a value with no stored form");
    XmlElement root{codec->elementName, {}, {}};
    codec->write(value, root);
    return WriteXml(root, codec->structured);
}

PropertyValue ReadValueXml(const ValueCodec& codec, std::string_view text) {
    XmlElement root = ParseXml(text);
    // The codec would not notice a wrong root itself: a record reader ignores unknown elements and
    // would return a default value.
    if (root.name != codec.elementName)
        throw ValueFormatError("<" + root.name + "> where <" + codec.elementName + "> was expected");
    return codec.read(root);
}

}  // namespace zx
