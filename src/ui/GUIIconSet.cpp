/*
 * Builds the icon set once and answers look-ups in it. A drawn icon starts as a Shape, a yes-or-no
 * test of a point in the unit square; small shapes are combined into larger ones, and Render turns
 * the result into a texture by sampling it. MakeStandard fills the fields with font glyphs and
 * drawn pictures, while the pictures of types sit in a map of their own that TypeIcon consults
 * before the font. Find goes the other way, from a field's name to the image in that field. The
 * lists of names here are matched by hand, so an added icon or picture has to be entered in each
 * list that concerns it.
 */
#include "ui/GUIIconSet.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <utility>
#include <vector>

namespace zx {

using gui::Color;
using gui::Image;

namespace {

// Drawn icons ---------------------------------------------------------------------------------

constexpr int kPictureSize = 128;
constexpr Color kInk = Color::Hex(0xeceff3);  // the skin's text colour, as font icons are drawn

/// Whether a point of the unit square (y down) is inside a shape.
using Shape = std::function<bool(Vec2)>;

/// Renders a shape with 4 × 4 samples a pixel, so that its edges are smooth when scaled; only
/// once the picture is first shown.
gui::TexturePtr Render(Shape inside, Color ink) {
    // The lambda takes its own copy of the shape and the ink, because it runs long after this call
    // has returned.
    return gui::Texture::DrawnOnFirstUse(
        kPictureSize, kPictureSize, [inside = std::move(inside), ink](int width, int height, uint32_t* pixels) {
            constexpr int kSamples = 4;
            for (int y = 0; y < height; y++)
                for (int x = 0; x < width; x++) {
                    int hits = 0;
                    for (int sy = 0; sy < kSamples; sy++)
                        for (int sx = 0; sx < kSamples; sx++) {
                            // Samples sit at the centres of a 4 × 4 grid within the pixel. For
                            // pixel 0 of 128 they are at 0.125, 0.375, 0.625 and 0.875 of a pixel,
                            // divided by 128 to land in the unit square.
                            Vec2 p((float(x) + (float(sx) + 0.5f) / kSamples) / float(width),
                                   (float(y) + (float(sy) + 0.5f) / kSamples) / float(height));
                            hits += inside(p) ? 1 : 0;
                        }
                    // Coverage goes into the alpha alone: 16 hits give the ink's full alpha, 8
                    // hits half of it, none a transparent pixel. Rows are stored top first, as y
                    // points down.
                    pixels[size_t(y) * size_t(width) + size_t(x)] =
                        ink.WithAlpha(ink.a * float(hits) / (kSamples * kSamples)).Packed();
                }
        });
}

// Projects p on the line through a and b, and clamps the position to the segment, which is what
// rounds the caps of a stroke. From (0.14, 0.52) to (0.42, 0.52), the point (0.5, 0.52) gives t =
// 1.29, clamped to 1, and so a distance of 0.08. The ends must differ, since t is divided by the
// squared length.
float SegmentDistance(Vec2 p, Vec2 a, Vec2 b) {
    Vec2 ab = b - a;
    float t = std::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
    return glm::length(p - (a + ab * t));
}

/// Round-capped strokes through a list of polylines.
Shape Strokes(std::vector<std::vector<Vec2>> lines, float width) {
    return [lines = std::move(lines), width](Vec2 p) {
        // Each polyline is open: a closed outline has to repeat its first point at the end, as the
        // triangle in FlipAcross does. A line of fewer than two points draws nothing.
        for (const auto& line : lines)
            for (size_t i = 0; i + 1 < line.size(); i++)
                if (SegmentDistance(p, line[i], line[i + 1]) <= width / 2) return true;
        return false;
    };
}

// Even-odd test: counts the edges that cross the horizontal ray from p to the right, and an odd
// count means inside. An empty list gives false, as the loop never runs.
bool InPolygon(Vec2 p, const std::vector<Vec2>& poly) {
    bool in = false;
    // j trails i by one and starts at the last point, so the closing edge is tested too. An edge
    // counts only when its ends lie on different sides of p.y; that skips horizontal edges, which
    // would divide by zero, and counts a corner shared by two edges once when the outline passes
    // through it.
    for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++)
        if ((poly[i].y > p.y) != (poly[j].y > p.y) &&
            p.x < (poly[j].x - poly[i].x) * (p.y - poly[i].y) / (poly[j].y - poly[i].y) + poly[i].x)
            in = !in;
    return in;
}

// Corners around the centre of the square, clockwise from the top, `turn` in radians. An inner
// radius above 0 makes a star: twice the points, the odd ones pulled in.
std::vector<Vec2> RegularPolygon(int corners, float radius, float turn, float innerRadius = 0) {
    std::vector<Vec2> points;
    int n = innerRadius > 0 ? corners * 2 : corners;
    for (int i = 0; i < n; i++) {
        float r = innerRadius > 0 && i % 2 ? innerRadius : radius;
        float a = turn + float(i) * 6.2831853f / float(n);
        // Angle 0 points up because y runs down: radius 0.4 and turn 0 put the first corner at
        // (0.5, 0.1).
        points.push_back(Vec2(0.5f) + r * Vec2(std::sin(a), -std::cos(a)));
    }
    return points;
}

Shape Polygon(std::vector<Vec2> poly) {
    return [poly = std::move(poly)](Vec2 p) { return InPolygon(p, poly); };
}

Shape Disc(Vec2 center, float radius) {
    return [=](Vec2 p) { return glm::distance(p, center) <= radius; };
}

/// The outline of an ellipse, `width` thick.
Shape Ring(Vec2 center, Vec2 radii, float width) {
    return [=](Vec2 p) {
        float d = glm::length((p - center) / radii);
        // Dividing by the radii makes the ellipse a unit circle, and the smaller radius turns the
        // distance back into a length. The width is thus exact for a circle and across the short
        // axis, but grows along the long one: radii 0.34 and 0.2 with width 0.08 give 0.08 at the
        // top and 0.136 at the sides.
        return std::abs(d - 1) * std::min(radii.x, radii.y) <= width / 2;
    };
}

Shape Box(Vec2 min, Vec2 max) {
    return [=](Vec2 p) { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; };
}

Shape Union(std::vector<Shape> shapes) {
    return [shapes = std::move(shapes)](Vec2 p) {
        // An empty list contains no point.
        return std::any_of(shapes.begin(), shapes.end(), [p](const Shape& s) { return s(p); });
    };
}

Shape Minus(Shape shape, Shape hole) {
    return [shape = std::move(shape), hole = std::move(hole)](Vec2 p) { return shape(p) && !hole(p); };
}

/// The shape mirrored about the diagonal: what was horizontal becomes vertical.
Shape Transposed(Shape shape) {
    // Swapping the coordinates is its own inverse, so the point (0.3, 0.6) of the result is simply
    // the point (0.6, 0.3) of the original.
    return [shape = std::move(shape)](Vec2 p) { return shape({p.y, p.x}); };
}

// Flip: a filled triangle, its mirror image in outline, and the dashed axis between them.
Shape FlipAcross() {
    // A period of 0.16 with 0.09 filled. The offset of 0.02 starts the dashes at y = 0.14, 0.3,
    // 0.46, 0.62 and 0.78, which leaves five whole ones within the limits of 0.1 and 0.9 set
    // below.
    Shape axis = [](Vec2 p) { return std::abs(p.x - 0.5f) <= 0.03f && std::fmod(p.y + 0.02f, 0.16f) < 0.09f; };
    return Union({Polygon({{0.4f, 0.18f}, {0.4f, 0.82f}, {0.08f, 0.82f}}),
                  Strokes({{{0.6f, 0.18f}, {0.6f, 0.82f}, {0.92f, 0.82f}, {0.6f, 0.18f}}}, 0.07f),
                  [axis](Vec2 p) { return p.y > 0.1f && p.y < 0.9f && axis(p); }});
}

// The pictures of the types whose icon names the icon font lacks, by those names.
Shape TypePicture(std::string_view name) {
    if (name == "cancel")  // nothing: a barred circle
        return Union({Ring(Vec2(0.5f), Vec2(0.36f), 0.09f), Strokes({{{0.25f, 0.25f}, {0.75f, 0.75f}}}, 0.09f)});
    if (name == "scan-helper")  // an object that is not seen: a dashed ring
        return [ring = Ring(Vec2(0.5f), Vec2(0.34f), 0.08f)](Vec2 p) {
            // atan2 over a full turn lies between -0.5 and 0.5; adding 1 keeps it positive, since
            // fmod of a negative number is negative and would always pass the test below. The ring
            // then splits into 12 parts of 30 degrees, each drawn for the first 16.5.
            float turn = std::atan2(p.y - 0.5f, p.x - 0.5f) / 6.2831853f + 1;
            return ring(p) && std::fmod(turn * 12, 1.0f) < 0.55f;
        };
    if (name == "joystick")
        return Union({Box({0.18f, 0.74f}, {0.82f, 0.86f}), Strokes({{{0.5f, 0.74f}, {0.5f, 0.4f}}}, 0.09f),
                      Disc({0.5f, 0.3f}, 0.14f), Disc({0.74f, 0.66f}, 0.05f)});
    if (name == "lasso")
        return Union({Ring({0.52f, 0.34f}, {0.34f, 0.2f}, 0.08f),
                      Strokes({{{0.3f, 0.5f}, {0.28f, 0.66f}, {0.4f, 0.76f}, {0.3f, 0.9f}}}, 0.07f)});
    if (name == "mirror")
        return Union({Ring({0.5f, 0.4f}, {0.26f, 0.32f}, 0.07f), Strokes({{{0.37f, 0.38f}, {0.47f, 0.24f}},
                                                                          {{0.4f, 0.52f}, {0.58f, 0.28f}},
                                                                          {{0.5f, 0.74f}, {0.5f, 0.88f}},
                                                                          {{0.32f, 0.88f}, {0.68f, 0.88f}}},
                                                                         0.06f)});
    // With y down, 0.7 is the low level and 0.3 the high one; the high stretches are 0.1, 0.06 and
    // 0.28 long.
    if (name == "progress-question")  // on and off for times that differ
        return Strokes({{{0.06f, 0.7f},
                         {0.18f, 0.7f},
                         {0.18f, 0.3f},
                         {0.28f, 0.3f},
                         {0.28f, 0.7f},
                         {0.5f, 0.7f},
                         {0.5f, 0.3f},
                         {0.56f, 0.3f},
                         {0.56f, 0.7f},
                         {0.66f, 0.7f},
                         {0.66f, 0.3f},
                         {0.94f, 0.3f}}},
                       0.07f);
    // The two boxes span the full width, so the cut bands end at the cone's own slanted sides. The
    // foot is a separate box that starts 0.02 below the cone.
    if (name == "traffic-cone")
        return Union({Minus(Polygon({{0.43f, 0.12f}, {0.57f, 0.12f}, {0.76f, 0.78f}, {0.24f, 0.78f}}),
                            Union({Box({0, 0.34f}, {1, 0.43f}), Box({0, 0.56f}, {1, 0.65f})})),
                      Box({0.14f, 0.8f}, {0.86f, 0.9f})});
    if (name == "wall")  // bricks, every other row shifted by half a brick
        return [](Vec2 p) {
            // Four rows of 0.17 from 0.16 down to 0.84.
            constexpr float lo = 0.16f, row = 0.17f, mortar = 0.035f;
            if (p.x < 0.1f || p.x > 0.9f || p.y < lo || p.y > lo + 4 * row) return false;
            // r is the row as a fraction, inRow the depth within that row. At y = 0.415, r is 1.5
            // and inRow 0.085, the middle of the second row.
            float r = (p.y - lo) / row, inRow = (r - std::floor(r)) * row;
            // Each joint between rows is made of two halves, one taken from the row below it here
            // and one from the row above it on the next line. The first row keeps its top and the
            // last its bottom, so the wall has no joint along those edges.
            if (r >= 1 && inRow < mortar / 2) return false;
            if (inRow > row - mortar / 2 && r < 3) return false;
            float shift = int(r) % 2 ? 0.2f : 0;
            // Position within a brick 0.4 wide. Even rows have joints at x = 0.1, 0.5 and 0.9, odd
            // rows at 0.3 and 0.7.
            float brick = std::fmod(p.x - 0.1f + shift, 0.4f);
            // A joint straddles the point where fmod wraps, so both the end of one brick and the
            // start of the next are trimmed.
            return std::abs(brick - 0.4f) > mortar / 2 && brick > mortar / 2;
        };
    if (name == "arrow-right-bold-box-outline")
        return Union({[](Vec2 p) {
                          // The larger of the two offsets is constant along a square, so a band of
                          // it is a square outline, here from 0.32 to 0.4 away from the centre.
                          float d = std::max(std::abs(p.x - 0.5f), std::abs(p.y - 0.5f));
                          return std::abs(d - 0.36f) <= 0.04f;
                      },
                      Polygon({{0.27f, 0.42f},
                               {0.5f, 0.42f},
                               {0.5f, 0.29f},
                               {0.73f, 0.5f},
                               {0.5f, 0.71f},
                               {0.5f, 0.58f},
                               {0.27f, 0.58f}})});
    // An empty function, which must not be sampled: calling it throws. TypePictures therefore asks
    // only for names that have a branch above.
    return {};
}

// Names of type icons that the icon font has under another name.
constexpr std::pair<std::string_view, std::string_view> kTypeIconAliases[] = {
    {"circle", "checkbox-blank-circle"}, {"circle-outline", "checkbox-blank-circle-outline"},
    {"lightbulb-on", "lightbulb"},       {"window-closed-variant", "window-closed"},
    {"resize", "arrow-expand-all"},      {"format-rotate-90", "autorenew"},
    {"gesture-tap", "cursor-pointer"},
};

// The tags: eight shapes that differ in outline and in colour, so that neither alone is needed.
Shape TagShape(int tag) {
    // The case number is the tag number and also the index into kTagColors, so the two must stay
    // in the same order. Tag 7, the plus, is the default.
    switch (tag) {
        case 0: return [](Vec2 p) { return std::abs(p.x - 0.5f) <= 0.3f && std::abs(p.y - 0.5f) <= 0.3f; };
        case 1: return Polygon({{0.5f, 0.16f}, {0.86f, 0.8f}, {0.14f, 0.8f}});
        case 2: return [](Vec2 p) { return glm::distance(p, Vec2(0.5f)) <= 0.34f; };
        // A five-pointed star, one point up.
        case 3: return Polygon(RegularPolygon(5, 0.4f, 0, 0.17f));
        case 4:
            return [](Vec2 p) {
                // A heart: two discs for the lobes and a triangle for the tip, overlapping so that
                // no gap shows.
                return glm::distance(p, {0.34f, 0.38f}) <= 0.18f || glm::distance(p, {0.66f, 0.38f}) <= 0.18f ||
                       InPolygon(p, {{0.17f, 0.44f}, {0.83f, 0.44f}, {0.5f, 0.84f}});
            };
        case 5: return Polygon({{0.5f, 0.12f}, {0.84f, 0.5f}, {0.5f, 0.88f}, {0.16f, 0.5f}});
        // 0.5236 is 30 degrees, which turns the hexagon from a corner at the top to a flat edge
        // there.
        case 6: return Polygon(RegularPolygon(6, 0.36f, 0.5236f));
        default:
            return [](Vec2 p) {
                return (std::abs(p.x - 0.5f) <= 0.11f && std::abs(p.y - 0.5f) <= 0.34f) ||
                       (std::abs(p.y - 0.5f) <= 0.11f && std::abs(p.x - 0.5f) <= 0.34f);
            };
    }
}

constexpr Color kTagColors[GUIIconSet::kTagCount] = {
    Color::Hex(0xef5350), Color::Hex(0xffa726), Color::Hex(0xffee58), Color::Hex(0x66bb6a),
    Color::Hex(0xec407a), Color::Hex(0x42a5f5), Color::Hex(0xab47bc), Color::Hex(0xeceff3),
};

// How the bevelled corner is cut; Square leaves it whole.
enum class Profile { Square, Flat, Curve, Stairs };

/// A block seen from the side with its top-right edge bevelled: `size` is the fraction of the
/// side that the bevel takes, `steps` the number of stairs.
Shape Bevel(Profile profile, float size, int steps = 0) {
    // `size` must be above 0, and `steps` too for Stairs, as both are divisors.
    return [=](Vec2 p) {
        constexpr float lo = 0.16f, hi = 0.84f;
        if (p.x < lo || p.x > hi || p.y < lo || p.y > hi) return false;
        // Block coordinates from its bottom-left corner, up positive; then the corner's own.
        float bx = (p.x - lo) / (hi - lo), by = (hi - p.y) / (hi - lo);
        // a and b run from 0 to 1 across the bevelled corner, to the right and up. With size 0.5,
        // a point at bx = 0.75 has a = 0.5; with size 1 they equal bx and by, and the bevel takes
        // the whole side.
        float a = (bx - (1 - size)) / size, b = (by - (1 - size)) / size;
        // Left of the corner or below it the block is solid, whatever the profile.
        if (a <= 0 || b <= 0) return true;
        switch (profile) {
            case Profile::Square: return true;
            case Profile::Flat: return a + b <= 1;
            case Profile::Curve: return a * a + b * b <= 1;
            // Each stair is flat, and the first is level with the top of the block. With 2 steps,
            // a = 0.25 allows b up to 1, and a = 0.6 allows it up to 0.5.
            case Profile::Stairs: return b <= 1 - std::floor(a * float(steps)) / float(steps);
        }
        return true;
    };
}

// The picture and the name it is found by; the pixels are not computed yet.
Image Drawn(std::string name, Shape shape, Color ink = kInk) {
    return {Render(std::move(shape), ink), std::move(name)};
}

// Built on the first call and kept for the rest of the run, so each picture has one texture. The
// transparent comparison lets TypeIcon look up a string_view without making a string of it.
const std::map<std::string, Image, std::less<>>& TypePictures() {
    static const auto pictures = [] {
        std::map<std::string, Image, std::less<>> map;
        // Each name here needs its branch in TypePicture, and a branch whose name is not listed is
        // never used.
        for (const char* name : {"cancel", "scan-helper", "joystick", "lasso", "mirror", "progress-question",
                                 "traffic-cone", "wall", "arrow-right-bold-box-outline"})
            map.emplace(name, Drawn(name, TypePicture(name)));
        return map;
    }();
    return pictures;
}

gui::Image Glyph(const char* name) {
    return gui::Icon(name);
}

GUIIconSet MakeStandard() {
    GUIIconSet s;
    s.close = Glyph("arrow-left");
    s.x = Glyph("close");
    s.next = Glyph("arrow-right");
    s.create = Glyph("plus");
    s.applySelection = Glyph("check-all");
    s.clearSelection = Glyph("select-off");
    s.paint = Glyph("format-paint");  // the paint roller that the tutorials name
    s.play = Glyph("play");
    s.overflow = Glyph("dots-vertical");
    s.world = Glyph("earth");
    s.help = Glyph("help");
    s.helpCircle = Glyph("help-circle");
    s.done = Glyph("check");
    s.rotateLeft = Glyph("rotate-left");
    s.rotateRight = Glyph("rotate-right");
    // FlipAcross mirrors left to right over an upright axis; transposed, the same drawing mirrors
    // top to bottom over a level one.
    s.flipHorizontal = Drawn("flip-horizontal", FlipAcross());
    s.flipVertical = Drawn("flip-vertical", Transposed(FlipAcross()));
    s.about = Glyph("information");
    s.select = Glyph("select");
    s.entityTag = Glyph("tag");
    s.target = Glyph("target");
    s.rename = Glyph("rename-box");
    s.copy = Glyph("content-copy");
    s.del = Glyph("delete");
    s.share = Glyph("share-variant");
    s.bevel = Glyph("vector-curve");
    s.no = Glyph("close-octagon");
    s.pause = Glyph("pause");
    s.restart = Glyph("replay");
    s.editor = Glyph("pencil");
    s.playAudio = Glyph("volume-high");
    s.reddit = Glyph("reddit");
    s.youTube = Glyph("youtube-play");
    s.undo = Glyph("undo");
    s.import = Glyph("import");
    s.fill = Glyph("format-color-fill");
    s.draw = Glyph("drawing");
    s.singleObject = Glyph("cube-outline");
    s.objectType = Glyph("cube");
    s.behavior = Glyph("run");
    s.newTexture = Glyph("texture");
    s.worldImport = Glyph("download");
    s.newItem = Glyph("plus-box");
    s.website = Glyph("web");
    s.donate = Glyph("heart");
    s.pan = Glyph("cursor-move");
    s.orbit = Glyph("rotate-3d");
    s.sensor = Glyph("radar");
    s.random = Glyph("dice-5");
    s.baseLayer = Glyph("layers");
    s.overlayLayer = Glyph("vector-arrange-above");
    s.plusOne = Glyph("plus-one");
    // Three strokes: the minus sign, the digit with its flag, and the digit's foot.
    s.minusOne = Drawn("minus-one", Strokes({{{0.14f, 0.52f}, {0.42f, 0.52f}},
                                             {{0.52f, 0.32f}, {0.66f, 0.2f}, {0.66f, 0.82f}},
                                             {{0.54f, 0.82f}, {0.78f, 0.82f}}},
                                            0.1f));
    s.color = Glyph("palette");
    s.camera = Glyph("camera");
    s.language = Glyph("translate");
    s.outgoing = Glyph("arrow-top-right");
    s.incoming = Glyph("arrow-bottom-left");
    s.model = Glyph("package-variant");
    s.alignBottom = Glyph("format-vertical-align-bottom");
    s.alignCenter = Glyph("format-vertical-align-center");
    s.alignTop = Glyph("format-vertical-align-top");
    s.origin = Glyph("vector-point");
    s.greaterEqual =
        Drawn("greater-equal",
              Strokes({{{0.28f, 0.16f}, {0.74f, 0.38f}, {0.28f, 0.6f}}, {{0.28f, 0.82f}, {0.74f, 0.82f}}}, 0.1f));
    // The mirror image of greater-equal: each x is 1 minus the x there, 0.28 becoming 0.72 and
    // 0.74 becoming 0.26.
    s.lessEqual =
        Drawn("less-equal",
              Strokes({{{0.72f, 0.16f}, {0.26f, 0.38f}, {0.72f, 0.6f}}, {{0.26f, 0.82f}, {0.72f, 0.82f}}}, 0.1f));
    s.openFile = Glyph("folder-outline");
    s.desktop = Glyph("desktop-mac");
    s.indoorLarge = Glyph("home-modern");
    s.floatingLarge = Glyph("cloud-outline");
    s.newWorldLarge = Glyph("plus-circle-outline");
    s.helpLarge = Glyph("help-circle-outline");
    s.compassLarge = Glyph("compass-outline");
    for (int t = 0; t < GUIIconSet::kTagCount; t++)
        s.tagIcons[size_t(t)] = Drawn("tag" + std::to_string(t), TagShape(t), kTagColors[t]);
    // The three sizes all show the curved profile, and the shapes all use size 0.5, so that within
    // each group only one thing varies. As a result half and curve look alike and differ in name
    // only.
    auto& b = s.bevelIcons;
    b.quarter = Drawn("bevel-quarter", Bevel(Profile::Curve, 0.25f));
    b.half = Drawn("bevel-half", Bevel(Profile::Curve, 0.5f));
    b.full = Drawn("bevel-full", Bevel(Profile::Curve, 1.0f));
    b.square = Drawn("bevel-square", Bevel(Profile::Square, 0.5f));
    b.flat = Drawn("bevel-flat", Bevel(Profile::Flat, 0.5f));
    b.curve = Drawn("bevel-curve", Bevel(Profile::Curve, 0.5f));
    b.stair2 = Drawn("bevel-stair2", Bevel(Profile::Stairs, 0.5f, 2));
    b.stair4 = Drawn("bevel-stair4", Bevel(Profile::Stairs, 0.5f, 4));
    return s;
}

}  // namespace

