#include "engine/render/Primitives.h"

#include <algorithm>
#include <map>

namespace zx::render {

namespace {

// Triangles face the side from which they are seen clockwise; a quad a, b, c, d goes round
// clockwise seen from the front.
struct Builder {
    std::vector<Vec3> positions, normals;
    std::vector<Vec2> uvs;
    std::vector<uint32_t> indices;

    uint32_t Vertex(Vec3 p, Vec3 n, Vec2 uv) {
        positions.push_back(p), normals.push_back(n), uvs.push_back(uv);
        return uint32_t(positions.size() - 1);
    }
    void Triangle(uint32_t a, uint32_t b, uint32_t c) { indices.insert(indices.end(), {a, b, c}); }
    std::shared_ptr<Mesh> Finish(const char* name) {
        auto mesh = std::make_shared<Mesh>();
        mesh->name = name;
        mesh->SetVertices(std::move(positions));
        mesh->SetNormals(std::move(normals));
        mesh->SetUvs(std::move(uvs));
        mesh->SetSubMeshCount(1);
        mesh->SetTriangles(std::move(indices), 0);
        mesh->RecalculateTangents();
        return mesh;
    }
};

}  // namespace

std::shared_ptr<Mesh> MakeBox(Vec3 size) {
    Builder b;
    Vec3 h = size * 0.5f;
    const Vec3 normals[6] = {-kRight, kRight, -kUp, kUp, -kForward, kForward};
    for (Vec3 n : normals) {
        // Texture up is world up on the sides and north on the top and bottom.
        Vec3 v = std::abs(n.y) > 0.5f ? kForward * n.y : kUp;
        Vec3 u = glm::cross(n, v);
        Vec3 c = n * h;
        Vec3 du = u * h, dv = v * h;
        uint32_t i0 = b.Vertex(c - du - dv, n, {0, 0});
        uint32_t i1 = b.Vertex(c - du + dv, n, {0, 1});
        uint32_t i2 = b.Vertex(c + du + dv, n, {1, 1});
        uint32_t i3 = b.Vertex(c + du - dv, n, {1, 0});
        b.Triangle(i0, i1, i2);
        b.Triangle(i0, i2, i3);
    }
    return b.Finish("box");
}

std::shared_ptr<Mesh> MakePlane(Vec2 size, Vec2 tiles) {
    Builder b;
    Vec2 h = size * 0.5f;
    uint32_t i0 = b.Vertex({-h.x, 0, -h.y}, kUp, {0, 0});
    uint32_t i1 = b.Vertex({-h.x, 0, h.y}, kUp, {0, tiles.y});
    uint32_t i2 = b.Vertex({h.x, 0, h.y}, kUp, {tiles.x, tiles.y});
    uint32_t i3 = b.Vertex({h.x, 0, -h.y}, kUp, {tiles.x, 0});
    b.Triangle(i0, i1, i2);
    b.Triangle(i0, i2, i3);
    return b.Finish("plane");
}

namespace {

/// The unit icosahedron with each face split in four `subdivisions` times, the new corners
/// pushed out onto the sphere.
struct Icosphere {
    std::vector<Vec3> points;
    std::vector<glm::uvec3> faces;
};

Icosphere MakeIcosphere(int subdivisions) {
    const float t = (1 + std::sqrt(5.0f)) / 2;
    Icosphere s;
    s.points = {{-1, t, 0},  {1, t, 0},  {-1, -t, 0}, {1, -t, 0}, {0, -1, t},  {0, 1, t},
                {0, -1, -t}, {0, 1, -t}, {t, 0, -1},  {t, 0, 1},  {-t, 0, -1}, {-t, 0, 1}};
    for (Vec3& p : s.points) p = glm::normalize(p);
    s.faces = {{0, 11, 5},  {0, 5, 1},  {0, 1, 7},  {0, 7, 10}, {0, 10, 11}, {1, 5, 9}, {5, 11, 4},
               {11, 10, 2}, {10, 7, 6}, {7, 1, 8},  {3, 9, 4},  {3, 4, 2},   {3, 2, 6}, {3, 6, 8},
               {3, 8, 9},   {4, 9, 5},  {2, 4, 11}, {6, 2, 10}, {8, 6, 7},   {9, 8, 1}};
    for (int level = 0; level < subdivisions; level++) {
        std::map<std::pair<uint32_t, uint32_t>, uint32_t> middles;
        auto middle = [&](uint32_t a, uint32_t c) {
            auto key = std::minmax(a, c);
            auto [it, made] = middles.try_emplace(key, uint32_t(s.points.size()));
            if (made) s.points.push_back(glm::normalize(s.points[a] + s.points[c]));
            return it->second;
        };
        std::vector<glm::uvec3> next;
        for (auto f : s.faces) {
            uint32_t ab = middle(f.x, f.y), bc = middle(f.y, f.z), ca = middle(f.z, f.x);
            next.insert(next.end(), {{f.x, ab, ca}, {f.y, bc, ab}, {f.z, ca, bc}, {ab, bc, ca}});
        }
        s.faces = std::move(next);
    }
    return s;
}

/// How far inside the unit sphere its faces reach: the plane of each face lies nearer the
/// middle than its corners do, most of all for the largest face.
float Shortfall(const Icosphere& s) {
    float most = 0;
    for (auto f : s.faces) {
        Vec3 a = s.points[f.x], b = s.points[f.y], c = s.points[f.z];
        Vec3 n = SafeNormalize(glm::cross(b - a, c - a));
        most = std::max(most, 1 - std::abs(glm::dot(n, a)));
    }
    return most;
}

/// Puts the triangles in an order whose vertices the driver shades fewest times, and numbers the
/// vertices as they first come, each triangle keeping its corners and their winding. The driver
/// takes the indices in runs of 1,023 and shades the vertices of each run once, as far as they
/// keep their places among 256 chosen by a vertex's number. A run here grows a patch of the
/// surface from one triangle, taking next the triangle with most corners in the patch (the
/// nearest to where the patch began among equals), and begins beside the patches before it, so
/// that few vertices lie in two runs. Numbered by first use, a run's vertices lie close together
/// and take places of their own.
void OrderForVertexReuse(Mesh::Streams& s) {
    constexpr size_t kRun = 1023 / 3;
    const size_t count = s.triangles.size() / 3, vertices = s.positions.size();
    std::vector<Vec3> centres(count);
    std::vector<std::vector<uint32_t>> touching(vertices);
    for (uint32_t t = 0; t < count; t++) {
        const uint32_t* c = &s.triangles[3 * t];
        centres[t] = (s.positions[c[0]] + s.positions[c[1]] + s.positions[c[2]]) / 3.0f;
        for (int k = 0; k < 3; k++) touching[c[k]].push_back(t);
    }
    std::vector<uint8_t> placed(count, 0), used(vertices, 0), shared(count, 0);
    std::vector<uint32_t> runOfTriangle(count, UINT32_MAX), runOfVertex(vertices, UINT32_MAX);
    std::vector<uint32_t> order, frontier;
    order.reserve(count);
    for (uint32_t run = 0; order.size() < count; run++) {
        // The first triangle of a run: the one with most corners in runs before, the lowest of them.
        auto usedCorners = [&](uint32_t t) {
            const uint32_t* c = &s.triangles[3 * t];
            return used[c[0]] + used[c[1]] + used[c[2]];
        };
        uint32_t seed = UINT32_MAX;
        for (uint32_t t = 0; t < count; t++)
            if (!placed[t] && (seed == UINT32_MAX || usedCorners(t) > usedCorners(seed) ||
                               (usedCorners(t) == usedCorners(seed) && centres[t].y < centres[seed].y)))
                seed = t;
        const Vec3 start = centres[seed];
        auto distance = [&](uint32_t t) { return glm::dot(centres[t] - start, centres[t] - start); };
        frontier.assign(1, seed);
        runOfTriangle[seed] = run, shared[seed] = 0;
        for (size_t n = 0; n < kRun && order.size() < count; n++) {
            uint32_t next = UINT32_MAX;
            size_t kept = 0;
            for (uint32_t t : frontier) {
                if (placed[t]) continue;
                frontier[kept++] = t;
                if (next == UINT32_MAX || shared[t] > shared[next] ||
                    (shared[t] == shared[next] && distance(t) < distance(next)))
                    next = t;
            }
            frontier.resize(kept);
            if (next == UINT32_MAX)  // the patch is closed: go on from the nearest triangle left
                for (uint32_t t = 0; t < count; t++)
                    if (!placed[t] && (next == UINT32_MAX || distance(t) < distance(next))) next = t;
            placed[next] = 1;
            order.push_back(next);
            for (int k = 0; k < 3; k++) {
                uint32_t v = s.triangles[3 * next + k];
                used[v] = 1;
                if (runOfVertex[v] == run) continue;
                runOfVertex[v] = run;
                for (uint32_t t : touching[v]) {
                    if (placed[t]) continue;
                    if (runOfTriangle[t] != run) runOfTriangle[t] = run, shared[t] = 0, frontier.push_back(t);
                    shared[t]++;
                }
            }
        }
    }
    std::vector<uint32_t> number(vertices, UINT32_MAX), from;
    std::vector<uint32_t> triangles;
    triangles.reserve(s.triangles.size());
    from.reserve(vertices);
    for (uint32_t t : order)
        for (int k = 0; k < 3; k++) {
            uint32_t v = s.triangles[3 * t + k];
            if (number[v] == UINT32_MAX) number[v] = uint32_t(from.size()), from.push_back(v);
            triangles.push_back(number[v]);
        }
    for (uint32_t v = 0; v < vertices; v++)  // vertices of no triangle keep their place at the end
        if (number[v] == UINT32_MAX) number[v] = uint32_t(from.size()), from.push_back(v);
    auto renumber = [&](auto& stream) {
        if (stream.size() != vertices) return;
        auto old = std::move(stream);
        stream.resize(vertices);
        for (uint32_t v = 0; v < vertices; v++) stream[v] = old[from[v]];
    };
    renumber(s.positions), renumber(s.normals), renumber(s.tangents), renumber(s.uvs), renumber(s.colors);
    s.triangles = std::move(triangles);
}

std::shared_ptr<Mesh> SphereMesh(const Icosphere& s, float radius, bool flat) {
    Builder b;
    auto uv = [](Vec3 p) { return Vec2(0.5f + std::atan2(p.x, p.z) / (2 * kPi), 0.5f + std::asin(p.y) / kPi); };
    if (flat) {
        for (auto f : s.faces) {
            Vec3 a = s.points[f.x], c1 = s.points[f.y], c2 = s.points[f.z];
            Vec3 n = glm::normalize(a + c1 + c2);
            uint32_t i0 = b.Vertex(a * radius, n, uv(a));
            uint32_t i1 = b.Vertex(c1 * radius, n, uv(c1));
            uint32_t i2 = b.Vertex(c2 * radius, n, uv(c2));
            b.Triangle(i0, i1, i2);
        }
    } else {
        for (Vec3 p : s.points) b.Vertex(p * radius, p, uv(p));
        for (auto f : s.faces) b.Triangle(f.x, f.y, f.z);
    }
    std::shared_ptr<Mesh> mesh = b.Finish("sphere");
    if (!flat) {
        // Its tangents are those of the order in which it was built, summed over the same faces.
        Mesh::Streams streams = mesh->TakeStreams();
        OrderForVertexReuse(streams);
        mesh->SetStreams(std::move(streams));
    }
    return mesh;
}

}  // namespace

std::shared_ptr<Mesh> MakeSphere(float radius, int subdivisions, bool flat) {
    subdivisions = std::clamp(subdivisions, 0, 5);
    std::shared_ptr<Mesh> mesh = SphereMesh(MakeIcosphere(subdivisions), radius, flat);
    // A smooth sphere seen from afar is drawn from fewer faces where it looks the same; a faceted
    // one shows its faces, and keeps them at any distance.
    if (!flat) {
        std::vector<Mesh::Coarser> coarser;
        for (int level = subdivisions - 1; level >= 1; level--) {
            Icosphere s = MakeIcosphere(level);
            coarser.push_back({SphereMesh(s, radius, false), Shortfall(s) * std::abs(radius)});
        }
        mesh->SetCoarser(std::move(coarser));
    }
    return mesh;
}

std::shared_ptr<Mesh> MakeCylinder(float bottomRadius, float topRadius, float height, int sides, bool flat) {
    sides = std::max(sides, 3);
    Builder b;
    auto ring = [&](int i, float r, float y) {
        float a = 2 * kPi * float(i) / float(sides);
        return Vec3(std::sin(a) * r, y, std::cos(a) * r);
    };
    float slope = (bottomRadius - topRadius) / std::max(height, 1e-6f);
    for (int i = 0; i < sides; i++) {
        Vec3 p0 = ring(i, bottomRadius, 0), p1 = ring(i + 1, bottomRadius, 0);
        Vec3 q0 = ring(i, topRadius, height), q1 = ring(i + 1, topRadius, height);
        auto normalAt = [&](float a) { return glm::normalize(Vec3(std::sin(a), slope, std::cos(a))); };
        float a0 = 2 * kPi * float(i) / float(sides), a1 = 2 * kPi * float(i + 1) / float(sides);
        Vec3 n0 = flat ? normalAt((a0 + a1) / 2) : normalAt(a0), n1 = flat ? n0 : normalAt(a1);
        float u0 = float(i) / float(sides), u1 = float(i + 1) / float(sides);
        // Seen from outside, going round by growing angle runs right to left.
        uint32_t i0 = b.Vertex(p1, n1, {u1, 0}), i1 = b.Vertex(q1, n1, {u1, 1});
        uint32_t i2 = b.Vertex(q0, n0, {u0, 1}), i3 = b.Vertex(p0, n0, {u0, 0});
        if (topRadius > 0) {
            b.Triangle(i0, i1, i2);
            b.Triangle(i0, i2, i3);
        } else {
            b.Triangle(i0, i1, i3);
        }
        // The caps.
        uint32_t c = b.Vertex({0, 0, 0}, -kUp, {0.5f, 0.5f});
        uint32_t e0 = b.Vertex(p0, -kUp, {0.5f + p0.x, 0.5f + p0.z}),
                 e1 = b.Vertex(p1, -kUp, {0.5f + p1.x, 0.5f + p1.z});
        b.Triangle(c, e1, e0);
        if (topRadius > 0) {
            uint32_t ct = b.Vertex({0, height, 0}, kUp, {0.5f, 0.5f});
            uint32_t t0 = b.Vertex(q0, kUp, {0.5f + q0.x, 0.5f + q0.z}),
                     t1 = b.Vertex(q1, kUp, {0.5f + q1.x, 0.5f + q1.z});
            b.Triangle(ct, t0, t1);
        }
    }
    return b.Finish("cylinder");
}

}  // namespace zx::render
