// A 2D picture on the GPU: filled pixel by pixel or from an Image, uploaded on first use after a
// change. Colour pictures are sRGB and filtered as such; `linear` ones (normal and roughness
// maps) are read as plain numbers. Shared between materials by shared_ptr. Pixels are kept top
// row first; lit surfaces read texture v up the picture, from v = 0 at its bottom row.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/image/Image.h"
#include "engine/render/Color.h"

namespace zx::render {

enum class FilterMode { Point, Bilinear, Trilinear };
enum class WrapMode { Repeat, Clamp };

class Texture {
public:
    /// A picture of the given size, all transparent black. Throws ImageError for a bad size.
    Texture(int width, int height, bool mipmaps = true, bool linear = false);
    explicit Texture(Image image, bool mipmaps = true, bool linear = false);
    virtual ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    std::string name;
    FilterMode filter = FilterMode::Trilinear;
    WrapMode wrap = WrapMode::Repeat;

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Linear() const { return linear_; }
    bool HasMipmaps() const { return mipmaps_; }

    Color32 GetPixel(int x, int y) const { return image_.At(x, y); }
    void SetPixel(int x, int y, Color32 c);
    /// Replaces the picture; its size may change.
    void SetPixels(Image image);
    const Image& Pixels() const { return image_; }
    /// Grows at every change of the pixels.
    uint64_t Version() const { return version_; }

    /// The GL texture, uploaded or refreshed as needed; needs the context current.
    virtual unsigned GlName();

    /// Shared plain textures for maps a material leaves unset.
    static const std::shared_ptr<Texture>& White();
    static const std::shared_ptr<Texture>& FlatNormal();

protected:
    Texture(int width, int height, bool linear, std::nullptr_t);  // no CPU pixels: render targets
    void ApplySampling(bool hasMipmaps);

    int width_ = 0, height_ = 0;
    bool mipmaps_ = true, linear_ = false;
    Image image_;
    uint64_t version_ = 1;
    unsigned gl_ = 0;
    uint64_t glEpoch_ = 0, glVersion_ = 0;
    FilterMode glFilter_{};
    WrapMode glWrap_{};
};

}  // namespace zx::render
