// The bevel strip of one corner along one bevelled face edge, and the cap that closes it where it
// ends. Each face draws its own half of a bevel, from its flat part to the bevel's middle.
#include "world/mesh/FaceVertices.h"

namespace zx {

namespace {

struct BevelContext {
    const FaceFrame& f;
    VoxelEdge e, edgeA, edgeB, edgeC;
    bool A, B, C;
    bool isEdgeC, concave;
    Vec2 sq;
};

void SetVertex(MeshVertexArrays& out, int i, Vec3 position, Vec2 uv, Vec4 tangent) {
    if (!out.InRange(i)) return;
    out.positions[i] = position;
    out.uvs[i] = uv;
    out.tangents[i] = tangent;
}

void SetNormal(MeshVertexArrays& out, int i, Vec3 normal) {
    if (out.InRange(i)) out.normals[i] = normal;
}

// The cap's first vertex is the square corner of the face (or of the step it leads to); the
// reverse-cap vertex, last, is where the cap meets the other bevel. Returns the cap normal, which
// lies across the cap face and faces into the cell.
Vec3 WriteCapEnds(const BevelContext& c, const FaceHalfEdgeVertices& h, MeshVertexArrays& out) {
    const FaceFrame& f = c.f;
    float s = float(f.s);
    int first = h.cap_i, last = h.cap_i + h.cap_count - 1;
    std::optional<VoxelEdge> r = h.reverseCap;
    Vec3 point{0};
    point[f.a] = s, point[f.p] = c.sq.x, point[f.q] = c.sq.y;
    if (r) {
        // Never step over to a smaller bevel than this one.
        if (r->HasBevel() && r->BevelSizeFloat() < c.e.BevelSizeFloat()) r = c.e;
        if (c.B && c.C) {
            point[f.p] = ApplyBevel(point[f.p], c.edgeC, 0);
            point[f.q] = ApplyBevel(point[f.q], c.edgeB, 0);
        } else if (c.isEdgeC) {
            point[f.p] = ApplyBevel(point[f.p], *r, 0);
        } else {
            point[f.q] = ApplyBevel(point[f.q], *r, 0);
        }
    }
    Vec3 firstPosition = f.positionOffset + point;
    Vec3 lastPosition{0};
    if (r) {
        if (c.A) {
            point[f.a] = ApplyBevel(s, c.e, 0);
            if (c.isEdgeC)
                point[f.q] = ApplyBevel(c.sq.y, c.B ? c.edgeB : c.edgeA, 0);
            else
                point[f.p] = ApplyBevel(c.sq.x, c.C ? c.edgeC : c.edgeA, 0);
        } else {
            point[f.a] = ApplyBevel(s, *r, 0);
        }
        lastPosition = f.positionOffset + point;
        point[f.a] = s;
    }
    // The first vertex takes its texture from a point inside the bevel, not from its own place.
    point[f.p] = ApplyBevel(c.sq.x, c.e, 0.29289f);
    point[f.q] = ApplyBevel(c.sq.y, c.e, 0.29289f);
    SetVertex(out, first, firstPosition, CalcUV(f.voxelPos, point, f.positiveU, f.positiveV), f.tangent);
    if (r) {
        point[f.p] = ApplyBevel(c.sq.x, *r, 0);
        point[f.q] = ApplyBevel(c.sq.y, *r, 0);
        SetVertex(out, last, lastPosition, CalcUV(f.voxelPos, point, f.positiveU, f.positiveV), f.tangent);
    }
    Vec3 nc{0};
    nc[f.a] = c.A ? 1 - 2 * s : 0;
    nc[f.p] = c.B ? 1 - 2 * c.sq.x : 0;
    nc[f.q] = c.C ? 1 - 2 * c.sq.y : 0;
    if ((r && r->HasBevel()) != c.concave) nc = -nc;
    SetNormal(out, first, nc);
    if (r) SetNormal(out, last, nc);
    return nc;
}

}  // namespace

void GenerateBevelVertices(const FaceFrame& f, const Voxel& voxel, VoxelEdge e, const FaceHalfEdgeVertices& h,
                           bool isEdgeC, bool concave, Vec2 sq, CornerEdges edges, MeshVertexArrays& out) {
    using T = VoxelEdge::BevelType;
    BevelContext c{
        f,       e, voxel.edges[edges.a], voxel.edges[edges.b], voxel.edges[edges.c], false, false, false, isEdgeC,
        concave, sq};
    c.A = c.edgeA.HasBevel(), c.B = c.edgeB.HasBevel(), c.C = c.edgeC.HasBevel();
    auto profile = e.BevelTypeArray();
    auto normals = e.BevelTypeNormalArray();
    int n = int(profile.size());
    if (n < 2) {
        // The layout numbered a strip for an edge that has no bevel: it disagrees with the voxel.
        out.indexError = true;
        return;
    }
    float s = float(f.s);
    int cap = h.cap_i;

    Vec3 nc{0};
    if (cap != -1) nc = WriteCapEnds(c, h, out);

    bool sphere = !concave && c.edgeA.GetBevelType() == T::CURVE && c.edgeB.GetBevelType() == T::CURVE &&
                  c.edgeC.GetBevelType() == T::CURVE;
    auto full = [](VoxelEdge x) { return x.GetBevelSize() == VoxelEdge::BevelSize::FULL; };
    bool fullSphere = sphere && full(c.edgeA) && full(c.edgeB) && full(c.edgeC);

    // Across the edge the strip follows its own profile; along it the corner may be pulled in by
    // the face's other edge through the corner, or by the perpendicular edge.
    VoxelEdge edgeP = c.C ? c.edgeC : c.edgeA;
    VoxelEdge edgeQ = c.B ? c.edgeB : c.edgeA;
    float lastY = profile[n - 1].y;
    int i = h.bevel_i;
    for (int j = 0; j < n; j++) {
        Vec2 de = profile[j];
        if (fullSphere) de = FixSphereCornerBevel(de, profile);
        float d = de.x, ev = de.y;
        Vec3 point{0};
        point[f.a] = ApplyBevel(s, e, concave ? 2 - d : d);
        if (j == 0) point[f.a] = (point[f.a] - 0.5f) * f.collapsePlane + 0.5f;
        float k = concave ? 1 : d;
        float eHat = lastY != 0 ? ev / lastY : float(j) / float(n - 1);
        point[f.p] = ApplyBevel(sq.x, edgeP, c.C ? (concave && !isEdgeC ? eHat : ev) : k);
        point[f.q] = ApplyBevel(sq.y, edgeQ, c.B ? (concave && isEdgeC ? eHat : ev) : k);
        Vec3 position = f.positionOffset + point;

        // Texture the profile points evenly by their number, not by their place.
        float t = float(j) / float(n - 1);
        point[f.p] = ApplyBevel(sq.x, edgeP, c.C ? t : k);
        point[f.q] = ApplyBevel(sq.y, edgeQ, c.B ? t : k);
        Vec2 uv = CalcUV(f.voxelPos, point, f.positiveU, f.positiveV);

        SetVertex(out, i, position, uv, f.tangent);
        if (cap != -1) {
            SetVertex(out, cap + j + 1, position, uv, f.tangent);
            SetNormal(out, cap + j + 1, nc);
        }
        // Inner points end one segment and start the next.
        if (j > 0 && j < n - 1) SetVertex(out, ++i, position, uv, f.tangent);
        i++;
    }

    if (sphere) {
        Vec3 center{0};
        center[f.a] = ApplyBevel(s, e, 0);
        center[f.p] = ApplyBevel(sq.x, e, 0);
        center[f.q] = ApplyBevel(sq.y, e, 0);
        center += f.positionOffset;
        for (int v = h.bevel_i; v < i; v++)
            if (out.InRange(v)) out.normals[v] = out.positions[v] - center;
        return;
    }
    for (int j = 0; j < 2 * n - 2; j++) {
        Vec2 tn = normals[j];
        Vec3 normal{0};
        normal[f.a] = tn.x * (2 * s - 1);
        if (isEdgeC)
            normal[f.p] = (2 * sq.x - 1) * tn.y;
        else
            normal[f.q] = (2 * sq.y - 1) * tn.y;
        if (concave) normal[f.p] = -normal[f.p], normal[f.q] = -normal[f.q];
        SetNormal(out, h.bevel_i + j, normal);
    }
}

}  // namespace zx
