/*
 * Serves materials, textures, models and sounds out of one zip archive, read entry by entry
 * through ReadEntry. Loads go through caches of weak pointers, so an asset is shared while
 * somebody holds it and read again afterwards; a missing entry gives null, a damaged one throws.
 * Configs are parsed at first use and then kept in the pack. DecodeAhead may run before a load:
 * its thread opens the archive a second time and decodes pictures, which LoadTexture then takes
 * instead of decoding them itself.
 */
#include "world/pack/AssetPack.h"

#include <algorithm>
#include <cmath>
#include <future>

#include <tiny_obj_loader.h>
#include <zip.h>

#include "base/Log.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDecoder.h"
#include "engine/image/ImageCodecs.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"
#include "engine/scene/Engine.h"
#include "platform/Platform.h"
#include "world/pack/ConfigParser.h"
#include "world/pack/MaterialFile.h"

namespace zx::pack {

namespace fs = std::filesystem;

// Empty until Current first opens the pack.
std::unique_ptr<AssetPack> AssetPack::current_;

// The opened archive. Only its index is consulted for names; entries are read whole.
struct AssetPack::Archive {
    zip_t* zip = nullptr;
    ~Archive() {
        // zip_discard closes the archive without writing anything back, which suits one opened
        // read-only.
        if (zip) zip_discard(zip);
    }
};

namespace {

// Assets that nothing holds any more drop out of their cache; the cache only saves reloading
// what is still in use.
template <class T, class Load>
std::shared_ptr<T> Cached(std::map<std::string, std::weak_ptr<T>, std::less<>>& cache, const std::string& key,
                          Load&& load) {
    // An entry may be found and yet be dead; lock then gives null and the asset is loaded again
    // under the same key.
    if (auto it = cache.find(key); it != cache.end())
        if (auto alive = it->second.lock()) return alive;
    std::shared_ptr<T> loaded = load();
    // A null result is not remembered, so a missing asset is looked up in the archive again at the
    // next request. If the load throws, the cache stays as it was.
    if (loaded) cache[key] = loaded;
    return loaded;
}

// The pictures that DecodeAhead decodes from the archive at `pack`, by archive path, and those it
// has handed over and that no load has taken yet.
using Pictures = std::map<std::string, Image, std::less<>>;
struct PicturesAhead {
    fs::path pack;
    // Valid from DecodeAhead until TakeDecoded collects the result or UnloadUnused resets it.
    std::future<Pictures> coming;
    Pictures decoded;
};
// The worker thread never touches this: it fills a map of its own, which arrives through the
// future. DecodeAhead, TakeDecoded and UnloadUnused change it without a lock, so they must not run
// at the same time.
PicturesAhead ahead;

/// The picture at that path of the archive at `pack` as DecodeAhead left it, once; waits for its
/// thread.
std::optional<Image> TakeDecoded(const fs::path& pack, std::string_view path) {
    // Paths are only unique within one archive, so pictures decoded from another pack are not
    // handed out.
    if (ahead.pack != pack) return std::nullopt;
    // get leaves the future invalid, so only the first call after DecodeAhead waits and later ones
    // go straight to the map.
    if (ahead.coming.valid()) ahead.decoded = ahead.coming.get();
    auto it = ahead.decoded.find(path);
    if (it == ahead.decoded.end()) return std::nullopt;
    // Moved out and erased, so the pixels are not held twice. A later load of the same picture
    // finds nothing here and decodes it from the archive.
    Image image = std::move(it->second);
    ahead.decoded.erase(it);
    return image;
}

template <class Cache>
void Prune(Cache& cache) {
    std::erase_if(cache, [](const auto& entry) { return entry.second.expired(); });
}

// Flattens the parsed faces into one vertex per triangle corner, so three corners in a row make a
// triangle and the index list simply counts up.
std::shared_ptr<render::Mesh> MeshFromObj(const std::string& text, const std::string& name) {
    tinyobj::ObjReaderConfig config;
    config.triangulate = true;
    tinyobj::ObjReader reader;
    if (!reader.ParseFromString(text, "", config)) throw PackError("The model " + name + " is damaged");
    const tinyobj::attrib_t& a = reader.GetAttrib();
    std::vector<Vec3> positions, normals, colors;
    std::vector<Vec2> uvs;
    std::vector<uint32_t> indices;
    bool hasNormals = !a.normals.empty(), hasUvs = !a.texcoords.empty();
    // Models are written in the app's own left-handed frame, so coordinates are taken as they
    // stand. Every corner becomes its own vertex: models are small and often faceted.
    // A corner that points past its list (or lacks a normal or texture coordinate that others
    // have) makes the model damaged rather than read out of bounds.
    auto index = [&](int i, size_t count, size_t width) {
        // With 9 floats of width 3, index 2 passes (2 * 3 + 3 = 9) and index 3 throws (12 > 9).
        // The parser marks an absent normal or texture coordinate with -1, which the first test
        // catches.
        if (i < 0 || size_t(i) * width + width > count) throw PackError("The model " + name + " is damaged");
        return size_t(i);
    };
    for (const tinyobj::shape_t& shape : reader.GetShapes()) {
        for (const tinyobj::index_t& i : shape.mesh.indices) {
            size_t v = index(i.vertex_index, a.vertices.size(), 3);
            positions.emplace_back(a.vertices[3 * v], a.vertices[3 * v + 1], a.vertices[3 * v + 2]);
            // The sizes compared do not change during the loop, so the colour list ends up either
            // empty or as long as the positions.
            if (a.colors.size() == a.vertices.size())
                colors.emplace_back(a.colors[3 * v], a.colors[3 * v + 1], a.colors[3 * v + 2]);
            if (hasNormals) {
                size_t n = index(i.normal_index, a.normals.size(), 3);
                normals.emplace_back(a.normals[3 * n], a.normals[3 * n + 1], a.normals[3 * n + 2]);
            }
            if (hasUvs) {
                size_t t = index(i.texcoord_index, a.texcoords.size(), 2);
                uvs.emplace_back(a.texcoords[2 * t], a.texcoords[2 * t + 1]);
            }
            // The size before the push is the number of the vertex just added: 0, 1, 2 and so on.
            indices.push_back(uint32_t(indices.size()));
        }
    }
    // A file that parses but holds no faces is an error too, so callers never get a mesh without
    // triangles.
    if (positions.empty()) throw PackError("The model " + name + " is empty");
    auto mesh = std::make_shared<render::Mesh>();
    mesh->name = name;
    mesh->SetVertices(std::move(positions));
    if (!colors.empty()) {
        // Clamped before the cast, since a value above 1 would otherwise wrap round in eight bits;
        // 0.5 gives 127.5, rounded to 128.
        auto byte = [](float f) { return uint8_t(std::lround(std::clamp(f, 0.0f, 1.0f) * 255)); };
        std::vector<Color32> c;
        c.reserve(colors.size());
        for (Vec3 v : colors) c.push_back({byte(v.x), byte(v.y), byte(v.z), 255});
        mesh->SetColors(std::move(c));
    }
    if (hasUvs) mesh->SetUvs(std::move(uvs));
    mesh->SetSubMeshCount(1);
    mesh->SetTriangles(std::move(indices), 0);
    if (hasNormals)
        mesh->SetNormals(std::move(normals));
    else
        mesh->RecalculateNormals();
    mesh->RecalculateTangents();
    return mesh;
}

// A custom texture material is named "Custom:" + its base material's name + ":" + a GUID.
std::string_view SoundName(std::string_view materialName) {
    // "Custom:Brick:12ab" leaves "Brick:12ab", cut at the colon to "Brick". Without a second
    // colon, find gives npos and the whole rest is returned. The result points into the caller's
    // text, which must outlive it.
    constexpr std::string_view kCustom = "Custom:";
    if (!materialName.starts_with(kCustom)) return materialName;
    std::string_view rest = materialName.substr(kCustom.size());
    return rest.substr(0, rest.find(':'));
}

}  // namespace

AssetPack::AssetPack(fs::path path, std::unique_ptr<Archive> archive)
    : path_(std::move(path)), assetBundle_(std::move(archive)) {}

// Defined here because Archive is complete only in this file, and deleting it needs the complete
// type.
AssetPack::~AssetPack() = default;

// The running engine's resource root wins; the platform's folder serves when there is no engine or
// its root is empty.
fs::path AssetPack::GetPath() {
    Engine* engine = Engine::CurrentOrNull();
    return PathIn(engine && !engine->resources.Root().empty() ? engine->resources.Root()
                                                              : platform::Platform::Current().folders.resources);
}

fs::path AssetPack::PathIn(const fs::path& resources) {
    return resources / "zumbrix_default_linux";
}

void AssetPack::DecodeAhead(const fs::path& path, std::vector<std::string> materials) {
    // An earlier run is allowed to finish before its state is replaced; pictures it decoded that
    // no load took are dropped.
    if (ahead.coming.valid()) ahead.coming.wait();
    ahead.pack = path;
    ahead.decoded.clear();
    // The path and names are captured by value, so the thread does not depend on the caller's
    // arguments staying alive.
    ahead.coming = std::async(std::launch::async, [path, materials = std::move(materials)] {
        Pictures pictures;
        // The thread reads through a pack of its own, because a libzip handle must not be used
        // from two threads at once.
        std::unique_ptr<AssetPack> pack;
        try {
            pack = Open(path);
        } catch (const std::exception&) {
            // An empty result makes each load read the archive itself, where the same failure is
            // reported to the caller.
            return pictures;
        }
        for (const std::string& name : materials) {
            // Caught per material, so one damaged file does not cost the others their head start,
            // and pictures decoded before the failure are kept. A picture that several materials
            // use is decoded once.
            try {
                auto text = pack->ReadEntry("Materials/" + name);
                if (!text) continue;
                for (std::string& picture :
                     MaterialTexturePaths(std::string_view(reinterpret_cast<const char*>(text->data()), text->size())))
                    if (!pictures.contains(picture))
                        if (auto bytes = pack->ReadEntry(picture)) pictures.emplace(picture, DecodeImage(*bytes));
            } catch (const std::exception&) {
                // Left to the load, which reports what is wrong.
            }
        }
        return pictures;
    });
}

std::unique_ptr<AssetPack> AssetPack::Open(const fs::path& path) {
    int error = 0;
    zip_t* zip = zip_open(path.c_str(), ZIP_RDONLY, &error);
    if (!zip) {
        zip_error_t e;
        zip_error_init_with_code(&e, error);
        // Copied into a string first, because zip_error_fini frees the text that
        // zip_error_strerror returned.
        std::string reason = zip_error_strerror(&e);
        zip_error_fini(&e);
        throw PackError("The asset pack could not be opened (" + path.string() + ": " + reason + ")");
    }
    // From here on the Archive owns the handle and closes it even if a later step throws.
    auto archive = std::make_unique<Archive>();
    archive->zip = zip;
    return std::unique_ptr<AssetPack>(new AssetPack(path, std::move(archive)));
}

AssetPack& AssetPack::Current() {
    // If Open throws, current_ stays empty and the next call tries again.
    if (!current_) current_ = Open(GetPath());
    return *current_;
}

Routine AssetPack::LoadAsync() {
    // Opening the archive is the only work and is done in one go, without suspending; configs and
    // assets are still read at their first request.
    Current();
    co_return;
}

void AssetPack::UnloadUnused() {
    // The worker must be done before its state is dropped; this also frees decoded pictures that
    // no load took, even when no pack is open.
    if (ahead.coming.valid()) ahead.coming.wait();
    ahead = {};
    if (!current_) return;
    // Only keys of assets already gone are removed. Assets still held stay cached, and the archive
    // and parsed configs stay loaded.
    Prune(current_->materialCache_);
    Prune(current_->textureCache_);
    Prune(current_->modelCache_);
    Prune(current_->soundCache_);
}

bool AssetPack::Contains(std::string_view path) const {
    // The copy supplies the terminating zero that libzip needs and a string_view does not promise.
    return zip_name_locate(assetBundle_->zip, std::string(path).c_str(), 0) >= 0;
}

std::optional<Bytes> AssetPack::ReadEntry(std::string_view path) const {
    zip_int64_t index = zip_name_locate(assetBundle_->zip, std::string(path).c_str(), 0);
    // No value means the entry is missing; an entry that exists but is empty gives empty bytes
    // instead.
    if (index < 0) return std::nullopt;
    zip_stat_t stat;
    // The valid bits tell which fields libzip filled in; without a known size the buffer cannot be
    // allocated.
    if (zip_stat_index(assetBundle_->zip, zip_uint64_t(index), 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE))
        throw PackError("The asset pack is damaged at " + std::string(path));
    zip_file_t* file = zip_fopen_index(assetBundle_->zip, zip_uint64_t(index), 0);
    if (!file) throw PackError("The asset pack is damaged at " + std::string(path));
    Bytes bytes(stat.size);
    zip_int64_t read = bytes.empty() ? 0 : zip_fread(file, bytes.data(), bytes.size());
    zip_fclose(file);
    // Covers both a short read and the -1 of a failed one, and comes after zip_fclose so that the
    // entry is closed either way.
    if (read != zip_int64_t(bytes.size())) throw PackError("The asset pack is damaged at " + std::string(path));
    // Counts only entries read in full; missing and damaged ones leave it unchanged.
    entriesRead_++;
    return bytes;
}

// --- Configs ---

std::string AssetPack::LoadConfigFile(std::string_view name) {
    auto bytes = ReadEntry("Config/" + std::string(name));
    // A missing config reads as empty text, so it is the parser that decides what its absence
    // means.
    return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
}

MaterialCatalog& AssetPack::EnsureMaterialsLoaded() {
    if (materials_) return *materials_;
    // Committed only once all four configs have parsed, so that a failed read is not taken for
    // a pack that lacks materials.
    return materials_.emplace(ReadMaterialConfigs([this](std::string_view name) { return LoadConfigFile(name); }));
}

const std::vector<std::shared_ptr<MaterialInfo>>& AssetPack::GetMaterials() {
    return EnsureMaterialsLoaded().materials;
}

const std::vector<std::string>& AssetPack::GetMaterialCategories(MaterialType type) {
    return EnsureMaterialsLoaded().materialCategories[type];
}

std::shared_ptr<const MaterialInfo> AssetPack::FindMaterialInfo(std::string_view name) {
    const MaterialCatalog& catalog = EnsureMaterialsLoaded();
    auto it = catalog.namedMaterials.find(name);
    return it == catalog.namedMaterials.end() ? nullptr : it->second;
}

const std::vector<ModelCategory>& AssetPack::GetModelCategories() {
    // Built in a local list and stored only when complete, so a config that fails to parse is
    // tried again at the next call.
    if (!modelCategories_) {
        std::vector<ModelCategory> categories;
        for (ModelCategoryEntry& e : ReadModelConfig(LoadConfigFile("models")))
            categories.push_back({e.icon + ".png", std::move(e.models)});
        return modelCategories_.emplace(std::move(categories));
    }
    return *modelCategories_;
}

void AssetPack::EnsureMaterialSoundsLoaded() {
    // Once this has returned, GetMaterialSoundData answers from memory without reading the
    // archive.
    LoadedMaterialSounds();
}

std::map<MaterialSound, MaterialSoundData>& AssetPack::LoadedMaterialSounds() {
    if (materialSounds_) return *materialSounds_;
    std::map<MaterialSound, MaterialSoundData> sounds;
    for (auto& [kind, entry] : ReadMaterialSoundConfig(LoadConfigFile("matsounds"))) {
        // The lists hold the clips strongly, so footstep clips stay alive although the sound cache
        // itself keeps only weak pointers.
        MaterialSoundData data{entry.volume, {}, {}};
        // A clip the pack lacks leaves that step silent rather than failing every footstep.
        for (const std::string& clip : entry.left)
            if (auto c = LoadSound(clip)) data.left.push_back(std::move(c));
        for (const std::string& clip : entry.right)
            if (auto c = LoadSound(clip)) data.right.push_back(std::move(c));
        sounds.emplace(kind, std::move(data));
    }
    // GetMaterialSoundData falls back on GENERIC for kinds without an entry, so a config lacking
    // it is refused before anything is stored.
    if (!sounds.contains(MaterialSound::GENERIC)) throw ConfigException("The footstep config has no GENERIC entry");
    return materialSounds_.emplace(std::move(sounds));
}

const MaterialSoundData& AssetPack::GetMaterialSoundData(MaterialSound sound) {
    const auto& sounds = LoadedMaterialSounds();
    auto it = sounds.find(sound);
    return it != sounds.end() ? it->second : sounds.at(MaterialSound::GENERIC);
}

// --- Assets ---

std::shared_ptr<render::Texture> AssetPack::LoadTexture(std::string_view path, bool linear) {
    // The same picture read as linear and as not linear makes two different textures, so "a.png"
    // and "a.png#linear" are cached apart.
    std::string key = std::string(path) + (linear ? "#linear" : "");
    return Cached(textureCache_, key, [&]() -> std::shared_ptr<render::Texture> {
        // A picture decoded ahead needs no archive read. It is handed out once, so if both
        // variants of a path are loaded, the second decodes for itself.
        if (std::optional<Image> decoded = TakeDecoded(path_, path)) {
            auto texture = std::make_shared<render::Texture>(std::move(*decoded), true, linear);
            texture->name = std::string(path);
            return texture;
        }
        auto bytes = ReadEntry(path);
        if (!bytes) return nullptr;
        try {
            auto texture = std::make_shared<render::Texture>(DecodeImage(*bytes), true, linear);
            texture->name = std::string(path);
            return texture;
        } catch (const ImageError& e) {
            throw PackError("The picture " + std::string(path) + " in the asset pack is damaged: " + e.what());
        }
    });
}

AssetPack::MaterialPtr AssetPack::LoadMaterialFile(const std::string& path) {
    return Cached(materialCache_, path, [&]() -> MaterialPtr {
        auto bytes = ReadEntry(path);
        if (!bytes) return nullptr;
        // "Materials/Brick" and "Previews/Brick" both give "Brick". SetMaterialColorStyle and
        // GetMaterialSound later look the material up by its name. Without a slash, npos + 1 is 0
        // and the whole path is kept.
        std::string name = path.substr(path.find('/') + 1);
        // Textures come through this pack's own LoadTexture, so materials that name the same
        // picture in the same way share one texture.
        return ReadMaterialFile(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()), name,
                                [this](std::string_view p, bool linear) { return LoadTexture(p, linear); });
    });
}

