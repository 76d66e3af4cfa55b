// What gets drawn, in which order and how often: overlays, transparency, batching, culling,
// visibility, drawing into textures and reading pixels back.
#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/GpuContext.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/StaticBatcher.h"
#include "support/RenderScenes.h"

namespace zx {
namespace {

using namespace zx::render;
using testing::AddCamera;
using testing::AddMesh;
using testing::AddSun;
using testing::Brightness;
using testing::ColorMaterial;

/// Flat white light from everywhere and a black background: colours show as they are.
Camera& FlatScene(Scene& scene, Vec3 eye, Vec3 target, float fov = 60) {
    // Adds no light besides the ambient one, so a test that needs shading or shadows adds its own
    // sun afterwards. The camera comes back by reference, and callers go on to set its depth,
    // viewport, background or culling mask.
    RenderSettings& s = RenderSystem::Of(scene).settings;
    s.ambientMode = AmbientMode::Flat;
    s.ambientSky = Color::White();
    // Reflections would come on top of the flat light and shift colours that the tests hold to
    // fixed thresholds.
    s.reflectionIntensity = 0;
    Camera& camera = AddCamera(scene, eye, target, fov);
    camera.clear = ClearMode::SolidColor;
    camera.background = Color::Black();
    return camera;
}

// Two sub-meshes name the same triangles, one in red and one in the overlay, so both layers have
// equal depth at each pixel. Green shows on the left only if the later layer wins that tie, and
// red shows on the right only if the overlay's clear texels leave it alone.
TEST(RenderDrawing, OverlaysShowOverTheSameTrianglesWhereTheyAreOpaque) {
    // The overlay's picture: opaque green on the left, clear on the right.
    Image picture(2, 1);
    picture.Set(0, 0, {0, 255, 0, 255});
    picture.Set(1, 0, {0, 255, 0, 0});
    auto texture = std::make_shared<Texture>(picture, false);
    // Point sampling gives each half of the face one whole texel, so the alpha jumps from 255 to 0
    // in the middle rather than fading across it. Columns 16 and 48 of 64 then lie well inside
    // their halves.
    texture->filter = FilterMode::Point;
    texture->wrap = WrapMode::Clamp;
    auto overlay = std::make_shared<Material>("Overlay");
    overlay->SetMainTexture(texture);
    testing::RenderHarness h(64, 64, [&](Scene& scene) {
        // The front face stands at z = -0.1, 1.9 units from the eye. Half the view there is 1.9 ×
        // tan 25° ≈ 0.89 units, less than the box's half size of 1, so no background reaches the
        // sampled pixels.
        FlatScene(scene, {0, 0, -2}, {0, 0, 0}, 50);
        auto mesh = MakeBox({2, 2, 0.2f});
        // The second sub-mesh has to exist before triangles can be put in it; it then gets the
        // same list as the first.
        mesh->SetSubMeshCount(2);
        mesh->SetTriangles(mesh->Triangles(0), 1);
        auto& r = AddMesh(scene, mesh, ColorMaterial(Color(1, 0, 0)), {0, 0, 0});
        r.SetMaterials({r.Materials()[0], overlay});
    });
    // The second frame draws with whatever state and buffers the first one left behind, and must
    // look the same.
    for (int frame = 0; frame < 2; frame++) {
        Image image = h.Frame();
        // The box's front face spans the view, its texture running left to right.
        Color32 green = image.At(16, 32), red = image.At(48, 32);
        EXPECT_GT(green.g, 200);
        EXPECT_LT(green.r, 20);
        EXPECT_GT(red.r, 200);
        EXPECT_LT(red.g, 20);
    }
}

// With plain alpha blending, back to front gives red 0.6 and blue 0.6 × 0.4 = 0.24, before any
// conversion for the screen. The wrong order would swap the two, and the first check below would
// fail.
TEST(RenderDrawing, TransparentThingsBlendBackToFrontWhateverTheirOrder) {
    Image pictures[2];
    for (int order = 0; order < 2; order++) {
        testing::RenderHarness h(32, 32, [&](Scene& scene) {
            FlatScene(scene, {0, 0, -3}, {0, 0, 0});
            auto nearQuad = [&] {
                AddMesh(scene, MakeBox({2, 2, 0.01f}), ColorMaterial(Color(1, 0, 0, 0.6f), "Transparent"), {0, 0, 0});
            };
            auto farQuad = [&] {
                AddMesh(scene, MakeBox({2, 2, 0.01f}), ColorMaterial(Color(0, 0, 1, 0.6f), "Transparent"), {0, 0, 1});
            };
            // Creation order is the one thing that differs between the two rounds, so equal
            // pictures mean that the order of drawing comes from depth and not from the scene's
            // list.
            if (order == 0)
                nearQuad(), farQuad();
            else
                farQuad(), nearQuad();
        });
        pictures[order] = h.Frame();
    }
    Color32 c = pictures[0].At(16, 16);
    EXPECT_GT(c.r, c.b + 40) << "the near red one is on top";
    EXPECT_GT(c.b, 60) << "the far blue one shows through";
    EXPECT_EQ(pictures[0], pictures[1]);
}

// How Grid's boxes reach the GPU. Instancing is a setting of the whole scene, while batching is
// asked for by each renderer, so Grid sets the first once and the second in its loop. None turns
// both off and serves as the reference.
enum class Merge { None, Instanced, Batched };

/// `other` paints every third box; none paints them all alike.
void Grid(Scene& scene, Merge merge, std::shared_ptr<Material> other = ColorMaterial(Color::Hex(0xD07050))) {
    // All in one region of the batcher.
    FlatScene(scene, {5, 12, -7}, {5, 0, 5});
    AddSun(scene, {0.4f, -1, 0.3f}, 1, false);
    // Written for every mode: the reference picture needs it off, or its count of calls would not
    // be one for each box.
    RenderSystem::Of(scene).settings.instancing = merge == Merge::Instanced;
    auto box = MakeBox(Vec3(0.8f));
    auto paint = ColorMaterial(Color::Hex(0x70A0D0));
    // An explicit nullptr gets here; leaving the argument out gives the default paint instead,
    // made anew at each call.
    if (!other) other = paint;
    for (int x = 1; x <= 10; x++)
        for (int z = 1; z <= 10; z++) {
            // x + z is a multiple of 3 for 33 of the 100 boxes, which take `other`; 67 keep
            // `paint`. The turn depends on x and z, so copies drawn with each other's transforms
            // would show in the picture.
            auto& r = AddMesh(scene, box, (x + z) % 3 ? paint : other, {float(x), 0.4f, float(z)},
                              AngleAxis(float(x * z), kUp));
            r.SetBatched(merge == Merge::Batched);
        }
}

// Counts the pixels whose red, green and blue differences add up to more than 6; alpha is ignored.
// A pixel off by 2 in each channel sums to 6 and passes, while one off by 3, 2 and 2 sums to 7 and
// counts. The size of `a` sets the loops, so `b` must be at least as large.
int Differing(const Image& a, const Image& b) {
    int n = 0;
    for (int y = 0; y < a.Height(); y++)
        for (int x = 0; x < a.Width(); x++) {
            Color32 p = a.At(x, y), q = b.At(x, y);
            if (std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 6) n++;
        }
    return n;
}

TEST(RenderDrawing, InstancingAndBatchingDrawTheSamePictureInFarFewerCalls) {
    testing::RenderHarness plain(128, 128, [](Scene& s) { Grid(s, Merge::None); });
    Image expected = plain.Frame();
    // The counts are those of the frame just drawn, whichever harness drew it, so they must be
    // read before another harness draws.
    EXPECT_EQ(Stats().drawCalls, 100);

    testing::RenderHarness instanced(128, 128, [](Scene& s) { Grid(s, Merge::Instanced); });
    EXPECT_LT(Differing(expected, instanced.Frame()), 20);
    // Copies of a material go as one call for each box's depth of the view that they fill.
    EXPECT_LE(Stats().drawCalls, 12) << "one call a material and depth";

    testing::RenderHarness batched(128, 128, [](Scene& s) { Grid(s, Merge::Batched); });
    Image picture = batched.Frame();
    EXPECT_EQ(Stats().drawCalls, 2) << "one batch a material";
    EXPECT_LT(Differing(expected, picture), 20);

    // Steady frames merge nothing; moving one box merges only its batch again.
    batched.Frame();
    EXPECT_EQ(Stats().batchRebuilds, 0);
    // A box wears one paint and so belongs to one of the two batches; the other must be left as it
    // is, which the count of one rebuild shows.
    batched.GetScene().Objects()[5]->SetPosition({5, 3, 5});
    Image moved = batched.Frame();
    EXPECT_EQ(Stats().batchRebuilds, 1);
    // A rebuild that was counted but merged the old position again would pass the check above and
    // fail here.
    EXPECT_NE(moved, picture);
}

TEST(RenderDrawing, CopiesOfPaintsThatDifferOnlyInTheirColourGoTogetherEachInItsOwn) {
    testing::RenderHarness plain(128, 128, [](Scene& s) { Grid(s, Merge::None); });
    Image expected = plain.Frame();
    // nullptr paints all the boxes alike. The calls this takes are the mark that two paints must
    // match if their colours travel with the copies.
    testing::RenderHarness onePaint(128, 128, [](Scene& s) { Grid(s, Merge::Instanced, nullptr); });
    onePaint.Frame();
    // Kept in a variable because the next harness's frame replaces the counts.
    int64_t calls = Stats().drawCalls;

    // The grid's two paints differ in their colour alone.
    testing::RenderHarness instanced(128, 128, [](Scene& s) { Grid(s, Merge::Instanced); });
    EXPECT_LT(Differing(expected, instanced.Frame()), 20) << "each copy in its own colour";
    EXPECT_EQ(Stats().drawCalls, calls) << "as many calls as one paint takes";

    auto rough = ColorMaterial(Color::Hex(0xD07050));
    // Same colour as the grid's second paint, but now the roughness sets it apart from the first
    // one, so the two can no longer share their calls.
    rough->SetFloat("_Roughness", 0.9f);
    testing::RenderHarness apart(128, 128, [&](Scene& s) { Grid(s, Merge::Instanced, rough); });
    apart.Frame();
    EXPECT_GT(Stats().drawCalls, calls) << "a paint that differs in more goes apart";
}

TEST(RenderDrawing, MembersLeavingABatchInOneFrameLeaveTheRestAsTheyWere) {
    testing::RenderHarness plain(128, 128, [](Scene& s) { Grid(s, Merge::None); });
    testing::RenderHarness batched(128, 128, [](Scene& s) { Grid(s, Merge::Batched); });
    // Both are drawn once first, so that the batches exist with all their members before any of
    // them leaves.
    plain.Frame(), batched.Frame();
    // Every box of the second paint goes with a row of the first, and one box that stays leaves
    // the batches and comes back before the next frame, under the same address as it had.
    MeshRenderer* back = nullptr;
    for (testing::RenderHarness* h : {&plain, &batched}) {
        const Material* first = nullptr;
        for (SceneObject* o : h->GetScene().Objects()) {
            auto* r = o->GetComponent<MeshRenderer>();
            if (!r) continue;
            // The first renderer met sets which paint stays. At x = 1, z = 1 the sum is 2, so it
            // is the paint of the 67; with the row x = 3 gone, which holds 7 of those, 60 boxes
            // remain.
            if (!first) first = r->Materials()[0].get();
            if (r->Materials()[0].get() != first || o->Position().x == 3)
                o->Destroy();
            else if (h == &batched && !back)
                back = r;
        }
    }
    ASSERT_NE(back, nullptr);
    back->SetBatched(false);
    back->SetBatched(true);
    // The plain harness draws before the batched one, so that the count of calls read below
    // belongs to the batched frame.
    Image after = plain.Frame();
    EXPECT_LT(Differing(after, batched.Frame()), 20);
    EXPECT_EQ(Stats().drawCalls, 1) << "the emptied batch is not drawn";
}

TEST(RenderDrawing, ABatchHoldsOnlyTheVerticesOfItsSubMeshesAndFollowsItsMembersChanges) {
    // Boxes whose faces are sub-meshes, painted red and blue in turn, and each front face again
    // in red at the end: the red sub-meshes use half the vertices, and two of them share theirs.
    auto mesh = [](float size) {
        auto box = MakeBox(Vec3(size));
        // A copy of the whole list, because sub-mesh 0 is overwritten by the first SetTriangles
        // while the later faces are still to be cut from it.
        std::vector<uint32_t> all = box->Triangles(0);
        box->SetSubMeshCount(7);
        // A face is six indices. For f = 0 to 5 the range starts at 0, 6, 12 and so on to 30; f =
        // 6 wraps round to 0, so sub-meshes 0 and 6 name the same four corners.
        for (int f = 0; f < 7; f++) box->SetTriangles({all.begin() + f % 6 * 6, all.begin() + f % 6 * 6 + 6}, f);
        return box;
    };
    auto red = ColorMaterial(Color(1, 0, 0)), blue = ColorMaterial(Color(0, 0, 1));
    auto green = ColorMaterial(Color(0, 1, 0));
    auto scene = [&](bool batched) {
        // `batched` is a parameter of the outer lambda and ends with that call, so it is captured
        // by value. The rest are locals of the test, which outlive both harnesses' set-up, and go
        // by reference.
        return [&, batched](Scene& s) {
            FlatScene(s, {2, 3.5f, -4}, {4, 1, 4});
            for (int i = 0; i < 3; i++) {
                auto& r = AddMesh(s, mesh(1), red, {2.0f + 1.6f * float(i), 1, 4}, AngleAxis(0.5f, kUp));
                r.SetMaterials({red, blue, red, blue, red, blue, red});
                r.SetBatched(batched);
            }
        };
    };
    testing::RenderHarness plain(64, 64, scene(false));
    testing::RenderHarness merged(64, 64, scene(true));
    // Index i must name the same box in both harnesses, which holds as long as both list their
    // renderers in the same order. It must be below the number of renderers, since nothing checks
    // it.
    auto renderer = [](testing::RenderHarness& h, int i) { return *std::next(h.Renderer().Renderers().begin(), i); };
    Image before = plain.Frame();
    EXPECT_LT(Differing(before, merged.Frame()), 8);
    ASSERT_EQ(merged.Renderer().Batcher().Batches().size(), 2u);
    for (auto& b : merged.Renderer().Batcher().Batches()) {
        EXPECT_EQ(b->mesh.VertexCount(), 36u) << "three faces of four corners a box";
        // Red has four sub-meshes a box, 4 × 6 × 3 = 72 indices, and blue has three, 3 × 6 × 3 =
        // 54. The vertex counts are equal all the same, because red's first and last sub-meshes
        // share their corners and those are stored once.
        EXPECT_EQ(b->mesh.IndexCount(0), b->material == red ? 72u : 54u);
    }

    // The middle box grows: it leaves its place in each batch, and the last box's triangles
    // move down with their vertices.
    for (testing::RenderHarness* h : {&plain, &merged}) renderer(*h, 1)->SetMesh(mesh(1.4f));
    Image grown = plain.Frame();
    EXPECT_GT(Differing(before, grown), 20);
    EXPECT_LT(Differing(grown, merged.Frame()), 8);
    // One changed mesh counts twice here, since the box has sub-meshes in the red batch and in the
    // blue one.
    EXPECT_EQ(Stats().batchRebuilds, 2);
    // The merged vertices went to the GPU's buffers alone: the box around them is found from the
    // members' own.
    auto boxesHold = [&] {
        for (auto& b : merged.Renderer().Batcher().Batches()) {
            // Once a material has been swapped out everywhere, its batch has no members left to
            // find a box from, and the assertion on `whole` would fail.
            if (b->Empty()) continue;
            std::optional<Bounds> whole;
            for (MeshRenderer* r : merged.Renderer().Renderers())
                for (int s = 0; s < r->GetMesh()->SubMeshCount(); s++) {
                    if (r->MaterialFor(s) != b->material) continue;
                    // Going through the indices and not the vertex array keeps out corners that
                    // belong to sub-meshes of another material. Shared corners come up more than
                    // once, which does no harm to a minimum and maximum.
                    for (uint32_t i : r->GetMesh()->Triangles(s)) {
                        Vec3 p(r->Object().LocalToWorld() * Vec4(r->GetMesh()->Vertices()[i], 1));
                        if (whole)
                            whole->Encapsulate(p);
                        else
                            whole = Bounds{p, p};
                    }
                }
            // A failed ASSERT leaves this lambda and not the test, which then goes on with its
            // later steps.
            ASSERT_TRUE(whole);
            EXPECT_EQ(b->bounds.min, whole->min) << "the box kept from the parts is the merged mesh's";
            EXPECT_EQ(b->bounds.max, whole->max);
        }
    };
    boxesHold();

    // A material made before the last frame, swapped in while no material changes.
    for (testing::RenderHarness* h : {&plain, &merged})
        for (int r = 0; r < 3; r++)
            for (size_t i : {1, 3, 5}) {
                // Places 1, 3 and 5 are the blue ones. The list is copied, edited and set as a
                // whole, so blue's batch loses all its members at once and a green one has to take
                // them in.
                std::vector<std::shared_ptr<Material>> list = renderer(*h, r)->Materials();
                list[i] = green;
                renderer(*h, r)->SetMaterials(std::move(list));
            }
    Image swapped = plain.Frame();
    EXPECT_GT(Differing(grown, swapped), 20);
    EXPECT_LT(Differing(swapped, merged.Frame()), 8);
    boxesHold();
}

// A batch sends the GPU only what an edit moved: the changed member's part and those after it.
// Edited over and over, from its middle, its end and its start, growing past what its buffers
// hold and shrinking, it must still draw what its members draw by themselves.
TEST(RenderDrawing, ABatchEditedOverAndOverDrawsWhatItsMembersDraw) {
    auto paint = ColorMaterial(Color(0.9f, 0.5f, 0.2f));
    auto scene = [&](bool batched) {
        return [&, batched](Scene& s) {
            FlatScene(s, {4, 4, -3}, {3, 0.5f, 2});
            for (int i = 0; i < 5; i++)
                AddMesh(s, MakeBox(Vec3(0.8f)), paint, {1.6f * float(i), 0.5f, 2}).SetBatched(batched);
        };
    };
    testing::RenderHarness plain(64, 64, scene(false));
    testing::RenderHarness merged(64, 64, scene(true));
    auto renderer = [](testing::RenderHarness& h, int i) { return *std::next(h.Renderer().Renderers().begin(), i); };
    // The first frame builds the batch whole, so that the uploads measured below come from the
    // edits alone.
    EXPECT_LT(Differing(plain.Frame(), merged.Frame()), 8);

    // Chooses the check on uploaded bytes: Last expects the member's own part exactly, Moving
    // expects more than that, and Outgrowing compares the pictures without checking a count.
    enum class Goes { Moving, Last, Outgrowing };  // what the edit does to the batch
    struct Edit {
        int member;
        std::function<std::shared_ptr<Mesh>()> make;
        Goes goes;
    };
    // The order of the edits matters, because a changed member goes to the end of the batch. From
    // 0 1 2 3 4, editing 2 gives 0 1 3 4 2, so editing 2 again touches the last part alone.
    // Editing 0 then moves everything, giving 1 3 4 2 0, and editing 4 later gives 1 3 2 0 4.
    // Adding or reordering an entry means working out the `goes` of those after it again.
    const Edit edits[] = {
        {2, [] { return MakeCylinder(0.4f, 0.4f, 1, 8); }, Goes::Moving},  // the two after it move down
        {2, [] { return MakeCylinder(0.5f, 0.3f, 1.2f, 5); }, Goes::Last},
        {0,
         [] {
             return MakeBox({1.4f, 0.3f, 1.4f});
         },
         Goes::Moving},  // everything moves
        {0, [] { return MakeCylinder(0.6f, 0.6f, 0.5f, 20); }, Goes::Outgrowing},
        {0, [] { return MakeBox(Vec3(0.6f)); }, Goes::Last},
        {4, [] { return MakeCylinder(0.3f, 0.3f, 1.5f, 6); }, Goes::Moving},
        {4, [] { return MakeCylinder(0.4f, 0.2f, 1.8f, 6); }, Goes::Last},
        {4, [] { return MakeCylinder(0.5f, 0.5f, 1, 40); }, Goes::Outgrowing},  // the others stay in its buffers
    };
    for (const Edit& e : edits) {
        SCOPED_TRACE(e.member);
        // e.make() runs once for each harness, so the two renderers get separate meshes of the
        // same shape.
        for (testing::RenderHarness* h : {&plain, &merged}) renderer(*h, e.member)->SetMesh(e.make());
        Image expected = plain.Frame();
        EXPECT_LT(Differing(expected, merged.Frame()), 8);
        const Mesh& m = *renderer(merged, e.member)->GetMesh();
        // Positions and normals take 12 bytes each, uvs 8, and an index 4; tangents are left out,
        // as a plain colour does not read them. A box with 24 vertices and 36 indices comes to 24
        // × 32 + 36 × 4 = 912 bytes.
        auto part = int64_t(m.VertexCount() * (12 + 12 + 8) + m.Triangles(0).size() * 4);
        if (e.goes == Goes::Last) {
            EXPECT_EQ(Stats().bytesUploaded, part) << "the member's part alone";
        } else if (e.goes == Goes::Moving) {
            EXPECT_GT(Stats().bytesUploaded, part);
        }
    }
}

/// Three turned boxes of one paint in a row along x, from `first`, `step` apart, over what
/// `stage` lays out; batched or each drawn alone.
struct BoxRow {
    std::function<void(Scene&)> stage;
    std::shared_ptr<Material> paint;
    float size, step, turn;
    Vec3 first;

