// The editor's main bar: which buttons and which label it shows for the selection, and where its
// menus lead.
#include <gtest/gtest.h>

#include "barStage.h"
#include "editor/input/TransformAxis.h"
#include "game/objects/BallObject.h"
#include "panels/bars/DrawSelectGUI.h"
#include "panels/bars/FacePickerGUI.h"
#include "panels/pickers/EntityPickerGUI.h"
#include "panels/pickers/TagPickerGUI.h"
#include "panels/pickers/TypePickerGUI.h"
#include "panels/properties/PropertiesGUI.h"
#include "ui/DialogGUI.h"
#include "ui/OverflowMenuGUI.h"
#include "world/store/WorldProperties.h"

namespace zx::testing {
namespace {

// Makes SelectionString callable from the tests, so the size text can be checked without opening a
// bar.
struct SizeProbe : ActionBarGUI {
    using ActionBarGUI::SelectionString;
};

TEST(ActionBar, SelectionSizeSkipsZeroSidesAndRoundsHalvesToEven) {
    struct Case {
        Vec3 size;
        const char* text;
    };
    // Only a side of exactly zero is skipped: 0.5 rounds to 0 and is still printed, as in 0x4x3.
    // Halves go to the even neighbour, so 2.5 and 1.5 both print 2.
    for (const Case& c : {Case{{3, 0, 2}, "3x2"}, Case{{1, 1, 0}, "1x1"}, Case{{0, 0, 0}, ""},
                          Case{{0.5f, 4, 3}, "0x4x3"}, Case{{2.5f, 1.5f, 7}, "2x2x7"}, Case{{0, 0, 1}, "1"}})
        EXPECT_EQ(SizeProbe::SelectionString(c.size), c.text) << c.size.x << " " << c.size.y << " " << c.size.z;
}

// Goes through three states on one bar: nothing selected, one face selected, and one set stored
// with another selected. A frame runs after each change, because the controls are read from what
// was last drawn.
TEST(ActionBar, ButtonsFollowWhatIsSelected) {
    BarStage s;
    const GUIIconSet& icons = GUIPanel::IconSet();
    s.Block({0, 0, 0});
    s.OpenBar();
    EXPECT_EQ(s.ControlNames(),
              (std::vector<std::string>{BarIcon(icons.close), BarIcon(icons.play), BarIcon(icons.overflow)}))
        << "nothing selected";

    s.editor->SelectFace({0, 0, 0}, 3);
    // The bounds are set by hand to get a size unlike a single block: 4 by 0 by 3, where the flat
    // side is dropped from the label.
    s.editor->selectionBounds = {Vec3(0, 1, 0), Vec3(4, 1, 3)};
    s.Frame();
    EXPECT_TRUE(s.Shows(BarIcon(icons.paint)));
    EXPECT_TRUE(s.Shows(BarIcon(icons.create)));
    EXPECT_TRUE(s.ShowsText("4x3")) << "a flat selection shows two numbers";

    // Storing the first face and then selecting another leaves both sets filled, the state in
    // which the bar offers apply as well as clear.
    s.editor->StoreSelection();
    s.editor->SelectFace({0, 0, 0}, 1);
    s.Frame();
    // A count, not just a presence check, so that a button drawn twice would fail.
    EXPECT_EQ(s.Count(BarIcon(icons.applySelection)), 1);
    EXPECT_TRUE(s.Shows(BarIcon(icons.clearSelection))) << "apply and clear together";
    auto names = s.ControlNames();
    // Compares positions in the list of names: apply must come before clear. Both were found
    // above, so neither search runs to the end.
    EXPECT_LT(std::find(names.begin(), names.end(), BarIcon(icons.applySelection)),
              std::find(names.begin(), names.end(), BarIcon(icons.clearSelection)));

    s.TapControl(BarIcon(icons.clearSelection));
    EXPECT_FALSE(s.editor->SomethingIsSelected()) << "clear takes both sets";
    EXPECT_FALSE(s.Shows(BarIcon(icons.paint)));
}

TEST(ActionBar, OnlyObjectsSelectedShowPaintWithoutCreateOrSize) {
    BarStage s;
    const GUIIconSet& icons = GUIPanel::IconSet();
    auto ball = s.PutBall({0.5f, 0.5f, 0.5f});
    s.OpenBar();
    s.TapThing(EditorSelectable::Marker(ball));
    ASSERT_EQ(s.editor->GetSelectedEntities().size(), 1u);
    EXPECT_TRUE(s.Shows(BarIcon(icons.paint)));
    EXPECT_FALSE(s.Shows(BarIcon(icons.create)));
    // The buttons that remain are icons, so no text at all may be drawn.
    EXPECT_EQ(s.system.gui.Texts().size(), 0u) << "no size label";
}

TEST(ActionBar, AMoveHandleDragShowsItsDistanceAndARotateHandleDoesNot) {
    BarStage s;
    s.Block({0, 0, 0});
    s.editor->SelectFace({0, 0, 0}, 3);
    // Size 1 by 0 by 1, which gives the label 1x1 that the drag distance has to replace.
    s.editor->selectionBounds = {Vec3(0, 1, 0), Vec3(1, 1, 1)};
    s.OpenBar();
    SceneObject& handles = s.engine.CurrentScene()->CreateObject("Handles");
    auto& move = handles.AddComponent<MoveAxis>();
    auto& rotate = handles.AddComponent<RotateAxis>();
    // The drag is made up here; the listener would end it at once, with no finger down.
    s.listener->SetEnabled(false);
    // The label depends on the operation and on the axis being moved, so both are set by hand.
    s.listener->currentTouchOperation = TouchListener::TouchOperation::MOVE;

    s.listener->movingAxis = &move;
    // A drag in the negative direction shows its distance without the sign.
    move.moveCount = -0.5f;
    s.Frame();
    EXPECT_TRUE(s.ShowsText("0.5"));
    EXPECT_FALSE(s.ShowsText("1x1"));
    // At zero the label falls back to the size of the selection.
    move.moveCount = 0;
    s.Frame();
    EXPECT_TRUE(s.ShowsText("1x1")) << "no distance yet";

    s.listener->movingAxis = &rotate;
    // The handle has a value other than zero, so the size label stays because of the kind of axis
    // and not for lack of movement.
    rotate.value = 45;
    s.Frame();
    EXPECT_TRUE(s.ShowsText("1x1"));
}

TEST(ActionBar, OverflowMenuAndItsSelectSubmenu) {
    BarStage s;
    const GUIStringSet& t = GUIPanel::StringSet();
    const GUIIconSet& icons = GUIPanel::IconSet();
    ActionBarGUI& bar = s.OpenBar();
    // Collects the editor passed to each call, so that one comparison checks both the number of
    // calls and their argument.
    std::vector<VoxelArrayEditor*> helped;
    ActionBarGUI::openHelp = [&](SceneObject&, Handle<VoxelArrayEditor> editor, Handle<TouchListener>) {
        helped.push_back(editor.Get());
    };
    s.TapControl(BarIcon(icons.overflow));
    s.TapControl(std::string(t.OpenHelp()));
    // The hook belongs to the class and outlives the test, while its lambda refers to the local
    // helped; it is cleared before that reference can dangle.
    ActionBarGUI::openHelp = nullptr;
    EXPECT_EQ(helped, std::vector<VoxelArrayEditor*>{s.editor}) << "help opens on this editor";
    EXPECT_TRUE(GUIPanel::GUIObject()->GetComponents<OverflowMenuGUI>().empty());

    // The menu closed after the help entry, so it is opened again for the submenu.
    s.TapControl(BarIcon(icons.overflow));
    for (auto text : {t.OpenHelp(), t.OpenWorldProperties(), t.SelectSubmenu(), t.OpenBevel(), t.RevertChanges()})
        EXPECT_TRUE(s.Shows(std::string(text))) << text;

    s.TapControl(std::string(t.SelectSubmenu()));
    EXPECT_EQ(GUIPanel::GUIObject()->GetComponents<OverflowMenuGUI>().size(), 2u) << "the menu stays, with the submenu";
    for (auto text : {t.SelectDraw(), t.SelectWithPaint(), t.SelectFillPaint(), t.SelectWithTag(),
                      t.SelectOutgoingConnections(), t.SelectIncomingConnections()})
        EXPECT_TRUE(s.Shows(std::string(text))) << text;

    s.TapControl(std::string(t.SelectDraw()));
    EXPECT_TRUE(GUIPanel::GUIObject()->GetComponents<OverflowMenuGUI>().empty()) << "both menus close";
    auto* draw = GUIPanel::GUIObject()->GetComponent<DrawSelectGUI>();
    ASSERT_NE(draw, nullptr);
    // The mode's effect on the editor, on the top panel and on the main bar is checked after a
    // frame has run with the new panel.
    s.Frame();
    EXPECT_TRUE(s.editor->drawSelect);
    EXPECT_EQ(GUIPanel::topPanel.Get(), draw);
    EXPECT_FALSE(bar.Enabled()) << "the mode bar hides the main bar";
    EXPECT_TRUE(s.ShowsText(std::string(t.DrawSelectInstruction())));

    // Done must undo all of it: drawing ends, and the main bar is enabled and on top again.
    s.TapControl(BarIcon(icons.done));
    s.Frame();
    EXPECT_FALSE(s.editor->drawSelect);
    EXPECT_TRUE(bar.Enabled());
    EXPECT_EQ(GUIPanel::topPanel.Get(), &bar);
}

TEST(ActionBar, RevertAsksFirstAndWorldNeedsThePropertiesPanel) {
    BarStage s;
    const GUIStringSet& t = GUIPanel::StringSet();
    const GUIIconSet& icons = GUIPanel::IconSet();
    // The stage gets its world properties here; the last check expects the panel to be given this
    // very object.
    s.editor->world = std::make_shared<WorldProperties>(*s.engine.CurrentScene());
    s.OpenBar();

    s.TapControl(BarIcon(icons.overflow));
    s.TapControl(std::string(t.RevertChanges()));
    auto* dialog = GUIPanel::GUIObject()->GetComponent<DialogGUI>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->title, t.AreYouSure());
    EXPECT_EQ(dialog->message, t.ConfirmRevertWorldChanges());
    EXPECT_TRUE(s.Shows(std::string(t.Yes())));
    // Answering no closes the dialog.
    s.TapControl(std::string(t.No()));
    EXPECT_EQ(GUIPanel::GUIObject()->GetComponent<DialogGUI>(), nullptr);

