/*
 * Turns shapes, shadows, pictures and glyphs into quads of four vertices and six indices. Each Add
 * function fills in the corners and hands them to Quad, which drops what the clip hides, stamps
 * the current clip into the vertices and picks the command that takes the indices. Only a change
 * from one picture to another opens a new command, and Append merges whole lists by the same rule.
 * The clip set last applies to the quads added after it, never to earlier ones.
 */
#include "engine/gui/DrawList.h"

namespace zx::gui {

namespace {

// Pixels per GUI unit along the matrix's x axis, for the antialiasing margin of a shape.
float ScaleOf(const Mat4& m) {
    // The length of the matrix's first column, which a rotation leaves unchanged. The lower bound
    // keeps the division by this value finite when the matrix collapses x. At scale 2 a margin of
    // 1.5 pixels becomes 0.75 units.
    return std::max(glm::length(Vec2(m[0][0], m[0][1])), 1e-4f);
}

}  // namespace

void DrawList::Clear() {
    vertices.clear();
    indices.clear();
    commands.clear();
    SetClip(std::nullopt);
}

// The clip is kept as edges, not as a size. No clip is a huge rectangle, so neither the test in
// Quad nor the per-pixel clipping needs a special case.
void DrawList::SetClip(std::optional<Rect> clip) {
    clip_ = clip ? Vec4(clip->x, clip->y, clip->XMax(), clip->YMax()) : Vec4(-1e9f, -1e9f, 1e9f, 1e9f);
}

void DrawList::Quad(const Vertex (&v)[4], const TexturePtr& picture) {
    // What lies wholly outside the clip is not drawn at all: scrolled lists hold many such rows.
    Vec2 lo = v[0].position, hi = v[0].position;
    // The matrix may rotate or mirror, so any corner can be the extreme one. A rotated quad is
    // judged by its bounding box and may be kept although no pixel of it shows.
    for (const Vertex& x : v) lo = glm::min(lo, x.position), hi = glm::max(hi, x.position);
    if (hi.x <= clip_.x || hi.y <= clip_.y || lo.x >= clip_.z || lo.y >= clip_.w) return;
    bool usesPicture = v[0].kind == float(VertexKind::Picture);
    // A command without a picture adopts the first one that arrives, and the other kinds join
    // whatever is open. Glyph, picture A, shape, picture B gives two commands: the first holds
    // three quads (18 indices) with A bound, the second starts at index 18 with B.
    if (commands.empty() || (usesPicture && commands.back().picture && commands.back().picture != picture)) {
        commands.push_back({usesPicture ? picture : TexturePtr(), uint32_t(indices.size()), 0u});
    } else if (usesPicture) {
        commands.back().picture = picture;
    }
    auto base = uint32_t(vertices.size());
    for (const Vertex& x : v) {
        vertices.push_back(x);
        vertices.back().clip = clip_;
    }
    for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) indices.push_back(base + i);
    commands.back().indexCount += 6;
}

// The quad is larger than the shape by `margin` on each side, to leave room for the soft edge. The
// true half size goes separately into `shape`, so the margin does not enlarge what is drawn.
static void ShapeQuad(Vertex (&v)[4], const Mat4& matrix, const Rect& rect, float margin) {
    Vec2 half(rect.width / 2, rect.height / 2);
    Vec2 center = rect.Center();
    const Vec2 signs[4] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    for (int i = 0; i < 4; i++) {
        Vec2 local = signs[i] * (half + margin);
        v[i].local = local;
        v[i].position = Transform(matrix, center + local);
    }
}

void DrawList::AddShape(const Mat4& matrix, const Rect& rect, Color fill, Color border, float radius,
                        float borderWidth) {
    // A transparent fill alone is not enough to skip the shape, since a visible border may still
    // outline it.
    if (rect.width <= 0 || rect.height <= 0 || (fill.a <= 0 && (border.a <= 0 || borderWidth <= 0))) return;
    Vertex v[4];
    ShapeQuad(v, matrix, rect, 1.5f / ScaleOf(matrix));
    // The radius cannot pass half the shorter side: 50 asked for on a 100 by 20 rectangle becomes
    // 10.
    radius = std::clamp(radius, 0.0f, std::min(rect.width, rect.height) / 2);
    for (Vertex& x : v) {
        x.shape = Vec4(rect.width / 2, rect.height / 2, radius, border.a > 0 ? borderWidth : 0);
        x.color = fill.Packed();
        x.borderColor = border.Packed();
        x.kind = float(VertexKind::Shape);
    }
    Quad(v, nullptr);
}

// A part of a shape's quad: the vertices carry coordinates from the shape's centre, so any
// piece of the area around a shape computes the same distances as the whole.
static void ShapePiece(Vertex (&v)[4], const Mat4& matrix, Vec2 center, const Rect& piece) {
    const Vec2 corners[4] = {
        {piece.x, piece.y}, {piece.XMax(), piece.y}, {piece.XMax(), piece.YMax()}, {piece.x, piece.YMax()}};
    for (int i = 0; i < 4; i++) {
        v[i].local = corners[i] - center;
        v[i].position = Transform(matrix, corners[i]);
    }
}

