// Meshes, materials and cameras as data, without drawing.
#include <algorithm>
#include <array>
#include <optional>
#include <tuple>

#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Primitives.h"
#include "engine/render/ShadowMap.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneObject.h"

namespace zx {
namespace {

using namespace zx::render;

TEST(RenderModel, MeshesCheckTheirTrianglesAndKeepTheirBounds) {
    Mesh mesh;
    mesh.SetVertices({{0, 0, 0}, {1, 2, 0}, {-1, 0, 3}});
    mesh.SetSubMeshCount(2);
    mesh.SetTriangles({0, 1, 2}, 1);
    EXPECT_THROW(mesh.SetTriangles({0, 1, 3}, 0), std::out_of_range);
    EXPECT_THROW(mesh.SetTriangles({0, 1}, 0), std::invalid_argument);
    EXPECT_THROW(mesh.SetTriangles({0, 1, 2}, 2), std::out_of_range);
    EXPECT_EQ(mesh.TriangleCount(), 1u);
    EXPECT_EQ(mesh.GetBounds().min, Vec3(-1, 0, 0));
    EXPECT_EQ(mesh.GetBounds().max, Vec3(1, 2, 3));

    uint64_t before = mesh.Version();
    mesh.Clear();
    EXPECT_GT(mesh.Version(), before);
    EXPECT_EQ(mesh.SubMeshCount(), 0);
    EXPECT_EQ(mesh.GetBounds().Size(), Vec3(0));
}

TEST(RenderModel, ShapesFaceOutwards) {
    // Clockwise seen from the front: the winding's normal points the way the vertex normals do.
    for (auto mesh : {MakeBox(), MakeSphere(1, 1, true), MakeSphere(1, 1, false), MakeCylinder(1, 0.5f, 2, 6),
                      MakeCylinder(1, 0, 2, 5), MakePlane()}) {
        const auto& p = mesh->Vertices();
        const auto& n = mesh->Normals();
        const auto& t = mesh->Triangles(0);
        for (size_t i = 0; i < t.size(); i += 3) {
            Vec3 face = glm::cross(p[t[i + 1]] - p[t[i]], p[t[i + 2]] - p[t[i]]);
            ASSERT_GT(glm::dot(face, n[t[i]]), 0) << mesh->name << " triangle " << i / 3;
        }
    }
}

TEST(RenderModel, ASmoothSphereKeepsItsFacesInAnOrderThatSharesItsVertices) {
    // The faceted sphere has the same faces, each with corners of its own.
    auto faces = [](const Mesh& mesh) {
        std::vector<std::array<Vec3, 3>> list;
        const auto& p = mesh.Vertices();
        const auto& t = mesh.Triangles(0);
        for (size_t i = 0; i < t.size(); i += 3) {
            std::array<Vec3, 3> f = {p[t[i]], p[t[i + 1]], p[t[i + 2]]};
            auto less = [](Vec3 a, Vec3 b) { return std::tie(a.x, a.y, a.z) < std::tie(b.x, b.y, b.z); };
            std::rotate(f.begin(), std::min_element(f.begin(), f.end(), less), f.end());  // the winding kept
            list.push_back(f);
        }
        std::sort(list.begin(), list.end(), [](const auto& a, const auto& b) {
            return std::lexicographical_compare(&a[0].x, &a[2].z + 1, &b[0].x, &b[2].z + 1);
        });
        return list;
    };
    for (int level : {1, 3, 4}) {
        auto smooth = MakeSphere(1, level), flat = MakeSphere(1, level, true);
        EXPECT_EQ(faces(*smooth), faces(*flat)) << level;
        const auto& t = smooth->Triangles(0);
        for (size_t v = 0; v < smooth->VertexCount(); v++)
            ASSERT_EQ(smooth->Normals()[v], smooth->Vertices()[v]) << level;

        // Numbered as they first come; shaded the fewest times by a driver that takes the indices in
        // runs of 1,023 and keeps the last vertex shaded at each of 256 places, a vertex's number
        // modulo 256. The order in which the faces were made shades 885 of the 642 at level 3.
        uint32_t next = 0;
        size_t shaded = 0;
        for (size_t run = 0; run < t.size(); run += 1023) {
            std::array<uint32_t, 256> held;
            held.fill(UINT32_MAX);
            for (size_t i = run; i < std::min(t.size(), run + 1023); i++) {
                ASSERT_LE(t[i], next) << level;
                next = std::max(next, t[i] + 1);
                if (held[t[i] % 256] != t[i]) held[t[i] % 256] = t[i], shaded++;
            }
        }
        if (level == 3) {
            EXPECT_LE(shaded, 760u);
        }
    }
}

TEST(RenderModel, AMaterialCopyIsTintedWithoutTouchingTheOriginal) {
    auto pack = std::make_shared<Material>("Standard", "BRICK");
    pack->SetColor(Color(0.8f, 0.4f, 0.2f));
    Material copy = *pack;
    copy.SetColor(Color(0, 1, 0));
    EXPECT_EQ(copy.name, "BRICK");
    EXPECT_EQ(pack->GetColor(), Color(0.8f, 0.4f, 0.2f));
    EXPECT_EQ(copy.GetColor(), Color(0, 1, 0));

    // Defaults come from the shader; names it does not have read as nothing.
    EXPECT_TRUE(pack->HasProperty("_MainTex"));
    EXPECT_FALSE(pack->HasProperty("_SkyTint"));
    EXPECT_EQ(pack->MainTexture(), nullptr);
    EXPECT_FLOAT_EQ(pack->GetFloat("_Roughness"), 0.8f);
    EXPECT_FLOAT_EQ(Material("Metal").GetFloat("_Metallic"), 1);
    EXPECT_EQ(pack->GetColor("_Nothing"), Color::Clear());

    // Queues follow the shader unless set.
    EXPECT_EQ(Material("Overlay").RenderQueue(), queue::kOverlay);
    EXPECT_TRUE(Material("Water").Transparent());
    copy.SetRenderQueue(3100);
    EXPECT_TRUE(copy.Transparent());
    copy.CopyPropertiesFrom(*pack);
    EXPECT_EQ(copy.RenderQueue(), queue::kGeometry);
    EXPECT_EQ(copy.GetColor(), pack->GetColor());
    EXPECT_THROW(Material("No such shader"), std::out_of_range);
}

TEST(RenderModel, CamerasProjectLeftHandedWithYUp) {
    Engine engine;
    engine.RegisterScene("s", [](Scene&) {});
    engine.LoadSceneNow("s");
    SceneObject& o = engine.CurrentScene()->CreateObject("Camera");
    o.SetPosition({0, 1, -10});
    Camera& camera = o.AddComponent<Camera>();
    Camera::SetScreenSize({200, 100});

    Vec3 centre = camera.WorldToScreenPoint({0, 1, 0});
    EXPECT_NEAR(centre.x, 100, 1e-3);
    EXPECT_NEAR(centre.y, 50, 1e-3);
    EXPECT_NEAR(centre.z, 10, 1e-4);
    Vec3 east = camera.WorldToScreenPoint({2, 3, 0});
    EXPECT_GT(east.x, 100) << "+X is on the right";
    EXPECT_LT(east.y, 50) << "+Y is up, pixels count from the top";

    Ray ray = camera.ScreenPointToRay({east.x, east.y});
    Vec3 toPoint = glm::normalize(Vec3(2, 3, 0) - ray.origin);
    EXPECT_GT(glm::dot(ray.direction, toPoint), 0.9999f);
    EXPECT_NEAR(camera.Aspect(), 2, 1e-6);
}

// Shadow edges crawl when the map's texels slide over the world. Turning and moving the camera
// may shift the map only by whole texels, and must not change its size.
TEST(RenderModel, TheSunsShadowMapMovesByWholeTexels) {
    Engine engine;
    engine.RegisterScene("s", [](Scene&) {});
    engine.LoadSceneNow("s");
    SceneObject& o = engine.CurrentScene()->CreateObject("Camera");
    Camera& camera = o.AddComponent<Camera>();
    const Vec3 sun = glm::normalize(Vec3(1, -1.3f, 0.4f));
    const Vec3 point{3.3f, 0.2f, 7.9f};
    std::optional<Vec2> fraction;
    std::optional<float> texel;
    for (float yaw : {0.0f, 0.7f, 13.0f, 95.0f}) {
        for (Vec3 eye : {Vec3(0, 5, 0), Vec3(0.37f, 5.1f, -1.23f)}) {
            o.SetPositionAndRotation(eye, EulerToQuat({25, yaw, 0}));
            ShadowMap map;
            map.Fit(camera, sun, 60, 2048);
            Vec4 t = map.TextureMatrix() * Vec4(point, 1);
            Vec2 pixels = Vec2(t) * float(map.Resolution());
            Vec2 f = pixels - glm::floor(pixels);
            if (!fraction) fraction = f, texel = map.TexelSize();
            EXPECT_NEAR(glm::distance(f, *fraction), 0, 2e-3) << "yaw " << yaw;
            EXPECT_FLOAT_EQ(map.TexelSize(), *texel);
        }
    }
}

}  // namespace
}  // namespace zx
