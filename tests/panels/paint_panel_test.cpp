// The paint panel's own arithmetic and memory: orientation changes, the recent paints, the layer
// switch, the tutorial's sky and the copying of another world's custom textures.
#include <gtest/gtest.h>

#include "engine/image/ImageCodecs.h"
#include "engine/render/Material.h"
#include "paintStage.h"
#include "panels/paint/MaterialSelectorGUI.h"
#include "panels/paint/PaintGUI.h"
#include "panels/properties/PropertiesGUI.h"
#include "world/mesh/FaceVertices.h"
#include "world/pack/CustomTexture.h"
#include "world/voxels/Voxel.h"

namespace zx::testing {
namespace {

namespace fs = std::filesystem;

// Builds a material that does not come from the asset pack. Two calls with the same name give two
// separate objects, so the tests can tell a copy from its source.
MaterialRef Named(const std::string& name) {
    auto m = std::make_shared<render::Material>("Standard");
    m->name = name;
    return m;
}

struct Opened {
    PaintGUI* panel;
    std::vector<VoxelFace> handed;
};

// Opens a paint panel, fills in its world, paint and handler, and runs two frames, so the panel
// first draws with those values in place. The starting layer depends on this, since the paint
// arrives after Open has returned. Without a list to fill, the handler stays unset.
PaintGUI& OpenPaint(PaintStage& stage, VoxelFace paint, std::vector<VoxelFace>* handed = nullptr) {
    auto& panel = stage.Open<PaintGUI>();
    panel.voxelArray = Handle<VoxelArrayEditor>(*stage.editor);
    panel.paint = std::move(paint);
    // The lambda keeps the bare pointer, so the caller's vector must still exist whenever the
    // handler is called.
    if (handed) panel.handler = [handed](const VoxelFace& f) { handed->push_back(f); };
    stage.Frame(2);
    return panel;
}

TEST(PaintPanel, OrientationButtonsTurnAndMirrorAsTheFaceShowsThem) {
    PaintStage stage("orient");
    std::vector<VoxelFace> handed;
    // The paint needs a material here: an empty one reaches no handler, and the count of handed
    // paints below would stay at zero.
    PaintGUI& panel = OpenPaint(stage, {Named("a"), nullptr, 0}, &handed);
    // Rows: the starting orientation; columns: rotate left, rotate right, flip across, flip up.
    const uint8_t expected[8][4] = {{3, 1, 7, 5}, {0, 2, 4, 6}, {1, 3, 5, 7}, {2, 0, 6, 4},
                                    {5, 7, 1, 3}, {6, 4, 2, 0}, {7, 5, 3, 1}, {4, 6, 0, 2}};
    // The order must match the columns of the table above, because b indexes both.
    const uint8_t buttons[4] = {PaintGUI::ROTATE_LEFT, PaintGUI::ROTATE_RIGHT, PaintGUI::FLIP_HORIZONTAL,
                                PaintGUI::FLIP_VERTICAL};
    for (uint8_t start = 0; start < 8; start++)
        for (int b = 0; b < 4; b++) {
            // Each press starts from a value set by hand, so a wrong result in one cell cannot
            // spread to the next.
            panel.paint.orientation = start;
            panel.Orient(buttons[b]);
            EXPECT_EQ(panel.paint.orientation, expected[start][b]) << "from " << int(start) << " button " << b;
        }
    // Eight starts times four buttons give 32 calls, one for each press. The count is taken here
    // because the turns below add more.
    EXPECT_EQ(handed.size(), 32u);
    EXPECT_EQ(handed.back().orientation, panel.paint.orientation);

    // Four turns, or the same flip twice, come back to where they began.
    for (uint8_t start = 0; start < 8; start++) {
        // From 0, left turns go 3, 2, 1, 0; from 4 they go 5, 6, 7, 4, since a mirrored face
        // counts the other way. A flip up takes 0 to 5 and 5 back to 0.
        panel.paint.orientation = start;
        for (int i = 0; i < 4; i++) panel.Orient(PaintGUI::ROTATE_LEFT);
        EXPECT_EQ(panel.paint.orientation, start);
        panel.Orient(PaintGUI::FLIP_VERTICAL), panel.Orient(PaintGUI::FLIP_VERTICAL);
        EXPECT_EQ(panel.paint.orientation, start);
    }

    // The buttons on screen do the same.
    panel.paint.orientation = 0;
    // The taps build on each other: a right turn takes 0 to 1, then the flip across takes 1 to 4,
    // as in row 1 of the table.
    stage.TapControl(GUIPanel::IconSet().rotateRight.icon);
    EXPECT_EQ(panel.paint.orientation, 1);
    stage.TapControl(GUIPanel::IconSet().flipHorizontal.icon);
    EXPECT_EQ(panel.paint.orientation, 4);
}

// The first axis tells how the texture coordinates change for a step right across the preview, the
// second for a step up. Orientation 1 gives (0, 1) and (-1, 0): going right raises V, going up
// lowers U. Orientations 3 and 6 are not in this list; the comparison with walls further down runs
// through all eight.
TEST(PaintPanel, PreviewAxesFollowTheOrientation) {
    struct Case {
        uint8_t orientation;
        Vec2 u, v;
    } cases[] = {{0, {1, 0}, {0, 1}},   {1, {0, 1}, {-1, 0}}, {2, {-1, 0}, {0, -1}},
                 {4, {0, -1}, {-1, 0}}, {5, {1, 0}, {0, -1}}, {7, {-1, 0}, {0, 1}}};
    for (const Case& c : cases) {
        Vec2 u, v;
        PaintGUI::OrientationAxes(c.orientation, u, v);
        EXPECT_EQ(u, c.u) << int(c.orientation);
        EXPECT_EQ(v, c.v) << int(c.orientation);
    }
}

TEST(PaintPanel, AnEmptyPaintCallsNoHandlerYetIsRemembered) {
    // The list is static and outlives a stage, so entries left by an earlier test would break the
    // size check at the end.
    PaintGUI::recentPaints.clear();
    PaintStage stage("empty");
    std::vector<VoxelFace> handed;
    PaintGUI& panel = OpenPaint(stage, {}, &handed);
    stage.TapControl(GUIPanel::IconSet().rotateLeft.icon);
    stage.TapControl(GUIPanel::IconSet().flipVertical.icon);
    // Calling this directly shows that the handler is held back for an empty paint even when no
    // button is involved.
    panel.PaintChanged();
    EXPECT_TRUE(handed.empty());
    // Closing is what puts the paint in the recent list, so the list is read after the tap and one
    // more frame.
    stage.TapControl("Done");
    stage.Frame();
    ASSERT_EQ(PaintGUI::recentPaints.size(), 1u);
    EXPECT_TRUE(PaintGUI::recentPaints[0].IsEmpty());
    EXPECT_EQ(PaintGUI::recentPaints[0].orientation, 4);  // a left turn (3), then the vertical flip
}

TEST(PaintPanel, RecentPaintsAreFiveDistinctNewestFirst) {
    PaintGUI::recentPaints.clear();
    PaintStage stage("recent");
    std::vector<MaterialRef> m;
    for (int i = 0; i < 7; i++) m.push_back(Named("m" + std::to_string(i)));
    // Opens a panel on the given paint and closes it unchanged. The frame after Destroy comes
    // before the list is read or the next panel opens.
    auto closeWith = [&](VoxelFace f) {
        PaintGUI& p = OpenPaint(stage, f);
        p.Destroy();
        stage.Frame();
    };
    // Seven paints go into a list that holds five. The newest, m6, ends in front and m2 last; m0
    // and m1 have dropped out.
    for (int i = 0; i < 7; i++) closeWith({m[size_t(i)], nullptr, 0});
    ASSERT_EQ(PaintGUI::recentPaints.size(), 5u);
    EXPECT_EQ(PaintGUI::recentPaints[0].material, m[6]);
    EXPECT_EQ(PaintGUI::recentPaints[4].material, m[2]);

    // Opening and closing without a change moves that paint to the front, once.
    closeWith({m[4], nullptr, 0});
    // The list was m6, m5, m4, m3, m2 and becomes m4, m6, m5, m3, m2. The old entry of m4 is taken
    // out, so nothing falls off the end.
    ASSERT_EQ(PaintGUI::recentPaints.size(), 5u);
    EXPECT_EQ(PaintGUI::recentPaints[0].material, m[4]);
    EXPECT_EQ(PaintGUI::recentPaints[1].material, m[6]);
    // Compares whole paints, not just their materials, over the ten pairs of the five entries.
    for (size_t i = 0; i < 5; i++)
        for (size_t j = i + 1; j < 5; j++) EXPECT_NE(PaintGUI::recentPaints[i], PaintGUI::recentPaints[j]);
    // The same material turned is another paint.
    closeWith({m[4], nullptr, 1});
    // Turned m4 now stands before unturned m4, followed by m6, m5 and m3; m2 has fallen off.
    EXPECT_EQ(PaintGUI::recentPaints[0].orientation, 1);
    EXPECT_EQ(PaintGUI::recentPaints[1].material, m[4]);

    // Each recent paint has its own button; pressing one takes that paint.
    std::vector<VoxelFace> handed;
    PaintGUI& panel = OpenPaint(stage, {m[0], nullptr, 0}, &handed);
    // Entry 2 is m6 at this point. Choosing it leaves the list in its order, so the same index can
    // be compared afterwards. The single handed paint also shows that opening a panel hands over
    // nothing by itself.
    panel.ChooseRecentPaint(2);
    EXPECT_EQ(panel.paint, PaintGUI::recentPaints[2]);
    ASSERT_EQ(handed.size(), 1u);
}

TEST(PaintPanel, OpensOnTheOverlayLayerAndRebuildsTheSelectorOnASwitch) {
    PaintStage stage("layers");
    MaterialRef overlay = PaintStage::Material("Vines");
    ASSERT_TRUE(overlay);
    // Both layers are filled, so the panel has a choice of where to start, and it starts on the
    // overlay.
    PaintGUI& panel = OpenPaint(stage, {PaintStage::Material("MATTE"), overlay, 0});
    EXPECT_EQ(panel.selectedLayer, 1);
    MaterialSelectorGUI* first = panel.materialSelector.Get();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->materialType, MaterialType::Overlay);
    EXPECT_TRUE(first->isOverlay && first->allowNullMaterial);
    EXPECT_EQ(first->highlightMaterial, overlay);
    EXPECT_FALSE(first->Enabled());  // drawn only inside the paint panel

