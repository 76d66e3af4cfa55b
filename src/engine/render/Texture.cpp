#include "engine/render/Texture.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <vector>

#include "engine/render/Gl.h"
#include "engine/render/GpuContext.h"

namespace zx::render {

namespace {

bool PowerOfTwo(int n) {
    return (n & (n - 1)) == 0;
}

/// The exact sRGB curve, from an encoded value to linear light, both from 0 to 1.
double SrgbToLinear(double s) {
    return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
}

/// The linear light of each sRGB byte, and the sums of four at which the nearest byte of their
/// mean goes up: the box filter in linear light, with each sum compared exactly instead of encoded
/// through the curve for every texel.
struct SrgbAverager {
    double linear[256];
    double rise[257];  // rise[v]: the least sum of four whose nearest byte is v
    // The byte below or at the sum, by bins narrower than the least step between two rises.
    static constexpr int kBins = 1 << 14;
    uint8_t below[kBins + 1];

    SrgbAverager() {
        for (int v = 0; v < 256; v++) linear[v] = SrgbToLinear(v / 255.0);
        rise[0] = -1, rise[256] = 5;
        for (int v = 1; v < 256; v++) rise[v] = 4 * SrgbToLinear((v - 0.5) / 255.0);
        for (int b = 0, v = 0; b <= kBins; b++) {
            while (v < 255 && rise[v + 1] <= 4.0 * b / kBins) v++;
            below[b] = uint8_t(v);
        }
    }

    uint8_t Average(uint8_t a, uint8_t b, uint8_t c, uint8_t d) const {
        double sum = linear[a] + linear[b] + linear[c] + linear[d];
        int v = below[std::min(int(sum * (kBins / 4.0)), kBins)];
        return uint8_t(v + (sum >= rise[v + 1]));
    }
};

/// Uploads every level below the first of a texture whose sides are powers of two, each made
/// from the one above it. The driver makes its chains with blit shaders which it compiles at
/// every start, since it keeps none of them in its shader cache; a chain made here costs a
/// fraction of that.
///
/// A linear texel averages the two pairs of its row above, then the two results, rounding halves
/// up at each step: the box filter of the driver's own chain, to the bit on the software
/// rasteriser. An sRGB texel averages its four texels in linear light, with the exact curve both
/// ways, and takes the nearest byte; its alpha is their plain average, rounded to the nearest.
void UploadMipmaps(int width, int height, const uint8_t* first, bool linear) {
    static const SrgbAverager srgb;
    std::vector<uint8_t> above, below;
    const uint8_t* source = first;
    for (int level = 1; width > 1 || height > 1; level++) {
        int w = std::max(width / 2, 1), h = std::max(height / 2, 1);
        below.resize(size_t(w) * h * 4);
        for (int y = 0; y < h; y++) {
            const uint8_t* top = source + size_t(std::min(2 * y, height - 1)) * width * 4;
            const uint8_t* bottom = source + size_t(std::min(2 * y + 1, height - 1)) * width * 4;
            uint8_t* out = below.data() + size_t(y) * w * 4;
            for (int x = 0; x < w; x++) {
                int left = std::min(2 * x, width - 1) * 4, right = std::min(2 * x + 1, width - 1) * 4;
                if (linear) {
                    for (int c = 0; c < 4; c++) {
                        int upper = (top[left + c] + top[right + c] + 1) >> 1;
                        int lower = (bottom[left + c] + bottom[right + c] + 1) >> 1;
                        out[x * 4 + c] = uint8_t((upper + lower + 1) >> 1);
                    }
                } else {
                    for (int c = 0; c < 3; c++)
                        out[x * 4 + c] =
                            srgb.Average(top[left + c], top[right + c], bottom[left + c], bottom[right + c]);
                    out[x * 4 + 3] =
                        uint8_t((top[left + 3] + top[right + 3] + bottom[left + 3] + bottom[right + 3] + 2) >> 2);
                }
            }
        }
        glTexSubImage2D(GL_TEXTURE_2D, level, 0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, below.data());
        std::swap(above, below);
        source = above.data(), width = w, height = h;
    }
}

}  // namespace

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
        GLenum format = linear_ ? GL_RGBA8 : GL_SRGB8_ALPHA8;
        if (mipmaps_ && PowerOfTwo(width_) && PowerOfTwo(height_)) {
            // The whole chain's storage at once: levels given one by one make the driver hold each
            // apart and then copy them into one texture when it is first drawn. Storage made so
            // cannot change, so a changed picture takes a new texture.
            if (!fresh) glDeleteTextures(1, &gl_), glGenTextures(1, &gl_), glBindTexture(GL_TEXTURE_2D, gl_);
            auto levels = GLsizei(std::bit_width(unsigned(std::max(width_, height_))));
            glTexStorage2D(GL_TEXTURE_2D, levels, format, width_, height_);
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, image_.Pixels().data());
            UploadMipmaps(width_, height_, image_.Pixels().data(), linear_);
        } else {
            glTexImage2D(GL_TEXTURE_2D, 0, GLint(format), width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                         image_.Pixels().data());
            if (mipmaps_) glGenerateMipmap(GL_TEXTURE_2D);
        }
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
