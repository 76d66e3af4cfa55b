// Draw selection: while this bar is open, a finger paints a selection over faces instead of
// starting a box. The bar offers clear selection, paint and create, and Done.
#pragma once

#include "panels/bars/ActionBarGUI.h"

namespace zx {

class DrawSelectGUI final : public ActionBarGUI {
protected:
    void Start() override;
    void OnDestroy() override;
    void WindowGUI() override;
};

}  // namespace zx