AssetPack::MaterialPtr AssetPack::LoadMaterial(const MaterialInfo& info, bool editor) {
    // The game material applies only outside the editor and only when the entry names one;
    // otherwise the material's own name is the file name.
    const std::string& name = !editor && info.gameMat ? *info.gameMat : info.name;
    return LoadMaterialFile("Materials/" + name);
}

AssetPack::MaterialPtr AssetPack::LoadMaterialPreview(const MaterialInfo& info) {
    // Without a preview of its own, a material is previewed as the editor shows it.
    if (info.previewMat) return LoadMaterialFile("Previews/" + *info.previewMat);
    return LoadMaterial(info, true);
}

AssetPack::MaterialPtr AssetPack::FindMaterial(std::string_view name, bool editor) {
    // Only names listed in the material configs are found, even if the archive holds a file of
    // that name.
    auto info = FindMaterialInfo(name);
    return info ? LoadMaterial(*info, editor) : nullptr;
}

std::shared_ptr<render::Mesh> AssetPack::LoadModel(std::string_view name) {
    std::string path = "Models/" + std::string(name) + ".obj";
    return Cached(modelCache_, path, [&]() -> std::shared_ptr<render::Mesh> {
        auto bytes = ReadEntry(path);
        if (!bytes) return nullptr;
        return MeshFromObj(std::string(bytes->begin(), bytes->end()), std::string(name));
    });
}

