// The editor's look, drawn offscreen: what a person sees of selections, edge highlights, handles
// and markers. Each test leaves its picture in the test folder to be looked at.
#include <gtest/gtest.h>

#include "editor/markers/ObjectMarker.h"
#include "engine/image/ImageCodecs.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSystem.h"
#include "game/objects/PlayerObject.h"
#include "support/RenderScenes.h"
#include "touch_scene.h"

namespace zx::test {
namespace {

// Each call makes a new material, so two objects painted with the same color still hold separate
// ones.
MaterialRef Paint(Color c) {
    auto m = std::make_shared<render::Material>("Standard");
    m->SetColor(c);
    return m;
}

/// Red, green and blue apart, as an eye tells two colours apart.
float Difference(Color32 a, Color32 b) {
    // The sum runs from 0 for equal colors to 765 for black against white, which is 3 times 255.
    // Alpha is left out.
    return std::abs(float(a.r) - float(b.r)) + std::abs(float(a.g) - float(b.g)) + std::abs(float(a.b) - float(b.b));
}

// A touch scene with a sun, so that surfaces are shaded, and with helpers that look up a point of
// the world in the finished picture.
struct LookScene : TouchScene {
    LookScene(Vec3 pivotAt, Vec3 angles) : TouchScene(pivotAt, angles) { testing::AddSun(s.scene(), {0.4f, -1, 0.6f}); }
    Image Picture(const char* name) {
        // Frames must run before the image is read, so that selections and markers changed just
        // before are drawn. The file is written before any check, so a failing test leaves its
        // picture too.
        Frames(3);
        Image image = context.Read();
        WritePngFile(testing::PictureFolder() / name, image);
        return image;
    }
    Color32 At(const Image& image, Vec3 world) const {
        // The same camera that drew the picture projects the point, so the camera must not move
        // between Picture and this call. The point must also fall inside the image, and for Patch
        // at least four pixels from its border.
        Vec2 p = Screen(world);
        return image.At(int(p.x), int(p.y));
    }
    /// The 9 x 9 pixels about a point of the world.
    std::vector<Color32> Patch(const Image& image, Vec3 world) const {
        Vec2 p = Screen(world);
        std::vector<Color32> out;
        for (int dy = -4; dy <= 4; dy++)
            for (int dx = -4; dx <= 4; dx++) out.push_back(image.At(int(p.x) + dx, int(p.y) + dy));
        return out;
    }
};

TEST(Look, TheSelectionTintReadsOnDarkLightAndItsOwnColour) {
    LookScene t({4, 0.5f, 2}, {55, 0, 0});
    const Color paints[] = {{0.05f, 0.05f, 0.06f}, {0.93f, 0.92f, 0.88f}, {0.95f, 0.5f, 0.12f}, {0.2f, 0.35f, 0.8f}};
    // Four strips, each two cells wide: strip 0 covers x from 0 to 2 and strip 3 from 6 to 8, so
    // 2i + 1 is the middle of strip i.
    for (int i = 0; i < 4; i++) t.s.Floor({2 * i, 0, 0}, {2 * i + 1, 0, 3}, Paint(paints[i]));
    // Only the rows z = 2 and 3 are selected, across all strips. Each strip keeps a plain half,
    // sampled at z = 1, beside a tinted half, sampled at z = 3.
    for (int x = 0; x < 8; x++)
        for (int z = 2; z <= 3; z++) t.editor().SelectFace({x, 0, z}, kUp);
    Image image = t.Picture("editor-selection.png");

    // At least a quarter of the selected pixels, stripes and all, stand out from the paint.
    for (int i = 0; i < 4; i++) {
        Color32 plain = t.At(image, {2 * i + 1.0f, 1, 1.0f});
        int clear = 0;
        for (Color32 c : t.Patch(image, {2 * i + 1.0f, 1, 3.0f})) clear += Difference(plain, c) > 60;
        // The patch has 9 times 9, or 81 pixels, so 20 is about a quarter.
        EXPECT_GE(clear, 20) << "paint " << i;
    }
}

TEST(Look, SelectedEdgesAreOutlined) {
    LookScene t({1.5f, 1, 1.5f}, {35, 35, 0});
    t.s.Box({0, 0, 0}, {2, 1, 2}, nullptr, Paint({0.6f, 0.62f, 0.65f}));
    VoxelArrayEditor& e = t.editor();
    // The run of top edges along X on the side facing the camera.
    for (int x = 0; x <= 2; x++)
        for (int edge = 0; edge < Voxel::NUM_EDGES; edge++) {
            VoxelEdgeLoc loc{{x, 1, 0}, edge};
            // The bounds pick one edge per cell. A height of 2 leaves out the upright edges, z = 0
            // the far ones, and a length of 1 along X those running along Z. Three cells give the
            // three edges counted below.
            Bounds b = Voxel::EdgeBounds(loc);
            if (e.EdgeIsSelectable(loc) && b.min.y == 2 && b.min.z == 0 && b.max.x - b.min.x == 1)
                e.SelectThing(EditorSelectable::Edge(loc));
        }
    ASSERT_EQ(e.IterateSelected(EditorSelectable::Kind::Edge).size(), 3u);
    Image image = t.Picture("editor-edges.png");

    Color32 onEdge = t.At(image, {1.5f, 2, 0});
    // The middle of the top face, which is lit and painted like the surface beside the edge but
    // lies well away from the outline.
    Color32 inFace = t.At(image, {1.5f, 2, 1.5f});
    EXPECT_GT(onEdge.r, 200) << "the edge is drawn bright";
    EXPECT_GT(Difference(onEdge, inFace), 120);
}

TEST(Look, HandlesShowOverTheWorldInTheirColours) {
    LookScene t({2.5f, 1, 2.5f}, {35, 30, 0});
    t.s.Floor({0, 0, 0}, {4, 0, 4}, Paint({0.5f, 0.5f, 0.5f}));
    auto ball = std::make_shared<Ball>();
    ball->position = {1, 1.5f, 3};
    ball->paint.material = Paint({0.8f, 0.2f, 0.6f});
    t.editor().initObjectMarker(t.editor(), ball);
    t.editor().AddObject(ball);
    t.Frame();
    // The ball is selected by a tap on the screen, so the handles appear the way they do for a
    // person. The frame before it lets the new marker take its place first.
    t.Tap(t.Screen(ball->position));
    Image image = t.Picture("editor-handles.png");

    // The whole picture is counted, so the test need not know where the handles fall. Each color
    // asks for one channel high and another low, which plain gray cannot meet, and the limits
    // exclude each other, so no pixel counts twice.
    int red = 0, green = 0, blue = 0, yellow = 0;
    for (int y = 0; y < image.Height(); y++)
        for (int x = 0; x < image.Width(); x++) {
            Color32 c = image.At(x, y);
            if (c.r > 180 && c.g < 90 && c.b < 90) red++;
            if (c.g > 160 && c.r < 120 && c.b < 120) green++;
            if (c.b > 180 && c.r < 120) blue++;
            if (c.r > 200 && c.g > 160 && c.b < 80) yellow++;
        }
    EXPECT_GT(red, 100);
    EXPECT_GT(green, 100);
    EXPECT_GT(blue, 100);
    EXPECT_GT(yellow, 100) << "the ring shows for a selected object";
}

TEST(Look, MarkersShowTheirPaintAndTheSelection) {
    LookScene t({2, 1, 1.5f}, {25, 0, 0});
    t.s.Floor({-1, 0, -1}, {5, 0, 4}, Paint({0.35f, 0.4f, 0.35f}));
    auto plain = std::make_shared<Ball>(), chosen = std::make_shared<Ball>();
    plain->position = {0.5f, 1.5f, 1.5f};
    chosen->position = {2, 1.5f, 1.5f};
    // The list holds copies of the pointers, not of the balls, so the paint and markers reach the
    // two balls declared above. They are painted alike, which leaves the selection as the only
    // cause of a difference.
    for (auto& b : {plain, chosen}) {
        b->paint.material = Paint({0.2f, 0.45f, 0.9f});
        t.editor().initObjectMarker(t.editor(), b);
        t.editor().AddObject(b);
    }
    auto player = std::make_shared<PlayerObject>();
    player->position = {3.5f, 1, 1.5f};
    player->paint.material = Paint({0.25f, 0.7f, 0.3f});
    player->rotation = 180;  // facing the camera
    t.editor().initObjectMarker(t.editor(), player);
    t.editor().AddObject(player);
    t.editor().SelectThing(EditorSelectable::Marker(chosen));
    // The handles of the selected ball would otherwise be drawn over the spot that is sampled.
    t.editor().DisableMoveAxes();
    Image image = t.Picture("editor-markers.png");

    EXPECT_GT(Difference(t.At(image, plain->position), t.At(image, chosen->position)), 90);
    // The figure is sampled one unit above its position, and the floor 1.2 units to its side.
    EXPECT_GT(Difference(t.At(image, player->position + Vec3(0, 1, 0)), t.At(image, {4.7f, 1, 1.5f})), 60)
        << "the player's figure stands on the floor";
}

}  // namespace
}  // namespace zx::test
