// The asset pack's config files read into plain entries: the four material configs ("hiddenmat",
// "materials", "overlays", "skies"), the prop models ("models") and the footsteps ("matsounds").
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Math.h"

namespace zx {

/// Which config an entry came from; `None` holds materials that no picker offers.
enum class MaterialType : int { None = 0, Material = 1, Overlay = 2, Sky = 3 };

}  // namespace zx

namespace zx::pack {

using zx::MaterialType;

/// Footstep sound kinds; configs and world files name them as spelled here.
enum class MaterialSound {
    GENERIC,
    CONCRETE,
    ROCK,
    PLASTER,
    FABRIC,
    DIRT,
    GRASS,
    GRAVEL,
    SAND,
    METAL,
    TILE,
    SNOW,
    ICE,
    WOOD,
    METAL_GRATE,
    GLASS,
    WATER,
    CHAIN_LINK,
    SWIM,
};
inline constexpr int kMaterialSoundCount = 19;

std::optional<MaterialSound> MaterialSoundFromName(std::string_view name);
std::string_view MaterialSoundName(MaterialSound sound);

/// One entry of a material config.
struct MaterialInfo {
    std::string name;                       // the editor material is "Materials/" + name
    std::optional<std::string> gameMat;     // used in play instead ("ingame")
    std::optional<std::string> previewMat;  // shown in the picker instead ("preview")
    MaterialType type = MaterialType::Material;
    std::string category;  // empty: in no category
    MaterialSound sound = MaterialSound::GENERIC;
    Vec4 whitePoint{1, 1, 1, 1};  // what the colour picker treats as white while tinting
    bool supportsColorStyles = true;
};

struct MaterialCatalog {
    std::vector<std::shared_ptr<MaterialInfo>> materials;  // in reading order
    std::map<std::string, std::shared_ptr<MaterialInfo>, std::less<>> namedMaterials;
    std::map<MaterialType, std::vector<std::string>> materialCategories;
};

/// Reads the four material configs in order. `loadConfig(name)` gives a config's text, empty when
/// there is none. Nothing is kept from a failed read: a ConfigException leaves no half catalogue.
MaterialCatalog ReadMaterialConfigs(const std::function<std::string(std::string_view)>& loadConfig);

struct ModelCategoryEntry {
    std::string icon;  // the picture "Icons/" + the category's name
    std::vector<std::string> models;
};
std::vector<ModelCategoryEntry> ReadModelConfig(std::string_view text);

struct MaterialSoundEntry {
    float volume = 1;
    std::vector<std::string> left, right;  // clip names, "Sounds/" + name in the pack
};
std::map<MaterialSound, MaterialSoundEntry> ReadMaterialSoundConfig(std::string_view text);

}  // namespace zx::pack
