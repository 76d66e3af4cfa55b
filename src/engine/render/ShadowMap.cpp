/*
 * Fits an orthographic light view around the camera's view and owns the depth texture it is drawn
 * into. Fit must run before BindForDrawing, which takes its resolution from there, and before the
 * matrices are read. The GL objects are made on first use and again after a context change.
 */
#include "engine/render/ShadowMap.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/Camera.h"
#include "engine/render/GpuContext.h"
#include "engine/scene/SceneObject.h"

namespace zx::render {

namespace {
// Casters up to this far beyond the sphere, towards the sun, still throw shadows into it.
constexpr float kCasterReach = 150;
}  // namespace

void ShadowMap::Fit(const Camera& camera, Vec3 lightDirection, float distance, int resolution) {
    resolution_ = glm::clamp(resolution, 256, 4096);
    float n = std::max(camera.nearClip, 0.01f);
    float f = std::max(std::min(camera.farClip, distance), n + 0.1f);
    float tanY = std::tan(glm::clamp(camera.fieldOfView, 1.0f, 179.0f) * kDeg2Rad * 0.5f);
    float tanX = tanY * camera.Aspect();
    // The smallest sphere through the far corners of the slice that stays centred on the view
    // axis: its radius depends on the lens alone.
    float corner2 = tanX * tanX + tanY * tanY;
    // The axis point equally far from near and far corners, but never beyond the far plane. A
    // square 90 degree lens has corner2 = 2, so 1.5 * (n + f) passes f and f is used.
    float centreDepth = std::min(f, 0.5f * (n + f) * (1 + corner2));
    Vec3 farCorner{tanX * f, tanY * f, f};
    float radius = glm::length(farCorner - Vec3(0, 0, centreDepth));
    // Rounding up to sixteenths keeps float noise from changing the texel size: 10.01 becomes
    // 10.0625.
    radius = std::ceil(radius * 16) / 16;

    const SceneObject& eye = camera.Object();
    Vec3 centre = eye.Position() + eye.Forward() * centreDepth;
    Vec3 dir = SafeNormalize(lightDirection);
    if (dir == Vec3(0)) dir = -kUp;
    // A nearly vertical light would be parallel to kUp, and lookAt would have no sideways axis.
    Vec3 up = std::abs(dir.y) > 0.99f ? kForward : kUp;
    // Looking from the origin, not from the centre, gives a texel grid fixed in the world for the
    // snapping below.
    Mat4 view = glm::lookAtLH(Vec3(0), dir, up);
    Vec3 c = Vec3(view * Vec4(centre, 1));
    texel_ = 2 * radius / float(resolution_);
    // With radius 32 and 2048 texels a texel is 0.03125, so x = 1.05 snaps to 1.03125.
    c.x = std::floor(c.x / texel_) * texel_;
    c.y = std::floor(c.y / texel_) * texel_;
    depthRange_ = 2 * radius + kCasterReach;
    Mat4 projection = glm::orthoLH_NO(c.x - radius, c.x + radius, c.y - radius, c.y + radius,
                                      c.z - radius - kCasterReach, c.z + radius);
    lightViewProj_ = projection * view;
}

Mat4 ShadowMap::TextureMatrix() const {
    // Halves, then shifts by 0.5: clip -1 to 1 becomes 0 to 1.
    Mat4 bias = glm::translate(Mat4(1), Vec3(0.5f)) * glm::scale(Mat4(1), Vec3(0.5f));
    return bias * lightViewProj_;
}

ShadowMap::~ShadowMap() {
    if (framebuffer_ && epoch_ == ContextEpoch()) {
        glDeleteFramebuffers(1, &framebuffer_);
        glDeleteTextures(1, &texture_);
    }
}

void ShadowMap::BindForDrawing() {
    // Names from an earlier context are forgotten without deleting them, and everything is made
    // again.
    if (epoch_ != ContextEpoch()) texture_ = framebuffer_ = 0, madeResolution_ = 0, epoch_ = ContextEpoch();
    if (!framebuffer_) {
        glGenTextures(1, &texture_);
        glGenFramebuffers(1, &framebuffer_);
    }
    if (madeResolution_ != resolution_) {
        glBindTexture(GL_TEXTURE_2D, texture_);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, resolution_, resolution_, 0, GL_DEPTH_COMPONENT,
                     GL_UNSIGNED_INT, nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture_, 0);
        GLenum none = GL_NONE;
        glDrawBuffers(1, &none);
        glReadBuffer(GL_NONE);
        madeResolution_ = resolution_;
        signature = 0;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(0, 0, resolution_, resolution_);
}

}  // namespace zx::render
