/*
 * Checks how GUI text is parsed, shaped, wrapped, measured and kept in the glyph atlas. Most tests
 * lay out a string with the shared font set and compare widths, line starts or glyphs with each
 * other, so few results depend on exact font measures. Offsets into a text count bytes. The
 * fixture skips its tests where the fonts are missing.
 */
#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

#include "engine/gui/GlyphAtlas.h"
#include "engine/gui/Markup.h"
#include "engine/gui/TextLayout.h"
#include "guiHarness.h"

namespace zx::gui::testing {
namespace {

class GuiText : public ::testing::Test {
protected:
    void SetUp() override {
        // A skip in SetUp keeps the test body from running, so no test measures text without
        // fonts.
        if (!fonts.HasText()) GTEST_SKIP() << "the GUI's fonts are not installed";
    }
    float Width(std::string_view text, float size = 64, bool markup = true) {
        return LayoutText(fonts, text, {size, false, false, markup}).width;
    }
    FontSet& fonts = FontSet::Shared();
};

TEST_F(GuiText, PairsAreKerned) {
    for (const char* pair : {"AV", "To", "Ty"}) {
        std::string a(1, pair[0]), b(1, pair[1]);
        // The margin of 1 at size 64 keeps a mere rounding difference from passing as kerning.
        EXPECT_LT(Width(pair), Width(a) + Width(b) - 1) << pair;
    }
    EXPECT_NEAR(Width("HH"), 2 * Width("H"), 0.01) << "an unkerned pair adds up";
}

TEST_F(GuiText, BlanksAreKeptAndLineBreaksCountOnce) {
    EXPECT_GT(Width("a  b"), Width("a b"));
    EXPECT_GT(Width("  a"), Width("a"));
    EXPECT_GT(Width("a "), Width("a"));
    // One \r\n, one \n and one lone \r make three breaks and so four lines; counting \r\n twice
    // would give five.
    TextBlock block = LayoutText(fonts, "one\r\ntwo\nthree\rfour", {32});
    ASSERT_EQ(block.lines.size(), 4u);
    EXPECT_EQ(block.height, 4 * block.lineHeight);
    EXPECT_EQ(block.lines[1].begin, 5u) << "the line after \\r\\n starts after both";
    EXPECT_EQ(LayoutText(fonts, "", {32}).lines.size(), 1u) << "an empty text still has a line";
}

TEST_F(GuiText, WrapsAtBlanksAndCutsWordsLongerThanTheLine) {
    // One unit more than the first two words need, so "ccc" is what wraps. The second line begins
    // at byte 8, past the blank at byte 7, which belongs to neither word.
    float limit = Width("aaa bbb", 32) + 1;
    TextBlock block = LayoutText(fonts, "aaa bbb ccc", {32}, limit);
    ASSERT_EQ(block.lines.size(), 2u);
    EXPECT_EQ(block.lines[1].begin, 8u);
    EXPECT_LE(block.width, limit);
    // There is no blank to break at, so 26 letters in the width of six have to be cut. A line with
    // no characters would mean that the cutting made no progress.
    TextBlock word = LayoutText(fonts, "abcdefghijklmnopqrstuvwxyz", {32}, Width("abcdef", 32));
    EXPECT_GE(word.lines.size(), 4u);
    for (const TextLine& line : word.lines) EXPECT_GT(line.count, 0u);
}

TEST_F(GuiText, MarkupSetsTheFaceAndLeavesOtherTagsLiteral) {
    struct Case {
        const char* source;
        const char* plain;
        std::vector<std::pair<bool, bool>> faces;  // bold, italic of each run
    };
    // Nested tags join in one run, and an unclosed tag holds to the end of the text. A closing tag
    // without an opening one and a tag cut off before its bracket stay in the text, as do u and
    // color.
    const Case cases[] = {
        {"a<b>b</b>c", "abc", {{false, false}, {true, false}, {false, false}}},
        {"<b><i>x</i></b>", "x", {{true, true}}},
        {"<u>x</u> <color=red>y</color>", "<u>x</u> <color=red>y</color>", {{false, false}}},
        {"</b>x<b", "</b>x<b", {{false, false}}},
        {"<i>open to the end", "open to the end", {{false, true}}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StripMarkup(c.source), c.plain) << c.source;
        std::vector<std::pair<bool, bool>> faces;
        for (const TextRun& run : ParseMarkup(c.source)) faces.push_back({run.bold, run.italic});
        EXPECT_EQ(faces, c.faces) << c.source;
    }
    EXPECT_GT(Width("<b>Wide</b>"), Width("Wide")) << "bold is wider";
    // With markup off the eight characters are all laid out, against the single x of the marked-up
    // text.
    EXPECT_GT(Width("<b>x</b>", 64, false), Width("x") * 4) << "a text field shows tags";
}

TEST_F(GuiText, CharactersOutsideRobotoComeFromDejaVu) {
    TextBlock block = LayoutText(fonts, "a\u2605", {32});
    ASSERT_EQ(block.glyphs.size(), 2u);
    EXPECT_NE(block.glyphs[0].face, block.glyphs[1].face);
    // Glyph 0 is the one a font shows for a character it lacks.
    EXPECT_NE(block.glyphs[1].glyph, 0u) << "the star is a real glyph, not a blank box";
}

TEST_F(GuiText, MeasuresTheSameAtEveryScale) {
    // Text is shaped at the pixel size it is drawn at, and measured back in GUI units.
    GuiHarness h;
    std::vector<float> widths;
    for (float scale : {1.0f, 1.25f, 1.5f, 2.0f}) {
        float width = 0;
        h.Frame([&] {
            h.gui.matrix = glm::scale(Mat4(1), Vec3(scale, scale, 1));
            // The label's size is 32, so a scale of 1.25 has to ask for 40 pixels.
            EXPECT_FLOAT_EQ(h.gui.FormatFor(h.gui.skin.label).pixelSize, 32 * scale);
            width = h.gui.ContentSize("Properties of the world", h.gui.skin.label).x;
        });
        widths.push_back(width);
    }
    for (float w : widths) EXPECT_NEAR(w, widths[0], widths[0] * 0.01f);
}

TEST_F(GuiText, CaretPositionsFollowCharactersNotBytes) {
    // Each é takes two bytes, so the carets stand at bytes 0, 2, 3 and 5. A point just right of
    // the caret at 3 gives 3, and one far beyond the text gives its end, 5.
    TextBlock block = LayoutText(fonts, "\xc3\xa9t\xc3\xa9", {32}, 0);  // été
    EXPECT_EQ(block.CaretX(0), 0);
    EXPECT_GT(block.CaretX(2), 0);
    EXPECT_GT(block.CaretX(3), block.CaretX(2));
    EXPECT_EQ(block.OffsetAt({block.CaretX(3) + 0.5f, 5}), 3u);
    EXPECT_EQ(block.OffsetAt({1e4f, 5}), 5u);
}

TEST_F(GuiText, AFullAtlasStartsOverLargerAtTheNextFrame) {
    GlyphAtlas atlas(64);
    const ShapedGlyph w = LayoutText(fonts, "W", {20}).glyphs.at(0);
    int placed = 0;
    // Each of the 40 sizes from 20 to 59 needs a picture of its own. Find returns null when it
    // cannot place one, so the sum counts those that fitted.
    for (int size = 20; size < 60; size++) placed += atlas.Find(fonts, w.face, w.glyph, float(size)) ? 1 : 0;
    EXPECT_LT(placed, 40) << "a 64-texel atlas cannot hold forty large glyphs";
    // Room is made here, at the start of a frame: the side doubles from 64 to 128, and the largest
    // size then finds a place.
    atlas.BeginFrame();
    EXPECT_EQ(atlas.Size(), 128);
    const AtlasGlyph* g = atlas.Find(fonts, w.face, w.glyph, 59);
    ASSERT_NE(g, nullptr);
    EXPECT_GT(g->width, 30);
}

}  // namespace
}  // namespace zx::gui::testing
