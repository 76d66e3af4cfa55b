/*
 * Presents a render material as an editable object with a base, a picture, a repeat size and a
 * filter. The material itself stores the picture, the tiling and the name, and the name carries
 * the link to the base: the constructor reads it back to find the pack material, and SetBaseMat
 * writes a new one. The getters and setters work straight on the material, so an edit shows
 * wherever that same material is held. Clone is the way to get an independent one.
 */
#include "world/pack/CustomTexture.h"

#include <vector>

#include "base/Log.h"
#include "world/entities/EntityReference.h"
#include "world/pack/AssetPack.h"
#include "world/pack/PackConfigs.h"

namespace zx {

namespace {

constexpr std::string_view kPrefix = "Custom:";
constexpr const char* kMainTexture = "_MainTex";

// Cuts at each colon and keeps empty pieces, so there is at least one part: "Custom:Brick:42"
// gives "Custom", "Brick" and "42", while "Brick" gives itself alone. Callers check the count
// before they index.
std::vector<std::string> SplitName(std::string_view name) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        size_t colon = name.find(':', start);
        parts.emplace_back(name.substr(start, colon == std::string_view::npos ? colon : colon - start));
        if (colon == std::string_view::npos) return parts;
        start = colon + 1;
    }
}

std::string NewName(std::string_view baseName) {
    return std::string(kPrefix) + std::string(baseName) + ":" + EntityReference::NewGuid().ToString();
}

// Converts between world units per repeat and repeats per unit, in both directions: a size of 4 is
// a tiling of 0.25, and back. Zero maps to zero, which avoids an infinite tiling.
float Inverse(float v) {
    return v == 0 ? 0 : 1 / v;
}

}  // namespace

const PropertiesObjectType CustomTexture::objectType = [] {
    PropertiesObjectType t("Custom Texture", ObjectClass::Of<CustomTexture>());
    t.displayName = &GUIStringSet::CustomTextureName;
    t.description = &GUIStringSet::CustomTextureDesc;
    t.iconName = "image";
    t.constructor = {};  // made only over a material
    return t;
}();

// baseMat_ is initialised from the member because the parameter has already been moved from; this
// relies on material_ being declared first. It also makes the material its own base whenever one
// of the early returns below is taken, such as when the pack has no material of the stored name.
CustomTexture::CustomTexture(MaterialPtr material, bool isOverlay, pack::AssetPack* pack)
    : material_(std::move(material)), baseMat_(material_), isOverlay_(isOverlay) {
    if (!material_ || !IsCustomTexture(*material_)) return;
    if (!pack) pack = &pack::AssetPack::Current();
    MaterialPtr base = pack->FindMaterial(GetBaseMaterialName(*material_), true);
    if (!base) return;
    baseMat_ = base;
    auto slot = pack::AssetPack::MaterialColorProperty(*base);
    if (!slot) return;
    // The name records which base was used but not its colour, so a recoloured base is recognised
    // by comparing the material's colour with the pack's.
    Color own = material_->GetColor(*slot);
    if (!(own == base->GetColor(*slot))) {
        // Pack materials are shared, so the colour goes on a copy; setting it on the base directly
        // would recolour everything else that uses it.
        baseMat_ = pack::AssetPack::InstantiateMaterial(*base);
        baseMat_->SetColor(*slot, own);
    }
}

std::shared_ptr<CustomTexture> CustomTexture::FromBaseMaterial(MaterialPtr baseMat, bool overlay) {
    // Starting from a null material makes SetBaseMat take its creating branch, which builds a new
    // material and leaves baseMat itself unchanged.
    auto t = std::make_shared<CustomTexture>(nullptr, overlay);
    t->SetBaseMat(std::move(baseMat));
    return t;
}

