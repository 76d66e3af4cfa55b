// Capturing reflection probes: the scene drawn from the probe's centre into its six faces.
#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/ReflectionProbe.h"
#include "engine/render/RenderInternals.h"
#include "engine/render/StaticBatcher.h"
#include "engine/scene/SceneObject.h"

namespace zx::render {

using namespace detail;

void RenderSystem::CaptureProbe(ReflectionProbe& probe) {
    GLint framebuffer = 0, viewport[4] = {};
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &framebuffer);
    glGetIntegerv(GL_VIEWPORT, viewport);
    Vec3 centre = probe.Object().Position();
    const float farClip = std::max(1.0f, glm::length(probe.size));
    for (int face = 0; face < 6; face++) {
        View v;
        // The face's matrix split into a view and a projection, as the sky needs its inverse.
        v.projection = glm::perspectiveLH_NO(glm::radians(90.0f), 1.0f, 0.05f, farClip);
        v.view = glm::inverse(v.projection) * ShadowCube::FaceViewProjection(face, centre, 0.05f, farClip);
        v.eye = centre;
        v.probe = &probe;
        v.face = face;
        DrawView(v);
    }
    glBindTexture(GL_TEXTURE_CUBE_MAP, probe.cube_);
    glGenerateMipmap(GL_TEXTURE_CUBE_MAP);
    probe.captured_ = true;
    probe.captures_++;
    probe.pending_ = false;
    glBindFramebuffer(GL_FRAMEBUFFER, GLuint(framebuffer));
    glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
}

}  // namespace zx::render
