// What world files need of the asset pack and of its materials: names, colour slots and styles,
// lookups by name, private copies, and custom texture materials. The app implements it over the
// current asset pack; tests over a few fakes.
//
// Names are only ever looked up in the pack's own index: a name read from a file never becomes
// a path.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/render/Color.h"
#include "engine/render/Material.h"
#include "world/properties/PropertiesObject.h"
#include "world/voxels/VoxelFace.h"

namespace zx {

enum class ColorStyle { TINT = 0, PAINT = 1 };

class WorldAssets {
public:
    virtual ~WorldAssets() = default;

    virtual std::string MaterialName(const render::Material& material) const = 0;
    /// The name of the material's colour slot ("_Color", "_Tint", "_SkyTint"); empty for none.
    virtual std::string MaterialColorProperty(const render::Material& material) const = 0;
    virtual Color GetColor(const render::Material& material, std::string_view slot) const = 0;
    virtual void SetColor(render::Material& material, std::string_view slot, Color color) = 0;
    virtual ColorStyle GetMaterialColorStyle(const render::Material& material) const = 0;
    virtual void SetMaterialColorStyle(render::Material& material, ColorStyle style) = 0;
    /// The pack's material of that name, its editor form or its play form; null when the pack
    /// has none.
    virtual MaterialRef FindMaterial(std::string_view name, bool editor) = 0;
    /// A new copy with the same name.
    virtual MaterialRef InstantiateMaterial(const render::Material& material) = 0;
    virtual void RenameMaterial(render::Material& material, std::string name) = 0;

    /// A new material on the shader of the missing material (or overlay), to be filled from a
    /// custom texture's properties.
    virtual MaterialRef NewCustomTextureMaterial(bool overlay) = 0;
    /// The custom texture's view of `material`: the properties object whose "bas", "tex", "dim"
    /// and "flt" edit it.
    virtual std::shared_ptr<PropertiesObject> CustomTextureOf(MaterialRef material, bool overlay) = 0;

    /// The shared stand-in for a material that cannot be found: a copy of the pack's "MISSING"
    /// (or "MISSING_overlay"), made on first use and kept; null when the pack has none.
    MaterialRef MissingMaterial(bool overlay);

private:
    MaterialRef missingMaterial_, missingOverlay_;
};

/// Whether a material is one of a world's custom textures: its name begins "Custom:".
bool IsCustomTextureName(std::string_view name);

}  // namespace zx
