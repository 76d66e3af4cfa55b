// An entity made of voxels: blocks of the world that act as one object, with a sensor and
// behaviors like any entity, and that in play become one movable scene object. Its voxels stay in
// the store with their `substance` pointing here; the substance owns the group that draws them,
// apart from the world's chunks. Voxels join and leave it only through the store
// (VoxelArray::SetSubstance, DeleteSubstance).
//
// Its position is its pivot point: the minimum, middle or maximum of its voxels' bounding box on
// each axis, and the centre about which play turns and scales it.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

#include "base/Math.h"
#include "world/entities/DynamicEntity.h"
#include "world/store/VoxelGroup.h"
#include "world/voxels/VoxelFace.h"

namespace zx {

struct Pivot {
    enum class Pos : int32_t { Min = 0, Center = 1, Max = 2 };

    Pos x = Pos::Center, y = Pos::Center, z = Pos::Center;

    bool operator==(const Pivot&) const = default;
};

template <>
struct EnumNames<Pivot::Pos> {
    static constexpr std::array<std::string_view, 3> names{"Min", "Center", "Max"};
};

class Substance : public DynamicEntity {
public:
    static const PropertiesObjectType objectType;

    /// Makes a substance's own copy of a material, and tints one. The renderer supplies both;
    /// until it does, a highlight has its colour but no material and draws nothing.
    static std::function<MaterialRef(MaterialRef base)> instantiateMaterial;
    static std::function<void(render::Material& material, Vec4 color)> setMaterialColor;

    Pivot pivot;
    VoxelGroup voxelGroup;
    /// The editor's highlight; clear (all zero) means none.
    Vec4 highlight{0};
    /// The substance's own copy of the highlight material, made on first use.
    MaterialRef highlightMaterial;
    /// The paint of new blocks in the editor, when it is not empty.
    VoxelFace defaultPaint;

    const PropertiesObjectType& ObjectType() const override { return objectType; }
    PropertyList Properties() override;

    /// Builds the play object "Substance" at the pivot point, under the store's object, and its
    /// play-time component. With `storeComponent` the substance's own chunks move under it and the
    /// component is recorded; without, the chunks are copied and the substance is left as it was.
    /// A copy's chunks keep their offsets from the original's play object (or, before there is
    /// one, from the pivot), so the copy stands where the original stood when it was built, and
    /// the caller moves it.
    EntityPlayComponent* InitEntitySceneObject(VoxelArray& voxelArray, bool storeComponent) override;
    /// The pivot point; (0, 0, 0) without voxels.
    Vec3 PositionInEditor() const override;
    /// While the group holds a voxel.
    bool AliveInEditor() const override { return !voxelGroup.Empty(); }
    /// Tints the substance's chunks; the same colour again does nothing.
    void SetHighlight(Vec4 color) override;
    /// Marks every chunk, so that a changed x-ray flag shows.
    void UpdateEntityEditor() override;
};

}  // namespace zx
