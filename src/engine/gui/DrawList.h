// What the GUI draws in a frame, as triangles in screen pixels, grouped into as few calls as the
// pictures allow: clip rectangles travel with the vertices and are applied per pixel, so that
// clipping never splits a batch. It is built without a graphics context; a Painter draws it.
//
// A vertex is one of three kinds: a glyph (coverage from the glyph atlas, tinted), a picture
// (a texture's colours, tinted) or a shape (a rounded rectangle with an optional border, or its
// soft shadow, computed per pixel from the distance to its edge, so it is smooth at any scale).
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

#include "base/Math.h"
#include "engine/gui/Color.h"
#include "engine/gui/Texture.h"

namespace zx::gui {

enum class VertexKind : uint8_t { Glyph = 0, Picture = 1, Shape = 2, Shadow = 3 };

struct Vertex {
    Vec2 position{0};  // screen pixels
    Vec2 uv{0};
    Vec2 local{0};  // shapes: GUI units from the centre of the rectangle
    Vec4 shape{0};  // shapes: half width, half height, corner radius, border width (shadows: blur)
    Vec4 clip{0};   // screen pixels: left, top, right, bottom
    uint32_t color = 0, borderColor = 0;
    float kind = 0;
};

struct DrawCommand {
    TexturePtr picture;  // bound for picture vertices; null for the others
    uint32_t firstIndex = 0, indexCount = 0;
};

class DrawList {
public:
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<DrawCommand> commands;

    void Clear();
    /// Clip rectangle in screen pixels for what follows; none for no clipping.
    void SetClip(std::optional<Rect> clip);

    /// A rounded rectangle given in GUI units and drawn through `matrix` (GUI units to pixels).
    void AddShape(const Mat4& matrix, const Rect& rect, Color fill, Color border, float radius, float borderWidth);
    /// The soft shadow of a rounded rectangle, `blur` GUI units wide, for an opaque shape: the
    /// part under the shape is left out.
    void AddShadow(const Mat4& matrix, const Rect& rect, Color color, float radius, float blur);
    /// A picture over a rectangle, with texture coordinates `uv` (x, y, width, height in [0, 1]).
    void AddPicture(const Mat4& matrix, const Rect& rect, const Rect& uv, const TexturePtr& picture, Color tint);
    /// The same with a texture coordinate for each corner (top-left, top-right, bottom-right,
    /// bottom-left), which turns, mirrors or repeats the picture.
    void AddPicture(const Mat4& matrix, const Rect& rect, const Vec2 (&uv)[4], const TexturePtr& picture, Color tint);
    /// A glyph from the atlas, its four corners already in pixels (top-left, top-right,
    /// bottom-right, bottom-left).
    void AddGlyph(const Vec2 (&corners)[4], const Rect& uv, Color tint);

    /// Appends another list, keeping its commands.
    void Append(const DrawList& other);
    size_t DrawCalls() const { return commands.size(); }

private:
    void Quad(const Vertex (&v)[4], const TexturePtr& picture);

    Vec4 clip_{-1e9f, -1e9f, 1e9f, 1e9f};
};

/// The overlap of two rectangles; empty (at the overlap's corner) when they do not meet.
inline Rect Intersection(const Rect& a, const Rect& b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.XMax(), b.XMax()), y1 = std::min(a.YMax(), b.YMax());
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

/// Applies a GUI matrix to a point.
inline Vec2 Transform(const Mat4& m, Vec2 p) {
    Vec4 r = m * Vec4(p, 0, 1);
    return {r.x, r.y};
}

}  // namespace zx::gui
