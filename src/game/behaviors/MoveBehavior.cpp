#include "game/behaviors/MoveBehavior.h"

#include <algorithm>

#include "engine/scene/Engine.h"
#include "game/behaviors/BehaviorTypes.h"

namespace zx {

const BehaviorType MoveBehavior::objectType =
    MakeBehaviorType<MoveBehavior>("Move", &GUIStringSet::MoveName, &GUIStringSet::MoveDesc,
                                   &GUIStringSet::MoveLongDesc, "arrow-right-bold-box-outline", DynamicRule());

PropertyList MoveBehavior::Properties() {
    return Property::JoinProperties(
        EntityBehavior::Properties(),
        {
            Field("vel", &GUIStringSet::PropSpeed, &MoveBehavior::speed, PropertyGUIs::Float),
            Field("dir", &GUIStringSet::PropToward, &MoveBehavior::target, PropertyGUIs::Target),
        });
}

void MoveComponent::BehaviorEnabled() {
    // The pick is shared by every component made from this behavior.
    behavior->target.PickRandom(GetEngine().random);
}

Vec3 MoveComponent::GetTranslateFixed() {
    Vec3 direction = behavior->target.DirectionFrom(Object());
    float distance = behavior->target.DistanceFrom(Object());
    float step = behavior->speed * Time::Current().fixedDeltaTime;
    // A negative step moves away; min() keeps an entity target from being overshot.
    return direction * std::min(distance, step);
}

}  // namespace zx
