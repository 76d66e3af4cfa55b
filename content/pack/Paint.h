// Small tools shared by the pattern recipes: colour mixing, shading and the cells of laid
// patterns (bricks, boards, tiles). Every cell function wraps at the unit square's edges when its
// counts are whole numbers, so the textures made from them tile.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>

#include "Content.h"
#include "Noise.h"

namespace zx::content {

inline constexpr float kTau = 6.2831853f;
inline constexpr int kTextureSize = 256;

/// One textured material or overlay: how it is painted and how the pack describes it.
struct Recipe {
    const char* name;
    const char* category;
    const char* sound;
    float repeat;  // world units covered by one repeat of the texture
    const char* shader;
    float bump;         // normal map strength
    std::string extra;  // further material lines
    void (*paint)(Layers&);
};

/// Paints the recipes, side by side, and adds their pictures, their materials and their config
/// entries (with the white point, in the recipes' order) to the pack. Overlays go in the
/// transparent queue.
void AddRecipes(PackWriter& pack, std::span<const Recipe> recipes, bool overlay, std::vector<ConfigEntry>& entries);

inline float Frac(float x) {
    return x - std::floor(x);
}
inline Vec3 Mix(Vec3 a, Vec3 b, float t) {
    return a + (b - a) * std::clamp(t, 0.0f, 1.0f);
}
/// A colour varied in brightness by `k` (0 keeps it).
inline Vec3 Shade(Vec3 c, float k) {
    return glm::clamp(c * (1 + k), Vec3(0), Vec3(1));
}
/// A cell id as a number in [-0.5, 0.5).
inline float Tone(uint32_t id) {
    return float(id % 1000) / 1000.0f - 0.5f;
}

/// One laid piece around a point: how far the point is from the piece's border, in the piece's
/// short side, where it sits along the piece (0..1 both ways), which way the piece runs and an id.
struct LaidCell {
    float edge;
    Vec2 local;
    bool turned = false;  // the piece runs along v instead of u
    uint32_t id;
};

/// Running bond: `rows` courses of `cols` pieces, every other course shifted by `shift` of a piece.
inline LaidCell RunningBond(float u, float v, int cols, int rows, float shift = 0.5f) {
    float y = v * float(rows);
    int row = int(std::floor(y));
    float x = u * float(cols) + (row % 2 ? shift : 0.0f);
    int col = Wrap(int(std::floor(x)), cols);
    float aspect = float(rows) / float(cols);  // piece length in piece heights
    float fx = Frac(x), fy = Frac(y);
    float edge = std::min(std::min(fx, 1 - fx) * aspect, std::min(fy, 1 - fy));
    return {edge, {fx, fy}, false, Hash(col, Wrap(row, rows), 5)};
}

/// Herringbone of pieces `length` cells long and one wide, on `cells` cells across the square
/// (a multiple of 2 * length). The pattern repeats along the diagonal, so it depends on x - y.
inline LaidCell Herringbone(float u, float v, int cells, int length) {
    float x = u * float(cells), y = v * float(cells);
    int p = int(std::floor(x)), q = int(std::floor(y));
    int c = Wrap(p - q, 2 * length);
    float fx = Frac(x), fy = Frac(y);
    if (c < length) {
        // Runs along u from the cell where c is 0.
        int start = p - c;
        float along = (float(c) + fx) / float(length);
        float edge = std::min(std::min(along, 1 - along) * float(length), std::min(fy, 1 - fy));
        return {edge, {along, fy}, false, Hash(Wrap(start, cells), Wrap(q, cells), 17)};
    }
    // Runs along v up from the cell where c is 2 * length - 1.
    int below = 2 * length - 1 - c;
    float along = (float(below) + fy) / float(length);
    float edge = std::min(std::min(along, 1 - along) * float(length), std::min(fx, 1 - fx));
    return {edge, {fy, along}, true, Hash(Wrap(p, cells), Wrap(q - below, cells), 19)};
}

/// Basket weave: `cells` blocks across, each of `strips` pieces, alternately along u and along v.
inline LaidCell BasketWeave(float u, float v, int cells, int strips) {
    float x = u * float(cells), y = v * float(cells);
    int bx = int(std::floor(x)), by = int(std::floor(y));
    bool turned = (bx + by) % 2 != 0;
    float fx = Frac(x), fy = Frac(y);
    float across = turned ? fx : fy, along = turned ? fy : fx;
    float s = across * float(strips);
    int strip = int(std::floor(s));
    float fs = Frac(s);
    float edge = std::min(std::min(fs, 1 - fs), std::min(along, 1 - along) * float(strips));
    return {edge, {along, fs}, turned, Hash(Wrap(bx, cells) * 8 + strip, Wrap(by, cells), 23)};
}

/// Courses of pieces of random widths: `rows` courses of about `cols` pieces each.
inline LaidCell RandomCourses(float u, float v, int cols, int rows, uint32_t seed, float jitter = 0.35f) {
    float y = v * float(rows);
    int row = Wrap(int(std::floor(y)), rows);
    float x = u * float(cols);
    int j = int(std::floor(x));
    auto boundary = [&](int k) { return float(k) + (Hash01(Wrap(k, cols), row, seed) - 0.5f) * jitter; };
    float b0 = boundary(j), b1 = boundary(j + 1);
    int piece = j;
    if (x < b0)
        b1 = b0, b0 = boundary(j - 1), piece = j - 1;
    else if (x >= b1)
        b0 = b1, b1 = boundary(j + 2), piece = j + 1;
    float fy = Frac(y);
    float width = b1 - b0;
    float aspect = float(rows) / float(cols);
    float edge = std::min(std::min(x - b0, b1 - x) * aspect, std::min(fy, 1 - fy));
    return {edge, {(x - b0) / width, fy}, false, Hash(Wrap(piece, cols), row, seed + 1)};
}

/// A leaf lying about each cell's point at an angle of its own: how much of it covers the point
/// (0 outside), how close the point is to its middle vein (1 on it) and the leaf's id.
struct LeafCover {
    float cover = 0, vein = 0;
    uint32_t id = 0;
};
inline LeafCover FallenLeaf(float u, float v, int cells, uint32_t seed, float length = 0.6f) {
    Voronoi c = CellNoise(u, v, cells, seed);
    float angle = Hash01(int(c.id % 1013), 1, seed + 1) * kTau;
    float along = c.dx * std::cos(angle) + c.dy * std::sin(angle);
    float across = -c.dx * std::sin(angle) + c.dy * std::cos(angle);
    // An ellipse pinched at both ends, a little wider towards the stalk.
    float t = along / length;
    if (std::abs(t) >= 1) return {0, 0, c.id};
    float width = 0.45f * length * (1 - t * t) * (1 + 0.25f * t);
    float cover = 1 - SmoothStep(width * 0.8f, width, std::abs(across));
    return {cover, 1 - SmoothStep(0.0f, 0.02f, std::abs(across)), c.id};
}

}  // namespace zx::content
