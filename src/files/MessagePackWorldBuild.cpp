// Building a parsed world file into a voxel array.
#include <algorithm>
#include <array>
#include <cmath>

#include <fmt/format.h>

#include "base/Log.h"
#include "engine/scene/KeptAngles.h"
#include "engine/scene/SceneObject.h"
#include "files/MapReadException.h"
#include "files/MessagePackWorldReader.h"
#include "files/ValueXml.h"
#include "world/entities/EntityBehavior.h"
#include "world/entities/EntityReference.h"
#include "world/entities/ObjectEntity.h"
#include "world/entities/Sensor.h"
#include "world/store/Substance.h"
#include "world/store/VoxelArray.h"
#include "world/store/WorldProperties.h"

namespace zx {

namespace {

/// Cells and objects stay within this distance of the origin on each axis.
constexpr float kMaxCoordinate = float(1 << 22);

// The finiteness test is needed because a comparison with NaN is false, so a NaN would pass the
// limit test. The limit itself is allowed: 4194304 and -4194304 pass.
bool InWorld(Vec3 v) {
    for (int i = 0; i < 3; i++)
        if (!std::isfinite(v[i]) || std::fabs(v[i]) > kMaxCoordinate) return false;
    return true;
}

// A missing key reads as an empty list, so callers loop without a check of their own. The
// reference points into `map` or to the shared empty array, so it must not outlive the map.
const MpArray& ArrayAt(const MpValue& map, const char* key) {
    static const MpArray empty;
    const MpValue* v = map.Find(key);
    return v ? v->AsArray() : empty;
}

/// An index into a table of `size` entries, or -1 for none.
int TableIndex(int i, size_t size, const char* what) {
    // With 3 entries, 0 to 2 pass and 3 throws; with an empty table even 0 throws. Negative values
    // go through unchanged, and since the callers read with a minimum of -1, that is the one
    // negative value to expect.
    if (i >= int(size)) throw WorldFormatError(std::string(what) + " index out of range");
    return i;
}

/// The fewest bytes of a voxel entry that makes a voxel: the entry's array and its cell of three.
constexpr size_t kMinVoxelEntryBytes = 5;

/// The cell of the voxel entry that `in` stands at, when it has one in the usual form; reads
/// nothing. A damaged entry is left for its reading to report.
bool PeekCell(MpReader in, Vec3i& cell) {
    // The reader is passed by value, so these reads move a copy and the caller's position stays.
    // Behind the last voxel the copy is at its end and there is nothing to peek at.
    if (in.AtEnd()) return false;
    try {
        if (in.ArrayCount() == 0) return false;  // an empty entry
        if (in.ArrayCount() < 3) return false;
        for (int a = 0; a < 3; a++) cell[a] = in.Int();
        return true;
    } catch (const std::exception&) {
        // `cell` may be partly filled by now; it counts only when the result is true.
        return false;
    }
}

}  // namespace

// The entity id bookkeeping is reset before the build and closed on both the normal and the
// throwing ways out. A MapReadException passes unchanged, while another error is wrapped with its
// cause kept for the log.
std::vector<std::string> MessagePackWorldReader::BuildWorld(SceneObject* cameraPivot, VoxelArray& voxelArray,
                                                            bool editor) {
    editor_ = editor;
    // Comes before the id reset, so a file refused for its version touches neither the entity ids
    // nor the voxel array. It also sets fileWriterVersion_, which decides the adjustments for
    // older worlds.
    CheckWorldValid();
    EntityReference::ResetEntityIds();
    try {
        ReadWorld(cameraPivot, voxelArray);
    } catch (const MapReadException&) {
        EntityReference::DoneLoadingEntities();
        throw;
    } catch (...) {
        EntityReference::DoneLoadingEntities();
        throw MapReadException("Error reading world file", std::current_exception());
    }
    EntityReference::DoneLoadingEntities();
    return warnings_;
}

// The order of the steps matters. Custom textures come first because the reading of materials is
// given their names; materials, overlays and substances must be in their tables before voxels and
// objects refer to them by index.
void MessagePackWorldReader::ReadWorld(SceneObject* cameraPivot, VoxelArray& voxelArray) {
    const MpValue& world = worldObject_;
    if (const MpValue* t = world.Find("t")) voxelArray.type = VoxelArray::WorldType(t->AsInt(0, 2));

    if (const MpValue* c = world.Find("c"); c && editor_ && cameraPivot) {
        // A pose that is not finite, or a scale of zero or less, would break the editor's camera:
        // such a part is left where it is.
        if (const MpValue* p = c->Find("p"))
            if (Vec3 v = ReadVector3(*p); InWorld(v)) cameraPivot->SetPosition(v);
        // Angles need to be finite but have no limit on their size, unlike the position.
        if (const MpValue* r = c->Find("r"))
            if (Vec3 v = ReadVector3(*r); std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z)) {
                SetAngles(*cameraPivot, v);
            }
        if (const MpValue* s = c->Find("s"))
            if (float v = s->AsFloat(); std::isfinite(v) && v > 0) cameraPivot->SetLocalScale(Vec3(v));
    }

