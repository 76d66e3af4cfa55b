// Chooses a material, an overlay or a sky from the asset pack by category, the world's custom
// textures, or another world's; recolours a pack material on its colour page; makes, imports,
// edits and deletes custom textures.
//
// Every choice goes to `handler` at once and the selector stays open. Opened as a panel of its
// own (a material property), the opener sets `title` and the fields below; embedded (the paint
// panel), the owner adds it to its own object, disables it at once, sets it up, calls Start and
// draws it through WindowGUI inside its own window.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "base/Handle.h"
#include "engine/render/Color.h"
#include "ui/GUIPanel.h"
#include "world/pack/AssetPack.h"
#include "world/pack/PackConfigs.h"
#include "world/voxels/VoxelFace.h"

namespace zx {

class ColorPickerGUI;
class CustomTexture;
class VoxelArrayEditor;

class MaterialSelectorGUI final : public GUIPanel {
public:
    static constexpr int NUM_COLUMNS = 4;
    static constexpr int NUM_COLUMNS_ROOT = 6;
    static constexpr int TEXTURE_MARGIN = 20;
    enum class Page : int { TEXTURE = 0, COLOR = 1 };
    using ColorStyle = pack::AssetPack::ColorStyle;

    /// Texts of the two special categories, in the text set active when the panel is made.
    const std::string CUSTOM_CATEGORY{StringSet().CustomTextureCategory()};
    const std::string WORLD_LIST_CATEGORY{StringSet().MaterialImportFromWorld()};

    std::function<void(MaterialRef)> handler;
    MaterialType materialType = MaterialType::Material;
    /// The choice is an overlay: custom textures are made as overlays and colours have alpha.
    bool isOverlay = false;
    /// Offers a button for no material at all.
    bool allowNullMaterial = false;
    /// Picks the base of a custom texture: no custom category, and a chosen base starts white.
    bool customTextureBase = false;
    /// The current choice, shown pressed; set by the opener.
    MaterialRef highlightMaterial;
    Handle<VoxelArrayEditor> voxelArray;

    Page page = Page::TEXTURE;
    /// "" is the root; else a pack category, CUSTOM_CATEGORY, WORLD_LIST_CATEGORY, or the name of
    /// the world whose custom textures are listed.
    std::string selectedCategory;
    /// The grid lists another world's custom textures.
    bool importFromWorld = false;
    bool loadingWorld = false;
    std::string importMessage;
    /// The grid; null until a category is chosen. In the custom category it is the world's own
    /// custom list, edited in place.
    std::vector<MaterialRef>* materials = nullptr;
    /// Buttons below the grid: the pack's categories at the root, world names in the world list.
    std::vector<std::string> categories;
    Handle<ColorPickerGUI> colorPicker;
    /// `highlightMaterial` is a private copy made here.
    bool instance = false;
    Color whitePoint{1, 1, 1, 1};
    bool showColorStyle = false;
    ColorStyle colorStyle = ColorStyle::PAINT;

    /// The large button look without side padding; the title look centred at the large
    /// button's height.
    static const gui::Style& CategoryButtonStyle();
    static const gui::Style& CategoryLabelStyle();

    /// Draws a preview of `mat` over `rect`, `u` and `v` being the texture's directions along the
    /// rectangle's right and up edges. Nothing for no material.
    static void DrawMaterialTexture(const MaterialRef& mat, Rect rect, Vec2 u, Vec2 v);
    static void DrawMaterialTexture(const MaterialRef& mat, Rect rect) {
        DrawMaterialTexture(mat, rect, {1, 0}, {0, 1});
    }

    void Start() override;
    void WindowGUI() override;

    /// Shows a category of the pack ("" the root), CUSTOM_CATEGORY or WORLD_LIST_CATEGORY.
    void CategorySelected(const std::string& category);
    /// Lists the custom textures of a world of the world list.
    void WorldSelected(const std::string& worldName);
    void MaterialSelected(MaterialRef material);
    void BackButton();
    void MakeInstance();
    void ImportTextureFromPhotos();
    /// Adds a picture from the gallery as a new custom texture, and opens it for editing.
    void AddCustomTexture(std::shared_ptr<render::Texture> picture);
    void DuplicateCustomTexture();
    void EditCustomTexture(std::shared_ptr<CustomTexture> customTex);
    void DeleteCustomTexture();
    /// Whether the custom category of this world is shown (not another world's textures).
    bool InCustomCategory() const { return selectedCategory == CUSTOM_CATEGORY && !importFromWorld; }

protected:
    void OnEnable() override;
    void OnDestroy() override;
    Rect GetRect(Rect safeRect, Rect screenRect) override;

private:
    void ShowCategory(const std::string& category);
    Routine ImportWorld(std::filesystem::path path);
    void TexturePage();
    void ColorPage();
    void HeaderButtons();
    void ColorChanged(Color c);
    void MarkUnsaved();

    std::vector<MaterialRef> listedMaterials_;
};

/// Chooses a model of the asset pack by category, with thumbnails. A pick closes it.
class ModelSelectorGUI final : public GUIPanel {
public:
    std::function<void(const std::string&)> handler;
    /// The current model's name, set by the opener.
    std::string selectedModel;
    int selectedCategory = 0;
    /// Index of `selectedModel` in the shown category; -1 when it is not there.
    int selectedIndex = -1;
    std::vector<gui::TexturePtr> categoryIcons;
    std::vector<gui::TexturePtr> modelThumbnails;

    void UpdateCategory();

protected:
    void Start() override;
    Rect GetRect(Rect safeRect, Rect screenRect) override;
    void WindowGUI() override;

private:
    const pack::ModelCategory* GetCategory();
};

}  // namespace zx
