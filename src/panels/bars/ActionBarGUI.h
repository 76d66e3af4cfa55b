// The editor's top bar: close, apply and clear selection, paint, create, play, and an overflow
// menu (help, world properties, the select submenu, bevel mode, revert), with one short label:
// the distance of a handle drag, a mode's instruction, or the selection's size. It is also the
// base of the mode bars, which replace it on screen while they are open.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "base/Handle.h"
#include "base/Math.h"
#include "ui/ActionBarControls.h"
#include "ui/GUIPanel.h"

namespace zx {

class EditorFile;
class TouchListener;
class VoxelArrayEditor;

class ActionBarGUI : public TopPanelGUI {
public:
    Handle<VoxelArrayEditor> voxelArray;
    /// Only the main bar has one.
    Handle<EditorFile> editorFile;
    Handle<TouchListener> touchListener;

    /// Opens the help screen on this editor; the scene hands it in, as help lives above panels.
    static inline std::function<void(SceneObject& host, Handle<VoxelArrayEditor>, Handle<TouchListener>)> openHelp;

protected:
    const gui::Style& GetStyle() override;
    void WindowGUI() override;

    /// Apply selection while something is add-selected, clear selection while something is stored.
    void SelectionGUI();
    /// Paint and create buttons while something is selected, and the label; `message` may be empty.
    void EditGUI(std::string_view message = {});
    /// "3x2" for a box of 3 by 0 by 2: zero components skipped, halves rounded to even.
    static std::string SelectionString(Vec3 size);

private:
    void OpenPaint();
    /// The type picker of new substances and objects.
    void OpenCreate();
    void BuildOverflowMenu();
    /// The select submenu, beside the overflow menu.
    void BuildSelectMenu();
};

}  // namespace zx
