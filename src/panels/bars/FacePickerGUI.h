// The pick-by-tap bar: waits for the user to tap a face or an object, runs its action once, and
// closes. While it is open the properties panel stays shut.
#pragma once

#include <functional>
#include <string>

#include "panels/bars/ActionBarGUI.h"

namespace zx {

class FacePickerGUI final : public ActionBarGUI {
public:
    std::string message;
    /// Run once, when something is picked; it reads the pick from the editor's selection.
    std::function<void()> pickAction;
    /// Only a face counts as a pick.
    bool onlyFaces = false;
    /// Clear the stored selection when the mode starts.
    bool clearStoredSelection = true;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;
    void WindowGUI() override;
};

}  // namespace zx
