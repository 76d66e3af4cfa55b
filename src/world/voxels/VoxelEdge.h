// The bevel of one voxel edge, packed in one byte: the type in bits 0-2 and the size in bits 4-6.
// Bits 3 and 7 mean nothing but are kept by every setter, since worlds store the byte as it is.
#pragma once

#include <cstdint>
#include <span>

#include "base/Math.h"

namespace zx {

struct VoxelEdge {
    enum class BevelType : uint8_t { NONE = 0, FLAT = 1, CURVE = 2, SQUARE = 3, STAIR_2 = 4, STAIR_4 = 5 };
    enum class BevelSize : uint8_t { QUARTER = 0, HALF = 1, FULL = 2 };

    uint8_t bevel = 0;

    constexpr VoxelEdge() = default;
    constexpr explicit VoxelEdge(uint8_t byte) : bevel(byte) {}
    constexpr VoxelEdge(BevelType type, BevelSize size) : bevel(uint8_t(uint8_t(type) | (uint8_t(size) << 4))) {}

    /// The raw type bits, 0..7. Values 6 and 7 have no profile and count as no bevel.
    BevelType GetBevelType() const { return BevelType(bevel & 7); }
    void SetBevelType(BevelType type) { bevel = uint8_t((bevel & 0xF8) | (uint8_t(type) & 7)); }
    /// The raw size bits, 0..7; only 0..2 have a length.
    BevelSize GetBevelSize() const { return BevelSize((bevel >> 4) & 7); }
    void SetBevelSize(BevelSize size) { bevel = uint8_t((bevel & 0x8F) | ((uint8_t(size) & 7) << 4)); }

    /// True for the five types that have a profile.
    bool HasBevel() const { return unsigned(bevel & 7) - 1 < 5; }
    /// 0.25, 0.5 or 1 world units; 0 for the unused size values 3..7.
    float BevelSizeFloat() const;

    /// The half profile of the type, from the face's flat part (1, 0) to the bevel's middle; empty
    /// for no bevel. Segment k runs from point k to point k + 1.
    std::span<const Vec2> BevelTypeArray() const;
    /// Two normals per profile segment, one at each of its ends: 2 * (points - 1) entries. In the
    /// profile's frame x points out of the face and y out of the other face at the edge.
    std::span<const Vec2> BevelTypeNormalArray() const;

    /// Both without a bevel (whatever their sizes), or the same type and the same size bits.
    static bool BevelsMatch(VoxelEdge e1, VoxelEdge e2);

    bool operator==(const VoxelEdge&) const = default;
};

}  // namespace zx
