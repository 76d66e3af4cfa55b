/*
 * Keeps the editor's selection in two sets: the one being edited and a stored one set aside by
 * StoreSelection, with a thing counting as selected if it is in either. Changes to the sets redraw
 * the things affected and raise selectionChanged, except where things merely move between the
 * sets. The overridden voxel and object hooks also record unsaved changes and keep entity previews
 * in step. The move and rotate handles are switched according to what kinds of things are
 * selected.
 */
#include "base/OrderedSet.h"
#include "editor/VoxelArrayEditor.h"
#include "world/entities/Entity.h"
#include "world/store/VoxelComponent.h"

namespace zx {

Handle<VoxelArrayEditor> VoxelArrayEditor::instance;

VoxelArrayEditor::VoxelArrayEditor() = default;
VoxelArrayEditor::~VoxelArrayEditor() = default;

void VoxelArrayEditor::Awake() {
    VoxelArray::Awake();
    // The first editor to wake claims the instance; Start and OnDestroy do nothing for another
    // one.
    if (!instance) instance = this;
    ClearSelection();
    // ClearSelection has just raised the flag, and an empty start is no change to announce.
    selectionChanged = false;
}

void VoxelArrayEditor::Start() {
    // The scene sets the materials after the component is added, so they are handed on here.
    if (instance.Get() != this) return;
    VoxelComponent::selectedMaterial = selectedMaterial;
    VoxelComponent::xRayMaterial = xRayMaterial;
    VoxelComponent::highlightMaterials = highlightMaterials;
}

void VoxelArrayEditor::OnDestroy() {
    // The materials are shared statics, so an editor that does not hold the instance must not wipe
    // them.
    if (instance.Get() != this) return;
    VoxelComponent::selectedMaterial = nullptr;
    VoxelComponent::xRayMaterial = nullptr;
    VoxelComponent::highlightMaterials = {};
}

// Hooks.

std::shared_ptr<Substance> VoxelArrayEditor::SetSubstance(Vec3i position, const std::shared_ptr<Substance>& substance) {
    // The new substance is tested before the base call and the old one after it, so each preview
    // decision depends on this order.
    if (substance && !substance->AliveInEditor() && addEntityPreview) addEntityPreview(*substance);
    std::shared_ptr<Substance> old = VoxelArray::SetSubstance(position, substance);
    if (old && !old->AliveInEditor() && removeEntityPreview) removeEntityPreview(*old);
    return old;
}

void VoxelArrayEditor::VoxelModified(Vec3i position) {
    unsavedChanges = true;
    VoxelArray::VoxelModified(position);
}

void VoxelArrayEditor::ObjectModified(ObjectEntity& obj) {
    unsavedChanges = true;
    obj.UpdateEntityEditor();
}

void VoxelArrayEditor::AddObject(const std::shared_ptr<ObjectEntity>& obj) {
    unsavedChanges = true;
    VoxelArray::AddObject(obj);
    if (addEntityPreview) addEntityPreview(*obj);
}

void VoxelArrayEditor::DeleteObject(const std::shared_ptr<ObjectEntity>& obj) {
    unsavedChanges = true;
    VoxelArray::DeleteObject(obj);
    if (removeEntityPreview) removeEntityPreview(*obj);
}

bool VoxelArrayEditor::IsSelected(const EditorSelectable& thing) const {
    return selectedThings.Contains(thing) || storedSelectedThings.Contains(thing);
}

bool VoxelArrayEditor::IsSelected(const zx::Selectable& thing) const {
    // A selectable of another type is never in the sets, so it counts as not selected.
    if (auto* s = dynamic_cast<const EditorSelectable*>(&thing)) return IsSelected(*s);
    return false;
}

bool VoxelArrayEditor::FaceIsSelected(VoxelFaceLoc faceLoc) const {
    return IsSelected(EditorSelectable::Face(faceLoc));
}

bool VoxelArrayEditor::EdgeIsSelected(VoxelEdgeLoc edgeLoc) const {
    return IsSelected(EditorSelectable::Edge(edgeLoc));
}

// Sets.

void VoxelArrayEditor::SelectThing(const EditorSelectable& thing) {
    // A thing already in the set ends here, without a redraw or a change flag.
    if (!selectedThings.Insert(thing)) return;
    thing.SelectionStateUpdated(*this);
    selectionChanged = true;
}

// Touches only the add set: a thing that is also stored stays selected.
void VoxelArrayEditor::DeselectThing(const EditorSelectable& thing) {
    if (!selectedThings.Erase(thing)) return;
    thing.SelectionStateUpdated(*this);
    selectionChanged = true;
}

void VoxelArrayEditor::ClearSelection() {
    SelectionSet old;
    // The swap empties the set before anything redraws, so IsSelected no longer finds these things
    // there while they update. The handles are also set from the emptied set.
    old.Swap(selectedThings);
    for (const EditorSelectable& thing : old) thing.SelectionStateUpdated(*this);
    AutoSetMoveAxesEnabled();
    selectMode = SelectMode::NONE;
    selectionBounds = {};
    selectionChanged = true;
}

void VoxelArrayEditor::ClearStoredSelection() {
    SelectionSet old;
    old.Swap(storedSelectedThings);
    for (const EditorSelectable& thing : old) thing.SelectionStateUpdated(*this);
    AutoSetMoveAxesEnabled();
    selectionChanged = true;
}

// Nothing is redrawn, because IsSelected looks in both sets and gives the same answer before and
// after the move.
void VoxelArrayEditor::StoreSelection() {
    for (const EditorSelectable& thing : selectedThings) storedSelectedThings.Insert(thing);
    selectedThings.Clear();
    selectMode = SelectMode::NONE;
    selectionBounds = {};
}

void VoxelArrayEditor::MergeStoredSelected() {
    for (const EditorSelectable& thing : storedSelectedThings) selectedThings.Insert(thing);
    storedSelectedThings.Clear();
    // The merged set did not come from a single selecting gesture, so the mode is set to ADJUSTED;
    // the bounds stay as they were.
    selectMode = SelectMode::ADJUSTED;
}

// Queries.

std::vector<EditorSelectable> VoxelArrayEditor::IterateSelected() const {
    // The result is a copy, so callers may change the selection while looping over it. A thing in
    // both sets comes once: A, B with stored B, C gives A, B, C.
    std::vector<EditorSelectable> out = selectedThings.ToVector();
    for (const EditorSelectable& thing : storedSelectedThings)
        if (!selectedThings.Contains(thing)) out.push_back(thing);
    return out;
}

std::vector<EditorSelectable> VoxelArrayEditor::IterateSelected(Kind kind) const {
    std::vector<EditorSelectable> out;
    ForEachSelected(kind, [&](const EditorSelectable& thing) { out.push_back(thing); });
    return out;
}

std::optional<EditorSelectable> VoxelArrayEditor::FindSelected(
    const std::function<bool(const EditorSelectable&)>& fn) const {
    for (const EditorSelectable& thing : selectedThings)
        if (fn(thing)) return thing;
    // A stored thing that is in the add set too failed `fn` already.
    for (const EditorSelectable& thing : storedSelectedThings)
        if (fn(thing)) return thing;
    return std::nullopt;
}

// Covers the add set only; an empty set gives default bounds.
Bounds VoxelArrayEditor::CalcSelectionBounds() const {
    bool first = true;
    Bounds bounds{};
    for (const EditorSelectable& thing : selectedThings) {
        Bounds b = thing.GetBounds();
        // The first box replaces the default one instead of growing it, or the origin would be
        // pulled in: a face at x = 5 would give bounds reaching back to 0.
        if (first) {
            bounds = b;
            first = false;
        } else {
            bounds.Encapsulate(b.min);
            bounds.Encapsulate(b.max);
        }
    }
    return bounds;
}

std::vector<std::shared_ptr<Entity>> VoxelArrayEditor::GetSelectedEntities() const {
    std::vector<std::shared_ptr<Entity>> out;
    OrderedSet<const Entity*> seen;
    auto add = [&](std::shared_ptr<Entity> e) {
        // Several faces of one substance yield one entry. The raw pointers in seen stay valid
        // because out owns each entity.
        if (e && seen.Insert(e.get())) out.push_back(std::move(e));
    };
    for (const EditorSelectable& thing : IterateSelected()) {
        if (thing.IsFace()) {
            // Faces of voxels without a substance belong to no entity and add nothing, and edges
            // are passed over.
            if (const Voxel* voxel = FindVoxel(thing.Position()); voxel && voxel->substance) add(voxel->substance);
        } else if (thing.IsMarker()) {
            add(thing.Object());
        }
    }
    return out;
}

// Handles.

void VoxelArrayEditor::SetMoveAxes(Vec3 position) {
    if (SceneObject* a = axes.Get()) a->SetPosition(position);
}

void VoxelArrayEditor::DisableMoveAxes() {
    if (SceneObject* a = axes.Get()) a->SetActive(false);
}

void VoxelArrayEditor::AutoSetMoveAxesEnabled() {
    SceneObject* a = axes.Get();
    if (!a) return;
    // A single selected edge hides the move handles, even beside faces or markers. The rotate
    // handle needs at least one marker.
    a->SetActive(SomethingIsSelected() && !TypeIsSelected(Kind::Edge));
    if (SceneObject* r = rotateAxis.Get()) r->SetActive(TypeIsSelected(Kind::Marker));
}

// Snapshot.

VoxelArrayEditor::SelectionState VoxelArrayEditor::GetSelectionState() const {
    SelectionState state;
    for (const EditorSelectable& thing : selectedThings) state.selectedThings.Insert(thing);
    for (const EditorSelectable& thing : storedSelectedThings) state.storedSelectedThings.Insert(thing);
    state.selectMode = selectMode;
    if (SceneObject* a = axes.Get()) state.axes = a->Position();
    return state;
}

void VoxelArrayEditor::RecallSelectionState(const SelectionState& state) {
    // Clearing comes first because it redraws the old things and resets the mode, which would
    // otherwise overwrite the recalled one. It also raises selectionChanged.
    ClearSelection();
    ClearStoredSelection();
    // Markers whose objects were deleted while the snapshot was kept are left out.
    for (const EditorSelectable& thing : state.selectedThings)
        if (thing.Alive()) selectedThings.Insert(thing);
    for (const EditorSelectable& thing : state.storedSelectedThings)
        if (thing.Alive()) storedSelectedThings.Insert(thing);
    // Redrawing waits until both sets are filled, so each thing updates against the complete
    // selection.
    for (const EditorSelectable& thing : selectedThings) thing.SelectionStateUpdated(*this);
    for (const EditorSelectable& thing : storedSelectedThings) thing.SelectionStateUpdated(*this);
    selectMode = state.selectMode;
    SetMoveAxes(state.axes);
    AutoSetMoveAxesEnabled();
}

std::shared_ptr<Substance> VoxelArrayEditor::ThingSubstance(const EditorSelectable& thing) const {
    // A marker answers with the substance held in selectObjectSubstance, not with its own object;
    // faces and edges answer with their voxel's.
    if (thing.IsMarker()) return selectObjectSubstance;
    const Voxel* voxel = FindVoxel(thing.Position());
    return voxel ? voxel->substance : nullptr;
}

void VoxelArrayEditor::ReportVoxels(const PositionSet& positions) {
    for (Vec3i p : positions) VoxelModified(p);
}

}  // namespace zx
