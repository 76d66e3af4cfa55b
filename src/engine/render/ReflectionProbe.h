// A box in which shiny surfaces reflect what is around the probe, with a strength of their own,
// outranking the scene's sky and reflection intensity. The probe captures the scene from its
// centre into a small cube map when asked (RequestRender), or every frame. Which probe applies
// is chosen for the eye of each camera: the smallest box that holds it.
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
    /// Whether it has been captured at least once.
    bool Captured() const { return captured_; }
    /// How many times it has been captured.
    int Captures() const { return captures_; }

    static constexpr int kResolution = 128;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class RenderSystem;
    void BindFace(int face);

    bool pending_ = true;
    bool captured_ = false;
    int captures_ = 0;
    unsigned cube_ = 0, framebuffer_ = 0, depth_ = 0;
    uint64_t epoch_ = 0;
};

}  // namespace zx::render
