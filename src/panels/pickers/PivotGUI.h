// Picks a substance's pivot: min, centre or max on each axis, named by compass directions beside a
// compass that turns with the camera. Every change goes to the handler at once; closing reports
// nothing.
#pragma once

#include <functional>

#include "ui/GUIPanel.h"
#include "world/store/Substance.h"

namespace zx {

class PivotGUI final : public GUIPanel {
public:
    Pivot value;
    /// Receives the pivot after every change.
    std::function<void(Pivot)> handler;

protected:
    void OnEnable() override;
    Rect GetRect(Rect safeRect, Rect screenRect) override;
    void WindowGUI() override;
};

}  // namespace zx
