// Text laid out for drawing and measuring: markup runs shaped at a true pixel size, broken into
// lines at "\n", "\r\n" and "\r", and, given a width, wrapped at blanks (a word longer than the
// line is cut between characters). Blanks are kept as they are, leading and repeated ones too.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "base/Math.h"
#include "engine/gui/Fonts.h"

namespace zx::gui {

struct TextFormat {
    float pixelSize = 32;
    bool bold = false, italic = false;
    bool markup = true;  // false: tags are plain text, as in a text field
};

struct TextLine {
    size_t first = 0, count = 0;  // glyphs
    size_t begin = 0, end = 0;    // bytes of the source, line break excluded
    float width = 0;              // pixels
    float top = 0;                // pixels from the block's top
};

/// Glyph `x` values are relative to the left of their line.
struct TextBlock {
    std::vector<ShapedGlyph> glyphs;
    std::vector<TextLine> lines;
    float width = 0, height = 0;  // pixels
    float lineHeight = 0, ascender = 0;
    float pixelSize = 0;  // the size it was shaped at

    /// The line holding a byte offset of the source, and the caret's x on it.
    int LineOf(size_t offset) const;
    float CaretX(size_t offset) const;
    /// The byte offset nearest a point given relative to the block's top-left corner.
    size_t OffsetAt(Vec2 point) const;
};

/// Lays a text out; `wrapWidth` in pixels, 0 for no wrapping.
TextBlock LayoutText(FontSet& fonts, std::string_view text, const TextFormat& format, float wrapWidth = 0);

/// Laid-out texts of recent frames, so that a text seen every pass is shaped once.
class TextCache {
public:
    const TextBlock& Get(FontSet& fonts, std::string_view text, const TextFormat& format, float wrapWidth = 0);
    /// Forgets texts not asked for during the last few frames.
    void EndFrame();

private:
    struct Entry {
        TextBlock block;
        uint64_t lastFrame = 0;
    };
    std::unordered_map<std::string, Entry> entries_;
    uint64_t frame_ = 0;
};

}  // namespace zx::gui
