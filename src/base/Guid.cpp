/*
 * Makes random identities and converts them to and from text; Parse reads back what ToString
 * writes, and also upper-case or unhyphenated digits.
 */
#include "base/Guid.h"

#include "base/Random.h"

namespace zx {

Guid Guid::New(Random& random) {
    Guid g;
    for (auto& b : g.bytes) b = uint8_t(random.Int(0, 255));
    // The low bits stay random and the high ones are fixed: 0xFF becomes 0x4F here and 0xBF in
    // byte 8.
    g.bytes[6] = uint8_t((g.bytes[6] & 0x0F) | 0x40);  // version 4
    g.bytes[8] = uint8_t((g.bytes[8] & 0x3F) | 0x80);  // variant 1
    return g;
}

static int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::optional<Guid> Guid::Parse(std::string_view text) {
    bool hyphenated = text.size() == 36;
    if (!hyphenated && text.size() != 32) return std::nullopt;
    Guid g;
    size_t p = 0;
    for (int i = 0; i < 16; i++) {
        // Hyphens stand before bytes 4, 6, 8 and 10, where `p` has reached 8, 13, 18 and 23;
        // skipping these four makes 36 characters end exactly with byte 15.
        if (hyphenated && (p == 8 || p == 13 || p == 18 || p == 23)) {
            if (text[p] != '-') return std::nullopt;
            ++p;
        }
        int hi = HexValue(text[p]), lo = HexValue(text[p + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        g.bytes[i] = uint8_t(hi << 4 | lo);
        p += 2;
    }
    return g;
}

bool Guid::IsEmpty() const {
    for (uint8_t b : bytes)
        if (b) return false;
    return true;
}

std::string Guid::ToString() const {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string s;
    s.reserve(36);
    for (int i = 0; i < 16; i++) {
        if (i == 4 || i == 6 || i == 8 || i == 10) s += '-';
        s += kDigits[bytes[i] >> 4];
        s += kDigits[bytes[i] & 15];
    }
    return s;
}

}  // namespace zx
