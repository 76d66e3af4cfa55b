/*
 * Finds glyphs by face, index and size, and rasterises those not yet held into the next free place
 * on a shelf. Find widens the dirty row range as it writes, for the painter to upload. When
 * nothing fits, it returns null and sets a flag, and BeginFrame then empties the atlas before
 * glyphs are asked for again.
 */
#include "engine/gui/GlyphAtlas.h"

#include <algorithm>
#include <cmath>

namespace zx::gui {

GlyphAtlas::GlyphAtlas(int size) : size_(size), pixels_(size_t(size) * size_t(size), 0), dirtyEnd_(size) {}

void GlyphAtlas::BeginFrame() {
    if (!overflowed_) return;
    overflowed_ = false;
    glyphs_.clear();
    // Many sizes at once (a zoom, a scale change) fill it: grow, up to a size every GPU takes.
    if (size_ < kMaxSize) size_ *= 2;
    pixels_.assign(size_t(size_) * size_t(size_), 0);
    shelfX_ = shelfY_ = 1;
    shelfHeight_ = 0;
    dirtyBegin_ = 0, dirtyEnd_ = size_;
}

const AtlasGlyph* GlyphAtlas::Find(FontSet& fonts, int face, uint32_t glyph, float pixelSize) {
    uint64_t size64 = uint64_t(std::lround(double(pixelSize) * 64)) & 0xfffffff;
    // The face takes bits 0 to 3, the glyph 4 to 35 and the size in 64ths of a pixel the top 28,
    // so 12.5 pixels is stored as 800.
    uint64_t key = uint64_t(face & 0xf) | uint64_t(glyph) << 4 | size64 << 36;
    if (auto it = glyphs_.find(key); it != glyphs_.end()) return &it->second;
    if (missing_.contains(key)) return nullptr;

    GlyphBitmap bitmap;
    if (!fonts.Rasterize(face, glyph, pixelSize, bitmap)) {
        missing_[key] = true;
        return nullptr;
    }
    // One texel of clear border keeps neighbours from bleeding under linear filtering.
    if (shelfX_ + bitmap.width + 1 > size_) {
        shelfX_ = 1;
        shelfY_ += shelfHeight_ + 1;
        shelfHeight_ = 0;
    }
    if (shelfY_ + bitmap.height + 1 > size_ || bitmap.width + 2 > size_) {
        // Not entered in missing_, so the glyph is tried again once BeginFrame has made room.
        overflowed_ = true;
        return nullptr;
    }
    AtlasGlyph g{shelfX_, shelfY_, bitmap.width, bitmap.height, bitmap.left, bitmap.top};
    for (int y = 0; y < bitmap.height; y++)
        std::copy_n(bitmap.coverage.begin() + y * bitmap.width, bitmap.width,
                    pixels_.begin() + (size_t(g.y + y) * size_t(size_) + size_t(g.x)));
    shelfX_ += bitmap.width + 1;
    shelfHeight_ = std::max(shelfHeight_, bitmap.height);
    dirtyBegin_ = std::min(dirtyBegin_, g.y);
    dirtyEnd_ = std::max(dirtyEnd_, g.y + g.height);
    return &(glyphs_[key] = g);
}

}  // namespace zx::gui
