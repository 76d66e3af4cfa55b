// Joins pieces of text into one string with a single allocation; the texts built from arguments
// are made with it.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace zx {

inline std::string JoinText(std::initializer_list<std::string_view> parts) {
    size_t size = 0;
    for (std::string_view p : parts) size += p.size();
    std::string text;
    text.reserve(size);
    for (std::string_view p : parts) text += p;
    return text;
}

}  // namespace zx
