// Names one face of the world: a voxel position and a face index. Used as a key of sets and maps.
#pragma once

#include <cstddef>
#include <functional>

#include "base/Math.h"

namespace zx {

struct VoxelFaceLoc {
    Vec3i position{9999, 9999, 9999};
    int faceI = 0;

    /// No face: the store's "no position" (9999, 9999, 9999) with face 0.
    static const VoxelFaceLoc NONE;

    bool operator==(const VoxelFaceLoc&) const = default;
};

inline constexpr VoxelFaceLoc VoxelFaceLoc::NONE{};

}  // namespace zx

template <>
struct std::hash<zx::VoxelFaceLoc> {
    size_t operator()(const zx::VoxelFaceLoc& l) const noexcept {
        return std::hash<zx::Vec3i>{}(l.position) * 37 + size_t(l.faceI);
    }
};
