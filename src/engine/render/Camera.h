// A point of view that the render system draws every frame: perspective, looking along its
// object's +Z with +Y up (left-handed). Cameras draw in order of `depth`, into the screen or
// into `target`.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/render/Color.h"
#include "engine/scene/Component.h"

namespace zx::render {

class RenderTexture;

enum class ClearMode { Sky, SolidColor, DepthOnly, Nothing };

struct Ray {
    Vec3 origin{0}, direction{0, 0, 1};
};

class Camera : public Component {
public:
    float fieldOfView = 60;  // vertical, degrees
    float nearClip = 0.1f, farClip = 500;
    ClearMode clear = ClearMode::Sky;
    Color background{0.2f, 0.22f, 0.25f, 1};
    int depth = 0;                          // lower depths draw first
    uint32_t cullingMask = ~0u;             // bit n set: draws objects on layer n
    Rect viewport{0, 0, 1, 1};              // part of the target, in 0..1 from the bottom left
    std::shared_ptr<RenderTexture> target;  // none: the screen
    /// Visibility notifications are taken from this camera's view alone.
    bool visibilitySource = true;

    /// Width over height of what the camera draws into; the screen's size is that of the last
    /// frame drawn (1280x720 before the first).
    float Aspect() const;
    Vec2 PixelSize() const;
    Mat4 ViewMatrix() const;
    Mat4 ProjectionMatrix() const;
    Mat4 ViewProjection() const { return ProjectionMatrix() * ViewMatrix(); }

    /// Screen pixels from the top left, and depth in world units along the view.
    Vec3 WorldToScreenPoint(Vec3 world) const;
    /// The ray from the eye through a screen pixel (from the top left).
    Ray ScreenPointToRay(Vec2 pixel) const;

    /// The size of the screen as the renderer last saw it.
    static void SetScreenSize(Vec2i size);
    static Vec2i ScreenSize();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace zx::render
