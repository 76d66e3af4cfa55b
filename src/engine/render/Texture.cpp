#include "engine/render/Texture.h"

#include "engine/render/Gl.h"
#include "engine/render/GpuContext.h"

namespace zx::render {

Texture::Texture(int width, int height, bool mipmaps, bool linear)
    : width_(width), height_(height), mipmaps_(mipmaps), linear_(linear), image_(width, height) {
    if (width < 1 || height < 1) throw ImageError("a texture needs at least one pixel");
}

Texture::Texture(Image image, bool mipmaps, bool linear)
    : width_(image.Width()), height_(image.Height()), mipmaps_(mipmaps), linear_(linear), image_(std::move(image)) {
    if (image_.Empty()) throw ImageError("a texture needs at least one pixel");
}

Texture::Texture(int width, int height, bool linear, std::nullptr_t)
    : width_(width), height_(height), mipmaps_(false), linear_(linear) {}

Texture::~Texture() {
    if (gl_ && glEpoch_ == ContextEpoch()) glDeleteTextures(1, &gl_);
}

void Texture::SetPixel(int x, int y, Color32 c) {
    image_.Set(x, y, c);
    ++version_;
}

void Texture::SetPixels(Image image) {
    if (image.Empty()) throw ImageError("a texture needs at least one pixel");
    image_ = std::move(image);
    width_ = image_.Width(), height_ = image_.Height();
    ++version_;
}

void Texture::ApplySampling(bool hasMipmaps) {
    GLint mag = filter == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
    GLint min = mag;
    if (hasMipmaps)
        min = filter == FilterMode::Point      ? GL_NEAREST_MIPMAP_NEAREST
              : filter == FilterMode::Bilinear ? GL_LINEAR_MIPMAP_NEAREST
                                               : GL_LINEAR_MIPMAP_LINEAR;
    GLint w = wrap == WrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, mag);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, min);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, w);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, w);
    constexpr GLenum kMaxAnisotropy = 0x84FE;  // GL_TEXTURE_MAX_ANISOTROPY_EXT
    if (float a = gl::Anisotropy(); a > 0 && hasMipmaps && filter == FilterMode::Trilinear)
        glTexParameterf(GL_TEXTURE_2D, kMaxAnisotropy, a);
    glFilter_ = filter, glWrap_ = wrap;
}

unsigned Texture::GlName() {
    if (glEpoch_ != ContextEpoch()) gl_ = 0, glEpoch_ = ContextEpoch(), glVersion_ = 0;
    bool fresh = gl_ == 0;
    if (fresh) glGenTextures(1, &gl_);
    glBindTexture(GL_TEXTURE_2D, gl_);
    if (fresh || glVersion_ != version_) {
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, linear_ ? GL_RGBA8 : GL_SRGB8_ALPHA8, width_, height_, 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, image_.Pixels().data());
        if (mipmaps_) glGenerateMipmap(GL_TEXTURE_2D);
        glVersion_ = version_;
        ApplySampling(mipmaps_);
    } else if (glFilter_ != filter || glWrap_ != wrap) {
        ApplySampling(mipmaps_);
    }
    return gl_;
}

const std::shared_ptr<Texture>& Texture::White() {
    static auto white = [] {
        auto t = std::make_shared<Texture>(Image(1, 1, {255, 255, 255, 255}), false);
        t->name = "white";
        return t;
    }();
    return white;
}

const std::shared_ptr<Texture>& Texture::FlatNormal() {
    static auto flat = [] {
        auto t = std::make_shared<Texture>(Image(1, 1, {128, 128, 255, 255}), false, true);
        t->name = "flat normal";
        return t;
    }();
    return flat;
}

}  // namespace zx::render
