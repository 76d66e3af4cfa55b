#include "panels/paint/ImportReading.h"

#include "engine/render/Material.h"
#include "world/pack/AssetPack.h"
#include "world/pack/CustomTexture.h"

namespace zx::ImportReading {

namespace {

using pack::AssetPack;

/// The materials of the current asset pack, and custom textures over them.
class PackAssets final : public WorldAssets {
public:
    std::string MaterialName(const render::Material& material) const override { return material.name; }
    std::string MaterialColorProperty(const render::Material& material) const override {
        return AssetPack::MaterialColorProperty(material).value_or("");
    }
    Color GetColor(const render::Material& material, std::string_view slot) const override {
        return slot.empty() ? Color::White() : material.GetColor(slot);
    }
    void SetColor(render::Material& material, std::string_view slot, Color color) override {
        if (!slot.empty()) material.SetColor(slot, color);
    }
    ColorStyle GetMaterialColorStyle(const render::Material& material) const override {
        return AssetPack::GetMaterialColorStyle(material) == AssetPack::ColorStyle::PAINT ? ColorStyle::PAINT
                                                                                          : ColorStyle::TINT;
    }
    void SetMaterialColorStyle(render::Material& material, ColorStyle style) override {
        AssetPack::Current().SetMaterialColorStyle(
            material, style == ColorStyle::PAINT ? AssetPack::ColorStyle::PAINT : AssetPack::ColorStyle::TINT);
    }
    MaterialRef FindMaterial(std::string_view name, bool editor) override {
        return AssetPack::Current().FindMaterial(name, editor);
    }
    MaterialRef InstantiateMaterial(const render::Material& material) override {
        return AssetPack::InstantiateMaterial(material);
    }
    void RenameMaterial(render::Material& material, std::string name) override { material.name = std::move(name); }
    MaterialRef NewCustomTextureMaterial(bool overlay) override {
        MaterialRef missing = FindMaterial(overlay ? "MISSING_overlay" : "MISSING", true);
        return missing ? AssetPack::InstantiateMaterial(*missing) : std::make_shared<render::Material>("Standard");
    }
    std::shared_ptr<PropertiesObject> CustomTextureOf(MaterialRef material, bool overlay) override {
        return std::make_shared<CustomTexture>(std::move(material), overlay);
    }
};

const WorldFileContext*& Chosen() {
    static const WorldFileContext* chosen = nullptr;
    return chosen;
}

}  // namespace

const WorldFileContext& Context() {
    if (const WorldFileContext* chosen = Chosen()) return *chosen;
    static PackAssets assets;
    static const WorldTypes types = WorldTypes::FromCatalogue();
    static const WorldFileContext context{assets, types, "1.4.0"};
    return context;
}

void SetContext(const WorldFileContext* context) {
    Chosen() = context;
}

}  // namespace zx::ImportReading
