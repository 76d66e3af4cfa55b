// Chunk rebuilds: after any run of edits, each chunk's mesh is the one a fresh build of its
// voxels gives; and the editor's sub-meshes come in their drawing order.
#include <algorithm>
#include <set>

#include <gtest/gtest.h>

#include "base/Random.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "store_world.h"
#include "world/store/ChunkSubMeshes.h"

namespace zx::test {
namespace {

// Serves as the reference that a kept mesh is measured against. Build lays out the vertices for
// the chunk's listed positions, then each voxel the builder counted adds its sub-meshes in turn,
// in the mode the store itself reports, so the two sides compare like with like.
ChunkMesh FreshMesh(const VoxelArray& store, const VoxelChunk& chunk) {
    ChunkMeshBuilder builder;
    ChunkMesh mesh;
    EXPECT_TRUE(builder.Build(store, chunk.positions, Vec3(0), mesh));
    for (size_t i = 0; i < builder.VoxelCount(); i++) AddVoxelSubMeshes(builder, mesh, i, store, store.InEditor());
    // The chunk keeps tangents only where one of its materials reads them.
    if (std::none_of(mesh.subMeshes.begin(), mesh.subMeshes.end(),
                     [](const SubMesh& s) { return s.material && s.material->UsesTangents(); }))
        mesh.tangents.clear();
    return mesh;
}

/// What the chunk keeps of its last rebuild, laid out as the builder makes it.
ChunkMesh Kept(const VoxelChunk& chunk) {
    // The engine mesh holds one triangle list per sub-mesh, while the builder uses a single index
    // array with ranges. Lists of 6 and 12 indices thus become the ranges (0, 6) and (6, 12) over
    // 18 indices.
    ChunkMesh mesh;
    mesh.positions = chunk.mesh->Vertices();
    mesh.uvs = chunk.mesh->Uvs();
    mesh.normals = chunk.mesh->Normals();
    mesh.tangents = chunk.mesh->Tangents();
    // This expectation does not stop the function, so the loop below still has to guard its index
    // into the materials and puts null where one is lacking.
    EXPECT_EQ(size_t(chunk.mesh->SubMeshCount()), chunk.materials.size());
    for (int i = 0; i < chunk.mesh->SubMeshCount(); i++) {
        const std::vector<uint32_t>& triangles = chunk.mesh->Triangles(i);
        // The range starts at the current size of the index array, so it has to be recorded before
        // this list's triangles are appended.
        mesh.subMeshes.push_back({i < int(chunk.materials.size()) ? chunk.materials[size_t(i)] : nullptr,
                                  uint32_t(mesh.indices.size()), uint32_t(triangles.size())});
        mesh.indices.insert(mesh.indices.end(), triangles.begin(), triangles.end());
    }
    mesh.faceVertexIndices = chunk.faceVertexIndices;
    return mesh;
}

// Compares with ==, without tolerance: a rebuild has to give the very same floats, indices and
// order as a fresh build, not just an equivalent shape.
void ExpectSameMesh(const ChunkMesh& a, const ChunkMesh& b, Vec3i origin) {
    SCOPED_TRACE(testing::Message() << "chunk (" << origin.x << ", " << origin.y << ", " << origin.z << ")");
    EXPECT_EQ(a.positions, b.positions);
    EXPECT_EQ(a.uvs, b.uvs);
    EXPECT_EQ(a.normals, b.normals);
    EXPECT_EQ(a.tangents, b.tangents);
    EXPECT_EQ(a.indices, b.indices);
    // The assertion on the sizes leaves this function at a mismatch, which keeps the loop from
    // indexing past the shorter list. The caller goes on and has to ask HasFailure itself.
    ASSERT_EQ(a.subMeshes.size(), b.subMeshes.size());
    for (size_t i = 0; i < a.subMeshes.size(); i++) {
        EXPECT_EQ(a.subMeshes[i].material, b.subMeshes[i].material);
        EXPECT_EQ(a.subMeshes[i].firstIndex, b.subMeshes[i].firstIndex);
        EXPECT_EQ(a.subMeshes[i].indexCount, b.subMeshes[i].indexCount);
    }
    ASSERT_EQ(a.faceVertexIndices.size(), b.faceVertexIndices.size());
    for (size_t i = 0; i < a.faceVertexIndices.size(); i++) {
        EXPECT_EQ(a.faceVertexIndices[i].loc, b.faceVertexIndices[i].loc);
        EXPECT_EQ(a.faceVertexIndices[i].index, b.faceVertexIndices[i].index);
    }
}

class Rebuild : public ::testing::Test, public StoreScene<> {
protected:
    /// Every chunk of every group: not marked after a frame, and meshed as afresh.
    void ExpectEveryChunkFresh() {
        std::vector<const VoxelGroup*> groups{&store->WorldGroup()};
        for (Substance* s : store->IterateSubstances()) groups.push_back(&s->voxelGroup);
        // Sums the positions over the chunks of all groups. Comparing the sum with the store's own
        // count shows a voxel that no chunk lists or that two chunks list, which comparing meshes
        // chunk by chunk would miss.
        size_t listed = 0;
        for (const VoxelGroup* group : groups) {
            for (auto [origin, chunk] : group->Chunks()) {
                EXPECT_FALSE(chunk->updateFlag);
                listed += chunk->positions.size();
                ExpectSameMesh(Kept(*chunk), FreshMesh(*store, *chunk), origin);
                // Stops at the first chunk that differs, so that one fault does not flood the
                // output with the chunks after it.
                if (HasFailure()) return;
            }
        }
        EXPECT_EQ(listed, store->VoxelCount());
    }

