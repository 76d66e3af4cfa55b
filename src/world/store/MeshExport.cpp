/*
 * Walks the world's group, then each substance's, passing one running vertex count from chunk to
 * chunk, because OBJ numbers vertices through the whole file while a mesh's indices start at 0 in
 * each chunk.
 */
#include "world/store/MeshExport.h"

#include <unordered_set>

#include <fmt/format.h>

#include "engine/scene/SceneObject.h"
#include "world/store/Substance.h"
#include "world/store/VoxelArray.h"
#include "world/store/VoxelComponent.h"

namespace zx {

static void WriteChunk(const VoxelComponent& chunk, size_t& vertexBase, std::ostream& out) {
    const render::Mesh& mesh = chunk.Mesh();
    if (mesh.TriangleCount() == 0) return;
    Mat4 toWorld = chunk.Object().LocalToWorld();
    out << "o " << chunk.Object().name << '\n';
    for (Vec3 p : mesh.Vertices()) {
        Vec3 w = Vec3(toWorld * Vec4(p, 1));
        out << fmt::format("v {:.6g} {:.6g} {:.6g}\n", w.x, w.y, w.z);
    }
    // Corner indices pack into one key of 21 bits each, distinct while they stay below 2^21. The
    // same corners in another order count as another triangle.
    std::unordered_set<uint64_t> seen;
    for (int s = 0; s < mesh.SubMeshCount(); s++) {
        const std::vector<uint32_t>& indices = mesh.Triangles(s);
        for (size_t t = 0; t + 2 < indices.size(); t += 3) {
            uint32_t a = indices[t], b = indices[t + 1], c = indices[t + 2];
            if (!seen.insert(uint64_t(a) << 42 | uint64_t(b) << 21 | c).second) continue;
            out << fmt::format("f {} {} {}\n", vertexBase + a + 1, vertexBase + b + 1, vertexBase + c + 1);
        }
    }
    // Counts only chunks whose vertices were written. After a first chunk of 8, the next one's
    // index 0 comes out as 8 + 0 + 1 = 9.
    vertexBase += mesh.VertexCount();
}

void WriteChunkMeshesObj(const VoxelArray& store, std::ostream& out) {
    out << "# Zumbrix chunk meshes\n";
    size_t vertexBase = 0;
    for (VoxelComponent* chunk : store.WorldGroup().IterateComponents()) WriteChunk(*chunk, vertexBase, out);
    for (Substance* substance : store.IterateSubstances())
        for (VoxelComponent* chunk : substance->voxelGroup.IterateComponents()) WriteChunk(*chunk, vertexBase, out);
}

}  // namespace zx
