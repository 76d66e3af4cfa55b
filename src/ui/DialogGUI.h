// A message with up to two buttons. A click calls that button's handler and closes the dialog;
// a dialog dismissed otherwise (a tap outside, the back key, its opener) answers No when it has
// a No button, else OK. At most one handler is called, once; none when the scene ends.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "ui/GUIPanel.h"

namespace zx {

class DialogGUI : public GUIPanel {
public:
    std::string message;
    std::optional<std::string> yesButtonText, noButtonText;
    std::function<void()> yesButtonHandler, noButtonHandler;

    /// Opens a message with an OK button on `object`.
    static DialogGUI& ShowMessageDialog(SceneObject& object, std::string message);

protected:
    Rect GetRect(Rect safeRect, Rect screenRect) override;
    void WindowGUI() override;
    void OnDestroy() override;

private:
    void Answer(const std::function<void()>& handler);

    bool calledHandler_ = false;
};

}  // namespace zx