    // The returned function holds a copy of the row, so it may outlive the BoxRow it came from.
    // The copy still points to the same paint, though, so scenes made from one row share a
    // material and a change to it reaches them all.
    std::function<void(Scene&)> Staged(bool batched) const {
        return [row = *this, batched](Scene& s) {
            row.stage(s);
            for (int i = 0; i < 3; i++)
                AddMesh(s, MakeBox(Vec3(row.size)), row.paint, row.first + Vec3(row.step * float(i), 0, 0),
                        AngleAxis(row.turn, kUp))
                    .SetBatched(batched);
        };
    }
};

// A batch once drawn is held by the GPU's buffers alone; when they go with their context, it
// is merged again from its members and drawn as before.
TEST(RenderDrawing, ABatchWhoseBuffersWentWithTheirContextIsMergedAgain) {
    auto stage = [](Scene& s) { FlatScene(s, {3, 4, -3}, {2, 0.5f, 2}); };
    BoxRow row{.stage = stage,
               .paint = ColorMaterial(Color(0.3f, 0.6f, 0.9f)),
               .size = 0.8f,
               .step = 1.2f,
               .turn = 0.3f,
               .first = {0, 0.5f, 2}};
    testing::RenderHarness plain(64, 64, row.Staged(false));
    testing::RenderHarness merged(64, 64, row.Staged(true));
    Image before = plain.Frame();
    EXPECT_LT(Differing(before, merged.Frame()), 8);
    ASSERT_EQ(merged.Renderer().Batcher().Batches().size(), 1u);
    // Capacity and not size is checked: a vector that was merely cleared would still hold its
    // memory.
    EXPECT_EQ(merged.Renderer().Batcher().Batches()[0]->mesh.Vertices().capacity(), 0u) << "drawn from its buffers";
    // From here on the GL objects made so far count as lost. The batch has no vertices of its own
    // left to send again, so it must go back to its members, which the single rebuild below
    // confirms. Nothing in the scene changed, so the picture taken before still serves as the
    // reference.
    render::ContextChanged();
    EXPECT_LT(Differing(before, merged.Frame()), 8);
    EXPECT_EQ(Stats().batchRebuilds, 1);
}

TEST(RenderDrawing, ABatchKeepsItsMembersTangentsOnlyWhileItsMaterialReadsThem) {
    auto paint = ColorMaterial(Color::Hex(0xC08040));
    auto stage = [](Scene& s) {
        // FlatScene is not used here: its even light looks the same whichever way a normal points,
        // so a normal map would not show.
        AddCamera(s, {3.4f, 3.5f, -2}, {3.4f, 0.5f, 2}, 50);
        AddSun(s, {0.6f, -1, 0.3f}, 1, false);
    };
    BoxRow row{.stage = stage, .paint = paint, .size = 1, .step = 1.4f, .turn = 0.4f, .first = {2, 0.5f, 2}};
    testing::RenderHarness plain(64, 64, row.Staged(false));
    testing::RenderHarness merged(64, 64, row.Staged(true));
    Image before = plain.Frame();
    EXPECT_LT(Differing(before, merged.Frame()), 8);
    ASSERT_EQ(merged.Renderer().Batcher().Batches().size(), 1u);
    // This reference is read again after the paint has changed, so it relies on the batch staying
    // the same object while its contents are merged anew.
    const Mesh& batch = merged.Renderer().Batcher().Batches()[0]->mesh;
    EXPECT_FALSE(batch.HasTangents()) << "a plain colour reads no tangents";

    // A normal map that tilts every texel along the texture's u turns the light on each face.
    paint->SetTexture("_BumpMap", std::make_shared<Texture>(Image(4, 4, {230, 128, 180, 255}), false, true));
    // With the usual decoding of 2v − 1, the map's texel (230, 128, 180) stands for about (0.80,
    // 0.00, 0.41), a normal leaning strongly along the tangent. The batch can match this picture
    // only if it carries its members' tangents.
    Image bumped = plain.Frame();
    EXPECT_GT(Differing(before, bumped), 20);
    EXPECT_LT(Differing(bumped, merged.Frame()), 8);
    // The members and their meshes are the same as before; the change of material alone must make
    // the batch gather the extra stream.
    EXPECT_TRUE(batch.HasTangents());
}

TEST(RenderDrawing, ABatchSeesEveryWayAMemberChanges) {
    // Boxes under one parent over a floor, in the sun's shadow map, drawn alone and batched: after
    // each change both pictures move, and alike.
    auto green = ColorMaterial(Color(0.2f, 0.9f, 0.2f));
    // Each scene makes its own meshes and its own red paints, but `green` is one object shared by
    // both harnesses.
    auto scene = [&](bool batched) {
        return [&, batched](Scene& s) {
            Camera& camera = AddCamera(s, {0, 6, -7}, {0, 0, 0}, 50);
            // Layer 5 is hidden from the start, though no box is in it yet; a later change moves
            // one there.
            camera.cullingMask = ~(1u << 5);
            AddSun(s, {0.5f, -1, 0.6f});
            AddMesh(s, MakePlane({12, 12}), ColorMaterial(Color::White()), {0, 0, 0});
            SceneObject& group = s.CreateObject("Group");
            for (int i = 0; i < 3; i++) {
                auto& r = AddMesh(s, MakeBox(Vec3(1)), ColorMaterial(Color(0.9f, 0.2f, 0.2f)),
                                  {2.0f * float(i - 1), 0.5f, 0});
                // Boxes are found again by name, which stays good whatever happens to their
                // parents, layers or batches.
                r.Object().name = "Box" + std::to_string(i);
                r.Object().SetParent(&group);
                r.SetBatched(batched);
            }
        };
    };
    testing::RenderHarness plain(96, 96, scene(false));
    testing::RenderHarness merged(96, 96, scene(true));
    auto box = [](testing::RenderHarness& h, int i) {
        return h.GetScene().Find("Box" + std::to_string(i))->GetComponent<MeshRenderer>();
    };
    struct Change {
        const char* what;
        std::function<void(testing::RenderHarness&)> make;
    };
    // The changes build on one another, each starting from the picture the last one left. The
    // colour of `green`, for instance, can show only after box 2 has been given that paint, so the
    // entries cannot be reordered freely.
    const Change changes[] = {
        {"its mesh modified in place",
         [&](testing::RenderHarness& h) {
             Mesh& m = *box(h, 0)->GetMesh();
             std::vector<Vec3> grown = m.Vertices();
             // Scaling evenly about the box's own centre leaves its normals right, so setting the
             // positions is enough.
             for (Vec3& v : grown) v *= 1.6f;
             m.SetVertices(std::move(grown));
         }},
        {"its object moved",
         [&](testing::RenderHarness& h) {
             box(h, 1)->Object().SetLocalPosition({0, 0.5f, 1.5f});
         }},
        {"its parent moved",
         [&](testing::RenderHarness& h) {
             // The boxes' local positions stay as they were; only their world transforms change,
             // so a batch that watched nothing but its members' own positions would miss it.
             h.GetScene().Find("Group")->SetLocalPosition({0.7f, 0, 0});
         }},
        {"its materials replaced", [&](testing::RenderHarness& h) { box(h, 2)->SetMaterial(green); }},
        {"its material changed", [&](testing::RenderHarness&) { green->SetColor(Color(0.2f, 0.3f, 0.9f)); }},
        {"its material made see-through",
         [&](testing::RenderHarness&) {
             green->SetShader(Shader::Get("Transparent"));
             green->SetColor(Color(0.2f, 0.3f, 0.9f, 0.5f));
         }},
        {"its shadow turned off",
         [&](testing::RenderHarness& h) {
             for (int i = 0; i < 3; i++) box(h, i)->SetCastShadows(ShadowCasting::Off);
         }},
        {"its layer hidden from the camera", [&](testing::RenderHarness& h) { box(h, 0)->Object().SetLayer(5); }},
        {"its object disabled", [&](testing::RenderHarness& h) { box(h, 1)->Object().SetActive(false); }},
        {"it left the batches and then moved",
         [&](testing::RenderHarness& h) {
             // Taken out first and moved second, with no frame between: the move must show in the
             // box's own drawing, and its old place in the batch must be gone.
             box(h, 2)->SetBatched(false);
             box(h, 2)->Object().SetLocalPosition({-1, 0.5f, -1});
         }},
    };
    Image before = plain.Frame();
    ASSERT_LT(Differing(before, merged.Frame()), 8);
    for (const Change& c : changes) {
        // Both harnesses are changed before either is drawn. Changes to the shared `green` are
        // thus made twice, which does no harm as they set fixed values; changes to meshes and
        // objects each reach their own scene.
        c.make(plain), c.make(merged);
        Image after = plain.Frame();
        EXPECT_GT(Differing(before, after), 20) << c.what;
        EXPECT_LT(Differing(after, merged.Frame()), 8) << c.what;
        // The next change is measured against this picture, so one that had no visible effect
        // cannot hide behind an earlier one.
        before = after;
    }
    EXPECT_FALSE(merged.Renderer().Batcher().Contains(*box(merged, 2)));
}

TEST(RenderDrawing, AMeshUploadsOnlyTheStreamsThatChanged) {
    std::shared_ptr<Mesh> mesh = MakeBox();
    testing::RenderHarness h(16, 16, [&](Scene& scene) {
        FlatScene(scene, {0, 0, -3}, {0, 0, 0});
        AddMesh(scene, mesh, ColorMaterial(Color::White()), {0, 0, 0});
    });
    h.Frame();
    const int64_t n = int64_t(mesh->VertexCount());
    // With 24 vertices this is 24 × 48 + 144 = 1296 bytes. The tangents are included although a
    // plain colour reads none: a mesh drawn by itself sends what it has, unlike a batch.
    EXPECT_EQ(Stats().bytesUploaded, n * (12 + 12 + 16 + 8) + 36 * 4) << "positions, normals, tangents, uvs, indices";
    h.Frame();
    EXPECT_EQ(Stats().bytesUploaded, 0);
    std::vector<Vec2> uvs = mesh->Uvs();
    for (Vec2& uv : uvs) uv *= 2.0f;
    mesh->SetUvs(uvs);
    h.Frame();
    EXPECT_EQ(Stats().bytesUploaded, n * 8);
    // Sent ahead of a frame, outside it: what changed goes up, and a mesh as its buffers hold it
    // binds nothing.
    mesh->SetUvs(mesh->Uvs());
    // No frame runs between here and the next check, so the counts have to be cleared by hand.
    // Setting the uvs to the values they already had still marks them as changed, as the n × 8
    // bytes show.
    ResetStats();
    mesh->SendChanges();
    EXPECT_EQ(Stats().bytesUploaded, n * 8);
    // With no vertex array bound, a SendChanges that bound the mesh's own would leave a trace for
    // the query below.
    glBindVertexArray(0);
    mesh->SendChanges();
    // Starts at -1 so that a query that wrote nothing is not taken for the 0 the check hopes for.
    GLint bound = -1;
    glGetIntegerv(GL_VERTEX_ARRAY_BINDING, &bound);
    EXPECT_EQ(bound, 0);
    // SendChanges has already used up the change, so the frame must not send it a second time.
    h.Frame();
    EXPECT_EQ(Stats().bytesUploaded, 0);
}

// The boxes share one paint, so distance alone can split them into three batches. That is what
// lets two be skipped whole: a single batch around all three would reach into the view and be
// drawn with everything in it.
TEST(RenderDrawing, BatchesSplitByRegionAndCullByFrustum) {
    testing::RenderHarness h(64, 64, [](Scene& scene) {
        FlatScene(scene, {0, 0, -5}, {0, 0, 0});
        auto paint = ColorMaterial(Color::White());
        AddMesh(scene, MakeBox(), paint, {0, 0, 0}).SetBatched(true);
        AddMesh(scene, MakeBox(), paint, {0, 0, -100}).SetBatched(true);  // behind the camera
        AddMesh(scene, MakeBox(), paint, {0, 0, 600}).SetBatched(true);   // beyond the far plane
    });
    h.Frame();
    EXPECT_EQ(h.Renderer().Batcher().Batches().size(), 3u);
    EXPECT_EQ(Stats().drawCalls, 1);
}

TEST(RenderDrawing, VisibilityFollowsTheViewEvenWhenNothingIsDrawn) {
    // Declared before the harness, and so destroyed after it: the callback holds a reference to
    // this vector for as long as the renderer lives.
    std::vector<bool> changes;
    testing::RenderHarness h(32, 32, [&](Scene& scene) {
        FlatScene(scene, {0, 0, -5}, {0, 0, 0});
        auto& r = AddMesh(scene, MakeBox(), ColorMaterial(Color::White()), {0, 0, 0});
        r.onVisibilityChanged = [&changes](bool visible) { changes.push_back(visible); };
    });
    // The switch is static, so it applies to every harness and not just this one; it is turned on
    // again below, or the tests that follow would draw nothing.
    RenderSystem::SetDrawing(false);
    h.Frame();
    EXPECT_EQ(Stats().drawCalls, 0);
    auto* renderer = h.GetScene().FindComponent<MeshRenderer>();
    EXPECT_TRUE(renderer->IsVisible());
    // The camera turns its back on the box. The renderer itself does not change, so its visibility
    // has to follow from the view.
    h.GetScene().Find("Camera")->SetRotation(LookRotation(-kForward));
    h.Frame();
    EXPECT_FALSE(renderer->IsVisible());
    RenderSystem::SetDrawing(true);
    h.Frame();
    EXPECT_EQ(Stats().drawCalls, 0) << "culled";
    // Three frames give two reports: the last one leaves the box hidden as it was, and a state
    // that stays the same is not reported.
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
}

// The camera never moves here, so a renderer whose visibility was looked at again only when the
// view changed would fail at each step. Drawing is off, so the answers cannot come from draw calls
// either.
TEST(RenderDrawing, ABatchedRenderersVisibilityFollowsItsChangesWhileTheViewStays) {
    std::vector<bool> changes;
    testing::RenderHarness h(32, 32, [&](Scene& scene) {
        FlatScene(scene, {0, 0, -5}, {0, 0, 0}).cullingMask = ~(1u << 5);
        SceneObject& group = scene.CreateObject("Group");
        auto& r = AddMesh(scene, MakeBox(), ColorMaterial(Color::White()), {0, 0, 0});
        r.Object().SetParent(&group);
        r.SetBatched(true);
        r.onVisibilityChanged = [&changes](bool visible) { changes.push_back(visible); };
    });
    auto* r = h.GetScene().FindComponent<MeshRenderer>();
    // Holding the mesh here keeps it alive during the step where the renderer has none, so that
    // the same one can be given back.
    std::shared_ptr<Mesh> box = r->GetMesh();
    SceneObject& group = *h.GetScene().Find("Group");
    auto offset = [&](Vec3 by) {
        // Moves the vertices inside the mesh and leaves the object's transform alone, so the
        // mesh's bounds are the one thing that tells the box has gone.
        std::vector<Vec3> moved = box->Vertices();
        for (Vec3& v : moved) v += by;
        box->SetVertices(std::move(moved));
    };
    struct Change {
        const char* what;
        std::function<void()> make;
        bool visible;
    };
    // At a distance of 5, a view of 60 degrees reaches 5 × tan 30° ≈ 2.9 units from its centre, so
    // a shift of 50 is far outside. Each step undoes or reverses the one before it, so visibility
    // flips every time.
    const Change steps[] = {
        {"its object moved aside",
         [&] {
             r->Object().SetLocalPosition({50, 0, 0});
         },
         false},
        {"and back",
         [&] {
             r->Object().SetLocalPosition({0, 0, 0});
         },
         true},
        {"its parent moved aside",
         [&] {
             group.SetLocalPosition({0, 50, 0});
         },
         false},
        {"and back",
         [&] {
             group.SetLocalPosition({0, 0, 0});
         },
         true},
        {"its mesh's vertices moved aside",
         [&] {
             offset({-50, 0, 0});
         },
         false},
        {"and back",
         [&] {
             offset({50, 0, 0});
         },
         true},
        {"its mesh taken away", [&] { r->SetMesh(nullptr); }, false},
        {"and given back", [&] { r->SetMesh(box); }, true},
        {"its layer hidden", [&] { r->Object().SetLayer(5); }, false},
        {"and shown", [&] { r->Object().SetLayer(0); }, true},
    };
    RenderSystem::SetDrawing(false);
    h.Frame();
    ASSERT_TRUE(r->IsVisible());
    // The first frame has already reported the box as visible. Ten steps follow with one flip
    // each, so eleven reports are expected, in turn true and false; a doubled or missing one
    // breaks the comparison.
    std::vector<bool> expected{true};
    for (const Change& c : steps) {
        c.make();
        h.Renderer().UpdateBatches();  // as a drawing outside a frame does, before the frame's look
        h.Frame();
        EXPECT_EQ(r->IsVisible(), c.visible) << c.what;
        expected.push_back(c.visible);
    }
    RenderSystem::SetDrawing(true);
    EXPECT_EQ(changes, expected);
}

TEST(RenderDrawing, ACameraDrawsIntoATextureThatAnotherShows) {
    auto target = std::make_shared<RenderTexture>(16, 16);
    testing::RenderHarness h(32, 32, [&](Scene& scene) {
        Camera& main = FlatScene(scene, {0, 0, -2}, {0, 0, 0}, 60);
        // Cameras draw in order of depth, lowest first. The texture camera has 0, so its picture
        // is finished before the main camera shows it in the same frame.
        main.depth = 1;
        // Far off, a green box that only the texture camera sees.
        Camera& inner = AddCamera(scene, {100, 0, -2}, {100, 0, 0});
        inner.target = target;
        inner.depth = 0;
        inner.clear = ClearMode::SolidColor;
        inner.background = Color(0, 0, 1);
        AddMesh(scene, MakeBox(Vec3(0.5f)), ColorMaterial(Color(0, 1, 0)), {100, 0, 0});
        // Unlit, so that the wall shows the texture's colours without the scene's light changing
        // them.
        auto screen = std::make_shared<Material>("Unlit");
        screen->SetMainTexture(target);
        AddMesh(scene, MakeBox({3, 3, 0.1f}), screen, {0, 0, 0});
    });
    Image image = h.Frame();
    // The wall's face is 1.95 units away, where the view reaches about 1.13 to each side, less
    // than the wall's 1.5. Column 2 is then a point on the wall and not background, about 0.18 of
    // the way across the texture.
    Color32 centre = image.At(16, 16), edge = image.At(2, 16);
    EXPECT_GT(centre.g, 150);
    EXPECT_LT(centre.b, 60);
    EXPECT_GT(edge.b, 200) << "the texture camera's background";
    // And the texture can be read back itself, as a thumbnail is.
    Image thumbnail = target->Read();
    // The same spot is compared as read directly and as seen through the wall, where sampling may
    // shift it a little; the corner below is plain background and must match exactly.
    EXPECT_NEAR(thumbnail.At(8, 8).g, centre.g, 12);
    EXPECT_EQ(thumbnail.At(0, 0), (Color32{0, 0, 255, 255}));
}

TEST(RenderDrawing, PixelsAreReadBackFromTheTop) {
    testing::RenderHarness h(16, 16, [](Scene& scene) {
        Camera& bottom = FlatScene(scene, {0, 0, -2}, {0, 0, 0});
        bottom.background = Color(0, 0, 1);
        Camera& top = AddCamera(scene, {0, 0, -2}, {0, 0, 0});
        top.depth = 1;
        // The viewport's y counts from the bottom, so this is the upper half, cleared after the
        // other camera has filled the whole picture with blue. Row 0 of the image is its top, so
        // it must be red; rows left in GL's order, bottom first, would swap the two colours.
        top.viewport = {0, 0.5f, 1, 0.5f};
        top.clear = ClearMode::SolidColor;
        top.background = Color(1, 0, 0);
    });
    Image image = h.Frame();
    EXPECT_EQ(image.At(8, 0), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(image.At(8, 15), (Color32{0, 0, 255, 255}));
}

/// Noise, so that every rounding shows.
Image Noise(int width, int height) {
    Image noise(width, height);
    // The seed is fixed, so every run and every machine gets the same picture.
    uint32_t seed = 12345;
    // The multiplication wraps at 32 bits, which unsigned arithmetic defines. The top eight bits
    // are taken because the low bits of such a generator repeat after short cycles. The first step
    // leaves 87628868, whose top byte is 5. Alpha gets noise like the other channels.
    for (uint8_t& byte : noise.Pixels()) byte = uint8_t((seed = seed * 1664525 + 1013904223) >> 24);
    return noise;
}

/// The driver's own chain of a picture, made with its blit shaders.
GLuint DriversChain(const Image& picture, GLenum format) {
    // Needs a current GL context. The caller owns the texture returned and must delete it, and it
    // is left bound to GL_TEXTURE_2D.
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    // The internal format decides how the driver averages: GL_RGBA8 takes the bytes as they are,
    // GL_SRGB8_ALPHA8 has colours go through linear light.
    glTexImage2D(GL_TEXTURE_2D, 0, GLint(format), picture.Width(), picture.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 picture.Pixels().data());
    glGenerateMipmap(GL_TEXTURE_2D);
    return name;
}

/// The bytes of each level of a texture, the first included, as stored.
std::vector<std::vector<uint8_t>> Levels(GLuint texture, int width, int height) {
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    std::vector<std::vector<uint8_t>> levels;
    // Each side halves, rounding down and stopping at 1, until both are 1. From 64 × 8 the sizes
    // are 32 × 4, 16 × 2, 8 × 1, 4 × 1, 2 × 1 and 1 × 1, seven levels with the first. The texture
    // must have its whole chain, since each level is attached in turn.
    for (int level = 0;; level++, width = std::max(width / 2, 1), height = std::max(height / 2, 1)) {
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, level);
        std::vector<uint8_t>& pixels = levels.emplace_back(size_t(width) * height * 4);
        glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        if (width == 1 && height == 1) break;
    }
    // The default framebuffer is bound afterwards, whatever was bound before the call.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteFramebuffers(1, &framebuffer);
    return levels;
}

bool OnSoftwareRasteriser() {
    // Asks the driver for its name, so a GL context must be current; llvmpipe is Mesa's software
    // rasteriser.
    return std::string_view(reinterpret_cast<const char*>(glGetString(GL_RENDERER))).find("llvmpipe") !=
           std::string_view::npos;
}

TEST(RenderDrawing, ALinearTexturesMipmapsAreTheDriversOwnChain) {
    // Never asked for a frame: it is here for the GL context that the calls below need.
    testing::RenderHarness harness(4, 4, [](Scene&) {});
    if (!OnSoftwareRasteriser()) GTEST_SKIP() << "the chain is held to the software rasteriser's";
    // Wider than high, so that the last levels are one row.
    Image noise = Noise(64, 8);
    Texture texture(noise, true, true);
    GLuint driver = DriversChain(noise, GL_RGBA8);
    auto made = Levels(texture.GlName(), 64, 8), drivers = Levels(driver, 64, 8);
    ASSERT_EQ(made.size(), 7u);
    // Level 0 is left out, being the picture as it was sent; the levels made from it have to match
    // byte for byte.
    for (size_t l = 1; l < made.size(); l++) EXPECT_EQ(made[l], drivers[l]) << "level " << l;
    glDeleteTextures(1, &driver);
}

TEST(RenderDrawing, AnSrgbTexturesMipmapsAverageInLinearLight) {
    testing::RenderHarness harness(4, 4, [](Scene&) {});
    constexpr int kWidth = 128, kHeight = 16;
    Image noise = Noise(kWidth, kHeight);
    Texture texture(noise, true, false);
    auto made = Levels(texture.GlName(), kWidth, kHeight);
    ASSERT_EQ(made.size(), 8u);
    EXPECT_EQ(made[0], noise.Pixels()) << "the levels are read back as stored";

    // Each level from the one above, in doubles through the curve's own formula.
    auto toLinear = [](double s) { return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4); };
    // Two black and two white texels average 0.5 in linear light, which this turns into about
    // 0.735, or byte 188. Averaging the stored bytes would give 128, so the two ways are easily
    // told apart.
    auto toSrgb = [](double l) { return l <= 0.0031308 ? l * 12.92 : 1.055 * std::pow(l, 1 / 2.4) - 0.055; };
    // Holds the rounded bytes of the level above and not the exact means, so each level starts
    // from what a texture can really store.
    std::vector<uint8_t> above = noise.Pixels();
    for (int l = 1, width = kWidth, height = kHeight; l < int(made.size()); l++) {
        int w = std::max(width / 2, 1), h = std::max(height / 2, 1);
        std::vector<uint8_t> level(size_t(w) * h * 4);
        for (int y = 0; y < h; y++)
            for (int x = 0; x < w; x++)
                for (int c = 0; c < 4; c++) {
                    double sum = 0;
                    for (int dy = 0; dy < 2; dy++)
                        for (int dx = 0; dx < 2; dx++) {
                            // Once a side has shrunk to 1, the second sample would fall outside;
                            // the clamp reads the one row or column twice. The sum thus always has
                            // four terms and can be divided by 4.
                            int sx = std::min(2 * x + dx, width - 1), sy = std::min(2 * y + dy, height - 1);
                            int byte = above[(size_t(sy) * width + sx) * 4 + c];
                            // Alpha is stored without the sRGB curve, so its bytes are averaged as
                            // they are.
                            sum += c == 3 ? byte : toLinear(byte / 255.0);
                        }
                    double mean = c == 3 ? sum / 4 : toSrgb(sum / 4) * 255;
                    level[(size_t(y) * w + x) * 4 + c] = uint8_t(std::lround(mean));
                }
        EXPECT_EQ(made[l], level) << "level " << l;
        // The level just checked becomes the source of the next, and its size has to change with
        // it, as both are used to index the bytes.
        above = std::move(level), width = w, height = h;
    }

