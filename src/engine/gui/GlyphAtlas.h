// One coverage texture that holds every glyph drawn recently, packed in shelves. It lives in
// memory; the painter uploads the rows that changed. When it fills up it starts again empty at
// the next frame, and the glyphs of that frame are rasterised anew.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/gui/Fonts.h"

namespace zx::gui {

struct AtlasGlyph {
    int x = 0, y = 0;  // texel of the bitmap's top-left corner
    int width = 0, height = 0;
    int left = 0, top = 0;  // bitmap offset from the glyph origin, y down
};

class GlyphAtlas {
public:
    static constexpr int kMaxSize = 4096;

    explicit GlyphAtlas(int size = 1024);

    /// The glyph at that pixel size, rasterised on first use; null when it cannot be drawn.
    const AtlasGlyph* Find(FontSet& fonts, int face, uint32_t glyph, float pixelSize);
    /// Called between frames: starts over if the atlas overflowed.
    void BeginFrame();

    int Size() const { return size_; }
    const uint8_t* Pixels() const { return pixels_.data(); }
    /// Rows changed since the painter last took them; `Taken` resets the range.
    int DirtyBegin() const { return dirtyBegin_; }
    int DirtyEnd() const { return dirtyEnd_; }
    void Taken() { dirtyBegin_ = size_, dirtyEnd_ = 0; }

private:
    int size_;
    std::vector<uint8_t> pixels_;
    std::unordered_map<uint64_t, AtlasGlyph> glyphs_;
    std::unordered_map<uint64_t, bool> missing_;
    int shelfX_ = 1, shelfY_ = 1, shelfHeight_ = 0;
    bool overflowed_ = false;
    int dirtyBegin_ = 0, dirtyEnd_ = 0;
};

}  // namespace zx::gui
