// A picture the GUI can draw: RGBA pixels kept in memory and filled pixel by pixel, which the
// painter copies to the graphics card when its version changes. Shared by whoever draws it.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/gui/Color.h"

namespace zx::gui {

class Texture {
public:
    enum class Filter { Linear, Point };

    Texture(int width, int height, Filter filter = Filter::Linear)
        : width_(width), height_(height), filter_(filter), pixels_(size_t(width) * size_t(height), 0xffffffffu) {}

    /// A texture the renderer owns and fills (a camera's picture, a material preview): the GUI
    /// draws it by its graphics-API name and never uploads it. The owner keeps it alive.
    static std::shared_ptr<Texture> External(uint32_t name, int width, int height) {
        auto t = std::make_shared<Texture>(0, 0);
        t->width_ = width, t->height_ = height, t->external_ = name;
        return t;
    }
    uint32_t ExternalName() const { return external_; }

    int Width() const { return width_; }
    int Height() const { return height_; }
    Filter GetFilter() const { return filter_; }
    /// Whether coordinates beyond the edges repeat the picture (else they take the edge's pixels).
    bool Repeats() const { return repeat_; }
    void SetRepeat(bool repeat) { repeat_ = repeat, ++version_; }

    /// Pixel (0, 0) is the top-left corner.
    void SetPixel(int x, int y, Color c) { pixels_.at(size_t(y) * size_t(width_) + size_t(x)) = c.Packed(); }
    uint32_t Pixel(int x, int y) const { return pixels_.at(size_t(y) * size_t(width_) + size_t(x)); }
    void Fill(Color c) { std::fill(pixels_.begin(), pixels_.end(), c.Packed()); }
    /// Marks the pixels changed, so that the next paint uploads them.
    void Apply() { ++version_; }

    const uint32_t* Data() const { return pixels_.data(); }
    uint64_t Version() const { return version_; }

private:
    int width_, height_;
    Filter filter_;
    std::vector<uint32_t> pixels_;
    uint64_t version_ = 1;
    uint32_t external_ = 0;
    bool repeat_ = false;
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace zx::gui
