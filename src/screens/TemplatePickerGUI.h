// Asks which kind of world to make, indoor or floating, with two large picture buttons. The
// opener sets `handler`, which is called once with the index chosen (0 indoor, 1 floating) as the
// panel closes; a panel closed without a choice calls nothing.
#pragma once

#include <functional>
#include <vector>

#include "ui/GUIPanel.h"

namespace zx {

class TemplatePickerGUI : public GUIPanel {
public:
    std::function<void(int)> handler;

    /// The picture-button style: the skin's small button with the picture above the text. The
    /// menu's welcome box draws its buttons with it too.
    static const gui::Style& ButtonStyle();

protected:
    void Start() override;
    Rect GetRect(Rect safeRect, Rect screenRect) override;
    void WindowGUI() override;

private:
    std::vector<gui::Content> options_;
};

}  // namespace zx
