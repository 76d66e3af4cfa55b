// A named block of bytes that a world carries inside its file, such as the sound of a Sound
// behavior (a packed Opus clip). Held by shared_ptr: values compare by identity, so a sound that
// is set anew always counts as a change, even when its bytes are the same.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "world/properties/PropertyValue.h"

namespace zx {

/// What the bytes of embedded data hold. World files store it by name.
enum class EmbeddedDataType : int { None = 0, Audio = 1 };

template <>
struct EnumNames<EmbeddedDataType> {
    static constexpr std::array<std::string_view, 2> names{"None", "Audio"};
};

class EmbeddedData {
public:
    std::string name = "(empty)";
    std::vector<uint8_t> bytes;
    EmbeddedDataType type = EmbeddedDataType::None;

    EmbeddedData() = default;
    EmbeddedData(std::string name, std::vector<uint8_t> bytes, EmbeddedDataType type)
        : name(std::move(name)), bytes(std::move(bytes)), type(type) {}
};

using EmbeddedDataPtr = std::shared_ptr<EmbeddedData>;

}  // namespace zx
