/*
 * Answers the material queries of world files from the asset pack. Lookups and style changes ask
 * for AssetPack::Current() on each call, while names and colours are read and set on the material
 * itself. A material without a colour slot gives an empty slot name, which GetColor and SetColor
 * both accept.
 */
#include "files/WorldAssetsOfPack.h"

#include "engine/render/Material.h"
#include "world/pack/AssetPack.h"
#include "world/pack/CustomTexture.h"

namespace zx {

using pack::AssetPack;

WorldAssetsOfPack& WorldAssetsOfPack::Current() {
    static WorldAssetsOfPack assets;
    return assets;
}

std::string WorldAssetsOfPack::MaterialName(const render::Material& material) const {
    return material.name;
}

std::string WorldAssetsOfPack::MaterialColorProperty(const render::Material& material) const {
    return AssetPack::MaterialColorProperty(material).value_or("");
}

Color WorldAssetsOfPack::GetColor(const render::Material& material, std::string_view slot) const {
    // With no slot the colour reads as white with alpha 1, and SetColor does nothing.
    return slot.empty() ? Color{1, 1, 1, 1} : material.GetColor(slot);
}

void WorldAssetsOfPack::SetColor(render::Material& material, std::string_view slot, Color color) {
    if (!slot.empty()) material.SetColor(slot, color);
}

ColorStyle WorldAssetsOfPack::GetMaterialColorStyle(const render::Material& material) const {
    // The two ColorStyle enums are separate types, so values are matched by name, not cast;
    // whatever is not PAINT becomes TINT.
    return AssetPack::GetMaterialColorStyle(material) == AssetPack::ColorStyle::PAINT ? ColorStyle::PAINT
                                                                                      : ColorStyle::TINT;
}

void WorldAssetsOfPack::SetMaterialColorStyle(render::Material& material, ColorStyle style) {
    AssetPack::Current().SetMaterialColorStyle(
        material, style == ColorStyle::PAINT ? AssetPack::ColorStyle::PAINT : AssetPack::ColorStyle::TINT);
}

MaterialRef WorldAssetsOfPack::FindMaterial(std::string_view name, bool editor) {
    return AssetPack::Current().FindMaterial(name, editor);
}

MaterialRef WorldAssetsOfPack::InstantiateMaterial(const render::Material& material) {
    return AssetPack::InstantiateMaterial(material);
}

void WorldAssetsOfPack::RenameMaterial(render::Material& material, std::string name) {
    // Renames the object passed in, so whoever shares that material sees the new name.
    material.name = std::move(name);
}

MaterialRef WorldAssetsOfPack::NewCustomTextureMaterial(bool overlay) {
    MaterialRef missing = FindMaterial(overlay ? "MISSING_overlay" : "MISSING", true);
    // Makes a new copy on each call, unlike MissingMaterial, because the caller goes on to change
    // it. Null when the pack lacks the material.
    return missing ? AssetPack::InstantiateMaterial(*missing) : nullptr;
}

std::shared_ptr<PropertiesObject> WorldAssetsOfPack::CustomTextureOf(MaterialRef material, bool overlay) {
    return std::make_shared<CustomTexture>(std::move(material), overlay);
}

}  // namespace zx