    // The driver's chain is the same filter with its own rounding: on noise, its worst case, an
    // eighth of the bytes are a step apart (alpha too, which it rounds twice), and none more.
    if (!OnSoftwareRasteriser()) return;
    GLuint driver = DriversChain(noise, GL_SRGB8_ALPHA8);
    auto drivers = Levels(driver, kWidth, kHeight);
    // The bytes have been read back already, so the texture can go before they are compared.
    glDeleteTextures(1, &driver);
    int bytes = 0, differing = 0, most = 0;
    for (size_t l = 1; l < made.size(); l++)
        for (size_t i = 0; i < made[l].size(); i++) {
            int d = std::abs(made[l][i] - drivers[l][i]);
            bytes++, differing += d > 0, most = std::max(most, d);
        }
    EXPECT_LE(most, 1);
    // The seven smaller levels hold 687 texels, or 2748 bytes, so at most 458 may differ.
    EXPECT_LE(differing, bytes / 6) << differing << " of " << bytes;
}

}  // namespace
}  // namespace zx

namespace zx {
namespace {

using namespace zx::render;

TEST(RenderDrawing, MultisamplingSmoothsEdges) {
    // Draws a white box with slanted edges on black and returns how many pixels are neither. One
    // sample a pixel can give only full white or black; several samples mix the two where an edge
    // crosses a pixel.
    auto grey = [](int samples) {
        testing::RenderHarness h(48, 48, [&](Scene& scene) {
            Camera& camera = FlatScene(scene, {0, 0, -3}, {0, 0, 0});
            camera.viewport = {0.25f, 0.25f, 0.5f, 0.5f};  // and only over part of the screen
            RenderSystem::Of(scene).settings.msaaSamples = samples;
            testing::AddMesh(scene, MakeBox(), testing::ColorMaterial(Color::White(), "Unlit"), {0, 0, 0},
                             AngleAxis(20, kForward));
        });
        Image image = h.Frame();
        int between = 0;
        for (int y = 0; y < 48; y++)
            for (int x = 0; x < 48; x++) {
                float b = testing::Brightness(image.At(x, y));
                if (b > 20 && b < 235) between++;
                // The viewport covers a quarter to three quarters of 48 pixels, that is 12 to 35.
                // Outside it nothing may be touched, which would show if the smoothed picture were
                // copied to the wrong place.
                if (x < 12 || x >= 36 || y < 12 || y >= 36) {
                    EXPECT_EQ(b, 0) << "outside the viewport";
                }
            }
        return between;
    };
    EXPECT_EQ(grey(1), 0);
    EXPECT_GT(grey(4), 10);
}

}  // namespace
}  // namespace zx

