// Picks a behavior's target: a direction (world or local axes, or random), an object picked in
// the 3D view, or no target.
#pragma once

#include <functional>
#include <string>

#include "base/Handle.h"
#include "ui/GUIPanel.h"
#include "world/entities/Target.h"

namespace zx {

class VoxelArrayEditor;

class TargetGUI final : public GUIPanel {
public:
    std::function<void(const Target&)> handler;
    Handle<VoxelArrayEditor> voxelArray;
    bool allowObjectTarget = true;
    bool allowNullTarget = false;
    bool allowVertical = true;
    bool alwaysWorld = false;
    bool allowRandom = true;
    /// Caption and icon of the no-target button; the "Any" text and the help icon when empty.
    std::string nullTargetName;
    gui::Image nullTargetIcon;
    /// 0: world axes; 1: local axes.
    int localState = 0;

    /// Hands a direction target to the handler, in local axes when they are chosen, and closes.
    void SelectDirection(int8_t direction);
    /// Draws the compass in `rect`, turned with the editor camera's yaw so that its N points the
    /// way +Z lies on screen.
    static void DrawCompass(Rect rect);

protected:
    Rect GetRect(Rect safeRect, Rect screenRect) override;
    void WindowGUI() override;

private:
    void DirectionButtons();
    /// Calls the handler with `target`, then closes.
    void Answer(const Target& target);
};

}  // namespace zx