    // No PropertiesGUI is open yet, so the entry can only close its menu.
    s.TapControl(BarIcon(icons.overflow));
    s.TapControl(std::string(t.OpenWorldProperties()));
    EXPECT_TRUE(GUIPanel::GUIObject()->GetComponents<OverflowMenuGUI>().empty()) << "nothing to show it in";

    auto& properties = s.Open<PropertiesGUI>();
    // Starts as false, so that finding it true afterwards shows that the menu entry opened the
    // panel.
    properties.normallyOpen = false;
    s.Frame();
    s.TapControl(BarIcon(icons.overflow));
    s.TapControl(std::string(t.OpenWorldProperties()));
    EXPECT_TRUE(properties.normallyOpen);
    EXPECT_EQ(properties.specialSelection, s.editor->world);
}

// Blocks 0 and 2 share paint 1 and block 4 has paint 2. A face of block 4 is stored first, so the
// test can tell whether the mode leaves the stored set alone.
TEST(ActionBar, SelectWithPaintKeepsTheStoredSelectionAndAnEmptyPaintSelectsNothing) {
    BarStage s;
    const GUIStringSet& t = GUIPanel::StringSet();
    const GUIIconSet& icons = GUIPanel::IconSet();
    s.Block({0, 0, 0}, nullptr, 1);
    s.Block({2, 0, 0}, nullptr, 1);
    s.Block({4, 0, 0}, nullptr, 2);
    s.editor->SelectFace({4, 0, 0}, 3);
    s.editor->StoreSelection();
    s.OpenBar();

    // Walks through the menus to the paint picker. It returns nothing, which ASSERT_NE requires; a
    // failure there leaves the lambda but not the test.
    auto pick = [&] {
        s.TapControl(BarIcon(icons.overflow));
        s.TapControl(std::string(t.SelectSubmenu()));
        s.TapControl(std::string(t.SelectWithPaint()));
        s.Frame();
        ASSERT_NE(GUIPanel::GUIObject()->GetComponent<FacePickerGUI>(), nullptr);
        EXPECT_TRUE(s.ShowsText(std::string(t.SelectWithPaintInstruction())));
    };
    pick();
    EXPECT_TRUE(s.editor->SomethingIsStoredSelected()) << "with paint keeps what was stored";
    s.TapThing(EditorSelectable::Face({0, 0, 0}, 1));
    s.Frame();
    EXPECT_EQ(GUIPanel::GUIObject()->GetComponent<FacePickerGUI>(), nullptr) << "one pick ends the mode";
    int painted1 = 0;
    // Each comparison adds 0 or 1. Two blocks with six faces each make 12, and a selected face
    // with another paint adds nothing.
    for (const auto& thing : s.editor->IterateSelected())
        painted1 += s.editor->FaceAt(thing.FaceLoc()).material == test::TestMaterial(1);
    EXPECT_EQ(painted1, 12) << "every face of both blocks of that paint";

    // A face without paint: nothing is left selected.
    s.editor->VoxelAt({0, 0, 0}, false)->faces[0] = {};
    // The stored set is dropped first, so that the empty selection at the end depends on the pick
    // alone.
    s.editor->ClearStoredSelection();
    pick();
    s.TapThing(EditorSelectable::Face({0, 0, 0}, 0));
    s.Frame();
    EXPECT_FALSE(s.editor->SomethingIsSelected());
}

// The picker is opened directly with a counting action, which shows when the action runs: not for
// an object, once for a face, and not after closing.
TEST(ActionBar, FillPaintWaitsForAFaceAndClosingRunsNothing) {
    BarStage s;
    const GUIIconSet& icons = GUIPanel::IconSet();
    s.Block({0, 0, 0});
    auto& picker = s.OpenBar<FacePickerGUI>();
    int runs = 0;
    // With this set, a tap on an object neither runs the action nor ends the mode, so the picker
    // is still there for the face.
    picker.onlyFaces = true;
    picker.pickAction = [&] { runs++; };
    auto ball = s.PutBall({3.5f, 0.5f, 0.5f});

    s.TapThing(EditorSelectable::Marker(ball));
    EXPECT_EQ(runs, 0);
    EXPECT_FALSE(s.editor->SomethingIsSelected()) << "an object is no face: the tap is undone";
    ASSERT_NE(GUIPanel::GUIObject()->GetComponent<FacePickerGUI>(), nullptr);

    s.TapThing(EditorSelectable::Face({0, 0, 0}, 3));
    s.Frame();
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(GUIPanel::GUIObject()->GetComponent<FacePickerGUI>(), nullptr);

    auto& closed = s.OpenBar<FacePickerGUI>();
    closed.pickAction = [&] { runs++; };
    s.TapControl(BarIcon(icons.close));
    // The same tap that counted as a pick a moment ago; with the picker closed the count must stay
    // at 1.
    s.TapThing(EditorSelectable::Face({0, 0, 0}, 3));
    EXPECT_EQ(runs, 1) << "closed without a pick";
}

TEST(ActionBar, CreateOffersSubstancesAndObjects) {
    BarStage s;
    const GUIStringSet& t = GUIPanel::StringSet();
    const GUIIconSet& icons = GUIPanel::IconSet();
    s.Block({0, 0, 0});
    s.editor->SelectFace({0, 0, 0}, 3);
    s.OpenBar();
    s.TapControl(BarIcon(icons.create));
    auto* picker = GUIPanel::GUIObject()->GetComponent<TypePickerGUI>();
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->title, t.CreateObjectTitle());
    EXPECT_EQ(picker->categoryNames,
              (std::vector<std::string>{std::string(t.SubstanceName()), std::string(t.ObjectName())}));
    ASSERT_EQ(picker->categories.size(), 2u);
    // Plain types stand in for the catalogue's templates.
    const std::vector<std::vector<const PropertiesObjectType*>> standIns{{&Substance::objectType},
                                                                         {&BallObject::objectType}};
    picker->categories = standIns;
    // A frame draws the replaced lists, since a tap on a text needs that text on screen.
    s.Frame();

