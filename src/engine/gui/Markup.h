// The markup of GUI texts: <b>…</b> and <i>…</i> change the face; every other tag, and a closing
// tag with nothing open, stays literal text.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zx::gui {

/// A stretch of text in one face. `offset` is where it starts in the marked-up source.
struct TextRun {
    std::string text;
    size_t offset = 0;
    bool bold = false, italic = false;
};

/// Splits a text into runs; with `markup` false the whole text is one plain run.
std::vector<TextRun> ParseMarkup(std::string_view text, bool markup = true);

/// The text as it reads on screen: tags removed, line breaks and blanks kept.
std::string StripMarkup(std::string_view text);

/// The text without tags and without blanks or line breaks at either end.
std::string Legible(std::string_view text);

}  // namespace zx::gui
