// The asset pack: the one archive that ships with the app and holds the materials (paints),
// overlays, skies, prop models with their thumbnails and the footstep sounds. It is opened once;
// its config files are read on the first query that needs them; assets are loaded by name and
// cached while something still holds them.
//
// Archive layout (every name is looked up in the archive's index, never used as a file path):
//   Config/NAME            config files in the pack config language ("hiddenmat", "materials",
//                          "overlays", "skies", "models", "matsounds", "info")
//   Materials/NAME         a material, in the pack config language (see MaterialFile.h)
//   Previews/NAME          a material shown in the picker in place of the real one
//   Textures/NAME.png      pictures that materials name by their archive path
//   Models/NAME.obj        prop models, one mesh each
//   Thumbnails/NAME.png    a picture of each prop model
//   Icons/NAME.png         a picture of each model category
//   Sounds/NAME.wav        footstep clips
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "base/File.h"
#include "engine/render/Color.h"
#include "engine/scene/Routine.h"
#include "world/pack/PackConfigs.h"
#include "world/voxels/VoxelFace.h"

namespace zx {
class AudioClip;
namespace render {
class Material;
class Mesh;
class Texture;
}  // namespace render
}  // namespace zx

namespace zx::pack {

/// The pack cannot be opened or one of its assets is damaged. The text is for the user.
class PackError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct ModelCategory {
    std::string icon;  // archive path of the category's picture, for LoadTexture
    std::vector<std::string> models;
};

struct MaterialSoundData {
    float volume = 1;
    std::vector<std::shared_ptr<AudioClip>> left, right;  // clips for the left and the right foot
};

class AssetPack {
public:
    /// How the colour picker changes a material: TINT keeps its main texture and the colour tints
    /// it; PAINT removes the texture and the colour is the whole look. Stored by name in worlds.
    enum class ColorStyle { TINT = 0, PAINT = 1 };

    using MaterialPtr = std::shared_ptr<render::Material>;

    ~AssetPack();
    AssetPack(const AssetPack&) = delete;
    AssetPack& operator=(const AssetPack&) = delete;

    /// The archive: the resources folder joined with "zumbrix_default_linux".
    static std::filesystem::path GetPath();
    /// The archive within a resources folder.
    static std::filesystem::path PathIn(const std::filesystem::path& resources);
    /// Decodes the pictures of these editor materials of the archive at `path` on a thread of its
    /// own, which opens the archive for itself, while the app goes on; a picture that it decoded
    /// is then taken as it stands when it is first loaded, and the first load waits for the
    /// thread. What it could not read or decode is read and decoded on loading, as without it,
    /// and its errors are reported then.
    static void DecodeAhead(const std::filesystem::path& path, std::vector<std::string> materials);
    /// The one pack, opened from GetPath() on first use. Throws PackError, with a message for the
    /// user, while the archive cannot be opened; each call tries again.
    static AssetPack& Current();
    /// The pack when Current() has opened it, else null; never opens it.
    static AssetPack* IfOpen() { return current_.get(); }
    /// A routine that opens the pack and ends in its first step. A failure is logged; the loader
    /// that needs the pack calls Current() itself and shows the error it throws.
    static Routine LoadAsync();
    /// Forgets cached assets that nothing holds any more, and the pictures decoded ahead that no
    /// load took.
    static void UnloadUnused();
    /// Opens the archive at `path`; throws PackError. Current() uses this; tests may too.
    static std::unique_ptr<AssetPack> Open(const std::filesystem::path& path);

    const std::filesystem::path& Path() const { return path_; }