PropertyList CustomTexture::Properties() {
    using Self = CustomTexture;
    // Each entry pairs a getter with a setter of this class, so edits made through the list follow
    // the same rules as direct calls. The overlay flag decides whether the base is picked from
    // overlays or from materials.
    return {
        Computed<Self>(
            "bas", &GUIStringSet::PropBase, [](Self& t) { return t.GetBaseMat(); },
            [](Self& t, MaterialPtr m) { t.SetBaseMat(std::move(m)); },
            PropertyGUIs::Material(isOverlay_ ? MaterialType::Overlay : MaterialType::Material, isOverlay_, true)),
        Computed<Self>(
            "tex", &GUIStringSet::PropTexture, [](Self& t) { return t.GetTexture(); },
            [](Self& t, std::shared_ptr<render::Texture> tex) { t.SetTexture(std::move(tex)); }, PropertyGUIs::Texture),
        Computed<Self>(
            "dim", &GUIStringSet::PropSize, [](Self& t) { return t.GetScale(); },
            [](Self& t, std::pair<float, float> s) { t.SetScale(s); }, PropertyGUIs::FloatDimensions),
        Computed<Self>(
            "flt", &GUIStringSet::PropPixelFilter, [](Self& t) { return t.GetFilter(); },
            [](Self& t, CustomFilter f) { t.SetFilter(f); }, PropertyGUIs::Enum),
    };
}

std::shared_ptr<render::Texture> CustomTexture::GetTexture() const {
    std::shared_ptr<render::Texture> t = material_ ? material_->GetTexture(kMainTexture) : nullptr;
    return t ? t : render::Texture::White();
}

void CustomTexture::SetTexture(std::shared_ptr<render::Texture> texture) {
    if (material_) material_->SetTexture(kMainTexture, std::move(texture));
}

std::pair<float, float> CustomTexture::GetScale() const {
    Vec2 tiling = material_ ? material_->GetTextureScale(kMainTexture) : Vec2(1);
    return {Inverse(tiling.x), Inverse(tiling.y)};
}

void CustomTexture::SetScale(std::pair<float, float> scale) {
    if (material_) material_->SetTextureScale(kMainTexture, {Inverse(scale.first), Inverse(scale.second)});
}

void CustomTexture::SetBaseMat(MaterialPtr baseMat) {
    baseMat_ = std::move(baseMat);
    // A null base is stored, but the material keeps its properties and its name.
    if (!baseMat_) return;
    if (!material_) {
        material_ = std::make_shared<render::Material>(baseMat_->ShaderPtr());
        material_->CopyPropertiesFrom(*baseMat_);
    } else {
        // The picture and its size belong to the user, not to the base. They are read before
        // CopyPropertiesFrom, which would overwrite them with the base's own, and put back
        // afterwards.
        std::shared_ptr<render::Texture> texture = GetTexture();
        std::pair<float, float> scale = GetScale();
        material_->CopyPropertiesFrom(*baseMat_);
        SetTexture(std::move(texture));
        SetScale(scale);
    }
    // Both branches end with a fresh GUID, so anything that kept the old name no longer matches
    // this material.
    material_->name = NewName(baseMat_->name);
}

CustomTexture::CustomFilter CustomTexture::GetFilter() const {
    return GetTexture()->filter == render::FilterMode::Point ? CustomFilter::PIXEL : CustomFilter::SMOOTH;
}

void CustomTexture::SetFilter(CustomFilter filter) {
    // The filter is a field of the texture, not of the material, so other materials that hold the
    // same texture object change with it.
    GetTexture()->filter = filter == CustomFilter::PIXEL ? render::FilterMode::Point : render::FilterMode::Bilinear;
}

bool CustomTexture::IsCustomTexture(const render::Material& material) {
    // The prefix includes the colon, so a material called "CustomWood" does not count. The rest of
    // the name is not checked here.
    return material.name.starts_with(kPrefix);
}

std::string CustomTexture::GetBaseMaterialName(const render::Material& material) {
    std::vector<std::string> parts = SplitName(material.name);
    // "Custom:Brick:42" gives "Brick"; a name without a colon gives an empty string.
    return parts.size() > 1 ? parts[1] : std::string();
}

CustomTexture::MaterialPtr CustomTexture::Clone(const render::Material& material) {
    MaterialPtr copy = pack::AssetPack::InstantiateMaterial(material);
    std::vector<std::string> parts = SplitName(material.name);
    // A well-formed name has a prefix, a base and a GUID. With fewer parts there is no GUID to
    // replace, so the copy is still returned but marked by a suffix.
    if (parts.size() < 3) {
        LogError("Bad material name!");
        copy->name += " copy";
        return copy;
    }
    LogMessage("old name: {}", material.name);
    // InstantiateMaterial keeps the name, so the copy would otherwise be indistinguishable by name
    // from its source. Only the last part changes, and the base can still be found.
    copy->name = parts[0] + ":" + parts[1] + ":" + EntityReference::NewGuid().ToString();
    LogMessage("new name: {}", copy->name);
    return copy;
}

}  // namespace zx
