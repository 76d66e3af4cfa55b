// A picture in memory: 8-bit RGBA pixels, rows from the top, no padding. The codecs read and
// write it; textures are filled from it; the framebuffer is read back into it.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <vector>

namespace zx {

/// An RGBA colour of four bytes, as pictures and vertex colours store it.
struct Color32 {
    uint8_t r = 0, g = 0, b = 0, a = 255;
    bool operator==(const Color32&) const = default;
};

/// A picture that cannot be read or written: damaged data, an unknown format or a size too big.
class ImageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Image {
public:
    /// Pictures larger than this on a side are refused from their header, before any pixel is
    /// decoded, so that a small file cannot claim gigabytes.
    static constexpr int kMaxSide = 8192;

    Image() = default;
    /// A picture of the given size filled with `fill`. Throws ImageError for a size out of range.
    Image(int width, int height, Color32 fill = {0, 0, 0, 0});

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Empty() const { return width_ == 0 || height_ == 0; }

    Color32 At(int x, int y) const;
    void Set(int x, int y, Color32 c);

    /// Four bytes a pixel, rows from the top.
    const std::vector<uint8_t>& Pixels() const { return pixels_; }
    std::vector<uint8_t>& Pixels() { return pixels_; }

    /// Turns the picture upside down (OpenGL keeps rows from the bottom).
    void FlipVertically();

    bool operator==(const Image&) const = default;

private:
    int width_ = 0, height_ = 0;
    std::vector<uint8_t> pixels_;
};

}  // namespace zx
