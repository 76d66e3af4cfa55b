/*
 * Splits GUI text into runs of one face in a single pass over its bytes; the plain-text functions
 * are built on that split.
 */
#include "engine/gui/Markup.h"

namespace zx::gui {

std::vector<TextRun> ParseMarkup(std::string_view text, bool markup) {
    std::vector<TextRun> runs;
    if (!markup) {
        runs.push_back({std::string(text), 0, false, false});
        return runs;
    }
    // Counting depth lets a face nest: after two bold openings, one closing leaves the text bold.
    int bold = 0, italic = 0;
    TextRun current;
    // The finished run keeps the face it began with and the new one reads the counters, so these
    // must change before the call. Empty runs are dropped.
    auto flush = [&](size_t next) {
        if (!current.text.empty()) runs.push_back(current);
        current = {std::string(), next, bold > 0, italic > 0};
    };
    for (size_t i = 0; i < text.size();) {
        if (text[i] == '<') {
            // Each recognised tag is exactly three or four bytes long.
            std::string_view rest = text.substr(i);
            int* counter = nullptr;
            int change = 0;
            size_t length = 0;
            if (rest.starts_with("<b>"))
                counter = &bold, change = 1, length = 3;
            else if (rest.starts_with("<i>"))
                counter = &italic, change = 1, length = 3;
            else if (rest.starts_with("</b>") && bold > 0)
                counter = &bold, change = -1, length = 4;
            else if (rest.starts_with("</i>") && italic > 0)
                counter = &italic, change = -1, length = 4;
            if (counter) {
                *counter += change;
                flush(i + length);
                i += length;
                continue;
            }
        }
        // No tag is skipped inside a run, so byte k of its text is byte offset + k of the source.
        if (current.text.empty()) current.offset = i;
        current.text += text[i];
        i++;
    }
    flush(text.size());
    return runs;
}

std::string StripMarkup(std::string_view text) {
    std::string out;
    for (const TextRun& run : ParseMarkup(text)) out += run.text;
    return out;
}

std::string Legible(std::string_view text) {
    std::string plain = StripMarkup(text);
    // Both searches give npos when only blanks remain, hence the test before substr.
    size_t first = plain.find_first_not_of(" \t\r\n"), last = plain.find_last_not_of(" \t\r\n");
    return first == std::string::npos ? std::string() : plain.substr(first, last - first + 1);
}

}  // namespace zx::gui