std::shared_ptr<render::Texture> AssetPack::GetModelThumbnail(std::string_view name) {
    return LoadTexture("Thumbnails/" + std::string(name) + ".png");
}

std::shared_ptr<AudioClip> AssetPack::LoadSound(std::string_view name) {
    std::string path = "Sounds/" + std::string(name) + ".wav";
    return Cached(soundCache_, path, [&]() -> std::shared_ptr<AudioClip> {
        auto bytes = ReadEntry(path);
        if (!bytes) return nullptr;
        try {
            return DecodeAudio(*bytes, std::string(name));
        } catch (const AudioDecodeError& e) {
            throw PackError("The sound " + std::string(name) + " in the asset pack is damaged: " + e.what());
        }
    });
}

// --- Material operations ---

AssetPack::MaterialPtr AssetPack::InstantiateMaterial(const render::Material& material) {
    // The copy stays outside the cache, so changing it does not alter the material that others
    // share. It keeps the name by which the pack's original can be found again.
    auto copy = std::make_shared<render::Material>(material);
    copy->name = material.name;
    return copy;
}

AssetPack::MaterialPtr AssetPack::ColouredCopy(std::string_view name, Color color) {
    MaterialPtr pack = FindMaterial(name, true);
    if (!pack) return nullptr;
    MaterialPtr copy = InstantiateMaterial(*pack);
    // A material with none of the known colour properties is returned as an unchanged copy rather
    // than as null.
    if (std::optional<std::string> slot = MaterialColorProperty(*copy)) copy->SetColor(*slot, color);
    return copy;
}

