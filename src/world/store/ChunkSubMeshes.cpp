/*
 * Chooses the materials one voxel is drawn with and adds a sub-mesh for each: editor x-ray,
 * substance highlight, face and edge selection, then its paint.
 */
#include "world/store/ChunkSubMeshes.h"

#include "world/mesh/ChunkMesh.h"
#include "world/store/Substance.h"
#include "world/store/VoxelArray.h"
#include "world/store/VoxelComponent.h"

namespace zx {

void AddVoxelSubMeshes(const ChunkMeshBuilder& builder, ChunkMesh& mesh, size_t i, const VoxelArray& voxelArray,
                       bool inEditor) {
    const Voxel* voxel = builder.VoxelAt(i);
    if (!voxel) return;
    FaceMask painted = builder.PaintedFaces(i);
    // A substance voxel without paint goes on, as its overlays are still added.
    if (painted == 0 && !voxel->substance) return;  // an empty voxel
    Vec3i position = builder.PositionAt(i);

    bool xRay = false;
    if (const Substance* substance = voxel->substance.get()) {
        if (substance->xRay && inEditor) {
            xRay = true;
            builder.AddSubMesh(mesh, i, painted, VoxelComponent::xRayMaterial);
        }
        // A highlight of all zeros means none; unlike x-ray, this also applies in play.
        if (substance->highlight != Vec4(0)) builder.AddSubMesh(mesh, i, painted, substance->highlightMaterial);
    }

    if (voxelArray.AnyFaceSelected()) {
        // The sub-mesh draws only painted faces, so once a painted face is selected the others
        // change nothing; a voxel with only unpainted faces selected still gets its empty one.
        auto selectedOf = [&](FaceMask faces) {
            FaceMask selected = 0;
            for (int f = 0; f < Voxel::NUM_FACES; f++)
                if ((faces >> f & 1) && voxelArray.FaceIsSelected({position, f})) selected |= FaceMask(1 << f);
            return selected;
        };
        FaceMask selected = selectedOf(painted);
        // The mask clears the bits above the last face, which `~` sets. With faces 0 and 1 painted
        // and only face 4 selected, the first pass gives 0 and this one gives 1 << 4.
        if (selected == 0) selected = selectedOf(FaceMask(~painted & ((1 << Voxel::NUM_FACES) - 1)));
        if (selected != 0) builder.AddSubMesh(mesh, i, selected, VoxelComponent::selectedMaterial);
    }

    if (voxelArray.AnyEdgeSelected()) {
        for (int f = 0; f < Voxel::NUM_FACES; f++) {
            if (!(painted >> f & 1)) continue;
            // One bit per selected side, numbered by FaceTransformedEdgeNum rather than by `n`:
            // sides 0 and 2 give 1 | 4 = 5, which picks highlightMaterials[5].
            int sides = 0;
            for (int n = 0; n < 4; n++)
                if (voxelArray.EdgeIsSelected({position, FaceSideEdge(f, n)}))
                    sides |= 1 << voxel->FaceTransformedEdgeNum(f, n);
            if (sides != 0)
                builder.AddSubMesh(mesh, i, FaceMask(1 << f), VoxelComponent::highlightMaterials[size_t(sides)]);
        }
    }

    // X-ray replaces the paint, but returning only here keeps the selection visible on it.
    if (xRay) return;
    builder.AddPaintSubMeshes(mesh, i);
}

}  // namespace zx
