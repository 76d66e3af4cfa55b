// A point light at its entity's origin (a substance's pivot), switched with the behavior. Older
// worlds could ask a light for a glow as well ("hal"); the reader turns that into a Halo.
#pragma once

#include "base/Handle.h"
#include "engine/render/Color.h"
#include "engine/render/Light.h"
#include "game/activation/BehaviorComponent.h"
#include "game/activation/Generic.h"

namespace zx {

class LightComponent;

class LightBehavior final : public GenericEntityBehavior<LightBehavior, LightComponent> {
public:
    static const BehaviorType objectType;

    float size = 10;  // range in world units
    float intensity = 1;
    Color color = Color::White();
    bool shadows = false;
    bool halo = false;  // read from older worlds only

    const BehaviorType& BehaviorObjectType() const override { return objectType; }
    PropertyList Properties() override;
    PropertyList DeprecatedProperties() override;
};

class LightComponent final : public BehaviorComponent<LightComponent, LightBehavior> {
public:
    Handle<render::Light> lightComponent;

protected:
    void Start() override;
    void BehaviorEnabled() override;
    void BehaviorDisabled() override;
    void OnDestroy() override;
};

}  // namespace zx
