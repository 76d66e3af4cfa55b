/*
 * Turns source text into positioned glyphs and lines, and maps between byte offsets and places in
 * the result. LayoutText first shapes the markup runs into logical lines, one per line break, then
 * cuts these at the wrap width and moves each piece to start at x 0. Glyph clusters and line
 * ranges are byte offsets into the source, tags included, which is what lets LineOf, CaretX and
 * OffsetAt work on the finished block alone. TextCache keeps blocks by text and format, and its
 * EndFrame has to run once a frame for their age to count.
 */
#include "engine/gui/TextLayout.h"

#include <cstring>

#include "engine/gui/Markup.h"
#include "engine/gui/Utf8.h"

namespace zx::gui {

namespace {

FaceStyle StyleOf(bool bold, bool italic) {
    // Bold is bit 0 and italic bit 1, so both together give 3; FaceStyle's values must keep to
    // this.
    return FaceStyle(int(bold) | int(italic) << 1);
}

bool IsBlank(std::string_view source, uint32_t cluster) {
    return cluster < source.size() && (source[cluster] == ' ' || source[cluster] == '\t');
}

}  // namespace

TextBlock LayoutText(FontSet& fonts, std::string_view text, const TextFormat& format, float wrapWidth) {
    TextBlock block;
    block.pixelSize = format.pixelSize;
    LineMetrics metrics = fonts.Metrics(format.pixelSize);
    block.lineHeight = std::ceil(metrics.lineHeight);
    block.ascender = std::round(metrics.ascender);

    // Logical lines: glyphs shaped run by run, cut at line breaks.
    struct Logical {
        std::vector<ShapedGlyph> glyphs;
        size_t begin = 0, end = 0;
    };
    // Starting with one line means that an empty text still gives a line, on which a caret can
    // stand.
    std::vector<Logical> logical(1);
    float penX = 0;
    for (const TextRun& run : ParseMarkup(text, format.markup)) {
        FaceStyle style = StyleOf(run.bold || format.bold, run.italic || format.italic);
        std::string_view rest = run.text;
        size_t offset = run.offset;
        // Until something is shaped, the first line begins where the run does: a first run at
        // offset 3 makes it begin at 3, not 0.
        if (logical.size() == 1 && logical[0].glyphs.empty() && logical[0].end == 0) logical[0].begin = offset;
        while (!rest.empty()) {
            size_t cut = rest.find_first_of("\r\n");
            std::string_view piece = rest.substr(0, cut);
            fonts.Shape(piece, offset, style, format.pixelSize, logical.back().glyphs, penX);
            logical.back().end = offset + piece.size();
            if (cut == std::string_view::npos) break;
            // "\r\n" counts as one break: in "a\r\nb" the cut is at 1 and the next line begins at
            // 3. A break at the very end leaves an empty last line.
            size_t breakLength = rest.compare(cut, 2, "\r\n") == 0 ? 2 : 1;
            offset += cut + breakLength;
            rest.remove_prefix(cut + breakLength);
            logical.push_back({{}, offset, offset});
            penX = 0;
        }
    }

    auto addLine = [&](const std::vector<ShapedGlyph>& glyphs, size_t from, size_t to, size_t begin, size_t end,
                       bool trimBlanks) {
        TextLine line;
        line.first = block.glyphs.size();
        line.begin = begin, line.end = end;
        line.top = float(block.lines.size()) * block.lineHeight;
        float origin = from < glyphs.size() ? glyphs[from].x : 0;
        // Trailing blanks of a wrapped line are left out of its width only; their glyphs stay, so
        // offsets within them still have a place.
        size_t last = to;
        if (trimBlanks)
            while (last > from && IsBlank(text, glyphs[last - 1].cluster)) last--;
        for (size_t k = from; k < to; k++) {
            ShapedGlyph g = glyphs[k];
            g.x -= origin;
            block.glyphs.push_back(g);
        }
        line.count = to - from;
        for (size_t k = from; k < last; k++)
            line.width = std::max(line.width, glyphs[k].x - origin + glyphs[k].advance);
        block.lines.push_back(line);
    };

    for (const Logical& l : logical) {
        const auto& g = l.glyphs;
        size_t start = 0;
        if (wrapWidth > 0) {
            size_t lastBreak = 0;  // first glyph after the latest blank on this line
            for (size_t k = 0; k < g.size(); k++) {
                if (IsBlank(text, g[k].cluster)) {
                    lastBreak = k + 1;
                    continue;  // blanks may hang past the edge
                }
                float right = g[k].x + g[k].advance - g[start].x;
                // The small tolerance keeps rounding from wrapping a text that just fits. A line
                // takes its first glyph however wide it is, so every cut moves forward.
                if (right <= wrapWidth + 0.01f || k == start) continue;
                // With glyphs 10 wide and a wrap width of 50, "abc defg" overflows at "e" (right
                // edge 60). The cut goes back to "d", leaving "abc " with width 30. Without a
                // blank on the line, the cut falls before the overflowing glyph.
                size_t cut = lastBreak > start ? lastBreak : k;
                addLine(g, start, cut, start == 0 ? l.begin : g[start].cluster, g[cut].cluster, true);
                start = cut;
                lastBreak = start;
            }
        }
        // Adds the rest of the line, or an empty line when there are no glyphs. Blanks count here,
        // so the width grows as they are typed.
        addLine(g, start, g.size(), start == 0 ? l.begin : g[start].cluster, l.end, false);
    }
    for (const TextLine& line : block.lines) block.width = std::max(block.width, line.width);
    block.height = float(block.lines.size()) * block.lineHeight;
    return block;
}

// Offsets inside a line break belong to the line before it, and an offset where a line was wrapped
// belongs to the later line.
int TextBlock::LineOf(size_t offset) const {
    for (size_t i = 0; i + 1 < lines.size(); i++)
        if (offset < lines[i + 1].begin) return int(i);
    return int(lines.size()) - 1;
}

float TextBlock::CaretX(size_t offset) const {
    if (lines.empty()) return 0;
    const TextLine& line = lines[size_t(LineOf(offset))];
    float x = 0;
    for (size_t k = line.first; k < line.first + line.count; k++) {
        const ShapedGlyph& g = glyphs[k];
        if (g.cluster >= offset) return g.x;
        x = g.x + g.advance;
    }
    return x;
}

size_t TextBlock::OffsetAt(Vec2 point) const {
    if (lines.empty()) return 0;
    int index = std::clamp(int(std::floor(point.y / std::max(lineHeight, 1.0f))), 0, int(lines.size()) - 1);
    const TextLine& line = lines[size_t(index)];
    for (size_t k = line.first; k < line.first + line.count; k++) {
        const ShapedGlyph& g = glyphs[k];
        // The middle of a glyph divides: at x 20 with advance 10, a point at 24 gives this glyph's
        // offset, and one at 26 goes on to the next.
        if (point.x < g.x + g.advance / 2) return g.cluster;
    }
    return line.end;
}

const TextBlock& TextCache::Get(FontSet& fonts, std::string_view text, const TextFormat& format, float wrapWidth) {
    std::string key(text);
    // The tail has a fixed length, so keys match only when text, size, wrap width and flags all
    // do. The fonts are not in the key, so a cache should serve a single FontSet.
    char tail[sizeof(float) * 2 + 2];
    std::memcpy(tail, &format.pixelSize, sizeof(float));
    std::memcpy(tail + sizeof(float), &wrapWidth, sizeof(float));
    tail[sizeof(float) * 2] = char(int(format.bold) | int(format.italic) << 1 | int(format.markup) << 2);
    tail[sizeof(float) * 2 + 1] = '\x1f';
    key.append(tail, sizeof(tail));
    auto [it, added] = entries_.try_emplace(std::move(key));
    if (added) it->second.block = LayoutText(fonts, text, format, wrapWidth);
    it->second.lastFrame = frame_;
    // The reference survives later insertions, and ends when EndFrame drops the entry.
    return it->second.block;
}

void TextCache::EndFrame() {
    ++frame_;
    if (entries_.size() < 512) return;
    // A block last used in frame 10 goes once frame_ reaches 14. Adding to lastFrame, rather than
    // subtracting from the unsigned frame_, avoids wrapping round in the first frames.
    std::erase_if(entries_, [&](const auto& e) { return e.second.lastFrame + 3 < frame_; });
}

}  // namespace zx::gui
