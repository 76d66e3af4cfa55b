// Bevel mode: a top bar with the selection buttons, the selection's size or an instruction, and
// Done; it opens the bevel panel on the left and closes it again when it ends. While it is open
// the touch listener selects edges.
#pragma once

#include "base/Handle.h"
#include "panels/bars/ActionBarGUI.h"

namespace zx {

class BevelGUI;

class BevelActionBarGUI final : public ActionBarGUI {
public:
    Handle<BevelGUI> bevelGUI;

protected:
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;
    void WindowGUI() override;
};

}  // namespace zx