    // Kept apart so that a custom material and a custom overlay of the same name do not replace
    // each other.
    MaterialNames materialNames, overlayNames;
    voxelArray.customMaterials.clear();
    for (const MpValue& map : ArrayAt(world, "M"))
        voxelArray.customMaterials.push_back(ReadCustomTexture(map, materialNames, false));
    voxelArray.customOverlays.clear();
    for (const MpValue& map : ArrayAt(world, "N"))
        voxelArray.customOverlays.push_back(ReadCustomTexture(map, overlayNames, true));

    // Faces refer to materials by their place in this list, so each map adds exactly one element
    // and none is left out.
    for (const MpValue& map : ArrayAt(world, "m"))
        materials_.push_back(ReadMaterial(map, false, &materialNames, context_, editor_, warnings_));
    for (const MpValue& map : ArrayAt(world, "n"))
        overlays_.push_back(ReadMaterial(map, true, &overlayNames, context_, editor_, warnings_));

    // A sensor or behavior of unknown type is dropped with a warning, but the substance stays, so
    // that the indices of those after it still fit.
    for (const MpValue& map : ArrayAt(world, "s")) {
        auto substance = std::make_shared<Substance>();
        ReadEntity(map, *substance);
        substances_.push_back(std::move(substance));
    }

    // Settings go to the context's object if there is one, otherwise to the array's own. Defaults
    // are set before "g" is read, so that a property the file does not mention does not keep a
    // value from an earlier world. With neither object, "g" is passed over.
    PropertiesObject* settings = context_.worldProperties ? context_.worldProperties : voxelArray.world.get();
    if (context_.worldProperties) {
        if (context_.initDefaultWorldProperties) context_.initDefaultWorldProperties();
    } else if (voxelArray.world) {
        voxelArray.world->InitDefaultProperties();
    }
    if (const MpValue* g = world.Find("g"); g && settings) {
        PropertiesObject& props = *settings;
        ReadPropertiesObject(*g, props, context_, editor_, warnings_);
        // One sky of the first writers was drawn too bright; later ones dimmed it.
        if (fileWriterVersion_ <= 10) {
            // Both values are taken from the object after reading, so one left at its default
            // takes part as well. An "amb" of 1.5 becomes 1.005.
            PropertyValue sky = PropertiesObjectType::GetProperty(props, "sky");
            const auto* material = sky.TryGet<MaterialRef>();
            PropertyValue amb = PropertiesObjectType::GetProperty(props, "amb");
            if (material && *material && context_.assets.MaterialName(**material) == "sky5X3" && amb.Is<float>())
                PropertiesObjectType::SetProperty(props, "amb", amb.Get<float>() * 0.67f);
        }
    }

    ReadVoxels(voxelArray);

    for (const MpValue& map : ArrayAt(world, "o")) {
        const MpValue* n = map.Find("n");
        if (!n) throw WorldFormatError("an object without a type");
        const std::string& name = n->AsString();
        const PropertiesObjectType* type = context_.types.FindObject(name);
        std::shared_ptr<ObjectEntity> object = type ? type->CreateAs<ObjectEntity>() : nullptr;
        // An unknown type costs this one object and adds a warning. A missing type name, or bad
        // data in a known object, ends the whole build.
        if (!object) {
            warnings_.push_back("Unrecognized object type: " + name);
            continue;
        }
        // Read in full before it is added, so that an object that fails to read does not get into
        // the array.
        ReadObjectEntity(map, *object);
        if (editor_ && context_.initObjectMarker) context_.initObjectMarker(*object);
        voxelArray.AddObject(object);
    }

