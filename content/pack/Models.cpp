// Prop models: low-poly meshes with vertex colours, written as OBJ in the app's own frame
// (left-handed, Y up, a unit a metre, centred on the origin), with a thumbnail of each drawn by a
// small rasteriser here, and an icon for each category.
#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <type_traits>

#include <fmt/format.h>

#include "Paint.h"

namespace zx::content {

namespace {

// Builds props as loose lists of triangles whose corners carry their own position, normal and
// colour, so neighbours share nothing and a facet or a colour can break sharply at an edge. Shape
// functions append triangles to a model, and Place sets finished parts where they belong.
// AddModels runs the model functions, then passes every result to Obj for the mesh file and to
// Thumbnail for its pictures. The order of a triangle's corners matters throughout: it decides
// which side faces out and, in Flat, the normal.
struct Corner {
    Vec3 position, normal, color;
};
using Triangle = std::array<Corner, 3>;
using Model = std::vector<Triangle>;

// Faces wind clockwise seen from outside, as the left-handed renderer expects of front faces.
void Flat(Model& m, Vec3 a, Vec3 b, Vec3 c, Vec3 color) {
    // The normal comes from the winding: a (0, 0, 0), b (0, 1, 0), c (1, 1, 0) gives (0, 0, -1), a
    // face seen from -Z. Swapping two corners turns it round. The corners must not lie on one
    // line, because a zero cross product cannot be normalised.
    Vec3 n = glm::normalize(glm::cross(b - a, c - a));
    m.push_back({Corner{a, n, color}, Corner{b, n, color}, Corner{c, n, color}});
}
// The corners go round the outline in order, and the split runs from a to c. Both halves compute
// their own normal, so four points that are not in one plane, as on a torus, give two slightly
// different facets.
void Quad(Model& m, Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec3 color) {
    Flat(m, a, b, c, color);
    Flat(m, a, c, d, color);
}

// Needs lo below hi on every axis; a swapped pair would turn faces inside out.
void Box(Model& m, Vec3 lo, Vec3 hi, Vec3 color) {
    Vec3 p[8];
    // The bits of i choose the corner: bit 0 is x, bit 1 is y, bit 2 is z. So p[5], binary 101, is
    // (hi.x, lo.y, hi.z). The face lists below rely on this numbering.
    for (int i = 0; i < 8; i++) p[i] = {i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z};
    Quad(m, p[0], p[2], p[3], p[1], color);  // -Z
    Quad(m, p[5], p[7], p[6], p[4], color);  // +Z
    Quad(m, p[4], p[6], p[2], p[0], color);  // -X
    Quad(m, p[1], p[3], p[7], p[5], color);  // +X
    Quad(m, p[2], p[6], p[7], p[3], color);  // +Y
    Quad(m, p[0], p[1], p[5], p[4], color);  // -Y
}

// A closed cone or prism about +Y with `sides` sides.
void Frustum(Model& m, float y0, float r0, float y1, float r1, int sides, Vec3 color) {
    // Needs y0 below y1, or the sides face inwards, and r0 above zero, or the base triangles have
    // no area. A cone that points down is therefore made upright and turned with Place, as Gem
    // does.
    for (int i = 0; i < sides; i++) {
        // Angle 0 is at +Z and grows towards +X, so a four-sided shape has its corners on the axes
        // until it is turned by 45 degrees.
        float a0 = 6.2831853f * float(i) / float(sides), a1 = 6.2831853f * float(i + 1) / float(sides);
        Vec3 b0(std::sin(a0) * r0, y0, std::cos(a0) * r0), b1(std::sin(a1) * r0, y0, std::cos(a1) * r0);
        Vec3 t0(std::sin(a0) * r1, y1, std::cos(a0) * r1), t1(std::sin(a1) * r1, y1, std::cos(a1) * r1);
        // A top radius of exactly zero makes a cone with one triangle a side. Taking the quad path
        // there would add triangles whose corners coincide. A prism costs four triangles a side, a
        // cone two.
        if (r1 > 0) {
            Quad(m, b0, b1, t1, t0, color);
            Flat(m, t0, t1, Vec3(0, y1, 0), color);
        } else {
            Flat(m, b0, b1, t0, color);
        }
        // The base is closed in both cases, even where another part will hide it.
        Flat(m, b0, Vec3(0, y0, 0), b1, color);
    }
}

// An icosahedron split `levels` times, as triangles on the unit sphere.
std::vector<std::array<Vec3, 3>> Icosphere(int levels) {
    // With the golden ratio, the twelve corners (±1, ±t, 0) and their rotations are all the same
    // distance from their neighbours, which makes the twenty faces equal.
    const float t = (1 + std::sqrt(5.0f)) / 2;
    std::vector<Vec3> v = {{-1, t, 0},  {1, t, 0},  {-1, -t, 0}, {1, -t, 0}, {0, -1, t},  {0, 1, t},
                           {0, -1, -t}, {0, 1, -t}, {t, 0, -1},  {t, 0, 1},  {-t, 0, -1}, {-t, 0, 1}};
    const int f[20][3] = {{0, 11, 5},  {0, 5, 1},  {0, 1, 7},  {0, 7, 10}, {0, 10, 11}, {1, 5, 9}, {5, 11, 4},
                          {11, 10, 2}, {10, 7, 6}, {7, 1, 8},  {3, 9, 4},  {3, 4, 2},   {3, 2, 6}, {3, 6, 8},
                          {3, 8, 9},   {4, 9, 5},  {2, 4, 11}, {6, 2, 10}, {8, 6, 7},   {9, 8, 1}};
    std::vector<std::array<Vec3, 3>> tris;
    for (auto& face : f)
        tris.push_back({glm::normalize(v[size_t(face[0])]), glm::normalize(v[size_t(face[1])]),
                        glm::normalize(v[size_t(face[2])])});
    // Every level splits a triangle into four, so the count is 20 times 4 to the power of levels:
    // 80 at level 1, 320 at level 2, 1280 at level 3.
    for (int l = 0; l < levels; l++) {
        std::vector<std::array<Vec3, 3>> finer;
        for (auto& [a, b, c] : tris) {
            // Midpoints are pushed out to the sphere. Two triangles sharing an edge add the same
            // two points and get the same midpoint, so no cracks open. The four children keep the
            // parent's winding.
            Vec3 ab = glm::normalize(a + b), bc = glm::normalize(b + c), ca = glm::normalize(c + a);
            finer.push_back({a, ab, ca});
            finer.push_back({b, bc, ab});
            finer.push_back({c, ca, bc});
            finer.push_back({ab, bc, ca});
        }
        tris = std::move(finer);
    }
    return tris;
}

Model SoccerBall() {
    // Black patches about the twelve corners of the icosahedron, white elsewhere.
    const float t = (1 + std::sqrt(5.0f)) / 2;
    // These are the same twelve directions as the corners in Icosphere, so the patches sit centred
    // on its original corners.
    std::vector<Vec3> corners;
    for (float a : {-1.0f, 1.0f})
        for (float b : {-t, t}) {
            corners.push_back(glm::normalize(Vec3(a, b, 0)));
            corners.push_back(glm::normalize(Vec3(0, a, b)));
            corners.push_back(glm::normalize(Vec3(b, 0, a)));
        }
    Model m;
    for (auto& tri : Icosphere(3)) {
        Vec3 centre = glm::normalize(tri[0] + tri[1] + tri[2]);
        // The largest dot product with a unit corner belongs to the nearest corner, as it is the
        // cosine of the angle between them.
        float nearest = 0;
        for (Vec3 c : corners) nearest = std::max(nearest, glm::dot(centre, c));
        // A cosine of 0.93 is about 21.6 degrees. Neighbouring corners are about 63 degrees apart,
        // so the patches stay separate. Lowering the limit to about 0.85 would make them touch.
        Vec3 color = nearest > 0.93f ? Vec3(0.08f) : Vec3(0.95f);
        Triangle out;
        // The unit-sphere point serves as the normal, so the ball is shaded smoothly across
        // triangles although its colour changes from one whole triangle to the next.
        for (int i = 0; i < 3; i++) out[size_t(i)] = {tri[size_t(i)] * 0.5f, tri[size_t(i)], color};
        m.push_back(out);
    }
    return m;
}

Model Crate() {
    Model m;
    Vec3 wood(0.62f, 0.45f, 0.26f), frame(0.45f, 0.31f, 0.17f);
    Box(m, Vec3(-0.46f), Vec3(0.46f), wood);
    // A frame along every edge, standing a little proud of the boards.
    const float e = 0.5f, w = 0.09f;
    for (int axis = 0; axis < 3; axis++)
        for (float a : {-1.0f, 1.0f})
            for (float b : {-1.0f, 1.0f}) {
                Vec3 lo(0), hi(0);
                // i and j are the two axes across the bar. The signs a and b pick one of the four
                // edges parallel to the axis, which gives twelve bars. They run the full length
                // and overlap at the crate's corners, where the shared colour hides it.
                int i = (axis + 1) % 3, j = (axis + 2) % 3;
                lo[axis] = -e, hi[axis] = e;
                lo[i] = a > 0 ? e - w : -e, hi[i] = a > 0 ? e : -e + w;
                lo[j] = b > 0 ? e - w : -e, hi[j] = b > 0 ? e : -e + w;
                Box(m, lo, hi, frame);
            }
    return m;
}

Model Tree() {
    Model m;
    // The trunk ends at -0.35, inside the lower cone that starts at -0.6, and the upper cone
    // starts below the lower one's tip, so no part floats. The whole spans -1.25 to 1.25, centred
    // as the other models are.
    Frustum(m, -1.25f, 0.14f, -0.35f, 0.11f, 6, {0.42f, 0.28f, 0.16f});
    Frustum(m, -0.6f, 0.75f, 0.55f, 0.0f, 7, {0.2f, 0.45f, 0.18f});
    Frustum(m, -0.05f, 0.58f, 1.25f, 0.0f, 7, {0.24f, 0.52f, 0.2f});
    return m;
}

Model Rock() {
    Model m;
    // The displacement depends on the position alone, so a corner shared by several triangles
    // moves to the same place for all of them and the rock stays closed. Flat then gives every
    // facet its own normal.
    auto shape = [](Vec3 p) {
        float n = 0.75f + 0.18f * GradientNoise(p.x * 0.2f + 0.5f, p.z * 0.2f + 0.5f, 4, 9) +
                  0.1f * GradientNoise(p.y * 0.2f + 0.5f, p.x * 0.2f + 0.5f, 4, 10);
        return Vec3(p.x * 0.6f, p.y * 0.38f, p.z * 0.5f) * n;
    };
    for (auto& tri : Icosphere(1)) Flat(m, shape(tri[0]), shape(tri[1]), shape(tri[2]), {0.5f, 0.49f, 0.46f});
    return m;
}

// A red exclamation mark: what a prop shows when its model is missing.
Model ErrorModel() {
    Model m;
    Vec3 red(0.9f, 0.1f, 0.1f);
    Box(m, {-0.1f, -0.15f, -0.1f}, {0.1f, 0.5f, 0.1f}, red);
    Box(m, {-0.1f, -0.5f, -0.1f}, {0.1f, -0.3f, 0.1f}, red);
    return m;
}

// --- More shapes ---

// Moves, turns (about Z, then Y, in degrees) and scales the triangles of `part` into `m`.
void Place(Model& m, const Model& part, Vec3 offset, float turnZ = 0, float turnY = 0, Vec3 scale = Vec3(1)) {
    // The order is scale in the part's own axes, turn about Z, turn about Y, then move. `part`
    // must not be `m` itself, since appending may move the triangles being read.
    Quat q = glm::angleAxis(glm::radians(turnY), Vec3(0, 1, 0)) * glm::angleAxis(glm::radians(turnZ), Vec3(0, 0, 1));
    for (Triangle t : part) {
        for (Corner& c : t) {
            c.position = q * (c.position * scale) + offset;
            // Normals are divided by the scale, not multiplied: on a surface stretched along one
            // axis they tilt away from that axis. No component of scale may be zero, and an odd
            // number of negative ones would turn the winding inside out.
            c.normal = glm::normalize(q * (c.normal / scale));
        }
        m.push_back(t);
    }
}
// A part made by one of the shape functions here, for Place to put where it belongs.
template <class... Args>
Model Part(void (*shape)(Model&, Args...), std::type_identity_t<Args>... args) {
    // The argument types come from the shape function alone, because type_identity_t keeps the
    // values out of deduction. That lets callers pass a plain 0 for a float or a braced colour for
    // a Vec3.
    Model m;
    shape(m, args...);
    return m;
}
// Centred on the origin, so that Place turns the box about its own middle and its offset is the
// box's centre.
Model BoxPart(Vec3 size, Vec3 color) {
    Model m;
    Box(m, -size * 0.5f, size * 0.5f, color);
    return m;
}

// `base` is the centre of the bottom disc, not of the cylinder: base height -0.5 with height 1
// spans -0.5 to 0.5.
void Cylinder(Model& m, Vec3 base, float radius, float height, int sides, Vec3 color) {
    Place(m, Part(Frustum, 0, radius, height, radius, sides, color), base);
}

// `levels` is the number of Icosphere splits, so small details use 0 or 1 to save triangles. The
// normals are the sphere's directions, which hides the facets.
void Ball(Model& m, Vec3 centre, Vec3 radii, int levels, Vec3 color) {
    for (auto& tri : Icosphere(levels)) {
        Triangle out;
        for (int i = 0; i < 3; i++) out[size_t(i)] = {centre + tri[size_t(i)] * radii, tri[size_t(i)], color};
        m.push_back(out);
    }
}

// A flat outline around its centre, extruded `depth` along Z and centred on it. The outline must
// be seen whole from its centre (a star, a heart, a disc).
void Extrude(Model& m, const std::vector<Vec2>& outline, float depth, Vec3 color) {
    float h = depth / 2;
    // Both flat sides are fans from the origin, and the last point joins the first through the
    // modulo, so the outline must not repeat its first point. An edge in line with the origin
    // would give a triangle without area.
    size_t n = outline.size();
    for (size_t i = 0; i < n; i++) {
        Vec2 a = outline[i], b = outline[(i + 1) % n];
        Vec3 a0(a, -h), b0(b, -h), a1(a, h), b1(b, h);
        // Which way round the outline runs decides the winding that faces out.
        bool ccw = a.x * b.y - a.y * b.x > 0;
        if (ccw) {
            Flat(m, Vec3(0, 0, -h), b0, a0, color);
            Flat(m, Vec3(0, 0, h), a1, b1, color);
            Quad(m, a0, b0, b1, a1, color);
        } else {
            Flat(m, Vec3(0, 0, -h), a0, b0, color);
            Flat(m, Vec3(0, 0, h), b1, a1, color);
            Quad(m, a0, a1, b1, b0, color);
        }
    }
}

std::vector<Vec2> StarOutline(int points, float outer, float inner) {
    std::vector<Vec2> p;
    // Tips and notches alternate, starting with a tip at +Y and going clockwise as seen with X to
    // the right. Five points give ten corners, 36 degrees apart.
    for (int i = 0; i < points * 2; i++) {
        float a = 3.14159265f * float(i) / float(points), r = i % 2 ? inner : outer;
        p.push_back({std::sin(a) * r, std::cos(a) * r});
    }
    return p;
}

// A torus about Y: `sides` around the ring, `around` round the tube.
void Torus(Model& m, float radius, float tube, int sides, int around, Vec3 color) {
    auto at = [&](int i, int j) {
        // a goes round the ring and b round the tube, with b = 0 on the outer rim. The tube must
        // be thinner than the radius to leave a hole: 0.35 and 0.15 reach out to 0.5 and leave a
        // hole of radius 0.2.
        float a = kTau * float(i) / float(sides), b = kTau * float(j) / float(around);
        Vec3 ring(std::sin(a), 0, std::cos(a));
        return ring * (radius + tube * std::cos(b)) + Vec3(0, tube * std::sin(b), 0);
    };
    for (int i = 0; i < sides; i++)
        for (int j = 0; j < around; j++) Quad(m, at(i, j), at(i + 1, j), at(i + 1, j + 1), at(i, j + 1), color);
}

// Shared by many models, so a change here recolours all that use the constant: kStone, for
// example, colours the column, the arch and the stairs.
const Vec3 kWood(0.6f, 0.43f, 0.26f), kDarkWood(0.4f, 0.27f, 0.15f), kFabricRed(0.65f, 0.18f, 0.16f),
    kSteel(0.62f, 0.63f, 0.66f), kGold(0.95f, 0.75f, 0.2f), kLeaf(0.24f, 0.5f, 0.2f), kStone(0.66f, 0.64f, 0.6f);

// Primitives, a metre across.
Model Cube() {
    return BoxPart(Vec3(1), {0.85f, 0.85f, 0.85f});
}
Model Sphere() {
    Model m;
    Ball(m, Vec3(0), Vec3(0.5f), 2, {0.85f, 0.85f, 0.85f});
    return m;
}
Model CylinderShape() {
    Model m;
    Cylinder(m, {0, -0.5f, 0}, 0.5f, 1, 16, {0.85f, 0.85f, 0.85f});
    return m;
}
Model Cone() {
    Model m;
    Frustum(m, -0.5f, 0.5f, 0.5f, 0, 16, {0.85f, 0.85f, 0.85f});
    return m;
}
Model Pyramid() {
    Model m;
    // Four sides put the corners on the axes at 0.7071; the turn by 45 degrees brings them to ±0.5
    // on x and z, so the base is one unit square.
    Place(m, Part(Frustum, -0.5f, 0.7071f, 0.5f, 0, 4, {0.85f, 0.85f, 0.85f}), Vec3(0), 0, 45);
    return m;
}
Model Wedge() {
    Model m;
    Vec3 c(0.85f);
    Vec3 a(-0.5f, -0.5f, -0.5f), b(0.5f, -0.5f, -0.5f), d(-0.5f, -0.5f, 0.5f), e(0.5f, -0.5f, 0.5f);
    Vec3 f(-0.5f, 0.5f, 0.5f), g(0.5f, 0.5f, 0.5f);
    Quad(m, a, b, e, d, c);  // floor
    Quad(m, d, e, g, f, c);  // back wall
    Quad(m, a, f, g, b, c);  // slope
    Flat(m, a, d, f, c);
    Flat(m, b, g, e, c);
    return m;
}
Model TorusShape() {
    Model m;
    Torus(m, 0.35f, 0.15f, 24, 12, {0.85f, 0.85f, 0.85f});
    return m;
}
Model Dome() {
    // Rings of a half sphere from the equator up.
    Model m;
    const int rings = 6;
    for (int k = 0; k < rings; k++) {
        // Equal steps of angle, not of height, keep the facets alike in length. The first ring
        // rises from -0.25 to about -0.121 while its radius shrinks from 0.5 to about 0.483.
        float a0 = 1.5707963f * float(k) / rings, a1 = 1.5707963f * float(k + 1) / rings;
        // The last top radius is written as an exact zero, because the cosine of a rounded right
        // angle may come out a hair above it and Frustum would then not close the ring as a cone.
        Frustum(m, -0.25f + std::sin(a0) * 0.5f, std::cos(a0) * 0.5f, -0.25f + std::sin(a1) * 0.5f,
                k + 1 == rings ? 0.0f : std::cos(a1) * 0.5f, 20, {0.85f, 0.85f, 0.85f});
    }
    return m;
}
Model HexPrism() {
    Model m;
    Frustum(m, -0.5f, 0.5f, 0.5f, 0.5f, 6, {0.85f, 0.85f, 0.85f});
    return m;
}

// Furniture, at the size of the real thing.
Model Table() {
    Model m;
    // The top is at 0.38 and the feet at -0.38, so the table is 0.76 high and centred on the
    // origin.
    Box(m, {-0.6f, 0.33f, -0.4f}, {0.6f, 0.38f, 0.4f}, kWood);
    for (float x : {-0.52f, 0.52f})
        for (float z : {-0.32f, 0.32f})
            Box(m, {x - 0.04f, -0.38f, z - 0.04f}, {x + 0.04f, 0.33f, z + 0.04f}, kDarkWood);
    return m;
}
Model Chair() {
    Model m;
    Box(m, {-0.22f, -0.02f, -0.22f}, {0.22f, 0.03f, 0.22f}, kWood);
    for (float x : {-0.19f, 0.19f})
        for (float z : {-0.19f, 0.19f})
            Box(m, {x - 0.025f, -0.45f, z - 0.025f}, {x + 0.025f, -0.02f, z + 0.025f}, kDarkWood);
    // The back stands on the +Z side, so the chair faces -Z. The bookshelf, sofa and door show
    // their fronts the same way, which is the side Thumbnail looks from.
    Box(m, {-0.22f, 0.03f, 0.17f}, {0.22f, 0.45f, 0.22f}, kWood);
    return m;
}
Model Stool() {
    Model m;
    Cylinder(m, {0, 0.2f, 0}, 0.18f, 0.05f, 12, kFabricRed);
    for (int i = 0; i < 3; i++) {
        float a = kTau * float(i) / 3;
        // The legs are 0.46 long about a centre at -0.03, so they end at 0.2, exactly under the
        // seat.
        Place(m, BoxPart({0.04f, 0.46f, 0.04f}, kSteel), {std::sin(a) * 0.13f, -0.03f, std::cos(a) * 0.13f});
    }
    return m;
}
Model Bench() {
    Model m;
    for (float z : {-0.1f, 0.02f, 0.14f}) Box(m, {-0.8f, 0, z - 0.05f}, {0.8f, 0.04f, z + 0.05f}, kWood);
    for (float x : {-0.65f, 0.65f}) Box(m, {x - 0.04f, -0.22f, -0.18f}, {x + 0.04f, 0, 0.22f}, {0.2f, 0.2f, 0.22f});
    return m;
}
Model Bed() {
    Model m;
    Box(m, {-0.5f, -0.25f, -1.0f}, {0.5f, 0.0f, 1.0f}, kDarkWood);
    Box(m, {-0.47f, 0.0f, -0.97f}, {0.47f, 0.15f, 0.97f}, {0.92f, 0.92f, 0.9f});
    Box(m, {-0.47f, 0.15f, -0.6f}, {0.47f, 0.19f, 0.97f}, {0.3f, 0.45f, 0.7f});
    Box(m, {-0.35f, 0.15f, 0.7f}, {0.35f, 0.25f, 0.92f}, {0.95f, 0.95f, 0.95f});
    Box(m, {-0.5f, -0.25f, 0.97f}, {0.5f, 0.5f, 1.03f}, kDarkWood);
    return m;
}
Model Bookshelf() {
    Model m;
    Box(m, {-0.45f, -0.9f, 0.12f}, {0.45f, 0.9f, 0.15f}, kDarkWood);
    for (float x : {-0.45f, 0.42f}) Box(m, {x, -0.9f, -0.15f}, {x + 0.03f, 0.9f, 0.15f}, kDarkWood);
    for (int s = 0; s < 5; s++) {
        float y = -0.9f + float(s) * 0.45f;
        Box(m, {-0.42f, y, -0.15f}, {0.42f, y + 0.03f, 0.12f}, kDarkWood);
        // The fifth board is the top of the shelf, at 0.9, and carries no books.
        if (s == 4) break;
        // A row of books of different heights and colours.
        float x = -0.41f;
        for (int b = 0; x < 0.36f; b++) {
            // The last Hash01 argument separates width, height and colour, and the same book comes
            // out alike in every run. With hashes from 0 to 1 a book is at most 0.36 high, which
            // fits the 0.42 between boards. One that starts just under 0.36 may end at 0.43,
            // inside the side panel.
            float w = 0.04f + 0.03f * Hash01(b, s, 3), h = 0.26f + 0.1f * Hash01(b, s, 4);
            Vec3 colour = Mix({0.6f, 0.15f, 0.12f}, {0.15f, 0.3f, 0.55f}, Hash01(b, s, 5));
            Box(m, {x, y + 0.03f, -0.12f}, {x + w, y + 0.03f + h, 0.1f}, colour);
            x += w + 0.005f;
        }
    }
    return m;
}
Model FloorLamp() {
    Model m;
    Cylinder(m, {0, -0.8f, 0}, 0.16f, 0.03f, 12, {0.2f, 0.2f, 0.22f});
    Cylinder(m, {0, -0.77f, 0}, 0.015f, 1.3f, 6, {0.2f, 0.2f, 0.22f});
    Frustum(m, 0.45f, 0.22f, 0.75f, 0.13f, 12, {0.95f, 0.88f, 0.7f});
    return m;
}
Model Sofa() {
    Model m;
    Vec3 cloth(0.3f, 0.42f, 0.55f);
    Box(m, {-0.9f, -0.4f, -0.4f}, {0.9f, -0.05f, 0.4f}, cloth);
    Box(m, {-0.9f, -0.05f, 0.2f}, {0.9f, 0.4f, 0.4f}, cloth);
    for (float x : {-0.9f, 0.72f}) Box(m, {x, -0.05f, -0.4f}, {x + 0.18f, 0.15f, 0.2f}, cloth);
    // Cushions run from -0.71 to -0.01 and from 0.01 to 0.71, leaving a narrow gap in the middle.
    // They rise 0.1 above the seat, lower than the arms.
    for (float x : {-0.72f, 0.0f}) Box(m, {x + 0.01f, -0.05f, -0.38f}, {x + 0.71f, 0.05f, 0.2f}, Shade(cloth, 0.1f));
    return m;
}

// Nature.
Model PineTree() {
    Model m;
    Frustum(m, -1.5f, 0.12f, -0.9f, 0.1f, 6, {0.4f, 0.27f, 0.16f});
    for (int i = 0; i < 4; i++) {
        // Tiers are 0.6 apart but 0.9 high, so a tier hides the tip of the one below by 0.3. The
        // last starts at 0.75 with radius 0.3 and ends at 1.65.
        float y = -1.05f + float(i) * 0.6f;
        Frustum(m, y, 0.75f - float(i) * 0.15f, y + 0.9f, 0, 8, Shade({0.12f, 0.36f, 0.2f}, float(i) * 0.06f));
    }
    return m;
}
Model Bush() {
    Model m;
    for (int i = 0; i < 5; i++) {
        float a = kTau * float(i) / 5;
        Ball(m, {std::sin(a) * 0.25f, -0.1f + 0.08f * float(i % 2), std::cos(a) * 0.25f}, Vec3(0.32f), 1,
             Shade(kLeaf, float(i) * 0.05f));
    }
    Ball(m, {0, 0.12f, 0}, Vec3(0.35f), 1, Shade(kLeaf, 0.15f));
    return m;
}
Model Mushroom() {
    Model m;
    Cylinder(m, {0, -0.3f, 0}, 0.08f, 0.35f, 10, {0.92f, 0.88f, 0.8f});
    Place(m, Part(Frustum, 0.0f, 0.3f, 0.2f, 0.0f, 14, {0.8f, 0.12f, 0.1f}), {0, 0.05f, 0});
    for (int i = 0; i < 5; i++) {
        float a = kTau * float(i) / 5 + 0.3f;
        // At height 0.14 the cap's radius is 0.165, so spots centred at 0.15 sit just under its
        // surface and bulge out of it.
        Ball(m, {std::sin(a) * 0.15f, 0.14f, std::cos(a) * 0.15f}, Vec3(0.035f), 0, {0.98f, 0.97f, 0.95f});
    }
    return m;
}
Model Flower() {
    Model m;
    Cylinder(m, {0, -0.3f, 0}, 0.012f, 0.5f, 5, {0.25f, 0.5f, 0.2f});
    for (int i = 0; i < 6; i++) {
        float a = kTau * float(i) / 6;
        Ball(m, {std::sin(a) * 0.07f, 0.2f, std::cos(a) * 0.07f}, {0.05f, 0.015f, 0.05f}, 1, {0.95f, 0.85f, 0.2f});
    }
    Ball(m, {0, 0.21f, 0}, Vec3(0.035f), 1, {0.5f, 0.3f, 0.1f});
    Ball(m, {0.06f, -0.05f, 0}, {0.06f, 0.01f, 0.025f}, 1, {0.25f, 0.5f, 0.2f});
    return m;
}
Model Cactus() {
    Model m;
    Vec3 green(0.3f, 0.55f, 0.3f);
    Cylinder(m, {0, -0.8f, 0}, 0.15f, 1.4f, 8, green);
    Ball(m, {0, 0.6f, 0}, Vec3(0.15f), 1, green);
    for (float side : {-1.0f, 1.0f}) {
        float h = side > 0 ? -0.1f : 0.1f;
        // The arm reaches from 0.1 to 0.4 sideways and so begins inside the trunk, whose radius is
        // 0.15. The upright part and its round end then start from the same height h.
        Place(m, BoxPart({0.3f, 0.16f, 0.16f}, green), {side * 0.25f, h, 0});
        Cylinder(m, {side * 0.35f, h, 0}, 0.08f, 0.4f, 8, green);
        Ball(m, {side * 0.35f, h + 0.4f, 0}, Vec3(0.08f), 1, green);
    }
    return m;
}
Model LogShape() {
    Model m;
    // A quarter turn about Z lays the upright part along X; the pipe and the ladder's rungs are
    // laid down the same way.
    Place(m, Part(Frustum, -0.6f, 0.18f, 0.6f, 0.18f, 10, {0.45f, 0.32f, 0.2f}), Vec3(0), 90);
    return m;
}

// Building pieces.
Model Door() {
    Model m;
    Box(m, {-0.5f, -1.05f, -0.05f}, {0.5f, 1.05f, 0.05f}, {0.35f, 0.3f, 0.28f});
    Box(m, {-0.42f, -1.0f, -0.08f}, {0.42f, 1.0f, 0.08f}, kWood);
    for (float y : {-0.5f, 0.45f}) Box(m, {-0.32f, y - 0.3f, -0.1f}, {0.32f, y + 0.3f, -0.08f}, kDarkWood);
    Ball(m, {0.3f, 0, -0.12f}, Vec3(0.035f), 1, kGold);
    return m;
}
Model Window() {
    Model m;
    Vec3 frame(0.92f, 0.92f, 0.9f);
    Box(m, {-0.5f, -0.6f, -0.05f}, {0.5f, -0.52f, 0.05f}, frame);
    Box(m, {-0.5f, 0.52f, -0.05f}, {0.5f, 0.6f, 0.05f}, frame);
    // The range test picks out the middle bar, which is 0.06 wide, from -0.03 to 0.03; the outer
    // two are 0.08 wide.
    for (float x : {-0.5f, -0.03f, 0.42f})
        Box(m, {x, -0.52f, -0.05f}, {x + (x > -0.1f && x < 0 ? 0.06f : 0.08f), 0.52f, 0.05f}, frame);
    Box(m, {-0.42f, -0.52f, -0.01f}, {0.42f, 0.52f, 0.01f}, {0.55f, 0.72f, 0.82f});
    Box(m, {-0.55f, -0.66f, -0.15f}, {0.55f, -0.6f, 0.05f}, frame);
    return m;
}
Model Column() {
    Model m;
    Box(m, {-0.3f, -1.5f, -0.3f}, {0.3f, -1.35f, 0.3f}, kStone);
    Frustum(m, -1.35f, 0.22f, 1.35f, 0.2f, 16, kStone);
    Box(m, {-0.3f, 1.35f, -0.3f}, {0.3f, 1.5f, 0.3f}, kStone);
    return m;
}
Model Arch() {
    Model m;
    Vec3 c = kStone;
    for (float x : {-0.8f, 0.5f}) Box(m, {x, -1.0f, -0.2f}, {x + 0.3f, 0.2f, 0.2f}, c);
    // Voussoirs: wedges round a half circle over the opening.
    const int n = 9;
    // The inner and outer radii, 0.5 and 0.8 about height 0.2, continue the posts' edges. An odd
    // count puts one stone at the top: number 4 spans 80 to 100 degrees. Faces between
    // neighbouring stones are left out because the stones touch there.
    for (int i = 0; i < n; i++) {
        float a0 = 3.14159265f * float(i) / n, a1 = 3.14159265f * float(i + 1) / n;
        auto at = [&](float a, float r, float z) { return Vec3(std::cos(a) * r, 0.2f + std::sin(a) * r, z); };
        Vec3 col = Shade(c, (Hash01(i, 0, 9) - 0.5f) * 0.15f);
        Quad(m, at(a1, 0.5f, -0.2f), at(a1, 0.8f, -0.2f), at(a0, 0.8f, -0.2f), at(a0, 0.5f, -0.2f), col);
        Quad(m, at(a0, 0.5f, 0.2f), at(a0, 0.8f, 0.2f), at(a1, 0.8f, 0.2f), at(a1, 0.5f, 0.2f), col);
        Quad(m, at(a1, 0.8f, -0.2f), at(a1, 0.8f, 0.2f), at(a0, 0.8f, 0.2f), at(a0, 0.8f, -0.2f), col);
        Quad(m, at(a0, 0.5f, -0.2f), at(a0, 0.5f, 0.2f), at(a1, 0.5f, 0.2f), at(a1, 0.5f, -0.2f), col);
    }
    return m;
}
Model Fence() {
    Model m;
    Vec3 white(0.92f, 0.9f, 0.85f);
    for (int i = 0; i < 5; i++) {
        // Pickets are 0.2 apart from -0.4 to 0.4 and the rails end at ±0.5, so a second panel one
        // unit along continues the same spacing.
        float x = -0.4f + float(i) * 0.2f;
        Box(m, {x - 0.04f, -0.5f, -0.02f}, {x + 0.04f, 0.35f, 0.02f}, white);
    }
    for (int i = 0; i < 5; i++) {
        float x = -0.4f + float(i) * 0.2f;
        Place(m, Part(Frustum, 0, 0.0566f, 0.1f, 0, 4, white), {x, 0.35f, 0}, 0, 45, {1, 1, 0.5f});
    }
    for (float y : {-0.3f, 0.15f}) Box(m, {-0.5f, y, 0.02f}, {0.5f, y + 0.08f, 0.05f}, white);
    return m;
}
Model Stairs() {
    Model m;
    // A step runs from its front edge to the back and down to the floor, so the stairs are solid.
    // Step 0 tops out at -0.25; step 3 starts at z 0.25 and tops out at 0.5.
    for (int i = 0; i < 4; i++)
        Box(m, {-0.5f, -0.5f, -0.5f + float(i) * 0.25f}, {0.5f, -0.25f + float(i) * 0.25f, 0.5f},
            Shade(kStone, float(i) * 0.03f));
    return m;
}
Model Pipe() {
    Model m;
    Place(m, Part(Frustum, -0.5f, 0.12f, 0.5f, 0.12f, 12, {0.35f, 0.5f, 0.35f}), Vec3(0), 90);
    for (float x : {-0.45f, 0.45f})
        Place(m, Part(Frustum, -0.04f, 0.15f, 0.04f, 0.15f, 12, {0.3f, 0.42f, 0.3f}), {x, 0, 0}, 90);
    return m;
}
Model Ladder() {
    Model m;
    for (float x : {-0.22f, 0.22f}) Box(m, {x - 0.03f, -1.0f, -0.03f}, {x + 0.03f, 1.0f, 0.03f}, kWood);
    for (int i = 0; i < 7; i++)
        Place(m, Part(Frustum, -0.22f, 0.018f, 0.22f, 0.018f, 6, kDarkWood), {0, -0.85f + float(i) * 0.28f, 0}, 90);
    return m;
}

// Game pieces.
Model Coin() {
    Model m;
    // The turn about Z lays the disc's axis along X and the turn about Y brings it to Z, so the
    // coin stands upright with its faces to the front and back. Ring uses the same pair of turns.
    Place(m, Part(Frustum, -0.02f, 0.15f, 0.02f, 0.15f, 20, kGold), Vec3(0), 90, 90);
    // The star is 0.05 deep and the coin 0.04, so it stands out by 0.005 on both faces.
    Extrude(m, StarOutline(5, 0.08f, 0.035f), 0.05f, Shade(kGold, 0.1f));
    return m;
}
Model Key() {
    Model m;
    Place(m, Part(Torus, 0.07f, 0.025f, 12, 6, kGold), {-0.15f, 0, 0});
    Place(m, BoxPart({0.26f, 0.035f, 0.035f}, kGold), {0.05f, 0, 0});
    for (float x : {0.12f, 0.17f}) Place(m, BoxPart({0.025f, 0.07f, 0.03f}, kGold), {x, -0.045f, 0});
    // The key is laid out at half size and doubled at the end, into a second model because Place
    // cannot read from the model it appends to.
    Model out;
    Place(out, m, Vec3(0), 0, 0, Vec3(2));
    return out;
}
Model Chest() {
    Model m;
    Box(m, {-0.45f, -0.3f, -0.3f}, {0.45f, 0.1f, 0.3f}, kWood);
    Model half;
    for (auto& t : Part(Frustum, -0.45f, 0.3f, 0.45f, 0.3f, 10, kWood)) {
        bool above = true;
        // Keeps the triangles on the +X side, which the quarter turn about Z below makes the upper
        // side. Ten sides put corners at 0 and 180 degrees, right on the cut; the small tolerance
        // saves those whose x rounds to just under zero. The cut stays open and rests on the
        // chest's top.
        for (auto& c : t) above = above && c.position.x >= -0.001f;
        if (above) half.push_back(t);
    }
    Place(m, half, {0, 0.1f, 0}, 90, 90, {1, 0.6f, 1});
    for (float x : {-0.3f, 0.3f}) Box(m, {x - 0.03f, -0.31f, -0.31f}, {x + 0.03f, 0.12f, 0.31f}, {0.3f, 0.3f, 0.32f});
    Box(m, {-0.05f, -0.05f, -0.33f}, {0.05f, 0.1f, -0.3f}, kGold);
    return m;
}
Model Gem() {
    Model m;
    Vec3 red(0.85f, 0.1f, 0.25f);
    Frustum(m, 0.0f, 0.25f, 0.12f, 0.15f, 8, red);
    // Made point up and turned over, as Frustum needs its base below its tip. Both halves share
    // the radius 0.25 and eight sides, so they meet edge to edge at height 0.
    Place(m, Part(Frustum, 0, 0.25f, 0.3f, 0, 8, Shade(red, -0.2f)), Vec3(0), 180);
    return m;
}
Model Flag() {
    Model m;
    Cylinder(m, {0, -1.0f, 0}, 0.025f, 2.0f, 8, {0.85f, 0.85f, 0.85f});
    Ball(m, {0, 1.02f, 0}, Vec3(0.05f), 1, kGold);
    // The cloth waves a little along its length.
    const int n = 8;
    for (int i = 0; i < n; i++) {
        auto at = [&](int k, float y) {
            float x = 0.03f + 0.7f * float(k) / n;
            return Vec3(x, y, 0.06f * std::sin(float(k) * 0.9f));
        };
        Vec3 col = i % 2 ? Vec3(0.85f, 0.15f, 0.12f) : Vec3(0.8f, 0.12f, 0.1f);
        // The cloth has no thickness, so every strip is added twice with opposite winding, to have
        // a face and a matching normal on both sides. Neighbouring strips share the points at i +
        // 1 and leave no gap.
        Quad(m, at(i, 0.45f), at(i, 0.95f), at(i + 1, 0.95f), at(i + 1, 0.45f), col);
        Quad(m, at(i + 1, 0.45f), at(i + 1, 0.95f), at(i, 0.95f), at(i, 0.45f), col);
    }
    return m;
}
Model Trophy() {
    Model m;
    Box(m, {-0.15f, -0.4f, -0.15f}, {0.15f, -0.3f, 0.15f}, kDarkWood);
    Cylinder(m, {0, -0.3f, 0}, 0.03f, 0.25f, 8, kGold);
    Frustum(m, -0.05f, 0.08f, 0.35f, 0.2f, 14, kGold);
    for (float side : {-1.0f, 1.0f}) Place(m, Part(Torus, 0.08f, 0.015f, 10, 5, kGold), {side * 0.2f, 0.2f, 0}, 90);
    return m;
}
Model Barrel() {
    Model m;
    Frustum(m, -0.45f, 0.26f, 0.0f, 0.3f, 14, kWood);
    Frustum(m, 0.0f, 0.3f, 0.45f, 0.26f, 14, kWood);
    // At the hoops the barrel's radius is about 0.273, so a hoop of 0.29 stands out from the
    // staves.
    for (float y : {-0.3f, 0.3f}) Frustum(m, y - 0.03f, 0.29f, y + 0.03f, 0.29f, 14, {0.3f, 0.3f, 0.32f});
    return m;
}
Model TrafficCone() {
    Model m;
    Box(m, {-0.2f, -0.37f, -0.2f}, {0.2f, -0.33f, 0.2f}, {0.9f, 0.35f, 0.05f});
    // A band's top radius is repeated as the next one's bottom radius, which keeps the outline
    // unbroken where the colour changes; change them in pairs.
    Frustum(m, -0.33f, 0.15f, -0.05f, 0.1f, 14, {0.95f, 0.4f, 0.05f});
    Frustum(m, -0.05f, 0.1f, 0.1f, 0.075f, 14, {0.95f, 0.95f, 0.95f});
    Frustum(m, 0.1f, 0.075f, 0.37f, 0.0f, 14, {0.95f, 0.4f, 0.05f});
    return m;
}

// Symbols: flat signs, 0.1 thick.
Model Arrow() {
    Model m;
    Vec3 c(0.2f, 0.6f, 0.95f);
    Place(m, BoxPart({0.1f, 0.5f, 0.1f}, c), {0, -0.15f, 0});
    Extrude(m, {{0, 0.45f}, {0.3f, 0.1f}, {-0.3f, 0.1f}}, 0.1f, c);
    return m;
}
Model Star() {
    Model m;
    Extrude(m, StarOutline(5, 0.5f, 0.2f), 0.12f, {0.98f, 0.82f, 0.15f});
    return m;
}
Model Heart() {
    std::vector<Vec2> outline;
    for (int i = 0; i < 32; i++) {
        float t = kTau * float(i) / 32;
        // The classic heart curve, turned so that it runs the same way round as the star.
        float x = 16 * std::pow(std::sin(t), 3.0f);
        float y = 13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t);
        // The curve runs from -17 to about 12 in height; adding 2 centres it, and 0.028 brings the
        // half width from 16 down to about 0.45. The centring also places the origin inside, where
        // Extrude needs it.
        outline.push_back(Vec2(x, y + 2) * 0.028f);
    }
    Model m;
    Extrude(m, outline, 0.14f, {0.9f, 0.15f, 0.2f});
    return m;
}
Model Plus() {
    Model m;
    Vec3 c(0.2f, 0.75f, 0.3f);
    Place(m, BoxPart({0.8f, 0.24f, 0.1f}, c), Vec3(0));
    Place(m, BoxPart({0.24f, 0.8f, 0.1f}, c), Vec3(0));
    return m;
}
Model Cross() {
    Model m;
    Vec3 c(0.9f, 0.15f, 0.15f);
    Place(m, BoxPart({0.85f, 0.2f, 0.1f}, c), Vec3(0), 45);
    Place(m, BoxPart({0.85f, 0.2f, 0.1f}, c), Vec3(0), -45);
    return m;
}
Model Check() {
    Model m;
    Vec3 c(0.2f, 0.75f, 0.3f);
    // The short stroke's lower end is near (-0.08, -0.20) and the long stroke's near (-0.14,
    // -0.24), so the two overlap at the bend.
    Place(m, BoxPart({0.35f, 0.18f, 0.1f}, c), {-0.2f, -0.08f, 0}, -45);
    Place(m, BoxPart({0.75f, 0.18f, 0.1f}, c), {0.1f, 0.05f, 0}, 50);
    return m;
}
Model Exclamation() {
    Model m;
    Vec3 c(0.98f, 0.75f, 0.1f);
    Place(m, BoxPart({0.18f, 0.6f, 0.12f}, c), {0, 0.15f, 0});
    Place(m, BoxPart({0.18f, 0.18f, 0.12f}, c), {0, -0.38f, 0});
    return m;
}
Model Ring() {
    Model m;
    Place(m, Part(Torus, 0.4f, 0.08f, 24, 8, {0.2f, 0.6f, 0.95f}), Vec3(0), 90, 90);
    return m;
}

// The colour follows the position on the same "v" line. Corners are written out in full without
// merging equal ones, which keeps flat facets and sharp colour changes.
std::string Obj(const Model& m) {
    std::string text = "# Made by the pack builder\n";
    for (const Triangle& t : m)
        for (const Corner& c : t)
            text += fmt::format("v {} {} {} {} {} {}\nvn {} {} {}\n", Number(c.position.x), Number(c.position.y),
                                Number(c.position.z), Number(c.color.x), Number(c.color.y), Number(c.color.z),
                                Number(c.normal.x), Number(c.normal.y), Number(c.normal.z));
    for (size_t i = 0; i < m.size(); i++) {
        // OBJ counts from 1, and a position and its normal share one number because they are
        // written in pairs: triangle 0 uses 1, 2, 3 and triangle 2 uses 7, 8, 9.
        size_t a = 3 * i + 1;
        text += fmt::format("f {0}//{0} {1}//{1} {2}//{2}\n", a, a + 1, a + 2);
    }
    return text;
}

// Draws the model from above and to the front-left, fitted to the picture, lit by a fixed light,
// on a transparent ground.
Image Thumbnail(const Model& m, int size) {
    // Points from the origin towards the viewer. There is no perspective: dot products with right,
    // up and eye give the place in the picture and the depth.
    Vec3 eye = glm::normalize(Vec3(-0.8f, 0.6f, -1.0f));
    Vec3 right = glm::normalize(glm::cross(Vec3(0, 1, 0), eye)), up = glm::cross(eye, right);
    // The cross product gives the viewer's left in this left-handed frame, so it is turned round.
    // This comes after up is computed, as up would otherwise point down.
    right = -right;
    Vec3 light = glm::normalize(Vec3(-0.4f, 0.9f, -0.5f));
    float extent = 0;
    for (const Triangle& t : m)
        for (const Corner& c : t)
            extent = std::max({extent, std::abs(glm::dot(c.position, right)), std::abs(glm::dot(c.position, up))});
    // The extent is measured from the origin, so a model must be centred there to fill the picture
    // evenly. At 128 pixels the farthest corner lands 57.6 from the middle, leaving a margin of
    // 6.4. The lower bound avoids dividing by zero for an empty or tiny model.
    float scale = float(size) * 0.45f / std::max(extent, 1e-3f);
    Image image(size, size, {0, 0, 0, 0});
    // Depth grows towards the viewer, so the buffer starts far behind everything.
    std::vector<float> depth(size_t(size * size), -1e9f);
    for (const Triangle& t : m) {
        Vec3 s[3];
        for (int i = 0; i < 3; i++) {
            Vec3 p = t[size_t(i)].position;
            // Rows count downwards, hence the minus for y.
            s[i] = {float(size) / 2 + glm::dot(p, right) * scale, float(size) / 2 - glm::dot(p, up) * scale,
                    glm::dot(p, eye)};
        }
        float area = (s[1].x - s[0].x) * (s[2].y - s[0].y) - (s[2].x - s[0].x) * (s[1].y - s[0].y);
        // Triangles seen edge-on cover no pixels, and dividing by their area would spoil the
        // weights.
        if (std::abs(area) < 1e-6f) continue;
        int x0 = std::max(0, int(std::floor(std::min({s[0].x, s[1].x, s[2].x}))));
        int x1 = std::min(size - 1, int(std::ceil(std::max({s[0].x, s[1].x, s[2].x}))));
        int y0 = std::max(0, int(std::floor(std::min({s[0].y, s[1].y, s[2].y}))));
        int y1 = std::min(size - 1, int(std::ceil(std::max({s[0].y, s[1].y, s[2].y}))));
        for (int y = y0; y <= y1; y++)
            for (int x = x0; x <= x1; x++) {
                float px = float(x) + 0.5f, py = float(y) + 0.5f;
                // Weights of the three corners at the pixel's centre. Dividing by the signed area
                // makes them positive inside for either winding, so faces turned away are drawn
                // too and it is the depth test that hides them.
                float w0 = ((s[1].x - px) * (s[2].y - py) - (s[2].x - px) * (s[1].y - py)) / area;
                float w1 = ((s[2].x - px) * (s[0].y - py) - (s[0].x - px) * (s[2].y - py)) / area;
                float w2 = 1 - w0 - w1;
                if (w0 < 0 || w1 < 0 || w2 < 0) continue;
                float z = w0 * s[0].z + w1 * s[1].z + w2 * s[2].z;
                size_t i = size_t(y * size + x);
                // On equal depth the triangle drawn first stays, so the order in the model settles
                // coinciding faces.
                if (z <= depth[i]) continue;
                depth[i] = z;
                Vec3 n = glm::normalize(w0 * t[0].normal + w1 * t[1].normal + w2 * t[2].normal);
                Vec3 c = w0 * t[0].color + w1 * t[1].color + w2 * t[2].color;
                // The light adds to a floor of 0.35, so sides turned away from it stay visible;
                // full light gives 1.
                float shade = 0.35f + 0.65f * std::max(0.0f, glm::dot(n, light));
                image.Set(x, y, ToBytes(c * shade));
            }
    }
    return image;
}

}  // namespace