    /// As the editor does: the position and each face neighbour that holds a voxel, whose bevel
    /// caps may have changed.
    void Report(Vec3i p) {
        // The neighbours are reported without first checking that a voxel is there, so
        // VoxelModified has to accept empty positions, including p itself after a deletion.
        store->VoxelModified(p);
        for (int f = 0; f < Voxel::NUM_FACES; f++) store->VoxelModified(p + Voxel::IntDirectionForFaceI(f));
    }
};

TEST_F(Rebuild, MeshesAfterRandomEditsEqualMeshesBuiltAfresh) {
    // The seed is fixed so that the step number in a failure message can be reached again.
    // RangeInt leaves out its upper bound: RangeInt(0, 2) indexes an array of two, and cell()
    // gives -4 to 3 on each axis, 512 cells in all.
    Random random(7);
    std::shared_ptr<Substance> substances[] = {std::make_shared<Substance>(), std::make_shared<Substance>()};
    substances[1]->xRay = true;
    // Two chunks a side, so that many neighbours lie across a chunk boundary.
    auto cell = [&] { return Vec3i(random.RangeInt(-4, 4), random.RangeInt(-4, 4), random.RangeInt(-4, 4)); };
    auto paint = [&] {
        VoxelFace face{TestMaterial(random.RangeInt(0, 3)), nullptr, uint8_t(random.RangeInt(0, 8))};
        if (random.RangeInt(0, 4) == 0) face.overlay = TestMaterial(4);
        return face;
    };

    for (int step = 0; step < 2000; step++) {
        Vec3i p = cell();
        // Painting a whole voxel takes three of the eleven outcomes and bevelling two, so the
        // store fills up faster than the removing cases empty it.
        switch (random.RangeInt(0, 11)) {
            case 0:
            case 1:
            case 2:
                for (int f = 0; f < Voxel::NUM_FACES; f++) store->SetFace({p, f}, paint());
                break;
            case 3: store->SetFace({p, random.RangeInt(0, 6)}, paint()); break;
            case 4: store->SetFace({p, random.RangeInt(0, 6)}, VoxelFace{}); break;
            case 5:
            case 10:
                store->SetEdge({p, random.RangeInt(0, 12)}, VoxelEdge(VoxelEdge::BevelType(random.RangeInt(0, 6)),
                                                                      VoxelEdge::BevelSize(random.RangeInt(0, 3))));
                break;
            case 6: store->SetSubstance(p, substances[random.RangeInt(0, 2)]); break;
            case 7:
                if (store->VoxelAt(p, false)) store->SetSubstance(p, nullptr);
                break;
            case 8:
                if (Voxel* voxel = store->VoxelAt(p, false)) voxel->ClearFaces();
                break;
            case 9:
                // One in twenty of one case in eleven is about one step in 220, or some nine
                // deletions over the 2000 steps. The substance stays in the array, so later steps
                // may put voxels into it again.
                if (random.RangeInt(0, 20) == 0) {
                    auto& s = substances[random.RangeInt(0, 2)];
                    // The positions are copied out before the deletion, because they are still
                    // needed afterwards to report each removed voxel and its neighbours.
                    std::vector<Vec3i> removed = s->voxelGroup.IteratePositions();
                    store->DeleteSubstance(s);
                    for (Vec3i q : removed) Report(q);
                }
                break;
        }
        Report(p);

        // A frame runs after about every twelfth edit, so marks from several edits, often on the
        // same chunk, pile up before one rebuild has to settle them all.
        if (random.RangeInt(0, 12) == 0) {
            Frame();
            // Never two rebuilds of one chunk in a frame.
            std::set<const VoxelChunk*> seen;
            for (const auto& entry : log->rebuilds) EXPECT_TRUE(seen.insert(entry.chunk).second);
            // Emptied so that the next frame's check for repeats counts that frame's rebuilds
            // alone.
            log->rebuilds.clear();
            ExpectEveryChunkFresh();
            if (HasFailure()) FAIL() << "at step " << step;
        }
    }
    // Rebuilds whatever was edited since the last randomly chosen frame.
    Frame();
    ExpectEveryChunkFresh();
    // Keeps the test from passing on a nearly empty store: over 200 of the 512 cells have to hold
    // a voxel at the end, and at least one substance has to own some.
    EXPECT_GT(store->VoxelCount(), 200u);
    EXPECT_FALSE(substances[0]->voxelGroup.Empty() && substances[1]->voxelGroup.Empty());
}

TEST_F(Rebuild, AChunkGetsTangentsWhenOneOfItsMaterialsComesToReadThem) {
    auto paint = std::make_shared<render::Material>("Standard");
    Block({0, 0, 0}, paint);
    // A second chunk, with origin (8, 0, 0), that does not use this paint and so must stay out of
    // the later rebuild.
    Block({8, 0, 0});
    Frame();
    const VoxelChunk& chunk = *store->WorldGroup().ChunkAt({0, 0, 0});
    EXPECT_TRUE(chunk.mesh->Tangents().empty()) << "plain paint reads none";

    // No voxel is marked here: the change to the material alone has to bring about the rebuild on
    // the next frame.
    paint->SetTexture("_BumpMap", std::make_shared<render::Texture>(Image(1, 1, {128, 128, 255, 255}), false, true));
    log->rebuilds.clear();
    Frame();
    EXPECT_EQ(log->Take(), std::vector<Vec3i>{Vec3i(0)}) << "only the chunk that lists the material";
    EXPECT_EQ(chunk.mesh->Tangents().size(), chunk.mesh->VertexCount());
    ExpectEveryChunkFresh();
}

/// The editor's store as the chunk mesh sees it: selected faces and edges.
class SelectingStore : public VoxelArray {
public:
    // The position is kept as a std::array because std::set needs an ordering for its keys.
    std::set<std::pair<std::array<int, 3>, int>> faces, edges;
    bool editor = true;

