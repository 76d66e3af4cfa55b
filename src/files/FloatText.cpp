/*
 * Converts floats to text and back, with FormatFloat using ParseFloat to test whether its shorter
 * text loses anything.
 */
#include "files/FloatText.h"

#include <bit>
#include <charconv>
#include <cmath>

#include <fmt/format.h>

namespace zx {

std::string FormatFloat(float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "INF" : "-INF";
    // fmt formats the same in every locale, with the exponent rules of printf's %G.
    std::string text = fmt::format("{:.7G}", value);
    std::optional<float> back = ParseFloat(text);
    // Bits are compared because -0 equals 0 as a number. For 1/3, "0.3333333" reads back as
    // another float, so nine digits are written.
    if (back && std::bit_cast<uint32_t>(*back) == std::bit_cast<uint32_t>(value)) return text;
    return fmt::format("{:.9G}", value);
}

std::optional<float> ParseFloat(std::string_view text) {
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    if (text == "INF" || text == "Infinity") return INFINITY;
    if (text == "-INF" || text == "-Infinity") return -INFINITY;
    if (text == "NaN") return NAN;
    // from_chars takes no leading plus sign.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    // Keeps out spellings such as "inf" and "nan", which from_chars would accept.
    if (text.empty() || !(std::isdigit(uint8_t(text.back())) || text.back() == '.')) return std::nullopt;
    float f = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), f, std::chars_format::general);
    // Text left over after the number, as in "1.5x", makes the whole text invalid.
    if (ec != std::errc() || end != text.data() + text.size() || std::isinf(f) || std::isnan(f)) return std::nullopt;
    return f;
}

}  // namespace zx
