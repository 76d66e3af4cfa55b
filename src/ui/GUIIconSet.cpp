#include "ui/GUIIconSet.h"

#include <cmath>
#include <functional>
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

/// Renders a shape with 4 × 4 samples a pixel, so that its edges are smooth when scaled.
gui::TexturePtr Render(const Shape& inside, Color ink) {
    auto t = std::make_shared<gui::Texture>(kPictureSize, kPictureSize);
    constexpr int kSamples = 4;
    for (int y = 0; y < kPictureSize; y++)
        for (int x = 0; x < kPictureSize; x++) {
            int hits = 0;
            for (int sy = 0; sy < kSamples; sy++)
                for (int sx = 0; sx < kSamples; sx++) {
                    Vec2 p((float(x) + (float(sx) + 0.5f) / kSamples) / kPictureSize,
                           (float(y) + (float(sy) + 0.5f) / kSamples) / kPictureSize);
                    hits += inside(p) ? 1 : 0;
                }
            t->SetPixel(x, y, ink.WithAlpha(ink.a * float(hits) / (kSamples * kSamples)));
        }
    t->Apply();
    return t;
}

float SegmentDistance(Vec2 p, Vec2 a, Vec2 b) {
    Vec2 ab = b - a;
    float t = std::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
    return glm::length(p - (a + ab * t));
}

/// Round-capped strokes through a list of polylines.
Shape Strokes(std::vector<std::vector<Vec2>> lines, float width) {
    return [lines = std::move(lines), width](Vec2 p) {
        for (const auto& line : lines)
            for (size_t i = 0; i + 1 < line.size(); i++)
                if (SegmentDistance(p, line[i], line[i + 1]) <= width / 2) return true;
        return false;
    };
}

bool InPolygon(Vec2 p, const std::vector<Vec2>& poly) {
    bool in = false;
    for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++)
        if ((poly[i].y > p.y) != (poly[j].y > p.y) &&
            p.x < (poly[j].x - poly[i].x) * (p.y - poly[i].y) / (poly[j].y - poly[i].y) + poly[i].x)
            in = !in;
    return in;
}

std::vector<Vec2> RegularPolygon(int corners, float radius, float turn, float innerRadius = 0) {
    std::vector<Vec2> points;
    int n = innerRadius > 0 ? corners * 2 : corners;
    for (int i = 0; i < n; i++) {
        float r = innerRadius > 0 && i % 2 ? innerRadius : radius;
        float a = turn + float(i) * 6.2831853f / float(n);
        points.push_back(Vec2(0.5f) + r * Vec2(std::sin(a), -std::cos(a)));
    }
    return points;
}

Shape Polygon(std::vector<Vec2> poly) {
    return [poly = std::move(poly)](Vec2 p) { return InPolygon(p, poly); };
}

// The tags: eight shapes that differ in outline and in colour, so that neither alone is needed.
Shape TagShape(int tag) {
    switch (tag) {
        case 0: return [](Vec2 p) { return std::abs(p.x - 0.5f) <= 0.3f && std::abs(p.y - 0.5f) <= 0.3f; };
        case 1: return Polygon({{0.5f, 0.16f}, {0.86f, 0.8f}, {0.14f, 0.8f}});
        case 2: return [](Vec2 p) { return glm::distance(p, Vec2(0.5f)) <= 0.34f; };
        case 3: return Polygon(RegularPolygon(5, 0.4f, 0, 0.17f));
        case 4:
            return [](Vec2 p) {
                return glm::distance(p, {0.34f, 0.38f}) <= 0.18f || glm::distance(p, {0.66f, 0.38f}) <= 0.18f ||
                       InPolygon(p, {{0.17f, 0.44f}, {0.83f, 0.44f}, {0.5f, 0.84f}});
            };
        case 5: return Polygon({{0.5f, 0.12f}, {0.84f, 0.5f}, {0.5f, 0.88f}, {0.16f, 0.5f}});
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

enum class Profile { Square, Flat, Curve, Stairs };

/// A block seen from the side with its top-right edge bevelled: `size` is the fraction of the
/// side that the bevel takes, `steps` the number of stairs.
Shape Bevel(Profile profile, float size, int steps = 0) {
    return [=](Vec2 p) {
        constexpr float lo = 0.16f, hi = 0.84f;
        if (p.x < lo || p.x > hi || p.y < lo || p.y > hi) return false;
        // Block coordinates from its bottom-left corner, up positive; then the corner's own.
        float bx = (p.x - lo) / (hi - lo), by = (hi - p.y) / (hi - lo);
        float a = (bx - (1 - size)) / size, b = (by - (1 - size)) / size;
        if (a <= 0 || b <= 0) return true;
        switch (profile) {
            case Profile::Square: return true;
            case Profile::Flat: return a + b <= 1;
            case Profile::Curve: return a * a + b * b <= 1;
            case Profile::Stairs: return b <= 1 - std::floor(a * float(steps)) / float(steps);
        }
        return true;
    };
}

Image Drawn(std::string name, const Shape& shape, Color ink = kInk) {
    return {Render(shape, ink), std::move(name)};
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
    s.paint = Glyph("brush");
    s.play = Glyph("play");
    s.overflow = Glyph("dots-vertical");
    s.world = Glyph("earth");
    s.help = Glyph("help");
    s.helpCircle = Glyph("help-circle");
    s.done = Glyph("check");
    s.rotateLeft = Glyph("rotate-left");
    s.rotateRight = Glyph("rotate-right");
    s.flipHorizontal = Glyph("swap-horizontal");
    s.flipVertical = Glyph("swap-vertical");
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

const GUIIconSet& GUIIconSet::Standard() {
    static const GUIIconSet standard = MakeStandard();
    return standard;
}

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
    if (field.size() == 4 && field.starts_with("tag") && field[3] >= '0' && field[3] < '0' + kTagCount)
        return &tagIcons[size_t(field[3] - '0')];
    return nullptr;
}

}  // namespace zx
