// A voxel's faces grouped by paint: each group is one material and the faces drawn with it, in the
// order of each group's first face. A chunk draws one sub-mesh per voxel and group.
#pragma once

#include <array>
#include <cstdint>

#include "world/voxels/Voxel.h"

namespace zx {

/// Bit f is face f.
using FaceMask = uint8_t;

struct MaterialFaces {
    MaterialRef material = nullptr;
    FaceMask faces = 0;
};

/// At most one group per face.
struct PaintGroups {
    std::array<MaterialFaces, Voxel::NUM_FACES> groups{};
    int count = 0;

    MaterialFaces* begin() { return groups.data(); }
    MaterialFaces* end() { return groups.data() + count; }
};

/// Groups the faces by base material (`overlay` false) or by overlay (true). Faces without one are
/// left out; materials are compared by identity.
PaintGroups PaintMaterialGroups(const Voxel& voxel, bool overlay);

}  // namespace zx
