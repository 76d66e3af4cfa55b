// The paint of one voxel face: a base material, an overlay drawn over it, and how the texture is
// turned. A small value, copied freely; arrays of faces hold it inline.
#pragma once

#include <cstdint>
#include <functional>

#include "world/voxels/FaceMaterialRef.h"

namespace zx {

struct VoxelFace {
    FaceMaterialRef material = nullptr;
    FaceMaterialRef overlay = nullptr;
    /// Bits 0-1: rotation in quarter turns; bit 2: mirror. Bits 3-7 are kept but never set here.
    uint8_t orientation = 0;

    /// A face is painted when it has a material, an overlay or both; the orientation is ignored.
    bool IsEmpty() const { return !material && !overlay; }

    /// Same material and overlay objects and the same orientation byte.
    bool operator==(const VoxelFace&) const = default;

    /// hash(material) * 1369 + hash(overlay) * 37 + orientation, wrapping at 32 bits.
    uint32_t Hash() const;

    static int GetOrientationRotation(uint8_t orientation) { return orientation & 3; }
    static bool GetOrientationMirror(uint8_t orientation) { return (orientation & 4) != 0; }
    /// The orientation byte of a rotation (any integer, taken modulo 4 with -1 giving 3) and a mirror.
    static uint8_t Orientation(int rotation, bool mirror) { return uint8_t((rotation % 4 + 4) % 4 + (mirror ? 4 : 0)); }
};

}  // namespace zx

template <>
struct std::hash<zx::VoxelFace> {
    size_t operator()(const zx::VoxelFace& f) const noexcept { return f.Hash(); }
};