    if (editor_) {
        if (context_.updateSubstancePreviews)
            for (const auto& substance : substances_) context_.updateSubstancePreviews(*substance);
    } else {
        for (const auto& substance : substances_) substance->InitEntitySceneObject(voxelArray, true);
        // The objects are copied to a list first, so that InitEntitySceneObject does not run
        // inside the array's own iteration. The shared pointers also keep them alive until the
        // loop ends.
        std::vector<std::shared_ptr<ObjectEntity>> objects;
        for (const auto& [key, object] : voxelArray.IterateObjects()) objects.push_back(object);
        for (const auto& object : objects) object->InitEntitySceneObject(voxelArray, true);
    }
}

void MessagePackWorldReader::ReadEntity(const MpValue& map, Entity& entity) {
    ReadPropertiesObject(map, entity, context_, editor_, warnings_);
    if (entity.tag >= NUM_TAGS) throw WorldFormatError("a tag above 7");

    if (const MpValue* s = map.Find("s")) {
        const MpValue* n = s->Find("n");
        if (!n) throw WorldFormatError("a sensor without a type");
        const std::string& name = n->AsString();
        // "None" gets no lookup and so no sensor; the test further down keeps it from causing a
        // warning.
        const PropertiesObjectType* type = name == "None" ? nullptr : context_.types.FindSensor(name);
        std::shared_ptr<Sensor> sensor = type ? type->CreateAs<Sensor>() : nullptr;
        if (sensor) {
            ReadPropertiesObject(*s, *sensor, context_, editor_, warnings_);
            entity.sensor = std::move(sensor);
        } else if (name != "None") {  // "None" stands for no sensor
            warnings_.push_back("Unrecognized sensor: " + name);
        }
    }

    if (const MpValue* b = map.Find("b")) {
        for (const MpValue& behaviorMap : b->AsArray()) {
            const MpValue* n = behaviorMap.Find("n");
            if (!n) throw WorldFormatError("a behavior without a type");
            const std::string& name = n->AsString();
            const BehaviorType* type = context_.types.FindBehavior(name);
            std::shared_ptr<EntityBehavior> behavior = type ? type->CreateAs<EntityBehavior>() : nullptr;
            if (!behavior) {
                warnings_.push_back("Unrecognized behavior: " + name);
                continue;
            }
            ReadPropertiesObject(behaviorMap, *behavior, context_, editor_, warnings_);
            entity.behaviors.push_back(behavior);
            // Called right after the light is added, so that the halo lands directly behind it.
            // The loop runs over the file's list and not over entity.behaviors, so the extra
            // element does not disturb it.
            MigrateLightHalo(entity, *behavior);
        }
    }

    if (const MpValue* i = map.Find("i")) {
        // An id is optional, but a malformed one ends the build instead of being dropped with a
        // warning.
        std::optional<Guid> guid = ParseGuidText(i->AsString());
        if (!guid) throw WorldFormatError("an entity id that is no GUID");
        EntityReference::AddExistingEntityId(entity, *guid);
    }
}

