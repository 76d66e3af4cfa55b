/*
 * Groups a voxel's faces by base material or overlay: each face not yet in a group gathers the
 * later faces with the same paint, and faces without paint end up in none.
 */
#include "world/mesh/PaintGroups.h"

namespace zx {

PaintGroups PaintMaterialGroups(const Voxel& voxel, bool overlay) {
    PaintGroups result;
    FaceMask used = 0;
    for (int i = 0; i < Voxel::NUM_FACES; i++) {
        const MaterialRef& m = overlay ? voxel.faces[i].overlay : voxel.faces[i].material;
        if ((used >> i & 1) || m == nullptr) continue;
        FaceMask faces = FaceMask(1 << i);
        for (int j = i + 1; j < Voxel::NUM_FACES; j++)
            if ((overlay ? voxel.faces[j].overlay : voxel.faces[j].material) == m) faces |= FaceMask(1 << j);
        used |= faces;
        result.groups[result.count++] = {m, faces};
    }
    return result;
}

}  // namespace zx
