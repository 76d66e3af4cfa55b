/*
 * Turns the camera object's pose, its lens values and its viewport into left-handed matrices, and
 * converts between world points and pixels. PixelSize feeds the aspect and both conversions, so
 * they agree on one viewport.
 */
#include "engine/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/SceneObject.h"

namespace zx::render {

namespace {
Vec2i& Screen() {
    // Shared by every camera without a target.
    static Vec2i size{1280, 720};
    return size;
}
}  // namespace

void Camera::SetScreenSize(Vec2i size) {
    if (size.x > 0 && size.y > 0) Screen() = size;
}
Vec2i Camera::ScreenSize() {
    return Screen();
}

Vec2 Camera::PixelSize() const {
    Vec2 full = target ? Vec2(float(target->Width()), float(target->Height())) : Vec2(Screen());
    // The floor of one pixel keeps Aspect from dividing by zero.
    return {std::max(1.0f, full.x * viewport.width), std::max(1.0f, full.y * viewport.height)};
}

float Camera::Aspect() const {
    Vec2 size = PixelSize();
    return size.x / size.y;
}

Mat4 Camera::ViewMatrix() const {
    const SceneObject& o = Object();
    Vec3 eye = o.Position();
    return glm::lookAtLH(eye, eye + o.Forward(), o.Up());
}

Mat4 Camera::ProjectionMatrix() const {
    float fov = glm::clamp(fieldOfView, 1.0f, 179.0f) * kDeg2Rad;
    float n = std::max(nearClip, 1e-4f);
    // Keeps the depth range from collapsing: near 1 with far 0.5 gives far 1.001.
    float f = std::max(farClip, n * 1.001f);
    return glm::perspectiveLH_NO(fov, Aspect(), n, f);
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    Vec4 clip = ViewProjection() * Vec4(world, 1);
    Vec2 size = PixelSize();
    // A point level with the eye has w near 0, which can't be divided by. Behind the camera x and
    // y come out mirrored, so check that the returned z is positive.
    float w = std::abs(clip.w) > 1e-12f ? clip.w : 1e-12f;
    Vec2 ndc = Vec2(clip) / w;
    Vec3 view = Vec3(ViewMatrix() * Vec4(world, 1));
    return {(ndc.x * 0.5f + 0.5f) * size.x, (0.5f - ndc.y * 0.5f) * size.y, view.z};
}

Ray Camera::ScreenPointToRay(Vec2 pixel) const {
    Vec2 size = PixelSize();
    // Pixel y runs downward, so it is flipped: (0, 0) becomes (-1, 1).
    Vec2 ndc{pixel.x / size.x * 2 - 1, 1 - pixel.y / size.y * 2};
    Mat4 inverse = glm::inverse(ViewProjection());
    // Depths -1 and 1 are the near and far planes of this projection.
    Vec4 a = inverse * Vec4(ndc, -1, 1), b = inverse * Vec4(ndc, 1, 1);
    Vec3 nearPoint = Vec3(a) / a.w, farPoint = Vec3(b) / b.w;
    return {nearPoint, SafeNormalize(farPoint - nearPoint)};
}

void Camera::OnEnable() {
    RenderSystem::Of(GetScene()).Add(*this);
}
void Camera::OnDisable() {
    if (auto* s = GetScene().GetSystem<RenderSystem>()) s->Remove(*this);
}

}  // namespace zx::render