    // The configs, each read once on the first query that needs it.
    /// The text of "Config/" + name; empty when there is none.
    std::string LoadConfigFile(std::string_view name);
    const std::vector<std::shared_ptr<MaterialInfo>>& GetMaterials();
    const std::vector<std::string>& GetMaterialCategories(MaterialType type);
    /// The entry of that name, or null.
    std::shared_ptr<const MaterialInfo> FindMaterialInfo(std::string_view name);
    const std::vector<ModelCategory>& GetModelCategories();
    /// The footsteps of a kind; a kind the config leaves out gets the GENERIC entry.
    const MaterialSoundData& GetMaterialSoundData(MaterialSound sound);
    void EnsureMaterialSoundsLoaded();

    // Assets by name; null when the archive has no such asset. Pack materials are shared: work on
    // a copy (InstantiateMaterial) to change one.
    /// "Materials/" + the entry's name, or in play (`editor` clear) its "ingame" variant.
    MaterialPtr LoadMaterial(const MaterialInfo& info, bool editor);
    /// "Previews/" + the entry's preview name, else the editor material.
    MaterialPtr LoadMaterialPreview(const MaterialInfo& info);
    MaterialPtr FindMaterial(std::string_view name, bool editor);
    std::shared_ptr<render::Mesh> LoadModel(std::string_view name);
    std::shared_ptr<render::Texture> GetModelThumbnail(std::string_view name);
    /// A picture by its whole archive path (a category icon, a material's texture).
    std::shared_ptr<render::Texture> LoadTexture(std::string_view path, bool linear = false);
    std::shared_ptr<AudioClip> LoadSound(std::string_view name);
    /// Whether the archive's index holds exactly this path.
    bool Contains(std::string_view path) const;
    /// How many entries have been read from the archive so far, configs included: what a screen
    /// costs to open shows here.
    size_t EntriesRead() const { return entriesRead_; }

    // Material operations.
    /// A copy that keeps the material's name.
    static MaterialPtr InstantiateMaterial(const render::Material& material);
    /// A copy of the pack's editor material of that name with its colour set (see
    /// MaterialColorProperty): what a new entity owns, so that recolouring it leaves the pack and
    /// every other entity alone. Null when the pack has no such material.
    MaterialPtr ColouredCopy(std::string_view name, Color color);
    /// "_Color", else "_Tint", else "_SkyTint", whichever the material's shader has first.
    static std::optional<std::string> MaterialColorProperty(const render::Material& material);
    /// PAINT when the material has no main texture; else TINT.
    static ColorStyle GetMaterialColorStyle(const render::Material& material);
    /// TINT gives back the main texture of the pack's editor material of that name; PAINT
    /// removes it. Apply to copies only.
    void SetMaterialColorStyle(render::Material& material, ColorStyle style);
    /// The footstep kind of the entry named after the material (a custom texture counts by its
    /// base material's name); GENERIC for none or an unknown name.
    MaterialSound GetMaterialSound(const render::Material* material);
    /// The overlay's kind unless it is GENERIC, else the material's.
    MaterialSound GetMaterialSound(const VoxelFace& face);

private:
    struct Archive;
    AssetPack(std::filesystem::path path, std::unique_ptr<Archive> archive);
    MaterialCatalog& EnsureMaterialsLoaded();
    std::map<MaterialSound, MaterialSoundData>& LoadedMaterialSounds();
    std::optional<Bytes> ReadEntry(std::string_view path) const;
    MaterialPtr LoadMaterialFile(const std::string& path);

    std::filesystem::path path_;
    std::unique_ptr<Archive> assetBundle_;
    std::optional<MaterialCatalog> materials_;
    std::optional<std::map<MaterialSound, MaterialSoundData>> materialSounds_;
    std::optional<std::vector<ModelCategory>> modelCategories_;
    mutable size_t entriesRead_ = 0;

    template <class T>
    using Cache = std::map<std::string, std::weak_ptr<T>, std::less<>>;
    Cache<render::Material> materialCache_;
    Cache<render::Texture> textureCache_;
    Cache<render::Mesh> modelCache_;
    Cache<AudioClip> soundCache_;

    static std::unique_ptr<AssetPack> current_;
};

}  // namespace zx::pack
