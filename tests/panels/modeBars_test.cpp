// The mode bars that replace the main bar: bevel mode with its panel, and the camera-mode button.
#include <gtest/gtest.h>

#include "barStage.h"
#include "engine/gui/Controls.h"
#include "panels/bars/BevelActionBarGUI.h"
#include "panels/bars/BevelGUI.h"
#include "panels/bars/CameraModeGUI.h"
#include "ui/OverflowMenuGUI.h"

namespace zx::testing {
namespace {

using Element = VoxelArrayEditor::VoxelElement;
using BevelType = VoxelEdge::BevelType;
using BevelSize = VoxelEdge::BevelSize;

TEST(BevelMode, SelectsEdgesAndAppliesAChoiceToAllOfThem) {
    BarStage s;
    const GUIStringSet& t = GUIPanel::StringSet();
    const GUIIconSet& icons = GUIPanel::IconSet();
    s.Block({0, 0, 0});
    s.Block({3, 0, 0});
    s.editor->SelectFace({0, 0, 0}, 3);
    // Sets the first face aside before the second is selected. Bevel mode thus starts with both a
    // stored and a current selection, and has to drop both.
    s.editor->StoreSelection();
    s.editor->SelectFace({0, 0, 0}, 1);
    ActionBarGUI& main = s.OpenBar();
    s.TapControl(BarIcon(icons.overflow));
    s.TapControl(std::string(t.OpenBevel()));
    s.Frame();

    auto* bar = GUIPanel::GUIObject()->GetComponent<BevelActionBarGUI>();
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(bar->bevelGUI.Get(), nullptr);
    EXPECT_EQ(GUIPanel::leftPanel.Get(), bar->bevelGUI.Get());
    // The main bar is switched off, not destroyed, so the reference stays usable and the same bar
    // returns when bevel mode ends.
    EXPECT_FALSE(main.Enabled());
    EXPECT_EQ(s.listener->selectType, Element::EDGES);
    EXPECT_FALSE(s.editor->SomethingIsSelected()) << "the face selection goes";
    EXPECT_TRUE(s.ShowsText(std::string(t.BevelHeader())));
    EXPECT_TRUE(s.ShowsText(std::string(t.BevelNoSelection())));
    EXPECT_FALSE(s.Shows(BarIcon(icons.bevelIcons.flat))) << "no grids without a selection";
    EXPECT_TRUE(s.ShowsText(std::string(t.BevelSelectEdgesInstruction())));

    // Two edges with different bevels: the panel shows what the selection reports.
    s.editor->VoxelAt({3, 0, 0}, false)->edges[0] = VoxelEdge(BevelType::CURVE, BevelSize::FULL);
    s.editor->SelectThing(EditorSelectable::Edge({0, 0, 0}, 0));
    s.editor->SelectThing(EditorSelectable::Edge({3, 0, 0}, 0));
    // The expectation comes from the editor itself, so the test doesn't prescribe which of the two
    // differing edges the panel shows.
    VoxelEdge shown = s.editor->GetSelectedBevel();
    s.Frame();
    EXPECT_EQ(bar->bevelGUI->voxelEdge.bevel, shown.bevel);
    // The panel lowers this flag once it has read the new selection; were it left up, the panel
    // would keep reloading.
    EXPECT_FALSE(s.editor->selectionChanged) << "the panel took the change";

    s.TapControl(BarIcon(icons.bevelIcons.stair2));
    // Choosing a shape keeps the size on display and writes both to each selected edge. An edge
    // that had another size therefore takes the shown one.
    const VoxelEdge applied(BevelType::STAIR_2, shown.GetBevelSize());
    EXPECT_EQ(s.editor->VoxelAt({0, 0, 0}, false)->edges[0].bevel, applied.bevel);
    EXPECT_EQ(s.editor->VoxelAt({3, 0, 0}, false)->edges[0].bevel, applied.bevel) << "with the shown size";
    // The other way round: choosing a size must leave the shape just applied alone.
    s.TapControl(BarIcon(icons.bevelIcons.half));
    EXPECT_EQ(s.editor->VoxelAt({3, 0, 0}, false)->edges[0].GetBevelSize(), BevelSize::HALF);
    EXPECT_EQ(s.editor->VoxelAt({3, 0, 0}, false)->edges[0].GetBevelType(), BevelType::STAIR_2);

    // Leaving the mode has to undo all that entering it did: panel, selection type, selection and
    // main bar.
    s.Tap(s.Control(BarIcon(icons.done)).Center());
    EXPECT_EQ(GUIPanel::GUIObject()->GetComponent<BevelActionBarGUI>(), nullptr);
    EXPECT_EQ(GUIPanel::GUIObject()->GetComponent<BevelGUI>(), nullptr) << "the panel goes with its bar";
    EXPECT_EQ(s.listener->selectType, Element::FACES);
    EXPECT_FALSE(s.editor->SomethingIsSelected()) << "the edge selection goes too";
    EXPECT_TRUE(main.Enabled());
}

TEST(CameraMode, SwitchesOrbitAndPanAndSitsAboveTheBottomPanel) {
    BarStage s;
    const GUIIconSet& icons = GUIPanel::IconSet();
    auto& button = s.Open<CameraModeGUI>();
    button.touchListener = s.listener;
    s.Frame(2);
    EXPECT_TRUE(s.Shows(BarIcon(icons.orbit)));
    // With no panel docked at the bottom, the button sits in the lower right corner of the safe
    // area.
    Rect screen = GUIPanel::scaledSafeArea;
    EXPECT_NEAR(button.panelRect.XMax(), screen.XMax(), 1);
    EXPECT_NEAR(button.panelRect.YMax(), screen.YMax(), 1);

    // The icon shows the current mode, not the one a tap leads to, so tapping orbit switches to
    // pan.
    s.TapControl(BarIcon(icons.orbit));
    EXPECT_EQ(s.listener->cameraMode, TouchListener::CameraMode::PAN);
    EXPECT_TRUE(s.Shows(BarIcon(icons.pan)));
    s.TapControl(BarIcon(icons.pan));
    EXPECT_EQ(s.listener->cameraMode, TouchListener::CameraMode::ORBIT);

    // A bar docked at the bottom, as the tutorial's.
    struct BottomBar : GUIPanel {
        // A strip 200 high at the bottom edge, with y growing downwards. In a safe area from 0 to
        // 1000 it starts at 800, and the button's lower edge has to move up from 1000 to 800.
        Rect GetRect(Rect safe, Rect) override { return {safe.x, safe.YMax() - 200, safe.width, 200}; }
        void WindowGUI() override { gui::Label("step"); }
    };
    auto& bottom = s.Open<BottomBar>();
    bottom.holdOpen = true;
    bottom.stealFocus = false;
    GUIPanel::bottomPanel = &bottom;
    s.Frame(3);
    EXPECT_NEAR(button.panelRect.YMax(), bottom.panelRect.y, 1);
    // The pointer is static and would outlast this test, so it is cleared for the panels opened
    // after it.
    GUIPanel::bottomPanel = nullptr;
}

}  // namespace
}  // namespace zx::testing
