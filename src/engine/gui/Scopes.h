// Scope guards for the GUI's nested state: a row, a column, a scroll view, a window, a matrix and
// any value held for the length of a block (a tint, the enabled flag). Each undoes itself when
// the block ends, in any event.
//
//     gui::Window window(id, rect, skin.window);
//     {
//         gui::Row row;
//         if (gui::Button("Undo")) Undo();
//         gui::FlexibleSpace();
//         if (gui::Button("Done")) Close();
//     }
//     gui::ScrollView list(scroll);
//     for (auto& item : items) gui::Label(item);
#pragma once

#include "engine/gui/Gui.h"

namespace zx::gui {

/// Holds a variable at a value for the length of a scope: `Scoped fade(gui.color, faded);`.
template <class T>
class [[nodiscard]] Scoped {
public:
    Scoped(T& variable, T value) : variable_(variable), saved_(variable) { variable_ = std::move(value); }
    ~Scoped() { variable_ = std::move(saved_); }
    Scoped(const Scoped&) = delete;
    Scoped& operator=(const Scoped&) = delete;

private:
    T& variable_;
    T saved_;
};

/// A horizontal group; the controls inside sit side by side.
class [[nodiscard]] Row {
public:
    explicit Row(const Style& style = Style::None(), const Options& options = {});
    explicit Row(const Options& options) : Row(Style::None(), options) {}
    ~Row();
    Row(const Row&) = delete;
    Row& operator=(const Row&) = delete;
    /// The group's rectangle (empty during the measuring pass).
    Rect GetRect() const { return rect_; }

private:
    Rect rect_;
};

/// A vertical group; the controls inside sit one below the other.
class [[nodiscard]] Column {
public:
    explicit Column(const Style& style = Style::None(), const Options& options = {});
    explicit Column(const Options& options) : Column(Style::None(), options) {}
    ~Column();
    Column(const Column&) = delete;
    Column& operator=(const Column&) = delete;
    Rect GetRect() const { return rect_; }

private:
    Rect rect_;
};

struct ScrollOptions {
    bool horizontal = false, vertical = true;  // which ways the content may exceed the view
    bool indicator = true;                     // a thin bar that shows the position
    bool wheel = true;                         // the mouse wheel scrolls it
    bool row = false;                          // content laid out as a row instead of a column
};

/// A view onto content larger than itself. The caller owns the offset: the view clamps it to
/// the content, moves it with the wheel, and clips what lies outside, for drawing and for hits.
class [[nodiscard]] ScrollView {
public:
    explicit ScrollView(Vec2& offset, const ScrollOptions& scroll = {}, const Options& options = {},
                        const Style& background = Style::None());
    ~ScrollView();
    ScrollView(const ScrollView&) = delete;
    ScrollView& operator=(const ScrollView&) = delete;
    Rect ViewRect() const { return view_; }

private:
    Gui& gui_;
    Vec2& offset_;
    ScrollOptions scroll_;
    Rect view_;
    Mat4 savedMatrix_;
};

/// A window laid out to its content: `rect` gives its position, and a width or height of 0
/// fits that dimension to the content (a given one is a minimum). With `expandHeight` the window
/// grows to show all of its content. The window keeps its place in the window order between
/// frames; the topmost window under a touch takes it. `id` is not 0 (the screen's) and is drawn
/// once a frame.
class [[nodiscard]] Window {
public:
    Window(uint64_t id, Rect rect, const Style& style, bool expandHeight = false);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    /// The window's rectangle as laid out this frame, in the coordinates outside it.
    Rect GetRect() const { return rect_; }

private:
    Rect rect_;
};

/// Draws the scope's content through another matrix: `MatrixScope m(gui.matrix * turn);`.
class [[nodiscard]] MatrixScope {
public:
    explicit MatrixScope(const Mat4& matrix);
    ~MatrixScope();
    MatrixScope(const MatrixScope&) = delete;
    MatrixScope& operator=(const MatrixScope&) = delete;

private:
    Mat4 saved_;
};

/// Clips drawing and hits to a rectangle of the current coordinates.
class [[nodiscard]] ClipScope {
public:
    explicit ClipScope(Rect rect);
    ~ClipScope();
    ClipScope(const ClipScope&) = delete;
    ClipScope& operator=(const ClipScope&) = delete;
};

}  // namespace zx::gui
