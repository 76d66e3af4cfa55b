// Prop models: low-poly meshes with vertex colours, written as OBJ in the app's own frame
// (left-handed, Y up, a unit a metre, centred on the origin), with a thumbnail of each drawn by a
// small rasteriser here, and an icon for each category.
#include <algorithm>
#include <array>
#include <cmath>
#include <map>

#include <fmt/format.h>

#include "Content.h"
#include "Noise.h"

namespace zx::content {

namespace {

struct Corner {
    Vec3 position, normal, color;
};
using Triangle = std::array<Corner, 3>;
using Model = std::vector<Triangle>;

// Faces wind clockwise seen from outside, as the left-handed renderer expects of front faces.
void Flat(Model& m, Vec3 a, Vec3 b, Vec3 c, Vec3 color) {
    Vec3 n = glm::normalize(glm::cross(b - a, c - a));
    m.push_back({Corner{a, n, color}, Corner{b, n, color}, Corner{c, n, color}});
}
void Quad(Model& m, Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec3 color) {
    Flat(m, a, b, c, color);
    Flat(m, a, c, d, color);
}

void Box(Model& m, Vec3 lo, Vec3 hi, Vec3 color) {
    Vec3 p[8];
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
    for (int i = 0; i < sides; i++) {
        float a0 = 6.2831853f * float(i) / float(sides), a1 = 6.2831853f * float(i + 1) / float(sides);
        Vec3 b0(std::sin(a0) * r0, y0, std::cos(a0) * r0), b1(std::sin(a1) * r0, y0, std::cos(a1) * r0);
        Vec3 t0(std::sin(a0) * r1, y1, std::cos(a0) * r1), t1(std::sin(a1) * r1, y1, std::cos(a1) * r1);
        if (r1 > 0) {
            Quad(m, b0, b1, t1, t0, color);
            Flat(m, t0, t1, Vec3(0, y1, 0), color);
        } else {
            Flat(m, b0, b1, t0, color);
        }
        Flat(m, b0, Vec3(0, y0, 0), b1, color);
    }
}

// An icosahedron split `levels` times, as triangles on the unit sphere.
std::vector<std::array<Vec3, 3>> Icosphere(int levels) {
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
    for (int l = 0; l < levels; l++) {
        std::vector<std::array<Vec3, 3>> finer;
        for (auto& [a, b, c] : tris) {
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
        float nearest = 0;
        for (Vec3 c : corners) nearest = std::max(nearest, glm::dot(centre, c));
        Vec3 color = nearest > 0.93f ? Vec3(0.08f) : Vec3(0.95f);
        Triangle out;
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
    Frustum(m, -1.25f, 0.14f, -0.35f, 0.11f, 6, {0.42f, 0.28f, 0.16f});
    Frustum(m, -0.6f, 0.75f, 0.55f, 0.0f, 7, {0.2f, 0.45f, 0.18f});
    Frustum(m, -0.05f, 0.58f, 1.25f, 0.0f, 7, {0.24f, 0.52f, 0.2f});
    return m;
}

Model Rock() {
    Model m;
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

std::string Obj(const Model& m) {
    std::string text = "# Made by the pack builder\n";
    for (const Triangle& t : m)
        for (const Corner& c : t)
            text += fmt::format("v {} {} {} {} {} {}\nvn {} {} {}\n", Number(c.position.x), Number(c.position.y),
                                Number(c.position.z), Number(c.color.x), Number(c.color.y), Number(c.color.z),
                                Number(c.normal.x), Number(c.normal.y), Number(c.normal.z));
    for (size_t i = 0; i < m.size(); i++) {
        size_t a = 3 * i + 1;
        text += fmt::format("f {0}//{0} {1}//{1} {2}//{2}\n", a, a + 1, a + 2);
    }
    return text;
}

// Draws the model from above and to the front-left, fitted to the picture, lit by a fixed light,
// on a transparent ground.
Image Thumbnail(const Model& m, int size) {
    Vec3 eye = glm::normalize(Vec3(-0.8f, 0.6f, -1.0f));
    Vec3 right = glm::normalize(glm::cross(Vec3(0, 1, 0), eye)), up = glm::cross(eye, right);
    right = -right;
    Vec3 light = glm::normalize(Vec3(-0.4f, 0.9f, -0.5f));
    float extent = 0;
    for (const Triangle& t : m)
        for (const Corner& c : t)
            extent = std::max({extent, std::abs(glm::dot(c.position, right)), std::abs(glm::dot(c.position, up))});
    float scale = float(size) * 0.45f / std::max(extent, 1e-3f);
    Image image(size, size, {0, 0, 0, 0});
    std::vector<float> depth(size_t(size * size), -1e9f);
    for (const Triangle& t : m) {
        Vec3 s[3];
        for (int i = 0; i < 3; i++) {
            Vec3 p = t[size_t(i)].position;
            s[i] = {float(size) / 2 + glm::dot(p, right) * scale, float(size) / 2 - glm::dot(p, up) * scale,
                    glm::dot(p, eye)};
        }
        float area = (s[1].x - s[0].x) * (s[2].y - s[0].y) - (s[2].x - s[0].x) * (s[1].y - s[0].y);
        if (std::abs(area) < 1e-6f) continue;
        int x0 = std::max(0, int(std::floor(std::min({s[0].x, s[1].x, s[2].x}))));
        int x1 = std::min(size - 1, int(std::ceil(std::max({s[0].x, s[1].x, s[2].x}))));
        int y0 = std::max(0, int(std::floor(std::min({s[0].y, s[1].y, s[2].y}))));
        int y1 = std::min(size - 1, int(std::ceil(std::max({s[0].y, s[1].y, s[2].y}))));
        for (int y = y0; y <= y1; y++)
            for (int x = x0; x <= x1; x++) {
                float px = float(x) + 0.5f, py = float(y) + 0.5f;
                float w0 = ((s[1].x - px) * (s[2].y - py) - (s[2].x - px) * (s[1].y - py)) / area;
                float w1 = ((s[2].x - px) * (s[0].y - py) - (s[0].x - px) * (s[2].y - py)) / area;
                float w2 = 1 - w0 - w1;
                if (w0 < 0 || w1 < 0 || w2 < 0) continue;
                float z = w0 * s[0].z + w1 * s[1].z + w2 * s[2].z;
                size_t i = size_t(y * size + x);
                if (z <= depth[i]) continue;
                depth[i] = z;
                Vec3 n = glm::normalize(w0 * t[0].normal + w1 * t[1].normal + w2 * t[2].normal);
                Vec3 c = w0 * t[0].color + w1 * t[1].color + w2 * t[2].color;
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
    std::vector<Entry> models;
    models.push_back({"Sports", "SM_Primitive_SoccerBall_01", SoccerBall()});
    models.push_back({"Props", "Crate", Crate()});
    models.push_back({"Nature", "Tree", Tree()});
    models.push_back({"Nature", "Rock", Rock()});
    std::string config = "# Prop models by category; each category has a picture in Icons/\n";
    std::string category;
    for (const Entry& e : models) {
        pack.AddText(std::string("Models/") + e.name + ".obj", Obj(e.model));
        pack.Add(std::string("Thumbnails/") + e.name + ".png", Png(Thumbnail(e.model, 128)));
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
    pack.AddText("Models/error_model.obj", Obj(error));
    pack.Add("Thumbnails/error_model.png", Png(Thumbnail(error, 128)));
}

}  // namespace zx::content
