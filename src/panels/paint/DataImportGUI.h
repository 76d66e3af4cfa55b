// Takes an embedded item (a sound) from another world of the world folder, or from a file handed
// to the app while the dialog is open, with a preview of each item.
#pragma once

#include <functional>
#include <memory>

#include "ui/GUIPanel.h"
#include "world/properties/AudioPlayer.h"
#include "world/properties/PropertyGUI.h"

namespace zx {

class EmbeddedData;

class DataImportGUI final : public GUIPanel {
public:
    EmbeddedDataType type{};
    std::function<void(std::shared_ptr<EmbeddedData>)> dataAction;
    /// When set, each item gets a preview button.
    AudioPlayerFactory playerFactory;

protected:
    Rect GetRect(Rect safeRect, Rect screenRect) override;
    void WindowGUI() override;
};

}  // namespace zx
