// The faces the GUI writes with, and the two things it asks of them: shaping a run of UTF-8 into
// positioned glyphs (kerned, through HarfBuzz) and rasterising one glyph at an exact pixel size.
//
// Latin text uses Roboto in four faces; characters Roboto lacks fall back to DejaVu Sans in the
// matching face; icons are glyphs of the Material Design Icons font, looked up by name. The
// fonts come from the system's font folders. Missing fonts are logged once; text then measures
// as empty rather than failing.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zx::gui {

enum class FaceStyle { Regular = 0, Bold = 1, Italic = 2, BoldItalic = 3 };

/// A glyph placed on a line, in pixels: `x` is the pen position of its origin, `y` the offset of
/// the baseline (from shaping, normally 0); `cluster` the byte offset of its character in the
/// source text.
struct ShapedGlyph {
    int face = 0;
    uint32_t glyph = 0;
    float x = 0, y = 0, advance = 0;
    uint32_t cluster = 0;
};

struct LineMetrics {
    float ascender = 0, descender = 0, lineHeight = 0;  // pixels; descender is negative
};

/// A rasterised glyph: coverage bytes, row by row, and the offset of the bitmap's top-left
/// corner from the glyph's origin on the baseline (y grows downwards).
struct GlyphBitmap {
    int width = 0, height = 0;
    int left = 0, top = 0;
    std::vector<uint8_t> coverage;
};

class FontSet {
public:
    /// Looks for the fonts in the system's font folders.
    FontSet();
    ~FontSet();
    FontSet(const FontSet&) = delete;
    FontSet& operator=(const FontSet&) = delete;

    /// Whether the text faces were found; without them text is empty.
    bool HasText() const;
    bool HasIcons() const;

    /// Shapes `text` (one run, one face style) at `pixelSize`, appending glyphs from pen
    /// position `penX`, which it advances. Clusters are offset by `sourceOffset`.
    void Shape(std::string_view text, size_t sourceOffset, FaceStyle style, float pixelSize,
               std::vector<ShapedGlyph>& out, float& penX);
    LineMetrics Metrics(float pixelSize);

    /// The face that holds icons, and an icon's glyph by its name; 0 when there is none.
    int IconFace() const;
    uint32_t IconGlyph(std::string_view name);

    /// What the text is drawn with, for the about box: the families found, each with the version
    /// its font file gives, then the shaping and rasterising libraries with their versions.
    struct Credits {
        std::vector<std::string> fonts, libraries;
    };
    Credits GetCredits() const;

    /// Rasterises a glyph at a pixel size; false when the face or glyph is missing.
    bool Rasterize(int face, uint32_t glyph, float pixelSize, GlyphBitmap& out);

    /// The shared instance, loaded on first use.
    static FontSet& Shared();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

/// Finds a font file by its file name in the system's font folders; empty when there is none.
std::filesystem::path FindFontFile(std::string_view fileName);

}  // namespace zx::gui
