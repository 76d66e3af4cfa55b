#include "Demos.h"

#include <array>

#include "Rooms.h"
#include "game/behaviors/CarryableBehavior.h"
#include "game/behaviors/CharacterBehavior.h"
#include "game/behaviors/HurtHealBehavior.h"
#include "game/behaviors/JoystickBehavior.h"
#include "game/behaviors/LookAtBehavior.h"
#include "game/behaviors/MoveBehavior.h"
#include "game/behaviors/MoveWithBehavior.h"
#include "game/behaviors/PhysicsBehavior.h"
#include "game/behaviors/ScoreBehavior.h"
#include "game/behaviors/SolidBehavior.h"
#include "game/behaviors/SpinBehavior.h"
#include "game/behaviors/TeleportBehavior.h"
#include "game/sensors/ActivatedSensor.h"
#include "game/sensors/CheckScoreSensor.h"
#include "game/sensors/DelaySensor.h"
#include "game/sensors/InRangeSensor.h"
#include "game/sensors/InputThresholdSensor.h"
#include "game/sensors/PulseSensor.h"
#include "game/sensors/RandomPulseSensor.h"
#include "game/sensors/ToggleSensor.h"
#include "game/sensors/TouchSensor.h"
#include "world/store/Substance.h"

namespace zx::content {

namespace {

using Condition = EntityBehavior::Condition;
using BT = VoxelEdge::BevelType;
using BS = VoxelEdge::BevelSize;
using Build = WorldBuilder::EntityBuild;

const VoxelEdge kSoft(BT::CURVE, BS::QUARTER);
const VoxelEdge kRound(BT::CURVE, BS::HALF);
const VoxelEdge kFull(BT::CURVE, BS::FULL);
const Paint kCeiling = Paint::Pack("Plaster").Tinted({0.97f, 0.96f, 0.93f, 1});

Color Rgb(float r, float g, float b) {
    return {r, g, b, 1};
}

/// A sensor filter that passes the player alone.
std::shared_ptr<ActivatedSensor::Filter> Only(const Build& player) {
    auto filter = std::make_shared<ActivatedSensor::EntityFilter>();
    filter->entityRef = player.Ref();
    return filter;
}

/// A point that motions aim at, seen by nobody: an invisible ball with no body to bump into.
Build Marker(WorldBuilder& world, Vec3 at) {
    return world.Ball(at, Paint::Pack("Invisible"));
}

/// Moves toward `open` while its sensor is on and back toward `shut` while it is off; each stop is
/// exact, since a move toward an entity never overshoots it.
void Travel(Build& thing, const Build& open, const Build& shut, float speed) {
    Target toOpen = open.Toward(), toShut = shut.Toward();
    thing.Behave<MoveBehavior>([&](MoveBehavior& m) { m.target = toOpen, m.speed = speed; }).When(Condition::ON);
    thing.Behave<MoveBehavior>([&](MoveBehavior& m) { m.target = toShut, m.speed = speed; }).When(Condition::OFF);
}

void SetPivot(Build& substance, Pivot pivot) {
    static_cast<Substance&>(substance.Get()).pivot = pivot;
}

/// A one-cell pad that senses whatever stands in it, or only `only` when given.
Build FloorButton(WorldBuilder& world, Vec3i cell, Color color, const Build* only = nullptr) {
    return world.Substance(cell, cell, Paint::Pack("GLASS").Tinted(color)).Sense<TouchSensor>([&](TouchSensor& s) {
        if (only) s.filter = Only(*only);
    });
}

}  // namespace

// ---------------------------------------------------------------------------------------------

WorldBuilder DoorsDemo() {
    WorldBuilder world;
    Build player = world.Player({-0.5f, 0, -5}, 0);
    Indoors(world, 0.3f);
    const Paint brick = Paint::Pack("BrickRed"), frame = Paint::Pack("WoodDark");
    PaintedRoom(world, {-9, 0, -7}, {8, 3, 6},
                {Paint::Pack("Plaster").Tinted(Rgb(0.93f, 0.88f, 0.78f)), Paint::Pack("TileChecker"), kCeiling, frame});
    for (Vec3i lamp : {Vec3i{-5, 3, -4}, Vec3i{4, 3, -4}, Vec3i{-5, 3, 3}, Vec3i{4, 3, 3}})
        CeilingLamp(world, lamp, Rgb(1, 0.93f, 0.8f), 9);
    // The wall across the hall, with four doorways three high and two wide, each framed in wood:
    // the wall is built round the doorways, so that nothing closes them but their doors.
    const std::array<int, 4> doorX{-7, -3, 1, 5};
    world.Box({-9, 3, 0}, {8, 3, 0}, brick);
    for (int x = -9, i = 0; x <= 8; i++) {
        int end = i < 4 ? doorX[size_t(i)] - 1 : 8;
        world.Box({x, 0, 0}, {end, 2, 0}, brick);
        x = end + 3;
    }
    for (int x : doorX) world.Repaint({x, 3, 0}, {x + 1, 3, 0}, frame);

    // A sliding door that rises into the ceiling as the player comes near. The doorway senses
    // the player, since the door itself goes up out of range as it opens.
    {
        Build door = world.Substance({-7, 0, 0}, {-6, 2, 0}, Paint::Pack("MetalPlate"));
        Build up = Marker(world, {-6, 4.5f, 0.5f}), down = Marker(world, {-6, 1.5f, 0.5f});
        down.Sense<InRangeSensor>([&](InRangeSensor& s) { s.distance = 3, s.filter = Only(player); });
        EntityReference near = down.Ref();
        door.Sense<InputThresholdSensor>([&](InputThresholdSensor& s) {
            InputThresholdSensor::Input input;
            input.entityRef = near;
            s.inputs.push_back(input);
        });
        Travel(door, up, down, 3);
        door.Behave<SolidBehavior>();
    }
    // A swinging door on a hinge at its west edge: it turns to face into the far room as the
    // player comes near, and back along the wall once the player has gone.
    {
        Build door = world.Substance({-3, 0, 0}, {-2, 2, 0}, Paint::Pack("WoodPlanks"));
        SetPivot(door, Pivot{Pivot::Pos::Min, Pivot::Pos::Center, Pivot::Pos::Center});
        door.Sense<InRangeSensor>([&](InRangeSensor& s) { s.distance = 3.5f, s.filter = Only(player); });
        Target open = Marker(world, {-3, 1.5f, 4.5f}).Toward(), shut = Marker(world, {1, 1.5f, 0.5f}).Toward();
        for (auto [target, when] : {std::pair{open, Condition::ON}, std::pair{shut, Condition::OFF}})
            door.Behave<LookAtBehavior>(
                    [&](LookAtBehavior& l) { l.target = target, l.front = Target(Target::EAST), l.speed = 150; })
                .When(when);
        door.Behave<SolidBehavior>();
    }
    // A door that opens when its red floor button is pressed, and shuts again four seconds after.
    {
        Build button = FloorButton(world, {3, 0, -2}, Rgb(1, 0.2f, 0.15f));
        world.Block({3, -1, -2}, Paint::Pack("METAL").Tinted(Rgb(0.6f, 0.1f, 0.1f)));
        Build door = world.Substance({1, 0, 0}, {2, 2, 0}, Paint::Pack("MetalTread").WithOverlay("HazardStripes"));
        EntityReference pressed = button.Ref();
        door.Sense<DelaySensor>([&](DelaySensor& s) { s.input = pressed, s.offTime = 4; });
        Build up = Marker(world, {2, 4.5f, 0.5f}), down = Marker(world, {2, 1.5f, 0.5f});
        Travel(door, up, down, 3);
        door.Behave<SolidBehavior>();
    }
    // A locked door: the golden key, carried into the lock beside it, opens it for good.
    {
        Build lock = world.Substance({7, 1, -1}, {7, 1, -1}, Paint::Pack("GLASS").Tinted(Rgb(1, 0.85f, 0.2f)));
        lock.Sense<TouchSensor>([](TouchSensor& s) { s.filter = std::make_shared<ActivatedSensor::TagFilter>(3); });
        world.Block({7, 0, -1}, Paint::Pack("MetalRusty")).Bevel(kSoft, BevelEdges::Top);
        Build door = world.Substance({5, 0, 0}, {6, 2, 0}, Paint::Pack("MetalRusty"));
        EntityReference unlocked = lock.Ref();
        door.Sense<ToggleSensor>([&](ToggleSensor& s) { s.onInput = unlocked; });
        Build up = Marker(world, {6, 4.5f, 0.5f}), down = Marker(world, {6, 1.5f, 0.5f});
        Travel(door, up, down, 2);
        door.Behave<SolidBehavior>();
        world.Ball({-7.5f, 0.5f, -5.5f}, Paint::Pack("METAL").Tinted(Rgb(1, 0.8f, 0.25f)))
            .Tag(3)
            .Behave<PhysicsBehavior>()
            .Behave<SolidBehavior>()
            .Behave<CarryableBehavior>([](CarryableBehavior& c) { c.throwSpeed = 4; });
    }

    // Something to find beyond each door, and crates in the hall.
    world.Prop({-8, 0, -6}, "Crate", 15).Behave<PhysicsBehavior>().Behave<SolidBehavior>();
    world.Prop({8, 0, -6}, "Crate", 40).Behave<PhysicsBehavior>().Behave<SolidBehavior>();
    world.Prop({-6.5f, 0, 4.5f}, "Tree");
    world.Prop({6.5f, 0, 4.5f}, "Rock", 30);
    world.Box({-2, 0, 4}, {1, 0, 5}, Paint::Pack("Carpet").Tinted(Rgb(0.3f, 0.4f, 0.7f))).Bevel(kSoft, BevelEdges::Top);
    world.Ball({-0.5f, 1.5f, 4.5f}, Paint::Pack("GLOSSY").Tinted(Rgb(0.2f, 0.7f, 0.9f)))
        .Behave<PhysicsBehavior>()
        .Behave<SolidBehavior>();
    world.Ball({0.5f, 1.5f, 4.5f}, Paint::Pack("GLOSSY").Tinted(Rgb(0.95f, 0.4f, 0.6f)))
        .Behave<PhysicsBehavior>()
        .Behave<SolidBehavior>();

    world.Camera({0, 1, -1}, {40, 20, 0}, 2.2f);
    return world;
}

// ---------------------------------------------------------------------------------------------

WorldBuilder HovercraftDemo() {
    WorldBuilder world;
    Build player = world.Player({1.5f, 0, -7.5f}, 0);
    world.Type(VoxelArray::WorldType::OUTDOOR)
        .Sky("sky5X2")
        .Ambient(1)
        .Sun(1.1f, Rgb(1, 0.95f, 0.85f), 45, 120)
        .Shadows(0.7f)
        .Reflections(0.6f);
    const Paint grass = Paint::Pack("Grass"), sand = Paint::Pack("Sand");
    // A still lake to glide over, with grass round its edge and sandbanks in it; the craft glides
    // over sand as it does over the water.
    world.Box({-16, -2, -14}, {15, -1, 17}, Paint::Pack("Dirt")).Top(grass);
    world.Repaint({-12, -1, -4}, {13, -1, 14}, Paint::Pack("WaterBasicDaytime"));
    world.Repaint({-7, -1, 5}, {-4, -1, 8}, sand).Repaint({-2, -1, 11}, {3, -1, 12}, sand);
    world.Box({-6, 0, 6}, {-5, 0, 7}, sand).Bevel(kFull, BevelEdges::Top);
    world.Prop({-5.5f, 0, 6.5f}, "Tree");
    world.Box({14, 0, 7}, {15, 1, 9}, Paint::Pack("Cobblestone")).Bevel(kRound);
    world.Prop({-12, 0, -10}, "Tree", 40);
    world.Prop({10, 0, -11}, "Rock", 10);
    world.Prop({-14, 0, 2}, "Rock", 70);
    // A loading ramp up to the craft's deck.
    world.Box({0, 0, -5}, {2, 0, -4}, Paint::Pack("WoodPlanks"));
    world.Box({0, 0, -6}, {2, 0, -6}, Paint::Pack("WoodPlanks")).Bevel(VoxelEdge(BT::FLAT, BS::FULL), BevelEdges::Top);

    // The craft: a deck with rails on three sides, open toward the ramp. While the player is aboard
    // (near enough to its middle to be standing on it) it goes the way the player looks. It
    // carries its rider, and it glides through whatever stands in its way: keep it on the water.
    Build craft = world.Substance({0, 0, -3}, {2, 0, -1}, Paint::Pack("GLOSSY").Tinted(Rgb(0.95f, 0.5f, 0.15f)));
    craft.Sense<InRangeSensor>([&](InRangeSensor& s) { s.distance = 1.6f, s.filter = Only(player); })
        .Behave<JoystickBehavior>([](JoystickBehavior& j) { j.speed = 3; })
        .When(Condition::ON)
        .Behave<SolidBehavior>();
    // The rails go wherever the deck goes.
    const Paint rail = Paint::Pack("METAL").Tinted(Rgb(0.2f, 0.22f, 0.25f));
    EntityReference deck = craft.Ref();
    for (auto [min, max] : {std::pair{Vec3i{-1, 0, -3}, Vec3i{-1, 1, 0}}, std::pair{Vec3i{3, 0, -3}, Vec3i{3, 1, 0}},
                            std::pair{Vec3i{0, 0, 0}, Vec3i{2, 1, 0}}})
        world.Substance(min, max, rail)
            .Behave<MoveWithBehavior>([&](MoveWithBehavior& m) { m.target = deck; })
            .Behave<SolidBehavior>();

    world.Camera({1, 0, 2}, {35, 25, 0}, 2.8f);
    return world;
}

// ---------------------------------------------------------------------------------------------

WorldBuilder AIDemo() {
    WorldBuilder world;
    Build player = world.Player({0.5f, 0, -9}, 0);
    world.Type(VoxelArray::WorldType::OUTDOOR)
        .Sky("sky5X1")
        .Ambient(1)
        .Sun(1.05f, Rgb(1, 0.96f, 0.88f), 55, 150)
        .Shadows(0.7f);
    const Paint grass = Paint::Pack("Grass"), hedge = Paint::Pack("Grass").WithOverlay("Vines");
    world.Box({-12, -2, -12}, {11, -1, 11}, Paint::Pack("Dirt")).Top(grass);
    world.Repaint({-1, -1, -12}, {0, -1, 11}, Paint::Pack("Gravel"));
    // Hedges round the garden, and a few inside it.
    world.Box({-12, 0, -12}, {11, 1, -12}, hedge).Bevel(kRound, BevelEdges::Top);
    world.Box({-12, 0, 11}, {11, 1, 11}, hedge).Bevel(kRound, BevelEdges::Top);
    world.Box({-12, 0, -11}, {-12, 1, 10}, hedge).Bevel(kRound, BevelEdges::Top);
    world.Box({11, 0, -11}, {11, 1, 10}, hedge).Bevel(kRound, BevelEdges::Top);
    world.Box({-8, 0, 3}, {-5, 0, 3}, hedge).Bevel(kRound);
    world.Box({5, 0, -4}, {5, 0, 0}, hedge).Bevel(kRound);
    world.Prop({-8, -1, -8}, "Tree");
    world.Prop({8, -1, 8}, "Tree", 60);
    world.Prop({7, -1, -8}, "Rock", 20);

    // Wanderers: each walks a while in a direction picked anew every time it sets off.
    const std::array<Vec3, 4> wanderers{Vec3{-6, 0.5f, -6}, Vec3{6, 0.5f, 5}, Vec3{-7, 0.5f, 7}, Vec3{3, 0.5f, -7}};
    for (Vec3 at : wanderers)
        world.Ball(at, Paint::Pack("GLOSSY").Tinted(Rgb(0.25f, 0.5f, 0.95f)))
            .Sense<RandomPulseSensor>([](RandomPulseSensor& s) {
                s.onTimeRange = {1, 3}, s.offTimeRange = {0.5f, 2};
            })
            .Behave<CharacterBehavior>()
            .Behave<SolidBehavior>()
            .Behave<MoveBehavior>([](MoveBehavior& m) { m.target = Target(Target::RANDOM), m.speed = 1.5f; })
            .When(Condition::ON);

    // A chaser: it follows the player everywhere, slower than a walk, and hurts at every touch.
    Target toPlayer = player.Toward();
    world.Ball({0.5f, 0.5f, 8}, Paint::Pack("GLOSSY").Tinted(Rgb(0.9f, 0.15f, 0.1f)))
        .Sense<TouchSensor>([&](TouchSensor& s) { s.filter = Only(player); })
        .Behave<CharacterBehavior>()
        .Behave<SolidBehavior>()
        .Behave<MoveBehavior>([&](MoveBehavior& m) { m.target = toPlayer, m.speed = 2; })
        .Behave<HurtHealBehavior>([](HurtHealBehavior& h) { h.amount = -10, h.rate = 1; })
        .When(Condition::ON)
        .OnActivators();
    // Shy ones: they run from the player who comes within five units.
    for (Vec3 at : {Vec3{-3, 0.5f, 0}, Vec3{3, 0.5f, 2}, Vec3{-2, 0.5f, 6}})
        world.Ball(at, Paint::Pack("GLOSSY").Tinted(Rgb(1, 0.85f, 0.2f)))
            .Sense<InRangeSensor>([&](InRangeSensor& s) { s.distance = 5, s.filter = Only(player); })
            .Behave<CharacterBehavior>()
            .Behave<SolidBehavior>()
            .Behave<MoveBehavior>([&](MoveBehavior& m) { m.target = toPlayer, m.speed = -3; })
            .When(Condition::ON);

    world.Camera({0, 0, 0}, {45, 20, 0}, 3);
    return world;
}

// ---------------------------------------------------------------------------------------------

WorldBuilder PlatformsDemo() {
    WorldBuilder world;
    Build player = world.Player({0.5f, 0, -2}, 0);
    world.Type(VoxelArray::WorldType::FLOATING)
        .Sky("sky5X3")
        .Ambient(1.1f)
        .Sun(1.1f, Rgb(1, 0.9f, 0.8f), 40, 160)
        .Shadows(0.7f)
        .Reflections(0.5f);
    const Paint grass = Paint::Pack("Grass"), rock = Paint::Pack("Cobblestone");
    const Paint lift = Paint::Pack("MetalTread").WithOverlay("HazardStripes");
    // The lava under the course takes a life from whatever falls in.
    world.Substance({-6, -8, -5}, {6, -8, 24}, Paint::Pack("UNLIT").Tinted(Rgb(1, 0.35f, 0.05f)))
        .Sense<TouchSensor>()
        .Behave<HurtHealBehavior>([](HurtHealBehavior& h) { h.amount = -100; })
        .OnActivators();

    // Start: a low island.
    world.Box({-2, -3, -3}, {2, -1, 3}, rock).Top(grass).Bevel(kRound, BevelEdges::Vertical);
    // A lift up to the middle island, four higher.
    auto oscillate = [&](Vec3i min, Vec3i max, Vec3 low, Vec3 high, float period) {
        Build platform = world.Substance(min, max, lift);
        platform.Sense<PulseSensor>([&](PulseSensor& s) { s.onTime = period, s.offTime = period; });
        Build top = Marker(world, high), bottom = Marker(world, low);
        Travel(platform, top, bottom, 2);
        platform.Behave<SolidBehavior>();
    };
    oscillate({-1, -1, 4}, {1, -1, 6}, {0.5f, -0.5f, 5.5f}, {0.5f, 3.5f, 5.5f}, 3.5f);
    // The middle island, with coins along its path and spikes either side.
    world.Box({-2, -2, 7}, {2, 3, 13}, rock).Top(grass).Bevel(kRound, BevelEdges::Vertical);
    for (int z : {8, 10, 12})
        world.Ball({0.5f, 4.6f, z + 0.5f}, Paint::Pack("METAL").Tinted(Rgb(1, 0.8f, 0.2f)))
            .Sense<TouchSensor>([&](TouchSensor& s) { s.filter = Only(player); })
            .Behave<SpinBehavior>([](SpinBehavior& s) { s.speed = 120; })
            .Behave<ScoreBehavior>([](ScoreBehavior& s) { s.amount = 10; })
            .When(Condition::ON)
            .OnActivators()
            .Behave<HurtHealBehavior>([](HurtHealBehavior& h) { h.amount = -100; })
            .When(Condition::ON);
    for (int x : {-2, 2})
        world.Substance({x, 4, 9}, {x, 4, 11}, Paint::Pack("METAL").Tinted(Rgb(0.5f, 0.05f, 0.05f)))
            .Sense<TouchSensor>([&](TouchSensor& s) { s.filter = Only(player); })
            .Behave<HurtHealBehavior>([](HurtHealBehavior& h) { h.amount = -25, h.rate = 0.5f; })
            .When(Condition::ON)
            .OnActivators()
            .Behave<SolidBehavior>();
    // A second lift up to the goal.
    oscillate({-1, 3, 14}, {1, 3, 16}, {0.5f, 3.5f, 15.5f}, {0.5f, 7.5f, 15.5f}, 3.5f);
    world.Box({-2, 1, 17}, {2, 7, 21}, rock).Top(Paint::Pack("Flagstone")).Bevel(kRound, BevelEdges::Vertical);
    // The goal: a golden pad that wins the game.
    world.Substance({0, 8, 19}, {0, 8, 19}, Paint::Pack("GLASS").Tinted(Rgb(1, 0.85f, 0.1f)))
        .Sense<TouchSensor>([&](TouchSensor& s) { s.filter = Only(player); })
        .Behave<ScoreBehavior>([](ScoreBehavior& s) { s.amount = 100; })
        .When(Condition::ON)
        .OnActivators();
    world.Box({0, 8, 20}, {0, 10, 20}, Paint::Pack("WoodDark")).Bevel(kSoft, BevelEdges::Vertical);
    world.Block({1, 10, 20}, Paint::Plain(Rgb(0.9f, 0.1f, 0.1f)));
    world.Prop({-1.5f, 8, 17.5f}, "Tree");

    world.Camera({0, 3, 9}, {30, 60, 0}, 3.2f);
    return world;
}

// ---------------------------------------------------------------------------------------------

WorldBuilder ShapesDemo() {
    WorldBuilder world;
    world.Type(VoxelArray::WorldType::OUTDOOR)
        .Sky("sky5X1")
        .Ambient(1.1f)
        .Sun(1.1f, Rgb(1, 0.94f, 0.85f), 35, 130)
        .Shadows(0.8f)
        .Reflections(0.5f);
    world.Box({-12, -2, -10}, {11, -1, 11}, Paint::Pack("Dirt")).Top(Paint::Pack("Grass"));
    world.Box({-9, -1, -7}, {8, -1, 8}, Paint::Pack("Flagstone"));
    const Paint marble = Paint::Pack("TileWhite"), terracotta = Paint::Pack("TileTerracotta");
    // Round columns along the back.
    for (int x = -8; x <= 7; x += 3) {
        world.Box({x, 0, 7}, {x, 3, 7}, marble).Bevel(kFull, BevelEdges::Vertical);
        world.Block({x, 4, 7}, Paint::Pack("Concrete")).Bevel(kSoft);
    }
    // Arches: two piers and a beam whose inner corners are curved away.
    for (int x : {-8, -2}) {
        world.Box({x, 0, 2}, {x, 2, 2}, Paint::Pack("BrickYellow")).Bevel(kSoft, BevelEdges::Vertical);
        world.Box({x + 3, 0, 2}, {x + 3, 2, 2}, Paint::Pack("BrickYellow")).Bevel(kSoft, BevelEdges::Vertical);
        world.Box({x, 3, 2}, {x + 3, 3, 2}, Paint::Pack("BrickYellow"));
        world.Box({x + 1, 2, 2}, {x + 2, 2, 2}, Paint::Pack("BrickYellow")).Bevel(kFull);
    }
    // Spheres, small and large.
    world.Block({3, 0, 3}, Paint::Pack("GLOSSY").Tinted(Rgb(0.9f, 0.3f, 0.3f))).Bevel(kFull);
    world.Block({5, 0, 4}, Paint::Pack("GLOSSY").Tinted(Rgb(0.3f, 0.6f, 0.95f))).Bevel(kFull);
    world.Box({5, 0, 0}, {6, 1, 1}, Paint::Pack("METAL").Tinted(Rgb(0.85f, 0.75f, 0.4f))).Bevel(kFull);
    // Stairs and a ramp up to a terrace.
    world.Box({-8, 0, -6}, {-5, 1, -3}, terracotta).Top(Paint::Pack("WoodPlanks")).Bevel(kSoft, BevelEdges::Vertical);
    world.Box({-4, 0, -6}, {-4, 0, -3}, terracotta).Bevel(VoxelEdge(BT::STAIR_4, BS::FULL), BevelEdges::Top);
    // A long ramp, one up over four along.
    world.Box({0, 0, -6}, {3, 0, -3}, Paint::Pack("Concrete")).Top(Paint::Pack("Gravel"));
    world.Box({4, 0, -6}, {4, 0, -3}, Paint::Pack("Concrete")).Bevel(VoxelEdge(BT::FLAT, BS::FULL), BevelEdges::Top);
    world.Prop({-10, -1, 9}, "Tree");
    world.Prop({9, -1, -8}, "Tree", 50);

    world.Player({7.5f, 0, -4.5f}, -90);
    world.Camera({-1, 1, 0}, {35, 25, 0}, 3);
    return world;
}

// ---------------------------------------------------------------------------------------------

WorldBuilder LogicDemo() {
    WorldBuilder world;
    Build player = world.Player({-0.5f, 0, -5}, 0);
    Indoors(world, 0.3f).Ambient(1.2f).Reflections(0.5f);
    PaintedRoom(world, {-10, 0, -6}, {9, 3, 5},
                {Paint::Pack("ConcretePanels"), Paint::Pack("Concrete"),
                 Paint::Pack("ConcretePanels").Tinted(Rgb(0.9f, 0.9f, 0.95f))});
    for (int x : {-6, 1, 6}) CeilingLamp(world, {x, 3, -1}, Rgb(0.9f, 0.95f, 1), 9);
    world.Repaint({-9, -1, -5}, {-3, -1, 4}, Paint::Pack("TileWhite"));
    world.Repaint({-1, -1, -5}, {3, -1, 4}, Paint::Pack("Carpet").Tinted(Rgb(0.3f, 0.5f, 0.35f)));
    world.Repaint({5, -1, -5}, {8, -1, 4}, Paint::Pack("MetalTread"));

    const Color off = Rgb(0.1f, 0.1f, 0.12f);
    // A lamp: a glowing ball that rises out of its pit while its sensor is on.
    auto lamp = [&](int x, Color color) {
        world.Box({x - 1, -4, 1}, {x + 1, -2, 3}, Paint::Plain(off));
        world.Pit({x, -3, 2}, {x, -1, 2}, Paint::Plain(off));
        Build ball = world.Ball({x + 0.5f, -1.5f, 2.5f}, Paint::Pack("UNLIT").Tinted(color));
        Build up = Marker(world, {x + 0.5f, 1.2f, 2.5f}), down = Marker(world, {x + 0.5f, -2.5f, 2.5f});
        Travel(ball, up, down, 6);
        return ball;
    };
    auto threshold = [](Build& b, std::vector<std::pair<EntityReference, bool>> inputs, int count) {
        b.Sense<InputThresholdSensor>([&](InputThresholdSensor& s) {
            s.threshold = count;
            for (auto& [ref, negative] : inputs) {
                InputThresholdSensor::Input input;
                input.entityRef = ref, input.negative = negative;
                s.inputs.push_back(input);
            }
        });
    };

    // Gates over buttons A (blue) and B (green): AND, OR, and NOT A.
    EntityReference a = FloorButton(world, {-7, 0, -1}, Rgb(0.2f, 0.4f, 1)).Ref();
    EntityReference b = FloorButton(world, {-5, 0, -1}, Rgb(0.2f, 1, 0.4f)).Ref();
    Build andLamp = lamp(-8, Rgb(1, 0.9f, 0.3f)), orLamp = lamp(-6, Rgb(1, 0.6f, 0.2f));
    Build notLamp = lamp(-4, Rgb(1, 0.3f, 0.3f));
    threshold(andLamp, {{a, false}, {b, false}}, 2);
    threshold(orLamp, {{a, false}, {b, false}}, 1);
    threshold(notLamp, {{a, true}}, 0);

    // A latch: the green button sets it, the red one resets it.
    EntityReference set = FloorButton(world, {0, 0, -1}, Rgb(0.2f, 1, 0.3f)).Ref();
    EntityReference reset = FloorButton(world, {2, 0, -1}, Rgb(1, 0.2f, 0.2f)).Ref();
    lamp(1, Rgb(0.4f, 1, 0.5f)).Sense<ToggleSensor>([&](ToggleSensor& s) { s.onInput = set, s.offInput = reset; });

    // A counter: each press of the yellow button scores one, and the lamps show the count. A foot
    // on the button's rim slips off and back in a moment; the tally on the wall follows the button
    // through a short delay, so that such a slip is still one press.
    EntityReference count = FloorButton(world, {6, 0, -2}, Rgb(1, 0.9f, 0.2f), &player).Ref();
    world.Substance({6, 1, -6}, {6, 1, -6}, Paint::Pack("UNLIT").Tinted(Rgb(1, 0.9f, 0.2f)))
        .Sense<DelaySensor>([&](DelaySensor& s) { s.input = count, s.offTime = 0.5f; })
        .Behave<ScoreBehavior>([](ScoreBehavior& s) { s.amount = 1; })
        .When(Condition::ON)
        .Behave<SolidBehavior>();
    for (int i = 1; i <= 3; i++)
        lamp(4 + i, Rgb(0.4f, 0.8f, 1)).Sense<CheckScoreSensor>([&](CheckScoreSensor& s) { s.threshold = i; });

    // Crates to leave on the buttons, so that one person can work a gate of two.
    world.Prop({-8.5f, 0, -4.5f}, "Crate", 10)
        .Behave<PhysicsBehavior>()
        .Behave<SolidBehavior>()
        .Behave<CarryableBehavior>();
    world.Prop({-3.5f, 0, -4.5f}, "Crate", -20)
        .Behave<PhysicsBehavior>()
        .Behave<SolidBehavior>()
        .Behave<CarryableBehavior>();

    world.Camera({-1, 0, 0}, {45, 15, 0}, 2.3f);
    return world;
}

// ---------------------------------------------------------------------------------------------

WorldBuilder ImpossibleHallwayDemo() {
    WorldBuilder world;
    // The fog hides the far end, so that the hallway looks the same wherever one stands.
    world.Type(VoxelArray::WorldType::INDOOR)
        .Sky("sky5X5")
        .Ambient(1.1f)
        .Sun(0.7f, Rgb(1, 0.92f, 0.8f), 60, 120)
        .Shadows(0)
        .Fog(0.02f, Rgb(0.08f, 0.07f, 0.06f));
    constexpr int kLength = 44, kPeriod = 4;
    world.Room({0, 0, 0}, {2, 2, kLength - 1}, Paint::Pack("Plaster").Tinted(Rgb(0.85f, 0.8f, 0.7f)))
        .Floor(Paint::Pack("Carpet").Tinted(Rgb(0.55f, 0.12f, 0.12f)))
        .Ceiling(Paint::Pack("Plaster").Tinted(Rgb(0.95f, 0.93f, 0.9f)));
    // Panels and doors that repeat every few steps: what shows past a jump matches what was there.
    for (int z = 0; z < kLength; z += kPeriod) {
        world.Repaint({-1, 0, z}, {-1, 0, z + kPeriod - 1}, Paint::Pack("WoodDark"));
        world.Repaint({3, 0, z}, {3, 0, z + kPeriod - 1}, Paint::Pack("WoodDark"));
        world.Repaint({-1, 0, z + 1}, {-1, 1, z + 1}, Paint::Pack("WoodPlanks"));
        world.Repaint({3, 1, z + 3}, {3, 1, z + 3}, Paint::Pack("TileWhite"));
        world.Repaint({1, 3, z}, {1, 3, z}, Paint::Pack("UNLIT").Tinted(Rgb(1, 0.95f, 0.8f)));
    }
    // Crossing either line, whatever crosses is moved three periods back or on.
    constexpr int kJump = 3 * kPeriod, kFar = 24, kNear = 6;
    Build from = Marker(world, {1.5f, 1, 0.5f}), back = Marker(world, {1.5f, 1, 0.5f - kJump});
    Build on = Marker(world, {1.5f, 1, 0.5f + kJump});
    auto gate = [&](int z, const Build& to) {
        EntityReference origin = from.Ref(), target = to.Ref();
        world.Substance({0, 0, z}, {2, 2, z}, Paint::Pack("Invisible"))
            .Sense<TouchSensor>()
            .Behave<TeleportBehavior>([&](TeleportBehavior& t) { t.target = target, t.origin = origin; })
            .When(Condition::ON)
            .OnActivators();
    };
    gate(kFar, back);
    gate(kNear, on);
    world.Ball({1.5f, 0.5f, 14.5f}, Paint::Pack("GLOSSY").Tinted(Rgb(0.2f, 0.5f, 0.9f)))
        .Behave<PhysicsBehavior>()
        .Behave<SolidBehavior>();

    world.Player({1.5f, 0, 10}, 0);
    world.Camera({1.5f, 1, 15}, {40, 50, 0}, 2.5f);
    return world;
}

// ---------------------------------------------------------------------------------------------

WorldBuilder ConveyorDemo() {
    WorldBuilder world;
    Indoors(world, 0.4f).Ambient(1.2f).Reflections(0.6f);
    PaintedRoom(
        world, {-8, 0, -8}, {7, 3, 7},
        {Paint::Pack("BrickYellow"), Paint::Pack("Concrete"), Paint::Pack("MetalPlate"), Paint::Pack("MetalRusty")});
    CeilingLamp(world, {-1, 3, -1}, Rgb(1, 0.95f, 0.85f), 12);
    // A loop of belts round the middle, each a strip of tread with a layer above it that moves
    // whatever is in it along the belt.
    struct Belt {
        Vec3i min, max;
        int8_t direction;
    };
    const Belt belts[] = {
        {{-5, 0, -5}, {3, 0, -5}, Target::EAST},
        {{4, 0, -5}, {4, 0, 3}, Target::NORTH},
        {{-4, 0, 4}, {4, 0, 4}, Target::WEST},
        {{-5, 0, -4}, {-5, 0, 4}, Target::SOUTH},
    };
    for (const Belt& belt : belts) {
        world.Repaint(belt.min - Vec3i(0, 1, 0), belt.max - Vec3i(0, 1, 0), Paint::Pack("MetalTread"));
        world.Substance(belt.min, belt.max, Paint::Pack("Invisible"))
            .Sense<TouchSensor>()
            .Behave<MoveBehavior>([&](MoveBehavior& m) { m.target = Target(belt.direction), m.speed = 2; })
            .When(Condition::ON)
            .OnActivators();
    }
    // A raised bed inside the loop.
    world.Box({-3, 0, -3}, {2, 0, 2}, Paint::Pack("METAL").Tinted(Rgb(0.9f, 0.7f, 0.1f)))
        .Top(Paint::Pack("MetalPlate"))
        .Bevel(kSoft, BevelEdges::Top);
    // Cargo on the belts.
    world.Prop({-3.5f, 0, -5}, "Crate", 0).Behave<PhysicsBehavior>().Behave<SolidBehavior>();
    world.Prop({4.5f, 0, -1}, "Crate", 20).Behave<PhysicsBehavior>().Behave<SolidBehavior>();
    const std::array<Color, 4> colors{Rgb(0.9f, 0.3f, 0.2f), Rgb(0.2f, 0.6f, 0.9f), Rgb(0.3f, 0.8f, 0.3f),
                                      Rgb(0.95f, 0.8f, 0.2f)};
    for (int i = 0; i < 4; i++)
        world.Ball({-1.5f + 2 * i, 0.5f, 4.5f}, Paint::Pack("GLOSSY").Tinted(colors[size_t(i)]))
            .Behave<PhysicsBehavior>()
            .Behave<SolidBehavior>();
    world.Prop({-7, 0, 6}, "Crate", 5);
    world.Prop({6, 0, 6}, "Crate", 35);

    world.Player({-0.5f, 0, -5}, 90);
    world.Camera({0, 0, 0}, {50, 30, 0}, 2.4f);
    return world;
}

// ---------------------------------------------------------------------------------------------

WorldBuilder BallPitDemo() {
    WorldBuilder world;
    Indoors(world, 0.3f);
    PaintedRoom(world, {-8, 0, -8}, {7, 4, 7},
                {Paint::Pack("Plaster").Tinted(Rgb(0.7f, 0.85f, 0.95f)),
                 Paint::Pack("Carpet").Tinted(Rgb(0.85f, 0.35f, 0.4f)), kCeiling, Paint::Pack("WoodPlanks")});
    for (Vec3i lamp : {Vec3i{-4, 4, -4}, Vec3i{3, 4, 3}}) CeilingLamp(world, lamp, Rgb(1, 0.93f, 0.8f), 11);
    // The pit, two deep, with a soft rim.
    world.Box({-6, -3, -6}, {5, -2, 5}, Paint::Pack("Concrete"));
    world.Pit({-5, -2, -5}, {4, -1, 4}, Paint::Pack("Carpet").Tinted(Rgb(0.3f, 0.45f, 0.85f)));
    world.Repaint({-6, -1, -6}, {5, -1, 5}, Paint::Pack("Carpet").Tinted(Rgb(0.95f, 0.8f, 0.3f)));
    const std::array<Color, 6> colors{Rgb(0.95f, 0.25f, 0.2f), Rgb(0.2f, 0.55f, 0.95f), Rgb(0.3f, 0.85f, 0.3f),
                                      Rgb(1, 0.85f, 0.2f),     Rgb(0.8f, 0.35f, 0.9f),  Rgb(1, 0.55f, 0.15f)};
    int n = 0;
    for (int y = 0; y < 3; y++)
        for (int x = -5; x <= 4; x++)
            for (int z = -5; z <= 4; z++)
                world.Ball({x + 0.5f, -1.5f + y, z + 0.5f}, Paint::Pack("GLOSSY").Tinted(colors[size_t(n++ % 6)]))
                    .Behave<PhysicsBehavior>([](PhysicsBehavior& p) { p.density = 0.2f; })
                    .Behave<SolidBehavior>()
                    .Behave<CarryableBehavior>([](CarryableBehavior& c) { c.throwSpeed = 8; });
    world.Prop({-7, 0, 6}, "Crate", 10);
    world.Prop({6, 0, -7}, "Crate", 40);
    world.Box({5, 0, 5}, {6, 0, 6}, Paint::Pack("WoodPlanks")).Bevel(kRound, BevelEdges::Top);

    world.Player({0.5f, 0, -7}, 0);
    world.Camera({0, 0, 0}, {45, 35, 0}, 2.3f);
    return world;
}

// ---------------------------------------------------------------------------------------------

WorldBuilder ElevatorTutorialWorld() {
    WorldBuilder world;
    Indoors(world, 0.2f);
    const Paint wall = Paint::Pack("Plaster").Tinted(Rgb(0.92f, 0.88f, 0.8f));
    const Paint floor = Paint::Pack("WoodPlanks"), shaft = Paint::Pack("ConcretePanels");
    PaintedRoom(world, {-7, 0, -6}, {7, 13, 5}, {wall, floor, wall, Paint::Pack("WoodDark")});
    // Floors two and three, their tops at 5 and 10, round the shaft at x 0 to 2, z 0 to 2.
    for (int y : {4, 9}) {
        world.Box({-7, y, -6}, {-1, y, 5}, floor).Bottom(wall);
        world.Box({3, y, -6}, {7, y, 5}, floor).Bottom(wall);
        world.Box({0, y, -6}, {2, y, -1}, floor).Bottom(wall);
        world.Box({0, y, 3}, {2, y, 5}, floor).Bottom(wall);
        // Railings along each floor's edge, away from the shaft's doorway.
        world.Box({-7, y + 1, -6}, {-1, y + 1, -6}, Paint::Pack("WoodDark")).Bevel(kSoft, BevelEdges::Top);
    }
    // The shaft: walls on three sides, doorways at each floor on its -z side.
    world.Box({-1, 0, -1}, {-1, 13, 3}, shaft);
    world.Box({-1, 0, 3}, {3, 13, 3}, shaft);
    world.Box({3, 4, -1}, {3, 13, 3}, shaft);
    for (int y : {3, 8, 13}) world.Box({0, y, -1}, {2, y + (y == 13 ? 0 : 1), -1}, shaft);
    // The hidden room behind the shaft, for the objects that only do logic. No door leads in; its
    // far wall is the building's own, so the editor looks in from outside as into the building.
    world.Box({-1, 0, 3}, {3, 3, 5}, shaft);
    world.Room({0, 0, 4}, {2, 2, 5}, Paint::Pack("MetalPlate")).Floor(Paint::Pack("Grate"));
    world.Substance({0, 0, 4}, {0, 0, 4}, Paint::Pack("Arrow").Tinted(Rgb(0.3f, 0.9f, 0.3f)));
    world.Substance({2, 0, 4}, {2, 0, 4}, Paint::Pack("Arrow").Tinted(Rgb(0.95f, 0.3f, 0.25f)));
    world.Ball({1.5f, 0.5f, 5}, Paint::Pack("GLOSSY").Tinted(Rgb(0.9f, 0.1f, 0.1f)));

    // The elevator, in a pit so that its top is level with the first floor.
    world.Box({-1, -2, -1}, {3, -2, 3}, shaft);
    world.Pit({0, -1, 0}, {2, -1, 2}, shaft);
    world.Substance({0, -1, 0}, {2, -1, 2}, Paint::Pack("MetalTread")).Behave<SolidBehavior>();
    // Call buttons on the shaft's back wall, at a rider's hand: green Up, red Down.
    const Paint up = Paint::Pack("GLOSSY").Tinted(Rgb(0.2f, 0.8f, 0.3f));
    const Paint down = Paint::Pack("GLOSSY").Tinted(Rgb(0.9f, 0.2f, 0.2f));
    world.Substance({1, 1, 3}, {1, 1, 3}, up).Behave<SolidBehavior>();
    world.Substance({2, 6, 3}, {2, 6, 3}, up).Behave<SolidBehavior>();
    world.Substance({0, 6, 3}, {0, 6, 3}, down).Behave<SolidBehavior>();
    world.Substance({1, 11, 3}, {1, 11, 3}, down).Behave<SolidBehavior>();
    world.Prop({-5.5f, 0, -4.5f}, "Crate", 10);
    world.Prop({5.5f, 5, -4.5f}, "Tree");

    world.Player({1.5f, 0, -4}, 0);
    // Level with the first floor, looking into the shaft at its Up button.
    world.Camera({1.5f, 1.5f, 0}, {12, 20, 0}, 1.8f);
    return world;
}

std::vector<std::pair<std::string, std::function<WorldBuilder()>>> BuiltInWorlds() {
    return {
        {"Demos/doors", DoorsDemo},
        {"Demos/hovercraft", HovercraftDemo},
        {"Demos/ai", AIDemo},
        {"Demos/platforms", PlatformsDemo},
        {"Demos/shapes", ShapesDemo},
        {"Demos/logic", LogicDemo},
        {"Demos/impossible_hallway", ImpossibleHallwayDemo},
        {"Demos/conveyor", ConveyorDemo},
        {"Demos/ball_pit", BallPitDemo},
        {"Tutorials/advanced_game_logic_1", ElevatorTutorialWorld},
    };
}

}  // namespace zx::content
