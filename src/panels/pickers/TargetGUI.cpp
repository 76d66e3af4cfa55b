/*
 * Lets the user choose a Target by direction, by object, at random or as no target, with the allow
 * flags deciding which buttons appear. Directions, random and no target go through Answer, which
 * calls the handler and then closes the panel. Picking an object instead hands a copy of the
 * handler to an entity picker and closes this panel first. DrawCompass is static and reads no
 * panel state, so the pivot picker draws the same compass.
 */
#include "panels/pickers/TargetGUI.h"

#include <array>

#include "editor/file/EditorFile.h"
#include "engine/gui/Controls.h"
#include "engine/gui/Scopes.h"
#include "engine/scene/SceneObject.h"
#include "panels/pickers/AxisStyles.h"
#include "panels/pickers/EntityPickerGUI.h"
#include "panels/pickers/PanelPlacement.h"
#include "ui/GUIUtils.h"
#include "world/entities/Entity.h"

namespace zx {

namespace {

// The compass rose: a ring, a needle and the four letters, in the colours of the direction
// buttons (north and south blue, east and west red).
constexpr gui::Color kNorthInk = gui::Color::Hex(0x7f9dff);
constexpr gui::Color kEastInk = gui::Color::Hex(0xff7f7f);
constexpr gui::Color kRing = gui::Color::Hex(0x3b424d);

gui::Style MakeLetterStyle(gui::Color ink) {
    gui::Style s = gui::Style::None();
    s.fontSize = 34;
    s.bold = true;
    s.alignment = gui::Anchor::MiddleCenter;
    s.normal.text = ink;
    return s;
}

/// North and south letters, or (`eastWest`) east and west ones.
const gui::Style& LetterStyle(bool eastWest) {
    // Both styles are built on the first call and shared by later ones.
    static const gui::Style northSouth = MakeLetterStyle(kNorthInk), eastAndWest = MakeLetterStyle(kEastInk);
    return eastWest ? eastAndWest : northSouth;
}

}  // namespace

Rect TargetGUI::GetRect(Rect safeRect, Rect) {
    Vec2 corner = BesideDockedBars(safeRect);
    return {corner.x, corner.y, 880, 0};
}

void TargetGUI::Answer(const Target& target) {
    // The handler may destroy this panel, and its own std::function with it. The call therefore
    // runs on a copy, and the handle tells whether there is still a panel to close.
    auto chosen = handler;
    Handle<TargetGUI> self(this);
    if (chosen) chosen(target);
    if (TargetGUI* picker = self.Get()) picker->Destroy();
}

void TargetGUI::SelectDirection(int8_t direction) {
    // The axes travel inside the direction value: state 1 adds LOCAL_BIT to it, while state 0
    // passes the direction unchanged.
    Answer(Target(localState == 1 ? direction | Target::LOCAL_BIT : direction));
}

void TargetGUI::DrawCompass(Rect rect) {
    // Stays 0 when there is no open file or no camera pivot, which leaves the compass unturned
    // with N at the top.
    float yaw = 0;
    if (EditorFile* file = EditorFile::instance.Get())
        if (SceneObject* pivot = file->cameraPivot.Get()) yaw = QuatToEuler(pivot->Rotation()).y;
    gui::Gui& gui = gui::Gui::Current();
    Vec2 c = rect.Center();
    // Keeps the rotation within this function: the matrix is put back when the scope ends, so
    // whatever is drawn next is not turned.
    gui::MatrixScope kept(gui.matrix);
    // Turned the other way from the camera, so that N keeps pointing along +Z.
    RotateAboutPoint(c, -yaw, Vec2(1));
    const GUIStringSet& strings = StringSet();
    // With the 200-unit square that the callers reserve, r is 100. The letters take the outer 48
    // units, and each half of the needle fills the remaining 52 between the centre and its letter.
    const float r = rect.width / 2, letter = 48;
    // Shapes are drawn in the painting pass alone, whereas the labels below are issued in each
    // pass.
    if (gui.Painting()) {
        gui.DrawShape(rect, gui::Color(1, 1, 1, 0.04f), kRing, r, 4);
        // The needle: its north half blue, its south half grey.
        gui.DrawShape({c.x - 6, c.y - r + letter, 12, r - letter}, kNorthInk, gui::Color::Clear(), 6, 0);
        gui.DrawShape({c.x - 6, c.y, 12, r - letter}, kRing, gui::Color::Clear(), 6, 0);
    }
    // The letters are placed as if the compass were unturned; the matrix set above carries them
    // round with the ring and needle.
    gui::Label({c.x - letter / 2, rect.y, letter, letter}, strings.NorthLetter(), LetterStyle(false));
    gui::Label({c.x - letter / 2, rect.YMax() - letter, letter, letter}, strings.SouthLetter(), LetterStyle(false));
    gui::Label({rect.XMax() - letter, c.y - letter / 2, letter, letter}, strings.EastLetter(), LetterStyle(true));
    gui::Label({rect.x, c.y - letter / 2, letter, letter}, strings.WestLetter(), LetterStyle(true));
}

void TargetGUI::DirectionButtons() {
    const GUIStringSet& strings = StringSet();
    struct Column {
        AxisColor axis;
        std::string_view first, second;
        int8_t firstDirection, secondDirection;
    };
    // North and south along z, east and west along x, up and down along y.
    const std::array<Column, 3> columns{{
        {AxisColor::Z, strings.North(), strings.South(), Target::NORTH, Target::SOUTH},
        {AxisColor::X, strings.East(), strings.West(), Target::EAST, Target::WEST},
        {AxisColor::Y, strings.Up(), strings.Down(), Target::UP, Target::DOWN},
    }};
    // NO_DIRECTION stands for no click in this pass. The choice is kept here and acted on after
    // the row has closed, since answering may destroy the panel.
    int8_t picked = Target::NO_DIRECTION;
    {
        gui::Row row;
        for (size_t i = 0; i < columns.size(); i++) {
            // Relies on the vertical pair being last in `columns`: without it the loop ends after
            // north/south and east/west.
            if (i == 2 && !allowVertical) break;
            const Column& c = columns[i];
            const gui::Style& button = AxisButtonStyle(c.axis);
            gui::Column column;
            if (gui::Button(c.first, button)) picked = c.firstDirection;
            if (gui::Button(c.second, button)) picked = c.secondDirection;
        }
    }
    if (picked != Target::NO_DIRECTION) SelectDirection(picked);
}

void TargetGUI::WindowGUI() {
    const GUIStringSet& strings = StringSet();
    const GUIIconSet& icons = IconSet();
    const gui::Style& small = StyleSet().buttonSmall;
    {
        gui::Row row;
        {
            gui::Column column({.expandWidth = true});
            if (!alwaysWorld) {
                // The cell order matches localState: 0 is world and 1 is local, the value that
                // SelectDirection tests for.
                const std::array<gui::Content, 2> axes{strings.TargetWorld(), strings.TargetLocal()};
                localState = gui::SelectionGrid(localState, axes, 2, small);
            }
            DirectionButtons();
            // A direction click closes the panel inside DirectionButtons, so nothing more of it is
            // drawn.
            if (Destroyed()) return;
            gui::Space(16);
        }
        gui::Space(8);
        {
            gui::Column column({.expandWidth = false});
            gui::FlexibleSpace();
            gui::Space(8);
            DrawCompass(gui::GetRect(Vec2(200), gui::Style::None(), {.width = 200, .height = 200}));
            gui::Space(8);
            gui::FlexibleSpace();
        }
    }
    gui::Row row;
    // The flag is tested first, so a disallowed button is not drawn at all. The same order is used
    // for the random button below.
    if (allowObjectTarget && gui::Button(GUIUtils::PadContent(strings.TargetPickObject(), icons.singleObject), small)) {
        SceneObject& object = Object();
        auto& picker = object.AddComponent<EntityPickerGUI>();
        picker.voxelArray = voxelArray;
        picker.allowNone = false;
        picker.allowMultiple = false;
        // The entity picker answers after this panel has gone.
        picker.handler = [chosen = handler](const std::vector<std::shared_ptr<Entity>>& entities) {
            // An empty pick leaves the handler uncalled. The world or local choice plays no part
            // here, as the target is built from the entity alone.
            if (!entities.empty() && chosen) chosen(Target(entities[0].get()));
        };
        Destroy();
        return;
    }
    if (allowNullTarget) {
        // A view, not a copy: it points into the member or the string set, both of which outlast
        // the button drawn with it.
        std::string_view name = nullTargetName.empty() ? strings.TargetAny() : std::string_view(nullTargetName);
        const gui::Image& icon = nullTargetIcon.Empty() ? icons.helpCircle : nullTargetIcon;
        if (gui::Button(GUIUtils::PadContent(name, icon), small)) {
            // A default-constructed Target stands for no target.
            Answer(Target());
            return;
        }
    }
    if (allowRandom && gui::Button(GUIUtils::PadContent(strings.TargetRandom(), icons.random), small))
        Answer(Target(Target::RANDOM));
}

}  // namespace zx
