// A material or overlay made from the user's own picture, seen as a properties object: its base
// pack material (which gives the shader, the colour and the rest), the picture, the size of one
// repeat in world units, and smooth or pixelated filtering. The material itself is what the
// world's custom lists and its faces hold; it is known everywhere by its name,
// "Custom:" + base material name + ":" + GUID. Changing the base gives it a new GUID.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "world/properties/PropertiesObject.h"
#include "world/properties/PropertiesObjectType.h"

namespace zx {

namespace pack {
class AssetPack;
}

class CustomTexture final : public PropertiesObject {
public:
    enum class CustomFilter { SMOOTH, PIXEL };
    using MaterialPtr = std::shared_ptr<render::Material>;

    static const PropertiesObjectType objectType;

    /// Wraps `material`. A custom texture material takes the pack's editor material its name
    /// names as its base, or a tinted copy of it when its colour differs; any other material (or
    /// none) is its own base. Nothing is renamed. The base is looked up in `pack`, the current
    /// pack when none is given.
    CustomTexture(MaterialPtr material, bool isOverlay, pack::AssetPack* pack = nullptr);
    /// A new custom material copied from `baseMat`, with a fresh name.
    static std::shared_ptr<CustomTexture> FromBaseMaterial(MaterialPtr baseMat, bool overlay);

    const PropertiesObjectType& ObjectType() const override { return objectType; }
    PropertyList Properties() override;

    const MaterialPtr& Material() const { return material_; }
    bool IsOverlay() const { return isOverlay_; }

    /// The picture, or the plain white texture when there is none.
    std::shared_ptr<render::Texture> GetTexture() const;
    void SetTexture(std::shared_ptr<render::Texture> texture);
    /// World units per repeat of the picture, (width, height); 0 where the tiling is 0.
    std::pair<float, float> GetScale() const;
    void SetScale(std::pair<float, float> scale);
    const MaterialPtr& GetBaseMat() const { return baseMat_; }
    void SetBaseMat(MaterialPtr baseMat);
    CustomFilter GetFilter() const;
    void SetFilter(CustomFilter filter);

    static bool IsCustomTexture(const render::Material& material);
    /// The second part of a custom material's name.
    static std::string GetBaseMaterialName(const render::Material& material);
    /// A copy of a custom material under a new GUID.
    static MaterialPtr Clone(const render::Material& material);

private:
    MaterialPtr material_;
    MaterialPtr baseMat_;
    bool isOverlay_ = false;
};

template <>
struct EnumNames<CustomTexture::CustomFilter> {
    static constexpr std::array<std::string_view, 2> names{"SMOOTH", "PIXEL"};
};

}  // namespace zx