// Nothing happens for a behavior that is no light, has no "hal" property or has it switched off.
// Otherwise a new Halo takes over the light's condition, target, size and color, and the old
// switch is turned off.
void MessagePackWorldReader::MigrateLightHalo(Entity& entity, EntityBehavior& light) {
    // Lights once had a halo of their own; it is a behavior of its own now, placed after the light.
    if (light.BehaviorObjectType().fullName != "Light") return;
    const Property* halo = nullptr;
    // `halo` will point into this list, so it is held in a local until the setter at the end has
    // run.
    PropertyList deprecated = light.DeprecatedProperties();
    for (const Property& p : deprecated)
        if (p.id == "hal") halo = &p;
    if (!halo) return;
    PropertyValue on = halo->Value();
    if (!on.Is<bool>() || !on.Get<bool>()) return;
    const BehaviorType* haloType = context_.types.FindBehavior("Halo");
    std::shared_ptr<EntityBehavior> haloBehavior = haloType ? haloType->CreateAs<EntityBehavior>() : nullptr;
    if (haloBehavior) {
        haloBehavior->condition = light.condition;
        haloBehavior->targetEntity = light.targetEntity;
        haloBehavior->targetEntityIsActivator = light.targetEntityIsActivator;
        PropertyValue size = PropertiesObjectType::GetProperty(light, "siz");
        if (size.Is<float>()) PropertiesObjectType::SetProperty(*haloBehavior, "siz", size);
        PropertyValue color = PropertiesObjectType::GetProperty(light, "col");
        PropertyValue intensity = PropertiesObjectType::GetProperty(light, "int");
        // The light's intensity is folded into the halo's color: 1.4 leaves the color as it is and
        // 0.7 halves it.
        if (color.Is<Color>() && intensity.Is<float>())
            PropertiesObjectType::SetProperty(*haloBehavior, "col",
                                              color.Get<Color>() * (intensity.Get<float>() / 1.4f));
        // The list may move its storage here, but `light` stays valid: it refers to the behavior
        // itself, which a shared pointer owns, and not to an element of the list.
        entity.behaviors.push_back(std::move(haloBehavior));
    }
    // Also reached when no Halo could be created, so the old switch ends up off in both cases.
    if (halo->setter) halo->setter(false);
}

void MessagePackWorldReader::ReadObjectEntity(const MpValue& map, ObjectEntity& object) {
    ReadEntity(map, object);
    if (const MpValue* a = map.Find("a")) {
        Vec3 position = ReadVector3(*a);
        // A stored position of (3, 2, 5) becomes (3.5, 2.5, 5.5), or (3.5, 2, 5.5) for the player.
        if (fileWriterVersion_ <= 11) {
            // The first writers stored objects by the corner of their cell, the player by its feet.
            position.x += 0.5f;
            position.z += 0.5f;
            if (object.ObjectType().fullName != "Player") position.y += 0.5f;
        }
        // Checked after the shift, which can carry a position over the limit: an x of 4194304
        // becomes 4194304.5 and is refused.
        if (!InWorld(position)) throw WorldFormatError("an object outside the world");
        object.position = position;
    }
    if (const MpValue* r = map.Find("r")) object.rotation = r->AsFloat();
    if (const MpValue* f = map.Find("f")) {
        const MpArray& entry = f->AsArray();
        // Paint has the form of a voxel's face entry, but an object has no numbered faces. The
        // index is read just to check that it is an integer, and its value is dropped.
        if (!entry.empty()) entry[0].AsInt();
        // Starts behind the index. ReadFace asks for at most count - 1 elements, so `k` stays
        // within the entry.
        size_t k = 1;
        object.paint = ReadFace(entry.size(), [&](int min, int max) { return entry[k++].AsInt(min, max); });
    }
}

template <class NextInt>
VoxelFace MessagePackWorldReader::ReadFace(uint64_t count, NextInt next) const {
    // A short entry stands for defaults at its end: {2, 5} is material 5 on face 2, without
    // overlay and with the default orientation. Elements must be asked for in file order, because
    // `next` moves forward with each call; a -1 is therefore read like another index and leaves
    // the field null.
    VoxelFace face;
    if (count > 1)
        if (int i = TableIndex(next(-1, INT32_MAX), materials_.size(), "a material"); i >= 0)
            face.material = materials_[size_t(i)];
    if (count > 2)
        if (int i = TableIndex(next(-1, INT32_MAX), overlays_.size(), "an overlay"); i >= 0)
            face.overlay = overlays_[size_t(i)];
    if (count > 3) face.orientation = uint8_t(next(0, 7));
    return face;
}

void MessagePackWorldReader::ReadVoxels(VoxelArray& voxelArray) {
    // Empty when the map has no "v"; such a world is valid and gets no voxels here.
    if (voxelList_.empty()) return;
    MpReader in(voxelList_, SIZE_MAX);  // the values were counted as the map was parsed
    // A list of 500 bytes reserves at most 100 places: of the 5 bytes, one is the entry's header,
    // one the cell's and three the coordinates at their shortest. Empty entries are shorter but
    // make no voxel.
    uint64_t count = in.ArrayCount();
    // A count is only what the file claims; the bytes say how many voxels there can be.
    voxelArray.ReserveVoxels(size_t(std::min<uint64_t>(count, voxelList_.size() / kMinVoxelEntryBytes)));
    for (uint64_t i = 0; i < count; i++) ReadVoxel(in, voxelArray);
}

