// The world files' view of the app's asset pack: materials are found by name in the current pack
// (AssetPack::Current), copied and tinted as the pack's material operations do. One instance
// serves the whole run, so that every world read shares the same stand-ins for missing
// materials.
//
// Custom textures are materials on the missing material's shader until their stored base, picture,
// size and filter are read into them through CustomTexture.
#pragma once

#include "files/WorldAssets.h"

namespace zx {

class WorldAssetsOfPack final : public WorldAssets {
public:
    /// The instance over the current pack. The pack itself is opened on the first lookup.
    static WorldAssetsOfPack& Current();

    std::string MaterialName(const render::Material& material) const override;
    std::string MaterialColorProperty(const render::Material& material) const override;
    Color GetColor(const render::Material& material, std::string_view slot) const override;
    void SetColor(render::Material& material, std::string_view slot, Color color) override;
    ColorStyle GetMaterialColorStyle(const render::Material& material) const override;
    void SetMaterialColorStyle(render::Material& material, ColorStyle style) override;
    MaterialRef FindMaterial(std::string_view name, bool editor) override;
    MaterialRef InstantiateMaterial(const render::Material& material) override;
    void RenameMaterial(render::Material& material, std::string name) override;
    MaterialRef NewCustomTextureMaterial(bool overlay) override;
    std::shared_ptr<PropertiesObject> CustomTextureOf(MaterialRef material, bool overlay) override;
};

}  // namespace zx
