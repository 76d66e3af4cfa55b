// Chooses a material, an overlay or a sky from the asset pack by category, the world's custom
// textures, or another world's; recolours a pack material on its colour page; makes, imports,
// edits and deletes custom textures.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "base/Handle.h"
#include "engine/render/Color.h"
#include "ui/GUIPanel.h"
#include "world/pack/PackConfigs.h"
#include "world/voxels/VoxelFace.h"

namespace zx {

class ColorPickerGUI;
class VoxelArrayEditor;

class MaterialSelectorGUI final : public GUIPanel {
public:
    static constexpr int NUM_COLUMNS = 4;
    static constexpr int NUM_COLUMNS_ROOT = 6;
    static constexpr int TEXTURE_MARGIN = 20;
    enum class Page : int { TEXTURE = 0, COLOR = 1 };

    std::function<void(MaterialRef)> handler;
    MaterialType materialType = MaterialType::Material;
    bool isOverlay = false;
    bool allowNullMaterial = false;
    bool customTextureBase = false;
    /// The current choice, shown pressed; set by the opener.
    MaterialRef highlightMaterial;
    Handle<VoxelArrayEditor> voxelArray;

protected:
    void Start() override;
    Rect GetRect(Rect safeRect, Rect screenRect) override;
    void WindowGUI() override;
};

/// Chooses a model of the asset pack by category, with thumbnails.
class ModelSelectorGUI final : public GUIPanel {
public:
    std::function<void(const std::string&)> handler;
    /// The current model's name, set by the opener.
    std::string selectedModel;

protected:
    Rect GetRect(Rect safeRect, Rect screenRect) override;
    void WindowGUI() override;
};

}  // namespace zx