void AddModels(PackWriter& pack) {
    struct Entry {
        const char* category;
        const char* name;
        Model model;
    };
    // Each category's first model is its icon.
    const std::pair<const char*, std::vector<std::pair<const char*, Model (*)()>>> categories[] = {
        {"Primitives",
         {{"Cube", Cube},
          {"Sphere", Sphere},
          {"Cylinder", CylinderShape},
          {"Cone", Cone},
          {"Pyramid", Pyramid},
          {"Wedge", Wedge},
          {"Torus", TorusShape},
          {"Dome", Dome},
          {"HexPrism", HexPrism},
          {"SM_Primitive_SoccerBall_01", SoccerBall}}},
        {"Furniture",
         {{"Chair", Chair},
          {"Table", Table},
          {"Stool", Stool},
          {"Bench", Bench},
          {"Bed", Bed},
          {"Bookshelf", Bookshelf},
          {"FloorLamp", FloorLamp},
          {"Sofa", Sofa}}},
        {"Nature",
         {{"Tree", Tree},
          {"PineTree", PineTree},
          {"Bush", Bush},
          {"Rock", Rock},
          {"Mushroom", Mushroom},
          {"Flower", Flower},
          {"Cactus", Cactus},
          {"Log", LogShape}}},
        {"Building",
         {{"Door", Door},
          {"Window", Window},
          {"Column", Column},
          {"Arch", Arch},
          {"Fence", Fence},
          {"Stairs", Stairs},
          {"Pipe", Pipe},
          {"Ladder", Ladder}}},
        {"Game",
         {{"Chest", Chest},
          {"Crate", Crate},
          {"Coin", Coin},
          {"Key", Key},
          {"Gem", Gem},
          {"Flag", Flag},
          {"Trophy", Trophy},
          {"Barrel", Barrel},
          {"TrafficCone", TrafficCone}}},
        {"Symbols",
         {{"Star", Star},
          {"Arrow", Arrow},
          {"Heart", Heart},
          {"Plus", Plus},
          {"Cross", Cross},
          {"Check", Check},
          {"Exclamation", Exclamation},
          {"Ring", Ring}}},
    };
    std::vector<Entry> models;
    // All models are made before the first file is written. A new model needs only a function and
    // a row in the table above.
    for (auto& [category, list] : categories)
        for (auto& [name, make] : list) models.push_back({category, name, make()});
    std::string config = "# Prop models by category; each category has a picture in Icons/\n";
    std::string category;
    for (const Entry& e : models) {
        // The path holds no category, so model names must be unique across the whole table.
        pack.AddText(std::string("Models/") + e.name + ".obj", Obj(e.model));
        pack.Add(std::string("Thumbnails/") + e.name + ".png", Png(Thumbnail(e.model, 128)));
        // A heading and an icon are written when the category changes, which relies on the models
        // of a category lying next to each other in the list. The comparison is by text, as one
        // side is a std::string.
        if (e.category != category) {
            category = e.category;
            config += "\ncat " + category + "\n";
            pack.Add("Icons/" + category + ".png", Png(Thumbnail(e.model, 64)));
        }
        config += std::string("mdl ") + e.name + "\n";
    }
    pack.AddText("Config/models", config);
    // Asked for by name when a prop has no model; in no category.
    Model error = ErrorModel();
    // Written after the config is finished, so the config does not list it, but it has a mesh and
    // a thumbnail like the others.
    pack.AddText("Models/error_model.obj", Obj(error));
    pack.Add("Thumbnails/error_model.png", Png(Thumbnail(error, 128)));
}

}  // namespace zx::content
