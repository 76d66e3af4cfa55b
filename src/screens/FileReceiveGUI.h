// The file-receive screen: asks for a name, imports the received file as a new world and opens it
// in the editor, or returns to the main menu. There is no second try: every way out marks the
// file used, so it is not offered again.
#pragma once

#include <string>

#include "ui/GUIPanel.h"

namespace zx {

class FileReceiveGUI : public GUIPanel {
public:
    bool openingWorld = false;  // the import succeeded and the editor is on its way

protected:
    void OnEnable() override;
    void Start() override;
    Rect GetRect(Rect safeRect, Rect screenRect) override;
    const gui::Style& GetStyle() override;
    void WindowGUI() override;
    void OnDestroy() override;

private:
    void ImportWorld(const std::string& name);
    /// A message whose answer, however given, closes the screen.
    void FailWith(std::string message);
};

}  // namespace zx
