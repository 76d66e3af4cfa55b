// A body sliding over a floor made of several meshes or boxes must not bump at the triangles'
// edges or at the seams between the pieces.
#include <cstdio>

#include <gtest/gtest.h>

#include "physicsStage.h"

namespace zx::test {
namespace {

enum class FloorKind { Meshes, Boxes, BoxBody };

/// Builds a floor 16 long and 4 wide with its top at 0: four meshes of 4 × 4 voxel faces, one
/// static box per voxel, or one box per voxel in the compound of a kinematic body.
void BuildFloor(PhysicsStage& stage, FloorKind kind) {
    if (kind == FloorKind::Meshes) {
        for (int i = 0; i < 4; i++) {
            auto& mesh = stage.Object("Chunk", {0, 0, 0}).AddComponent<MeshCollider>();
            mesh.SetMesh(FlatGrid(float(i * 4), -2, 4));
            mesh.SetFriction(0);
        }
        return;
    }
    SceneObject& floor = stage.Object("Floor", {0, 0, 0});
    for (int x = 0; x < 16; x++)
        for (int z = -2; z < 2; z++) {
            SceneObject& voxel = stage.GetScene().CreateObject("Voxel", &floor);
            voxel.SetLocalPosition({float(x) + 0.5f, -0.5f, float(z) + 0.5f});
            voxel.AddComponent<BoxCollider>().SetFriction(0);
        }
    if (kind == FloorKind::BoxBody) floor.AddComponent<Rigidbody>().SetKinematic(true);
}

/// Slides an upright capsule, 1.8 high and 0.4 in radius, without friction across the floor and
/// returns how far it rose above its resting height.
float SlideAcross(FloorKind kind, bool snap, Vec3 direction) {
    PhysicsStage stage;
    stage.World().SetSnapContactNormals(snap);
    BuildFloor(stage, kind);
    SceneObject& player = stage.Object("Player", {0.7f, 0.9f, 0.3f});
    auto& capsule = player.AddComponent<CapsuleCollider>();
    capsule.SetRadius(0.4f);
    capsule.SetHeight(1.8f);
    capsule.SetFriction(0);
    auto& body = player.AddComponent<Rigidbody>();
    body.SetMass(10);
    body.SetConstraints(kFreezeRotation);
    stage.Run(0.5f);
    float rest = body.Position().y;
    body.SetVelocity(direction);
    float highest = rest;
    while (body.Position().x < 15) {
        stage.Steps(1);
        highest = std::max(highest, body.Position().y);
        if (stage.engine.time.fixedTime > 10) break;
    }
    EXPECT_GT(body.Position().x, 15) << "it slid all the way";
    if (snap) {
        EXPECT_NEAR(body.Position().y, rest, 0.01f) << "on the floor";
    }
    return highest - rest;
}

TEST(PhysicsSeams, CapsuleSlidesAcrossFloorsOfMeshesAndBoxesWithoutBumping) {
    const char* names[] = {"four meshes", "static boxes", "a body of boxes"};
    for (FloorKind kind : {FloorKind::Meshes, FloorKind::Boxes, FloorKind::BoxBody})
        for (Vec3 direction : {Vec3(3, 0, 0), Vec3(3, 0, 0.3f), Vec3(8, 0, 0.5f)}) {
            float bump = SlideAcross(kind, true, direction);
            EXPECT_LT(bump, 0.01f) << names[int(kind)] << ", " << direction.x << ", " << direction.z;
            std::printf("bump over %s, direction (%g, %g): %.4f with snapped normals, %.4f without\n", names[int(kind)],
                        direction.x, direction.z, bump, SlideAcross(kind, false, direction));
        }
}

/// A closed box of triangles facing out, from `lo` to `hi`.
std::shared_ptr<CollisionMesh> BlockMesh(Vec3 lo, Vec3 hi) {
    auto mesh = std::make_shared<CollisionMesh>();
    for (int i = 0; i < 8; i++)
        mesh->vertices.push_back({i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z});
    // Each face's corners run so that cross(b - a, c - a) points out of the box.
    const uint32_t quads[6][4] = {{0, 4, 6, 2}, {1, 3, 7, 5}, {0, 1, 5, 4}, {2, 6, 7, 3}, {0, 2, 3, 1}, {4, 5, 7, 6}};
    for (auto& q : quads) mesh->indices.insert(mesh->indices.end(), {q[0], q[1], q[2], q[0], q[2], q[3]});
    return mesh;
}

TEST(PhysicsSeams, SnappingDoesNotLiftABodyOntoAStep) {
    PhysicsStage stage;
    stage.Object("Floor", {0, 0, 0}).AddComponent<MeshCollider>().SetMesh(FlatGrid(-4, -4, 12));
    stage.Object("Step", {0, 0, 0}).AddComponent<MeshCollider>().SetMesh(BlockMesh({2, 0, -2}, {3, 1, 2}));
    SceneObject& player = stage.Object("Player", {0, 0.9f, 0});
    auto& capsule = player.AddComponent<CapsuleCollider>();
    capsule.SetRadius(0.4f);
    capsule.SetHeight(1.8f);
    auto& body = player.AddComponent<Rigidbody>();
    body.SetConstraints(kFreezeRotation);
    stage.Run(0.3f);
    for (int i = 0; i < 120; i++) {
        body.SetVelocity({4, body.Velocity().y, 0});
        stage.Steps(1);
    }
    EXPECT_NEAR(body.Position().x, 1.6f, 0.02f) << "it stands against the step";
    EXPECT_NEAR(body.Position().y, 0.9f, 0.02f);
}

}  // namespace
}  // namespace zx::test
