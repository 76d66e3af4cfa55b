/*
 * Ties pairs of begin and end calls on the current Gui to the lifetime of a block, so nested state
 * unwinds in reverse order. Most guards only forward to the Gui; the scroll view also does its
 * work on closing, when the content has been seen: it moves and clamps the caller's offset and
 * draws the indicators.
 */
#include "engine/gui/Scopes.h"

#include <glm/gtc/matrix_transform.hpp>

namespace zx::gui {

Row::Row(const Style& style, const Options& options) {
    rect_ = Gui::Current().BeginGroup(Gui::Kind::Row, style, options);
}
Row::~Row() {
    Gui::Current().EndGroup();
}

Column::Column(const Style& style, const Options& options) {
    rect_ = Gui::Current().BeginGroup(Gui::Kind::Column, style, options);
}
Column::~Column() {
    Gui::Current().EndGroup();
}

ScrollView::ScrollView(Vec2& offset, const ScrollOptions& scroll, const Options& options, const Style& background)
    : gui_(Gui::Current()), offset_(offset), scroll_(scroll) {
    view_ = gui_.BeginGroup(Gui::Kind::Scroll, background, options, scroll.horizontal, scroll.vertical);
    if (gui_.Painting()) gui_.DrawBackground(view_, background, background.normal);
    // The clip is pushed before the matrix moves, because view_ is in the coordinates outside the
    // content.
    gui_.PushClip(view_);
    gui_.PushScrollView(view_);
    savedMatrix_ = gui_.matrix;
    // The content has coordinates of its own, from its top-left corner.
    gui_.matrix = gui_.matrix * glm::translate(Mat4(1), Vec3(view_.x - offset.x, view_.y - offset.y, 0));
    gui_.BeginGroup(scroll.row ? Gui::Kind::Row : Gui::Kind::Column, Style::None(), {});
}

ScrollView::~ScrollView() {
    // This undoes the constructor from the inside out. The matrix is restored before the hit test
    // and the indicators, which use view_ in the outer coordinates.
    gui_.EndGroup();
    gui_.matrix = savedMatrix_;
    gui_.EndGroup();  // the view itself
    Vec2 content = gui_.ScrollContentSize();
    Event& e = gui_.CurrentEvent();
    // The measuring pass has no rectangles yet to scroll or clamp against.
    if (!gui_.IsLayout()) {
        Vec2 room = glm::max(content - Vec2(view_.width, view_.height), Vec2(0));
        if (scroll_.wheel && e.type == EventType::ScrollWheel && gui_.Hit(view_, e.pointer)) {
            // Innermost views close first, so they take the wheel before the views around them.
            constexpr float kUnitsPerNotch = 120;
            bool vertical = scroll_.vertical && room.y > 0;
            if (vertical)
                offset_.y -= e.wheel * kUnitsPerNotch;
            else if (scroll_.horizontal && room.x > 0)
                offset_.x -= e.wheel * kUnitsPerNotch;
            // The event is used even when the offset is already at its end and the clamp below
            // undoes the step, so the wheel does not spill over to an outer view.
            if (room.x > 0 || room.y > 0) e.Use();
        }
        // Only an offset out of range changes, so an untouched view keeps the caller's value.
        Vec2 clamped = glm::clamp(offset_, Vec2(0), room);
        if (clamped != offset_) offset_ = clamped;
        if (gui_.Painting() && scroll_.indicator) {
            const Style& bar = gui_.skin.scrollIndicator;
            float thickness = bar.fixedWidth > 0 ? bar.fixedWidth : 6, inset = thickness * 0.6f;
            if (room.y > 0) {
                // The bar is to the view as the view is to the content, but at least 40 long. A
                // view of 300 on content of 900 gives 100; at offset 300 of 600 it starts (300 -
                // 100) * 0.5 = 100 down. Positive room also rules out a division by zero.
                float length = std::max(view_.height * view_.height / content.y, 40.0f);
                float y = view_.y + (view_.height - length) * offset_.y / room.y;
                gui_.DrawBackground({view_.XMax() - thickness - inset, y, thickness, length}, bar, bar.normal);
            }
            if (room.x > 0) {
                float length = std::max(view_.width * view_.width / content.x, 40.0f);
                float x = view_.x + (view_.width - length) * offset_.x / room.x;
                gui_.DrawBackground({x, view_.YMax() - thickness - inset, length, thickness}, bar, bar.normal);
            }
        }
    }
    gui_.PopScrollView();
    gui_.PopClip();
    gui_.SetLastRect(view_);
}

Window::Window(uint64_t id, Rect rect, const Style& style, bool expandHeight) {
    rect_ = Gui::Current().BeginWindow(id, rect, style, expandHeight);
}
Window::~Window() {
    Gui::Current().EndWindow();
}

// The old matrix is saved in the initialiser, before the body replaces it.
MatrixScope::MatrixScope(const Mat4& matrix) : saved_(Gui::Current().matrix) {
    Gui::Current().matrix = matrix;
}
MatrixScope::~MatrixScope() {
    Gui::Current().matrix = saved_;
}

ClipScope::ClipScope(Rect rect) {
    Gui::Current().PushClip(rect);
}
ClipScope::~ClipScope() {
    Gui::Current().PopClip();
}

}  // namespace zx::gui
