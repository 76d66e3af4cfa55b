// Names one edge of the world: a voxel position and an edge index. Used as a key of sets and maps.
#pragma once

#include <cstddef>
#include <functional>

#include "base/Math.h"

namespace zx {

struct VoxelEdgeLoc {
    Vec3i position{9999, 9999, 9999};
    int edgeI = 0;

    /// No edge: the store's "no position" (9999, 9999, 9999) with edge 0.
    static const VoxelEdgeLoc NONE;

    bool operator==(const VoxelEdgeLoc&) const = default;
};

inline constexpr VoxelEdgeLoc VoxelEdgeLoc::NONE{};

}  // namespace zx

template <>
struct std::hash<zx::VoxelEdgeLoc> {
    size_t operator()(const zx::VoxelEdgeLoc& l) const noexcept {
        return std::hash<zx::Vec3i>{}(l.position) * 37 + size_t(l.edgeI);
    }
};
