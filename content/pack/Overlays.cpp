// The overlays: patterns drawn over a face's paint, each a recipe that paints colour, coverage,
// height and roughness over one repeat. Cut-out overlays keep a pixel when its coverage is above
// half; the soft ones (glass, grime, streaks) blend by their coverage.
#include <algorithm>
#include <cmath>

#include "Paint.h"

namespace zx::content {

namespace {

// --- Metal and fences ---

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

// Paint marked on a surface: `mark(u, v)` gives its colour and whether it covers the point, and
// the paint is worn through where a scuff noise falls below `worn`.
struct Mark {
    Vec3 color;
    float cover;
};
template <class MarkAt>
void WornPaint(Layers& l, uint32_t seed, float worn, float mottle, float thickness, float rough, MarkAt mark) {
    l.Each([&](float u, float v, size_t i) {
        Mark m = mark(u, v);
        float scuff = Fbm(u, v, 8, 4, seed);
        l.color[i] = Shade(m.color, scuff * mottle);
        l.alpha[i] = m.cover * SmoothStep(worn, worn + 0.1f, scuff);
        l.height[i] = m.cover * thickness;
        l.rough[i] = rough;
    });
}

const Vec3 kRoadWhite(0.95f, 0.95f, 0.92f);

void HazardStripes(Layers& l) {
    WornPaint(l, 171, -0.35f, 0.1f, 0, 0.6f, [](float u, float v) {
        bool yellow = Frac((u + v) * 4) < 0.5f;
        return Mark{yellow ? Vec3(0.9f, 0.72f, 0.08f) : Vec3(0.08f, 0.08f, 0.08f), 1};
    });
}

void Arrows(Layers& l) {
    WornPaint(l, 181, -0.4f, 0.05f, 0.2f, 0.5f, [](float u, float v) {
        // One arrow pointing along +v, up the picture: a shaft and a head.
        float x = u - 0.5f, y = v - 0.5f;
        bool shaft = std::abs(x) < 0.07f && y > -0.35f && y < 0.1f;
        bool head = y >= 0.1f && y < 0.38f && std::abs(x) < (0.38f - y) * 0.9f;
        return Mark{kRoadWhite, shaft || head ? 1.0f : 0.0f};
    });
}

// Window panes: a painted frame of glazing bars with faintly tinted glass between them.
void WindowPanes(Layers& l) {
    l.Each([&](float u, float v, size_t i) {
        float fx = Frac(u * 2), fy = Frac(v * 3);
        float bar = std::min(std::min(fx, 1 - fx) * 0.5f, std::min(fy, 1 - fy) / 3);
        float frame = std::min(std::min(u, 1 - u), std::min(v, 1 - v));
        float wood = 1 - SmoothStep(0.015f, 0.02f, std::min(bar, frame * 0.6f));
        float streak = SmoothStep(0.3f, 0.9f, std::sin((u * 0.6f + v) * 5 * kTau) * 0.5f + 0.5f);
        l.color[i] = wood > 0.5f ? Vec3(0.92f, 0.92f, 0.9f) : Mix({0.6f, 0.72f, 0.78f}, {0.85f, 0.92f, 0.95f}, streak);
        l.alpha[i] = Lerp(0.25f + streak * 0.1f, 1.0f, wood);
        l.height[i] = wood;
        l.rough[i] = Lerp(0.05f, 0.5f, wood);
    });
}

// Bars of round steel along v, as on a cell or a window.
void Bars(Layers& l) {
    l.Each([&](float u, float v, size_t i) {
        float fx = Frac(u * 5) * 2 - 1;
        float round = std::sqrt(std::max(0.0f, 1 - (fx / 0.18f) * (fx / 0.18f)));
        float rail = std::abs(Frac(v) - 0.5f) < 0.04f ? 1.0f : 0.0f;  // one flat rail across
        float rust = Fbm(u, v, 6, 4, 191);
        l.color[i] = Shade({0.3f, 0.3f, 0.32f}, (round - 0.7f) * 0.6f + rust * 0.2f);
        l.alpha[i] = std::max(round > 0 ? 1.0f : 0.0f, rail);
        l.height[i] = std::max(round, rail * 0.8f);
        l.rough[i] = 0.45f;
    });
}

// A wooden trellis: slats on both diagonals, one over the other.
void Trellis(Layers& l) {
    l.Each([&](float u, float v, size_t i) {
        float a = Frac((u + v) * 3), b = Frac((u - v) * 3);
        float da = std::min(a, 1 - a), db = std::min(b, 1 - b);
        bool onA = da < 0.07f, onB = db < 0.07f;
        float grain = GradientNoise(u, v, 8, 8, 192);
        l.color[i] = Shade({0.62f, 0.48f, 0.32f}, grain * 0.15f - (onB && !onA ? 0.15f : 0.0f));
        l.alpha[i] = onA || onB ? 1.0f : 0.0f;
        l.height[i] = onA ? 1.0f : onB ? 0.6f : 0.0f;
        l.rough[i] = 0.8f;
    });
}

// Two planks nailed across, as over a boarded-up window; they stop short of the repeat's sides.
void BoardedUp(Layers& l) {
    l.Each([&](float u, float v, size_t i) {
        float inset = 0;  // distance inside the nearest plank's edge, 0 outside
        int plank = -1;
        for (int k = 0; k < 2; k++) {
            float y = k == 0 ? v - 0.68f - (u - 0.5f) * 0.12f : v - 0.3f - (u - 0.5f) * 0.05f;
            float d = std::min(0.09f - std::abs(y), 0.45f - std::abs(u - 0.5f));
            if (d > 0) inset = d, plank = k;
        }
        float grain = GradientNoise(u, v, 2, 24, 193 + uint32_t(std::max(plank, 0)));
        float nail = 0;
        for (float nx : {0.1f, 0.9f}) nail = std::max(nail, 1 - SmoothStep(0.008f, 0.012f, std::abs(u - nx)));
        nail *= SmoothStep(0.04f, 0.05f, inset);
        Vec3 wood = Shade({0.58f, 0.45f, 0.3f},
                          grain * 0.2f + (plank == 1 ? -0.1f : 0.0f) - (1 - SmoothStep(0.0f, 0.03f, inset)) * 0.3f);
        l.color[i] = Mix(wood, Vec3(0.25f, 0.25f, 0.27f), nail);
        l.alpha[i] = plank >= 0 ? 1.0f : 0.0f;
        l.height[i] = plank >= 0 ? SmoothStep(0.0f, 0.03f, inset) + nail * 0.3f : 0;
        l.rough[i] = 0.85f;
    });
}

// --- Nature ---

// Scattered fallen leaves, a few lying over others.
void LeafLitter(Layers& l) {
    const Vec3 palette[3] = {{0.7f, 0.35f, 0.1f}, {0.75f, 0.55f, 0.15f}, {0.5f, 0.25f, 0.1f}};
    l.Each([&](float u, float v, size_t i) {
        l.alpha[i] = 0;
        l.rough[i] = 0.8f;
        for (uint32_t layer = 0; layer < 2; layer++) {
            LeafCover leaf = FallenLeaf(u, v, 6, 194 + layer * 10);
            if (leaf.cover <= 0 || leaf.id % 3 == 0) continue;  // leave bare ground between them
            l.color[i] = Shade(palette[leaf.id % 3], Tone(leaf.id >> 2) * 0.3f - leaf.vein * 0.25f);
            l.alpha[i] = std::max(l.alpha[i], leaf.cover);
            l.height[i] = leaf.cover * (0.4f + float(layer) * 0.3f);
        }
    });
}

// Small five-petalled flowers in a meadow's colours.
void Flowers(Layers& l) {
    const Vec3 palette[4] = {{0.95f, 0.95f, 0.92f}, {0.95f, 0.8f, 0.2f}, {0.8f, 0.3f, 0.5f}, {0.5f, 0.5f, 0.9f}};
    l.Each([&](float u, float v, size_t i) {
        Voronoi c = CellNoise(u, v, 8, 196, 0.8f);
        float keep = c.id % 4 != 0 ? 1.0f : 0.0f;
        // Petals: the flower's radius swells five times round its centre.
        float angle = std::atan2(c.dy, c.dx);
        float petal = 0.2f + 0.1f * std::cos(5 * angle + float(c.id % 7));
        float in = (1 - SmoothStep(petal - 0.03f, petal, c.f1)) * keep;
        bool middle = c.f1 < 0.07f;
        l.color[i] = middle ? Vec3(0.95f, 0.75f, 0.15f) : Shade(palette[c.id % 4], -c.f1);
        l.alpha[i] = in;
        l.height[i] = in * (1 - c.f1 * 2);
        l.rough[i] = 0.7f;
    });
}

// Drifted snow lying on a surface, thicker in patches.
void SnowCover(Layers& l) {
    l.Each([&](float u, float v, size_t i) {
        float cover = WarpedFbm(u, v, 4, 5, 197, 0.1f) + 0.1f;
        float fine = ValueNoise(u, v, 128, 198) - 0.5f;
        float a = SmoothStep(0.0f, 0.05f, cover + fine * 0.05f);
        l.color[i] = Shade({0.93f, 0.95f, 0.98f}, fine * 0.05f + cover * 0.05f);
        l.alpha[i] = a;
        l.height[i] = a * (0.5f + cover);
        l.rough[i] = 0.6f;
    });
}

// Spider's web: threads out from a corner and spiral rings between them.
void Cobweb(Layers& l) {
    l.Each([&](float u, float v, size_t i) {
        float x = u, y = 1 - v;  // the web hangs from the top-left corner
        float r = std::hypot(x, y), a = std::atan2(y, x);
        float spoke = std::abs(Frac(a / 1.5708f * 7) - 0.5f) * r * 0.9f;
        float ring = std::abs(Frac(r * 9 + a * 0.3f) - 0.5f) / 9;
        float thread = std::min(spoke, ring);
        float on = (1 - SmoothStep(0.002f, 0.004f, thread)) * (1 - SmoothStep(0.8f, 0.95f, r));
        l.color[i] = {0.9f, 0.9f, 0.9f};
        l.alpha[i] = on * 0.8f;
        l.height[i] = 0;
        l.rough[i] = 0.6f;
    });
}

// --- Weather and wear ---

// Soot and grime gathered in soft blotches.
void Grime(Layers& l) {
    l.Each([&](float u, float v, size_t i) {
        // Many small faint blotches, so that no one shape marks out the repeats on a wall.
        float n = WarpedFbm(u, v, 6, 5, 199, 0.1f);
        l.color[i] = Shade({0.15f, 0.13f, 0.1f}, n * 0.2f);
        l.alpha[i] = SmoothStep(-0.1f, 0.5f, n) * 0.6f;
        l.height[i] = 0;
        l.rough[i] = 0.95f;
    });
}

// Rust run down from rivets along the top edge of a repeat.
void RustStreaks(Layers& l) {
    l.Each([&](float u, float v, size_t i) {
        float column = GradientNoise(u, v, 12, 1, 181) * 0.5f + GradientNoise(u, v, 24, 2, 182) * 0.5f;
        // Strongest just under the rivets at the top of the repeat, fading as it runs down and
        // back to full strength at the next row of rivets, so the repeats join.
        float fall = Frac(0.97f - v);
        float strength =
            SmoothStep(0.1f, 0.5f, column) * (1 - 0.8f * SmoothStep(0.0f, 0.9f, fall)) * SmoothStep(1.0f, 0.93f, fall);
        l.color[i] = Shade({0.5f, 0.24f, 0.1f}, column * 0.2f);
        l.alpha[i] = std::clamp(strength, 0.0f, 0.85f);
        l.height[i] = 0;
        l.rough[i] = 0.9f;
    });
}

// Rivets in rows, for plates joined together.
void Rivets(Layers& l) {
    l.Each([&](float u, float v, size_t i) {
        float fx = Frac(u * 8) - 0.5f, fy = Frac(v * 2) - 0.5f;
        float d = std::hypot(fx / 8, fy / 2);
        float dome = std::sqrt(std::max(0.0f, 1 - (d / 0.018f) * (d / 0.018f)));
        l.color[i] = Shade({0.55f, 0.56f, 0.58f}, (dome - 0.6f) * 0.5f);
        l.alpha[i] = dome > 0 ? 1.0f : 0.0f;
        l.height[i] = dome;
        l.rough[i] = 0.35f;
    });
}

// --- Markings ---

// A dashed road centre line, running along v.
void RoadLine(Layers& l) {
    WornPaint(l, 183, -0.45f, 0.05f, 0, 0.6f, [](float u, float v) {
        return Mark{{0.95f, 0.95f, 0.9f}, std::abs(u - 0.5f) < 0.06f && Frac(v) < 0.6f ? 1.0f : 0.0f};
    });
}

// Zebra crossing: broad white bars across u.
void Crossing(Layers& l) {
    WornPaint(l, 184, -0.4f, 0.05f, 0, 0.6f, [](float u, float) {
        return Mark{kRoadWhite, Frac(u * 2) < 0.5f ? 1.0f : 0.0f};
    });
}

// A target of red and white rings, one to a repeat.
void Target(Layers& l) {
    l.Each([&](float u, float v, size_t i) {
        float r = std::hypot(u - 0.5f, v - 0.5f);
        int ring = int(r / 0.08f);
        l.color[i] = ring % 2 == 0 ? Vec3(0.85f, 0.1f, 0.1f) : Vec3(0.95f, 0.95f, 0.95f);
        l.alpha[i] = r < 0.4f ? 1.0f : 0.0f;
        l.height[i] = 0;
        l.rough[i] = 0.5f;
    });
}

// A painted border round each face-sized repeat.
void Border(Layers& l) {
    l.Each([&](float u, float v, size_t i) {
        float edge = std::min(std::min(u, 1 - u), std::min(v, 1 - v));
        l.color[i] = {0.95f, 0.85f, 0.25f};
        l.alpha[i] = edge < 0.08f ? 1.0f : 0.0f;
        l.height[i] = 0;
        l.rough[i] = 0.5f;
    });
}

// Black and white squares, as on a finish line.
void Chequers(Layers& l) {
    l.Each([&](float u, float v, size_t i) {
        bool dark = (int(u * 4) + int(v * 4)) % 2 == 0;
        l.color[i] = dark ? Vec3(0.08f) : Vec3(0.95f);
        l.alpha[i] = 1;
        l.height[i] = 0;
        l.rough[i] = 0.5f;
    });
}

// A grid of thin lines every quarter of a repeat, darker round the repeat, for measuring by eye.
void GridLines(Layers& l) {
    l.Each([&](float u, float v, size_t i) {
        float fx = Frac(u * 4), fy = Frac(v * 4);
        float d = std::min(std::min(fx, 1 - fx), std::min(fy, 1 - fy));
        bool major = std::min(std::min(u, 1 - u), std::min(v, 1 - v)) < 0.012f;
        l.color[i] = major ? Vec3(0.1f, 0.1f, 0.1f) : Vec3(0.2f, 0.2f, 0.2f);
        l.alpha[i] = major || d < 0.02f ? 1.0f : 0.0f;
        l.height[i] = 0;
        l.rough[i] = 0.6f;
    });
}

const Recipe kOverlays[] = {
    {"Grate", "Metal", "METAL_GRATE", 1, "Overlay", 4, "float _Metallic 1\n", Grate},
    {"ChainLink", "Metal", "CHAIN_LINK", 1, "Overlay", 3, "float _Metallic 1\n", ChainLink},
    {"Bars", "Metal", "METAL", 1, "Overlay", 3, "float _Metallic 1\n", Bars},
    {"Rivets", "Metal", "METAL", 1, "Overlay", 3, "float _Metallic 1\n", Rivets},
    {"WindowPanes", "Building", "GLASS", 1, "Transparent", 2, "", WindowPanes},
    {"Trellis", "Building", "WOOD", 1, "Overlay", 3, "", Trellis},
    {"BoardedUp", "Building", "WOOD", 1, "Overlay", 3, "", BoardedUp},
    {"Vines", "Nature", "GRASS", 2, "Overlay", 3, "", Vines},
    {"Moss", "Nature", "GRASS", 2, "Overlay", 3, "", Moss},
    {"LeafLitter", "Nature", "GRASS", 2, "Overlay", 3, "", LeafLitter},
    {"Flowers", "Nature", "GRASS", 1, "Overlay", 3, "", Flowers},
    {"SnowCover", "Nature", "SNOW", 3, "Overlay", 2, "", SnowCover},
    {"Cobweb", "Nature", "GENERIC", 1, "Transparent", 0, "", Cobweb},
    {"Cracks", "Wear", "GENERIC", 2, "Overlay", 3, "", Cracks},
    {"Grime", "Wear", "GENERIC", 2, "Transparent", 0, "", Grime},
    {"RustStreaks", "Wear", "GENERIC", 1, "Transparent", 0, "", RustStreaks},
    {"HazardStripes", "Markings", "GENERIC", 1, "Overlay", 0, "", HazardStripes},
    {"Arrow", "Markings", "GENERIC", 1, "Overlay", 1, "", Arrows},
    {"RoadLine", "Markings", "GENERIC", 2, "Overlay", 0, "", RoadLine},
    {"Crossing", "Markings", "GENERIC", 2, "Overlay", 0, "", Crossing},
    {"Target", "Markings", "GENERIC", 1, "Overlay", 0, "", Target},
    {"Border", "Markings", "GENERIC", 1, "Overlay", 0, "", Border},
    {"Chequers", "Markings", "GENERIC", 1, "Overlay", 0, "", Chequers},
    {"GridLines", "Markings", "GENERIC", 1, "Overlay", 0, "", GridLines},
};

}  // namespace

void AddOverlays(PackWriter& pack, std::vector<ConfigEntry>& overlays) {
    AddRecipes(pack, kOverlays, true, overlays);
}

}  // namespace zx::content
