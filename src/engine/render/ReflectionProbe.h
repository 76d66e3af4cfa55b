// A box in which shiny surfaces reflect with a strength of their own, outranking the scene's
// reflection intensity. For now a probe reflects the scene's sky, scaled by `intensity`; it does
// not yet capture the objects around it, so RequestRender only marks it.
#pragma once

#include "base/Math.h"
#include "engine/scene/Component.h"

namespace zx::render {

class ReflectionProbe : public Component {
public:
    Vec3 size{1000};  // the box, centred on the object, in world units
    float intensity = 1;
    bool everyFrame = false;  // otherwise rendered on request

    /// Asks for the probe to be rendered again at the next frame.
    void RequestRender() { pending_ = true; }
    bool RenderPending() const { return pending_ || everyFrame; }
    bool Contains(Vec3 point) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class RenderSystem;
    bool pending_ = true;
};

}  // namespace zx::render
