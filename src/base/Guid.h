// A 16-byte identity, written in the hyphenated form with lower-case digits. All zero means none.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace zx {

class Random;

struct Guid {
    std::array<uint8_t, 16> bytes{};

    static Guid New(Random& random);
    /// Parses the 36-character hyphenated form (either case), or 32 bare digits.
    static std::optional<Guid> Parse(std::string_view text);

    bool IsEmpty() const;
    std::string ToString() const;
    auto operator<=>(const Guid&) const = default;
};

}  // namespace zx

template <>
struct std::hash<zx::Guid> {
    size_t operator()(const zx::Guid& g) const noexcept {
        uint64_t a = 0, b = 0;
        for (int i = 0; i < 8; i++) a = a << 8 | g.bytes[i], b = b << 8 | g.bytes[8 + i];
        return size_t(a * 0x9E3779B97F4A7C15ull ^ b);
    }
};
