// Picks one of the eight entity tags, or (in multiple mode) a set of them. In multiple mode the
// set goes to the handler when the picker closes, however it is closed.
#pragma once

#include <cstdint>
#include <functional>

#include "ui/GUIPanel.h"

namespace zx {

class TagPickerGUI final : public GUIPanel {
public:
    /// A tag (single mode) or a tag bit set (multiple mode).
    std::function<void(uint8_t)> handler;
    bool multiple = false;
    /// Bit t set: tag t is shown pressed.
    uint8_t multiSelection = 0;

protected:
    void Start() override;
    void OnDestroy() override;
    Rect GetRect(Rect safeRect, Rect screenRect) override;
    void WindowGUI() override;

private:
    /// One tag's button: picks it (single mode) or flips it (multiple mode).
    void TagButton(uint8_t tag);
};

}  // namespace zx
