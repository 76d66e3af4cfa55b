#include "world/store/ChunkSubMeshes.h"

#include "world/mesh/ChunkMesh.h"
#include "world/mesh/FaceLayout.h"
#include "world/store/Substance.h"
#include "world/store/VoxelArray.h"
#include "world/store/VoxelComponent.h"

namespace zx {

void AddVoxelSubMeshes(const ChunkMeshBuilder& builder, ChunkMesh& mesh, size_t i, const VoxelArray& voxelArray,
                       bool inEditor) {
    const Voxel* voxel = builder.VoxelAt(i);
    if (!voxel || voxel->IsEmpty()) return;
    Vec3i position = builder.PositionAt(i);

    FaceMask painted = 0;
    for (int f = 0; f < Voxel::NUM_FACES; f++)
        if (!voxel->faces[f].IsEmpty()) painted |= FaceMask(1 << f);

    bool xRay = false;
    if (const Substance* substance = voxel->substance.get()) {
        if (substance->xRay && inEditor) {
            xRay = true;
            builder.AddSubMesh(mesh, i, painted, VoxelComponent::xRayMaterial);
        }
        if (substance->highlight != Vec4(0)) builder.AddSubMesh(mesh, i, painted, substance->highlightMaterial);
    }

    // One location each, changed in place: a location made anew for every question is written to
    // the stack in pieces and read back whole, which stalls each call.
    VoxelFaceLoc faceLoc{position, 0};
    FaceMask selected = 0;
    for (int f = 0; f < Voxel::NUM_FACES; f++) {
        faceLoc.faceI = f;
        if (voxelArray.FaceIsSelected(faceLoc)) selected |= FaceMask(1 << f);
    }
    if (selected != 0) builder.AddSubMesh(mesh, i, selected, VoxelComponent::selectedMaterial);

    VoxelEdgeLoc edgeLoc{position, 0};
    for (int f = 0; f < Voxel::NUM_FACES; f++) {
        if (!(painted >> f & 1)) continue;
        int sides = 0;
        for (int n = 0; n < 4; n++) {
            edgeLoc.edgeI = FaceSideEdge(f, n);
            if (voxelArray.EdgeIsSelected(edgeLoc)) sides |= 1 << voxel->FaceTransformedEdgeNum(f, n);
        }
        if (sides != 0)
            builder.AddSubMesh(mesh, i, FaceMask(1 << f), VoxelComponent::highlightMaterials[size_t(sides)]);
    }

    if (xRay) return;
    builder.AddPaintSubMeshes(mesh, i);
}

}  // namespace zx