std::optional<std::string> AssetPack::MaterialColorProperty(const render::Material& material) {
    // The order decides for a material that has several: _Color comes before _Tint, and _Tint
    // before _SkyTint.
    for (const char* name : {"_Color", "_Tint", "_SkyTint"})
        if (material.HasProperty(name)) return name;
    return std::nullopt;
}

AssetPack::ColorStyle AssetPack::GetMaterialColorStyle(const render::Material& material) {
    // The property alone is not enough: a material whose main texture has been cleared counts as
    // PAINT.
    return material.HasProperty("_MainTex") && material.MainTexture() ? ColorStyle::TINT : ColorStyle::PAINT;
}

// Pass a copy such as InstantiateMaterial makes: a cached material is shared, and clearing its
// texture would also lose the one that TINT restores from it. If the pack does not know the name,
// TINT changes nothing.
void AssetPack::SetMaterialColorStyle(render::Material& material, ColorStyle style) {
    if (style == ColorStyle::PAINT) {
        material.SetMainTexture(nullptr);
    } else if (auto original = FindMaterial(material.name, true)) {
        material.SetMainTexture(original->MainTexture());
    }
}

MaterialSound AssetPack::GetMaterialSound(const render::Material* material) {
    if (!material) return MaterialSound::GENERIC;
    // A custom material sounds like its base material, whose name SoundName extracts; names not in
    // the catalog fall back to GENERIC.
    auto info = FindMaterialInfo(SoundName(material->name));
    return info ? info->sound : MaterialSound::GENERIC;
}

MaterialSound AssetPack::GetMaterialSound(const VoxelFace& face) {
    MaterialSound overlay = GetMaterialSound(face.overlay.get());
    // An overlay decides the sound unless its own is GENERIC, which also covers a face without
    // one; then the base material decides.
    return overlay != MaterialSound::GENERIC ? overlay : GetMaterialSound(face.material.get());
}

}  // namespace zx::pack
