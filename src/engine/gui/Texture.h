// A picture the GUI can draw: RGBA pixels kept in memory and filled pixel by pixel, which the
// painter copies to the graphics card when its version changes. Shared by whoever draws it.
#pragma once

#include <cstdint>
#include <functional>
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

    /// Fills `width` × `height` packed pixels, top row first.
    using Drawing = std::function<void(int width, int height, uint32_t* pixels)>;
    /// A picture drawn when its pixels are first wanted, so that one never shown costs nothing
    /// (the app starts with many icons that most screens never show).
    static std::shared_ptr<Texture> DrawnOnFirstUse(int width, int height, Drawing draw) {
        auto t = std::make_shared<Texture>(width, height);
        t->pending_ = std::move(draw);
        return t;
    }

    int Width() const { return width_; }
    int Height() const { return height_; }
    Filter GetFilter() const { return filter_; }
    /// Whether coordinates beyond the edges repeat the picture (else they take the edge's pixels).
    bool Repeats() const { return repeat_; }
    void SetRepeat(bool repeat) { repeat_ = repeat, ++version_; }

    /// Pixel (0, 0) is the top-left corner.
    void SetPixel(int x, int y, Color c) {
        DrawPending();
        pixels_.at(size_t(y) * size_t(width_) + size_t(x)) = c.Packed();
    }
    uint32_t Pixel(int x, int y) const {
        DrawPending();
        return pixels_.at(size_t(y) * size_t(width_) + size_t(x));
    }
    void Fill(Color c) {
        pending_ = nullptr;
        std::fill(pixels_.begin(), pixels_.end(), c.Packed());
    }
    /// Marks the pixels changed, so that the next paint uploads them.
    void Apply() { ++version_; }

    const uint32_t* Data() const {
        DrawPending();
        return pixels_.data();
    }
    uint64_t Version() const { return version_; }

private:
    // Reading is what draws a deferred picture, hence from const methods.
    void DrawPending() const {
        if (!pending_) return;
        Drawing draw = std::move(pending_);
        pending_ = nullptr;
        draw(width_, height_, pixels_.data());
    }

    int width_, height_;
    Filter filter_;
    mutable std::vector<uint32_t> pixels_;
    mutable Drawing pending_;
    uint64_t version_ = 1;
    uint32_t external_ = 0;
    bool repeat_ = false;
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace zx::gui
