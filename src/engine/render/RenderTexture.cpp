/*
 * Gives a texture its own framebuffer and depth buffer, so that a scene can be drawn into it and
 * then sampled. Nothing is allocated on the GPU until GlName, BindFramebuffer or Read calls Make,
 * which rebuilds the storage when the size version or the context epoch has moved on. A GL context
 * must therefore be current for those calls, but Resize needs none.
 */
#include "engine/render/RenderTexture.h"

#include "engine/render/Framebuffer.h"
#include "engine/render/Gl.h"
#include "engine/render/GpuContext.h"

namespace zx::render {

RenderTexture::RenderTexture(int width, int height) : Texture(width, height, false, nullptr) {
    if (width < 1 || height < 1 || width > Image::kMaxSide || height > Image::kMaxSide)
        throw ImageError("a render texture needs a size from 1 to 8192 on a side");
    filter = FilterMode::Bilinear;
    wrap = WrapMode::Clamp;
}

RenderTexture::~RenderTexture() {
    // After a change of context the old names mean nothing, and deleting them could destroy
    // unrelated objects that carry the same numbers in the new one.
    if (glEpoch_ == ContextEpoch()) {
        if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
        if (depth_) glDeleteRenderbuffers(1, &depth_);
    }
}

void RenderTexture::Resize(int width, int height) {
    if (width == width_ && height == height_) return;
    width_ = width, height_ = height;
    // The new version makes the next Make allocate storage again under the same GL names.
    ++version_;
}

void RenderTexture::Make() {
    // Names from an earlier context are forgotten, not deleted, and zero makes the block below
    // generate new ones.
    if (glEpoch_ != ContextEpoch()) gl_ = framebuffer_ = depth_ = 0, glEpoch_ = ContextEpoch();
    if (gl_ && glVersion_ == version_) return;
    if (!gl_) {
        glGenTextures(1, &gl_);
        glGenRenderbuffers(1, &depth_);
        glGenFramebuffers(1, &framebuffer_);
    }
    glBindTexture(GL_TEXTURE_2D, gl_);
    // sRGB storage: the shaders write linear colour and the hardware encodes it.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_SRGB8_ALPHA8, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    ApplySampling(false);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width_, height_);
    GLint previous = 0;
    // Make can run from GlName while another framebuffer is being drawn into, so that binding is
    // put back afterwards.
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, gl_, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
    glBindFramebuffer(GL_FRAMEBUFFER, GLuint(previous));
    glVersion_ = version_;
}

unsigned RenderTexture::GlName() {
    Make();
    glBindTexture(GL_TEXTURE_2D, gl_);
    // Catches a filter or wrap changed since sampling was last applied, without allocating the
    // storage again.
    if (glFilter_ != filter || glWrap_ != wrap) ApplySampling(false);
    return gl_;
}

void RenderTexture::BindFramebuffer() {
    Make();
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
}

}  // namespace zx::render

namespace zx::render {

Image RenderTexture::Read() {
    // Read in the middle of a frame (a thumbnail), so whatever is drawn next goes where it went.
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    BindFramebuffer();
    Image image = ReadPixels(0, 0, width_, height_);
    glBindFramebuffer(GL_FRAMEBUFFER, GLuint(previous));
    return image;
}

}  // namespace zx::render
