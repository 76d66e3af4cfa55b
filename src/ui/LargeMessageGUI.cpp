#include "ui/LargeMessageGUI.h"

#include "engine/gui/Controls.h"
#include "engine/gui/Scopes.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "ui/GUIUtils.h"

namespace zx {

LargeMessageGUI& LargeMessageGUI::ShowLargeMessageDialog(SceneObject& object, std::string message) {
    auto& box = object.AddComponent<LargeMessageGUI>();
    box.message = std::move(message);
    return box;
}

Rect LargeMessageGUI::GetRect(Rect safeRect, Rect) {
    Vec2 c = safeRect.Center();
    return GUIUtils::CenterRect(c.x, c.y, safeRect.width * 0.6f, safeRect.height * 0.6f, 1280, 800);
}

const gui::Style& LargeMessageGUI::GetStyle() {
    // The window of the skin, in the colour of its buttons, so that it stands out from dialogs.
    static const gui::Style dialogStyle = [] {
        gui::Style s = guiSkin.window;
        s.normal.background = guiSkin.button.normal.background;
        return s;
    }();
    return dialogStyle;
}

void LargeMessageGUI::WindowGUI() {
    {
        gui::ScrollView view(scroll, {}, {.expandHeight = true});
        gui::Label(message, GUIUtils::LabelWordWrapped());
        gui::FlexibleSpace();
    }
    gui::Space(12);
    // The box is in the buttons' colour, so its one button is drawn in the accent.
    if (GUIUtils::HighlightedButton(StringSet().Ok(), StyleSet().buttonSmall)) Destroy();
}

void LargeMessageGUI::OnDestroy() {
    if (GetScene().TearingDown()) return;
    if (closeHandler) closeHandler();
}

}  // namespace zx
