/*
 * Lets the user pick a material or a model, and recolour, import, copy or delete materials.
 * Choosing a category refills the lists and points `materials` either at the panel's own list or
 * straight at the world's custom list, so additions there change the world. A press goes through
 * MaterialSelected, which settles `highlightMaterial` and tells `handler`; colour edits first turn
 * the highlight into a private copy, tracked by `instance`, and then tell the same handler.
 * Reading another world runs as a routine, and a texture picked from it is cloned into the current
 * world. The model selector shares only the pack access and reports a name after closing itself.
 */
#include "panels/paint/MaterialSelectorGUI.h"

#include <algorithm>

#include "base/Log.h"
#include "editor/VoxelArrayEditor.h"
#include "engine/gui/Controls.h"
#include "engine/gui/Scopes.h"
#include "engine/render/Material.h"
#include "engine/scene/SceneObject.h"
#include "files/MapReadException.h"
#include "files/ReadWorldFile.h"
#include "files/ShareMap.h"
#include "files/WorldFiles.h"
#include "panels/paint/ColorPickerGUI.h"
#include "panels/paint/ImportReading.h"
#include "panels/paint/MaterialPreview.h"
#include "panels/properties/PropertiesGUI.h"
#include "ui/ActionBarControls.h"
#include "ui/DialogGUI.h"
#include "ui/GUIUtils.h"
#include "ui/TutorialHighlight.h"
#include "world/pack/CustomTexture.h"

