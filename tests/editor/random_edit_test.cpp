// Random push, pull, slide, paint and bevel operations on a small world, checking after each the
// rules every edit keeps, and that steps taken one by one match the same steps taken at once.
#include <map>
#include <random>

#include <gtest/gtest.h>

#include "editor_world.h"

namespace zx::test {
namespace {

struct World {
    EditorScene scene;
    // Kept in order of creation. The two worlds hold different substance objects, so an index in
    // this list is what lets a substance of one be matched with that of the other.
    std::vector<std::shared_ptr<Substance>> substances;

    World() {
        scene.Box({-3, 0, -3}, {3, 2, 3});
        substances.push_back(std::make_shared<Substance>());
        scene.Box({5, 0, 0}, {6, 1, 1}, substances[0], TestMaterial(1));
    }
    VoxelArrayEditor& e() { return scene.editor(); }
    int SubstanceIndex(const Substance* s) const {
        for (size_t i = 0; i < substances.size(); i++)
            if (substances[i].get() == s) return int(i);
        // World voxels, which have no substance, give -1, and a substance not in the list gives
        // -2.
        return s ? -2 : -1;
    }
};

// Everything the two worlds must agree on, by position.
std::map<std::tuple<int, int, int>, std::string> Describe(World& w) {
    std::map<std::tuple<int, int, int>, std::string> out;
    for (const auto& [p, v] : w.e().IterateVoxelPairs()) {
        std::string d = std::to_string(w.SubstanceIndex(v.substance.get())) + ":";
        // Materials appear as their address modulo 9973, a short tag to read in a message. Two
        // materials could share a tag, so equal text does not prove equal paint and SameVoxels
        // makes the decision.
        for (const VoxelFace& f : v.faces)
            d += std::to_string(reinterpret_cast<uintptr_t>(f.material.get()) % 9973) + "/" +
                 std::to_string(reinterpret_cast<uintptr_t>(f.overlay.get()) % 9973) + "/" +
                 std::to_string(f.orientation) + ",";
        for (const VoxelEdge& e : v.edges) d += std::to_string(e.bevel) + ",";
        out[{p.x, p.y, p.z}] = d;
    }
    return out;
}

// The same voxels at the same positions, compared directly; Describe says where they differ.
bool SameVoxels(World& a, World& b) {
    // With equal counts a walk through one world is enough: if all voxels of a are found in b, b
    // has no room for one more.
    if (a.e().VoxelCount() != b.e().VoxelCount()) return false;
    for (const auto& [p, v] : a.e().IterateVoxelPairs()) {
        const Voxel* w = b.e().FindVoxel(p);
        if (!w || v.faces != w->faces || v.edges != w->edges ||
            a.SubstanceIndex(v.substance.get()) != b.SubstanceIndex(w->substance.get()))
            return false;
    }
    return true;
}

// The positions at which two descriptions differ, with both sides.
std::string Difference(const std::map<std::tuple<int, int, int>, std::string>& a,
                       const std::map<std::tuple<int, int, int>, std::string>& b) {
    std::string out;
    auto show = [&](const std::tuple<int, int, int>& k, const auto& m) {
        auto it = m.find(k);
        return it == m.end() ? std::string("(none)") : it->second;
    };
    // Used as a sorted set of the positions in either description, so a voxel that only one side
    // has is reported too, with "(none)" for the other.
    std::map<std::tuple<int, int, int>, int> keys;
    for (const auto& [k, v] : a) keys[k];
    for (const auto& [k, v] : b) keys[k];
    for (const auto& [k, unused] : keys) {
        if (show(k, a) == show(k, b)) continue;
        auto [x, y, z] = k;
        out += "(" + std::to_string(x) + "," + std::to_string(y) + "," + std::to_string(z) + ") " + show(k, a) +
               " vs " + show(k, b) + "\n";
    }
    return out;
}

// An ASSERT here leaves only this function, so the caller must ask HasFatalFailure afterwards to
// stop the run.
void CheckRules(World& w, int step) {
    VoxelArrayEditor& e = w.e();
    for (const auto& [p, v] : e.IterateVoxelPairs()) {
        ASSERT_FALSE(v.IsEmpty()) << "step " << step << ": an empty voxel is stored";
        for (int f = 0; f < Voxel::NUM_FACES; f++) {
            const Voxel* n = e.FindVoxel(p + Voxel::IntDirectionForFaceI(f));
            bool here = !v.faces[size_t(f)].IsEmpty();
            if (n) {
                bool there = !n->faces[size_t(Voxel::OppositeFaceI(f))].IsEmpty();
                // Two world voxels both have a null substance and so count as one solid. Between
                // voxels of one solid neither side may have a face, and between different solids
                // both must.
                if (n->substance == v.substance)
                    ASSERT_FALSE(here || there) << "step " << step << ": faces inside one solid";
                else
                    ASSERT_TRUE(here && there) << "step " << step << ": two solids must both show faces";
            } else if (v.substance) {
                // A substance must be closed wherever it borders on nothing. World voxels may be
                // open there, so no rule is checked for them.
                ASSERT_TRUE(here) << "step " << step << ": a substance is open";
            }
        }
    }
    // An edit that removes a face must also drop it from the selection, or the next edit would
    // work on something that is gone.
    for (const auto& face : e.IterateSelected(EditorSelectable::Kind::Face))
        ASSERT_FALSE(e.FaceAt(face.FaceLoc()).IsEmpty()) << "step " << step << ": an empty face is selected";
}

/// What a chunk keeps of its last rebuild.
struct KeptMesh {
    std::vector<Vec3> positions, normals;
    std::vector<Vec2> uvs;
    std::vector<Vec4> tangents;
    std::vector<std::vector<uint32_t>> triangles;
    std::vector<MaterialRef> materials;
};

std::vector<KeptMesh> Meshes(VoxelArrayEditor& e) {
    std::vector<KeptMesh> out;
    auto take = [&](const VoxelGroup& g) {
        for (const auto& [origin, chunk] : g.Chunks()) {
            const render::Mesh& m = *chunk->mesh;
            KeptMesh& kept =
                out.emplace_back(KeptMesh{m.Vertices(), m.Normals(), m.Uvs(), m.Tangents(), {}, chunk->materials});
            for (int i = 0; i < m.SubMeshCount(); i++) kept.triangles.push_back(m.Triangles(i));
        }
    };
    // The world comes first, then the substances in the editor's order. Both calls in a check walk
    // the same way, so equal indexes mean the same chunk.
    take(e.WorldGroup());
    for (Substance* s : e.IterateSubstances()) take(s->voxelGroup);
    return out;
}

void CheckMeshesAreFresh(World& w, int step) {
    VoxelArrayEditor& e = w.e();
    // First only the chunks that the edits marked are rebuilt and copied. Then everything is
    // marked and rebuilt. A difference means that some edit changed a chunk's look without marking
    // it.
    e.RebuildMarkedChunks();
    std::vector<KeptMesh> edited = Meshes(e);
    e.WorldGroup().UpdateAll();
    for (Substance* s : e.IterateSubstances()) s->voxelGroup.UpdateAll();
    e.RebuildMarkedChunks();
    std::vector<KeptMesh> fresh = Meshes(e);
    // The counts must agree before the loop uses one index for both lists.
    ASSERT_EQ(edited.size(), fresh.size());
    for (size_t i = 0; i < fresh.size(); i++) {
        const KeptMesh &was = edited[i], &is = fresh[i];
        ASSERT_EQ(was.positions, is.positions) << "step " << step << ": chunk " << i << " was not rebuilt";
        ASSERT_EQ(was.triangles, is.triangles) << "step " << step;
        ASSERT_EQ(was.uvs, is.uvs) << "step " << step;
        ASSERT_EQ(was.normals, is.normals) << "step " << step;
        ASSERT_EQ(was.tangents, is.tangents) << "step " << step;
        ASSERT_EQ(was.materials, is.materials) << "step " << step << ": paint not redrawn";
    }
}

// Two equal worlds get the same random edits, but where the first adjusts by n at once, the second
// takes n single steps. After each edit they must hold the same voxels and the same selection.
TEST(RandomEdits, KeepTheWorldsRulesAndStepsAddUp) {
    World a, b;
    const size_t startVoxels = a.e().VoxelCount();
    // The seed is fixed, so a failing step number comes up again in the next run.
    std::mt19937 rng(12345);
    // Gives 0 to n - 1, and n must be above zero because it is the divisor. That is why the list
    // of painted faces is checked for being empty before a pick is made from it.
    auto pick = [&](int n) { return int(rng() % unsigned(n)); };
    const int kSteps = 1500;
    for (int step = 0; step < kSteps; step++) {
        // Choose from the painted faces of the first world; the second must hold the same ones.
        std::vector<VoxelFaceLoc> painted;
        for (const auto& [p, v] : a.e().IterateVoxelPairs())
            for (int f = 0; f < Voxel::NUM_FACES; f++)
                if (!v.faces[size_t(f)].IsEmpty()) painted.push_back({p, f});
        ASSERT_FALSE(painted.empty());
        // Of twenty values, 0 paints, 1 bevels and the other eighteen adjust. Value 2 also has the
        // adjustment create a new substance.
        int what = pick(20);
        std::vector<VoxelFaceLoc> chosen;
        VoxelFaceLoc first = painted[size_t(pick(int(painted.size())))];
        // Goes in by hand, and the loop below skips it, so no face is chosen twice. A patch takes
        // faces of the same direction at most one cell away on each axis, such as 3 by 3 on a flat
        // side.
        chosen.push_back(first);
        // Often a small patch of one direction, as a box selection makes.
        if (pick(2) == 0)
            for (const VoxelFaceLoc& f : painted)
                if (f.faceI == first.faceI && f != first &&
                    glm::all(glm::lessThanEqual(glm::abs(f.position - first.position), Vec3i(1))))
                    chosen.push_back(f);
        // Both selections are cleared and built in the same order, because the order of selection
        // is compared at the end of the step.
        for (World* w : {&a, &b}) {
            w->e().ClearSelection();
            for (const VoxelFaceLoc& f : chosen) w->e().SelectFace(f.position, f.faceI);
        }
        if (what == 0) {
            VoxelFace paint{TestMaterial(2 + pick(2)), nullptr, uint8_t(pick(8))};
            for (World* w : {&a, &b}) w->e().PaintSelectedFaces(paint);
        } else if (what == 1) {
            // Bevel the corners around the first face.
            VoxelEdge bevel(VoxelEdge::BevelType(1 + pick(5)), VoxelEdge::BevelSize(pick(3)));
            for (World* w : {&a, &b}) {
                w->e().ClearSelection();
                for (int edge : Voxel::FaceSurroundingEdges(first.faceI))
                    if (w->e().EdgeIsSelectable({first.position, edge}))
                        w->e().SelectThing(EditorSelectable::Edge(first.position, edge));
                w->e().BevelSelectedEdges(bevel);
            }
        } else {
            if (what == 2) {
                for (World* w : {&a, &b}) {
                    // Each world gets its own new substance in the same step, which keeps the
                    // indexes of the two lists in line.
                    w->substances.push_back(std::make_shared<Substance>());
                    w->e().substanceToCreate = w->substances.back();
                }
            }
            // The direction is drawn apart from the selected face, so the same call may push, pull
            // or slide it.
            Vec3i d = Voxel::IntDirectionForFaceI(pick(6));
            int count = 1 + pick(3);
            // With a count of 3, the first world makes one call of 3 and the second three calls of
            // 1. The second asks for the allowed scale again before each step, since the step
            // before has changed its world.
            a.e().Adjust(d, count, a.e().AllowedAdjustScale());
            for (int i = 0; i < count; i++) b.e().Adjust(d, 1, b.e().AllowedAdjustScale());
        }
        // Only the first world is checked, as the comparison that follows holds the second to the
        // same voxels.
        CheckRules(a, step);
        if (HasFatalFailure()) return;
        if (!SameVoxels(a, b))
            FAIL() << "step " << step << " (" << what << "): one Adjust of n differs from n steps\n"
                   << Difference(Describe(a), Describe(b));
        std::vector<VoxelFaceLoc> sa, sb;
        for (const auto& t : a.e().IterateSelected()) sa.push_back(t.FaceLoc());
        for (const auto& t : b.e().IterateSelected()) sb.push_back(t.FaceLoc());
        ASSERT_EQ(sa, sb) << "step " << step;
        // Rebuilding all chunks is far more work than one edit, so it is done at steps 0, 25, 50
        // and so on, 60 times in the 1500.
        if (step % 25 == 0) {
            CheckMeshesAreFresh(a, step);
            if (HasFatalFailure()) return;
        }
    }
    // The run did reshape the world: new substances stand in it and the world's cells changed.
    EXPECT_GT(a.e().IterateSubstances().size(), 2u);
    EXPECT_NE(a.e().VoxelCount(), startVoxels);
}

}  // namespace
}  // namespace zx::test
