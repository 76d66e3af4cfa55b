// The stored form of properties objects, of materials and of the small compound values the world
// file shares between its parts (vectors, colours).
//
// A properties map is {"n": type name (when asked), "p": [[id, value], [id, value, type name], ...]}
// in the order of the object's property list. A value is stored by its exact type: a material as
// a material map, a texture as PNG bytes, embedded data as
// [name, kind, bytes], anything else as its XML text (ValueXml.h).
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/Math.h"
#include "engine/render/Color.h"
#include "files/MsgPack.h"
#include "files/WorldFileContext.h"
#include "world/properties/EmbeddedData.h"
#include "world/properties/PropertiesObject.h"

namespace zx {

/// Custom texture materials of the file being read, by their stored names.
using MaterialNames = std::map<std::string, MaterialRef, std::less<>>;

/// A read that fails on a value the file should not hold; the reader turns it into its error.
class WorldFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

MpValue WriteVector3(Vec3 v);
MpValue WriteVector3Int(Vec3i v);
/// [r, g, b], with a only when it is not exactly 1.
MpValue WriteColor(Color c);

/// Three numbers (any MessagePack number).
Vec3 ReadVector3(const MpValue& v);
/// Elements 0 to 2 are r, g, b; a is element 3 when there are exactly four, else 1.
Color ReadColor(const MpValue& v);

/// "n", and "c" and "s" for a material that is not a custom texture and has a colour slot.
MpValue WriteMaterial(const render::Material& material, WorldAssets& assets);
/// The material a material map names: a custom texture from `names` (may be null), else the
/// pack's. A map without a name, or a name found nowhere, gives a warning and the missing
/// material. A pack material whose stored colour or style differs becomes a private copy.
MaterialRef ReadMaterial(const MpValue& map, bool forceOverlay, const MaterialNames* names, WorldFileContext& context,
                         bool editor, std::vector<std::string>& warnings);

/// [name, kind name, bytes].
MpValue WriteEmbeddedData(const EmbeddedData& data);
/// Fails on a kind it does not know.
EmbeddedDataPtr ReadEmbeddedData(const MpValue& v);

MpValue WritePropertiesObject(PropertiesObject& obj, bool includeName, WorldFileContext& context);
/// Applies the map's properties to `obj` through their setters, in file order. Ids the object
/// does not know give warnings; values that do not read as their property's type fail.
void ReadPropertiesObject(const MpValue& map, PropertiesObject& obj, WorldFileContext& context, bool editor,
                          std::vector<std::string>& warnings);

}  // namespace zx
