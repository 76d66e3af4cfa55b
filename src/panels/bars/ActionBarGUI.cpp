/*
 * Draws the editor's action bar and opens the panels and menus behind its buttons. WindowGUI lays
 * out a single row and calls SelectionGUI and EditGUI for the parts that depend on the selection.
 * Panels are added as components to the bar's own object and are given the bar's editor and, where
 * they use it, its touch listener. Their handlers run after the call that made them has returned,
 * so they capture handles, resolve them when called, and do nothing if the target is gone.
 */
#include "panels/bars/ActionBarGUI.h"

#include <cmath>
#include <cstdio>

#include "editor/VoxelArrayEditor.h"
#include "editor/file/EditorFile.h"
#include "editor/input/TouchListener.h"
#include "editor/input/TransformAxis.h"
#include "engine/gui/Controls.h"
#include "engine/gui/Scopes.h"
#include "engine/scene/SceneObject.h"
#include "game/GameScripts.h"
#include "panels/bars/BevelActionBarGUI.h"
#include "panels/bars/DrawSelectGUI.h"
#include "panels/bars/FacePickerGUI.h"
#include "panels/paint/PaintGUI.h"
#include "panels/pickers/EntityPickerGUI.h"
#include "panels/pickers/TagPickerGUI.h"
#include "panels/pickers/TypePickerGUI.h"
#include "panels/properties/PropertiesGUI.h"
#include "ui/DialogGUI.h"
#include "ui/GUIUtils.h"
#include "ui/OverflowMenuGUI.h"
#include "ui/TutorialHighlight.h"
#include "world/entities/ObjectEntity.h"
#include "world/store/Substance.h"
#include "world/store/WorldProperties.h"

