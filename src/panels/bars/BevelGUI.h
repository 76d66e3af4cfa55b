// The bevel panel of bevel mode: the shape and the size of the selected edges' bevel, as two
// grids of icons. A choice applies at once to every selected edge; selecting other edges shows
// their bevel. While it is open the touch listener selects edges; both selections are cleared
// when it opens and when it closes.
#pragma once

#include "base/Handle.h"
#include "ui/GUIPanel.h"
#include "world/voxels/VoxelEdge.h"

namespace zx {

class TouchListener;
class VoxelArrayEditor;

class BevelGUI final : public LeftPanelGUI {
public:
    static constexpr float WIDTH = 540;

    Handle<VoxelArrayEditor> voxelArray;
    Handle<TouchListener> touchListener;
    /// The bevel shown, and applied on a change.
    VoxelEdge voxelEdge;

protected:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    Rect GetRect(Rect safeRect, Rect screenRect) override;
    void WindowGUI() override;

private:
    /// Edge selection, starting from nothing; each half waits for its reference.
    void EnterEdgeMode();
};

}  // namespace zx
