// A long text in a scrolling box with an OK button. `closeHandler` is called once when the box
// closes, however it closes; not when the scene ends.
#pragma once

#include <functional>
#include <string>

#include "ui/GUIPanel.h"

namespace zx {

class LargeMessageGUI : public GUIPanel {
public:
    std::string message;
    std::function<void()> closeHandler;

    static LargeMessageGUI& ShowLargeMessageDialog(SceneObject& object, std::string message);

protected:
    Rect GetRect(Rect safeRect, Rect screenRect) override;
    const gui::Style& GetStyle() override;
    void WindowGUI() override;
    void OnDestroy() override;
};

}  // namespace zx
