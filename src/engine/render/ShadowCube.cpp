/*
 * Keeps one depth cube map and one framebuffer, and points that framebuffer at a single face for
 * each BindFace call. A caller draws six times, pairing BindFace with FaceViewProjection for the
 * same face index. The GL names belong to the context epoch they were made in, and the size is
 * remembered so that storage is made anew only when it changes.
 */
#include "engine/render/ShadowCube.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/GpuContext.h"

namespace zx::render {

Mat4 ShadowCube::FaceViewProjection(int face, Vec3 position, float nearClip, float farClip) {
    // Rows: the direction that runs along the face's s, along its t, and out of it (GL's table).
    static const Vec3 kRows[6][3] = {
        {{0, 0, -1}, {0, -1, 0}, {1, 0, 0}}, {{0, 0, 1}, {0, -1, 0}, {-1, 0, 0}}, {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
        {{1, 0, 0}, {0, 0, -1}, {0, -1, 0}}, {{1, 0, 0}, {0, -1, 0}, {0, 0, 1}},  {{-1, 0, 0}, {0, -1, 0}, {0, 0, -1}},
    };
    Mat4 view(1);
    // glm indexes by column first, hence the swapped indices. For face 0 a point 2 units along +X
    // from the light gets view depth 2.
    for (int row = 0; row < 3; row++)
        for (int col = 0; col < 3; col++) view[col][row] = kRows[face][row][col];
    view = view * glm::translate(Mat4(1), -position);
    return glm::perspectiveLH_NO(glm::radians(90.0f), 1.0f, nearClip, farClip) * view;
}

ShadowCube::~ShadowCube() {
    // After a context change the old names may belong to other objects, so they are dropped, not
    // deleted.
    if (texture_ && epoch_ == ContextEpoch()) {
        glDeleteFramebuffers(1, &framebuffer_);
        glDeleteTextures(1, &texture_);
    }
}

void ShadowCube::BindFace(int face, int resolution) {
    if (epoch_ != ContextEpoch()) texture_ = framebuffer_ = 0, resolution_ = 0, epoch_ = ContextEpoch();
    if (!texture_) {
        glGenTextures(1, &texture_);
        glGenFramebuffers(1, &framebuffer_);
    }
    if (resolution_ != resolution) {
        glBindTexture(GL_TEXTURE_CUBE_MAP, texture_);
        for (int i = 0; i < 6; i++)
            glTexImage2D(GLenum(GL_TEXTURE_CUBE_MAP_POSITIVE_X + i), 0, GL_DEPTH_COMPONENT24, resolution, resolution, 0,
                         GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, nullptr);
        glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_WRAP_R, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
        glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
        resolution_ = resolution;
        // New storage holds no picture, so the old signature must not vouch for it.
        signature = 0;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GLenum(GL_TEXTURE_CUBE_MAP_POSITIVE_X + face), texture_,
                           0);
    GLenum none = GL_NONE;
    // A framebuffer with depth alone must have its colour output switched off.
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
    glViewport(0, 0, resolution, resolution);
}

}  // namespace zx::render
