/*
 * Converts vectors, colours, materials, embedded data and whole properties objects to and from
 * MpValue trees. An object is stored as a list of entries, each an id, a value and sometimes a
 * type name. On reading, the id is looked up among the target object's own properties, and the
 * current value found there decides how an entry without a type name is decoded. Materials are
 * named and resolved through the assets of the WorldFileContext. Problems that can be bridged add
 * a warning and reading goes on; data of the wrong shape throws.
 */
#include "files/PropertyMaps.h"

#include <algorithm>

#include <fmt/format.h>

#include "base/Log.h"
#include "engine/image/ImageCodecs.h"
#include "engine/render/Texture.h"
#include "files/ValueXml.h"
#include "world/properties/PropertiesObjectType.h"

namespace zx {

using TexturePtr = std::shared_ptr<render::Texture>;
using MaterialPtr = MaterialRef;

namespace {

// Only a minimum is enforced, so surplus elements are ignored. The reference points into v, which
// must outlive it. A value that is no array at all throws MpTypeError instead.
const MpArray& ArrayOfAtLeast(const MpValue& v, size_t n, const char* what) {
    const MpArray& a = v.AsArray();
    if (a.size() < n) throw WorldFormatError(fmt::format("{} with {} elements, fewer than {}", what, a.size(), n));
    return a;
}

}  // namespace

MpValue WriteVector3(Vec3 v) {
    return MpArray{v.x, v.y, v.z};
}

MpValue WriteVector3Int(Vec3i v) {
    return MpArray{v.x, v.y, v.z};
}

MpValue WriteColor(Color c) {
    MpArray a{c.r, c.g, c.b};
    // Alpha is left out when it is exactly 1, and ReadColor puts it back: opaque red is stored as
    // [1, 0, 0], half-transparent red as [1, 0, 0, 0.5].
    if (c.a != 1) a.emplace_back(c.a);
    return a;
}

Vec3 ReadVector3(const MpValue& v) {
    const MpArray& a = ArrayOfAtLeast(v, 3, "a vector");
    return {a[0].AsFloat(), a[1].AsFloat(), a[2].AsFloat()};
}

Color ReadColor(const MpValue& v) {
    const MpArray& a = ArrayOfAtLeast(v, 3, "a colour");
    // Alpha is taken only from an array of exactly four elements; any other permitted length gives
    // 1.
    return {a[0].AsFloat(), a[1].AsFloat(), a[2].AsFloat(), a.size() == 4 ? a[3].AsFloat() : 1.0f};
}

// Materials.

MpValue WriteMaterial(const render::Material& material, WorldAssets& assets) {
    MpValue map = MpMap{};
    std::string name = assets.MaterialName(material);
    map.Set("n", name);
    // For a custom texture the name is all that is stored; colour and style are left out.
    if (IsCustomTextureName(name)) return map;
    std::string slot = assets.MaterialColorProperty(material);
    if (slot.empty()) return map;
    map.Set("c", WriteColor(assets.GetColor(material, slot)));
    map.Set("s", assets.GetMaterialColorStyle(material) == ColorStyle::PAINT ? "PAINT" : "TINT");
    return map;
}

MaterialPtr ReadMaterial(const MpValue& map, bool forceOverlay, const MaterialNames* names, WorldFileContext& context,
                         bool editor, std::vector<std::string>& warnings) {
    if (!map.IsMap()) throw WorldFormatError("a material that is not a map");
    WorldAssets& assets = context.assets;
    const MpValue* colorValue = map.Find("c");
    std::string name;
    bool fallbackOverlay = forceOverlay;
    if (const MpValue* n = map.Find("n")) {
        name = n->AsString();
    } else if (const MpValue* m = map.Find("m")) {
        // The older form named overlays without their suffix; a see-through colour marked them.
        name = m->AsString();
        fallbackOverlay = forceOverlay || (colorValue && ReadColor(*colorValue).a < 1);
        if (fallbackOverlay) name += "_overlay";
    } else {
        warnings.emplace_back("Error reading material");
        return assets.MissingMaterial(forceOverlay);
    }

    if (names)
        if (auto it = names->find(name); it != names->end()) return it->second;
    MaterialPtr material = assets.FindMaterial(name, editor);
    if (!material) {
        warnings.push_back("Unrecognized material: " + name);
        return assets.MissingMaterial(fallbackOverlay);
    }
    // Without a stored colour the style is not looked at either, matching WriteMaterial, which
    // writes the two together.
    if (!colorValue) return material;
    std::string slot = assets.MaterialColorProperty(*material);
    if (slot.empty()) return material;

    Color color = ReadColor(*colorValue);
    bool colorDiffers = !(color == assets.GetColor(*material, slot));
    bool setPaint = false;
    // The style can only be switched to PAINT. "TINT", or no "s" at all, leaves the material with
    // the style it already has.
    if (const MpValue* s = map.Find("s"))
        setPaint = s->AsString() == "PAINT" && assets.GetMaterialColorStyle(*material) != ColorStyle::PAINT;
    // When nothing differs the material that was found is returned itself, so uses of it share one
    // object and no copy is made.
    if (!colorDiffers && !setPaint) return material;
    // A coloured or painted use of a pack material is a private copy; the pack's stays as it is.
    MaterialPtr copy = assets.InstantiateMaterial(*material);
    if (colorDiffers) assets.SetColor(*copy, slot, color);
    if (setPaint) assets.SetMaterialColorStyle(*copy, ColorStyle::PAINT);
    return copy;
}

// Embedded data.

MpValue WriteEmbeddedData(const EmbeddedData& data) {
    size_t type = size_t(data.type);
    // The name's index in this table is the enum's value, which ReadEmbeddedData relies on to get
    // the type back. A type beyond the table is written under the first name.
    const auto& names = EnumNames<EmbeddedDataType>::names;
    return MpArray{data.name, type < names.size() ? names[type] : names[0], MpBytes(data.bytes)};
}

EmbeddedDataPtr ReadEmbeddedData(const MpValue& v) {
    const MpArray& a = ArrayOfAtLeast(v, 3, "embedded data");
    const auto& names = EnumNames<EmbeddedDataType>::names;
    auto name = std::find(names.begin(), names.end(), a[1].AsString());
    if (name == names.end()) throw WorldFormatError("an unknown kind of embedded data " + a[1].AsString());
    return std::make_shared<EmbeddedData>(a[0].AsString(), a[2].AsBinary(),
                                          EmbeddedDataType(int(name - names.begin())));
}

// Properties.

MpValue WritePropertiesObject(PropertiesObject& obj, bool includeName, WorldFileContext& context) {
    MpValue map = MpMap{};
    if (includeName) map.Set("n", obj.ObjectType().fullName);
    MpArray entries;
    for (const Property& prop : obj.Properties()) {
        PropertyValue value = prop.Value();
        const MaterialPtr* material = value.TryGet<MaterialPtr>();
        const TexturePtr* texture = value.TryGet<TexturePtr>();
        const EmbeddedDataPtr* data = value.TryGet<EmbeddedDataPtr>();
        // A null value is left out altogether, so reading finds no entry and leaves the target's
        // property as it was.
        if (value.IsNone() || (material && !*material) || (texture && !*texture) || (data && !*data)) {
            LogWarning("{} is null!", prop.id);
            continue;
        }
        MpArray entry{prop.id};
        if (material) {
            entry.push_back(WriteMaterial(**material, context.assets));
        } else if (texture) {
            entry.emplace_back(EncodePng((*texture)->Pixels()));
        } else if (data) {
            entry.emplace_back(WriteEmbeddedData(**data));
        } else {
            const ValueCodec* codec = ValueCodecs::Get().ForValue(value);
            if (!codec) {
                LogWarning("{} can't be serialized!", prop.id);
                continue;
            }
            entry.emplace_back(WriteValueXml(value));
            // Only values written through a codec can get a third element. ReadValue sends every
            // entry that has one to the XML codecs, so materials, textures and embedded data must
            // stay at two.
            if (prop.explicitType) entry.emplace_back(codec->fullName);
        }
        entries.push_back(std::move(entry));
    }
    map.Set("p", std::move(entries));
    return map;
}

namespace {

// Current properties are searched first, so they win over a deprecated one with the same id. The
// result points into the lists passed in.
const Property* FindProperty(const PropertyList& props, const PropertyList& deprecated, std::string_view id) {
    for (const Property& p : props)
        if (p.id == id) return &p;
    for (const Property& p : deprecated)
        if (p.id == id) return &p;
    return nullptr;
}

// Decodes one entry in one of two ways. A third element names the codec outright; without it the
// type comes from the property's current value, which therefore must not be none.
PropertyValue ReadValue(const MpArray& entry, const PropertyValue& current, WorldFileContext& context, bool editor,
                        std::vector<std::string>& warnings) {
    const MpValue& stored = entry[1];
    const ValueCodec* codec = nullptr;
    if (entry.size() > 2) {
        const std::string& typeName = entry[2].AsString();
        codec = ValueCodecs::Get().ForFullName(typeName);
        if (!codec) throw WorldFormatError("unknown value type " + typeName);
        PropertyValue value = ReadValueXml(*codec, stored.AsString());
        // The named type must match the type the property holds now. A property that holds nothing
        // has no type to compare, so the named one is accepted.
        if (!current.IsNone() && !(value.Type() == current.Type()))
            throw WorldFormatError("a value of type " + typeName + " for a property of another type");
        return value;
    }
    if (current.IsNone()) throw WorldFormatError("a property without a value to take its type from");
    if (current.Is<MaterialPtr>()) return ReadMaterial(stored, false, nullptr, context, editor, warnings);
    if (current.Is<EmbeddedDataPtr>()) return ReadEmbeddedData(stored);
    if (current.Is<TexturePtr>()) {
        // If the image cannot be decoded, this small texture is returned in its place with a
        // warning, and the remaining properties can still be read.
        auto texture = std::make_shared<render::Texture>(2, 2);
        try {
            texture->SetPixels(DecodeImage(stored.AsBinary()));
        } catch (const ImageError& e) {
            LogWarning("Texture data: {}", e.what());
            warnings.emplace_back("Error reading texture data");
        }
        return texture;
    }
    // For a value held through its base (a filter), the stored form is that of its own class.
    codec = ValueCodecs::Get().ForValue(current);
    if (!codec) throw WorldFormatError("a property whose type has no stored form");
    return ReadValueXml(*codec, stored.AsString());
}

}  // namespace

// Applies the entries one by one in stored order. Properties without an entry keep their values,
// and if an entry throws, those before it have already been set. A repeated id runs its setter
// again.
void ReadPropertiesObject(const MpValue& map, PropertiesObject& obj, WorldFileContext& context, bool editor,
                          std::vector<std::string>& warnings) {
    const MpValue* p = map.Find("p");
    if (!p) return;
    // Both lists are kept in locals for the whole loop because FindProperty returns pointers into
    // them.
    PropertyList props = obj.Properties();
    PropertyList deprecated = obj.DeprecatedProperties();
    for (const MpValue& entryValue : p->AsArray()) {
        const MpArray& entry = ArrayOfAtLeast(entryValue, 2, "a property entry");
        const std::string& id = entry[0].AsString();
        const Property* prop = FindProperty(props, deprecated, id);
        if (!prop) {
            warnings.push_back("Unrecognized property: " + id);
            continue;
        }
        PropertyValue value = ReadValue(entry, prop->Value(), context, editor, warnings);
        // A property without a setter still has its entry decoded, so malformed data is reported
        // even though the value is then dropped.
        if (prop->setter) prop->setter(value);
    }
}

}  // namespace zx