    bool FaceIsSelected(VoxelFaceLoc l) const override {
        return faces.contains({{l.position.x, l.position.y, l.position.z}, l.faceI});
    }
    bool EdgeIsSelected(VoxelEdgeLoc l) const override {
        return edges.contains({{l.position.x, l.position.y, l.position.z}, l.edgeI});
    }
    bool InEditor() const override { return editor; }
};

class EditorRebuild : public ::testing::Test, public StoreScene<SelectingStore> {
protected:
    EditorRebuild() {
        VoxelComponent::selectedMaterial = TestMaterial(5);
        VoxelComponent::xRayMaterial = TestMaterial(6);
        // These slots are static and outlive a test, hence the reset in the destructor. All
        // sixteen get material 7 and then slot 5 alone gets 3, so an outline that picks another
        // slot shows up as the wrong material. Sides 0 and 2 lead to slot 5, which fits one bit
        // per side: 1 + 4.
        for (size_t i = 0; i < 16; i++) VoxelComponent::highlightMaterials[i] = TestMaterial(7);
        VoxelComponent::highlightMaterials[5] = TestMaterial(3);
    }
    ~EditorRebuild() override {
        VoxelComponent::selectedMaterial = VoxelComponent::xRayMaterial = nullptr;
        VoxelComponent::highlightMaterials.fill(nullptr);
    }