// The set is made on the first call and outlives every caller, so the reference may be kept.
const GUIIconSet& GUIIconSet::Standard() {
    static const GUIIconSet standard = MakeStandard();
    return standard;
}

// The order matters: drawn pictures come first, as the font lacks them, then the aliases, and only
// then is the name taken as the font's own. "lightbulb-on" thus becomes the glyph "lightbulb".
// Only the answer for an empty name depends on this set; a default-made set gives its empty
// objectType there.
Image GUIIconSet::TypeIcon(std::string_view iconName) const {
    if (iconName.empty()) return objectType;
    const auto& pictures = TypePictures();
    if (auto it = pictures.find(iconName); it != pictures.end()) return it->second;
    for (auto [name, glyph] : kTypeIconAliases)
        if (name == iconName) return gui::Icon(std::string(glyph));
    return gui::Icon(std::string(iconName));
}

// The result points into this set and is valid only as long as the set is. The table is rebuilt on
// each call because it holds the addresses of this object's members; a field left out of it cannot
// be found. Names match exactly, including case.
const Image* GUIIconSet::Find(std::string_view field) const {
    const std::pair<std::string_view, const Image*> fields[] = {
        {"close", &close},
        {"x", &x},
        {"next", &next},
        {"create", &create},
        {"applySelection", &applySelection},
        {"clearSelection", &clearSelection},
        {"paint", &paint},
        {"play", &play},
        {"overflow", &overflow},
        {"world", &world},
        {"help", &help},
        {"helpCircle", &helpCircle},
        {"done", &done},
        {"rotateLeft", &rotateLeft},
        {"rotateRight", &rotateRight},
        {"flipHorizontal", &flipHorizontal},
        {"flipVertical", &flipVertical},
        {"about", &about},
        {"select", &select},
        {"entityTag", &entityTag},
        {"target", &target},
        {"rename", &rename},
        {"copy", &copy},
        {"delete", &del},
        {"share", &share},
        {"bevel", &bevel},
        {"no", &no},
        {"pause", &pause},
        {"restart", &restart},
        {"editor", &editor},
        {"playAudio", &playAudio},
        {"reddit", &reddit},
        {"youTube", &youTube},
        {"undo", &undo},
        {"import", &import},
        {"fill", &fill},
        {"draw", &draw},
        {"singleObject", &singleObject},
        {"objectType", &objectType},
        {"behavior", &behavior},
        {"newTexture", &newTexture},
        {"worldImport", &worldImport},
        {"newItem", &newItem},
        {"website", &website},
        {"donate", &donate},
        {"pan", &pan},
        {"orbit", &orbit},
        {"sensor", &sensor},
        {"random", &random},
        {"baseLayer", &baseLayer},
        {"overlayLayer", &overlayLayer},
        {"plusOne", &plusOne},
        {"minusOne", &minusOne},
        {"color", &color},
        {"camera", &camera},
        {"language", &language},
        {"outgoing", &outgoing},
        {"incoming", &incoming},
        {"model", &model},
        {"alignBottom", &alignBottom},
        {"alignCenter", &alignCenter},
        {"alignTop", &alignTop},
        {"origin", &origin},
        {"greaterEqual", &greaterEqual},
        {"lessEqual", &lessEqual},
        {"openFile", &openFile},
        {"desktop", &desktop},
        {"indoorLarge", &indoorLarge},
        {"floatingLarge", &floatingLarge},
        {"newWorldLarge", &newWorldLarge},
        {"helpLarge", &helpLarge},
        {"compassLarge", &compassLarge},
        {"bevelQuarter", &bevelIcons.quarter},
        {"bevelHalf", &bevelIcons.half},
        {"bevelFull", &bevelIcons.full},
        {"bevelSquare", &bevelIcons.square},
        {"bevelFlat", &bevelIcons.flat},
        {"bevelCurve", &bevelIcons.curve},
        {"bevelStair2", &bevelIcons.stair2},
        {"bevelStair4", &bevelIcons.stair4},
    };
    for (auto& [name, image] : fields)
        if (name == field) return image;
    // The length is tested first, so field[3] exists when it is read. "tag3" gives tagIcons[3],
    // while "tag8" and "tag10" fall through to null.
    if (field.size() == 4 && field.starts_with("tag") && field[3] >= '0' && field[3] < '0' + kTagCount)
        return &tagIcons[size_t(field[3] - '0')];
    return nullptr;
}

}  // namespace zx
