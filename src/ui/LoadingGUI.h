// The box that says a world is loading. Held open and focused; the loader destroys it.
#pragma once

#include "ui/GUIPanel.h"

namespace zx {

class LoadingGUI : public GUIPanel {
protected:
    void OnEnable() override;
    Rect GetRect(Rect safeRect, Rect screenRect) override;
    void WindowGUI() override;
};

}  // namespace zx
