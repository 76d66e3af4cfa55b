/*
 * Builds labels, buttons, grids and sliders on the current Gui, in immediate mode: each call
 * handles the present event, draws if this is a painting pass and returns the new value. The
 * overloads without a Rect first ask the layout for one and then call the overload that takes it.
 * Interactive controls take an id from NextControlId, and hotControl holds the id of the one being
 * pressed or dragged. Values stay with the caller, which must pass the returned one back in on the
 * next call.
 */
#include "engine/gui/Controls.h"

#include "engine/gui/Scopes.h"

namespace zx::gui {

namespace {

// A style's own rectangle for content measured without wrapping, or wrapped to the width the
// layout gives it.
Rect ContentRect(Gui& gui, const Content& content, const Style& style, const Options& options) {
    Vec2 size = gui.ContentSize(content, style);
    std::function<float(float)> wrap;
    if (style.wordWrap && !content.text.empty()) {
        float scale = gui.PixelScale();
        FontSet* fonts = &gui.Fonts();
        TextFormat format = gui.FormatFor(style);
        std::string text = content.text;
        Edges padding = style.padding;
        float imageHeight = content.image.Empty() ? 0 : style.IconSize();
        // Captures copies of the text, format and padding, so the function does not depend on the
        // content or style still existing when it is called. The font set is held by pointer and
        // must outlive it.
        wrap = [fonts, format, text, padding, scale, imageHeight](float width) {
            float inner = std::max(width - padding.Horizontal(), 1.0f);
            // Text is laid out in pixels and the result turned back into units. At a scale of 2, a
            // width of 200 with 10 of padding on each side wraps at 360 pixels, and the block's
            // height is then halved.
            TextBlock block = LayoutText(*fonts, text, format, inner * scale);
            return std::max(block.height / scale, imageHeight) + padding.Vertical();
        };
    }
    return gui.LayoutRect(size, style, options, std::move(wrap));
}

}  // namespace

Rect GetRect(Vec2 size, const Style& style, const Options& options) {
    return Gui::Current().LayoutRect(size, style, options);
}

Rect GetRect(const Content& content, const Style& style, const Options& options) {
    return ContentRect(Gui::Current(), content, style, options);
}

Rect LastRect() {
    return Gui::Current().LastRect();
}

void Space(float units) {
    // Negative sizes become zero, because FlexibleSpace passes -1 to the same function to ask for
    // stretching space.
    Gui::Current().LayoutSpace(std::max(units, 0.0f));
}

void FlexibleSpace() {
    Gui::Current().LayoutSpace(-1);
}

void Label(Rect rect, const Content& content, const Style& style) {
    Gui& gui = Gui::Current();
    if (!gui.Painting()) return;
    gui.DrawBackground(rect, style, style.normal);
    gui.DrawContent(rect, style, style.normal, content);
}

void Label(const Content& content, const Style& style, const Options& options) {
    Gui& gui = Gui::Current();
    Label(ContentRect(gui, content, style, options), content, style);
}

void Box(Rect rect, const Content& content, const Style& style) {
    Label(rect, content, style);
}

void Box(const Content& content, const Style& style, const Options& options) {
    Label(content, style, options);
}

static void DrawButton(Gui& gui, uint64_t id, Rect rect, bool on, const Content& content, const Style& style) {
    if (!gui.Painting()) return;
    // The control looks pressed only while the pointer is still over it, so sliding off shows that
    // the press has left the button.
    bool pressed = gui.hotControl == id && gui.PointerOver(rect);
    const StyleState& state = style.StateFor(on, pressed, gui.enabled && gui.Hovered(rect));
    gui.DrawBackground(rect, style, state);
    gui.DrawContent(rect, style, state, content);
    gui.ReportControl(content.Name(), rect);
}

bool Button(Rect rect, const Content& content, const Style& style) {
    Gui& gui = Gui::Current();
    uint64_t id = gui.NextControlId();
    bool clicked = gui.ButtonBehavior(id, rect);
    DrawButton(gui, id, rect, false, content, style);
    return clicked;
}

bool Button(const Content& content, const Style& style, const Options& options) {
    Gui& gui = Gui::Current();
    return Button(ContentRect(gui, content, style, options), content, style);
}

bool Toggle(Rect rect, bool value, const Content& content, const Style& style) {
    Gui& gui = Gui::Current();
    uint64_t id = gui.NextControlId();
    bool clicked = gui.ButtonBehavior(id, rect);
    DrawButton(gui, id, rect, value, content, style);
    return clicked ? !value : value;
}

bool Toggle(bool value, const Content& content, const Style& style, const Options& options) {
    Gui& gui = Gui::Current();
    return Toggle(ContentRect(gui, content, style, options), value, content, style);
}

bool CheckBox(bool value, const Content& caption, const Options& options, std::string_view name) {
    Gui& gui = Gui::Current();
    const Style& box = gui.skin.checkBox;
    const Style& label = gui.skin.label;
    // The square follows the font size: at size 20 it is 22 units wide.
    float side = box.fontSize * 1.1f;
    Vec2 text = gui.ContentSize(caption, label);
    Rect rect = gui.LayoutRect(
        {side + box.padding.Horizontal() + text.x, std::max(side + box.padding.Vertical(), text.y)}, label, options);
    uint64_t id = gui.NextControlId();
    bool clicked = gui.ButtonBehavior(id, rect);
    if (gui.Painting()) {
        bool pressed = gui.hotControl == id && gui.PointerOver(rect);
        bool hovered = gui.enabled && gui.Hovered(rect);
        const StyleState& state = box.StateFor(value, pressed, hovered);
        Rect square{rect.x + box.padding.left, rect.y + (rect.height - side) / 2, side, side};
        gui.DrawBackground(square, box, state);
        if (value) {
            Color tick = state.text * gui.ContentTint();
            if (gui.Fonts().IconGlyph("check"))
                gui.DrawIcon(square, "check", side * 0.8f, tick);
            else
                gui.DrawContent(square, box, state, Content("\u2713"));
        }
        Rect textRect{square.XMax() + box.padding.right, rect.y, rect.XMax() - square.XMax() - box.padding.right,
                      rect.height};
        // A copy, so that centring the caption vertically beside the box does not alter the skin's
        // label style.
        Style captionStyle = label;
        captionStyle.alignment = Anchor::MiddleLeft;
        gui.DrawContent(textRect, captionStyle, label.normal, caption);
        // An explicit name takes the place of the caption, which helps when the caption is empty
        // or changes.
        gui.ReportControl(name.empty() ? caption.Name() : std::string(name), rect);
    }
    return clicked ? !value : value;
}

// Lays out equal cells row by row, each as large as the largest content needs, and returns the
// index of the clicked cell or the unchanged selection. An index outside the cells simply
// highlights none.
int SelectionGrid(int selected, std::span<const Content> cells, int columns, const Style& style,
                  const Options& options) {
    Gui& gui = Gui::Current();
    if (cells.empty()) return selected;
    // Depends on the empty check above: with no cells the upper bound would be below the lower
    // one, which std::clamp does not allow.
    columns = std::clamp(columns, 1, int(cells.size()));
    // Rounds up so that a partly filled last row counts: 7 cells in 3 columns need (7 + 2) / 3 = 3
    // rows.
    int rows = (int(cells.size()) + columns - 1) / columns;
    Vec2 cell(0);
    for (const Content& c : cells) cell = glm::max(cell, gui.ContentSize(c, style));
    float gapX = std::max(style.margin.left, style.margin.right),
          gapY = std::max(style.margin.top, style.margin.bottom);
    Vec2 size(cell.x * float(columns) + gapX * float(columns - 1), cell.y * float(rows) + gapY * float(rows - 1));
    Rect rect = gui.LayoutRect(size, style, options);
    // The cells share whatever width the layout really gave. With 320 units, 3 columns and gaps of
    // 10, each gets (320 - 20) / 3 = 100.
    float w = (rect.width - gapX * float(columns - 1)) / float(columns);
    float h = (rect.height - gapY * float(rows - 1)) / float(rows);
    int result = selected;
    for (int i = 0; i < int(cells.size()); i++) {
        int column = i % columns, row = i / columns;
        Rect r{rect.x + float(column) * (w + gapX), rect.y + float(row) * (h + gapY), w, h};
        uint64_t id = gui.NextControlId();
        if (gui.ButtonBehavior(id, r)) result = i;
        // Compares with the selection passed in, so a click moves the highlight on the next call,
        // once the caller has stored the result.
        DrawButton(gui, id, r, i == selected, cells[size_t(i)], style);
    }
    // Makes the whole grid the last rectangle, so that LastRect does not depend on single cells.
    gui.SetLastRect(rect);
    return result;
}

static bool ButtonGroup(Gui::Kind kind, const std::function<void()>& content, const Style& style,
                        const Options& options) {
    Gui& gui = Gui::Current();
    // The id is taken before the content so that it does not depend on what the content holds.
    uint64_t id = gui.NextControlId();
    // The background is drawn here, in the press state of the button that covers the group.
    Rect r = gui.BeginGroup(kind, style, options, false, false, false);
    if (gui.Painting()) {
        bool pressed = gui.hotControl == id && gui.PointerOver(r);
        gui.DrawBackground(r, style, style.StateFor(false, pressed, gui.enabled && gui.Hovered(r)));
    }
    // The content runs before the group's own ButtonBehavior, so controls inside it get the event
    // first.
    content();
    gui.EndGroup();
    // Read right after EndGroup, when the last rectangle is that of the group and not of something
    // inside it.
    Rect rect = gui.LastRect();
    bool clicked = gui.ButtonBehavior(id, rect);
    gui.SetLastRect(rect);
    return clicked;
}

bool ButtonRow(const std::function<void()>& content, const Style& style, const Options& options) {
    return ButtonGroup(Gui::Kind::Row, content, style, options);
}

bool ButtonColumn(const std::function<void()>& content, const Style& style, const Options& options) {
    return ButtonGroup(Gui::Kind::Column, content, style, options);
}

// Maps the thumb's left edge over the track width less one thumb, so the thumb never leaves the
// track. A press takes hotControl, drags follow it and release gives it back. low may be greater
// than high, which reverses the direction.
float Slider(Rect rect, float value, float low, float high, const Style& track, const Style& thumb) {
    Gui& gui = Gui::Current();
    uint64_t id = gui.NextControlId();
    float thumbWidth = thumb.fixedWidth > 0 ? thumb.fixedWidth : rect.height;
    float thumbHeight = thumb.fixedHeight > 0 ? thumb.fixedHeight : rect.height;
    // Kept above zero because valueAt divides by it, even when the track is no wider than the
    // thumb.
    float travel = std::max(rect.width - thumbWidth, 1e-3f);
    auto fraction = [&](float v) {
        // An empty range puts the thumb at the start instead of dividing by zero. A value outside
        // the range is clamped for drawing, but it is returned unchanged until the user moves the
        // slider.
        float t = high == low ? 0.0f : (v - low) / (high - low);
        return std::isfinite(t) ? std::clamp(t, 0.0f, 1.0f) : 0.0f;
    };
    auto thumbRect = [&](float v) {
        return Rect{rect.x + fraction(v) * travel, rect.y + (rect.height - thumbHeight) / 2, thumbWidth, thumbHeight};
    };
    // A slider disabled in the middle of a drag lets go, or it would keep following the pointer.
    if (!gui.enabled && gui.hotControl == id) gui.hotControl = 0;
    Event& e = gui.CurrentEvent();
    auto valueAt = [&](Vec2 pixel) {
        float x = gui.ToLocal(pixel).x - gui.edit.dragOffset;
        // The inverse of thumbRect, measured from the thumb's centre. With rect.x at 0, a width of
        // 220 and a thumb of 20, travel is 200; a pointer at 60 gives (60 - 10) / 200 = 0.25,
        // which is 2 in a range from 0 to 8.
        float t = std::clamp((x - rect.x - thumbWidth / 2) / travel, 0.0f, 1.0f);
        return low + t * (high - low);
    };
    float result = value;
    if (e.type == EventType::TouchDown && gui.enabled && gui.Hit(rect, e.pointer)) {
        gui.hotControl = id;
        // Grabbing the thumb keeps it under the finger; a press on the track jumps there.
        Rect t = thumbRect(value);
        Vec2 local = gui.ToLocal(e.pointer);
        // Remembers how far from its centre the thumb was grabbed. Without this the value would
        // jump at the first touch. Grabbing the exact centre also gives zero, but then the
        // computed value is the one already shown.
        gui.edit.dragOffset = t.Contains(local) ? local.x - t.Center().x : 0;
        if (gui.edit.dragOffset == 0) result = valueAt(e.pointer);
        e.Use();
    } else if (e.type == EventType::TouchDrag && gui.hotControl == id) {
        result = valueAt(e.pointer);
        e.Use();
    } else if (e.type == EventType::TouchUp && gui.hotControl == id) {
        gui.hotControl = 0;
        e.Use();
    }
    if (gui.Painting()) {
        // Uses the result, not the value passed in, so the thumb shows a change in the same call.
        Rect t = thumbRect(result);
        if (track.normal.picture) {
            // A picture track (a colour ramp) is shown whole, under the thumb's travel.
            float band = rect.height * 0.5f;
            Rect bar{rect.x + thumbWidth / 2, rect.y + (rect.height - band) / 2, rect.width - thumbWidth, band};
            gui.DrawBackground(bar, track, track.normal);
        } else {
            float barHeight = std::min(rect.height, 8.0f);
            // Inset by half a thumb at both ends, so the bar spans exactly the path of the thumb's
            // centre and the filled part below ends under it.
            Rect bar{rect.x + thumbWidth / 2, rect.y + (rect.height - barHeight) / 2, rect.width - thumbWidth,
                     barHeight};
            Style barStyle = track;
            barStyle.radius = barHeight / 2;
            barStyle.borderWidth = 0;
            gui.DrawBackground(bar, barStyle, track.normal);
            gui.DrawBackground({bar.x, bar.y, t.Center().x - bar.x, bar.height}, barStyle, track.onNormal);
        }
        bool pressed = gui.hotControl == id;
        const StyleState& state = thumb.StateFor(false, pressed, gui.enabled && gui.Hovered(rect));
        gui.DrawShadow(t, Color(0, 0, 0, 0.35f), thumb.radius, 6);
        gui.DrawBackground(t, thumb, state);
    }
    return result;
}

float Slider(float value, float low, float high, const Options& options, const Style& track, const Style& thumb) {
    Gui& gui = Gui::Current();
    // Without a fixed track height, the slider is at least 40 units high even if the thumb is
    // smaller, which leaves room for a finger.
    float height = track.fixedHeight > 0 ? track.fixedHeight : std::max(thumb.fixedHeight, 40.0f);
    Rect rect = gui.LayoutRect({120, height}, track, options);
    return Slider(rect, value, low, high, track, thumb);
}

void DrawTexture(Rect rect, const TexturePtr& texture, ScaleMode mode, Color tint) {
    Gui& gui = Gui::Current();
    // The caller's tint is multiplied by the Gui's content tint, so pictures and icons follow it
    // as the check box tick does.
    if (gui.Painting()) gui.DrawPicture(rect, texture, mode, tint * gui.ContentTint());
}

void DrawTexture(Rect rect, const TexturePtr& texture, const Vec2 (&uv)[4], Color tint) {
    Gui& gui = Gui::Current();
    if (gui.Painting()) gui.DrawPicture(rect, texture, uv, tint * gui.ContentTint());
}

void DrawIcon(Rect rect, std::string_view name, float size, Color tint) {
    Gui& gui = Gui::Current();
    if (gui.Painting()) gui.DrawIcon(rect, name, size, tint * gui.ContentTint());
}

}  // namespace zx::gui
