/*
 * Turns a target into a direction, a distance or a label, as seen from an acting object. An entity
 * that resolves wins over the direction code; once its reference has emptied, the code decides,
 * which is NO_DIRECTION for a target made from an entity. PickRandom has to run before a RANDOM
 * target has a direction, and the pick is reused until the next call.
 */
#include "world/entities/Target.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/Random.h"
#include "engine/scene/SceneObject.h"
#include "ui/texts/GUIStringSet.h"
#include "world/entities/Entity.h"

namespace zx {

namespace {

// Faces are numbered -X, +X, -Y, +Y, -Z, +Z.
Vec3 FaceVector(int face) {
    switch (face) {
        case 0: return {-1, 0, 0};
        case 1: return {1, 0, 0};
        case 2: return {0, -1, 0};
        case 3: return {0, 1, 0};
        case 4: return {0, 0, -1};
        case 5: return {0, 0, 1};
        default: return {0, 0, 0};
    }
}

// Degrees from 0 to 180; 0 when either vector is too short to have a direction.
float AngleBetween(Vec3 a, Vec3 b) {
    float lengths = std::sqrt(glm::dot(a, a) * glm::dot(b, b));
    if (lengths < 1e-15f) return 0;
    // Rounding can push the quotient slightly past 1, where acos would return NaN, hence the
    // clamp.
    return std::acos(std::clamp(glm::dot(a, b) / lengths, -1.0f, 1.0f)) * kRad2Deg;
}

}  // namespace

void Target::PickRandom(Random& random) {
    if (direction != RANDOM) return;
    float angle = random.Range(0, 6.2831855f);
    // Cosine and sine on X and Z already give unit length, so no normalizing is needed.
    randomDirection = {std::cos(angle), 0, std::sin(angle)};
}

Vec3 Target::DirectionFrom(const SceneObject& from) const {
    if (entityRef.GetEntity()) {
        EntityPlayComponent* c = entityRef.GetComponent();
        return c ? SafeNormalize(c->PlayPosition() - from.Position()) : Vec3(0);
    }
    if (direction == RANDOM) return randomDirection;
    // -1 has every bit set, LOCAL_BIT included, so it is dealt with before that bit is tested.
    if (direction == NO_DIRECTION) return Vec3(0);
    // Example: code 11 is LOCAL_BIT with UP; masking leaves 3, the vector (0, 1, 0), which the
    // object's rotation turns into world axes.
    if (direction & LOCAL_BIT) return from.Rotation() * FaceVector(direction & ~LOCAL_BIT);
    return FaceVector(direction);
}

float Target::DistanceFrom(const SceneObject& from) const {
    if (entityRef.GetEntity()) {
        EntityPlayComponent* c = entityRef.GetComponent();
        return c ? glm::length(c->PlayPosition() - from.Position()) : 0.0f;
    }
    if (direction == NO_DIRECTION) return 0;
    return std::numeric_limits<float>::infinity();
}

bool Target::MatchesDirection(const SceneObject& from, Vec3 towards) const {
    Vec3 d = DirectionFrom(from);
    // The comparison is strict, so exactly 45 degrees does not match.
    return d == Vec3(0) || AngleBetween(d, towards) < 45;
}

std::string Target::ToString(const GUIStringSet& strings) const {
    if (Entity* entity = entityRef.GetEntity()) return entity->ToString(strings);
    std::string text(strings.EntityRefNone());
    switch (direction & ~LOCAL_BIT) {
        case WEST: text = strings.West(); break;
        case EAST: text = strings.East(); break;
        case DOWN: text = strings.Down(); break;
        case UP: text = strings.Up(); break;
        case SOUTH: text = strings.South(); break;
        case NORTH: text = strings.North(); break;
        case RANDOM: text = strings.TargetRandom(); break;
        default: break;
    }
    // Without the first test, NO_DIRECTION would have its "none" text wrapped as a local
    // direction.
    if (direction != NO_DIRECTION && (direction & LOCAL_BIT)) text = strings.TargetLocalDirection(text);
    return text;
}

}  // namespace zx