void DrawList::AddShadow(const Mat4& matrix, const Rect& rect, Color color, float radius, float blur) {
    if (color.a <= 0 || rect.width <= 0 || rect.height <= 0) return;
    radius = std::min(radius, std::min(rect.width, rect.height) / 2);
    // The blur reaches outside the rectangle, and 1.5 pixels are added for the antialiased edge.
    float margin = blur + 1.5f / ScaleOf(matrix);
    Rect outer{rect.x - margin, rect.y - margin, rect.width + 2 * margin, rect.height + 2 * margin};
    // The middle, where the shadow is solid, lies under the shape that casts it: only the band
    // around it is drawn, which spares a software rasteriser most of the shadow's pixels.
    float inset = blur + radius;
    // For a 100 by 60 rectangle at the origin with radius 8 and blur 12, the inset is 20 and the
    // hole is 60 by 20 at (20, 20). When the inset uses up either side there is no hole, and one
    // quad covers everything.
    Rect hole{rect.x + inset, rect.y + inset, rect.width - 2 * inset, rect.height - 2 * inset};
    std::vector<Rect> pieces;
    if (hole.width <= 0 || hole.height <= 0) {
        pieces.push_back(outer);
    } else {
        // Top and bottom take the full width, left and right only the height of the hole. The
        // pieces must not overlap, or a translucent shadow would be blended twice there.
        pieces = {{outer.x, outer.y, outer.width, hole.y - outer.y},
                  {outer.x, hole.YMax(), outer.width, outer.YMax() - hole.YMax()},
                  {outer.x, hole.y, hole.x - outer.x, hole.height},
                  {hole.XMax(), hole.y, outer.XMax() - hole.XMax(), hole.height}};
    }
    for (const Rect& piece : pieces) {
        Vertex v[4];
        // The centre is that of the whole rectangle, not of the piece; otherwise each piece would
        // show a shadow of its own.
        ShapePiece(v, matrix, rect.Center(), piece);
        for (Vertex& x : v) {
            x.shape = Vec4(rect.width / 2, rect.height / 2, radius, blur);
            x.color = color.Packed();
            x.kind = float(VertexKind::Shadow);
        }
        Quad(v, nullptr);
    }
}

void DrawList::AddPicture(const Mat4& matrix, const Rect& rect, const Rect& uv, const TexturePtr& picture, Color tint) {
    const Vec2 uvs[4] = {{uv.x, uv.y}, {uv.XMax(), uv.y}, {uv.XMax(), uv.YMax()}, {uv.x, uv.YMax()}};
    AddPicture(matrix, rect, uvs, picture, tint);
}

void DrawList::AddPicture(const Mat4& matrix, const Rect& rect, const Vec2 (&uvs)[4], const TexturePtr& picture,
                          Color tint) {
    if (!picture || rect.width <= 0 || rect.height <= 0 || tint.a <= 0) return;
    const Vec2 corners[4] = {
        {rect.x, rect.y}, {rect.XMax(), rect.y}, {rect.XMax(), rect.YMax()}, {rect.x, rect.YMax()}};
    Vertex v[4];
    for (int i = 0; i < 4; i++) {
        v[i].position = Transform(matrix, corners[i]);
        v[i].uv = uvs[i];
        v[i].color = tint.Packed();
        v[i].kind = float(VertexKind::Picture);
    }
    Quad(v, picture);
}

void DrawList::AddGlyph(const Vec2 (&corners)[4], const Rect& uv, Color tint) {
    if (tint.a <= 0) return;
    const Vec2 uvs[4] = {{uv.x, uv.y}, {uv.XMax(), uv.y}, {uv.XMax(), uv.YMax()}, {uv.x, uv.YMax()}};
    Vertex v[4];
    for (int i = 0; i < 4; i++) {
        v[i].position = corners[i];
        v[i].uv = uvs[i];
        v[i].color = tint.Packed();
        v[i].kind = float(VertexKind::Glyph);
    }
    Quad(v, nullptr);
}

// The appended vertices keep the clips they were built with; this list's current clip is not
// applied to them. Both bases are taken before anything is added, because indices count from the
// start of the joined vertices.
void DrawList::Append(const DrawList& other) {
    auto base = uint32_t(vertices.size());
    auto indexBase = uint32_t(indices.size());
    vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
    for (uint32_t i : other.indices) indices.push_back(base + i);
    for (DrawCommand c : other.commands) {
        c.firstIndex += indexBase;
        // Merge with the previous call when nothing that a call binds differs.
        DrawCommand* last = commands.empty() ? nullptr : &commands.back();
        // One call draws one contiguous range of indices, so the ranges must touch as well as the
        // pictures agree. A null picture agrees with any, and the merged command takes over
        // whichever picture is set.
        if (last && (!last->picture || !c.picture || last->picture == c.picture) &&
            last->firstIndex + last->indexCount == c.firstIndex) {
            last->indexCount += c.indexCount;
            if (!last->picture) last->picture = c.picture;
        } else {
            commands.push_back(std::move(c));
        }
    }
}

}  // namespace zx::gui
