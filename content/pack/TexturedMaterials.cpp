// The textured materials: each a recipe that paints colour, height and roughness over one repeat
// of the texture, with the size of that repeat in world units (a voxel is one unit, about a
// metre), grouped by what they are made of.
#include <algorithm>
#include <cmath>

#include "Paint.h"

namespace zx::content {

namespace {

// --- Brick and block ---

// Laid pieces in mortar; `layout` gives the piece at each point, `joint` the mortar's half width
// in piece heights.
template <class Layout>
void Masonry(Layers& l, Layout layout, Vec3 brick, Vec3 mortar, float spread, uint32_t seed, float joint = 0.05f) {
    // Brick and mortar are worked out at each point and blended by one mask, `inBrick`, so colour,
    // relief and roughness change along the same line. The noise takes `seed`, `seed + 1` and
    // `seed + 2`. Callers that want more detail paint a second pass over the finished layers.
    l.Each([&](float u, float v, size_t i) {
        LaidCell b = layout(u, v);
        float tone = Tone(b.id);
        float blotch = Fbm(u, v, 8, 4, seed);
        float grit = ValueNoise(u, v, 128, seed + 1) - 0.5f;
        // Noise varies the joint's width so that the pieces do not look machine cut. With the
        // default joint of 0.05, a noise value of -1 gives 0.03 and +1 gives 0.07.
        float mortarWidth = joint * (1 + 0.4f * GradientNoise(u, v, 16, seed + 2));
        // `b.edge` is measured in piece heights from the piece's border, the same unit as `joint`.
        // For a mortar width of 0.05, an edge of 0.05 is still pure mortar, 0.075 is half and
        // half, and 0.1 is full brick.
        float inBrick = SmoothStep(mortarWidth, mortarWidth + 0.05f, b.edge);
        Vec3 c = Shade(brick, tone * spread + blotch * 0.15f + grit * 0.12f);
        // Some bricks burnt darker, some paler.
        if (b.id % 7 == 0) c = Shade(c, -0.25f);
        // Mortar shares the brick's grit and blotch, with its own weights, so the two seem to have
        // weathered together and need no further noise.
        Vec3 m = Shade(mortar, grit * 0.2f + blotch * 0.1f);
        l.color[i] = Mix(m, c, inBrick);
        // Brick stands at about 0.8 and mortar at about -0.1, which makes the joint a groove. The
        // grit is added outside the mask so that both stay grainy.
        l.height[i] = inBrick * (0.8f + 0.1f * blotch) + grit * 0.08f - (1 - inBrick) * 0.1f;
        l.rough[i] = Lerp(0.95f, 0.8f + grit * 0.1f, inBrick);
    });
}

// Four bricks across and twelve courses give each brick a 3 to 1 shape: in a repeat of one unit it
// is 0.25 long and about 0.083 high. The joint keeps Masonry's default.
void Bricks(Layers& l, Vec3 brick, Vec3 mortar, float spread, uint32_t seed) {
    Masonry(
        l, [](float u, float v) { return RunningBond(u, v, 4, 12); }, brick, mortar, spread, seed);
}

// Flemish bond: each course alternates a long stretcher and a short, darker header, the courses
// shifted so that a header sits over the middle of a stretcher.
LaidCell Flemish(float u, float v, int pairs, int rows) {
    // The result is a LaidCell for Masonry: the distance to the border, the place within the
    // piece, whether it is a header, and an id that stays the same all over the piece.
    float y = v * float(rows);
    int row = int(std::floor(y));
    // x counts in header widths, so a stretcher (2) and a header (1) make a pair 3 wide. Odd
    // courses shift by 1.5: their header, at x 2 to 3, lies over 0.5 to 1.5 of an even course,
    // centred on the stretcher from 0 to 2. An even number of rows is needed for the shift to
    // match where the repeat meets itself.
    float x = u * float(pairs) * 3 + (row % 2 ? 1.5f : 0.0f);
    // Shifted courses run past the last pair. With 3 pairs, x reaches 10.5 at u = 1, which is pair
    // 3, and it wraps to pair 0, the one that starts the course at u = 0. Without this the piece
    // cut by the repeat's edge would have two ids and two tones.
    int pair = Wrap(int(std::floor(x / 3)), pairs);
    // r is the place within the pair, from 0 up to 3. The stretcher takes 0 to 2 and the header
    // the rest.
    float r = x - 3 * std::floor(x / 3);
    bool header = r >= 2;
    float start = header ? 2.0f : 0.0f, length = header ? 1.0f : 2.0f;
    float fx = (r - start) / length, fy = Frac(y);
    float aspect = float(rows) / float(pairs * 3);  // one header's width in brick heights
    // fx runs from 0 to 1 over the piece whatever its length, so it is scaled back to brick
    // heights before it is compared with fy. With 3 pairs and 12 rows the aspect is 12 / 9 = 1.33,
    // so fx = 0.05 on a stretcher is 0.05 * 2 * 1.33 = 0.13. Leaving this out would make upright
    // joints differ in width from level ones.
    float edge = std::min(std::min(fx, 1 - fx) * length * aspect, std::min(fy, 1 - fy));
    // Doubling the pair and adding the header bit gives the two pieces of a pair different ids.
    // The third field, the header flag, is what the BrickFlemish recipe reads as `turned`.
    return {edge, {fx, fy}, header, Hash(pair * 2 + int(header), Wrap(row, rows), 29)};
}

// Brick under old whitewash that has flaked away in patches.
void PaintedBrick(Layers& l) {
    // The brick has to be painted first, because the pass below blends over its colour and adds to
    // its height.
    Bricks(l, {0.55f, 0.27f, 0.19f}, {0.7f, 0.68f, 0.64f}, 0.3f, 13);
    l.Each([&](float u, float v, size_t i) {
        // The added 0.12 tips the balance towards paint: noise has to fall below -0.12 before the
        // brick is quite bare, and from -0.08 up the paint is whole.
        float flake = WarpedFbm(u, v, 5, 5, 14, 0.12f) + 0.12f;
        float paint = SmoothStep(0.0f, 0.04f, flake);
        float grime = Fbm(u, v, 3, 3, 15);
        // Paint covers at most 95 percent, so a trace of the brick and mortar pattern still shows
        // through it.
        l.color[i] = Mix(l.color[i], Shade({0.9f, 0.89f, 0.85f}, grime * 0.08f), paint * 0.95f);
        // Adding to the height, instead of setting it, keeps the joints visible under the paint
        // and leaves a small step of 0.15 where it has flaked.
        l.height[i] += paint * 0.15f;
    });
}

// Concrete blocks: large, grey, pitted and coarse.
void CinderBlock(Layers& l) {
    // The joint is given in block heights, and a block is a fifth of the repeat, so 0.03 is 0.006
    // of the repeat. For bricks, 0.05 of a twelfth is about 0.004.
    Masonry(
        l, [](float u, float v) { return RunningBond(u, v, 2, 5); }, {0.6f, 0.6f, 0.58f}, {0.5f, 0.49f, 0.47f}, 0.12f,
        16, 0.03f);
    l.Each([&](float u, float v, size_t i) {
        // Only the peaks of the noise, above 0.75, become pits, which keeps them separate and
        // scattered.
        float pit = SmoothStep(0.75f, 0.85f, ValueNoise(u, v, 96, 17));
        float grit = ValueNoise(u, v, 192, 18) - 0.5f;
        l.color[i] = Shade(l.color[i], grit * 0.15f - pit * 0.3f);
        l.height[i] += grit * 0.1f - pit * 0.3f;
        // This replaces the roughness from Masonry, so blocks and mortar end up equally matte.
        l.rough[i] = 0.95f;
    });
}

// --- Stone ---

// Stones as the cells of jittered points, with joints where two cells meet.
void Stones(Layers& l, int cells, float joint, Vec3 stone, Vec3 gap, float spread, uint32_t seed) {
    // Each stone is the region nearest one point of the cell noise. `f2 - f1`, the second nearest
    // distance less the nearest, is 0 on the line between two stones and grows inwards, so it
    // serves as the distance from the joint.
    l.Each([&](float u, float v, size_t i) {
        // Warping the point first makes the stones' edges irregular instead of straight.
        float wu = u + 0.02f * Fbm(u, v, 4, 3, seed + 3), wv = v + 0.02f * Fbm(u, v, 4, 3, seed + 4);
        // The warp can carry a point over the edge of the repeat. Frac brings it back, so 1.005 is
        // looked up as 0.005, the stone that continues on the other side.
        Voronoi c = CellNoise(Frac(wu), Frac(wv), cells, seed);
        float edge = c.f2 - c.f1;
        // A joint of 0.04 leaves pure gap up to an edge of 0.04 and full stone from 0.16. Gravel
        // passes 0, so its stones touch and only a thin crease of the gap colour is left.
        float inStone = SmoothStep(joint, joint + 0.12f, edge);
        // Maps the id to a tone from -0.5 to just under 0.5. An id of 1250 leaves 250, which gives
        // -0.25, and with a spread of 0.35 the stone is shaded by about -0.09.
        float tone = float(c.id % 1000) / 1000.0f - 0.5f;
        float grain = Fbm(u, v, 16, 4, seed + 5);
        Vec3 s = Shade(stone, tone * spread + grain * 0.18f);
        l.color[i] = Mix(Shade(gap, grain * 0.2f), s, inStone);
        // Two ramps make the rounded top: the mask lifts the stone out of the joint to 0.6, and
        // the slower one carries it on to 1 where the edge reaches 0.6.
        l.height[i] = inStone * (0.6f + 0.4f * SmoothStep(0, 0.6f, edge)) + grain * 0.1f;
        l.rough[i] = Lerp(0.95f, 0.75f + grain * 0.1f, inStone);
    });
}

// Cut stone in courses of blocks of random lengths, dressed with fine chisel marks.
void Ashlar(Layers& l, Vec3 stone, uint32_t seed) {
    // The mortar is the stone's own colour made darker, so the joints read as shadow between tight
    // blocks. Masonry must run before the chisel pass, which adjusts its colour and height in
    // place.
    Masonry(
        l, [seed](float u, float v) { return RandomCourses(u, v, 3, 5, seed); }, stone, Shade(stone, -0.25f), 0.2f,
        seed + 1, 0.03f);
    l.Each([&](float u, float v, size_t i) {
        // The first noise has 48 periods across u and 12 along v, which draws marks four times as
        // long as they are wide. The second is equally fine both ways and breaks them up.
        float chisel = GradientNoise(u, v, 48, 12, seed + 2) * 0.5f + GradientNoise(u, v, 96, 96, seed + 3) * 0.5f;
        l.color[i] = Shade(l.color[i], chisel * 0.05f);
        l.height[i] += chisel * 0.08f;
    });
}

// Flat field stones laid in rough courses, with deep dark joints.
void Rubble(Layers& l) {
    // The cells are stretched, 5 across and 12 up, so a typical stone is a little over twice as
    // wide as it is high. That gives the look of courses without any real rows.
    l.Each([&](float u, float v, size_t i) {
        // Both warped coordinates are folded back into the repeat, so that stones crossing its
        // edge join up.
        float wu = Frac(u + 0.015f * Fbm(u, v, 4, 3, 201)), wv = Frac(v + 0.015f * Fbm(u, v, 4, 3, 202));
        Voronoi c = StretchedCellNoise(wu, wv, 5, 12, 203, 0.8f);
        float edge = c.f2 - c.f1;
        float inStone = SmoothStep(0.06f, 0.2f, edge);
        float grain = Fbm(u, v, 12, 4, 204);
        Vec3 palette[3] = {{0.5f, 0.47f, 0.42f}, {0.58f, 0.55f, 0.5f}, {0.44f, 0.42f, 0.4f}};
        // The id picks one of three base colours and also a tone around it, so stones that share a
        // base colour can still differ.
        Vec3 s = Shade(palette[c.id % 3], Tone(c.id) * 0.3f + grain * 0.2f);
        l.color[i] = Mix(Vec3(0.14f, 0.12f, 0.1f), s, inStone);
        l.height[i] = inStone * (0.5f + 0.5f * SmoothStep(0.1f, 0.6f, edge)) + grain * 0.1f;
        l.rough[i] = 0.92f;
    });
}

// Polished stone with branching veins.
void Marble(Layers& l, Vec3 base, Vec3 vein, uint32_t seed) {
    l.Each([&](float u, float v, size_t i) {
        // Veins follow the lines where the noise crosses zero. Those lines are long, curved and
        // branching, which peaks of noise would not be.
        float n = WarpedFbm(u, v, 3, 6, seed, 0.25f);
        float fine = WarpedFbm(u, v, 6, 5, seed + 1, 0.15f);
        // A main vein fades out at 0.05 from its zero line and a fine one, at half strength, at
        // 0.03. Where the two cross, the sum reaches 1.5.
        float veins = (1 - SmoothStep(0.0f, 0.05f, std::abs(n))) + 0.5f * (1 - SmoothStep(0.0f, 0.03f, std::abs(fine)));
        float cloud = Fbm(u, v, 4, 4, seed + 2);
        // The sum is capped here so that a crossing is no stronger than a single vein: at most 70
        // percent of the vein colour. Height and roughness use the uncapped sum, so a crossing
        // lies slightly deeper, at -0.075 instead of -0.05.
        l.color[i] = Mix(Shade(base, cloud * 0.06f), vein, std::min(1.0f, veins) * 0.7f);
        l.height[i] = -veins * 0.05f;
        l.rough[i] = 0.12f + veins * 0.05f;
    });
}

// Polished granite: crystals of three minerals, a few pixels each.
void Granite(Layers& l) {
    l.Each([&](float u, float v, size_t i) {
        Voronoi c = CellNoise(u, v, 96, 211);
        // One draw for each crystal decides its mineral: below 0.5 grey, below 0.8 pink, the rest
        // near black, or about 50, 30 and 20 percent. The remainder keeps the large unsigned id
        // small before it is turned into an int.
        float pick = Hash01(int(c.id % 977), 0, 212);
        Vec3 mineral = pick < 0.5f   ? Vec3(0.62f, 0.6f, 0.58f)
                       : pick < 0.8f ? Vec3(0.72f, 0.55f, 0.5f)
                                     : Vec3(0.12f, 0.12f, 0.13f);
        l.color[i] = Shade(mineral, (c.f2 - c.f1) * 0.2f + Fbm(u, v, 4, 3, 213) * 0.06f);
        // The polished face has no relief. The crystals show by colour and by the slight
        // difference in roughness drawn from the same `pick`.
        l.height[i] = 0;
        l.rough[i] = 0.2f + pick * 0.1f;
    });
}

// Cleft slate paving: dark slabs of random lengths in courses, each flaking in thin terraces
// and a shade of its own between blue, green and plum grey.
void Slate(Layers& l) {
    const Vec3 palette[3] = {{0.27f, 0.29f, 0.32f}, {0.28f, 0.3f, 0.29f}, {0.3f, 0.29f, 0.31f}};
    l.Each([&](float u, float v, size_t i) {
        LaidCell slab = RandomCourses(u, v, 3, 4, 221, 0.5f);
        // The slab's id selects one of five noise fields, so the terraces break off at a joint
        // instead of running on into the next slab.
        float n = Fbm(u, v, 3, 5, 222 + slab.id % 5) * 3;
        // Turns smooth noise into steps a third high. The first four fifths of a step are flat and
        // the last fifth climbs to the next, so there is no jump. For n = 0.5, n * 3 is 1.5 and
        // the terrace is 0.333; for n = 0.63 it is on the slope, at about 0.475.
        float terrace = std::floor(n * 3) / 3 + SmoothStep(0.8f, 1.0f, Frac(n * 3)) / 3;
        float grain = GradientNoise(u, v, 4, 64, 223);
        // This is 0 in the joint and 1 on the slab, so the blends below read from joint to slab.
        float joint = SmoothStep(0.02f, 0.05f, slab.edge);
        // The tone comes from a shifted id, so it varies separately from the palette colour that
        // the id itself picks.
        Vec3 c = Shade(palette[slab.id % 3], Tone(slab.id >> 2) * 0.2f + terrace * 0.12f + grain * 0.05f);
        l.color[i] = Mix(Vec3(0.12f, 0.12f, 0.12f), c, joint);
        l.height[i] = joint * (0.5f + terrace * 0.3f) + grain * 0.03f;
        l.rough[i] = Lerp(0.95f, 0.65f + grain * 0.1f, joint);
    });
}

// Layered sandstone: bands of buff, ochre and rust, worn unevenly.
void Sandstone(Layers& l) {
    l.Each([&](float u, float v, size_t i) {
        float bend = Fbm(u, v, 2, 3, 231) * 0.6f;
        // Nine whole bands fit in the repeat, which lets the top meet the bottom. At v = 0.5 with
        // a bend of 0.2, band is 4.7: index 4, seven tenths of the way through the layer.
        float band = v * 9 + bend;
        float layer = Frac(band);
        // Bending pushes some points below band 0 or above band 8. Wrapping gives them the colour
        // of the band they continue at the other end of the repeat.
        int index = Wrap(int(std::floor(band)), 9);
        Vec3 palette[3] = {{0.82f, 0.66f, 0.46f}, {0.74f, 0.52f, 0.33f}, {0.66f, 0.42f, 0.28f}};
        float grain = ValueNoise(u, v, 160, 232) - 0.5f;
        float erode = Fbm(u, v, 8, 4, 233);
        // The colour is drawn by hashing the band's index, not by cycling through the palette, so
        // neighbouring bands may share a colour and look like one thick layer.
        l.color[i] = Shade(palette[Hash(index, 0, 234) % 3], grain * 0.1f + erode * 0.1f);
        // Height climbs quickly over the first 15 percent of a layer, stays level, then drops back
        // at the start of the next, which leaves a ledge at the change of band.
        l.height[i] = SmoothStep(0.0f, 0.15f, layer) * 0.3f + erode * 0.3f + grain * 0.05f;
        l.rough[i] = 0.95f;
    });
}

// A bare rock face: ridges, cracks and lichen-dark hollows.
void RockFace(Layers& l) {
    l.Each([&](float u, float v, size_t i) {
        // Folding the noise at zero with `abs` and turning it over puts a sharp crest where the
        // noise changes sign.
        float ridge = 1 - std::abs(WarpedFbm(u, v, 4, 6, 241, 0.15f));
        Voronoi c = CellNoise(u, v, 4, 242);
        float crack = 1 - SmoothStep(0.0f, 0.06f, c.f2 - c.f1);
        float fine = Fbm(u, v, 32, 3, 243);
        // One value drives both relief and colour, so crests come out pale and hollows and cracks
        // dark. Changing a weight here changes both.
        float h = ridge * 0.8f + fine * 0.2f - crack * 0.5f;
        l.color[i] = Shade(Mix({0.34f, 0.32f, 0.3f}, {0.6f, 0.57f, 0.52f}, h), fine * 0.1f);
        l.height[i] = h;
        l.rough[i] = 0.9f;
    });
}

// --- Concrete and plaster ---

void ConcreteBase(Layers& l, Vec3 base, uint32_t seed) {
    // Fills colour, height and roughness on its own. ConcretePanels and Pavement call it first and
    // then cut their seams, holes and cracks into the result.
    l.Each([&](float u, float v, size_t i) {
        float blotch = Fbm(u, v, 4, 5, seed);
        float speck = ValueNoise(u, v, 128, seed + 1) - 0.5f;
        float pit = ValueNoise(u, v, 64, seed + 2);
        // Only noise above 0.82 makes a pit, so pits are sparse. They are much deeper than the
        // specks: 0.6 against at most 0.075 either way if the noise runs from 0 to 1.
        float pits = SmoothStep(0.82f, 0.9f, pit);
        l.color[i] = Shade(base, blotch * 0.15f + speck * 0.1f - pits * 0.3f);
        l.height[i] = speck * 0.15f - pits * 0.6f;
        l.rough[i] = 0.88f + speck * 0.08f;
    });
}

// Cast panels: a seam every half repeat and the holes of the form ties.
void ConcretePanels(Layers& l) {
    // The base comes first because the pass below darkens its colour and subtracts from its
    // height.
    ConcreteBase(l, {0.66f, 0.65f, 0.62f}, 32);
    l.Each([&](float u, float v, size_t i) {
        float fu = Frac(u * 2), fv = Frac(v * 2);
        // Distance to the nearest panel edge, in panel widths. It is 0 along the repeat's own
        // border as well as its middle, so seams are evenly spaced when the texture is tiled.
        float seam = std::min(std::min(fu, 1 - fu), std::min(fv, 1 - fv));
        // 0 in the seam and 1 on the panel, which is why the lines below use `1 - s` for the seam.
        float s = SmoothStep(0.004f, 0.012f, seam);
        // Starts larger than any distance in a panel, so the first of the four holes always
        // replaces it. After the loop it holds the distance to the nearest hole.
        float tie = 1e9f;
        for (float cx : {0.2f, 0.8f})
            for (float cy : {0.2f, 0.8f}) tie = std::min(tie, std::hypot(fu - cx, fv - cy));
        float hole = 1 - SmoothStep(0.015f, 0.025f, tie);
        // With u and v below 1 the two ints are 0 or 1, so each of the four panels gets one tone,
        // between -0.05 and 0.05.
        float panelTone = (Hash01(int(u * 2), int(v * 2), 33) - 0.5f) * 0.1f;
        l.color[i] = Shade(l.color[i], panelTone - (1 - s) * 0.35f - hole * 0.4f);
        l.height[i] -= (1 - s) * 0.8f + hole * 0.8f;
    });
}

void Plaster(Layers& l) {
    // The trowel marks barely touch the colour (0.05) but make most of the height (0.6), so they
    // show through the light falling on them.
    l.Each([&](float u, float v, size_t i) {
        float trowel = Fbm(u, v, 6, 5, 41);
        float fine = ValueNoise(u, v, 96, 42) - 0.5f;
        l.color[i] = Shade({0.86f, 0.83f, 0.77f}, trowel * 0.05f + fine * 0.04f);
        l.height[i] = trowel * 0.6f + fine * 0.1f;
        l.rough[i] = 0.9f;
    });
}

// Stucco thrown on by hand: round blobs that catch the light.
void Stucco(Layers& l) {
    l.Each([&](float u, float v, size_t i) {
        Voronoi c = CellNoise(u, v, 40, 301);
        // A blob is full height up to 0.2 from its cell's point and gone by 0.55. Neighbouring
        // blobs can run into each other, as thrown stucco does.
        float blob = 1 - SmoothStep(0.2f, 0.55f, c.f1);
        float trowel = Fbm(u, v, 4, 3, 302);
        l.color[i] = Shade({0.88f, 0.82f, 0.7f}, blob * 0.05f + trowel * 0.04f);
        l.height[i] = blob * 0.6f + trowel * 0.2f;
        l.rough[i] = 0.9f;
    });
}

// Road surface: black binder with pale stones showing, and worn, lighter patches.
void Asphalt(Layers& l) {
    l.Each([&](float u, float v, size_t i) {
        Voronoi c = CellNoise(u, v, 72, 311);
        // About one stone in three shows fully and the others at 0.4. After the factor 0.6 in the
        // colour blend that is 60 or 24 percent of the pale stone.
        float stone = (1 - SmoothStep(0.25f, 0.4f, c.f1)) * (c.id % 3 == 0 ? 1.0f : 0.4f);
        float wear = Fbm(u, v, 3, 4, 312);
        float tar = ValueNoise(u, v, 192, 313) - 0.5f;
        Vec3 c0 = Shade({0.17f, 0.17f, 0.18f}, wear * 0.35f + tar * 0.2f);
        l.color[i] = Mix(c0, Shade({0.45f, 0.44f, 0.42f}, Tone(c.id) * 0.4f), stone * 0.6f);
        l.height[i] = stone * 0.4f + tar * 0.1f;
        l.rough[i] = 0.9f - stone * 0.1f;
    });
}

// Terrazzo: chips of marble in a pale ground, polished flat.
void Terrazzo(Layers& l) {
    l.Each([&](float u, float v, size_t i) {
        Voronoi c = CellNoise(u, v, 28, 321);
        // Adding noise to the distance makes the outline of a chip ragged; a bare `f1` would give
        // round dots.
        float chip = 1 - SmoothStep(0.28f, 0.33f, c.f1 + 0.1f * GradientNoise(u, v, 64, 322));
        // Three ids in five show a chip. The empty cells leave stretches of plain ground and hide
        // the regular grid of cells.
        bool shown = c.id % 5 < 3;
        Vec3 palette[4] = {{0.35f, 0.35f, 0.36f}, {0.78f, 0.66f, 0.55f}, {0.55f, 0.6f, 0.55f}, {0.9f, 0.9f, 0.88f}};
        Vec3 ground = Shade({0.86f, 0.84f, 0.8f}, (ValueNoise(u, v, 128, 323) - 0.5f) * 0.06f);
        l.color[i] = Mix(ground, Shade(palette[(c.id >> 4) % 4], Tone(c.id) * 0.3f), shown ? chip : 0);
        // Chips and ground are polished level, so the pattern lives in the colour alone.
        l.height[i] = 0;
        l.rough[i] = 0.25f;
    });
}

// Paving slabs in a square grid, some cracked and stained.
void Pavement(Layers& l) {
    // Joints and cracks are cut into this base, so it has to be painted before them.
    ConcreteBase(l, {0.64f, 0.63f, 0.6f}, 331);
    l.Each([&](float u, float v, size_t i) {
        float x = u * 2, y = v * 2;
        float fx = Frac(x), fy = Frac(y);
        float joint = SmoothStep(0.008f, 0.02f, std::min(std::min(fx, 1 - fx), std::min(fy, 1 - fy)));
        // x and y run from 0 to just under 2, which gives four slabs a repeat. The hash decides
        // both the slab's tone and whether it is cracked.
        uint32_t slab = Hash(int(x), int(y), 332);
        Voronoi c = CellNoise(u, v, 3, 333);
        // The crack lines come from coarse cells that ignore the slabs, and are kept only where
        // the slab's hash divides by 3. A crack therefore ends at the joint, like a break in one
        // slab.
        float crack = (1 - SmoothStep(0.01f, 0.025f, c.f2 - c.f1)) * (slab % 3 == 0 ? 1.0f : 0.0f);
        float stain = SmoothStep(0.25f, 0.5f, Fbm(u, v, 4, 4, 334)) * 0.15f;
        l.color[i] = Shade(l.color[i], Tone(slab) * 0.1f - stain - (1 - joint) * 0.45f - crack * 0.4f);
        l.height[i] -= (1 - joint) * 0.7f + crack * 0.5f;
    });
}

// Pebbledash: small stones pressed into render.
void Pebbledash(Layers& l) {
    l.Each([&](float u, float v, size_t i) {
        Voronoi c = CellNoise(u, v, 48, 341);
        float stone = 1 - SmoothStep(0.3f, 0.45f, c.f1);
        Vec3 s = Shade({0.7f, 0.64f, 0.55f}, Tone(c.id) * 0.5f);
        l.color[i] = Mix(Vec3(0.56f, 0.54f, 0.5f), s, stone);
        // The height falls with distance from the stone's middle, from 1 at the point to 0.7 at
        // 0.3, so the stones are domed before the mask cuts them off.
        l.height[i] = stone * (1 - c.f1);
        l.rough[i] = 0.85f;
    });
}

// --- Wood ---

// Boards along u: `rows` boards a repeat, each cut at a different place, with grain that
// follows the board and rings that wander.
void Planks(Layers& l, int rows, Vec3 light, Vec3 dark, uint32_t seed) {
    // Each row holds two boards, each half a repeat long. The row and board number give an id, and
    // the tone made from it sets the board's shade and shifts its rings.
    l.Each([&](float u, float v, size_t i) {
        float y = v * float(rows);
        int row = int(std::floor(y));
        float fy = Frac(y);
        float cut = Hash01(row, 0, seed);
        // Sliding the row by its own amount moves its end joints. With a cut of 0.3 the joints
        // fall at u = 0.2 and u = 0.7; Frac makes a board that runs off one side continue on the
        // other.
        float x = Frac(u + cut);
        int board = x < 0.5f ? 0 : 1;
        float fx = Frac(x * 2);
        uint32_t id = Hash(row, board, seed + 1);
        float tone = float(id % 1000) / 1000.0f - 0.5f;
        float wobble = Fbm(u, v, 2, 8, 3, seed + 2) * 2.5f;
        // Three rings cross the board, bent by the wobble. Adding `tone * 4` shifts the phase from
        // board to board, so the grain does not run on over a gap.
        float rings = 0.5f + 0.5f * std::sin((fy * 3.0f + wobble + tone * 4) * kTau);
        float streak = GradientNoise(u, v, 4, 96, seed + 3);
        Vec3 c = Mix(dark, light, rings * 0.6f + 0.2f + streak * 0.25f);
        c = Shade(c, tone * 0.3f);
        float gapY = std::min(fy, 1 - fy) * 0.25f;     // in repeats of the board's width
        float gapX = std::min(fx, 1 - fx) * 0.5f * 4;  // boards are long
        // 0 in the gap and 1 on the board, from the nearer of the side and end joints. Colour,
        // height and roughness below all follow it.
        float gap = SmoothStep(0.006f, 0.02f, std::min(gapX, gapY));
        l.color[i] = Mix(Shade(dark, -0.5f), c, gap);
        l.height[i] = gap * 0.8f + streak * 0.05f + rings * 0.03f;
        l.rough[i] = 0.7f + streak * 0.1f + (1 - gap) * 0.2f;
    });
}

// Wood grain along a board: wandering rings and fine streaks, `along` the board's length.
Vec3 Grain(float along, float across, float tone, Vec3 light, Vec3 dark, float rings, uint32_t seed) {
    // Returns only a colour; the caller draws gaps, height and roughness. The noise lookups are
    // wrapped because `along` may lie outside 0 to 1: Parquet adds a tone to it.
    float wobble = GradientNoise(Frac(along), Frac(across), 2, 3, seed) * 1.2f;
    // `across` is left unwrapped here, so over a board where it runs from 0 to 1 there are `rings`
    // full rings. The tone shifts the phase and so gives boards different figures.
    float ring = 0.5f + 0.5f * std::sin((across * rings + wobble + tone * 5) * kTau);
    float streak = GradientNoise(Frac(along), Frac(across), 3, 40, seed + 1);
    return Shade(Mix(dark, light, ring * 0.5f + 0.25f + streak * 0.2f), tone * 0.25f);
}

// Herringbone parquet of short blocks.
void Parquet(Layers& l) {
    l.Each([&](float u, float v, size_t i) {
        LaidCell b = Herringbone(u, v, 16, 4);
        float tone = Tone(b.id);
        // Taking a quarter of the block's length stretches the grain along it, and adding the tone
        // starts each block at another place in the noise. The seed, one of seven, varies the
        // figure further without a new one for each block.
        Vec3 c = Grain(b.local.x * 0.25f + tone, b.local.y, tone, {0.74f, 0.55f, 0.34f}, {0.52f, 0.34f, 0.18f}, 2,
                       401 + (b.id % 7));
        float gap = SmoothStep(0.02f, 0.06f, b.edge);
        l.color[i] = Mix(Vec3(0.2f, 0.13f, 0.07f), c, gap);
        l.height[i] = gap * 0.7f;
        l.rough[i] = 0.45f + (1 - gap) * 0.4f;
    });
}

// Sawn log ends stacked in a pile: rings about each log's pith, bark round the edge.
void LogEnds(Layers& l) {
    l.Each([&](float u, float v, size_t i) {
        // Logs lie in offset rows, each a little thinner or thicker than its neighbours.
        LaidCell c = RunningBond(u, v, 3, 3);
        // The pith is moved a little off the cell's middle, by different bits of the id for x and
        // y, so the offsets do not all lie on one diagonal.
        Vec2 centre(0.5f + 0.06f * Tone(c.id >> 3), 0.5f + 0.06f * Tone(c.id >> 5));
        // Distance from the pith as a share of the log's radius, which is 0.5 to 0.55 of a cell.
        // The steps below can then use fixed shares whatever the log's size.
        float r = glm::length(c.local - centre) / (0.5f + 0.05f * Hash01(int(c.id % 991), 0, 411));
        float inLog = 1 - SmoothStep(0.86f, 0.9f, r);
        // Bark starts at about 0.8 of the radius, and multiplying by `inLog` ends it at the rim,
        // so it forms a band and does not spill into the dark space between logs.
        float bark = SmoothStep(0.78f, 0.84f, r) * inLog;
        // Nine rings from pith to rim. The noise shifts them by a fraction of a ring, so they are
        // not perfect circles.
        float rings = 0.5f + 0.5f * std::sin((r * 9 + 0.3f * GradientNoise(u, v, 16, 412)) * kTau);
        float check = 1 - SmoothStep(0.0f, 0.02f, std::abs(GradientNoise(u, v, 8, 413)));
        // Drying cracks are weighted by r, so they fade out towards the pith and are darkest near
        // the bark.
        Vec3 wood = Shade(Mix({0.55f, 0.37f, 0.2f}, {0.86f, 0.68f, 0.45f}, rings * 0.7f + (1 - r) * 0.3f),
                          Tone(c.id) * 0.2f - check * r * 0.4f);
        Vec3 c0 = Mix(wood, Vec3(0.3f, 0.22f, 0.15f), bark);
        l.color[i] = Mix(Vec3(0.05f, 0.04f, 0.03f), c0, inLog);
        l.height[i] = inLog * (0.8f + rings * 0.05f) - bark * 0.1f;
        l.rough[i] = 0.85f;
    });
}

// Tree bark: deep furrows along the trunk.
void Bark(Layers& l) {
    l.Each([&](float u, float v, size_t i) {
        // Ten periods across and two along v stretch the noise fivefold up the trunk. Folding it
        // at zero makes ridges with sharp crests.
        float ridge = 1 - std::abs(Fbm(u, v, 10, 2, 4, 421));
        float plates = StretchedCellNoise(u, v, 8, 3, 422).f1;
        float fine = ValueNoise(u, v, 128, 423) - 0.5f;
        // The power narrows the ridges and widens the furrows: 0.9 becomes 0.77 but 0.5 only 0.18.
        // A fractional power needs `ridge` to be at least 0, which holds as long as the noise
        // stays within -1 and 1.
        float h = std::pow(ridge, 2.5f) * 0.8f + plates * 0.3f;
        l.color[i] = Shade(Mix({0.2f, 0.15f, 0.11f}, {0.46f, 0.38f, 0.3f}, h), fine * 0.15f);
        l.height[i] = h + fine * 0.05f;
        l.rough[i] = 0.95f;
    });
}

// Plywood sheets: the wide swirling figure of peeled veneer, a seam at the sheet's edge.
void Plywood(Layers& l) {
    l.Each([&](float u, float v, size_t i) {
        float figure = WarpedFbm(u, v, 2, 4, 431, 0.2f);
        // The rings are contour lines of the warped noise, one for each rise of 4 / 14, about
        // 0.29. Where the noise is nearly flat they spread into the wide swirls of peeled veneer.
        float rings = 0.5f + 0.5f * std::sin(figure * 14 * kTau / 4);
        float streak = GradientNoise(u, v, 3, 48, 432);
        // The sheets meet across the middle of the repeat, so that its own edges join unseen.
        float seam = SmoothStep(0.003f, 0.008f, std::min(std::abs(u - 0.5f), std::abs(v - 0.5f)));
        Vec3 c = Mix({0.72f, 0.58f, 0.4f}, {0.86f, 0.74f, 0.55f}, rings * 0.5f + 0.3f + streak * 0.15f);
        // `seam` is 1 on the sheet and 0 at the joint, so only the joint is darkened.
        l.color[i] = Shade(c, -(1 - seam) * 0.5f);
        l.height[i] = seam * 0.5f + rings * 0.03f;
        l.rough[i] = 0.7f;
    });
}

// Painted weatherboards: lapped boards along u, each casting a shadow on the one below, the paint
// worn to the grey wood here and there.
void Weatherboard(Layers& l, Vec3 paint, uint32_t seed) {
    l.Each([&](float u, float v, size_t i) {
        float y = v * 6;
        float fy = Frac(y);  // 0 at the board's lower edge, since v runs up
        int row = int(std::floor(y));
        float lap = SmoothStep(0.0f, 0.12f, fy);
        float wood = GradientNoise(u, v, 4, 96, seed);
        // Adding some of the wood grain to the broad noise makes the worn patches fray along the
        // grain. Wear starts at 0.35 and the wood is fully bare at 0.55.
        float wear = SmoothStep(0.35f, 0.55f, Fbm(u, v, 6, 4, seed + 1) + wood * 0.2f);
        Vec3 bare = Shade({0.55f, 0.52f, 0.47f}, wood * 0.15f);
        // The row number gives each board a slightly different shade of the same paint.
        Vec3 c = Mix(Shade(paint, Hash01(row, 0, seed + 2) * 0.06f + wood * 0.03f), bare, wear);
        l.color[i] = Shade(c, -(1 - lap) * 0.4f);
        l.height[i] = fy * 0.6f + wood * 0.03f;
        l.rough[i] = Lerp(0.55f, 0.9f, wear);
    });
}

// Bamboo canes side by side, each rounded, with a joint ring at its own height.
void Bamboo(Layers& l) {
    l.Each([&](float u, float v, size_t i) {
        const int canes = 8;
        float x = u * canes;
        int cane = Wrap(int(std::floor(x)), canes);
        // Moves the place across the cane to -1 to 1, with 0 on its axis, as the circle below
        // expects.
        float fx = Frac(x) * 2 - 1;
        // The profile of a half circle: 1 on the axis, 0.8 at fx = 0.6 and 0 at the sides. The
        // `max` keeps a rounding error from handing sqrt a negative number.
        float round = std::sqrt(std::max(0.0f, 1 - fx * fx));
        float offset = Hash01(cane, 0, 441);
        // Two joints a repeat on each cane, moved by the cane's own offset so that they do not
        // line up across the wall.
        float y = Frac(v * 2 + offset);
        float node = 1 - SmoothStep(0.0f, 0.03f, std::min(y, 1 - y));
        float streak = GradientNoise(u, v, canes * 4, 8, 442);
        Vec3 c = Mix({0.55f, 0.6f, 0.3f}, {0.82f, 0.74f, 0.45f}, 0.6f + Tone(Hash(cane, 1, 443)) + streak * 0.2f);
        l.color[i] = Shade(c, (round - 1) * 0.6f - node * 0.3f);
        l.height[i] = round * 0.8f + node * 0.2f;
        l.rough[i] = 0.45f;
    });
}

// Cedar shingles: courses of split shakes of random widths, each darker where the next covers it.
void Shingles(Layers& l) {
    l.Each([&](float u, float v, size_t i) {
        LaidCell s = RandomCourses(u, v, 6, 6, 451, 0.6f);
        // Only the sides of a shake make a gap, not its full `edge`, so no dark line is drawn
        // between courses. There the shading and the step in height do the work.
        float gap = SmoothStep(0.01f, 0.04f, std::min(s.local.x, 1 - s.local.x) * 0.5f);
        float grain = GradientNoise(u, v, 48, 6, 452);
        float toBottom = s.local.y;  // v runs up, so 0 is the exposed butt end
        Vec3 c = Shade({0.52f, 0.4f, 0.3f}, Tone(s.id) * 0.4f + grain * 0.1f);
        // The share of grey is 0.25 give or take 0.2, so with noise between -1 and 1 the cedar
        // colour is never wholly covered.
        c = Mix(c, Vec3(0.55f, 0.54f, 0.5f), 0.25f + 0.2f * Fbm(u, v, 4, 3, 453));  // weathered grey
        l.color[i] = Mix(Vec3(0.08f, 0.06f, 0.05f), Shade(c, -(1 - SmoothStep(0.0f, 0.2f, toBottom)) * 0.4f), gap);
        // A shake is thickest, 0.8, at its butt end and thins to nothing at the top, so the next
        // course begins with a step up.
        l.height[i] = gap * (1 - toBottom) * 0.8f + grain * 0.05f;
        l.rough[i] = 0.9f;
    });
}

// --- Metal ---

void BrushedPlate(Layers& l) {
    l.Each([&](float u, float v, size_t i) {
        // Very few periods along u against hundreds across v draw the long hairlines of brushing.
        // The second, finer layer keeps them from looking evenly spaced.
        float brush = GradientNoise(u, v, 2, 192, 61) * 0.6f + GradientNoise(u, v, 8, 384, 62) * 0.4f;
        float fu = Frac(u * 2), fv = Frac(v * 2);
        float seam = std::min(std::min(fu, 1 - fu), std::min(fv, 1 - fv));
        float s = SmoothStep(0.003f, 0.008f, seam);
        // Rivets along each plate's edges.
        float rivet = 1e9f;
        float ru = std::min(fu, 1 - fu), rv = std::min(fv, 1 - fv);
        // The point is compared only with the row of rivets along its nearest edge, 0.04 of a
        // plate inwards. There are six to an edge, in the middle of each sixth: fv = 0.25 gives
        // 1.5, whose fraction less 0.5 is 0, right on a rivet. Dividing by 6 returns to plate
        // widths, which keeps the rivets round.
        if (ru < rv)
            rivet = std::hypot(ru - 0.04f, (Frac(fv * 6) - 0.5f) / 6);
        else
            rivet = std::hypot(rv - 0.04f, (Frac(fu * 6) - 0.5f) / 6);
        float dome = 1 - SmoothStep(0.006f, 0.014f, rivet);
        l.color[i] = Shade({0.7f, 0.71f, 0.72f}, brush * 0.06f - (1 - s) * 0.5f + dome * 0.08f);
        // Brushing hardly shows in the relief, while the seam sinks by 0.6 and a rivet rises by as
        // much.
        l.height[i] = brush * 0.04f - (1 - s) * 0.6f + dome * 0.6f;
        l.rough[i] = 0.35f + brush * 0.1f;
    });
}

// Tread plate: raised lozenges, turned alternately, on a steel sheet.
void DiamondPlate(Layers& l) {
    l.Each([&](float u, float v, size_t i) {
        // An even count is needed: the lozenges alternate like a chequerboard, and with an odd
        // number two alike would meet at the edge of the repeat.
        const int n = 6;
        float x = u * n, y = v * n;
        int cx = int(std::floor(x)), cy = int(std::floor(y));
        float fx = Frac(x) - 0.5f, fy = Frac(y) - 0.5f;
        bool turn = (cx + cy) % 2 == 0;
        // Turns the axes by 45 degrees; 0.7071 is one over the square root of 2 and keeps lengths
        // unchanged. Swapping a and b on alternate cells lays the lozenge along the other
        // diagonal.
        float a = (turn ? fx + fy : fx - fy) * 0.7071f, b = (turn ? fx - fy : fx + fy) * 0.7071f;
        // The sum equals 1 on the outline of a lozenge reaching 0.32 of a cell along a and 0.07
        // along b. The next line rounds its shoulders between 0.8 and 1.
        float lozenge = std::abs(a) / 0.32f + std::abs(b) / 0.07f;
        float raised = 1 - SmoothStep(0.8f, 1.0f, lozenge);
        float wear = Fbm(u, v, 4, 4, 63);
        l.color[i] = Shade({0.62f, 0.63f, 0.64f}, wear * 0.1f + raised * 0.08f);
        l.height[i] = raised;
        // Raised parts are smoother, as if polished by feet: 0.28 against 0.4 for the sheet before
        // wear is added.
        l.rough[i] = 0.4f - raised * 0.12f + wear * 0.08f;
    });
}

void RustyMetal(Layers& l) {
    l.Each([&](float u, float v, size_t i) {
        // The added 0.1 favours rust. Together with the ramp below, noise under -0.15 is clean
        // steel and noise over 0.15 is solid rust.
        float rust = WarpedFbm(u, v, 6, 5, 64) + 0.1f;
        float fine = ValueNoise(u, v, 128, 65) - 0.5f;
        float amount = SmoothStep(-0.05f, 0.25f, rust);
        Vec3 steel = Shade({0.5f, 0.5f, 0.52f}, fine * 0.1f);
        Vec3 r = Mix(Vec3(0.45f, 0.2f, 0.08f), Vec3(0.62f, 0.34f, 0.14f), 0.5f + fine * 2);
        l.color[i] = Mix(steel, r, amount);
        // The fine noise is multiplied by the amount of rust, so steel stays smooth while rust is
        // raised and gritty.
        l.height[i] = amount * 0.4f + fine * amount * 0.3f;
        l.rough[i] = Lerp(0.35f, 0.9f, amount);
    });
}

// Corrugated sheet: ridges running along v, galvanised and streaked with weather.
void Corrugated(Layers& l) {
    l.Each([&](float u, float v, size_t i) {
        // Sixteen whole waves fit in the repeat, so the sheet tiles without a break. The count
        // must stay whole. At this material's repeat of 2 units the ridges are 0.125 apart.
        float wave = std::sin(u * 16 * kTau);
        float streak = Fbm(u, v, 8, 2, 4, 501);
        // The remainder is taken before the multiplication, so each flake of zinc is brightened by
        // 0, 0.02, 0.04, 0.06 or 0.08.
        float spangle = CellNoise(u, v, 24, 502).id % 5 * 0.02f;
        l.color[i] = Shade({0.62f, 0.64f, 0.66f}, wave * 0.08f + streak * 0.12f + spangle);
        l.height[i] = wave;
        l.rough[i] = 0.45f + streak * 0.1f;
    });
}

// Perforated steel: round holes in a staggered grid.
void Perforated(Layers& l) {
    l.Each([&](float u, float v, size_t i) {
        LaidCell c = RunningBond(u, v, 12, 12);
        // Distance from the middle of the cell in cell widths. The hole has a radius of about
        // 0.28, which leaves a web of metal between neighbours.
        float d = std::hypot(c.local.x - 0.5f, c.local.y - 0.5f);
        float hole = 1 - SmoothStep(0.26f, 0.3f, d);
        float wear = Fbm(u, v, 4, 3, 511);
        // The holes are painted, not cut: a near-black colour, a height of -1 and full roughness
        // make them look deep.
        l.color[i] = Mix(Shade({0.5f, 0.52f, 0.55f}, wear * 0.1f), Vec3(0.04f), hole);
        l.height[i] = -hole;
        l.rough[i] = Lerp(0.35f, 1.0f, hole);
    });
}

// Copper gone green: verdigris in the hollows and streaks, bare metal on the rest.
void Patina(Layers& l) {
    l.Each([&](float u, float v, size_t i) {
        float n = WarpedFbm(u, v, 5, 5, 521, 0.12f) + 0.15f * GradientNoise(u, v, 2, 12, 522);
        float green = SmoothStep(-0.1f, 0.15f, n);
        float fine = ValueNoise(u, v, 128, 523) - 0.5f;
        Vec3 copper = Shade({0.72f, 0.42f, 0.26f}, fine * 0.1f);
        Vec3 verdigris = Shade({0.36f, 0.65f, 0.56f}, fine * 0.3f + n * 0.2f);
        l.color[i] = Mix(copper, verdigris, green);
        // The green crust is raised and rough over smoother copper; all three layers blend by the
        // same mask.
        l.height[i] = green * 0.3f + fine * 0.1f;
        l.rough[i] = Lerp(0.3f, 0.85f, green);
    });
}

// Hand-hammered metal: overlapping shallow dents.
void Hammered(Layers& l, Vec3 metal, uint32_t seed) {
    l.Each([&](float u, float v, size_t i) {
        Voronoi c = CellNoise(u, v, 14, seed);
        // The squared distance gives a bowl: lowest at the cell's point and rising ever faster to
        // the ridge where two dents meet.
        float dent = c.f1 * c.f1;
        float edge = 1 - SmoothStep(0.0f, 0.08f, c.f2 - c.f1);
        l.color[i] = Shade(metal, dent * 0.2f - edge * 0.05f + Tone(c.id) * 0.05f);
        l.height[i] = dent;
        l.rough[i] = 0.25f + edge * 0.1f;
    });
}

// Painted steel panels of two sizes with bolts in their corners, chipped at the edges.
void Panels(Layers& l) {
    l.Each([&](float u, float v, size_t i) {
        float x = u * 2, y = v * 4;
        float fx = Frac(x), fy = Frac(y);
        // A panel is half a repeat wide and a quarter high, so the two distances are scaled to the
        // same unit. Seams then have one width and the bolts are round.
        float ex = std::min(fx, 1 - fx) * 0.5f, ey = std::min(fy, 1 - fy) * 0.25f;  // in repeats
        float seam = SmoothStep(0.002f, 0.006f, std::min(ex, ey));
        // ex and ey already count from the nearest edge, so this single test puts a bolt in all
        // four corners, 0.025 of a repeat in from both sides.
        float boltDome = 1 - SmoothStep(0.006f, 0.01f, std::hypot(ex - 0.025f, ey - 0.025f));
        // Close to a seam up to 0.5 is added to the noise, so paint chips there once the noise
        // passes 0.1. In the middle of a panel it has to pass 0.6.
        float chip =
            SmoothStep(0.6f, 0.7f, Fbm(u, v, 12, 4, 531) + (1 - SmoothStep(0.0f, 0.03f, std::min(ex, ey))) * 0.5f);
        Vec3 paint = Shade({0.3f, 0.38f, 0.33f}, Tone(Hash(int(x), int(y), 532)) * 0.08f);
        Vec3 c = Mix(paint, Vec3(0.45f, 0.45f, 0.46f), chip);
        l.color[i] = Shade(c, -(1 - seam) * 0.5f + boltDome * 0.1f);
        l.height[i] = seam * 0.5f + boltDome * 0.5f - chip * 0.05f;
        l.rough[i] = Lerp(0.55f, 0.35f, chip);
    });
}

// --- Tile ---

void Tiles(Layers& l, int n, float grout, Vec3 a, Vec3 b, Vec3 groutColor, bool checker, uint32_t seed) {
    // Lays n by n square tiles. With `checker`, a and b alternate; without it they are the two
    // ends of a range from which each tile draws its colour.
    l.Each([&](float u, float v, size_t i) {
        float x = u * float(n), y = v * float(n);
        int cx = int(std::floor(x)), cy = int(std::floor(y));
        float fx = Frac(x), fy = Frac(y);
        float edge = std::min(std::min(fx, 1 - fx), std::min(fy, 1 - fy));
        float inTile = SmoothStep(grout, grout + 0.03f, edge);
        float tone = Hash01(cx, cy, seed) - 0.5f;
        // On a chequered floor the hash is multiplied by 0, so even cells are exactly a. Otherwise
        // it blends freely between a and b. A chequer needs an even n, or two like tiles meet at
        // the repeat's edge.
        Vec3 face = checker && (cx + cy) % 2 ? b : Mix(a, b, Hash01(cx, cy, seed + 1) * (checker ? 0 : 1));
        float cloud = Fbm(u, v, 4, 4, seed + 2);
        face = Shade(face, tone * 0.08f + cloud * 0.04f);
        float dirt = ValueNoise(u, v, 64, seed + 3) - 0.5f;
        l.color[i] = Mix(Shade(groutColor, dirt * 0.2f), face, inTile);
        // Two ramps: a quick one lifts the tile out of the grout to 0.7, and a slower one adds up
        // to 0.2 by an edge of 0.2, which softens the rim.
        l.height[i] = inTile * 0.7f + SmoothStep(grout, 0.2f, edge) * 0.2f;
        l.rough[i] = Lerp(0.9f, 0.22f + cloud * 0.05f, inTile);
    });
}

void Terracotta(Layers& l) {
    // Tiles leaves a glazed face at a roughness of about 0.22. The loop that follows raises it to
    // 0.7 and leaves the grout, already at 0.9, as it is, so it has to come after this call.
    Tiles(l, 3, 0.035f, {0.7f, 0.36f, 0.2f}, {0.6f, 0.28f, 0.16f}, {0.62f, 0.58f, 0.52f}, false, 73);
    // Fired clay is matte.
    for (float& r : l.rough) r = std::max(r, 0.7f);
}

// The centre of the hexagon around a point, on a grid of `cols` hexagons across and 2 * `rows`
// down, and how far the point is from the hexagon's border (in hexagon widths).
LaidCell Hexagons(float u, float v, int cols, int rows) {
    // Coordinates are in hexagon widths. The centres repeat in boxes 1 wide and 1.732 (the square
    // root of 3) high, hence the factor on y.
    float x = u * float(cols), y = v * float(rows) * 1.7320508f;
    int ix = int(std::floor(x)), iy = int(std::floor(y / 1.7320508f));
    // The nearest and second nearest hexagon are both kept, since the border is where the two are
    // equally far.
    float best = 1e9f, second = 1e9f;
    uint32_t id = 0;
    Vec2 local{0};
    // Tries the box holding the point and its eight neighbours, with two centres in each, because
    // the nearest centre may lie in the next box.
    for (int j = -1; j <= 1; j++)
        for (int i = -1; i <= 1; i++)
            for (int half = 0; half < 2; half++) {
                // The second centre of a box is shifted by half its width and half its height,
                // which staggers alternate rows.
                Vec2 centre(float(ix + i) + 0.5f * float(half), (float(iy + j) + 0.5f * float(half)) * 1.7320508f);
                Vec2 d(x - centre.x, y - centre.y);
                // The hexagon's own distance: the largest of three projections.
                float h = std::max(
                    {std::abs(d.x), std::abs(d.x * 0.5f + d.y * 0.8660254f), std::abs(d.x * 0.5f - d.y * 0.8660254f)});
                // A new best pushes the old one down to second. Dropping that step would lose the
                // true runner-up and put the border in the wrong place.
                if (h < best) {
                    second = best, best = h;
                    // Doubling the column and adding `half` numbers the two centres of a box
                    // apart. Wrapping gives a hexagon cut by the repeat's edge one id: with 6
                    // columns, column 6 becomes 12 and wraps to 0.
                    id = Hash(Wrap(2 * (ix + i) + half, 2 * cols), Wrap(iy + j, rows), 601);
                    local = d;
                } else if (h < second) {
                    second = h;
                }
            }
    // Half the difference is the distance to the border. At a centre the best is 0 and the next is
    // 1, which gives 0.5; on the border both are 0.5, which gives 0.
    return {(second - best) * 0.5f, local, false, id};
}

void HexTiles(Layers& l) {
    l.Each([&](float u, float v, size_t i) {
        LaidCell h = Hexagons(u, v, 6, 3);
        // The grout is up to 0.02 hexagon widths on either side of the border, and the face is
        // complete from 0.04. The middle of a hexagon is at 0.5.
        float inTile = SmoothStep(0.02f, 0.04f, h.edge);
        Vec3 face = Shade({0.35f, 0.55f, 0.55f}, Tone(h.id) * 0.15f + Fbm(u, v, 6, 3, 602) * 0.04f);
        l.color[i] = Mix(Vec3(0.82f, 0.8f, 0.76f), face, inTile);
        l.height[i] = inTile * 0.7f + SmoothStep(0.02f, 0.12f, h.edge) * 0.2f;
        l.rough[i] = Lerp(0.9f, 0.2f, inTile);
    });
}

// Glass mosaic: little squares in shades of sea blue, each a little askew.
void Mosaic(Layers& l) {
    l.Each([&](float u, float v, size_t i) {
        const int n = 24;
        float x = u * n, y = v * n;
        int cx = int(std::floor(x)), cy = int(std::floor(y));
        uint32_t id = Hash(Wrap(cx, n), Wrap(cy, n), 611);
        // Each tile is shifted by at most 0.04 of a cell each way. That is less than the 0.08
        // where the tile begins below, so a shifted tile never gets cut off by its cell; its grout
        // only narrows to 0.04 on one side and widens to 0.12 on the other.
        float fx = Frac(x) + (Hash01(cx, cy, 612) - 0.5f) * 0.08f, fy = Frac(y) + (Hash01(cx, cy, 613) - 0.5f) * 0.08f;
        float edge = std::min(std::min(fx, 1 - fx), std::min(fy, 1 - fy));
        float inTile = SmoothStep(0.08f, 0.14f, edge);
        Vec3 palette[4] = {{0.1f, 0.35f, 0.6f}, {0.2f, 0.55f, 0.7f}, {0.55f, 0.78f, 0.85f}, {0.9f, 0.92f, 0.93f}};
        Vec3 face = Shade(palette[id % 4], Tone(id >> 3) * 0.2f);
        l.color[i] = Mix(Vec3(0.75f, 0.74f, 0.7f), face, inTile);
        l.height[i] = inTile * 0.8f;
        l.rough[i] = Lerp(0.9f, 0.1f, inTile);
    });
}

// Subway tiles: glossy bricks of tile with rounded edges, in running bond.
void SubwayTiles(Layers& l) {
    l.Each([&](float u, float v, size_t i) {
        LaidCell b = RunningBond(u, v, 4, 8);
        float inTile = SmoothStep(0.04f, 0.06f, b.edge);
        // This starts where the tile does but climbs until 0.2, far slower than the mask. The
        // height adds the two, giving a crisp outline with a rounded edge.
        float bevel = SmoothStep(0.04f, 0.2f, b.edge);
        Vec3 face = Shade({0.92f, 0.92f, 0.9f}, Tone(b.id) * 0.04f);
        l.color[i] = Mix(Vec3(0.5f, 0.5f, 0.49f), face, inTile);
        l.height[i] = inTile * 0.3f + bevel * 0.6f;
        l.rough[i] = Lerp(0.9f, 0.12f, inTile);
    });
}

// Clay roof tiles: rounded pans in rows, each row lapping the one below.
void RoofTiles(Layers& l) {
    l.Each([&](float u, float v, size_t i) {
        LaidCell t = RunningBond(u, v, 5, 6);
        // The pan's profile: 0 at both sides and 1 along the middle. It shapes the height, darkens
        // the sides and, below, confines the moss.
        float across = std::sin(t.local.x * 3.14159f);
        float toBottom = t.local.y;  // v runs up: 0 is the tile's exposed lower edge
        // Darkens the top quarter of a tile, where the row above laps over it: full at the very
        // top, gone at 0.75 of the way up.
        float shadow = 1 - SmoothStep(0.0f, 0.25f, 1 - toBottom);
        // Multiplying by `1 - across` keeps moss in the channels between pans and off their
        // crowns.
        float moss = SmoothStep(0.55f, 0.75f, Fbm(u, v, 6, 4, 621)) * (1 - across) * 0.7f;
        Vec3 c = Shade({0.68f, 0.32f, 0.2f}, Tone(t.id) * 0.25f + (across - 1) * 0.3f - shadow * 0.35f);
        l.color[i] = Mix(c, Vec3(0.35f, 0.4f, 0.2f), moss);
        l.height[i] = across * 0.6f + (1 - toBottom) * 0.4f;
        l.rough[i] = 0.7f;
    });
}

// Glass blocks in mortar: each pane rippled, bright at the middle and dim toward its frame.
void GlassBlocks(Layers& l) {
    l.Each([&](float u, float v, size_t i) {
        const int n = 3;
        float fx = Frac(u * n), fy = Frac(v * n);
        float edge = std::min(std::min(fx, 1 - fx), std::min(fy, 1 - fy));
        float inBlock = SmoothStep(0.05f, 0.07f, edge);
        // Six ripples cross the pane, slanted slightly by the share of fy, and are moved into the
        // range 0 to 1.
        float ripple = std::sin((fx + fy * 0.2f) * 6 * kTau) * 0.5f + 0.5f;
        // 0 at the rim of the pane and 1 from 0.18 inwards, so adding it brightens and thickens
        // the middle.
        float frame = SmoothStep(0.07f, 0.18f, edge);
        Vec3 glass = Shade({0.62f, 0.76f, 0.8f}, ripple * 0.12f + frame * 0.15f - 0.1f);
        l.color[i] = Mix(Vec3(0.72f, 0.71f, 0.68f), glass, inBlock);
        l.height[i] = inBlock * (0.5f + frame * 0.3f + ripple * 0.1f);
        l.rough[i] = Lerp(0.9f, 0.05f, inBlock);
    });
}

// Fish-scale tiles: rows of round-ended tiles, each row overlapping the one above.
void FishScales(Layers& l) {
    l.Each([&](float u, float v, size_t i) {
        const int cols = 6, rows = 12;
        float x = u * cols, y = v * rows;
        int row = int(std::floor(y));
        // Each row laps over the top of the row below, so the highest row that covers the point
        // is the one seen; a scale hangs two rows deep from its row's top.
        float edge = 0, inside = 0;
        uint32_t id = 0;
        // Rows are tried from the top down and the first scale that covers the point wins, so
        // `break` is what makes one row hide another.
        for (int r = row + 1; r >= row - 1; r--) {
            float cx = x + (Wrap(r, 2) ? 0.5f : 0.0f);
            float dx = Frac(cx) - 0.5f, dy = y - float(r + 1);
            // Dividing the drop by 4 makes the outline half an ellipse: half a column to either
            // side at the top, narrowing to a round tip two rows lower.
            float d = std::hypot(dx, dy * 0.25f);
            if (d < 0.5f && dy <= 0) {
                edge = 0.5f - d, inside = 1;
                // Column and row are wrapped because the loop looks past the repeat: from row 11
                // it tries row 12, which has to be coloured as row 0 for the scale to match across
                // the edge.
                id = Hash(Wrap(int(std::floor(cx)), cols), Wrap(r, rows), 631);
                break;
            }
        }
        float in = inside * SmoothStep(0.02f, 0.05f, edge);
        Vec3 palette[3] = {{0.2f, 0.45f, 0.4f}, {0.25f, 0.52f, 0.46f}, {0.16f, 0.38f, 0.36f}};
        l.color[i] = Mix(Vec3(0.3f, 0.3f, 0.28f), Shade(palette[id % 3], edge * 0.5f), in);
        l.height[i] = in * (0.4f + edge);
        l.rough[i] = Lerp(0.9f, 0.25f, in);
    });
}

// --- Ground ---

void Grass(Layers& l) {
    l.Each([&](float u, float v, size_t i) {
        // Blades are pixel-sized specks, lighter and darker; clumps and dry patches are broad.
        float clump = Fbm(u, v, 8, 3, 81);
        float blade = ValueNoise(u, v, 128, 128, 82) * 0.6f + ValueNoise(u, v, 64, 96, 83) * 0.4f;
        // Dry patches are broad and reach at most 0.6. The blend below also multiplies by `blade`,
        // so the bright specks yellow first and the dark gaps stay green.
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
        // Only ids that divide by 3 become pebbles, so about one cell in three holds one and the
        // rest is bare soil.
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
        // Ten whole ripples run up the repeat and meet at its edge. The noise only shifts them, by
        // up to about one and a half ripples for the broad drift, which makes them wander.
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

// Wet mud: dark, with glossy puddles in the low places.
void Mud(Layers& l) {
    l.Each([&](float u, float v, size_t i) {
        // Many small puddles rather than a few large ones, which would show the repeat.
        float h = WarpedFbm(u, v, 7, 4, 701, 0.1f) + 0.2f * Fbm(u, v, 2, 2, 703);
        // Water fills the places lower than -0.3 and its shore ends at -0.22.
        float puddle = 1 - SmoothStep(-0.3f, -0.22f, h);
        float fine = ValueNoise(u, v, 128, 702) - 0.5f;
        Vec3 c = Shade({0.3f, 0.22f, 0.15f}, h * 0.3f + fine * 0.1f);
        l.color[i] = Mix(c, Vec3(0.16f, 0.13f, 0.1f), puddle);
        // The height is cut off at -0.2, just above the shore, so a puddle is one level surface.
        // The fine grain is faded out there too, which leaves the water smooth enough to shine.
        l.height[i] = std::max(h, -0.2f) + fine * 0.05f * (1 - puddle);
        l.rough[i] = Lerp(0.85f, 0.05f, puddle);
    });
}

// Lake ice: pale and glossy, with white cracks and frozen bubbles.
void Ice(Layers& l) {
    l.Each([&](float u, float v, size_t i) {
        // Shifting u with noise makes the cracks wander. Frac folds the shifted value back into
        // the repeat so that they still join at its edge.
        Voronoi c = CellNoise(Frac(u + 0.02f * Fbm(u, v, 4, 3, 711)), v, 5, 712);
        float crack = 1 - SmoothStep(0.0f, 0.025f, c.f2 - c.f1);
        Voronoi b = CellNoise(u, v, 40, 713);
        float bubble = (1 - SmoothStep(0.08f, 0.15f, b.f1)) * (b.id % 6 == 0 ? 1.0f : 0.0f);
        float depth = Fbm(u, v, 3, 4, 714);
        Vec3 ice = Mix({0.55f, 0.7f, 0.8f}, {0.8f, 0.88f, 0.93f}, 0.5f + depth * 0.6f);
        // The larger of the two is used, not the sum, so a bubble lying on a crack does not get
        // whiter than the crack.
        l.color[i] = Mix(ice, Vec3(0.95f, 0.97f, 1.0f), std::max(crack * 0.8f, bubble * 0.6f));
        l.height[i] = -crack * 0.3f + depth * 0.1f;
        l.rough[i] = 0.06f + crack * 0.3f;
    });
}

// Fallen leaves in three layers, autumn colours on dark earth.
void Leaves(Layers& l) {
    const Vec3 palette[5] = {
        {0.6f, 0.3f, 0.08f}, {0.72f, 0.5f, 0.12f}, {0.45f, 0.2f, 0.08f}, {0.5f, 0.45f, 0.15f}, {0.35f, 0.22f, 0.12f}};
    l.Each([&](float u, float v, size_t i) {
        float fine = ValueNoise(u, v, 128, 721) - 0.5f;
        // The bare earth is written first, because each layer of leaves blends over whatever the
        // arrays already hold.
        l.color[i] = Shade({0.18f, 0.13f, 0.09f}, fine * 0.3f);
        l.height[i] = 0;
        l.rough[i] = 0.95f;
        // Layers go from the bottom to the top, so later leaves cover earlier ones. The seeds,
        // 722, 732 and 742, scatter each layer differently.
        for (uint32_t layer = 0; layer < 3; layer++) {
            LeafCover leaf = FallenLeaf(u, v, 9, 722 + layer * 10);
            if (leaf.cover <= 0) continue;
            Vec3 c0 = Shade(palette[leaf.id % 5], Tone(leaf.id >> 3) * 0.3f - leaf.vein * 0.2f);
            l.color[i] = Mix(l.color[i], c0, leaf.cover);
            // The layers lie at 0.3, 0.55 and 0.8, so an upper leaf has a step at its edge where
            // it crosses a lower one.
            l.height[i] = Lerp(l.height[i], 0.3f + float(layer) * 0.25f, leaf.cover);
            l.rough[i] = Lerp(l.rough[i], 0.75f, leaf.cover);
        }
    });
}

// Cooled lava: black crust in plates, glowing in the cracks between them.
void Lava(Layers& l) {
    l.Each([&](float u, float v, size_t i) {
        float wu = Frac(u + 0.04f * Fbm(u, v, 3, 3, 731)), wv = Frac(v + 0.04f * Fbm(u, v, 3, 3, 732));
        Voronoi c = CellNoise(wu, wv, 6, 733);
        float gap = c.f2 - c.f1;
        float glow = 1 - SmoothStep(0.0f, 0.12f, gap);
        float crust = Fbm(u, v, 16, 4, 734);
        // The crack runs from yellow at its centre to red at a gap of 0.05, while `glow` goes on
        // fading into the crust until 0.12.
        Vec3 hot = Mix({0.8f, 0.15f, 0.02f}, {1.0f, 0.7f, 0.15f}, 1 - SmoothStep(0.0f, 0.05f, gap));
        l.color[i] = Mix(Shade({0.12f, 0.11f, 0.11f}, crust * 0.4f), hot, glow);
        l.height[i] = (1 - glow) * (0.6f + crust * 0.3f);
        l.rough[i] = Lerp(0.9f, 0.5f, glow);
    });
}

// Sun-baked earth broken into curling plates.
void DryEarth(Layers& l) {
    l.Each([&](float u, float v, size_t i) {
        float wu = Frac(u + 0.03f * Fbm(u, v, 5, 3, 741)), wv = Frac(v + 0.03f * Fbm(u, v, 5, 3, 742));
        Voronoi c = CellNoise(wu, wv, 7, 743);
        float gap = c.f2 - c.f1;
        float in = SmoothStep(0.04f, 0.08f, gap);
        // 0 at the rim of a plate and 1 well inside. The colour and height use `1 - curl`, so the
        // rim is paler and rises to 0.8 against 0.5 in the middle.
        float curl = SmoothStep(0.08f, 0.3f, gap);
        float fine = ValueNoise(u, v, 128, 744) - 0.5f;
        Vec3 c0 = Shade({0.7f, 0.56f, 0.4f}, Tone(c.id) * 0.12f + fine * 0.1f + (1 - curl) * 0.1f);
        l.color[i] = Mix(Vec3(0.25f, 0.18f, 0.12f), c0, in);
        l.height[i] = in * (0.5f + (1 - curl) * 0.3f) + fine * 0.05f;
        l.rough[i] = 0.95f;
    });
}

// River pebbles, round and smooth, of many stones' colours, packed in sand.
void Pebbles(Layers& l) {
    const Vec3 palette[4] = {{0.55f, 0.52f, 0.48f}, {0.42f, 0.38f, 0.35f}, {0.68f, 0.62f, 0.55f}, {0.5f, 0.42f, 0.36f}};
    l.Each([&](float u, float v, size_t i) {
        Voronoi c = CellNoise(u, v, 10, 751);
        // Distance as a share of the pebble's own radius, 0.38 to 0.48 of a cell, so sizes vary
        // while the lines below treat 1 as the rim.
        float r = c.f1 / (0.38f + 0.1f * Hash01(int(c.id % 997), 0, 752));
        float in = 1 - SmoothStep(0.9f, 1.0f, r);
        // The height of a half sphere. Between pebbles r is above 1, so the `max` is needed to
        // keep the square root defined.
        float dome = std::sqrt(std::max(0.0f, 1 - r * r));
        Vec3 stone = Shade(palette[c.id % 4], Tone(c.id >> 2) * 0.3f + (dome - 0.5f) * 0.2f);
        Vec3 sand = Shade({0.6f, 0.54f, 0.42f}, (ValueNoise(u, v, 160, 753) - 0.5f) * 0.2f);
        l.color[i] = Mix(sand, stone, in);
        l.height[i] = in * dome;
        l.rough[i] = Lerp(0.95f, 0.45f, in);
    });
}

// --- Fabric ---

// Plain weave: threads over and under each other in turn.
void Weave(Layers& l, int threads, Vec3 warp, Vec3 weft, uint32_t seed) {
    l.Each([&](float u, float v, size_t i) {
        float x = u * float(threads), y = v * float(threads);
        int cx = int(std::floor(x)), cy = int(std::floor(y));
        float fx = Frac(x) - 0.5f, fy = Frac(y) - 0.5f;
        // Warp and weft take turns like the squares of a chequerboard. The thread count has to be
        // even for the turns to carry on over the repeat's edge; the recipes use 24, 48 and 96.
        bool warpOnTop = (cx + cy) % 2 == 0;
        float across = warpOnTop ? fx : fy, along = warpOnTop ? fy : fx;
        // The first cosine rounds the thread, falling to 0 at its sides. The second dips it along
        // its length, from 1 in the middle of the crossing to 0.5 at the ends, where it goes under
        // the next one.
        float thread = std::cos(across * 3.14159f) * (0.75f + 0.25f * std::cos(along * 3.14159f * 2));
        float fuzz = ValueNoise(u, v, threads * 4, seed) - 0.5f;
        float slub = GradientNoise(u, v, warpOnTop ? 4 : threads, warpOnTop ? threads : 4, seed + 1);
        Vec3 c = warpOnTop ? warp : weft;
        l.color[i] = Shade(c, (thread - 0.8f) * 0.5f + fuzz * 0.1f + slub * 0.08f);
        l.height[i] = thread + fuzz * 0.2f;
        l.rough[i] = 0.95f;
    });
}

void Carpet(Layers& l) {
    l.Each([&](float u, float v, size_t i) {
        // Fine pile and broader tufts are separate noises centred on 0, so they lighten and darken
        // the red evenly. The same two make the relief.
        float pile = ValueNoise(u, v, 160, 122) - 0.5f;
        float tuft = ValueNoise(u, v, 48, 123) - 0.5f;
        float wear = Fbm(u, v, 3, 3, 124);
        l.color[i] = Shade({0.5f, 0.12f, 0.12f}, pile * 0.3f + tuft * 0.15f + wear * 0.1f);
        l.height[i] = pile * 0.5f + tuft * 0.3f;
        l.rough[i] = 1.0f;
    });
}

// Stocking stitch: columns of V-shaped loops.
void Knit(Layers& l, Vec3 yarn, uint32_t seed) {
    l.Each([&](float u, float v, size_t i) {
        const int cols = 24, rows = 32;
        float x = u * cols, y = v * rows;
        float fx = Frac(x) - 0.5f, fy = Frac(y);
        // Each loop is two slanted strokes meeting at the bottom of the stitch.
        float side = fx < 0 ? -1.0f : 1.0f;
        // Zero along the middle of a strand: at the bottom of a stitch that is fx = 0, at the top
        // fx = 0.4 to either side, which draws the V.
        float slant = std::abs(fx) * 2 - (fy * 0.8f);
        // The clamp stops at a quarter turn, where the cosine is about 0. Without it the cosine
        // would go on into negative values and no longer give a single rounded strand.
        float stroke = std::cos(std::clamp(slant * 1.8f, -1.57f, 1.57f));
        float fuzz = ValueNoise(u, v, 192, seed) - 0.5f;
        float row = Hash01(int(std::floor(y)), 0, seed + 1) - 0.5f;
        l.color[i] = Shade(yarn, (stroke - 0.8f) * 0.6f + fuzz * 0.1f + row * 0.05f + side * 0.02f);
        l.height[i] = stroke + fuzz * 0.2f;
        l.rough[i] = 1.0f;
    });
}

// Tartan: bands of colour crossing at right angles, woven in a fine twill.
void Tartan(Layers& l) {
    // Band widths along one repeat and their colours; the same sett runs both ways.
    struct Band {
        // Where the band stops, as a share of the repeat. It starts where the one before it stops.
        float end;
        Vec3 color;
    };
    // The ends must rise and the last must be 1, because the lookup takes the first band that ends
    // beyond t. For t = 0.25, 0.22 is passed and 0.3 is not, so the second band, blue, is chosen.
    const Band sett[] = {{0.22f, {0.55f, 0.08f, 0.1f}}, {0.3f, {0.08f, 0.12f, 0.3f}},  {0.33f, {0.85f, 0.75f, 0.3f}},
                         {0.4f, {0.08f, 0.12f, 0.3f}},  {0.62f, {0.55f, 0.08f, 0.1f}}, {0.8f, {0.06f, 0.25f, 0.12f}},
                         {0.82f, {0.9f, 0.9f, 0.85f}},  {1.0f, {0.06f, 0.25f, 0.12f}}};
    auto colorAt = [&](float t) {
        for (const Band& b : sett)
            if (t < b.end) return b.color;
        // Reached only if t is 1 or more; the pattern then starts again with its first band.
        return sett[0].color;
    };
    l.Each([&](float u, float v, size_t i) {
        // Fine diagonal lines, 96 to a repeat. Half of each line takes its colour from the bands
        // across u and half from those across v, so where two bands cross both colours show and
        // blend to the eye.
        float twill = Frac((u + v) * 96);
        bool warp = twill < 0.5f;
        Vec3 c = warp ? colorAt(u) : colorAt(v);
        float thread = std::sin(twill * kTau);
        float fuzz = ValueNoise(u, v, 192, 801) - 0.5f;
        l.color[i] = Shade(c, thread * 0.08f + fuzz * 0.1f);
        // The sine is 0 where warp changes to weft, so its absolute value makes each thread a
        // separate rounded ridge.
        l.height[i] = std::abs(thread) * 0.5f + fuzz * 0.2f;
        l.rough[i] = 0.95f;
    });
}

// Leather: a fine net of creases over a mottled hide.
void Leather(Layers& l, Vec3 hide, uint32_t seed) {
    l.Each([&](float u, float v, size_t i) {
        Voronoi c = CellNoise(u, v, 36, seed);
        // A crease is the border between two cells, fading out at 0.12. It is darker, deeper and
        // rougher than the hide.
        float crease = 1 - SmoothStep(0.0f, 0.12f, c.f2 - c.f1);
        float mottle = Fbm(u, v, 4, 4, seed + 1);
        l.color[i] = Shade(hide, mottle * 0.15f - crease * 0.25f);
        l.height[i] = -crease * 0.6f + mottle * 0.1f;
        l.rough[i] = 0.5f + crease * 0.3f;
    });
}

// Quilting: padded diamonds held down by stitched seams.
void Quilted(Layers& l) {
    l.Each([&](float u, float v, size_t i) {
        // Adding and subtracting v turns the grid by 45 degrees, so the cells are diamonds. The
        // factor is whole, so the seams meet at the edge of the repeat.
        float a = Frac((u + v) * 4), b = Frac((u - v) * 4);
        float seam = std::min(std::min(a, 1 - a), std::min(b, 1 - b));
        // The product is 0 on all four seams and 1 in the middle. a and b stay between 0 and 1, so
        // neither sine is negative and the square root taken for the height is defined.
        float puff = std::sin(a * 3.14159f) * std::sin(b * 3.14159f);
        // The sum in the brackets is simply 2u, which gives 128 stitches a repeat: each is strong
        // for 60 percent of its length and faint for the rest.
        float stitch = (1 - SmoothStep(0.0f, 0.015f, seam)) * (Frac((u + v + u - v) * 64) < 0.6f ? 1.0f : 0.4f);
        float weave = ValueNoise(u, v, 192, 811) - 0.5f;
        l.color[i] = Shade({0.72f, 0.16f, 0.2f}, (puff - 0.6f) * 0.4f - stitch * 0.2f + weave * 0.06f);
        l.height[i] = std::sqrt(puff) - stitch * 0.2f;
        l.rough[i] = 0.75f;
    });
}

// Striped awning canvas: broad bands along v on a coarse weave.
void Awning(Layers& l, Vec3 a, Vec3 b, uint32_t seed) {
    // The cloth is woven in near white first. The pass below multiplies it by the stripe's colour,
    // so the light and shade of the threads carry over into both stripes.
    Weave(l, 96, {1, 1, 1}, {0.92f, 0.92f, 0.92f}, seed);
    l.Each([&](float u, float v, size_t i) {
        // Four pairs of stripes a repeat. The recipes repeat every 2 units, so one stripe is a
        // quarter of a unit wide.
        bool first = Frac(u * 4) < 0.5f;
        float fade = Fbm(u, v, 3, 3, seed + 1) * 0.08f;
        l.color[i] = Shade((first ? a : b) * l.color[i], fade);
    });
}

// Wicker: flat cane strands woven over and under thick uprights.
void Wicker(Layers& l) {
    l.Each([&](float u, float v, size_t i) {
        const int n = 10;
        float x = u * n, y = v * n;
        int cx = int(std::floor(x)), cy = int(std::floor(y));
        float fx = Frac(x), fy = Frac(y);
        // Strands and uprights alternate like a chequerboard, so the count of 10 must stay even
        // for the weave to tile.
        bool strandOnTop = (cx + cy) % 2 == 0;
        float strand = std::sin(fy * 3.14159f);   // the horizontal strand across the cell
        float upright = std::sin(fx * 3.14159f);  // the vertical stake
        // Where the strand is on top it sags to 0.7 of its height at the sides of the cell, where
        // it is about to pass behind an upright. An upright on top keeps its plain round profile.
        float over = strandOnTop ? strand * (0.7f + 0.3f * std::sin(fx * 3.14159f)) : upright;
        float grain = GradientNoise(u, v, strandOnTop ? 4 : 64, strandOnTop ? 64 : 4, 821);
        Vec3 c = Shade({0.74f, 0.58f, 0.36f}, (over - 0.9f) * 0.6f + grain * 0.12f);
        l.color[i] = c;
        l.height[i] = over;
        l.rough[i] = 0.7f;
    });
}

// A pattern made in several colours or sizes is one function, called with each variant's numbers.
const Recipe kMaterials[] = {
    {"BrickRed", "Brick", "CONCRETE", 1, "Standard", 6, "",
     [](Layers& l) {
         // The values before a painter are, in order, the name, category, sound, repeat in units,
         // shader, bump strength and extra material lines, as AddRecipe uses them.
         Bricks(l, {0.56f, 0.24f, 0.16f}, {0.72f, 0.69f, 0.63f}, 0.35f, 11);
     }},
    {"BrickYellow", "Brick", "CONCRETE", 1, "Standard", 6, "",
     [](Layers& l) {
         Bricks(l, {0.78f, 0.66f, 0.45f}, {0.55f, 0.53f, 0.5f}, 0.25f, 12);
     }},
    {"BrickDark", "Brick", "CONCRETE", 1, "Standard", 6, "",
     [](Layers& l) {
         Bricks(l, {0.3f, 0.2f, 0.17f}, {0.42f, 0.41f, 0.39f}, 0.3f, 19);
     }},
    {"BrickPainted", "Brick", "PLASTER", 1, "Standard", 5, "", PaintedBrick},
    {"BrickFlemish", "Brick", "CONCRETE", 1, "Standard", 6, "",
     [](Layers& l) {
         // Flemish is wrapped in a lambda to fix its 3 pairs and 12 courses, since Masonry passes
         // only u and v to a layout.
         Masonry(
             l, [](float u, float v) { return Flemish(u, v, 3, 12); }, {0.62f, 0.3f, 0.18f}, {0.74f, 0.71f, 0.66f},
             0.3f, 24);
         // Headers are burnt darker, which gives the bond its chequer.
         l.Each([&](float u, float v, size_t i) {
             // Flemish is worked out again with the same 3 and 12 as above. If the two calls
             // differed, the darkening would no longer fall on the headers.
             if (Flemish(u, v, 3, 12).turned) l.color[i] = Shade(l.color[i], -0.3f);
         });
     }},
    {"BrickStack", "Brick", "TILE", 1, "Standard", 5, "float _Roughness 0.5\n",
     [](Layers& l) {
         // The extra line names `_Roughness` once more, so the material text holds AddRecipe's
         // value of 1 first and this 0.5 after it.
         Masonry(
             l, [](float u, float v) { return RunningBond(u, v, 4, 8, 0); }, {0.86f, 0.87f, 0.84f},
             {0.55f, 0.55f, 0.53f}, 0.08f, 25, 0.04f);
     }},
    {"BrickHerringbone", "Brick", "CONCRETE", 1.5f, "Standard", 6, "",
     [](Layers& l) {
         Masonry(
             l, [](float u, float v) { return Herringbone(u, v, 16, 2); }, {0.58f, 0.3f, 0.2f}, {0.6f, 0.58f, 0.52f},
             0.35f, 26, 0.08f);
     }},
    {"BrickBasket", "Brick", "CONCRETE", 1, "Standard", 6, "",
     [](Layers& l) {
         Masonry(
             l, [](float u, float v) { return BasketWeave(u, v, 6, 2); }, {0.66f, 0.42f, 0.3f}, {0.55f, 0.52f, 0.47f},
             0.3f, 27, 0.08f);
     }},
    {"CinderBlock", "Brick", "CONCRETE", 2, "Standard", 5, "", CinderBlock},

    {"Cobblestone", "Stone", "ROCK", 2, "Standard", 8, "",
     [](Layers& l) {
         // Stone size depends on the cells and the repeat together: 6 cells over 2 units make
         // cobbles about a third of a unit across, while the 4 over 3 units of Flagstone make
         // slabs of three quarters.
         Stones(l, 6, 0.04f, {0.52f, 0.5f, 0.48f}, {0.25f, 0.22f, 0.18f}, 0.35f, 21);
     }},
    {"Flagstone", "Stone", "ROCK", 3, "Standard", 6, "",
     [](Layers& l) {
         Stones(l, 4, 0.02f, {0.66f, 0.58f, 0.46f}, {0.38f, 0.35f, 0.3f}, 0.3f, 22);
     }},
    {"StoneBlocks", "Stone", "ROCK", 2, "Standard", 6, "",
     [](Layers& l) {
         Ashlar(l, {0.74f, 0.7f, 0.62f}, 251);
     }},
    {"StoneGrey", "Stone", "ROCK", 2, "Standard", 6, "",
     [](Layers& l) {
         Ashlar(l, {0.52f, 0.53f, 0.54f}, 252);
     }},
    {"StoneRubble", "Stone", "ROCK", 2, "Standard", 8, "", Rubble},
    {"Marble", "Stone", "TILE", 2, "Standard", 1, "",
     [](Layers& l) {
         Marble(l, {0.92f, 0.91f, 0.88f}, {0.45f, 0.45f, 0.48f}, 261);
     }},
    {"MarbleBlack", "Stone", "TILE", 2, "Standard", 1, "",
     [](Layers& l) {
         Marble(l, {0.1f, 0.1f, 0.11f}, {0.75f, 0.72f, 0.65f}, 262);
     }},
    {"Granite", "Stone", "TILE", 1, "Standard", 0.5f, "", Granite},
    {"Slate", "Stone", "ROCK", 2, "Standard", 5, "", Slate},
    {"Sandstone", "Stone", "ROCK", 3, "Standard", 5, "", Sandstone},
    {"RockFace", "Stone", "ROCK", 4, "Standard", 8, "", RockFace},

    {"Concrete", "Concrete", "CONCRETE", 2, "Standard", 3, "",
     [](Layers& l) {
         ConcreteBase(l, {0.6f, 0.6f, 0.58f}, 31);
     }},
    {"ConcretePanels", "Concrete", "CONCRETE", 2, "Standard", 4, "", ConcretePanels},
    {"Pavement", "Concrete", "CONCRETE", 2, "Standard", 4, "", Pavement},
    {"Asphalt", "Concrete", "CONCRETE", 3, "Standard", 3, "", Asphalt},
    {"Terrazzo", "Concrete", "TILE", 2, "Standard", 0.5f, "", Terrazzo},
    {"Plaster", "Concrete", "PLASTER", 2, "Standard", 2, "", Plaster},
    {"Stucco", "Concrete", "PLASTER", 1, "Standard", 4, "", Stucco},
    {"Pebbledash", "Concrete", "PLASTER", 1, "Standard", 5, "", Pebbledash},

    {"WoodPlanks", "Wood", "WOOD", 2, "Standard", 4, "",
     [](Layers& l) {
         // Six boards over a repeat of 2 units are each a third of a unit wide and one unit long.
         // WoodDark's eight are a quarter wide.
         Planks(l, 6, {0.72f, 0.52f, 0.32f}, {0.48f, 0.31f, 0.17f}, 51);
     }},
    {"WoodDark", "Wood", "WOOD", 2, "Standard", 4, "",
     [](Layers& l) {
         Planks(l, 8, {0.42f, 0.27f, 0.16f}, {0.24f, 0.14f, 0.08f}, 52);
     }},
    {"WoodPale", "Wood", "WOOD", 2, "Standard", 4, "",
     [](Layers& l) {
         Planks(l, 6, {0.88f, 0.76f, 0.58f}, {0.72f, 0.58f, 0.4f}, 53);
     }},
    {"Parquet", "Wood", "WOOD", 1.5f, "Standard", 4, "", Parquet},
    {"Plywood", "Wood", "WOOD", 2, "Standard", 2, "", Plywood},
    {"Weatherboard", "Wood", "WOOD", 2, "Standard", 6, "",
     [](Layers& l) {
         Weatherboard(l, {0.85f, 0.86f, 0.84f}, 461);
     }},
    {"WeatherboardBlue", "Wood", "WOOD", 2, "Standard", 6, "",
     [](Layers& l) {
         Weatherboard(l, {0.36f, 0.5f, 0.62f}, 462);
     }},
    {"Shingles", "Wood", "WOOD", 2, "Standard", 6, "", Shingles},
    {"LogEnds", "Wood", "WOOD", 2, "Standard", 5, "", LogEnds},
    {"Bark", "Wood", "WOOD", 2, "Standard", 8, "", Bark},
    {"Bamboo", "Wood", "WOOD", 1, "Standard", 5, "", Bamboo},

    {"MetalPlate", "Metal", "METAL", 2, "Metal", 4, "", BrushedPlate},
    {"MetalTread", "Metal", "METAL", 1, "Metal", 6, "", DiamondPlate},
    {"MetalRusty", "Metal", "METAL", 2, "Standard", 4, "float _Metallic 0.6\n", RustyMetal},
    {"Corrugated", "Metal", "METAL", 2, "Metal", 3, "", Corrugated},
    {"Perforated", "Metal", "METAL_GRATE", 1, "Metal", 4, "", Perforated},
    {"Copper", "Metal", "METAL", 2, "Standard", 3, "float _Metallic 0.7\n", Patina},
    {"Hammered", "Metal", "METAL", 1, "Standard", 3, "float _Metallic 0.7\n",
     [](Layers& l) {
         Hammered(l, {0.7f, 0.7f, 0.72f}, 541);
     }},
    {"Brass", "Metal", "METAL", 1, "Standard", 3, "float _Metallic 0.7\n",
     [](Layers& l) {
         Hammered(l, {0.9f, 0.62f, 0.24f}, 542);
     }},
    {"MetalPanels", "Metal", "METAL", 2, "Standard", 4, "float _Metallic 0.4\n", Panels},

    {"TileWhite", "Tile", "TILE", 1, "Standard", 5, "",
     [](Layers& l) {
         Tiles(l, 4, 0.03f, {0.9f, 0.9f, 0.88f}, {0.85f, 0.86f, 0.86f}, {0.55f, 0.55f, 0.53f}, false, 71);
     }},
    {"TileChecker", "Tile", "TILE", 1, "Standard", 5, "",
     [](Layers& l) {
         // `true` makes a and b alternate instead of mixing, which the even count of 4 allows.
         Tiles(l, 4, 0.02f, {0.88f, 0.87f, 0.84f}, {0.12f, 0.12f, 0.13f}, {0.5f, 0.5f, 0.5f}, true, 72);
     }},
    {"TileTerracotta", "Tile", "TILE", 1.5f, "Standard", 5, "", Terracotta},
    {"TileHex", "Tile", "TILE", 1, "Standard", 4, "", HexTiles},
    {"TileMosaic", "Tile", "TILE", 1, "Standard", 4, "", Mosaic},
    {"TileSubway", "Tile", "TILE", 1, "Standard", 5, "", SubwayTiles},
    {"TileFishScale", "Tile", "TILE", 1, "Standard", 5, "", FishScales},
    {"RoofTiles", "Tile", "TILE", 2, "Standard", 7, "", RoofTiles},
    {"GlassBlocks", "Tile", "GLASS", 1, "Standard", 4, "", GlassBlocks},

    {"Grass", "Ground", "GRASS", 2, "Standard", 3, "", Grass},
    {"Dirt", "Ground", "DIRT", 2, "Standard", 4, "", Dirt},
    {"Mud", "Ground", "DIRT", 3, "Standard", 3, "", Mud},
    {"DryEarth", "Ground", "DIRT", 3, "Standard", 5, "", DryEarth},
    {"Leaves", "Ground", "GRASS", 2, "Standard", 4, "", Leaves},
    {"Sand", "Ground", "SAND", 3, "Standard", 2, "", Sand},
    {"Gravel", "Ground", "GRAVEL", 1.5f, "Standard", 6, "",
     [](Layers& l) { Stones(l, 18, 0.0f, {0.55f, 0.53f, 0.5f}, {0.3f, 0.27f, 0.24f}, 0.6f, 23); }},
    {"Pebbles", "Ground", "GRAVEL", 1, "Standard", 6, "", Pebbles},
    {"Snow", "Ground", "SNOW", 3, "Standard", 2, "", Snow},
    {"Ice", "Ground", "ICE", 3, "Standard", 2, "", Ice},
    {"Lava", "Ground", "ROCK", 3, "Standard", 5, "", Lava},

    {"Denim", "Fabric", "FABRIC", 0.5f, "Standard", 3, "",
     [](Layers& l) { Weave(l, 48, {0.16f, 0.24f, 0.42f}, {0.55f, 0.58f, 0.62f}, 121); }},
    {"Burlap", "Fabric", "FABRIC", 0.5f, "Standard", 4, "",
     [](Layers& l) { Weave(l, 24, {0.62f, 0.5f, 0.34f}, {0.56f, 0.45f, 0.3f}, 125); }},
    {"Carpet", "Fabric", "FABRIC", 1, "Standard", 2, "", Carpet},
    {"Knit", "Fabric", "FABRIC", 0.5f, "Standard", 4, "", [](Layers& l) { Knit(l, {0.75f, 0.7f, 0.6f}, 831); }},
    {"KnitRed", "Fabric", "FABRIC", 0.5f, "Standard", 4, "", [](Layers& l) { Knit(l, {0.6f, 0.12f, 0.12f}, 832); }},
    {"Tartan", "Fabric", "FABRIC", 1, "Standard", 2, "", Tartan},
    {"Leather", "Fabric", "FABRIC", 1, "Standard", 2, "", [](Layers& l) { Leather(l, {0.42f, 0.25f, 0.14f}, 841); }},
    {"LeatherBlack", "Fabric", "FABRIC", 1, "Standard", 2, "", [](Layers& l) { Leather(l, {0.1f, 0.1f, 0.1f}, 842); }},
    {"Quilted", "Fabric", "FABRIC", 1, "Standard", 4, "", Quilted},
    {"Awning", "Fabric", "FABRIC", 2, "Standard", 2, "",
     [](Layers& l) { Awning(l, {0.85f, 0.2f, 0.18f}, {0.95f, 0.93f, 0.88f}, 851); }},
    {"AwningGreen", "Fabric", "FABRIC", 2, "Standard", 2, "",
     [](Layers& l) { Awning(l, {0.15f, 0.45f, 0.3f}, {0.95f, 0.93f, 0.88f}, 852); }},
    {"Wicker", "Fabric", "WOOD", 1, "Standard", 5, "", Wicker},
};

}  // namespace

namespace {

// Paints one recipe and writes what the game needs of it: three images, a material text that
// refers to them, and the entry for the list. It runs for several recipes at once, so it keeps its
// layers to itself, and `pack` has to accept calls from several threads.
ConfigEntry AddRecipe(PackWriter& pack, const Recipe& r, bool overlay) {
    Layers l(kTextureSize);
    r.paint(l);
    // Both the files and the material text build their paths from this base, so the two must
    // change together. Names have to be unique, or two recipes would write to the same paths.
    std::string base = std::string("Textures/") + r.name;
    pack.Add(base + "_color.png", Png(ColorImage(l)));
    // The normal map is derived from the painted height, with the recipe's bump as its strength.
    // Heights need only be right relative to each other within a texture.
    pack.Add(base + "_normal.png", Png(NormalImage(l, r.bump)));
    pack.Add(base + "_roughness.png", Png(RoughnessImage(l)));
    // The scale is the number of repeats in one unit: a repeat of 2 gives 0.5 and a repeat of 0.5
    // gives 2. The repeat must not be 0.
    std::string scale = Number(1 / r.repeat);
    std::string text = std::string("shader ") + r.shader + "\ncolor _Color 1 1 1 1\n";
    for (const char* slot : {"_MainTex", "_BumpMap", "_RoughnessMap"}) {
        // The second letter of the slot tells the three apart: M for `_MainTex`, B for `_BumpMap`,
        // anything else for the roughness map. A new slot would need its own case here.
        const char* file = slot[1] == 'M' ? "_color" : slot[1] == 'B' ? "_normal" : "_roughness";
        text += std::string("texture ") + slot + " " + base + file + ".png\n";
        text += std::string("scale ") + slot + " " + scale + " " + scale + "\n";
    }
    // The roughness map scales the material's roughness.
    text += "float _Roughness 1\n" + r.extra;
    // `extra` has to end with a newline, because these lines are joined straight on to it.
    // Overlays get queue 3000, and the shader named Overlay a cutoff as well.
    if (overlay) text += std::string(r.shader) == "Overlay" ? "float _Cutoff 0.5\nqueue 3000\n" : "queue 3000\n";
    pack.AddText(std::string("Materials/") + r.name, text);
    // The average is taken from the painted layers, so the entry's `white` value follows any
    // change to a recipe without being kept by hand.
    Vec3 white = MeanColor(l);
    return {r.name, r.category, r.sound, {"white " + Number(white.x) + " " + Number(white.y) + " " + Number(white.z)}};
}

}  // namespace

void AddRecipes(PackWriter& pack, std::span<const Recipe> recipes, bool overlay, std::vector<ConfigEntry>& entries) {
    // One slot is made for each recipe beforehand, so the parallel jobs write to different
    // elements and the vector never has to grow under them.
    std::vector<ConfigEntry> made(recipes.size());
    InParallel(recipes.size(), [&](size_t i) { made[i] = AddRecipe(pack, recipes[i], overlay); });
    // Entries are appended after the parallel work, in the order of the recipes and not the order
    // in which they finished, so the list comes out the same from run to run. What `entries`
    // already held is kept.
    entries.insert(entries.end(), made.begin(), made.end());
}

void AddTexturedMaterials(PackWriter& pack, std::vector<ConfigEntry>& materials) {
    // These are solid surfaces, so `overlay` is false and their material texts get no queue line.
    AddRecipes(pack, kMaterials, false, materials);
}

}  // namespace zx::content
