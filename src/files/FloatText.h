// Numbers as property values write them: the same text in every locale, and the shortest text of
// at most seven significant digits that reads back to the same float (nine when seven do not).
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zx {

/// 0.5 as "0.5", 1 as "1", 1e-5 as "1E-05", 1e10 as "1E+10", 1/3 as "0.333333343"; the special
/// values as "INF", "-INF", "NaN" and "-0".
std::string FormatFloat(float value);

/// Reads what FormatFloat writes, and any decimal or exponent text; surrounding blanks are
/// allowed. None for anything else, a number that does not fit a float included.
std::optional<float> ParseFloat(std::string_view text);

}  // namespace zx
