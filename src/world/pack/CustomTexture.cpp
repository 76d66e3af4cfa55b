#include "world/pack/CustomTexture.h"

#include <vector>

#include "base/Guid.h"
#include "base/Random.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "world/pack/AssetPack.h"

namespace zx {

using pack::AssetPack;

namespace {

constexpr std::string_view kPrefix = "Custom:";

std::vector<std::string> SplitName(std::string_view name) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        size_t colon = name.find(':', start);
        parts.emplace_back(
            name.substr(start, colon == std::string_view::npos ? std::string_view::npos : colon - start));
        if (colon == std::string_view::npos) break;
        start = colon + 1;
    }
    return parts;
}

std::string NewGuidText() {
    return Guid::New(Random::Shared()).ToString();
}

MaterialRef PackMaterial(const std::string& name) {
    try {
        return AssetPack::Current().FindMaterial(name, true);
    } catch (const pack::PackError&) {
        return nullptr;
    }
}

}  // namespace

const PropertiesObjectType CustomTexture::objectType = [] {
    PropertiesObjectType t("Custom Texture", ObjectClass::Of<CustomTexture>());
    t.displayName = &GUIStringSet::CustomTextureName;
    t.description = &GUIStringSet::CustomTextureDesc;
    t.iconName = "image";
    return t;
}();

CustomTexture::CustomTexture(MaterialRef material, bool isOverlay)
    : material_(std::move(material)), baseMat_(material_), isOverlay_(isOverlay) {
    if (!material_ || !IsCustomTexture(material_.get())) return;
    MaterialRef base = PackMaterial(GetBaseMaterialName(material_->name));
    if (!base) return;
    baseMat_ = base;
    if (auto slot = AssetPack::MaterialColorProperty(*base)) {
        Color own = material_->GetColor(*slot);
        if (!(own == base->GetColor(*slot))) {
            baseMat_ = AssetPack::InstantiateMaterial(*base);
            baseMat_->SetColor(*slot, own);
        }
    }
}

std::shared_ptr<CustomTexture> CustomTexture::FromBaseMaterial(MaterialRef baseMat, bool overlay) {
    auto texture = std::make_shared<CustomTexture>(nullptr, overlay);
    texture->SetBaseMat(std::move(baseMat));
    return texture;
}

bool CustomTexture::IsCustomTexture(const render::Material* material) {
    return material && material->name.starts_with(kPrefix);
}

std::string CustomTexture::GetBaseMaterialName(std::string_view materialName) {
    std::vector<std::string> parts = SplitName(materialName);
    return parts.size() > 1 ? parts[1] : std::string();
}

MaterialRef CustomTexture::Clone(const render::Material& material) {
    auto copy = std::make_shared<render::Material>(material);
    std::vector<std::string> parts = SplitName(material.name);
    LogMessage("old name: {}", material.name);
    if (parts.size() < 3) {
        LogError("Bad material name!");
        copy->name = material.name + " (copy)";
        return copy;
    }
    copy->name = parts[0] + ":" + parts[1] + ":" + NewGuidText();
    LogMessage("new name: {}", copy->name);
    return copy;
}

PropertyList CustomTexture::Properties() {
    MaterialType type = isOverlay_ ? MaterialType::Overlay : MaterialType::Material;
    return {
        Computed<CustomTexture>(
            "bas", &GUIStringSet::PropBase, [](CustomTexture& t) { return t.baseMat(); },
            [](CustomTexture& t, MaterialRef m) { t.SetBaseMat(std::move(m)); },
            PropertyGUIs::Material(type, isOverlay_, true)),
        Computed<CustomTexture>(
            "tex", &GUIStringSet::PropTexture, [](CustomTexture& t) { return t.texture(); },
            [](CustomTexture& t, std::shared_ptr<render::Texture> tex) { t.SetTexture(std::move(tex)); },
            PropertyGUIs::Texture),
        Computed<CustomTexture>(
            "dim", &GUIStringSet::PropSize, [](CustomTexture& t) { return t.scale(); },
            [](CustomTexture& t, std::pair<float, float> s) { t.SetScale(s); }, PropertyGUIs::FloatDimensions),
        Computed<CustomTexture>(
            "flt", &GUIStringSet::PropPixelFilter, [](CustomTexture& t) { return t.filter(); },
            [](CustomTexture& t, CustomFilter f) { t.SetFilter(f); }, PropertyGUIs::Enum),
    };
}

void CustomTexture::SetBaseMat(MaterialRef base) {
    baseMat_ = std::move(base);
    if (!baseMat_) return;
    if (!material_) {
        material_ = std::make_shared<render::Material>(*baseMat_);
    } else {
        std::shared_ptr<render::Texture> kept = texture();
        std::pair<float, float> size = scale();
        material_->CopyPropertiesFrom(*baseMat_);
        SetTexture(std::move(kept));
        SetScale(size);
    }
    material_->name = std::string(kPrefix) + baseMat_->name + ":" + NewGuidText();
}

std::shared_ptr<render::Texture> CustomTexture::texture() const {
    std::shared_ptr<render::Texture> t = material_ ? material_->MainTexture() : nullptr;
    return t ? t : render::Texture::White();
}

void CustomTexture::SetTexture(std::shared_ptr<render::Texture> texture) {
    if (material_) material_->SetMainTexture(std::move(texture));
}

std::pair<float, float> CustomTexture::scale() const {
    Vec2 tiling = material_ ? material_->GetTextureScale("_MainTex") : Vec2(1);
    return {tiling.x == 0 ? 0 : 1 / tiling.x, tiling.y == 0 ? 0 : 1 / tiling.y};
}

void CustomTexture::SetScale(std::pair<float, float> size) {
    if (!material_) return;
    material_->SetTextureScale("_MainTex",
                               Vec2(size.first == 0 ? 0 : 1 / size.first, size.second == 0 ? 0 : 1 / size.second));
}

CustomTexture::CustomFilter CustomTexture::filter() const {
    return texture()->filter == render::FilterMode::Point ? CustomFilter::PIXEL : CustomFilter::SMOOTH;
}

void CustomTexture::SetFilter(CustomFilter filter) {
    texture()->filter = filter == CustomFilter::PIXEL ? render::FilterMode::Point : render::FilterMode::Bilinear;
}

}  // namespace zx
