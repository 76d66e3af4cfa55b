// Play without drawing: a pile of 500 balls beside the same pile in bare Bullet, and 2,000
// entities with sensors and motion beside 200 of them, with the allocations of a frame.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include "AllocationCount.h"
#include "PlayRun.h"
#include "game/behaviors/MoveBehavior.h"
#include "game/behaviors/PhysicsBehavior.h"
#include "game/behaviors/SolidBehavior.h"
#include "game/behaviors/SpinBehavior.h"
#include "game/sensors/InRangeSensor.h"

namespace zx::bench {
namespace {

using namespace std::chrono_literals;

constexpr int kPileSide = 10, kPileLayers = 5;  // 500 balls

/// A floor walled round a 10 by 10 square, the balls stacked over it in five layers.
WorldBuilder PileOfBalls() {
    WorldBuilder world;
    world.Type(VoxelArray::WorldType::OUTDOOR).Sky("sky5X1");
    world.Box({-1, -1, -1}, {kPileSide, -1, kPileSide}, Paint::Pack("Concrete"));
    world.Box({-1, 0, -1}, {kPileSide, 7, -1}, Paint::Pack("Concrete"));
    world.Box({-1, 0, kPileSide}, {kPileSide, 7, kPileSide}, Paint::Pack("Concrete"));
    world.Box({-1, 0, 0}, {-1, 7, kPileSide - 1}, Paint::Pack("Concrete"));
    world.Box({kPileSide, 0, 0}, {kPileSide, 7, kPileSide - 1}, Paint::Pack("Concrete"));
    for (int y = 0; y < kPileLayers; y++)
        for (int x = 0; x < kPileSide; x++)
            for (int z = 0; z < kPileSide; z++)
                world.Ball({x + 0.5f, y * 1.0f, z + 0.5f}).Behave<PhysicsBehavior>().Behave<SolidBehavior>();
    return world;
}

void StepOfPiledBalls(benchmark::State& state) {
    PlayRun play(PileOfBalls());
    play.For(3s);  // the pile settles
    for (auto _ : state) play.Frames(1);
    state.counters["balls"] = double(play.Entities("Ball").size());
}
BENCHMARK(StepOfPiledBalls)->Unit(benchmark::kMillisecond);

// The baseline: the same floor, walls and balls made directly in Bullet, stepped once a sixtieth.
void BaselineStepOfPiledBallsInBullet(benchmark::State& state) {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher(&configuration);
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world(&dispatcher, &broadphase, &solver, &configuration);
    world.setGravity({0, -9.81f, 0});
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::vector<std::unique_ptr<btMotionState>> motions;
    std::vector<std::unique_ptr<btRigidBody>> bodies;
    auto add = [&](btCollisionShape* shape, btVector3 at, float mass) {
        shapes.emplace_back(shape);
        motions.emplace_back(new btDefaultMotionState(btTransform(btQuaternion::getIdentity(), at)));
        btVector3 inertia(0, 0, 0);
        if (mass > 0) shape->calculateLocalInertia(mass, inertia);
        btRigidBody::btRigidBodyConstructionInfo info(mass, motions.back().get(), shape, inertia);
        info.m_friction = 0.6f;
        bodies.emplace_back(new btRigidBody(info));
        // The app's bodies sleep only below 0.05 units/s; Bullet's own 0.8 would rest the pile.
        bodies.back()->setSleepingThresholds(0.05f, 0.05f);
        world.addRigidBody(bodies.back().get());
    };
    float s = kPileSide;
    add(new btBoxShape({s / 2 + 1, 0.5f, s / 2 + 1}), {s / 2, -0.5f, s / 2}, 0);
    add(new btBoxShape({s / 2 + 1, 4, 0.5f}), {s / 2, 4, -0.5f}, 0);
    add(new btBoxShape({s / 2 + 1, 4, 0.5f}), {s / 2, 4, s + 0.5f}, 0);
    add(new btBoxShape({0.5f, 4, s / 2}), {-0.5f, 4, s / 2}, 0);
    add(new btBoxShape({0.5f, 4, s / 2}), {s + 0.5f, 4, s / 2}, 0);
    for (int y = 0; y < kPileLayers; y++)
        for (int x = 0; x < kPileSide; x++)
            for (int z = 0; z < kPileSide; z++) add(new btSphereShape(0.5f), {x + 0.5f, y + 0.5f, z + 0.5f}, 1);
    for (int i = 0; i < 180; i++) world.stepSimulation(1 / 60.f, 0);
    for (auto _ : state) world.stepSimulation(1 / 60.f, 0);
    for (auto& b : bodies) world.removeRigidBody(b.get());
}
BENCHMARK(BaselineStepOfPiledBallsInBullet)->Unit(benchmark::kMillisecond);

// A circle of 0.16 units' radius: each ball keeps within a third of a unit of where it stood.
constexpr float kCircleDegreesPerSecond = 90, kCircleSpeed = 0.25f;

/// A floor with `count` balls on it, each sensing whatever comes in range and always moving: it
/// turns as it goes forward, so that it circles slowly within its own cell. Every ball circles
/// in step with the others, so no sensor ever sees another ball come or go.
WorldBuilder SensingEntities(int count) {
    WorldBuilder world;
    world.Type(VoxelArray::WorldType::OUTDOOR).Sky("sky5X1");
    int side = 1;
    while (side * side < count) side++;
    world.Box({0, -1, 0}, {2 * side, -1, 2 * side}, Paint::Pack("Concrete"));
    for (int i = 0; i < count; i++)
        world.Ball({2.0f * float(i % side) + 0.5f, 0, 2.0f * float(i / side) + 0.5f})
            .Sense<InRangeSensor>([](InRangeSensor& s) { s.distance = 1; })
            .Behave<SpinBehavior>([](SpinBehavior& b) { b.speed = kCircleDegreesPerSecond; })
            .When(EntityBehavior::Condition::BOTH)
            .Behave<MoveBehavior>([](MoveBehavior& b) {
                b.target = Target(Target::NORTH | Target::LOCAL_BIT);
                b.speed = kCircleSpeed;
            })
            .When(EntityBehavior::Condition::BOTH);
    return world;
}

void FrameOfSensingEntities(benchmark::State& state) {
    PlayRun play(SensingEntities(int(state.range(0))));
    // A whole circle first, so that every contact the balls make on their way round has been
    // made once and the lists that hold contacts have grown to their size.
    play.For(std::chrono::milliseconds(int(360 / kCircleDegreesPerSecond * 1000)) + 1s);
    std::vector<PlayRun::EntityState> start = play.Entities("Ball");
    // The count must see what the libraries allocate for themselves, as Bullet does for its pairs.
    uint64_t counted = AllocationCount();
    btAlignedObjectArray<int> grown;
    grown.push_back(1);
    if (AllocationCount() == counted) {
        state.SkipWithError("the allocation count does not see Bullet's allocations");
        return;
    }
    uint64_t before = AllocationCount();
    for (auto _ : state) play.Frames(1);
    state.counters["allocations/frame"] = double(AllocationCount() - before) / double(state.iterations());
    // The row measures entities that move, and sensors that see nothing change.
    std::vector<PlayRun::EntityState> end = play.Entities("Ball");
    float moved = 0;
    bool strayed = end.size() != start.size();
    for (size_t i = 0; i < end.size() && !strayed; i++) {
        moved = std::max(moved, glm::length(end[i].position - start[i].position));
        Vec2 cell(std::floor(start[i].position.x), std::floor(start[i].position.z));
        strayed =
            Vec2(std::floor(end[i].position.x), std::floor(end[i].position.z)) != cell || end[i].on != start[i].on;
    }
    if (moved < 1e-4f || strayed) state.SkipWithError("the balls did not circle within their cells");
}
BENCHMARK(FrameOfSensingEntities)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zx::bench
