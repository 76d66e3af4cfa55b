// The paint panel: composes a face's paint from a material layer and an overlay layer with an
// orientation (quarter turns and mirror), shows a preview and the recent paints, and hands every
// effective change to its handler, so that the world follows the panel while it is open.
//
// The opener adds it and sets `voxelArray`, `handler` and `paint`. It embeds a material selector
// for the layer being edited; its own Done button closes it, and however it closes, its paint
// goes to the front of the recent paints.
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
    /// The orientation changes of the four transform buttons.
    static constexpr uint8_t ROTATE_LEFT = 3, ROTATE_RIGHT = 1, FLIP_HORIZONTAL = 5, FLIP_VERTICAL = 7;
    /// Newest first; shared by every paint panel of the run, never stored.
    static inline std::vector<VoxelFace> recentPaints;

    std::function<void(const VoxelFace&)> handler;
    VoxelFace paint;
    Handle<VoxelArrayEditor> voxelArray;
    /// 0: the material layer; 1: the overlay layer.
    int selectedLayer = 0;
    Handle<MaterialSelectorGUI> materialSelector;

    /// Turns or mirrors the paint by an orientation byte, relative to how it is shown now.
    void Orient(uint8_t change);
    /// Hands a copy of the paint to the handler, unless it has neither material nor overlay.
    void PaintChanged();
    /// Replaces the embedded selector by one for the current layer.
    void UpdateMaterialSelector();
    /// Switches to the material layer and paints it with the sky, for the painting tutorial.
    void TutorialShowSky();
    /// Takes recent paint `index`, copying its custom textures into this world when they are
    /// another world's.
    void ChooseRecentPaint(size_t index);
    /// Draws the material and then the overlay of a paint into a rectangle, oriented.
    static void DrawPaint(const VoxelFace& paint, Rect rect);
    /// The texture directions along a preview's right and up edges for an orientation byte.
    static void OrientationAxes(uint8_t orientation, Vec2& u, Vec2& v);
    /// Puts a closed panel's paint at the front of the recent paints.
    static void RememberPaint(const VoxelFace& paint);

protected:
    void Start() override;
    void OnDestroy() override;
    Rect GetRect(Rect safeRect, Rect screenRect) override;
    void WindowGUI() override;

private:
    void TopRows();
};

}  // namespace zx
