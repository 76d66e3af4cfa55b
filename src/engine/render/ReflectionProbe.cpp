/*
 * Gives a probe its cube map, with one framebuffer and depth buffer for all faces, made when a
 * face is first bound and again after a context change. Enabling and disabling the component
 * enters and removes it in the scene's RenderSystem, the friend class that can reach BindFace.
 */
#include "engine/render/ReflectionProbe.h"

#include "engine/render/Gl.h"
#include "engine/render/GpuContext.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/SceneObject.h"

namespace zx::render {

// The box ignores the object's rotation and includes its border: with a width of 10, a point 5
// away is inside.
bool ReflectionProbe::Contains(Vec3 point) const {
    Vec3 d = glm::abs(point - Object().Position());
    return glm::all(glm::lessThanEqual(d, size * 0.5f));
}

void ReflectionProbe::BindFace(int face) {
    // Names from an old context mean nothing in the new one, and the captured image is lost with
    // them.
    if (epoch_ != ContextEpoch()) cube_ = framebuffer_ = depth_ = 0, captured_ = false, epoch_ = ContextEpoch();
    if (!cube_) {
        glGenTextures(1, &cube_);
        glBindTexture(GL_TEXTURE_CUBE_MAP, cube_);
        for (int i = 0; i < 6; i++)
            glTexImage2D(GLenum(GL_TEXTURE_CUBE_MAP_POSITIVE_X + i), 0, GL_SRGB8_ALPHA8, kResolution, kResolution, 0,
                         GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
        glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_WRAP_R, GL_CLAMP_TO_EDGE);
        // Allocates the smaller levels that the mipmap filter needs for the texture to be
        // complete.
        glGenerateMipmap(GL_TEXTURE_CUBE_MAP);
        glGenRenderbuffers(1, &depth_);
        glBindRenderbuffer(GL_RENDERBUFFER, depth_);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, kResolution, kResolution);
        glGenFramebuffers(1, &framebuffer_);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GLenum(GL_TEXTURE_CUBE_MAP_POSITIVE_X + face), cube_,
                           0);
    // All faces share this depth buffer, so it must be cleared between them.
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
}

void ReflectionProbe::OnEnable() {
    RenderSystem::Of(GetScene()).Add(*this);
}
void ReflectionProbe::OnDisable() {
    if (auto* s = GetScene().GetSystem<RenderSystem>()) s->Remove(*this);
}

}  // namespace zx::render
