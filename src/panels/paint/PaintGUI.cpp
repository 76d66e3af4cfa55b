/*
 * Composes a paint from two layers and edits it live. The transform buttons, the embedded
 * selector, a recent paint and the tutorial change `paint` and then call PaintChanged, which
 * passes it to the handler. The selector serves one layer at a time, so a switch of layer, a
 * recent paint or the tutorial's sky replaces it through UpdateMaterialSelector. WindowGUI draws
 * TopRows and then the selector in the same window, and OnDestroy files the paint in the shared
 * recent list.
 */
#include "panels/paint/PaintGUI.h"

#include <optional>

#include "base/Log.h"
#include "editor/VoxelArrayEditor.h"
#include "engine/gui/Controls.h"
#include "engine/gui/Scopes.h"
#include "engine/render/Material.h"
#include "engine/scene/SceneObject.h"
#include "panels/paint/MaterialSelectorGUI.h"
#include "ui/GUIUtils.h"
#include "ui/TutorialHighlight.h"
#include "world/pack/AssetPack.h"
#include "world/pack/CustomTexture.h"

namespace zx {

namespace {

/// A custom texture of another world (a recent paint outlives its world) becomes a copy in this
/// world's list; a texture already in the list, or none, stays.
void AdoptCustomTexture(FaceMaterialRef& material, std::vector<MaterialRef>& list, const char* what) {
    if (!material || !CustomTexture::IsCustomTexture(*material)) return;
    if (std::find(list.begin(), list.end(), material) != list.end()) return;
    LogMessage("Cloning custom {}", what);
    // Both arguments are references: the caller's paint and the list get the same copy, so a later
    // call with it clones nothing.
    material = CustomTexture::Clone(*material);
    list.push_back(material);
}

}  // namespace

Rect PaintGUI::GetRect(Rect safeRect, Rect) {
    Vec2 c = safeRect.Center();
    return GUIUtils::CenterRect(c.x, c.y, safeRect.width * 0.7f, safeRect.height * 0.9f, 1360);
}

void PaintGUI::Start() {
    // The opener must have set `paint` by now; one with an overlay opens on that layer even when
    // it also has a material.
    if (paint.overlay) selectedLayer = 1;
    UpdateMaterialSelector();
}

void PaintGUI::OnDestroy() {
    RememberPaint(paint);
    if (MaterialSelectorGUI* selector = materialSelector.Get()) selector->Destroy();
    materialSelector = {};
}

void PaintGUI::RememberPaint(const VoxelFace& paint) {
    // Runs backwards because an erase shifts the later entries, already visited. With five stored,
    // an equal paint at index 2 is removed and the new one goes in front, leaving five; an
    // unlisted paint makes six and the last is dropped.
    for (size_t i = recentPaints.size(); i-- > 0;)
        if (recentPaints[i] == paint) recentPaints.erase(recentPaints.begin() + ptrdiff_t(i));
    recentPaints.insert(recentPaints.begin(), paint);
    while (recentPaints.size() > size_t(NUM_RECENT_PAINTS)) recentPaints.pop_back();
}

void PaintGUI::UpdateMaterialSelector() {
    if (MaterialSelectorGUI* old = materialSelector.Get()) old->Destroy();
    auto& selector = Object().AddComponent<MaterialSelectorGUI>();
    selector.SetEnabled(false);  // drawn only inside this panel
    selector.voxelArray = voxelArray;
    selector.allowNullMaterial = true;
    // The callbacks hold a handle, not `this`, so a pick that arrives after the panel is gone does
    // nothing.
    Handle<PaintGUI> self(*this);
    if (selectedLayer == 1) {
        selector.materialType = MaterialType::Overlay;
        selector.isOverlay = true;
        selector.highlightMaterial = paint.overlay;
        selector.handler = [self](MaterialRef m) {
            if (PaintGUI* panel = self.Get()) panel->paint.overlay = std::move(m), panel->PaintChanged();
        };
    } else {
        selector.materialType = MaterialType::Material;
        selector.highlightMaterial = paint.material;
        selector.handler = [self](MaterialRef m) {
            if (PaintGUI* panel = self.Get()) panel->paint.material = std::move(m), panel->PaintChanged();
        };
    }
    selector.Start();
    materialSelector = Handle<MaterialSelectorGUI>(selector);
    // WindowGUI copies these into the selector, so the new one begins at the top.
    scroll = scrollVelocity = Vec2(0);
}

void PaintGUI::PaintChanged() {
    // With both layers cleared the handler is not told and keeps the last paint it was given; only
    // the preview goes empty.
    if (paint.IsEmpty()) return;
    if (handler) handler(VoxelFace(paint));
}

void PaintGUI::Orient(uint8_t change) {
    int changeRotation = VoxelFace::GetOrientationRotation(change);
    bool changeMirror = VoxelFace::GetOrientationMirror(change);
    int rotation = VoxelFace::GetOrientationRotation(paint.orientation);
    // Mirroring twice cancels out. From rotation 0 unmirrored, a mirroring change with one quarter
    // turn gives rotation 4 - 1 = 3, mirrored, which OrientationAxes turns into a left-right flip.
    bool mirror = VoxelFace::GetOrientationMirror(paint.orientation) != changeMirror;
    // A mirrored texture turns the other way on screen.
    rotation += mirror ? 4 - changeRotation : changeRotation;
    paint.orientation = VoxelFace::Orientation(rotation, mirror);
    PaintChanged();
}

void PaintGUI::TutorialShowSky() {
    selectedLayer = 0;
    try {
        // When the lookup throws, the paint keeps its old material and the steps below still run.
        paint.material = pack::AssetPack::Current().FindMaterial("Sky", true);
    } catch (const pack::PackError& e) {
        LogError("Paint panel: {}", e.what());
    }
    PaintChanged();
    UpdateMaterialSelector();
}

void PaintGUI::ChooseRecentPaint(size_t index) {
    if (index >= recentPaints.size()) return;
    paint = recentPaints[index];
    if (VoxelArrayEditor* world = voxelArray.Get()) {
        AdoptCustomTexture(paint.material, world->customMaterials, "material");
        AdoptCustomTexture(paint.overlay, world->customOverlays, "overlay");
    }
    recentPaints[index] = paint;  // a second use finds the copies
    // Comes after the adoption, so that the handler and the new selector get this world's copies.
    PaintChanged();
    UpdateMaterialSelector();
}

void PaintGUI::OrientationAxes(uint8_t orientation, Vec2& u, Vec2& v) {
    // The rotation indexes the tables, so it must be 0 to 3. Rotation 3 mirrored has c = 0 and s =
    // -1, giving u = (-1, 0) and v = (0, 1): upright, with left and right swapped.
    int a = VoxelFace::GetOrientationRotation(orientation);
    float c = float(COARSE_COS[a]), s = float(COARSE_SIN[a]);
    if (VoxelFace::GetOrientationMirror(orientation)) {
        u = {s, -c}, v = {-c, -s};
    } else {
        u = {c, s}, v = {-s, c};
    }
}

void PaintGUI::DrawPaint(const VoxelFace& paint, Rect rect) {
    Vec2 u, v;
    OrientationAxes(paint.orientation, u, v);
    MaterialSelectorGUI::DrawMaterialTexture(paint.material, rect, u, v);
    MaterialSelectorGUI::DrawMaterialTexture(paint.overlay, rect, u, v);
}

void PaintGUI::TopRows() {
    const GUIIconSet& icons = IconSet();
    const gui::Style& small = StyleSet().buttonSmall;
    const gui::Options narrow{.expandWidth = false};
    std::optional<size_t> recentChosen;
    gui::Row row;
    Rect preview = gui::GetRect(Vec2(PREVIEW_SIZE), gui::Style::None(),
                                {.width = PREVIEW_SIZE, .height = PREVIEW_SIZE, .expandWidth = false});
    // A dark well behind the preview, so that an overlay alone or a clear paint still reads.
    gui::Box(preview, "", guiSkin.box);
    DrawPaint(paint, preview);
    gui::Space(16);
    {
        gui::Column column;
        {
            gui::Row first;
            {
                TutorialHighlightScope highlight("paint transform");
                if (gui::Button(icons.rotateLeft, small, narrow)) Orient(ROTATE_LEFT);
            }
            {
                GUIUtils::Clipped strip(true, {.expandHeight = false});
                {
                    TutorialHighlightScope highlight("paint transform");
                    if (gui::Button(icons.rotateRight, small, narrow)) Orient(ROTATE_RIGHT);
                }
                gui::FlexibleSpace();
                for (size_t i = 0; i < recentPaints.size(); i++) {
                    if (gui::Button(
                            " ", small,
                            {.width = RECENT_PREVIEW_SIZE, .height = RECENT_PREVIEW_SIZE, .expandWidth = false}))
                        recentChosen = i;
                    // Read right after the button, while it is still the last control. The paint
                    // covers the blank button, inset on each side: 96 - 2 * 12 leaves 72.
                    Rect r = gui::LastRect();
                    DrawPaint(recentPaints[i], Rect{r.x + RECENT_MARGIN, r.y + RECENT_MARGIN,
                                                    r.width - 2 * RECENT_MARGIN, r.height - 2 * RECENT_MARGIN});
                }
                gui::FlexibleSpace();
            }
            if (gui::Button(StringSet().Done(), small, narrow)) Destroy();
        }
        {
            gui::Row second;
            {
                TutorialHighlightScope highlight("paint transform");
                if (gui::Button(icons.flipHorizontal, small, narrow)) Orient(FLIP_HORIZONTAL);
                if (gui::Button(icons.flipVertical, small, narrow)) Orient(FLIP_VERTICAL);
            }
            int layer = selectedLayer;
            {
                TutorialHighlightScope highlight("paint layer");
                const gui::Content layers[] = {GUIUtils::PadContent(StringSet().PaintMaterial(), icons.baseLayer),
                                               GUIUtils::PadContent(StringSet().PaintOverlay(), icons.overlayLayer)};
                layer = gui::SelectionGrid(selectedLayer, layers, 2, small);
            }
            // A rebuild resets the scroll, so it waits for a real change; a negative result is no
            // layer.
            if (layer != selectedLayer && layer >= 0) {
                selectedLayer = layer;
                UpdateMaterialSelector();
            }
        }
    }
    // Put off until the rows are drawn, since the choice writes to the list looped over above.
    if (recentChosen) ChooseRecentPaint(*recentChosen);
}

void PaintGUI::WindowGUI() {
    TopRows();
    gui::Space(12);
    // Fetched after TopRows, which may have replaced the selector or, through Done, destroyed this
    // panel.
    MaterialSelectorGUI* selector = materialSelector.Get();
    if (!selector) {
        // The selector closed itself (to edit a custom texture in the properties panel).
        if (!Destroyed()) Destroy();
        return;
    }
    // The panel keeps the scroll state, lends it to the selector for the draw and takes it back.
    selector->scroll = scroll, selector->scrollVelocity = scrollVelocity;
    selector->WindowGUI();
    scroll = selector->scroll, scrollVelocity = selector->scrollVelocity;
}

}  // namespace zx
