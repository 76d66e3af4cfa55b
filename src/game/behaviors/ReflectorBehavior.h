// Reflections captured around its entity: a box of side `size` in which shiny surfaces mirror
// the surroundings. Captured once each time the behavior turns on, or every frame when real-time
// (expensive). An editor preview captures again whenever it is moved.
#pragma once

#include "base/Handle.h"
#include "base/Math.h"
#include "engine/render/ReflectionProbe.h"
#include "game/activation/BehaviorComponent.h"
#include "game/activation/Generic.h"

namespace zx {

class ReflectorComponent;

class ReflectorBehavior final : public GenericEntityBehavior<ReflectorBehavior, ReflectorComponent> {
public:
    static const BehaviorType objectType;

    float size = 35;
    float intensity = 1;
    bool realtime = false;

    const BehaviorType& BehaviorObjectType() const override { return objectType; }
    PropertyList Properties() override;
};

class ReflectorComponent final : public BehaviorComponent<ReflectorComponent, ReflectorBehavior> {
public:
    Handle<render::ReflectionProbe> probe;
    Vec3 prevPos{0};

protected:
    void Start() override;
    void Update() override;
    void BehaviorEnabled() override;
    void BehaviorDisabled() override;
    void OnDestroy() override;

private:
    bool IsPreview() const;
};

}  // namespace zx
