/*
 * Shows one three-way selection grid per axis next to the compass and edits the pivot in place.
 * Each grid writes its choice straight into `value` through a pointer; the result is then compared
 * with a copy taken at the start, and the handler hears of it if anything differs.
 */
#include "panels/pickers/PivotGUI.h"

#include <array>

#include "engine/gui/Controls.h"
#include "engine/gui/Scopes.h"
#include "panels/pickers/AxisStyles.h"
#include "panels/pickers/PanelPlacement.h"
#include "panels/pickers/TargetGUI.h"

namespace zx {

void PivotGUI::OnEnable() {
    // Set before the base class's OnEnable runs, so that it already finds the flag on.
    showCloseButton = true;
    GUIPanel::OnEnable();
}

Rect PivotGUI::GetRect(Rect safeRect, Rect) {
    Vec2 corner = BesideDockedBars(safeRect);
    return {corner.x, corner.y, 1100, 0};
}

void PivotGUI::WindowGUI() {
    const GUIStringSet& strings = StringSet();
    const Pivot before = value;
    {
        gui::Row row;
        {
            gui::Column column;
            struct Axis {
                AxisColor color;
                std::array<gui::Content, 3> cells;
                Pivot::Pos* pos;
            };
            // Coloured like the direction buttons: z blue, x red, y green.
            const std::array<Axis, 3> axes{{
                {AxisColor::Z, {strings.South(), strings.Center(), strings.North()}, &value.z},
                {AxisColor::X, {strings.West(), strings.Center(), strings.East()}, &value.x},
                {AxisColor::Y, {strings.Bottom(), strings.Center(), strings.Top()}, &value.y},
            }};
            // The cell index is the Pos value itself, so the cells must stay in the enum's order
            // of min, centre, max. Clicking the third cell of the z row, North, returns 2 and
            // stores Pos(2) in value.z.
            for (const Axis& axis : axes)
                *axis.pos = Pivot::Pos(gui::SelectionGrid(int(*axis.pos), axis.cells, 3, AxisButtonStyle(axis.color)));
            gui::Space(16);
        }
        {
            gui::Column column({.expandWidth = false});
            gui::FlexibleSpace();
            gui::Space(8);
            TargetGUI::DrawCompass(gui::GetRect(Vec2(200), gui::Style::None(), {.width = 200, .height = 200}));
            gui::Space(8);
            gui::FlexibleSpace();
        }
    }
    // Comes after all three grids, so one call sends at most one report.
    if (value != before && handler) handler(value);
}

}  // namespace zx
