// A voxel's faces grouped by paint: each group is one material and the faces drawn with it, in the
// order of each group's first face. A chunk draws one sub-mesh per voxel and group.
#pragma once

#include <bit>
#include <cstdint>

#include "world/voxels/Voxel.h"

namespace zx {

/// Bit f is face f.
using FaceMask = uint8_t;

/// Calls `fn(material, faces)` for each group of the faces by base material (`overlay` false) or
/// by overlay (true). Faces without one are left out; materials are compared by identity. The
/// groups are handed on as they are found, so that nothing is copied that a caller does not keep.
template <class Fn>
void ForEachPaintGroup(const Voxel& voxel, bool overlay, Fn&& fn) {
    auto paint = [&](int i) -> const MaterialRef& {
        return overlay ? voxel.faces[i].overlay : voxel.faces[i].material;
    };
    FaceMask left = 0;  // the faces with a paint and in no group yet
    for (int i = 0; i < Voxel::NUM_FACES; i++)
        if (paint(i) != nullptr) left |= FaceMask(1 << i);
    while (left != 0) {
        int i = std::countr_zero(left);
        const MaterialRef& m = paint(i);
        FaceMask faces = FaceMask(1 << i);
        for (FaceMask rest = FaceMask(left & (left - 1)); rest != 0; rest &= FaceMask(rest - 1)) {
            int j = std::countr_zero(rest);
            if (paint(j) == m) faces |= FaceMask(1 << j);
        }
        left &= FaceMask(~faces);
        fn(m, faces);
    }
}

}  // namespace zx