    // A scroll other than zero is set first; otherwise the check that a layer switch resets it
    // would prove nothing.
    panel.scroll = Vec2(0, 300);
    stage.TapControl("Material");
    EXPECT_EQ(panel.selectedLayer, 0);
    MaterialSelectorGUI* second = panel.materialSelector.Get();
    ASSERT_TRUE(second);
    EXPECT_NE(second, first);
    EXPECT_EQ(second->materialType, MaterialType::Material);
    EXPECT_FALSE(second->isOverlay);
    EXPECT_EQ(panel.scroll, Vec2(0));
    // After one more frame a single selector remains on the GUI object: the switch must remove the
    // old one, not merely stop pointing at it.
    stage.Frame();
    EXPECT_EQ(GUIPanel::GUIObject()->GetComponents<MaterialSelectorGUI>().size(), 1u);

    // Choosing in the embedded grid paints the layer; no material clears it.
    std::vector<VoxelFace> handed;
    // The handler is set this late so that it counts the two choices below and not the layer
    // switch before them.
    panel.handler = [&](const VoxelFace& f) { handed.push_back(f); };
    second->MaterialSelected(PaintStage::Material("GLOSSY"));
    EXPECT_EQ(panel.paint.material, PaintStage::Material("GLOSSY"));
    second->MaterialSelected(nullptr);
    EXPECT_EQ(panel.paint.material, nullptr);
    // Clearing the material must leave the overlay as it was, since the two layers share one
    // paint.
    EXPECT_EQ(panel.paint.overlay, overlay);
    EXPECT_EQ(handed.size(), 2u);

