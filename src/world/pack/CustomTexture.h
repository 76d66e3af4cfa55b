// A world's own texture: a material made from one of the user's pictures on a base material of
// the asset pack, which gives it its shader, colour and settings. Its name reads
// "Custom:" + base material name + ":" + GUID, by which it is recognised everywhere; a tinted
// base keeps the pack material's name, so the name always finds the pack material.
//
// CustomTexture is the properties view of one such material: base, texture, size of one repeat
// and filtering. It edits the wrapped material in place, except that a new base renames it.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "world/properties/PropertiesObject.h"
#include "world/properties/PropertiesObjectType.h"
#include "world/voxels/VoxelFace.h"

namespace zx::render {
class Texture;
}

namespace zx {

class CustomTexture final : public PropertiesObject {
public:
    enum class CustomFilter : int { SMOOTH = 0, PIXEL = 1 };
    static const PropertiesObjectType objectType;

    /// Wraps `material`. A custom material's base is the pack's editor material named in its
    /// name, or a copy of it in the custom material's colour when the two colours differ; any
    /// other material (or none) is its own base. Nothing is renamed.
    CustomTexture(MaterialRef material, bool isOverlay);

    /// A new custom texture whose material is copied from `baseMat` and newly named.
    static std::shared_ptr<CustomTexture> FromBaseMaterial(MaterialRef baseMat, bool overlay);
    static bool IsCustomTexture(const render::Material* material);
    /// The second ":"-separated part of the name: the base material's name.
    static std::string GetBaseMaterialName(std::string_view materialName);
    /// A copy under a new GUID; a badly named material (fewer than three parts) keeps its name.
    static MaterialRef Clone(const render::Material& material);

    const PropertiesObjectType& ObjectType() const override { return objectType; }
    PropertyList Properties() override;

    const MaterialRef& material() const { return material_; }
    const MaterialRef& baseMat() const { return baseMat_; }
    /// Copies the base's shader and settings into the material, keeping its texture and size,
    /// and gives it a new name (a new GUID each time).
    void SetBaseMat(MaterialRef base);
    /// The material's main texture, or the plain white one when it has none.
    std::shared_ptr<render::Texture> texture() const;
    void SetTexture(std::shared_ptr<render::Texture> texture);
    /// World units of one repeat of the texture; 0 where the tiling is 0.
    std::pair<float, float> scale() const;
    void SetScale(std::pair<float, float> size);
    CustomFilter filter() const;
    void SetFilter(CustomFilter filter);
    bool isOverlay() const { return isOverlay_; }

private:
    MaterialRef material_, baseMat_;
    bool isOverlay_;
};

template <>
struct EnumNames<CustomTexture::CustomFilter> {
    static constexpr std::array<std::string_view, 2> names{"SMOOTH", "PIXEL"};
};

}  // namespace zx