namespace zx {

namespace {

/// A number in its shortest plain form, as the device writes numbers: 1, 0.5, 2.5.
std::string GeneralNumber(float value) {
    char text[32];
    // %g keeps up to six significant digits and drops trailing zeros; its longest result for a
    // float is far shorter than the buffer.
    std::snprintf(text, sizeof text, "%g", double(value));
    return GUIUtils::DeviceNumber(text);
}

}  // namespace

const gui::Style& ActionBarGUI::GetStyle() {
    // The buttons carry their own backgrounds: the bar itself is see-through.
    return gui::Style::None();
}

void ActionBarGUI::WindowGUI() {
    const GUIIconSet& icons = IconSet();
    // Lives until the method returns, so the overflow button, drawn after the clipped block has
    // closed, still belongs to the same row.
    gui::Row row;
    {
        // What does not fit is cut off, but the overflow button always shows.
        GUIUtils::Clipped clipped(true);
        if (ActionBarButton(icons.close))
            if (EditorFile* file = editorFile.Get()) file->Close();
        SelectionGUI();
        EditGUI();
        // Together with the space EditGUI puts before its label, this leaves the label between two
        // stretches of free space and pushes play toward the far end.
        gui::FlexibleSpace();
        if (ActionBarButton(icons.play))
            if (EditorFile* file = editorFile.Get()) file->Play();
    }
    // The highlight for the bevel step sits on the overflow button because the bevel tool is
    // opened from that menu.
    TutorialHighlightScope highlight("bevel");
    if (ActionBarButton(icons.overflow)) BuildOverflowMenu();
}

void ActionBarGUI::SelectionGUI() {
    VoxelArrayEditor* editor = voxelArray.Get();
    if (!editor) return;
    const GUIIconSet& icons = IconSet();
    if (editor->SomethingIsAddSelected() && ActionBarButton(icons.applySelection)) editor->StoreSelection();
    if (editor->SomethingIsStoredSelected() && ActionBarButton(icons.clearSelection)) {
        // Both selections have to go: clearing only the stored one would leave the current
        // selection standing.
        editor->ClearStoredSelection();
        editor->ClearSelection();
    }
}

// Draws the paint and create buttons and a label for the current selection. With nothing selected
// there are no buttons, and a message, if given, is the only thing shown.
void ActionBarGUI::EditGUI(std::string_view message) {
    VoxelArrayEditor* editor = voxelArray.Get();
    if (!editor || !editor->SomethingIsSelected()) {
        if (!message.empty()) {
            gui::FlexibleSpace();
            ActionBarLabel(message);
        }
        return;
    }
    const GUIIconSet& icons = IconSet();
    const bool faces = editor->FacesAreSelected();

    {
        TutorialHighlightScope highlight("paint");
        if (ActionBarButton(icons.paint)) OpenPaint();
    }
    if (faces) {
        TutorialHighlightScope highlight("create object");
        if (ActionBarButton(icons.create)) OpenCreate();
    }
    gui::FlexibleSpace();

    std::string label;
    TouchListener* touch = touchListener.Get();
    // Null unless a move is under way and the axis being dragged is a MoveAxis; other drags fall
    // through to the ordinary label.
    auto* moving = touch && touch->currentTouchOperation == TouchListener::TouchOperation::MOVE
                       ? dynamic_cast<MoveAxis*>(touch->movingAxis.Get())
                       : nullptr;
    // The label's sources in order of priority: distance moved, message, selection size. A drag
    // that has not yet moved a step still shows the message or size. The sign is dropped, so a
    // count of -2 reads 2.
    if (moving && moving->moveCount != 0)
        label = GeneralNumber(std::abs(moving->moveCount));
    else if (!message.empty())
        label = message;
    else if (faces)
        label = SelectionString(editor->selectionBounds.Size());
    // With only objects selected, no message and no move, the text is empty.
    ActionBarLabel(label);
}

// Joins the rounded extents of the axes that are not zero, in x, y, z order. A size of (3, 0, 2)
// gives 3 and 2 with the separator between them, and a size of zero on all axes gives an empty
// string. Halves go to the even side: 2.5 reads 2 and 3.5 reads 4.
std::string ActionBarGUI::SelectionString(Vec3 size) {
    std::string text;
    for (int axis = 0; axis < 3; axis++) {
        if (size[axis] == 0) continue;
        if (!text.empty()) text += StringSet().DimensionSeparator();
        // The default rounding mode takes halves to the even neighbour.
        text += std::to_string(int(std::nearbyint(size[axis])));
    }
    return text;
}

void ActionBarGUI::OpenPaint() {
    VoxelArrayEditor* editor = voxelArray.Get();
    if (!editor) return;
    auto& paint = Object().AddComponent<PaintGUI>();
    paint.voxelArray = voxelArray;
    // The panel starts from the paint of the current selection.
    paint.paint = editor->GetSelectedPaint();
    // Called when a paint is chosen, so it acts on the faces selected at that moment, not on those
    // selected when the panel opened.
    paint.handler = [editorHandle = voxelArray](const VoxelFace& chosen) {
        if (VoxelArrayEditor* e = editorHandle.Get()) e->PaintSelectedFaces(chosen);
    };
}

// Opens a type picker whose choice is either a substance, which needs a further step by the user,
// or an object, which is placed at once.
void ActionBarGUI::OpenCreate() {
    const GUIStringSet& strings = StringSet();
    auto& picker = Object().AddComponent<TypePickerGUI>();
    picker.title = strings.CreateObjectTitle();
    picker.categoryNames = {std::string(strings.SubstanceName()), std::string(strings.ObjectName())};
    // Must stay in the same order as categoryNames, since a list and its name are matched by
    // position.
    picker.categories = {GameScripts::EntityTemplates(), GameScripts::ObjectTemplates()};
    // Captures the scene object's handle in place of `this`, so a choice still works if the bar
    // component itself has been removed.
    picker.handler = [editorHandle = voxelArray, touch = touchListener,
                      host = Handle<SceneObject>(&Object())](const PropertiesObjectType& type) {
        VoxelArrayEditor* editor = editorHandle.Get();
        if (!editor) return;
        std::shared_ptr<PropertiesObject> made = type.Create();
        if (auto substance = std::dynamic_pointer_cast<Substance>(made)) {
            // Handed to the editor before the creation bar is added, so the bar finds the
            // substance waiting.
            editor->substanceToCreate = substance;
            if (SceneObject* object = host.Get()) {
                auto& bar = object->AddComponent<CreateSubstanceGUI>();
                bar.voxelArray = editorHandle;
                bar.touchListener = touch;
            }
        } else if (auto obj = std::dynamic_pointer_cast<ObjectEntity>(made)) {
            editor->PlaceObject(obj);
        }
    };
}

// Builds the main overflow menu. Each entry runs when it is tapped, possibly after the bar has
// gone, so it looks the bar up through `self` first.
void ActionBarGUI::BuildOverflowMenu() {
    const GUIStringSet& strings = StringSet();
    const GUIIconSet& icons = IconSet();
    Handle<ActionBarGUI> self(this);
    auto& menu = Object().AddComponent<OverflowMenuGUI>();
    menu.items = {
        {std::string(strings.OpenHelp()), icons.help,
         [self] {
             // openHelp is a hook that may be unset; the entry then does nothing.
             if (ActionBarGUI* bar = self.Get(); bar && openHelp)
                 openHelp(bar->Object(), bar->voxelArray, bar->touchListener);
         }},
        {std::string(strings.OpenWorldProperties()), icons.world,
         [self] {
             ActionBarGUI* bar = self.Get();
             if (!bar) return;
             // Looks up the properties panel already on the object, where the other entries add a
             // new component. Without that panel there is nothing to show the world in.
             auto* properties = bar->Object().GetComponent<PropertiesGUI>();
             VoxelArrayEditor* editor = bar->voxelArray.Get();
             if (!properties || !editor) return;
             properties->normallyOpen = true;
             // Points the panel at the world itself, which is not part of the selection.
             properties->specialSelection = editor->world;
         }},
        {std::string(strings.SelectSubmenu()), icons.select,
         [self] {
             if (ActionBarGUI* bar = self.Get()) bar->BuildSelectMenu();
         },
         true},
        {std::string(strings.OpenBevel()), icons.bevel,
         [self] {
             ActionBarGUI* bar = self.Get();
             if (!bar) return;
             auto& bevel = bar->Object().AddComponent<BevelActionBarGUI>();
             bevel.voxelArray = bar->voxelArray;
             bevel.touchListener = bar->touchListener;
         }},
        {std::string(strings.RevertChanges()), icons.undo,
         [self] {
             ActionBarGUI* bar = self.Get();
             if (!bar) return;
             const GUIStringSet& s = StringSet();
             auto& dialog = bar->Object().AddComponent<DialogGUI>();
             dialog.title = s.AreYouSure();
             dialog.message = s.ConfirmRevertWorldChanges();
             dialog.yesButtonText = std::string(s.Yes());
             dialog.noButtonText = std::string(s.No());
             // Reverting happens only through this handler; no handler is set for the other
             // button, so declining leaves the file alone. It holds the file's handle directly and
             // does not need the bar.
             dialog.yesButtonHandler = [file = bar->editorFile] {
                 if (EditorFile* f = file.Get()) f->Revert();
             };
         }},
    };
}

// Builds the second-level menu of selection tools. Some entries open a mode that waits for a pick,
// while the two connection entries act on the editor straight away.
void ActionBarGUI::BuildSelectMenu() {
    const GUIStringSet& strings = StringSet();
    const GUIIconSet& icons = IconSet();
    Handle<ActionBarGUI> self(this);
    // Every mode opened here works on this bar's editor and listener.
    auto open = [self]<class T>(std::type_identity<T>) -> T* {
        // The type_identity argument carries no data; it only lets a caller name the panel type T.
        // The result is null when the bar or its editor is gone, so callers that set up the panel
        // further must check it.
        ActionBarGUI* bar = self.Get();
        if (!bar || !bar->voxelArray) return nullptr;
        auto& panel = bar->Object().AddComponent<T>();
        panel.voxelArray = bar->voxelArray;
        panel.touchListener = bar->touchListener;
        return &panel;
    };
    auto& menu = Object().AddComponent<OverflowMenuGUI>();
    // Marks this menu as one level below the main one, which leaves depth at its default.
    menu.depth = 1;
    menu.items = {
        {std::string(strings.SelectDraw()), icons.draw, [open] { open(std::type_identity<DrawSelectGUI>()); }},
        {std::string(strings.SelectWithPaint()), icons.paint,
         [open] {
             FacePickerGUI* picker = open(std::type_identity<FacePickerGUI>());
             if (!picker) return;
             picker->message = StringSet().SelectWithPaintInstruction();
             picker->clearStoredSelection = false;
             picker->pickAction = [editorHandle = picker->voxelArray] {
                 VoxelArrayEditor* editor = editorHandle.Get();
                 if (!editor) return;
                 // The paint has to be read before the selection is cleared, because it comes from
                 // the face just picked.
                 VoxelFace paint = editor->GetSelectedPaint();
                 editor->ClearSelection();
                 // An empty paint matches nothing here: the selection just stays cleared.
                 if (!paint.IsEmpty()) editor->SelectAllWithPaint(paint);
             };
         }},
        {std::string(strings.SelectFillPaint()), icons.fill,
         [open] {
             FacePickerGUI* picker = open(std::type_identity<FacePickerGUI>());
             if (!picker) return;
             picker->message = StringSet().SelectFillPaintInstruction();
             picker->onlyFaces = true;
             picker->clearStoredSelection = false;
             picker->pickAction = [editorHandle = picker->voxelArray] {
                 // Unlike the paint entry above, this does not clear the selection first: the call
                 // names no starting face, so the fill has only the editor's own selection to go
                 // by.
                 if (VoxelArrayEditor* editor = editorHandle.Get()) editor->FillSelectPaint();
             };
         }},
        {std::string(strings.SelectWithTag()), icons.entityTag,
         [self] {
             ActionBarGUI* bar = self.Get();
             if (!bar) return;
             // Added directly and not through `open`, as this picker is given no editor or touch
             // listener; the handler carries the editor's handle.
             auto& picker = bar->Object().AddComponent<TagPickerGUI>();
             picker.title = StringSet().SelectWithTagTitle();
             picker.handler = [editorHandle = bar->voxelArray](uint8_t tag) {
                 VoxelArrayEditor* editor = editorHandle.Get();
                 if (!editor) return;
                 // The tagged entities replace the current selection and are not added to it.
                 editor->ClearSelection();
                 editor->SelectAllWithTag(tag);
             };
         }},
        {std::string(strings.SelectOutgoingConnections()), icons.outgoing,
         [self] {
             if (ActionBarGUI* bar = self.Get())
                 if (VoxelArrayEditor* editor = bar->voxelArray.Get()) editor->SelectOutgoingConnections();
         }},
        {std::string(strings.SelectIncomingConnections()), icons.incoming,
         [self] {
             if (ActionBarGUI* bar = self.Get())
                 if (VoxelArrayEditor* editor = bar->voxelArray.Get()) editor->SelectIncomingConnections();
         }},
    };
}

}  // namespace zx