    // The sky is written to the material field, which is layer 0, and not to the overlay.
    panel.TutorialShowSky();
    EXPECT_EQ(panel.paint.material, PaintStage::Material("Sky"));
    EXPECT_EQ(panel.selectedLayer, 0);
}

TEST(PaintPanel, EditingANewCustomTextureHandsItToThePropertiesPanelAndCloses) {
    PaintStage stage("edit-custom");
    // The properties panel must be open before the paint panel, because the edited texture is
    // handed over to it.
    auto& properties = stage.Open<PropertiesGUI>();
    stage.Frame();
    fs::path picture = stage.fake.platform.folders.cache / "wall.png";
    WritePngFile(picture, Image(8, 8, {10, 200, 30, 255}));
    // The fake gallery answers with this file, so the import below finishes within the call and
    // its result can be checked without a frame in between.
    stage.fake.gallery.image = picture;
    std::vector<VoxelFace> handed;
    PaintGUI& panel = OpenPaint(stage, {PaintStage::Material("MATTE"), nullptr, 0}, &handed);
    MaterialSelectorGUI* selector = panel.materialSelector.Get();
    ASSERT_TRUE(selector);
    selector->CategorySelected(selector->CUSTOM_CATEGORY);
    selector->ImportTextureFromPhotos();
    ASSERT_EQ(stage.editor->customMaterials.size(), 1u);
    ASSERT_FALSE(handed.empty());
    EXPECT_EQ(handed.back().material, stage.editor->customMaterials[0]);
    // The properties panel receives a CustomTexture as its special selection, and it must wrap the
    // very material that was added to the world and painted.
    auto* edited = dynamic_cast<CustomTexture*>(properties.specialSelection.get());
    ASSERT_TRUE(edited);
    EXPECT_EQ(edited->Material(), stage.editor->customMaterials[0]);
    EXPECT_TRUE(properties.normallyOpen);
    // The paint panel and its embedded selector must both be gone after these frames. Closing also
    // records the new texture as the newest recent paint.
    stage.Frame(2);
    EXPECT_TRUE(GUIPanel::GUIObject()->GetComponents<MaterialSelectorGUI>().empty());
    EXPECT_TRUE(GUIPanel::GUIObject()->GetComponents<PaintGUI>().empty());
    EXPECT_EQ(PaintGUI::recentPaints.front().material, stage.editor->customMaterials[0]);
    // The list would otherwise carry this world's material into the next test.
    PaintGUI::recentPaints.clear();
}

TEST(PaintPanel, ARecentPaintOfAnotherWorldCopiesItsCustomTexturesOnce) {
    PaintStage stage("foreign");
    MaterialRef foreign = Named("Custom:MATTE:0b5e1c3a-0000-4000-8000-000000000001");
    MaterialRef own = Named("Custom:MATTE:0b5e1c3a-0000-4000-8000-000000000002");
    // What makes a material foreign is its absence from this list, not its name: both names here
    // have the same form.
    stage.editor->customMaterials = {own};
    PaintGUI::recentPaints = {{foreign, nullptr, 2}, {own, nullptr, 0}};
    PaintGUI& panel = OpenPaint(stage, {});

    // The foreign material is copied to the end of the world's list, after own, as a new object
    // with a new name. The paint takes the copy and keeps the entry's orientation of 2.
    panel.ChooseRecentPaint(0);
    ASSERT_EQ(stage.editor->customMaterials.size(), 2u);
    MaterialRef copy = stage.editor->customMaterials[1];
    EXPECT_NE(copy, foreign);
    EXPECT_TRUE(copy->name.starts_with("Custom:MATTE:"));
    EXPECT_NE(copy->name, foreign->name);
    EXPECT_EQ(panel.paint.material, copy);
    EXPECT_EQ(panel.paint.orientation, 2);

    // Choosing the same entry twice must not add a second copy. That works because the first
    // choice replaced the material in the recent list.
    panel.ChooseRecentPaint(0);  // the entry now holds the copy
    panel.ChooseRecentPaint(1);  // already this world's
    EXPECT_EQ(stage.editor->customMaterials.size(), 2u);
    EXPECT_EQ(panel.paint.material, own);
    PaintGUI::recentPaints.clear();
}

}  // namespace
}  // namespace zx::testing

