/*
 * Turns the voxel array, the camera and the settings into one world map, packs it behind the byte
 * "m" and replaces the file with the result. Voxels and objects refer to materials, overlays and
 * substances by number. A first pass over them therefore fills those tables, and a second writes
 * the entries that look the numbers up. Default values at the end of an entry are dropped, and the
 * reader takes a short entry to mean just these defaults.
 */
#include "files/MessagePackWorldWriter.h"

#include <unordered_map>

#include "base/Log.h"
#include "engine/scene/KeptAngles.h"
#include "engine/scene/SceneObject.h"
#include "files/PropertyMaps.h"
#include "files/WorldFiles.h"
#include "world/entities/EntityBehavior.h"
#include "world/entities/ObjectEntity.h"
#include "world/entities/Sensor.h"
#include "world/store/Substance.h"
#include "world/store/VoxelArray.h"
#include "world/store/WorldProperties.h"

namespace zx {

namespace {

/// Materials numbered by identity in order of first use, with their maps.
struct MaterialTable {
    // Keyed by address, so two materials with equal contents but separate objects get two entries.
    // The voxel array keeps the materials alive while the table is in use.
    std::unordered_map<const render::Material*, int> index;
    MpArray maps;

    void Add(const MaterialRef& material, WorldAssets& assets) {
        if (!material || index.contains(material.get())) return;
        // The size before the map is added is the place the map will get, so the number must be
        // taken first.
        index.emplace(material.get(), int(maps.size()));
        maps.push_back(WriteMaterial(*material, assets));
    }
    // A material that was not added makes `at` throw, so the first pass has to cover whatever is
    // written later. Null becomes -1, the reader's sign for none.
    int IndexOf(const MaterialRef& material) const { return material ? index.at(material.get()) : -1; }
};

/// Drops elements from the end while they are empty; an empty element before a full one stays.
void StripDataList(MpArray& list, std::initializer_list<bool> nullValues) {
    // Mark i tells whether element i is empty. For {4, -1, 2, 0} with marks {false, true, false,
    // true}, the 0 goes and the 2 stops the loop, which leaves {4, -1, 2}. A first mark of false
    // keeps the list from becoming empty.
    const bool* marks = nullValues.begin();
    while (!list.empty() && list.size() <= nullValues.size() && marks[list.size() - 1]) list.pop_back();
}

MpValue WriteFace(const VoxelFace& face, int faceI, const MaterialTable& materials, const MaterialTable& overlays) {
    MpArray entry{faceI, materials.IndexOf(face.material), overlays.IndexOf(face.overlay), int(face.orientation)};
    // Face 2 with material 3 alone is written as {2, 3}. With an overlay but no material, the -1
    // stays to hold the place.
    StripDataList(entry, {false, face.material == nullptr, face.overlay == nullptr, face.orientation == 0});
    return entry;
}

MpValue WriteEntity(Entity& entity, bool includeName, WorldFileContext& context) {
    MpValue map = WritePropertiesObject(entity, includeName, context);
    // Sensors and behaviors are written with their names, because the reader looks up their types
    // by them.
    if (entity.sensor) map.Set("s", WritePropertiesObject(*entity.sensor, true, context));
    if (!entity.behaviors.empty()) {
        MpArray behaviors;
        for (const auto& b : entity.behaviors) behaviors.push_back(WritePropertiesObject(*b, true, context));
        map.Set("b", std::move(behaviors));
    }
    if (!entity.guid.IsEmpty()) map.Set("i", entity.guid.ToString());
    return map;
}

MpValue WriteCamera(const SceneObject& pivot) {
    MpValue map = MpMap{};
    map.Set("p", WriteVector3(pivot.Position()));
    map.Set("r", WriteVector3(AnglesOf(pivot)));
    // One number stands for the whole scale; the reader applies it to all three axes.
    map.Set("s", pivot.LocalScale().z);
    return map;
}

MpValue WriteCustomTexture(const MaterialRef& material, bool overlay, WorldFileContext& context) {
    std::shared_ptr<PropertiesObject> texture = context.assets.CustomTextureOf(material, overlay);
    MpValue map = texture ? WritePropertiesObject(*texture, false, context) : MpValue(MpMap{{"p", MpArray{}}});
    // The reader collects these names and hands them to the reading of the materials.
    map.Set("N", context.assets.MaterialName(*material));
    return map;
}

}  // namespace

MpValue MessagePackWorldWriter::WriteWorld(const SceneObject& cameraPivot, const VoxelArray& voxelArray,
                                           WorldFileContext& context) {
    MpValue world = MpMap{};
    world.Set("w", VERSION);
    world.Set("r", FILE_MIN_READER_VERSION);
    world.Set("a", context.appVersion);
    world.Set("t", int(voxelArray.type));
    world.Set("c", WriteCamera(cameraPivot));

    for (bool overlay : {false, true}) {
        MpArray textures;
        for (const auto& m : overlay ? voxelArray.customOverlays : voxelArray.customMaterials)
            if (m) textures.push_back(WriteCustomTexture(m, overlay, context));
        if (!textures.empty()) world.Set(overlay ? "N" : "M", std::move(textures));
    }

    MaterialTable materials, overlays;
    std::unordered_map<const Substance*, int> substanceIndex;
    MpArray substances;
    for (const auto& [position, voxel] : voxelArray.IterateVoxelPairs()) {
        for (const VoxelFace& face : voxel.faces) {
            materials.Add(face.material, context.assets);
            overlays.Add(face.overlay, context.assets);
        }
        // A substance shared by many voxels is written once, when the first of them is met.
        if (voxel.substance && !substanceIndex.contains(voxel.substance.get())) {
            substanceIndex.emplace(voxel.substance.get(), int(substances.size()));
            substances.push_back(WriteEntity(*voxel.substance, false, context));
        }
    }
    // Paint on objects needs numbers too, and must be added before the maps are moved out below.
    for (const auto& [key, object] : voxelArray.IterateObjects()) {
        materials.Add(object->paint.material, context.assets);
        overlays.Add(object->paint.overlay, context.assets);
    }
    // Just the maps are moved out; the indexes stay, as WriteFace still needs them. These two
    // lists are written even when empty.
    world.Set("m", std::move(materials.maps));
    world.Set("n", std::move(overlays.maps));
    if (!substances.empty()) world.Set("s", std::move(substances));
    // The same choice as in the reader: the context's settings come before the array's own.
    PropertiesObject* settings = context.worldProperties ? context.worldProperties : voxelArray.world.get();
    world.Set("g", settings ? WritePropertiesObject(*settings, false, context) : MpValue(MpMap{{"p", MpArray{}}}));

    MpArray voxels;
    voxels.reserve(voxelArray.VoxelCount());
    for (const auto& [position, voxel] : voxelArray.IterateVoxelPairs()) {
        if (voxel.IsEmpty()) {
            LogWarning("Empty voxel found!");
            continue;
        }
        MpArray faces;
        for (int f = 0; f < Voxel::NUM_FACES; f++)
            if (!voxel.faces[size_t(f)].IsEmpty())
                faces.push_back(WriteFace(voxel.faces[size_t(f)], f, materials, overlays));
        MpArray edges;
        for (int e = 0; e < Voxel::NUM_EDGES; e++)
            if (voxel.edges[size_t(e)].HasBevel()) edges.push_back(MpArray{e, int(voxel.edges[size_t(e)].bevel)});
        bool noFaces = faces.empty(), noEdges = edges.empty();
        // Moved in one by one: a braced list would copy the faces and edges.
        MpArray entry;
        entry.reserve(4);
        entry.emplace_back(WriteVector3Int(position));
        entry.emplace_back(std::move(faces));
        entry.emplace_back(voxel.substance ? substanceIndex.at(voxel.substance.get()) : -1);
        entry.emplace_back(std::move(edges));
        // A voxel with substance 0 and no faces or edges becomes {cell, {}, 0}: the edges go,
        // while the empty face list stays to hold its place.
        StripDataList(entry, {false, noFaces, !voxel.substance, noEdges});
        voxels.push_back(std::move(entry));
    }
    world.Set("v", std::move(voxels));

    MpArray objects;
    for (const auto& [key, object] : voxelArray.IterateObjects()) {
        MpValue map = WriteEntity(*object, true, context);
        map.Set("a", WriteVector3(object->position));
        map.Set("r", object->rotation);
        // The 0 fills the place of the face number, whose value the reader drops for objects.
        map.Set("f", WriteFace(object->paint, 0, materials, overlays));
        objects.push_back(std::move(map));
    }
    if (!objects.empty()) world.Set("o", std::move(objects));
    return world;
}

MpBytes MessagePackWorldWriter::WriteBytes(const SceneObject& cameraPivot, const VoxelArray& voxelArray,
                                           WorldFileContext& context) {
    MpBytes bytes{'m'};
    PackInto(bytes, WriteWorld(cameraPivot, voxelArray, context));
    return bytes;
}

void MessagePackWorldWriter::Write(const std::filesystem::path& path, const SceneObject& cameraPivot,
                                   const VoxelArray& voxelArray, WorldFileContext& context, FileOperations& files) {
    LogMessage("Writing MessagePack file {}", path.string());
    // The bytes are complete before the file is replaced, so an error while they are made leaves
    // the old file as it was.
    MpBytes bytes = WriteBytes(cameraPivot, voxelArray, context);
    WorldFiles::ReplaceFile(path, bytes, files);
}

}  // namespace zx
