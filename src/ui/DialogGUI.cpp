/*
 * Shows a message with up to two answer buttons and makes sure that at most one handler runs,
 * once. A click goes through Answer, which calls the handler and destroys the dialog; a dialog
 * destroyed any other way is settled in OnDestroy.
 */
#include "ui/DialogGUI.h"

#include "engine/gui/Controls.h"
#include "engine/gui/Scopes.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "ui/GUIUtils.h"

namespace zx {

DialogGUI& DialogGUI::ShowMessageDialog(SceneObject& object, std::string message) {
    auto& dialog = object.AddComponent<DialogGUI>();
    dialog.message = std::move(message);
    dialog.yesButtonText = std::string(StringSet().Ok());
    return dialog;
}

Rect DialogGUI::GetRect(Rect safeRect, Rect) {
    Vec2 c = safeRect.Center();
    return {c.x - 288, c.y - 162, 576, 0};
}

void DialogGUI::Answer(const std::function<void()>& handler) {
    if (calledHandler_) return;
    // Set before the handler runs, so neither a handler that destroys the dialog nor the Destroy
    // below leads to a second answer.
    calledHandler_ = true;
    if (handler) handler();
    Destroy();
}

void DialogGUI::WindowGUI() {
    gui::Label(message, GUIUtils::LabelWordWrapped());
    gui::Space(32);
    gui::Row row;
    const GUIStyleSet& styles = StyleSet();
    if (yesButtonText && gui::Button(GUIUtils::PadContent(*yesButtonText, IconSet().done), styles.buttonSmall))
        Answer(yesButtonHandler);
    if (noButtonText && gui::Button(GUIUtils::PadContent(*noButtonText, IconSet().x), styles.buttonSmall))
        Answer(noButtonHandler);
}

void DialogGUI::OnDestroy() {
    // A scene that ends takes its dialogs with it: that is nobody's answer.
    if (calledHandler_ || GetScene().TearingDown()) return;
    calledHandler_ = true;
    // Closing without a click counts as no when there is a no button, otherwise as yes, so a plain
    // message still reports back.
    if (noButtonText) {
        if (noButtonHandler) noButtonHandler();
    } else if (yesButtonText) {
        if (yesButtonHandler) yesButtonHandler();
    }
}

}  // namespace zx
