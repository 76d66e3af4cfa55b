#include "world/voxels/VoxelEdge.h"

#include <array>

namespace zx {

namespace {

// The constants are the single-precision values of these decimals, as worlds have always been
// drawn with them; they are close to, but not exactly, the cosines and sines they stand for.
constexpr std::array<Vec2, 2> kShapeSquare{{{1, 0}, {0, 0}}};
constexpr std::array<Vec2, 2> kShapeFlat{{{1, 0}, {0.5f, 0.5f}}};
constexpr std::array<Vec2, 4> kShapeCurve{{{1, 0}, {0.96592f, 0.25881f}, {0.86602f, 0.5f}, {0.7071f, 0.7071f}}};
constexpr std::array<Vec2, 3> kShapeStair2{{{1, 0}, {0.5f, 0}, {0.5f, 0.5f}}};
constexpr std::array<Vec2, 5> kShapeStair4{{{1, 0}, {0.75f, 0}, {0.75f, 0.25f}, {0.5f, 0.25f}, {0.5f, 0.5f}}};

constexpr std::array<Vec2, 2> kNormalsSquare{{{0, 1}, {0, 1}}};
constexpr std::array<Vec2, 2> kNormalsFlat{{{0.7071f, 0.7071f}, {0.7071f, 0.7071f}}};
constexpr std::array<Vec2, 6> kNormalsCurve{
    {{1, 0}, {0.96592f, 0.25881f}, {0.96592f, 0.25881f}, {0.86602f, 0.5f}, {0.86602f, 0.5f}, {0.7071f, 0.7071f}}};
constexpr std::array<Vec2, 4> kNormalsStair2{{{0, 1}, {0, 1}, {1, 0}, {1, 0}}};
constexpr std::array<Vec2, 8> kNormalsStair4{{{0, 1}, {0, 1}, {1, 0}, {1, 0}, {0, 1}, {0, 1}, {1, 0}, {1, 0}}};

struct Profile {
    std::span<const Vec2> shape, normals;
};

// Indexed by the type bits; types 6 and 7 have no profile, like NONE.
const std::array<Profile, 8> kProfiles{{
    {},
    {kShapeFlat, kNormalsFlat},
    {kShapeCurve, kNormalsCurve},
    {kShapeSquare, kNormalsSquare},
    {kShapeStair2, kNormalsStair2},
    {kShapeStair4, kNormalsStair4},
    {},
    {},
}};

}  // namespace

float VoxelEdge::BevelSizeFloat() const {
    switch (GetBevelSize()) {
        case BevelSize::QUARTER: return 0.25f;
        case BevelSize::HALF: return 0.5f;
        case BevelSize::FULL: return 1.0f;
    }
    return 0;
}

std::span<const Vec2> VoxelEdge::BevelTypeArray() const {
    return kProfiles[bevel & 7].shape;
}

std::span<const Vec2> VoxelEdge::BevelTypeNormalArray() const {
    return kProfiles[bevel & 7].normals;
}

bool VoxelEdge::BevelsMatch(VoxelEdge e1, VoxelEdge e2) {
    if (!e1.HasBevel() && !e2.HasBevel()) return true;
    return (e1.bevel & 0x77) == (e2.bevel & 0x77);
}

}  // namespace zx