    // Runs a frame first so that pending marks are rebuilt, then returns the list in sub-mesh
    // order. A chunk must exist at p, as the pointer is not checked.
    std::vector<MaterialRef> SubMeshMaterials(Vec3i p, const VoxelGroup& group) {
        Frame();
        return group.ChunkAt(p)->materials;
    }
};

TEST_F(EditorRebuild, SelectedEdgesOutlineTheTextureSidesTheyLieOn) {
    Voxel& voxel = *store->VoxelAt({0, 0, 0}, true);
    voxel.faces[4].material = TestMaterial(0);
    store->edges = {{{0, 0, 0}, 0}, {{0, 0, 0}, 1}};  // texture sides 0 and 2 of face 4
    store->VoxelModified({0, 0, 0});
    // The order matters as well as the set: the outline comes before the paint, and once the face
    // is selected too, the selection comes before both.
    EXPECT_EQ(SubMeshMaterials({0, 0, 0}, store->WorldGroup()),
              (std::vector<MaterialRef>{TestMaterial(3), TestMaterial(0)}));
    EXPECT_EQ(store->WorldGroup().ChunkAt({0, 0, 0})->mesh->Triangles(0).size(), 6u);  // the outline

    store->faces = {{{0, 0, 0}, 4}};
    store->UpdateVoxel({0, 0, 0});
    EXPECT_EQ(SubMeshMaterials({0, 0, 0}, store->WorldGroup()),
              (std::vector<MaterialRef>{TestMaterial(5), TestMaterial(3), TestMaterial(0)}));
}

TEST_F(EditorRebuild, AnXRaySubstanceShowsNoPaintInTheEditorAndLiesOnItsOwnLayer) {
    auto s = std::make_shared<Substance>();
    s->xRay = true;
    Block({0, 0, 0}, s);
    EXPECT_EQ(SubMeshMaterials({0, 0, 0}, s->voxelGroup), (std::vector<MaterialRef>{TestMaterial(6)}));
    EXPECT_EQ(s->voxelGroup.ChunkAt({0, 0, 0})->component->Object().Layer(), VoxelComponent::XRAY_LAYER);
    EXPECT_TRUE(log->rebuilds.back().inEditor);

    store->editor = false;  // as in play: the paint shows, the layer stays
    // Changing the flag on the store marks nothing by itself; this call is what gets the
    // substance's chunk rebuilt in the new mode.
    s->UpdateEntityEditor();
    EXPECT_EQ(SubMeshMaterials({0, 0, 0}, s->voxelGroup), (std::vector<MaterialRef>{TestMaterial(0)}));
    EXPECT_EQ(s->voxelGroup.ChunkAt({0, 0, 0})->component->Object().Layer(), VoxelComponent::XRAY_LAYER);

    s->xRay = false;
    s->UpdateEntityEditor();
    Frame();
    EXPECT_EQ(s->voxelGroup.ChunkAt({0, 0, 0})->component->Object().Layer(), 0);
}

/// A store that, once armed, takes the paint off one face of a voxel while that voxel's chunk is
/// being laid out (when the mesher asks for a neighbour), so that the layout and the writes that
/// follow it disagree.
class MeddlingStore : public VoxelArray {
public:
    const Voxel* FindVoxel(Vec3i position) const override {
        const Voxel* found = VoxelArray::FindVoxel(position);
        // Lookups of the victim's own position pass through untouched. The first lookup of any
        // other position strikes and then disarms the store, so the face is lost just once and
        // later rebuilds run undisturbed.
        if (victim && position != victimPosition) {
            victim->faces[1] = {};
            victim = nullptr;
        }
        return found;
    }
    mutable Voxel* victim = nullptr;
    Vec3i victimPosition{0};
};

TEST(FailedRebuild, KeepsTheWholePreviousMeshAndWaitsForTheNextMark) {
    StoreScene<MeddlingStore> world;
    LogCapture captured;
    Voxel& voxel = world.Block({0, 0, 0});
    voxel.edges[2] = VoxelEdge(0x12);  // its cap asks for the neighbour beyond face 0
    world.store->VoxelModified({0, 0, 0});
    world.Frame();
    const VoxelChunk& chunk = *world.store->WorldGroup().ChunkAt({0, 0, 0});
    // A copy by value, so it still holds the old mesh when the failed rebuild is compared with it.
    const ChunkMesh before = Kept(chunk);
    const uint64_t version = chunk.meshVersion;
    ASSERT_EQ(before.faceVertexIndices.size(), 6u);
    world.log->Take();

    voxel.faces[4] = {};
    // Armed only after the first frame has built a whole mesh, so there is a previous one to keep.
    // Face 4 is gone before the layout starts and face 1 goes during it.
    world.store->victim = &voxel;
    world.store->VoxelModified({0, 0, 0});
    world.Frame();
    EXPECT_NE(std::find(captured.lines.begin(), captured.lines.end(), "Vertex indices don't match!"),
              captured.lines.end());
    EXPECT_TRUE(world.log->Take().empty()) << "nothing is told of a mesh that was not made";
    EXPECT_EQ(chunk.meshVersion, version);
    ExpectSameMesh(Kept(chunk), before, chunk.origin);
    // The mark is cleared even though the rebuild failed; otherwise the chunk would be tried again
    // on every frame.
    EXPECT_FALSE(chunk.updateFlag);
    world.Frame();
    EXPECT_TRUE(world.log->Take().empty()) << "not tried again until marked";

    world.store->VoxelModified({0, 0, 0});
    world.Frame();
    EXPECT_EQ(world.log->Take().size(), 1u);
    // Six faces less face 4, taken off by the edit, and face 1, taken off by the store during the
    // failed attempt.
    EXPECT_EQ(chunk.faceVertexIndices.size(), 4u);
    ExpectSameMesh(Kept(chunk), FreshMesh(*world.store, chunk), chunk.origin);
}

TEST(StoreScale, OneEditInAHundredThousandVoxelsRebuildsOneChunk) {
    StoreScene<> world;
    for (int x = 0; x < 100; x++)
        for (int z = 0; z < 100; z++)
            for (int y = 0; y < 10; y++) {
                Voxel& voxel = *world.store->VoxelAt({x, y, z}, true);
                if (y == 9) voxel.faces[3].material = TestMaterial(0);
                if (y == 0) voxel.faces[2].material = TestMaterial(1);
                world.store->UpdateVoxel({x, y, z});
            }
    ASSERT_EQ(world.store->VoxelCount(), 100000u);
    world.Frame();
    // Chunks are four voxels on a side: 100 / 4 gives 25 along x and z, and ten layers need 3, so
    // 1875 chunks are built, the unpainted middle ones included.
    EXPECT_EQ(world.log->rebuilds.size(), 25u * 25u * 3u);
    world.log->rebuilds.clear();

    world.store->VoxelAt({50, 9, 50}, false)->faces[3].material = TestMaterial(2);
    world.store->VoxelModified({50, 9, 50});
    world.Frame();
    // Position (50, 9, 50) rounds down to multiples of four, giving the chunk origin (48, 8, 48).
    EXPECT_EQ(world.log->Take(), (std::vector<Vec3i>{{48, 8, 48}}));

    size_t found = 0;
    world.store->ForEachVoxelInBox({10, 0, 10}, {11, 1, 11}, [&](Vec3i, Voxel&) { found++; });
    // Both corners of the box are included, so it spans 2 x 2 x 2 voxels.
    EXPECT_EQ(found, 8u);
}

}  // namespace
}  // namespace zx::test
