// A glow around its entity's origin, added over whatever lies behind it, switched with the
// behavior. The glow lights nothing: a Light beside it does that.
#pragma once

#include "base/Handle.h"
#include "engine/render/Color.h"
#include "engine/render/Light.h"
#include "game/activation/BehaviorComponent.h"
#include "game/activation/Generic.h"

namespace zx {

class HaloComponent;

class HaloBehavior final : public GenericEntityBehavior<HaloBehavior, HaloComponent> {
public:
    static const BehaviorType objectType;

    float size = 3;  // radius of the glow
    Color color = Color::White();

    const BehaviorType& BehaviorObjectType() const override { return objectType; }
    PropertyList Properties() override;
};

class HaloComponent final : public BehaviorComponent<HaloComponent, HaloBehavior> {
public:
    /// The renderer shows a glow of this intensity in exactly the colour picked.
    static constexpr float INTENSITY = 1.4f;

    Handle<render::Light> lightComponent;

    /// The glow object: a point light that draws its halo and lights nothing. Off at first.
    static render::Light& MakeHaloObject(SceneObject& parent);

protected:
    void Start() override;
    void BehaviorEnabled() override;
    void BehaviorDisabled() override;
    void OnDestroy() override;
};

}  // namespace zx