namespace zx {

using pack::AssetPack;

namespace {

/// The pack, or null while it cannot be opened (the selector then lists nothing).
AssetPack* Pack() {
    try {
        return &AssetPack::Current();
    } catch (const pack::PackError& e) {
        LogError("Material selector: {}", e.what());
        return nullptr;
    }
}

// Null both when the pack cannot be opened and when the lookup finds nothing, so callers have one
// case to check.
MaterialRef PackMaterial(const std::string& name) {
    AssetPack* pack = Pack();
    return pack ? pack->FindMaterial(name, true) : nullptr;
}

Color ColorOf(const render::Material& m, const std::string& slot) {
    return m.GetColor(slot);
}

}  // namespace

// Built on the first call and kept, so the style set must be ready by then and later changes to it
// are not picked up.
const gui::Style& MaterialSelectorGUI::CategoryButtonStyle() {
    static const gui::Style style = [] {
        gui::Style s = StyleSet().buttonLarge;
        s.name = "category_button";
        s.padding.left = s.padding.right = 0;
        s.alignment = gui::Anchor::MiddleCenter;
        s.clipContent = true;
        return s;
    }();
    return style;
}

const gui::Style& MaterialSelectorGUI::CategoryLabelStyle() {
    static const gui::Style style = [] {
        gui::Style s = StyleSet().labelTitle;
        s.name = "category_label";
        s.alignment = gui::Anchor::MiddleCenter;
        const gui::Style& large = StyleSet().buttonLarge;
        // Matches the title to the height of the large buttons beside it. Where they have no fixed
        // height it is estimated: a font size of 40 with 20 of vertical padding gives 40 * 1.25 +
        // 20 = 70.
        s.fixedHeight = large.fixedHeight > 0 ? large.fixedHeight : large.fontSize * 1.25f + large.padding.Vertical();
        s.margin.top = large.margin.top, s.margin.bottom = large.margin.bottom;
        s.clipContent = true;
        return s;
    }();
    return style;
}

void MaterialSelectorGUI::DrawMaterialTexture(const MaterialRef& mat, Rect rect, Vec2 u, Vec2 v) {
    if (!mat) return;
    gui::Gui& gui = gui::Gui::Current();
    // Pictures are only needed where they are painted; the other events only lay out.
    if (!gui.IsRepaint()) return;
    if (gui::TexturePtr picture = MaterialPreview::Get(mat, u, v)) gui::DrawTexture(rect, picture);
}

void MaterialSelectorGUI::OnEnable() {
    showCloseButton = true;
    GUIPanel::OnEnable();
}

// The picker is a separate component on the same object, so it has to be destroyed explicitly.
// Clearing `handler` ensures that nothing arriving late reaches the opener.
void MaterialSelectorGUI::OnDestroy() {
    if (ColorPickerGUI* picker = colorPicker.Get()) picker->Destroy();
    handler = nullptr;
    MaterialPreview::ForgetUnused();
    AssetPack::UnloadUnused();
}

Rect MaterialSelectorGUI::GetRect(Rect safeRect, Rect) {
    Vec2 c = safeRect.Center();
    return GUIUtils::CenterRect(c.x, c.y, safeRect.width * 0.5f, safeRect.height * 0.8f, 1280);
}

// Opens at the root. The material highlighted by the opener counts as shared, so the first colour
// edit copies it instead of changing it in place.
void MaterialSelectorGUI::Start() {
    CategorySelected("");
    instance = false;
}

void MaterialSelectorGUI::MarkUnsaved() {
    if (VoxelArrayEditor* world = voxelArray.Get()) world->unsavedChanges = true;
}

void MaterialSelectorGUI::CategorySelected(const std::string& category) {
    // A category name is never a world's, even when a world bears the same name.
    importFromWorld = false;
    ShowCategory(category);
}

// The flag must be set before ShowCategory runs, as it decides whether the name is looked up as a
// world or as a category.
void MaterialSelectorGUI::WorldSelected(const std::string& worldName) {
    importFromWorld = true;
    ShowCategory(worldName);
}

// Everything from the previous view is cleared before any early return, so a failure leaves an
// empty list and not a stale one. `materials` points at the panel's own list unless the custom
// category replaces it.
void MaterialSelectorGUI::ShowCategory(const std::string& category) {
    selectedCategory = category;
    scroll = scrollVelocity = Vec2(0);
    importMessage.clear();
    categories.clear();
    listedMaterials_.clear();
    materials = &listedMaterials_;
    if (category == CUSTOM_CATEGORY && !importFromWorld) {
        // Points at the world's own vector, not a copy: what the add and delete methods do to
        // `materials` lands in the world. With no world the empty list stays in place.
        if (VoxelArrayEditor* world = voxelArray.Get())
            materials = materialType == MaterialType::Overlay ? &world->customOverlays : &world->customMaterials;
        return;
    }
    // Here `categories` holds world names, which TexturePage shows as a single column. The paths
    // are dropped, as a path is worked out again from the chosen name.
    if (category == WORLD_LIST_CATEGORY && !importFromWorld) {
        std::vector<std::filesystem::path> paths;
        try {
            WorldFiles::ListWorlds(paths, categories);
        } catch (const std::exception& e) {
            LogError("Listing worlds: {}", e.what());
            importMessage = StringSet().UnknownReadError();
        }
        return;
    }
    if (importFromWorld) {
        StartRoutine(ImportWorld(WorldFiles::GetNewWorldPath(category)));
        return;
    }
    AssetPack* pack = Pack();
    if (!pack) return;
    if (category.empty()) {
        // Custom textures are offered only for the two kinds a world stores, and not while picking
        // the base of a custom texture, which has to come from the pack.
        if (!customTextureBase && (materialType == MaterialType::Material || materialType == MaterialType::Overlay))
            categories.push_back(CUSTOM_CATEGORY);
        for (const std::string& name : pack->GetMaterialCategories(materialType)) categories.push_back(name);
    }
    // At the root `category` is empty, so the materials listed beside the category buttons are
    // those without a category. Names starting with "$" stay hidden.
    for (const auto& info : pack->GetMaterials()) {
        if (info->type != materialType || info->category != category || info->name.starts_with("$")) continue;
        if (MaterialRef preview = pack->LoadMaterialPreview(*info)) listedMaterials_.push_back(preview);
    }
}

// `path` is taken by value because the routine goes on after its caller has returned. While
// `loadingWorld` is set, TexturePage draws only the loading text, so no button there can switch
// category under the read.
Routine MaterialSelectorGUI::ImportWorld(std::filesystem::path path) {
    importMessage.clear();
    loadingWorld = true;
    // Two frames, so that the loading text is on screen before the read blocks.
    co_await NextFrame();
    co_await NextFrame();
    try {
        // If the read throws, the assignment does not happen and the list stays empty, as
        // ShowCategory left it; only the message tells the user why.
        listedMaterials_ = ReadWorldFile::ReadCustomTextures(path, isOverlay, ImportReading::Context());
        materials = &listedMaterials_;
        if (listedMaterials_.empty())
            importMessage = isOverlay ? StringSet().NoCustomOverlaysInWorld() : StringSet().NoCustomMaterialsInWorld();
    } catch (const MapReadException& e) {
        importMessage = e.Message();
        LogError("Importing custom textures: {}", e.InnerText());
    } catch (const std::exception& e) {
        importMessage = StringSet().UnknownReadError();
        LogError("Importing custom textures: {}", e.what());
    }
    // Reached after success and after both kinds of caught failure, so the page does not stay on
    // the loading text.
    loadingWorld = false;
}

// Taken by value: switching category below clears the list the material came from, which may have
// been its last owner.
void MaterialSelectorGUI::MaterialSelected(MaterialRef material) {
    // The lists hold previews, so a pack material is swapped for the pack's own material of the
    // same name. If none is found the preview itself is used; custom textures are kept as they
    // are.
    if (material && !CustomTexture::IsCustomTexture(*material))
        if (MaterialRef editorMaterial = PackMaterial(material->name)) material = editorMaterial;
    highlightMaterial = material;
    if (importFromWorld) {
        // Leaves import mode and points `materials` at the world's custom list, which must happen
        // before the copy is added. DuplicateCustomTexture then calls this method again with the
        // copy, and that second pass, no longer importing, tells the handler.
        CategorySelected(CUSTOM_CATEGORY);
        if (material) {
            // Another world's texture is copied into this one and chosen.
            DuplicateCustomTexture();
            return;
        }
        // No material in the import view clears the layer, like anywhere else.
    }
    instance = false;
    if (customTextureBase && highlightMaterial) {
        if (auto slot = AssetPack::MaterialColorProperty(*highlightMaterial)) {
            Color c = ColorOf(*highlightMaterial, *slot);
            // A base for a custom texture must be white, with its alpha kept: (0.2, 0.5, 0.8, 0.4)
            // becomes (1, 1, 1, 0.4). The change is made on a copy, and a base that is white
            // already is passed on unchanged.
            if (!(c == Color(1, 1, 1, c.a))) {
                highlightMaterial = AssetPack::InstantiateMaterial(*highlightMaterial);
                highlightMaterial->SetColor(*slot, Color(1, 1, 1, c.a));
                instance = true;
            }
        }
    }
    if (handler) handler(highlightMaterial);
}

// Does nothing when the highlight is already a private copy, so dragging through many colours
// makes one copy, not one for each change. The next selection resets the flag.
void MaterialSelectorGUI::MakeInstance() {
    if (instance || !highlightMaterial) return;
    highlightMaterial = AssetPack::InstantiateMaterial(*highlightMaterial);
    instance = true;
}

// Climbs one level at a time: an imported world, the list of worlds, the custom category, the
// root. Import mode is tested first because `selectedCategory` is then a world's name, which could
// equal a category's.
void MaterialSelectorGUI::BackButton() {
    if (importFromWorld) {
        CategorySelected(WORLD_LIST_CATEGORY);
    } else if (selectedCategory == WORLD_LIST_CATEGORY) {
        CategorySelected(CUSTOM_CATEGORY);
    } else {
        CategorySelected("");
    }
}

void MaterialSelectorGUI::ImportTextureFromPhotos() {
    // The gallery answers later, perhaps after the selector has closed.
    PhotoGalleryWrapper::ImportTexture(
        [self = Handle<MaterialSelectorGUI>(*this)](std::shared_ptr<render::Texture> picture) {
            if (MaterialSelectorGUI* selector = self.Get(); selector && picture)
                selector->AddCustomTexture(std::move(picture));
        });
}

void MaterialSelectorGUI::AddCustomTexture(std::shared_ptr<render::Texture> picture) {
    if (!picture || !materials) return;
    MaterialRef packBase = PackMaterial(isOverlay ? "MATTE_overlay" : "MATTE");
    if (!packBase) return;
    // The pack's material is shared, so whitening must be done on a copy.
    MaterialRef base = AssetPack::InstantiateMaterial(*packBase);
    if (auto slot = AssetPack::MaterialColorProperty(*base))
        base->SetColor(*slot, Color(1, 1, 1, base->GetColor(*slot).a));
    std::shared_ptr<CustomTexture> custom = CustomTexture::FromBaseMaterial(base, isOverlay);
    custom->SetTexture(std::move(picture));
    materials->push_back(custom->Material());
    MarkUnsaved();
    // Selecting comes before editing, because EditCustomTexture destroys this panel; by then the
    // handler has the new material.
    MaterialSelected(custom->Material());
    EditCustomTexture(custom);
}

// Serves both the copy button and the import. The clone is made before MaterialSelected replaces
// the highlight it is made from.
void MaterialSelectorGUI::DuplicateCustomTexture() {
    if (!highlightMaterial || !materials) return;
    MaterialRef copy = CustomTexture::Clone(*highlightMaterial);
    materials->push_back(copy);
    MaterialSelected(copy);
    MarkUnsaved();
    // Flings the list to its end, where the copy is.
    scrollVelocity = Vec2(0, 1000.0f * float(materials->size()));
}

// Hands the texture to the properties panel on the same object, keeps that panel open and closes
// this one. Without a properties panel nothing happens and the selector stays.
void MaterialSelectorGUI::EditCustomTexture(std::shared_ptr<CustomTexture> customTex) {
    PropertiesGUI* properties = Object().GetComponent<PropertiesGUI>();
    if (!properties) return;
    properties->specialSelection = std::move(customTex);
    properties->normallyOpen = true;
    Destroy();
}

void MaterialSelectorGUI::DeleteCustomTexture() {
    if (!highlightMaterial || !materials) return;
    CustomTexture ct(highlightMaterial, isOverlay);
    MaterialRef base = ct.GetBaseMat();
    // A texture on a base the pack no longer has falls back to the missing material, never to
    // itself: it is about to leave the world's list.
    if (!base || base == highlightMaterial) base = PackMaterial(isOverlay ? "MISSING_overlay" : "MISSING");
    // The world's uses are moved to the base before the texture leaves the list, and the highlight
    // changes last, since both steps need it to name the texture being deleted.
    if (VoxelArrayEditor* world = voxelArray.Get()) world->ReplaceMaterial(highlightMaterial, base);
    // Looks for the very same object, not for an equal name.
    auto it = std::find(materials->begin(), materials->end(), highlightMaterial);
    if (it == materials->end())
        LogError("Error removing material");
    else
        materials->erase(it);
    MaterialSelected(base);
    MarkUnsaved();
}

void MaterialSelectorGUI::WindowGUI() {
    if (page == Page::COLOR) {
        // Stops a fling that was under way, so the list does not run on when the texture page
        // returns.
        scrollVelocity = Vec2(0);
        ColorPage();
        return;
    }
    // Off the colour page the picker is dropped and its handle emptied. ColorPage takes the empty
    // handle as its cue to set up a new picker from whatever is highlighted by then.
    if (ColorPickerGUI* picker = colorPicker.Get()) picker->Destroy();
    colorPicker = {};
    TexturePage();
}

void MaterialSelectorGUI::HeaderButtons() {
    const GUIIconSet& icons = IconSet();
    const bool inCustom = InCustomCategory();
    {
        bool wasEnabled = gui::Gui::Current().enabled;
        gui::Scoped keepColor(gui::Gui::Current().color, gui::Gui::Current().color);
        // There is nothing above the root, so the back button is greyed out there. The scope
        // restores the colour and the line after the button restores `enabled`, so later buttons
        // are unaffected.
        if (selectedCategory.empty() && !importFromWorld) GUIUtils::ShowDisabled();
        if (ActionBarButton(icons.close)) BackButton();
        gui::Gui::Current().enabled = wasEnabled;
    }
    if (inCustom) {
        if (ActionBarButton(icons.newTexture)) ImportTextureFromPhotos();
        if (ActionBarButton(icons.worldImport)) CategorySelected(WORLD_LIST_CATEGORY);
    }
    {
        GUIUtils::Clipped strip(true, {.expandHeight = false});
        gui::Label(importFromWorld || !selectedCategory.empty() ? selectedCategory : std::string(),
                   CategoryLabelStyle());
    }
    // A custom texture gets copy, edit and delete in place of the colour and clear buttons; its
    // look is changed in the properties panel.
    if (inCustom && highlightMaterial && CustomTexture::IsCustomTexture(*highlightMaterial)) {
        if (ActionBarButton(icons.copy)) DuplicateCustomTexture();
        if (ActionBarButton(icons.draw))
            EditCustomTexture(std::make_shared<CustomTexture>(highlightMaterial, isOverlay));
        if (ActionBarButton(icons.del)) {
            auto& dialog =
                DialogGUI::ShowMessageDialog(Object(), std::string(StringSet().CustomTextureDeleteConfirm()));
            dialog.yesButtonText = std::string(StringSet().Yes());
            dialog.noButtonText = std::string(StringSet().No());
            // The answer comes in a later frame, when the selector may be gone, so the handler
            // holds a handle and not `this`.
            dialog.yesButtonHandler = [self = Handle<MaterialSelectorGUI>(*this)] {
                if (MaterialSelectorGUI* selector = self.Get()) selector->DeleteCustomTexture();
            };
        }
    } else if (selectedCategory != WORLD_LIST_CATEGORY || importFromWorld) {
        {
            TutorialHighlightScope highlight("material color");
            bool wasEnabled = gui::Gui::Current().enabled;
            gui::Scoped keepColor(gui::Gui::Current().color, gui::Gui::Current().color);
            // Colour editing needs a highlighted pack material with a colour property. The button
            // is greyed out, not left out, so the header keeps its layout.
            if (!highlightMaterial || CustomTexture::IsCustomTexture(*highlightMaterial) ||
                !AssetPack::MaterialColorProperty(*highlightMaterial))
                GUIUtils::ShowDisabled();
            if (ActionBarButton(icons.color)) page = Page::COLOR;
            gui::Gui::Current().enabled = wasEnabled;
        }
        if (allowNullMaterial) {
            if (highlightMaterial) {
                if (ActionBarButton(icons.no)) MaterialSelected(nullptr);
            } else {
                // With no material chosen the button only shows that state; pressing it does
                // nothing.
                HighlightedActionBarButton(icons.no);
            }
        }
    }
}

void MaterialSelectorGUI::TexturePage() {
    if (!materials) return;
    if (loadingWorld) {
        gui::Label(StringSet().LoadingWorld(), GUIUtils::LabelCentered(), {.expandHeight = true});
        return;
    }
    {
        gui::Row header;
        HeaderButtons();
    }
    if (!materials) return;  // a header button closed the panel or changed the page

    gui::ScrollView view(scroll);
    if ((importFromWorld || selectedCategory == WORLD_LIST_CATEGORY) && !importMessage.empty())
        gui::Label(importMessage, GUIUtils::LabelWordWrapped());

    // A press may replace the list being walked (a copy, another category): act after the walk.
    std::optional<MaterialRef> chosen;
    const int columns = categories.empty() ? NUM_COLUMNS : NUM_COLUMNS_ROOT;
    gui::Gui& gui = gui::Gui::Current();
    Rect row;
    // Bound after the header has run, since a header button may have pointed `materials` at
    // another list.
    const std::vector<MaterialRef>& list = *materials;
    for (size_t i = 0; i < list.size(); i++) {
        const MaterialRef& material = list[i];
        int column = int(i % size_t(columns));
        if (column == 0)
            row = gui.LayoutRect(Vec2(0), gui::Style::None(), {.expandWidth = true},
                                 [columns](float width) { return width / float(columns); });
        float side = row.height;
        Rect cell{row.x + float(column) * side, row.y, side, side};
        // Compared by name because the list holds previews while the highlight may be the pack's
        // own material or a recoloured copy.
        bool highlighted = material && highlightMaterial && material->name == highlightMaterial->name;
        if (highlighted) {
            // The highlighted cell is drawn as a toggle that is on; a press turns it off, which
            // counts as choosing it again.
            if (!gui::Toggle(cell, true, "", guiSkin.button)) chosen = material;
        } else if (gui::Button(cell, "", guiSkin.button)) {
            chosen = material;
        }
        Rect inner{cell.x + TEXTURE_MARGIN, cell.y + TEXTURE_MARGIN, cell.width - 2 * TEXTURE_MARGIN,
                   cell.height - 2 * TEXTURE_MARGIN};
        DrawMaterialTexture(material, inner);
    }

    // Holds its own copy of the name: ShowCategory clears `categories` before it has finished
    // using the name.
    std::optional<std::string> category;
    if (!categories.empty()) {
        std::vector<gui::Content> cells(categories.begin(), categories.end());
        int perRow = selectedCategory == WORLD_LIST_CATEGORY ? 1 : 4;
        int pressed = gui::SelectionGrid(-1, cells, perRow, CategoryButtonStyle());
        if (pressed >= 0 && size_t(pressed) < categories.size()) category = categories[size_t(pressed)];
    }

    // At most one action is taken in a pass, and a pressed material goes before a pressed
    // category.
    if (chosen) {
        MaterialSelected(*chosen);
    } else if (category) {
        // Only this view lists world names, so a press here has to go through WorldSelected to
        // turn import mode on.
        if (selectedCategory == WORLD_LIST_CATEGORY)
            WorldSelected(*category);
        else
            CategorySelected(*category);
    }
}

void MaterialSelectorGUI::ColorChanged(Color c) {
    // Comes first, so that the colour is written to a private copy and not to the pack's shared
    // material.
    MakeInstance();
    if (!highlightMaterial) return;
    // In tint style the stored colour is relative to the white point: with a white point of 0.5, a
    // picked 0.4 is stored as 0.8. ColorPage multiplies by the white point to get 0.4 back for the
    // picker.
    if (colorStyle == ColorStyle::TINT) c = Color(c.r / whitePoint.r, c.g / whitePoint.g, c.b / whitePoint.b, c.a);
    if (auto slot = AssetPack::MaterialColorProperty(*highlightMaterial)) highlightMaterial->SetColor(*slot, c);
    if (handler) handler(highlightMaterial);
}

void MaterialSelectorGUI::ColorPage() {
    {
        gui::Row header;
        if (ActionBarButton(IconSet().close)) page = Page::TEXTURE;
        gui::Label(StringSet().MaterialColorHeader(), CategoryLabelStyle());
    }
    // Stops at once if the button above has just left the page; WindowGUI removes the picker on
    // its next call.
    if (page != Page::COLOR || !highlightMaterial) return;
    auto colorProp = AssetPack::MaterialColorProperty(*highlightMaterial);
    if (!colorProp) return;
    // Runs once for each visit to the page. White point, style and picker then stay as they are
    // until the texture page empties the handle.
    if (!colorPicker) {
        whitePoint = Color::White();
        showColorStyle = false;
        colorStyle = ColorStyle::PAINT;
        // A base for a custom texture keeps the defaults, so it is painted plainly and gets no
        // choice of style.
        if (!customTextureBase)
            if (AssetPack* pack = Pack())
                if (auto info = pack->FindMaterialInfo(highlightMaterial->name)) {
                    whitePoint = Color(info->whitePoint.x, info->whitePoint.y, info->whitePoint.z, 1);
                    showColorStyle = info->supportsColorStyles;
                    colorStyle = AssetPack::GetMaterialColorStyle(*highlightMaterial);
                }
        auto& picker = Object().AddComponent<ColorPickerGUI>();
        // Disabled as a panel of its own, because this page draws it by calling its WindowGUI
        // inside its own layout.
        picker.SetEnabled(false);
        Color start = highlightMaterial->GetColor(*colorProp);
        if (colorStyle == ColorStyle::TINT) start = start * whitePoint;
        // Set before the handler is assigned, so that giving the picker its start colour cannot
        // count as an edit and make a copy.
        picker.SetColor(start);
        picker.includeAlpha = isOverlay;
        picker.handler = [self = Handle<MaterialSelectorGUI>(*this)](Color c) {
            if (MaterialSelectorGUI* selector = self.Get()) selector->ColorChanged(c);
        };
        colorPicker = Handle<ColorPickerGUI>(picker);
    }
    ColorPickerGUI* picker = colorPicker.Get();
    if (!picker) return;
    picker->WindowGUI();
    if (showColorStyle) {
        // The cells must follow the numeric order of ColorStyle, since the index is converted to
        // and from it directly.
        const gui::Content cells[] = {gui::Content(StringSet().ColorTintMode()),
                                      gui::Content(StringSet().ColorPaintMode())};
        int chosen = gui::SelectionGrid(int(colorStyle), cells, 2, StyleSet().buttonSmall);
        if (chosen != int(colorStyle) && chosen >= 0) {
            colorStyle = ColorStyle(chosen);
            // The style is written to the material too, so the private copy has to exist first.
            MakeInstance();
            if (AssetPack* pack = Pack()) pack->SetMaterialColorStyle(*highlightMaterial, colorStyle);
            // Sends the picker's colour through ColorChanged again, which stores it for the new
            // style: with a white point of 0.5, a picked 0.4 goes from 0.4 in paint to 0.8 in
            // tint.
            picker->CallHandler();
        }
    }
}

// The model selector. ---------------------------------------------------------------------------

Rect ModelSelectorGUI::GetRect(Rect safeRect, Rect) {
    Vec2 c = safeRect.Center();
    return GUIUtils::CenterRect(c.x, c.y, 960, safeRect.height * 0.8f, -1, 1360);
}

// Null when the pack cannot be opened or the index is out of range, as with a pack that has no
// categories. The pointer leads into the pack's own list.
const pack::ModelCategory* ModelSelectorGUI::GetCategory() {
    AssetPack* pack = Pack();
    if (!pack) return nullptr;
    const auto& all = pack->GetModelCategories();
    if (selectedCategory < 0 || size_t(selectedCategory) >= all.size()) return nullptr;
    return &all[size_t(selectedCategory)];
}

void ModelSelectorGUI::Start() {
    categoryIcons.clear();
    selectedCategory = 0;
    if (AssetPack* pack = Pack()) {
        const auto& all = pack->GetModelCategories();
        for (const auto& category : all)
            categoryIcons.push_back(MaterialPreview::Picture(pack->LoadTexture(category.icon)));
        // Opens on the first category holding the current model, or on category 0 when none does.
        for (size_t i = 0; i < all.size(); i++)
            if (std::find(all[i].models.begin(), all[i].models.end(), selectedModel) != all[i].models.end()) {
                selectedCategory = int(i);
                break;
            }
    }
    UpdateCategory();
}

// Must run after each change of `selectedCategory`: thumbnails and `selectedIndex` go by position
// in the category and would otherwise describe the previous one.
void ModelSelectorGUI::UpdateCategory() {
    scroll = scrollVelocity = Vec2(0);
    modelThumbnails.clear();
    selectedIndex = -1;
    const pack::ModelCategory* category = GetCategory();
    if (!category) return;
    // Cannot meet an unopened pack here, because GetCategory has just reached it through Pack.
    AssetPack& pack = AssetPack::Current();
    for (size_t i = 0; i < category->models.size(); i++) {
        modelThumbnails.push_back(MaterialPreview::Picture(pack.GetModelThumbnail(category->models[i])));
        if (category->models[i] == selectedModel) selectedIndex = int(i);
    }
}

void ModelSelectorGUI::WindowGUI() {
    std::vector<gui::Content> tabs;
    tabs.reserve(categoryIcons.size());
    for (size_t i = 0; i < categoryIcons.size(); i++)
        tabs.emplace_back(gui::Image{categoryIcons[i], "category " + std::to_string(i + 1)});
    if (!tabs.empty()) {
        gui::Style tab = StyleSet().buttonTab;
        tab.imagePosition = gui::ImagePosition::ImageOnly;
        tab.iconSize = 96;
        tab.fixedHeight = 0;
        int chosen = gui::SelectionGrid(selectedCategory, tabs, int(tabs.size()), tab);
        if (chosen != selectedCategory && chosen >= 0) {
            selectedCategory = chosen;
            UpdateCategory();
        }
    }
    // Fetched after the tabs, so that a tab pressed in this pass already decides which models are
    // listed.
    const pack::ModelCategory* category = GetCategory();
    if (!category) return;
    std::optional<size_t> chosen;
    {
        gui::ScrollView view(scroll);
        // Square cells, four to a row, however few the category holds.
        constexpr int kColumns = 4;
        gui::Gui& gui = gui::Gui::Current();
        // The thumbnail fills its cell; the cell goes by the model's name.
        gui::Style style = StyleSet().buttonSmall;
        style.imagePosition = gui::ImagePosition::ImageOnly;
        style.iconSize = 10000;
        style.padding = gui::Edges::All(12);
        Rect row;
        // Bounded by both lists, as the cell takes its picture from one and its name from the
        // other.
        for (size_t i = 0; i < modelThumbnails.size() && i < category->models.size(); i++) {
            int column = int(i % kColumns);
            if (column == 0)
                row = gui.LayoutRect(Vec2(0), gui::Style::None(), {.expandWidth = true},
                                     [](float width) { return width / kColumns; });
            Rect cell{row.x + float(column) * row.height, row.y, row.height, row.height};
            bool on = int(i) == selectedIndex;
            gui::Content content(gui::Image{modelThumbnails[i], category->models[i]});
            // Only switching a cell on counts; pressing the model already selected changes nothing
            // and leaves the panel open.
            if (gui::Toggle(cell, on, content, style) != on && !on) chosen = i;
        }
    }
    if (chosen) {
        std::string name = category->models[*chosen];
        // The handler is copied out before Destroy, so the call does not depend on the panel's
        // members. It runs after the panel has been told to close, and may therefore open another.
        auto done = handler;
        Destroy();
        if (done) done(name);
    }
}

}  // namespace zx