namespace zx::testing {
namespace {

// The preview of a paint must show what a wall shows: for every orientation, moving right and up
// across the preview walks the texture the way moving right and up across a wall's face does,
// seen from outside the wall.
TEST(PaintPanel, PreviewsTurnAndMirrorAsAWallDoes) {
    // Four upright faces are tried, each with the directions its viewer calls right and up.
    // Opposite faces have opposite rights, which is where a mirrored preview would show.
    struct Wall {
        int face;
        Vec3 right, up;  // as a viewer outside the cell sees the face
    } walls[] = {
        {4, {1, 0, 0}, {0, 1, 0}}, {5, {-1, 0, 0}, {0, 1, 0}}, {0, {0, 0, -1}, {0, 1, 0}}, {1, {0, 0, 1}, {0, 1, 0}}};
    for (const Wall& wall : walls)
        for (uint8_t orientation = 0; orientation < 8; orientation++) {
            Voxel voxel;
            voxel.faces[size_t(wall.face)].orientation = orientation;
            FaceFrame frame({0, 0, 0}, Vec3(0), voxel, wall.face);
            // The dot products tell how far U and V move for one step right. The axes lie along
            // the grid, so the results are whole numbers and can be compared exactly.
            Vec2 alongRight{glm::dot(frame.positiveU, wall.right), glm::dot(frame.positiveV, wall.right)};
            Vec2 alongUp{glm::dot(frame.positiveU, wall.up), glm::dot(frame.positiveV, wall.up)};
            Vec2 u, v;
            PaintGUI::OrientationAxes(orientation, u, v);
            // The expected axes depend on the orientation alone, so the four walls must agree with
            // one another as well as with the preview.
            EXPECT_EQ(u, alongRight) << "face " << wall.face << " orientation " << int(orientation);
            EXPECT_EQ(v, alongUp) << "face " << wall.face << " orientation " << int(orientation);
        }
}

}  // namespace
}  // namespace zx::testing
