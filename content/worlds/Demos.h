// The demo worlds that the help screen opens, each a small finished place that shows one thing
// the game can do, made only of what a user can make in the editor; and the world that the
// elevator tutorial starts from.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "WorldBuilder.h"

namespace zx::content {

/// Four doorways in a wall across a hall: a door that slides up as the player comes near, one
/// that swings open on its hinge, one that opens for a while after its floor button is pressed,
/// and a locked one that opens for good once the golden key is carried to its lock.
WorldBuilder DoorsDemo();
/// A lake with a jetty and a hovercraft beside it, which the player boards and steers.
WorldBuilder HovercraftDemo();
/// A garden of characters: some wander, one follows the player and hurts on touch, and some flee.
WorldBuilder AIDemo();
/// A short course over lava: a lift, a sliding bridge, coins on the way and a goal at the end.
WorldBuilder PlatformsDemo();
/// A gallery of shapes made from bevels: arches, columns, spheres, stairs and ramps.
WorldBuilder ShapesDemo();
/// Floor buttons that drive AND, OR and NOT gates, a latch and a counter, each shown by a lamp.
WorldBuilder LogicDemo();
/// A hallway that never ends: its far end leads, unseen, back to its start.
WorldBuilder ImpossibleHallwayDemo();
/// Belts that carry crates, balls and the player round a factory floor.
WorldBuilder ConveyorDemo();
/// A pit of a few hundred balls to wade through, pick up and throw.
WorldBuilder BallPitDemo();

/// Three floors exactly 5 apart joined by an elevator in a shaft, with Up and Down call buttons,
/// a hidden room beside the shaft holding the Up and Down arrow cubes, and a red ball; nothing is
/// wired, since the tutorial has the user do it.
WorldBuilder ElevatorTutorialWorld();

/// Every demo and tutorial world by its resource name ("Demos/doors"), in the help screen's order.
std::vector<std::pair<std::string, std::function<WorldBuilder()>>> BuiltInWorlds();

}  // namespace zx::content
