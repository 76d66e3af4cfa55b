// Stepping through UTF-8: decoding one character, and the character boundaries either side of a
// byte offset. Malformed bytes count as one character each (U+FFFD).
#pragma once

#include <cstdint>
#include <string_view>

namespace zx::gui {

inline uint32_t DecodeUtf8(std::string_view s, size_t& i) {
    uint8_t c = uint8_t(s[i]);
    int extra = c < 0x80 ? 0 : (c & 0xe0) == 0xc0 ? 1 : (c & 0xf0) == 0xe0 ? 2 : (c & 0xf8) == 0xf0 ? 3 : -1;
    if (extra == 0) return i++, c;
    if (extra < 0 || i + size_t(extra) >= s.size()) return i++, 0xfffd;
    uint32_t cp = c & (0x3fu >> extra);
    for (int k = 1; k <= extra; k++) {
        uint8_t next = uint8_t(s[i + size_t(k)]);
        if ((next & 0xc0) != 0x80) return i++, 0xfffd;
        cp = cp << 6 | (next & 0x3fu);
    }
    i += size_t(extra) + 1;
    return cp;
}

/// The offset of the character after the one at `i`.
inline size_t NextBoundary(std::string_view s, size_t i) {
    if (i >= s.size()) return s.size();
    DecodeUtf8(s, i);
    return i;
}

/// The offset of the character before `i`.
inline size_t PreviousBoundary(std::string_view s, size_t i) {
    if (i == 0) return 0;
    size_t j = i - 1;
    while (j > 0 && (uint8_t(s[j]) & 0xc0) == 0x80 && i - j < 4) j--;
    return j;
}

}  // namespace zx::gui
