// The material selector's categories, choices, colour page and custom textures, and the import
// of another world's custom textures.
#include <gtest/gtest.h>

#include "engine/image/ImageCodecs.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "files/MessagePackWorldWriter.h"
#include "paintStage.h"
#include "panels/paint/ColorPickerGUI.h"
#include "panels/paint/ImportReading.h"
#include "panels/paint/MaterialSelectorGUI.h"
#include "world/pack/CustomTexture.h"

namespace zx::testing {
namespace {

namespace fs = std::filesystem;

// Opens a selector that appends each material it hands out to `handed`, in order. The handler
// keeps a reference to that vector and not a copy, so the vector must still exist whenever the
// selector hands something out. The fields are set before the first frames run, so the panel is
// already drawn for this type and highlight when the caller gets it.
MaterialSelectorGUI& Open(PaintStage& stage, std::vector<MaterialRef>& handed,
                          MaterialType type = MaterialType::Material, MaterialRef highlight = nullptr) {
    auto& s = stage.Open<MaterialSelectorGUI>();
    s.voxelArray = Handle<VoxelArrayEditor>(*stage.editor);
    s.materialType = type;
    s.isOverlay = type == MaterialType::Overlay;
    s.allowNullMaterial = true;
    s.highlightMaterial = std::move(highlight);
    s.handler = [&handed](MaterialRef m) { handed.push_back(std::move(m)); };
    stage.Frame(2);
    return s;
}

// A 4 by 2 picture in a single colour except for its last pixel, (3, 1). `shade` is the red of the
// rest, so (0, 0) tells which picture arrived, and the blue of 3 at (3, 1) tells whether the far
// corner came through as well.
std::shared_ptr<render::Texture> Picture(uint8_t shade) {
    Image image(4, 2, {shade, 20, 30, 255});
    image.Set(3, 1, {1, 2, 3, 255});
    return std::make_shared<render::Texture>(std::move(image));
}

/// Paints one wall of the world with `material` and saves the world as `name`.
void SaveWorld(PaintStage& stage, const std::string& name) {
    SceneObject& pivot = stage.editor->GetScene().CreateObject("Pivot");
    WorldFileContext context = ImportReading::Context();
    // Writes the editor as it stands at this moment. A test sets `customMaterials` before the call
    // and may change or clear them afterwards without altering the saved world.
    MessagePackWorldWriter::Write(WorldFiles::GetNewWorldPath(name), pivot, *stage.editor, context);
}

// The custom category is offered for materials and overlays, but not for skies, nor while a base
// for a custom texture is being chosen, where custom textures are no valid answer.
TEST(MaterialSelector, OffersTheCustomCategoryFirstWhereCustomTexturesCanBeMade) {
    PaintStage stage("categories");
    std::vector<MaterialRef> handed;
    const std::string custom(GUIPanel::StringSet().CustomTextureCategory());
    struct Case {
        MaterialType type;
        bool base;
        bool offersCustom;
    } cases[] = {{MaterialType::Material, false, true},
                 {MaterialType::Overlay, false, true},
                 {MaterialType::Sky, false, false},
                 {MaterialType::Material, true, false}};
    for (const Case& c : cases) {
        // Opened without Open(), because `customTextureBase` has to be set before the first frame
        // for the category list to take it into account.
        auto& s = stage.Open<MaterialSelectorGUI>();
        s.materialType = c.type;
        s.customTextureBase = c.base;
        stage.Frame(2);
        const auto& packCategories = PaintStage::Pack().GetMaterialCategories(c.type);
        // An ASSERT, since the checks below index the list and step back from its end, which needs
        // at least this many entries.
        ASSERT_EQ(s.categories.size(), packCategories.size() + (c.offersCustom ? 1 : 0));
        if (c.offersCustom) {
            EXPECT_EQ(s.categories[0], custom);
        }
        // Compares the tail of the list with the pack's categories, order included. With 5 pack
        // categories and the custom one there are 6 entries, so the comparison starts at index 6 -
        // 5 = 1; without the custom one it starts at 0.
        EXPECT_TRUE(std::equal(packCategories.begin(), packCategories.end(),
                               s.categories.end() - ptrdiff_t(packCategories.size())));
        // No pack material whose name begins with "$" is ever listed.
        for (const MaterialRef& m : *s.materials) EXPECT_FALSE(m->name.starts_with("$"));
        // Each case gets its own selector. The old one is removed and a frame run before the next
        // is opened, so the two are never drawn together.
        s.Destroy();
        stage.Frame();
    }

    // Below the root there are no category buttons, and every material of the category is there.
    auto& s = Open(stage, handed);
    stage.TapControl("Brick");
    EXPECT_EQ(s.selectedCategory, "Brick");
    EXPECT_TRUE(s.categories.empty());
    std::vector<std::string> bricks;
    // The expected names are gathered in the pack's own order and compared index by index, so a
    // selector that sorted or regrouped the materials would fail here.
    for (const auto& info : PaintStage::Pack().GetMaterials())
        if (info->type == MaterialType::Material && info->category == "Brick") bricks.push_back(info->name);
    ASSERT_EQ(s.materials->size(), bricks.size());
    for (size_t i = 0; i < bricks.size(); i++) EXPECT_EQ(s.materials->at(i)->name, bricks[i]);
    // Inside a category this icon leads back to the root and leaves the selector open, which is
    // why `s` can still be read afterwards.
    stage.TapControl(GUIPanel::IconSet().close.icon);
    EXPECT_EQ(s.selectedCategory, "");
}

TEST(MaterialSelector, ChoosingHandsOutThePackMaterialAndNoMaterialClears) {
    PaintStage stage("choose");
    std::vector<MaterialRef> handed;
    // Starts with a highlight, so that the null highlight at the end can only come from choosing
    // no material.
    auto& s = Open(stage, handed, MaterialType::Material, PaintStage::Material("MATTE"));
    s.MaterialSelected(PaintStage::Material("GLOSSY"));
    s.MaterialSelected(nullptr);
    ASSERT_EQ(handed.size(), 2u);
    // Compares references, not contents: in a plain choice the pack's shared object itself is
    // handed out, without a copy.
    EXPECT_EQ(handed[0], PaintStage::Material("GLOSSY"));
    EXPECT_EQ(handed[1], nullptr);
    EXPECT_EQ(s.highlightMaterial, nullptr);

    // As the base of a custom texture, a coloured material is handed out as a white copy.
    std::vector<MaterialRef> bases;
    auto& b = Open(stage, bases);
    b.customTextureBase = true;
    MaterialRef matte = PaintStage::Material("MATTE");
    // Guards the premise. If MATTE were white already, the colour of the copy would prove nothing.
    ASSERT_NE(matte->GetColor(), Color::White());
    b.MaterialSelected(matte);
    ASSERT_EQ(bases.size(), 1u);
    EXPECT_NE(bases[0], matte);
    EXPECT_EQ(bases[0]->name, "MATTE");
    // Only red, green and blue turn white. The alpha is carried over from the pack's material, so
    // a translucent base stays translucent.
    EXPECT_EQ(bases[0]->GetColor(), Color(1, 1, 1, matte->GetColor().a));
    EXPECT_TRUE(b.instance);
    EXPECT_NE(matte->GetColor(), Color::White());  // the pack's own is untouched
}

// The picker works in the colour as seen, while the material stores what the colour style needs.
// With a white point of 0.5, a picked red of 0.4 is stored as 0.4 / 0.5 = 0.8 when tinting and as
// plain 0.4 when painting.
TEST(MaterialSelector, TintDividesByTheWhitePointAndPaintDropsTheTexture) {
    PaintStage stage("color");
    std::vector<MaterialRef> handed;
    MaterialRef brick = PaintStage::Material("BrickRed");
    // Taken by value before anything is picked, to show later that the pack's shared material kept
    // its colour.
    const Color packColor = brick->GetColor();
    auto info = PaintStage::Pack().FindMaterialInfo("BrickRed");
    ASSERT_TRUE(info);
    const Vec4 white = info->whitePoint;
    auto& s = Open(stage, handed, MaterialType::Material, brick);
    s.page = MaterialSelectorGUI::Page::COLOR;
    stage.Frame(2);
    // The picker is a panel of its own that the colour page opens while frames run, so it can be
    // fetched only after them.
    ColorPickerGUI* picker = s.colorPicker.Get();
    ASSERT_TRUE(picker);
    EXPECT_TRUE(s.showColorStyle);
    EXPECT_EQ(s.colorStyle, MaterialSelectorGUI::ColorStyle::TINT);
    // The picker shows the colour as it looks: the material's colour times the white point.
    EXPECT_NEAR(picker->color.r, packColor.r * white.x, 1e-5);
    EXPECT_NEAR(picker->color.g, packColor.g * white.y, 1e-5);

    // SetColor changes the picker alone; it is CallHandler that reports the colour to the
    // selector. The count of exactly one material below depends on that.
    picker->SetColor(Color(0.4f, 0.2f, 0.1f, 1));
    picker->CallHandler();
    ASSERT_EQ(handed.size(), 1u);
    MaterialRef copy = handed[0];
    EXPECT_NE(copy, brick);
    EXPECT_EQ(copy->name, "BrickRed");
    EXPECT_NEAR(copy->GetColor().r, 0.4f / white.x, 1e-5);
    EXPECT_NEAR(copy->GetColor().b, 0.1f / white.z, 1e-5);
    EXPECT_EQ(brick->GetColor(), packColor);
    // Later changes recolour the same copy.
    picker->CallHandler();
    EXPECT_EQ(handed.back(), copy);

    // A change of style edits the copy already handed out, so `copy` shows the result without a
    // new choice. The colour seen stays the same, and only the stored value is converted.
    stage.TapControl(std::string(GUIPanel::StringSet().ColorPaintMode()));
    EXPECT_EQ(s.colorStyle, MaterialSelectorGUI::ColorStyle::PAINT);
    EXPECT_EQ(copy->MainTexture(), nullptr);
    EXPECT_NEAR(copy->GetColor().r, 0.4f, 1e-5);  // the same colour, now undivided
    stage.TapControl(std::string(GUIPanel::StringSet().ColorTintMode()));
    // The texture comes back from the original material as the same shared object, so the selector
    // must remember what the copy was made from for as long as it is painted.
    EXPECT_EQ(copy->MainTexture(), brick->MainTexture());
    EXPECT_NEAR(copy->GetColor().r, 0.4f / white.x, 1e-5);

    // Back on the texture page the picker goes; the next visit starts afresh.
    stage.TapControl(GUIPanel::IconSet().close.icon);
    // Gives the picker's removal a frame to take effect before the handle is read; the handle then
    // yields null.
    stage.Frame();
    EXPECT_FALSE(s.colorPicker.Get());
}

// Follows one texture through its whole life: made from a picture, resized, copied, saved,
// imported by a second world and deleted there. Each step relies on the state the previous one
// left, so their order matters.
TEST(MaterialSelector, CustomTexturesAreMadeCopiedCarriedToAnotherWorldAndDeleted) {
    PaintStage stage("custom");
    std::vector<MaterialRef> handed;
    auto& s = Open(stage, handed);
    stage.TapControl(std::string(GUIPanel::StringSet().CustomTextureCategory()));
    ASSERT_TRUE(s.InCustomCategory());
    // Compares addresses. In the custom category the selector lists the editor's own vector and
    // not a copy, so textures added to the world appear without a refresh.
    EXPECT_EQ(s.materials, &stage.editor->customMaterials);

    // From the gallery: a new texture on a white matte base, chosen at once.
    fs::path picture = stage.fake.platform.folders.cache / "picture.png";
    WritePngFile(picture, Picture(200)->Pixels());
    stage.fake.gallery.image = picture;
    // The fake gallery has answered by the time the tap returns, so the new texture can be checked
    // without further frames.
    stage.TapControl(GUIPanel::IconSet().newTexture.icon);
    ASSERT_EQ(stage.editor->customMaterials.size(), 1u);
    MaterialRef made = stage.editor->customMaterials[0];
    // The name carries the base's name between two colons, followed by a part that sets this
    // texture apart from others on the same base.
    EXPECT_TRUE(made->name.starts_with("Custom:MATTE:"));
    EXPECT_EQ(made->GetColor(), Color(1, 1, 1, PaintStage::Material("MATTE")->GetColor().a));
    EXPECT_EQ(made->MainTexture()->Pixels().At(0, 0).r, 200);
    EXPECT_TRUE(stage.editor->unsavedChanges);
    ASSERT_FALSE(handed.empty());
    EXPECT_EQ(handed.back(), made);

    // Edited through its properties, then copied under a new name.
    CustomTexture view(made, false);
    EXPECT_EQ(view.GetBaseMat()->name, "MATTE");
    for (Property& p : view.Properties())
        if (p.id == "dim") p.SetValue(PropertyValue(std::pair<float, float>(2, 4)));
    // The size is stored as its reciprocal: 2 wide and 4 high become a texture scale of 1/2 = 0.5
    // and 1/4 = 0.25.
    EXPECT_EQ(made->GetTextureScale("_MainTex"), Vec2(0.5f, 0.25f));
    // The copy button works on the chosen material, here `made`. The copy is appended to the
    // world's list and becomes the chosen one.
    stage.TapControl(GUIPanel::IconSet().copy.icon);
    ASSERT_EQ(stage.editor->customMaterials.size(), 2u);
    MaterialRef copy = stage.editor->customMaterials[1];
    EXPECT_NE(copy->name, made->name);
    EXPECT_EQ(s.highlightMaterial, copy);
    // Saved after the copy was made, so the file holds two custom textures, the number the import
    // view must list below.
    SaveWorld(stage, "Workshop");

    // Another world lists them and takes a copy of the one picked, with its picture and size.
    PaintStage other("custom-other");
    // The worlds directory is one setting shared by both stages. It has to point to the first
    // stage's folder for the second to find "Workshop", and the end of the test sets it to the
    // second stage's own.
    WorldFiles::SetWorldsDirectory(stage.fake.platform.folders.data);
    std::vector<MaterialRef> otherHanded;
    auto& t = Open(other, otherHanded);
    t.CategorySelected(t.CUSTOM_CATEGORY);
    t.CategorySelected(t.WORLD_LIST_CATEGORY);
    // The world names must be drawn once before one of them can be tapped.
    other.Frame();
    other.TapControl("Workshop");
    EXPECT_TRUE(t.importFromWorld);
    // The tap only notes that a world is to be loaded; the reading happens in a later frame. Until
    // then `materials` must not be taken for the world's list.
    EXPECT_TRUE(t.loadingWorld);
    other.Frame(3);
    EXPECT_FALSE(t.loadingWorld);
    ASSERT_EQ(t.materials->size(), 2u);
    EXPECT_EQ(t.materials->at(0)->name, made->name);
    t.MaterialSelected(t.materials->at(0));
    ASSERT_EQ(other.editor->customMaterials.size(), 1u);
    MaterialRef imported = other.editor->customMaterials[0];
    // The import keeps the base's name but gives the texture a new name of its own, so it can't be
    // confused with the one it came from.
    EXPECT_TRUE(imported->name.starts_with("Custom:MATTE:"));
    EXPECT_NE(imported->name, made->name);
    // This pixel has been through the PNG, the saved world and the import, and still holds the
    // blue of 3 that Picture() gave it.
    EXPECT_EQ(imported->MainTexture()->Pixels().At(3, 1).b, 3);
    EXPECT_EQ(imported->GetTextureScale("_MainTex"), Vec2(0.5f, 0.25f));
    EXPECT_TRUE(t.InCustomCategory());
    EXPECT_TRUE(other.editor->unsavedChanges);
    EXPECT_EQ(otherHanded.back(), imported);

    // Deleting it gives every face that used it its base, in the texture's colour, and the
    // selector then shows the plain base chosen.
    Voxel& voxel = *other.editor->VoxelAt({0, 0, 0}, true);
    // Put on a face by hand, so that the deletion has a use of the texture to replace.
    voxel.faces[2].material = imported;
    // Takes no argument and deletes the highlighted texture, which the import has just set to
    // `imported`. The local reference keeps the material alive, so its colour can still be
    // compared afterwards.
    t.DeleteCustomTexture();
    EXPECT_TRUE(other.editor->customMaterials.empty());
    ASSERT_TRUE(voxel.faces[2].material);
    EXPECT_EQ(voxel.faces[2].material->name, "MATTE");
    EXPECT_EQ(voxel.faces[2].material->GetColor(), imported->GetColor());
    EXPECT_EQ(voxel.faces[2].material->MainTexture(), PaintStage::Material("MATTE")->MainTexture());
    // The face and the selector end up with different things: the face gets MATTE in the deleted
    // texture's colour, the selector the pack's own MATTE object.
    EXPECT_EQ(t.highlightMaterial, PaintStage::Material("MATTE"));
    EXPECT_EQ(otherHanded.back(), PaintStage::Material("MATTE"));
    WorldFiles::SetWorldsDirectory(other.fake.platform.folders.data);
}

TEST(MaterialSelector, DeletingATextureOnAnUnknownBaseLeavesTheMissingMaterial) {
    PaintStage stage("unknown-base");
    std::vector<MaterialRef> handed;
    // The name has the usual custom form, but its middle part matches no material of the pack, so
    // the search for a base finds nothing.
    auto orphan =
        std::make_shared<render::Material>("Standard", "Custom:NoSuchPaint:6f1c0c00-0000-4000-8000-000000000000");
    stage.editor->customMaterials = {orphan};
    Voxel& voxel = *stage.editor->VoxelAt({1, 0, 0}, true);
    voxel.faces[0].material = orphan;
    auto& s = Open(stage, handed, MaterialType::Material, orphan);
    s.CategorySelected(s.CUSTOM_CATEGORY);
    s.DeleteCustomTexture();
    EXPECT_TRUE(stage.editor->customMaterials.empty());
    // The face must not be left without a material, since null means that the layer is cleared. A
    // material named MISSING takes the place of the base.
    ASSERT_TRUE(voxel.faces[0].material);
    EXPECT_EQ(voxel.faces[0].material->name, "MISSING");
}

TEST(MaterialSelector, TheImportViewShowsEveryFaultAndImportsFromAWorldNamedCustom) {
    PaintStage stage("import-faults");
    std::vector<MaterialRef> handed;
    // A file too short and malformed to be read as a world; the reader refuses it, as the message
    // below shows.
    WorldFiles::CreateNewFile(WorldFiles::GetNewWorldPath("Broken"), std::vector<uint8_t>{'m', 0x93, 0xff});
    // Saved while the list is still empty: a readable world with nothing to offer, which must give
    // another message than a broken file.
    SaveWorld(stage, "Empty");
    // A world that happens to bear the custom category's name is a world like any other.
    stage.editor->customMaterials = {
        CustomTexture::FromBaseMaterial(PaintStage::Material("GLOSSY"), false)->Material()};
    SaveWorld(stage, std::string(GUIPanel::StringSet().CustomTextureCategory()));
    // Cleared, so that any texture found in this world later was put there by an import.
    stage.editor->customMaterials.clear();

    auto& s = Open(stage, handed, MaterialType::Material, PaintStage::Material("MATTE"));
    // Takes the full route through the custom category and the world list each time, so it works
    // from whatever view the previous import left.
    auto importFrom = [&](const std::string& world) {
        s.CategorySelected(s.CUSTOM_CATEGORY);
        s.CategorySelected(s.WORLD_LIST_CATEGORY);
        stage.Frame();
        stage.TapControl(world);
        stage.Frame(3);
        // The flag has to drop after a failed load as well, or the view would stay in its loading
        // state.
        EXPECT_FALSE(s.loadingWorld);
    };
    importFrom("Broken");
    EXPECT_TRUE(s.importFromWorld);
    EXPECT_EQ(s.importMessage, "Error opening file");
    EXPECT_TRUE(stage.ShowsText("Error opening file"));
    EXPECT_TRUE(s.materials->empty());

    importFrom("Empty");
    EXPECT_EQ(s.importMessage, GUIPanel::StringSet().NoCustomMaterialsInWorld());

    // World and category share a name here, so the selected name alone can't tell the two views
    // apart; `importFromWorld` does.
    importFrom(s.CUSTOM_CATEGORY);
    EXPECT_TRUE(s.importFromWorld);
    ASSERT_EQ(s.materials->size(), 1u);
    EXPECT_TRUE(s.materials->at(0)->name.starts_with("Custom:GLOSSY:"));
    // The back button goes to the world list, and from there to this world's textures.
    s.BackButton();
    EXPECT_EQ(s.selectedCategory, s.WORLD_LIST_CATEGORY);
    EXPECT_FALSE(s.importFromWorld);
    EXPECT_FALSE(s.InCustomCategory());

    // No material in the import view clears the layer and goes back to this world's textures.
    importFrom(s.CUSTOM_CATEGORY);
    handed.clear();
    s.MaterialSelected(nullptr);
    ASSERT_EQ(handed.size(), 1u);
    EXPECT_EQ(handed[0], nullptr);
    EXPECT_TRUE(s.InCustomCategory());
    // Choosing no material must not be treated as an import, so nothing is added to this world.
    EXPECT_TRUE(stage.editor->customMaterials.empty());

    // Picking in the grid itself replaces the list being drawn: the copy still lands.
    importFrom(s.CUSTOM_CATEGORY);
    // The argument is an element of the very list that this choice replaces. The frames after it
    // draw the new list.
    s.MaterialSelected(s.materials->at(0));
    stage.Frame(2);
    EXPECT_EQ(stage.editor->customMaterials.size(), 1u);
}

/// A gallery that answers only when told to, as a real one does after its chooser closes.
class LateGallery : public FakeGallery {
public:
    // The selector's callback, kept until the test calls it with a path. This lets the test put
    // any event between the request and the answer.
    std::function<void(std::optional<fs::path>)> pending;
    void PickImage(const std::string&, std::function<void(std::optional<fs::path>)> done) override {
        pending = std::move(done);
    }
};

TEST(MaterialSelector, NeitherTheGalleryNorTheColourPickerOutlivesTheSelector) {
    PaintStage stage("lifetimes");
    LateGallery gallery;
    stage.fake.platform.gallery = &gallery;
    fs::path picture = stage.fake.platform.folders.cache / "late.png";
    WritePngFile(picture, Picture(90)->Pixels());
    std::vector<MaterialRef> handed;
    auto& s = Open(stage, handed, MaterialType::Material, PaintStage::Material("BrickRed"));
    s.CategorySelected(s.CUSTOM_CATEGORY);
    s.ImportTextureFromPhotos();
    ASSERT_TRUE(gallery.pending);
    s.page = MaterialSelectorGUI::Page::COLOR;
    stage.Frame(2);
    // The picker is a component beside the selector on the shared GUI object, not a part of it, so
    // it would stay on screen unless the selector removed it.
    EXPECT_EQ(GUIPanel::GUIObject()->GetComponents<ColorPickerGUI>().size(), 1u);
    s.Destroy();
    stage.Frame(2);
    EXPECT_TRUE(GUIPanel::GUIObject()->GetComponents<ColorPickerGUI>().empty());
    // The picture is valid, so an import would succeed if the callback still acted. It has to
    // notice that its selector is gone and leave the world untouched.
    gallery.pending(picture);
    EXPECT_TRUE(stage.editor->customMaterials.empty());
    EXPECT_FALSE(stage.editor->unsavedChanges);
}

TEST(ModelSelector, OpensOnTheModelsCategoryAndClosesOnAnotherPick) {
    PaintStage stage("models");
    const auto& categories = PaintStage::Pack().GetModelCategories();
    ASSERT_GE(categories.size(), 2u);
    // The first model of the second category, so the selector must open on category 1, index 0,
    // both counted from zero.
    const std::string second = categories[1].models.at(0);
    std::vector<std::string> picked;
    auto open = [&](const std::string& model) -> ModelSelectorGUI& {
        auto& m = stage.Open<ModelSelectorGUI>();
        m.selectedModel = model;
        m.handler = [&](const std::string& name) { picked.push_back(name); };
        stage.Frame(2);
        return m;
    };
    ModelSelectorGUI& m = open(second);
    EXPECT_EQ(m.selectedCategory, 1);
    EXPECT_EQ(m.selectedIndex, 0);
    EXPECT_EQ(m.modelThumbnails.size(), categories[1].models.size());
    stage.TapControl(second);  // the current model: nothing happens
    EXPECT_TRUE(picked.empty());
    ASSERT_EQ(GUIPanel::GUIObject()->GetComponents<ModelSelectorGUI>().size(), 1u);
    stage.TapControl("category 1");
    EXPECT_EQ(m.selectedCategory, 0);
    // The current model is not in this category, so no entry is marked; -1 stands for none.
    EXPECT_EQ(m.selectedIndex, -1);
    stage.TapControl(categories[0].models.at(0));
    // One entry proves that the handler ran once, and not for the earlier tap on the current
    // model. The panel closes after this choice, so `m` must not be used beyond the next frame.
    EXPECT_EQ(picked, std::vector<std::string>{categories[0].models.at(0)});
    stage.Frame();
    EXPECT_TRUE(GUIPanel::GUIObject()->GetComponents<ModelSelectorGUI>().empty());

    // A model that no category holds opens the first, with nothing pressed.
    ModelSelectorGUI& none = open("no such model");
    EXPECT_EQ(none.selectedCategory, 0);
    EXPECT_EQ(none.selectedIndex, -1);
}

}  // namespace
}  // namespace zx::testing
