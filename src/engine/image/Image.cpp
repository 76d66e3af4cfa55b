/*
 * Creates, reads, writes and flips pictures held as one tightly packed run of RGBA bytes.
 */
#include "engine/image/Image.h"

#include <algorithm>
#include <cassert>
#include <string>

namespace zx {

Image::Image(int width, int height, Color32 fill) : width_(width), height_(height) {
    // Checked before any memory is taken; the largest picture needs 8192 * 8192 * 4 bytes, or 256
    // MiB. A side of 0 is allowed and gives an empty picture.
    if (width < 0 || height < 0 || width > kMaxSide || height > kMaxSide)
        throw ImageError("a picture of " + std::to_string(width) + "x" + std::to_string(height) +
                         " pixels is out of range");
    pixels_.resize(size_t(width) * size_t(height) * 4);
    for (size_t i = 0; i < pixels_.size(); i += 4) {
        pixels_[i] = fill.r, pixels_[i + 1] = fill.g, pixels_[i + 2] = fill.b, pixels_[i + 3] = fill.a;
    }
}

Color32 Image::At(int x, int y) const {
    assert(x >= 0 && y >= 0 && x < width_ && y < height_);
    // In a picture 10 wide, pixel (3, 2) starts at byte (2 * 10 + 3) * 4 = 92.
    const uint8_t* p = &pixels_[(size_t(y) * size_t(width_) + size_t(x)) * 4];
    return {p[0], p[1], p[2], p[3]};
}

void Image::Set(int x, int y, Color32 c) {
    assert(x >= 0 && y >= 0 && x < width_ && y < height_);
    uint8_t* p = &pixels_[(size_t(y) * size_t(width_) + size_t(x)) * 4];
    p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
}

void Image::FlipVertically() {
    size_t row = size_t(width_) * 4;
    // Swaps rows from both ends inwards; with 5 rows the middle one stays.
    for (int y = 0; y < height_ / 2; y++)
        std::swap_ranges(pixels_.begin() + ptrdiff_t(size_t(y) * row), pixels_.begin() + ptrdiff_t(size_t(y + 1) * row),
                         pixels_.begin() + ptrdiff_t(size_t(height_ - 1 - y) * row));
}

}  // namespace zx
