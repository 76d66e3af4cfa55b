// A voxel's faces grouped by paint: each group is one material and the faces drawn with it, in the
// order of each group's first face. A chunk draws one sub-mesh per voxel and group.
#pragma once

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
    FaceMask used = 0;
    for (int i = 0; i < Voxel::NUM_FACES; i++) {
        const MaterialRef& m = paint(i);
        if ((used >> i & 1) || m == nullptr) continue;
        FaceMask faces = FaceMask(1 << i);
        for (int j = i + 1; j < Voxel::NUM_FACES; j++)
            if (paint(j) == m) faces |= FaceMask(1 << j);
        used |= faces;
        fn(m, faces);
    }
}

}  // namespace zx