namespace zx {
namespace {

using namespace zx::render;

TEST(RenderDrawing, LinesAreAsWideInTheWorldAsTheySay) {
    // 90 degrees of view at distance 2 spans 4 units over 64 pixels: a unit is 16 pixels.
    for (float width : {0.25f, 0.5f}) {
        testing::RenderHarness h(64, 64, [&](Scene& scene) {
            FlatScene(scene, {0, 0, -2}, {0, 0, 0}, 90);
            auto& line = scene.CreateObject("Line").AddComponent<LineRenderer>();
            // The ends lie beyond the 2 units seen to each side, so they stay out of the picture.
            // The middle point puts a joint near the column that is measured, and its rise of 0.01
            // is a sixth of a pixel.
            line.points = {{-3, 0, 0}, {0, 0.01f, 0}, {3, 0, 0}};
            line.width = width;
            line.color = Color(1, 1, 0);
        });
        Image image = h.Frame();
        int covered = 0;
        // Counts the lit pixels down the middle column: about 4 for a width of 0.25 and 8 for 0.5.
        for (int y = 0; y < 64; y++) covered += image.At(32, y).r > 128 ? 1 : 0;
        EXPECT_NEAR(covered, width * 16, 1.5) << width;
        EXPECT_EQ(image.At(32, 32), (Color32{246, 246, 0, 255})) << "unlit, in its colour";
    }
}

TEST(RenderDrawing, HalosGlowAroundTheirLightUnlessSomethingIsInFront) {
    testing::RenderHarness h(64, 64, [](Scene& scene) {
        FlatScene(scene, {0, 0, -4}, {0, 0, 0}, 60);
        // Replaces the white ambient light FlatScene has just set. With a black background and a
        // black wall, any colour left in the picture comes from the halos.
        RenderSystem::Of(scene).settings.ambientSky = Color::Black();
        for (float x : {-1.0f, 1.0f}) {
            SceneObject& o = scene.CreateObject("Lamp");
            o.SetPosition({x, 0, 0});
            Light& l = o.AddComponent<Light>();
            l.color = Color(1, 0.5f, 0);
            l.intensity = 1.4f;
            l.haloSize = 0.6f;
        }
        // A wall before the right one.
        testing::AddMesh(scene, MakeBox({1.5f, 1.5f, 0.1f}), testing::ColorMaterial(Color::Black(), "Unlit"),
                         {1, 0, -2});
    });
    Image image = h.Frame();
    const Camera& camera = *h.GetScene().FindComponent<Camera>();
    // Finds the pixel where a world point appears. The points asked for all have y = 0, the middle
    // of the view, so it makes little difference which end the rows count from.
    auto at = [&](Vec3 p) {
        Vec3 s = camera.WorldToScreenPoint(p);
        return image.At(int(s.x), int(s.y));
    };
    // The line from the eye at z = -4 to the right lamp crosses the wall's depth at x = 0.5,
    // inside its span of 0.25 to 1.75. The line to the left lamp crosses at -0.5 and stays clear
    // of it.
    Color32 centre = at({-1, 0, 0}), rim = at({-1.45f, 0, 0}), hidden = at({1, 0, 0});
    EXPECT_GT(centre.r, 180);
    EXPECT_GT(centre.r, centre.g) << "in the light's colour";
    EXPECT_GT(centre.r, rim.r) << "fading outwards";
    EXPECT_EQ(hidden.r, 0);
}

}  // namespace
}  // namespace zx