    // A substance waits for a push or pull, under its own bar.
    s.TapText(Substance::objectType.DisplayName(t));
    // Choosing a substance creates nothing yet; it is only kept on the editor, and its bar appears
    // in the next frame.
    ASSERT_NE(s.editor->substanceToCreate, nullptr);
    s.Frame();
    ASSERT_NE(GUIPanel::GUIObject()->GetComponent<CreateSubstanceGUI>(), nullptr);
    EXPECT_TRUE(s.ShowsText(std::string(t.CreateSubstanceInstruction())));
    s.TapControl(BarIcon(icons.close));
    EXPECT_EQ(s.editor->substanceToCreate, nullptr) << "closing drops the waiting substance";
    s.Frame();
    EXPECT_EQ(GUIPanel::GUIObject()->GetComponent<CreateSubstanceGUI>(), nullptr);

    // An object template is placed at once, on the selected face.
    s.editor->SelectFace({0, 0, 0}, 3);
    s.Frame();
    s.TapControl(BarIcon(icons.create));
    // The first picker closed with its choice, so the pointer is fetched again and not reused.
    picker = GUIPanel::GUIObject()->GetComponent<TypePickerGUI>();
    ASSERT_NE(picker, nullptr);
    picker->categories = standIns;
    s.Frame();
    // The picker opens on the first tab, so the object tab has to be tapped before its type is on
    // screen.
    s.TapText(std::string(t.ObjectName()));
    s.TapText(BallObject::objectType.DisplayName(t));
    // Exactly one object: the ball was placed, and the dropped substance left none behind.
    EXPECT_EQ(s.editor->IterateObjects().Size(), 1u);
}

}  // namespace
}  // namespace zx::testing
