// What a motion, a force or a direction filter aims at: an entity, one of the six axis
// directions (in world axes, or in the acting object's own axes with LOCAL_BIT), a random
// horizontal direction, or nothing.
//
// Direction codes 0 to 5 are the face numbers: -X, +X, -Y, +Y, -Z, +Z, so a code names the
// outward direction of that face.
#pragma once

#include <cstdint>
#include <string>

#include "base/Math.h"
#include "world/entities/EntityReference.h"

namespace zx {

class GUIStringSet;
class Random;
class SceneObject;

struct Target {
    static constexpr int8_t WEST = 0;   // -X
    static constexpr int8_t EAST = 1;   // +X
    static constexpr int8_t DOWN = 2;   // -Y
    static constexpr int8_t UP = 3;     // +Y
    static constexpr int8_t SOUTH = 4;  // -Z
    static constexpr int8_t NORTH = 5;  // +Z
    static constexpr int8_t RANDOM = 6;
    static constexpr int8_t LOCAL_BIT = 8;
    static constexpr int8_t NO_DIRECTION = -1;

    EntityReference entityRef;        // empty when the target is a direction
    int8_t direction = NO_DIRECTION;  // NO_DIRECTION when the target is an entity
    Vec3 randomDirection{0};          // last pick for RANDOM; not stored

    /// No target: as a reader makes it before it fills the fields.
    Target() = default;
    /// The entity (which gets a GUID now if it has none); no entity gives no target.
    explicit Target(Entity* entity) : entityRef(entity) {}
    /// A direction code, optionally with LOCAL_BIT.
    explicit Target(int direction) : direction(int8_t(direction)) {}

    /// For RANDOM only: picks a new horizontal direction, at an angle uniform in [0, 2pi].
    void PickRandom(Random& random);

    /// The unit direction from `from` towards the target, in world axes; zero for no target, for
    /// an entity without a live play component, or for RANDOM before a pick.
    Vec3 DirectionFrom(const SceneObject& from) const;
    /// Distance to the target entity (0 without a live component); infinite for a direction,
    /// which is never reached; 0 for no target.
    float DistanceFrom(const SceneObject& from) const;
    /// True when the direction to the target is zero or within 45 degrees of `direction`; a zero
    /// `direction` matches every target.
    bool MatchesDirection(const SceneObject& from, Vec3 direction) const;

    /// The entity's name, or the direction's text, in `strings`.
    std::string ToString(const GUIStringSet& strings) const;

    bool operator==(const Target&) const = default;
};

}  // namespace zx
