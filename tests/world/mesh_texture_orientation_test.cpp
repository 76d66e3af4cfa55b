// Draws a lettered picture on every face of a voxel in every orientation and checks that the
// picture's top lands where the face's texture v grows, and its left where u shrinks: a picture
// drawn upside down or mirrored on any face fails here.
#include <gtest/gtest.h>

#include "engine/image/ImageCodecs.h"
#include "engine/render/Texture.h"
#include "mesh_world.h"
#include "support/RenderScenes.h"
#include "world/mesh/FaceVertices.h"

namespace zx::test {
namespace {

constexpr int kPixels = 16;
const Color32 kTopLeft{220, 40, 40, 255}, kTopRight{40, 200, 40, 255}, kBottomLeft{40, 60, 220, 255},
    kBottomRight{240, 240, 240, 255}, kInk{0, 0, 0, 255};

// Four coloured quarters, rows from the top of the picture, with a black "F" in the middle that
// reads wrongly under any turn or mirror. The letter keeps clear of the quarters' middles.
std::shared_ptr<render::Texture> LetteredPicture() {
    Image image(kPixels, kPixels);
    for (int y = 0; y < kPixels; y++)
        for (int x = 0; x < kPixels; x++) {
            bool top = y < kPixels / 2, left = x < kPixels / 2;
            image.Set(x, y, top ? (left ? kTopLeft : kTopRight) : (left ? kBottomLeft : kBottomRight));
            bool stem = x >= 7 && x <= 8 && y >= 2 && y <= 13;
            bool bar = y >= 2 && y <= 3 && x >= 7 && x <= 13;
            bool middle = y >= 7 && y <= 8 && x >= 7 && x <= 11;
            if (stem || bar || middle) image.Set(x, y, kInk);
        }
    auto texture = std::make_shared<render::Texture>(std::move(image), false);
    texture->filter = render::FilterMode::Point;
    return texture;
}

int Distance(Color32 a, Color32 b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

TEST(TextureOrientation, ThePictureStandsAsTheFacesTextureAxesSayOnEveryFaceAndOrientation) {
    constexpr int kFrame = 48;
    constexpr float kDistance = 2, kFov = 40;
    auto material = std::make_shared<render::Material>("Unlit");
    material->SetMainTexture(LetteredPicture());
    render::MeshRenderer* renderer = nullptr;
    render::Camera* camera = nullptr;
    zx::testing::RenderHarness harness(kFrame, kFrame, [&](Scene& scene) {
        camera = &zx::testing::AddCamera(scene, {0, 0, -3}, {0, 0, 0}, kFov);
        renderer = &zx::testing::AddMesh(scene, std::make_shared<render::Mesh>(), material, {0, 0, 0});
    });
    Image sheet(kFrame * 8, kFrame * Voxel::NUM_FACES, {0, 0, 0, 255});
    for (int face = 0; face < Voxel::NUM_FACES; face++)
        for (int orientation = 0; orientation < 8; orientation++) {
            SCOPED_TRACE(::testing::Message() << "face " << face << " orientation " << orientation);
            MeshWorld world;
            Voxel& voxel = world.Add({0, 0, 0});
            voxel.faces[face].material = material;
            voxel.faces[face].orientation = uint8_t(orientation);
            ChunkMesh chunk = world.Mesh();
            ASSERT_TRUE(world.ok);
            render::Mesh& mesh = *renderer->GetMesh();
            mesh.Clear();
            mesh.SetVertices(chunk.positions);
            mesh.SetUvs(chunk.uvs);
            mesh.SetNormals(chunk.normals);
            mesh.SetTangents(chunk.tangents);
            mesh.SetSubMeshCount(1);
            mesh.SetTriangles(std::vector<uint32_t>(chunk.indices.begin(), chunk.indices.end()), 0);

            // Look at the face from outside, walls upright and floors with north up.
            Vec3 normal = Voxel::DirectionForFaceI(face);
            Vec3 centre = Vec3(0.5f) + normal * 0.5f;
            Vec3 up = std::abs(normal.y) > 0.5f ? kForward : kUp;
            camera->Object().SetPositionAndRotation(centre + normal * kDistance, LookRotation(-normal, up));
            Image frame = harness.Frame();
            for (int y = 0; y < kFrame; y++)
                for (int x = 0; x < kFrame; x++) sheet.Set(orientation * kFrame + x, face * kFrame + y, frame.At(x, y));

            FaceFrame axes({0, 0, 0}, Vec3(0), voxel, face);
            if (orientation == 0 && std::abs(normal.y) < 0.5f) {
                // On a wall, orientation 0 shows the picture upright.
                EXPECT_EQ(axes.positiveV, kUp);
            }
            Quat look = LookRotation(-normal, up);
            Vec3 screenRight = look * kRight, screenUp = look * kUp;
            float pixelsPerUnit = float(kFrame) / 2 / (kDistance * std::tan(glm::radians(kFov / 2)));
            struct Quarter {
                float u, v;
                Color32 color;
            };
            for (Quarter q : {Quarter{-1, 1, kTopLeft}, Quarter{1, 1, kTopRight}, Quarter{-1, -1, kBottomLeft},
                              Quarter{1, -1, kBottomRight}}) {
                Vec3 at = (axes.positiveU * q.u + axes.positiveV * q.v) * 0.22f;
                int px = int(float(kFrame) / 2 + glm::dot(at, screenRight) * pixelsPerUnit);
                int py = int(float(kFrame) / 2 - glm::dot(at, screenUp) * pixelsPerUnit);
                EXPECT_LT(Distance(frame.At(px, py), q.color), 40)
                    << "quarter u " << q.u << " v " << q.v << " at pixel " << px << ", " << py;
            }
        }
    WritePngFile(zx::testing::PictureFolder() / "texture_orientations.png", sheet);
}

}  // namespace
}  // namespace zx::test