// Reads cell, faces, substance and edges in this order straight from the bytes; the parts after
// the cell may be missing. The reader must end exactly behind the entry, or the next voxel would
// start at the wrong byte, so surplus elements are skipped at each level.
void MessagePackWorldReader::ReadVoxel(MpReader& in, VoxelArray& voxelArray) {
    auto skip = [&](uint64_t n) {
        for (; n > 0; n--) in.Skip();
    };
    uint64_t count = in.ArrayCount();
    if (count == 0) return;
    uint64_t cellCount = in.ArrayCount();
    if (cellCount < 3) throw WorldFormatError(fmt::format("a cell with {} elements, fewer than 3", cellCount));
    Vec3i position;
    for (int a = 0; a < 3; a++) position[a] = in.Int();
    skip(cellCount - 3);
    // Integers up to 2^24 are exact as floats, so the conversion cannot bring a cell from beyond
    // the limit of 2^22 back inside.
    if (!InWorld(Vec3(position))) throw WorldFormatError("a cell outside the world");

    // Everything is checked before the voxel is made, so that a bad entry leaves no trace. Of a
    // face or edge stored twice, the later counts.
    std::array<VoxelFace, Voxel::NUM_FACES> faces;
    // One bit for each face the entry names: faces 0 and 2 give binary 101. Faces without a bit
    // are not written to the voxel.
    unsigned facesRead = 0;
    if (count > 1)
        for (uint64_t f = 0, n = in.ArrayCount(); f < n; f++) {
            uint64_t fieldCount = in.ArrayCount();
            // An entry without elements has no index to read. It gets -1, which is dropped below
            // just like a stored -1.
            int faceI = fieldCount == 0 ? -1 : in.Int(-1, Voxel::NUM_FACES - 1);
            // Read even when the index is -1, since the reader has to get past these elements.
            VoxelFace face = ReadFace(fieldCount, [&](int min, int max) { return in.Int(min, max); });
            skip(fieldCount > 4 ? fieldCount - 4 : 0);
            if (faceI < 0) continue;
            faces[size_t(faceI)] = std::move(face);
            facesRead |= 1u << faceI;
        }
    // A missing substance and a stored -1 both mean none.
    int substanceI = count > 2 ? TableIndex(in.Int(-1, INT32_MAX), substances_.size(), "a substance") : -1;
    std::array<VoxelEdge, Voxel::NUM_EDGES> edges;
    unsigned edgesRead = 0;
    if (count > 3)
        for (uint64_t e = 0, n = in.ArrayCount(); e < n; e++) {
            uint64_t fieldCount = in.ArrayCount();
            // An entry without a bevel byte changes nothing.
            if (fieldCount < 2) {
                skip(fieldCount);
                continue;
            }
            int edgeI = in.Int(0, Voxel::NUM_EDGES - 1);
            edges[size_t(edgeI)] = VoxelEdge(uint8_t(in.Int(0, 255)));
            edgesRead |= 1u << edgeI;
            skip(fieldCount - 2);
        }
    skip(count > 4 ? count - 4 : 0);

    // The next voxel's place in the store is fetched while this one is stored, so that the two
    // waits on memory overlap.
    if (Vec3i next; PeekCell(in, next)) voxelArray.PrefetchVoxel(next);
    Voxel* voxel = voxelArray.VoxelAt(position, true);
    for (int f = 0; f < Voxel::NUM_FACES; f++)
        if (facesRead & (1u << f)) voxel->faces[size_t(f)] = std::move(faces[size_t(f)]);
    // Without a substance in the entry, the voxel's own is left alone.
    if (substanceI >= 0) voxelArray.SetSubstance(position, substances_[size_t(substanceI)]);
    // A voxel keeps its place in the store while it moves between groups.
    for (int e = 0; e < Voxel::NUM_EDGES; e++)
        if (edgesRead & (1u << e)) voxel->edges[size_t(e)] = edges[size_t(e)];
    // Comes last, so that the update sees the faces, the substance and the edges in place.
    voxelArray.UpdateVoxel(position);
}

}  // namespace zx
