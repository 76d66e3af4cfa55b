// The paint panel: composes a face's paint from a material layer and an overlay layer with an
// orientation (quarter turns and mirror), shows a preview and the recent paints, and hands every
// effective change to its handler.
#pragma once

#include <functional>
#include <vector>

#include "base/Handle.h"
#include "ui/GUIPanel.h"
#include "world/voxels/VoxelFace.h"

namespace zx {

class MaterialSelectorGUI;
class VoxelArrayEditor;

class PaintGUI final : public GUIPanel {
public:
    static constexpr int PREVIEW_SIZE = 224;
    static constexpr int NUM_RECENT_PAINTS = 5;
    static constexpr int RECENT_PREVIEW_SIZE = 96;
    static constexpr int RECENT_MARGIN = 12;
    static constexpr int COARSE_SIN[4] = {0, 1, 0, -1};
    static constexpr int COARSE_COS[4] = {1, 0, -1, 0};
    /// Newest first; shared by every paint panel of the run, never stored.
    static inline std::vector<VoxelFace> recentPaints;

    std::function<void(const VoxelFace&)> handler;
    VoxelFace paint;
    Handle<VoxelArrayEditor> voxelArray;
    /// 0: the material layer; 1: the overlay layer.
    int selectedLayer = 0;
    Handle<MaterialSelectorGUI> materialSelector;

protected:
    Rect GetRect(Rect safeRect, Rect screenRect) override;
    void WindowGUI() override;
};

}  // namespace zx
