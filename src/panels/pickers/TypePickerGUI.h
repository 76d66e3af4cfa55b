// Picks a type from tabs of type descriptors: each entry shows the type's icon, name and short
// description, and unfolds its long description on request. Used to create objects and
// substances, to change a sensor, and inside the new-behavior and filter pickers.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ui/GUIPanel.h"
#include "world/properties/PropertiesObjectType.h"

namespace zx {

class TypePickerGUI final : public GUIPanel {
public:
    std::function<void(const PropertiesObjectType&)> handler;
    std::vector<std::vector<const PropertiesObjectType*>> categories;
    std::vector<std::string> categoryNames;
    int selectedCategory = 0;
    const PropertiesObjectType* showHelp = nullptr;

    /// The entries' short and long descriptions: word-wrapped labels without padding.
    static const gui::Style& DescriptionStyle();
    static const gui::Style& HelpIconStyle();

protected:
    Rect GetRect(Rect safeRect, Rect screenRect) override;
    void WindowGUI() override;

private:
    // The behavior picker draws this picker's content inside its own window.
    friend class NewBehaviorGUI;
};

/// A type's long description in a panel of its own.
class TypeInfoGUI final : public GUIPanel {
public:
    const PropertiesObjectType* type = nullptr;

protected:
    Rect GetRect(Rect safeRect, Rect screenRect) override;
    void WindowGUI() override;
};

}  // namespace zx
