// The textured materials and overlays: each a recipe that paints colour, height, roughness and,
// for overlays, coverage over one repeat of the texture, with the size of that repeat in world
// units (a voxel is one unit, about a metre).
#include <algorithm>
#include <cmath>

#include "Content.h"
#include "Noise.h"

namespace zx::content {

namespace {

constexpr int kSize = 256;
constexpr float kTau = 6.2831853f;

float Frac(float x) {
    return x - std::floor(x);
}
Vec3 Mix(Vec3 a, Vec3 b, float t) {
    return a + (b - a) * std::clamp(t, 0.0f, 1.0f);
}
// A colour varied in brightness by `k` (0 keeps it).
Vec3 Shade(Vec3 c, float k) {
    return glm::clamp(c * (1 + k), Vec3(0), Vec3(1));
}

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

// --- Brick and block ---

// Running bond: `rows` courses, `cols` bricks a course, every other course shifted by half.
struct BrickCell {
    float edge;  // distance to the nearest mortar line, in brick heights
    uint32_t id;
};
BrickCell Brick(float u, float v, int cols, int rows) {
    float y = v * float(rows);
    int row = int(std::floor(y));
    float x = u * float(cols) + (row % 2 ? 0.5f : 0.0f);
    int col = Wrap(int(std::floor(x)), cols);
    float aspect = float(rows) / float(cols);  // brick length in brick heights
    float fx = Frac(x), fy = Frac(y);
    float edge = std::min(std::min(fx, 1 - fx) * aspect, std::min(fy, 1 - fy));
    return {edge, Hash(col, row, 5)};
}

void Bricks(Layers& l, Vec3 brick, Vec3 mortar, float spread, uint32_t seed) {
    l.Each([&](float u, float v, size_t i) {
        BrickCell b = Brick(u, v, 4, 12);
        float tone = float(b.id % 1000) / 1000.0f - 0.5f;
        float blotch = Fbm(u, v, 8, 4, seed);
        float grit = ValueNoise(u, v, 128, seed + 1) - 0.5f;
        float mortarWidth = 0.05f + 0.02f * GradientNoise(u, v, 16, seed + 2);
        float inBrick = SmoothStep(mortarWidth, mortarWidth + 0.05f, b.edge);
        Vec3 c = Shade(brick, tone * spread + blotch * 0.15f + grit * 0.12f);
        // Some bricks burnt darker, some paler.
        if (b.id % 7 == 0) c = Shade(c, -0.25f);
        Vec3 m = Shade(mortar, grit * 0.2f + blotch * 0.1f);
        l.color[i] = Mix(m, c, inBrick);
        l.height[i] = inBrick * (0.8f + 0.1f * blotch) + grit * 0.08f - (1 - inBrick) * 0.1f;
        l.rough[i] = Lerp(0.95f, 0.8f + grit * 0.1f, inBrick);
    });
}

void RedBrick(Layers& l) {
    Bricks(l, {0.56f, 0.24f, 0.16f}, {0.72f, 0.69f, 0.63f}, 0.35f, 11);
}
void YellowBrick(Layers& l) {
    Bricks(l, {0.78f, 0.66f, 0.45f}, {0.55f, 0.53f, 0.5f}, 0.25f, 12);
}

// --- Stone ---

// Stones as the cells of jittered points, with joints where two cells meet.
void Stones(Layers& l, int cells, float joint, Vec3 stone, Vec3 gap, float spread, uint32_t seed) {
    l.Each([&](float u, float v, size_t i) {
        // Warping the point first makes the stones' edges irregular instead of straight.
        float wu = u + 0.02f * Fbm(u, v, 4, 3, seed + 3), wv = v + 0.02f * Fbm(u, v, 4, 3, seed + 4);
        Voronoi c = CellNoise(Frac(wu), Frac(wv), cells, seed);
        float edge = c.f2 - c.f1;
        float inStone = SmoothStep(joint, joint + 0.12f, edge);
        float tone = float(c.id % 1000) / 1000.0f - 0.5f;
        float grain = Fbm(u, v, 16, 4, seed + 5);
        Vec3 s = Shade(stone, tone * spread + grain * 0.18f);
        l.color[i] = Mix(Shade(gap, grain * 0.2f), s, inStone);
        l.height[i] = inStone * (0.6f + 0.4f * SmoothStep(0, 0.6f, edge)) + grain * 0.1f;
        l.rough[i] = Lerp(0.95f, 0.75f + grain * 0.1f, inStone);
    });
}

void Cobblestone(Layers& l) {
    Stones(l, 6, 0.04f, {0.52f, 0.5f, 0.48f}, {0.25f, 0.22f, 0.18f}, 0.35f, 21);
}
void Flagstone(Layers& l) {
    Stones(l, 4, 0.02f, {0.66f, 0.58f, 0.46f}, {0.38f, 0.35f, 0.3f}, 0.3f, 22);
}
void Gravel(Layers& l) {
    Stones(l, 18, 0.0f, {0.55f, 0.53f, 0.5f}, {0.3f, 0.27f, 0.24f}, 0.6f, 23);
}

// --- Concrete and plaster ---

void ConcreteBase(Layers& l, Vec3 base, uint32_t seed) {
    l.Each([&](float u, float v, size_t i) {
        float blotch = Fbm(u, v, 4, 5, seed);
        float speck = ValueNoise(u, v, 128, seed + 1) - 0.5f;
        float pit = ValueNoise(u, v, 64, seed + 2);
        float pits = SmoothStep(0.82f, 0.9f, pit);
        l.color[i] = Shade(base, blotch * 0.15f + speck * 0.1f - pits * 0.3f);
        l.height[i] = speck * 0.15f - pits * 0.6f;
        l.rough[i] = 0.88f + speck * 0.08f;
    });
}

void Concrete(Layers& l) {
    ConcreteBase(l, {0.6f, 0.6f, 0.58f}, 31);
}

// Cast panels: a seam every half repeat and the holes of the form ties.
void ConcretePanels(Layers& l) {
    ConcreteBase(l, {0.66f, 0.65f, 0.62f}, 32);
    l.Each([&](float u, float v, size_t i) {
        float fu = Frac(u * 2), fv = Frac(v * 2);
        float seam = std::min(std::min(fu, 1 - fu), std::min(fv, 1 - fv));
        float s = SmoothStep(0.004f, 0.012f, seam);
        float tie = 1e9f;
        for (float cx : {0.2f, 0.8f})
            for (float cy : {0.2f, 0.8f}) tie = std::min(tie, std::hypot(fu - cx, fv - cy));
        float hole = 1 - SmoothStep(0.015f, 0.025f, tie);
        float panelTone = (Hash01(int(u * 2), int(v * 2), 33) - 0.5f) * 0.1f;
        l.color[i] = Shade(l.color[i], panelTone - (1 - s) * 0.35f - hole * 0.4f);
        l.height[i] -= (1 - s) * 0.8f + hole * 0.8f;
    });
}

void Plaster(Layers& l) {
    l.Each([&](float u, float v, size_t i) {
        float trowel = Fbm(u, v, 6, 5, 41);
        float fine = ValueNoise(u, v, 96, 42) - 0.5f;
        l.color[i] = Shade({0.86f, 0.83f, 0.77f}, trowel * 0.05f + fine * 0.04f);
        l.height[i] = trowel * 0.6f + fine * 0.1f;
        l.rough[i] = 0.9f;
    });
}

// --- Wood ---

// Boards along u: `rows` boards a repeat, each cut at a different place, with grain that
// follows the board and rings that wander.
void Planks(Layers& l, int rows, Vec3 light, Vec3 dark, uint32_t seed) {
    l.Each([&](float u, float v, size_t i) {
        float y = v * float(rows);
        int row = int(std::floor(y));
        float fy = Frac(y);
        float cut = Hash01(row, 0, seed);
        float x = Frac(u + cut);
        int board = x < 0.5f ? 0 : 1;
        float fx = Frac(x * 2);
        uint32_t id = Hash(row, board, seed + 1);
        float tone = float(id % 1000) / 1000.0f - 0.5f;
        float wobble = Fbm(u, v, 2, 8, 3, seed + 2) * 2.5f;
        float rings = 0.5f + 0.5f * std::sin((fy * 3.0f + wobble + tone * 4) * kTau);
        float streak = GradientNoise(u, v, 4, 96, seed + 3);
        Vec3 c = Mix(dark, light, rings * 0.6f + 0.2f + streak * 0.25f);
        c = Shade(c, tone * 0.3f);
        float gapY = std::min(fy, 1 - fy) * 0.25f;     // in repeats of the board's width
        float gapX = std::min(fx, 1 - fx) * 0.5f * 4;  // boards are long
        float gap = SmoothStep(0.006f, 0.02f, std::min(gapX, gapY));
        l.color[i] = Mix(Shade(dark, -0.5f), c, gap);
        l.height[i] = gap * 0.8f + streak * 0.05f + rings * 0.03f;
        l.rough[i] = 0.7f + streak * 0.1f + (1 - gap) * 0.2f;
    });
}

void OakPlanks(Layers& l) {
    Planks(l, 6, {0.72f, 0.52f, 0.32f}, {0.48f, 0.31f, 0.17f}, 51);
}
void DarkPlanks(Layers& l) {
    Planks(l, 8, {0.42f, 0.27f, 0.16f}, {0.24f, 0.14f, 0.08f}, 52);
}

// --- Metal ---

void BrushedPlate(Layers& l) {
    l.Each([&](float u, float v, size_t i) {
        float brush = GradientNoise(u, v, 2, 192, 61) * 0.6f + GradientNoise(u, v, 8, 384, 62) * 0.4f;
        float fu = Frac(u * 2), fv = Frac(v * 2);
        float seam = std::min(std::min(fu, 1 - fu), std::min(fv, 1 - fv));
        float s = SmoothStep(0.003f, 0.008f, seam);
        // Rivets along each plate's edges.
        float rivet = 1e9f;
        float ru = std::min(fu, 1 - fu), rv = std::min(fv, 1 - fv);
        if (ru < rv)
            rivet = std::hypot(ru - 0.04f, (Frac(fv * 6) - 0.5f) / 6);
        else
            rivet = std::hypot(rv - 0.04f, (Frac(fu * 6) - 0.5f) / 6);
        float dome = 1 - SmoothStep(0.006f, 0.014f, rivet);
        l.color[i] = Shade({0.7f, 0.71f, 0.72f}, brush * 0.06f - (1 - s) * 0.5f + dome * 0.08f);
        l.height[i] = brush * 0.04f - (1 - s) * 0.6f + dome * 0.6f;
        l.rough[i] = 0.35f + brush * 0.1f;
    });
}

// Tread plate: raised lozenges, turned alternately, on a steel sheet.
void DiamondPlate(Layers& l) {
    l.Each([&](float u, float v, size_t i) {
        const int n = 6;
        float x = u * n, y = v * n;
        int cx = int(std::floor(x)), cy = int(std::floor(y));
        float fx = Frac(x) - 0.5f, fy = Frac(y) - 0.5f;
        bool turn = (cx + cy) % 2 == 0;
        float a = (turn ? fx + fy : fx - fy) * 0.7071f, b = (turn ? fx - fy : fx + fy) * 0.7071f;
        float lozenge = std::abs(a) / 0.32f + std::abs(b) / 0.07f;
        float raised = 1 - SmoothStep(0.8f, 1.0f, lozenge);
        float wear = Fbm(u, v, 4, 4, 63);
        l.color[i] = Shade({0.62f, 0.63f, 0.64f}, wear * 0.1f + raised * 0.08f);
        l.height[i] = raised;
        l.rough[i] = 0.4f - raised * 0.12f + wear * 0.08f;
    });
}

void RustyMetal(Layers& l) {
    l.Each([&](float u, float v, size_t i) {
        float rust = WarpedFbm(u, v, 6, 5, 64) + 0.1f;
        float fine = ValueNoise(u, v, 128, 65) - 0.5f;
        float amount = SmoothStep(-0.05f, 0.25f, rust);
        Vec3 steel = Shade({0.5f, 0.5f, 0.52f}, fine * 0.1f);
        Vec3 r = Mix(Vec3(0.45f, 0.2f, 0.08f), Vec3(0.62f, 0.34f, 0.14f), 0.5f + fine * 2);
        l.color[i] = Mix(steel, r, amount);
        l.height[i] = amount * 0.4f + fine * amount * 0.3f;
        l.rough[i] = Lerp(0.35f, 0.9f, amount);
    });
}

// --- Tile ---

void Tiles(Layers& l, int n, float grout, Vec3 a, Vec3 b, Vec3 groutColor, bool checker, uint32_t seed) {
    l.Each([&](float u, float v, size_t i) {
        float x = u * float(n), y = v * float(n);
        int cx = int(std::floor(x)), cy = int(std::floor(y));
        float fx = Frac(x), fy = Frac(y);
        float edge = std::min(std::min(fx, 1 - fx), std::min(fy, 1 - fy));
        float inTile = SmoothStep(grout, grout + 0.03f, edge);
        float tone = Hash01(cx, cy, seed) - 0.5f;
        Vec3 face = checker && (cx + cy) % 2 ? b : Mix(a, b, Hash01(cx, cy, seed + 1) * (checker ? 0 : 1));
        float cloud = Fbm(u, v, 4, 4, seed + 2);
        face = Shade(face, tone * 0.08f + cloud * 0.04f);
        float dirt = ValueNoise(u, v, 64, seed + 3) - 0.5f;
        l.color[i] = Mix(Shade(groutColor, dirt * 0.2f), face, inTile);
        l.height[i] = inTile * 0.7f + SmoothStep(grout, 0.2f, edge) * 0.2f;
        l.rough[i] = Lerp(0.9f, 0.22f + cloud * 0.05f, inTile);
    });
}

void WhiteTiles(Layers& l) {
    Tiles(l, 4, 0.03f, {0.9f, 0.9f, 0.88f}, {0.85f, 0.86f, 0.86f}, {0.55f, 0.55f, 0.53f}, false, 71);
}
void CheckerTiles(Layers& l) {
    Tiles(l, 4, 0.02f, {0.88f, 0.87f, 0.84f}, {0.12f, 0.12f, 0.13f}, {0.5f, 0.5f, 0.5f}, true, 72);
}
void Terracotta(Layers& l) {
    Tiles(l, 3, 0.035f, {0.7f, 0.36f, 0.2f}, {0.6f, 0.28f, 0.16f}, {0.62f, 0.58f, 0.52f}, false, 73);
    // Fired clay is matte.
    for (float& r : l.rough) r = std::max(r, 0.7f);
}

// --- Ground ---

void Grass(Layers& l) {
    l.Each([&](float u, float v, size_t i) {
        // Blades are pixel-sized specks, lighter and darker; clumps and dry patches are broad.
        float clump = Fbm(u, v, 8, 3, 81);
        float blade = ValueNoise(u, v, 128, 128, 82) * 0.6f + ValueNoise(u, v, 64, 96, 83) * 0.4f;
        float dry = SmoothStep(0.1f, 0.5f, Fbm(u, v, 2, 3, 84)) * 0.6f;
        Vec3 c = Mix(Vec3(0.14f, 0.3f, 0.07f), Vec3(0.4f, 0.58f, 0.18f), blade * 1.3f - 0.15f + clump * 0.5f);
        l.color[i] = Mix(c, Shade({0.58f, 0.52f, 0.26f}, blade - 0.5f), dry * blade);
        l.height[i] = blade * 0.8f + clump * 0.3f;
        l.rough[i] = 0.95f;
    });
}

void Dirt(Layers& l) {
    l.Each([&](float u, float v, size_t i) {
        float clod = Fbm(u, v, 6, 5, 91);
        Voronoi p = CellNoise(u, v, 24, 92);
        float pebble = (1 - SmoothStep(0.18f, 0.28f, p.f1)) * (p.id % 3 == 0 ? 1.0f : 0.0f);
        float fine = ValueNoise(u, v, 128, 93) - 0.5f;
        Vec3 c = Shade({0.42f, 0.31f, 0.2f}, clod * 0.25f + fine * 0.12f);
        l.color[i] = Mix(c, Shade({0.55f, 0.5f, 0.44f}, fine * 0.2f), pebble);
        l.height[i] = clod * 0.5f + pebble * 0.5f + fine * 0.1f;
        l.rough[i] = 0.95f - pebble * 0.1f;
    });
}

void Sand(Layers& l) {
    l.Each([&](float u, float v, size_t i) {
        float drift = Fbm(u, v, 2, 3, 101);
        float ripple = std::sin((v * 10 + drift * 1.5f + 0.15f * GradientNoise(u, v, 6, 102)) * kTau);
        float grain = ValueNoise(u, v, 192, 103) - 0.5f;
        l.color[i] = Shade({0.82f, 0.72f, 0.52f}, ripple * 0.04f + grain * 0.12f + drift * 0.06f);
        l.height[i] = ripple * 0.5f + grain * 0.1f;
        l.rough[i] = 0.95f;
    });
}

void Snow(Layers& l) {
    l.Each([&](float u, float v, size_t i) {
        float drift = Fbm(u, v, 3, 5, 111);
        float grain = ValueNoise(u, v, 128, 112) - 0.5f;
        l.color[i] = Mix(Vec3(0.86f, 0.9f, 0.96f), Vec3(0.97f, 0.98f, 1.0f), 0.6f + drift * 0.6f + grain * 0.1f);
        l.height[i] = drift * 0.8f + grain * 0.05f;
        l.rough[i] = 0.6f + grain * 0.2f;
    });
}

// --- Fabric ---

// Plain weave: threads over and under each other in turn.
void Weave(Layers& l, int threads, Vec3 warp, Vec3 weft, uint32_t seed) {
    l.Each([&](float u, float v, size_t i) {
        float x = u * float(threads), y = v * float(threads);
        int cx = int(std::floor(x)), cy = int(std::floor(y));
        float fx = Frac(x) - 0.5f, fy = Frac(y) - 0.5f;
        bool warpOnTop = (cx + cy) % 2 == 0;
        float across = warpOnTop ? fx : fy, along = warpOnTop ? fy : fx;
        float thread = std::cos(across * 3.14159f) * (0.75f + 0.25f * std::cos(along * 3.14159f * 2));
        float fuzz = ValueNoise(u, v, threads * 4, seed) - 0.5f;
        float slub = GradientNoise(u, v, warpOnTop ? 4 : threads, warpOnTop ? threads : 4, seed + 1);
        Vec3 c = warpOnTop ? warp : weft;
        l.color[i] = Shade(c, (thread - 0.8f) * 0.5f + fuzz * 0.1f + slub * 0.08f);
        l.height[i] = thread + fuzz * 0.2f;
        l.rough[i] = 0.95f;
    });
}

void Denim(Layers& l) {
    Weave(l, 48, {0.16f, 0.24f, 0.42f}, {0.55f, 0.58f, 0.62f}, 121);
}
void Carpet(Layers& l) {
    l.Each([&](float u, float v, size_t i) {
        float pile = ValueNoise(u, v, 160, 122) - 0.5f;
        float tuft = ValueNoise(u, v, 48, 123) - 0.5f;
        float wear = Fbm(u, v, 3, 3, 124);
        l.color[i] = Shade({0.5f, 0.12f, 0.12f}, pile * 0.3f + tuft * 0.15f + wear * 0.1f);
        l.height[i] = pile * 0.5f + tuft * 0.3f;
        l.rough[i] = 1.0f;
    });
}

// --- Overlays: colour and coverage ---

void Grate(Layers& l) {
    l.Each([&](float u, float v, size_t i) {
        float fx = Frac(u * 8), fy = Frac(v * 8);
        float bar = std::min(std::min(fx, 1 - fx), std::min(fy, 1 - fy));
        float solid = 1 - SmoothStep(0.1f, 0.13f, bar);
        float wear = Fbm(u, v, 4, 3, 131);
        l.color[i] = Shade({0.35f, 0.36f, 0.37f}, wear * 0.15f);
        l.alpha[i] = solid;
        l.height[i] = solid * (1 - bar * 4);
        l.rough[i] = 0.5f;
    });
}

void ChainLink(Layers& l) {
    l.Each([&](float u, float v, size_t i) {
        // Wires run on both diagonals, so the holes are diamonds.
        float a = Frac((u + v) * 6), b = Frac((u - v) * 6);
        float wire = std::min(std::min(a, 1 - a), std::min(b, 1 - b));
        float on = 1 - SmoothStep(0.035f, 0.06f, wire);
        l.color[i] = Shade({0.62f, 0.64f, 0.66f}, (0.05f - wire) * 2);
        l.alpha[i] = on;
        l.height[i] = on * (1 - wire * 15);
        l.rough[i] = 0.4f;
    });
}

void Vines(Layers& l) {
    l.Each([&](float u, float v, size_t i) {
        // Stems run where a noise field crosses zero; leaves crowd the cells close to a stem.
        float field = Fbm(u, v, 3, 3, 141);
        float stem = 1 - SmoothStep(0.012f, 0.022f, std::abs(field));
        Voronoi leaf = CellNoise(u, v, 28, 142);
        float nearStem = 1 - SmoothStep(0.04f, 0.09f, std::abs(field));
        float leafShape = (1 - SmoothStep(0.32f, 0.42f, leaf.f1)) * nearStem;
        float tone = float(leaf.id % 100) / 100.0f - 0.5f;
        bool isLeaf = leafShape > 0.5f;
        Vec3 c = isLeaf ? Shade({0.24f, 0.46f, 0.15f}, tone * 0.5f + (0.3f - leaf.f1)) : Vec3(0.32f, 0.24f, 0.12f);
        l.color[i] = c;
        l.alpha[i] = std::max(stem, leafShape);
        l.height[i] = isLeaf ? 1 - leaf.f1 : stem * 0.6f;
        l.rough[i] = 0.7f;
    });
}

void Moss(Layers& l) {
    l.Each([&](float u, float v, size_t i) {
        float cover = WarpedFbm(u, v, 6, 5, 151, 0.1f) - 0.05f;
        float fine = ValueNoise(u, v, 128, 152) - 0.5f;
        float a = SmoothStep(0.0f, 0.12f, cover + fine * 0.15f);
        l.color[i] = Shade({0.3f, 0.42f, 0.14f}, fine * 0.4f + cover * 0.3f);
        l.alpha[i] = a;
        l.height[i] = a * (0.5f + fine);
        l.rough[i] = 0.95f;
    });
}

void Cracks(Layers& l) {
    l.Each([&](float u, float v, size_t i) {
        float wu = Frac(u + 0.03f * Fbm(u, v, 6, 3, 161)), wv = Frac(v + 0.03f * Fbm(u, v, 6, 3, 162));
        Voronoi c = CellNoise(wu, wv, 5, 163);
        float crack = 1 - SmoothStep(0.03f, 0.055f, c.f2 - c.f1);
        // Only some of the cell edges break.
        float mask = SmoothStep(-0.1f, 0.1f, Fbm(u, v, 3, 3, 164));
        l.color[i] = {0.12f, 0.11f, 0.1f};
        l.alpha[i] = crack * mask;
        l.height[i] = -crack * mask;
        l.rough[i] = 0.95f;
    });
}

void HazardStripes(Layers& l) {
    l.Each([&](float u, float v, size_t i) {
        float s = Frac((u + v) * 4);
        bool yellow = s < 0.5f;
        float scuff = Fbm(u, v, 8, 4, 171);
        l.color[i] = Shade(yellow ? Vec3(0.9f, 0.72f, 0.08f) : Vec3(0.08f, 0.08f, 0.08f), scuff * 0.1f);
        l.alpha[i] = SmoothStep(-0.35f, -0.25f, scuff);  // worn through in places
        l.height[i] = 0;
        l.rough[i] = 0.6f;
    });
}

void Arrows(Layers& l) {
    l.Each([&](float u, float v, size_t i) {
        // One arrow pointing along +v, which runs down the picture's rows: a shaft and a head.
        float x = u - 0.5f, y = v - 0.5f;
        float shaft = std::abs(x) < 0.07f && y > -0.35f && y < 0.1f ? 1.0f : 0.0f;
        float head = y >= 0.1f && y < 0.38f && std::abs(x) < (0.38f - y) * 0.9f ? 1.0f : 0.0f;
        float paint = std::max(shaft, head);
        float scuff = Fbm(u, v, 8, 4, 181);
        l.color[i] = Shade({0.95f, 0.95f, 0.92f}, scuff * 0.05f);
        l.alpha[i] = paint * SmoothStep(-0.4f, -0.3f, scuff);
        l.height[i] = paint * 0.2f;
        l.rough[i] = 0.5f;
    });
}

const Recipe kMaterials[] = {
    {"BrickRed", "Brick", "CONCRETE", 1, "Standard", 6, "", RedBrick},
    {"BrickYellow", "Brick", "CONCRETE", 1, "Standard", 6, "", YellowBrick},
    {"Cobblestone", "Stone", "ROCK", 2, "Standard", 8, "", Cobblestone},
    {"Flagstone", "Stone", "ROCK", 3, "Standard", 6, "", Flagstone},
    {"Concrete", "Concrete", "CONCRETE", 2, "Standard", 3, "", Concrete},
    {"ConcretePanels", "Concrete", "CONCRETE", 2, "Standard", 4, "", ConcretePanels},
    {"Plaster", "Concrete", "PLASTER", 2, "Standard", 2, "", Plaster},
    {"WoodPlanks", "Wood", "WOOD", 2, "Standard", 4, "", OakPlanks},
    {"WoodDark", "Wood", "WOOD", 2, "Standard", 4, "", DarkPlanks},
    {"MetalPlate", "Metal", "METAL", 2, "Metal", 4, "", BrushedPlate},
    {"MetalTread", "Metal", "METAL", 1, "Metal", 6, "", DiamondPlate},
    {"MetalRusty", "Metal", "METAL", 2, "Standard", 4, "float _Metallic 0.6\n", RustyMetal},
    {"TileWhite", "Tile", "TILE", 1, "Standard", 5, "", WhiteTiles},
    {"TileChecker", "Tile", "TILE", 1, "Standard", 5, "", CheckerTiles},
    {"TileTerracotta", "Tile", "TILE", 1.5f, "Standard", 5, "", Terracotta},
    {"Grass", "Ground", "GRASS", 2, "Standard", 3, "", Grass},
    {"Dirt", "Ground", "DIRT", 2, "Standard", 4, "", Dirt},
    {"Sand", "Ground", "SAND", 3, "Standard", 2, "", Sand},
    {"Gravel", "Ground", "GRAVEL", 1.5f, "Standard", 6, "", Gravel},
    {"Snow", "Ground", "SNOW", 3, "Standard", 2, "", Snow},
    {"Denim", "Fabric", "FABRIC", 0.5f, "Standard", 3, "", Denim},
    {"Carpet", "Fabric", "FABRIC", 1, "Standard", 2, "", Carpet},
};

const Recipe kOverlays[] = {
    {"Grate", "Metal", "METAL_GRATE", 1, "Overlay", 4, "float _Metallic 1\n", Grate},
    {"ChainLink", "Metal", "CHAIN_LINK", 1, "Overlay", 3, "float _Metallic 1\n", ChainLink},
    {"Vines", "Nature", "GRASS", 2, "Overlay", 3, "", Vines},
    {"Moss", "Nature", "GRASS", 2, "Overlay", 3, "", Moss},
    {"Cracks", "Damage", "GENERIC", 2, "Overlay", 3, "", Cracks},
    {"HazardStripes", "Markings", "GENERIC", 1, "Overlay", 0, "", HazardStripes},
    {"Arrow", "Markings", "GENERIC", 1, "Overlay", 1, "", Arrows},
};

void AddRecipe(PackWriter& pack, const Recipe& r, bool overlay, std::vector<ConfigEntry>& entries) {
    Layers l(kSize);
    r.paint(l);
    std::string base = std::string("Textures/") + r.name;
    pack.Add(base + "_color.png", Png(ColorImage(l)));
    pack.Add(base + "_normal.png", Png(NormalImage(l, r.bump)));
    pack.Add(base + "_roughness.png", Png(RoughnessImage(l)));
    std::string scale = Number(1 / r.repeat);
    std::string text = std::string("shader ") + r.shader + "\ncolor _Color 1 1 1 1\n";
    for (const char* slot : {"_MainTex", "_BumpMap", "_RoughnessMap"}) {
        const char* file = slot[1] == 'M' ? "_color" : slot[1] == 'B' ? "_normal" : "_roughness";
        text += std::string("texture ") + slot + " " + base + file + ".png\n";
        text += std::string("scale ") + slot + " " + scale + " " + scale + "\n";
    }
    // The roughness map scales the material's roughness.
    text += "float _Roughness 1\n" + r.extra;
    if (overlay) text += "float _Cutoff 0.5\nqueue 3000\n";
    pack.AddText(std::string("Materials/") + r.name, text);
    Vec3 white = MeanColor(l);
    entries.push_back(
        {r.name, r.category, r.sound, {"white " + Number(white.x) + " " + Number(white.y) + " " + Number(white.z)}});
}

}  // namespace

void AddTexturedMaterials(PackWriter& pack, std::vector<ConfigEntry>& materials, std::vector<ConfigEntry>& overlays) {
    for (const Recipe& r : kMaterials) AddRecipe(pack, r, false, materials);
    for (const Recipe& r : kOverlays) AddRecipe(pack, r, true, overlays);
}

}  // namespace zx::content
