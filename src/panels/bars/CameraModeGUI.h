// The camera-mode button in the lower right corner of the editor: shows whether a two-finger
// drag orbits or pans, and switches between them. Three fingers always do the other one.
#pragma once

#include "base/Handle.h"
#include "ui/GUIPanel.h"

namespace zx {

class TouchListener;

class CameraModeGUI final : public GUIPanel {
public:
    Handle<TouchListener> touchListener;

protected:
    void OnEnable() override;
    Rect GetRect(Rect safeRect, Rect screenRect) override;
    const gui::Style& GetStyle() override;
    void WindowGUI() override;
};

}  // namespace zx
