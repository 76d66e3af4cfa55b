// The world of the edit scene: a voxel store with the editor's selection and editing operations
// on top. Its single live instance is how the rest of the app knows it runs in the editor.
//
// The selection is two insertion-ordered sets: the add set, built by the current gesture, and the
// stored set, kept by the apply-selection button. A thing is selected when it is in either;
// iteration yields the add set, then what is only in the stored set. Every change that a user can
// see sets `selectionChanged`, which the panels poll and clear; every change to the world sets
// `unsavedChanges`.
//
// The operations are split by kind into files: the selection model (selection/EditorSelection),
// the touch gestures (selection/Gestures), the flood fills and edge types (selection/FillSelect),
// selection by paint, tag and connections (selection/SelectBy), push and pull
// (operations/Adjust), object placement (operations/ObjectPlacement), bevels and paint
// (operations/BevelPaint). There is no undo.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "base/Handle.h"
#include "base/Math.h"
#include "base/OrderedSet.h"
#include "editor/selection/EditorSelectable.h"
#include "editor/selection/SelectionSet.h"
#include "engine/scene/SceneObject.h"
#include "world/store/Substance.h"
#include "world/store/VoxelArray.h"

namespace zx {

class Entity;
struct Property;

// Final, so that the store's lookups inside the editor's operations are direct calls.
class VoxelArrayEditor final : public VoxelArray {
public:
    using Selectable = EditorSelectable;
    using Kind = EditorSelectable::Kind;
    using PositionSet = OrderedSet<Vec3i>;

    /// How the current selection was made; decides what a drag does.
    enum class SelectMode : int {
        NONE,
        ADJUSTED,
        BOX,
        BOX_EDGES,
        FACE_FLOOD_FILL,
        EDGE_FLOOD_FILL,
        DRAW_SELECT,
        DRAW_DESELECT
    };
    /// What an edge looks like: no surface, an outer corner, an inner corner, or a seam inside a
    /// flat surface. Only corners can be selected and bevelled.
    enum class EdgeType : int { EMPTY, CONVEX, CONCAVE, FLAT };
    /// What a touch picks on a voxel: a face (index 0-5) or an edge (index 0-11).
    enum class VoxelElement : int { FACES = 0, EDGES = 1 };

    /// A copy of the selection, as the entity picker takes it and gives it back.
    struct SelectionState {
        SelectionSet selectedThings;
        SelectionSet storedSelectedThings;
        SelectMode selectMode = SelectMode::NONE;
        Vec3 axes{0};
    };

    /// The live editor world; none outside the editor and once the edit scene has ended.
    static Handle<VoxelArrayEditor> instance;

    /// The move handles' root object and the rotate handle's object, from the scene.
    Handle<SceneObject> axes;
    Handle<SceneObject> rotateAxis;
    /// The editor's materials, handed to the chunks when the editor starts.
    MaterialRef selectedMaterial;
    MaterialRef xRayMaterial;
    std::array<MaterialRef, 16> highlightMaterials{};
    /// The previews of an entity's behaviors, kept by the marker layer when it is there.
    std::function<void(Entity&)> addEntityPreview;
    std::function<void(Entity&)> removeEntityPreview;

    bool unsavedChanges = false;
    bool selectionChanged = false;
    SelectMode selectMode = SelectMode::NONE;
    /// Set while the draw-select bar is open.
    bool drawSelect = false;
    SelectionSet selectedThings;
    SelectionSet storedSelectedThings;
    Bounds boxSelectStartBounds{};
    /// The substance a box or draw gesture is confined to; `selectObjectSubstance` means objects.
    std::shared_ptr<Substance> boxSelectSubstance;
    const std::shared_ptr<Substance> selectObjectSubstance = std::make_shared<Substance>();
    Bounds selectionBounds{};
    /// A new substance whose first blocks the next push or pull builds.
    std::shared_ptr<Substance> substanceToCreate;

    VoxelArrayEditor();
    ~VoxelArrayEditor() override;

    bool InEditor() const override { return true; }

    // Hooks of the store.
    std::shared_ptr<Substance> SetSubstance(Vec3i position, const std::shared_ptr<Substance>& substance) override;
    void VoxelModified(Vec3i position) override;
    void ObjectModified(ObjectEntity& obj) override;
    void AddObject(const std::shared_ptr<ObjectEntity>& obj) override;
    void DeleteObject(const std::shared_ptr<ObjectEntity>& obj) override;
    bool IsSelected(const zx::Selectable& thing) const override;
    bool FaceIsSelected(VoxelFaceLoc faceLoc) const override;
    bool EdgeIsSelected(VoxelEdgeLoc edgeLoc) const override;
    bool AnyFaceSelected() const override { return TypeIsSelected(Kind::Face); }
    bool AnyEdgeSelected() const override { return TypeIsSelected(Kind::Edge); }
    bool IsSelected(const EditorSelectable& thing) const;

    // The selection sets.
    void SelectThing(const EditorSelectable& thing);
    void DeselectThing(const EditorSelectable& thing);
    void SelectFace(Vec3i position, int faceI) { SelectThing(EditorSelectable::Face(position, faceI)); }
    bool IsAddSelected(const EditorSelectable& thing) const { return selectedThings.Contains(thing); }
    bool IsStoredSelected(const EditorSelectable& thing) const { return storedSelectedThings.Contains(thing); }
    bool SomethingIsAddSelected() const { return !selectedThings.Empty(); }
    bool SomethingIsStoredSelected() const { return !storedSelectedThings.Empty(); }
    bool SomethingIsSelected() const { return SomethingIsAddSelected() || SomethingIsStoredSelected(); }
    void ClearSelection();
    void ClearStoredSelection();
    void StoreSelection();
    void MergeStoredSelected();

    // Queries.
    /// The add set in order, then what is only in the stored set: a snapshot.
    std::vector<EditorSelectable> IterateSelected() const;
    std::vector<EditorSelectable> IterateSelected(Kind kind) const;
    /// The first thing, in the order of IterateSelected, for which `fn` holds; none for none.
    /// Walks the sets themselves, so `fn` must not change them.
    std::optional<EditorSelectable> FindSelected(const std::function<bool(const EditorSelectable&)>& fn) const;
    bool TypeIsSelected(Kind kind) const { return selectedThings.Count(kind) + storedSelectedThings.Count(kind) > 0; }
    bool FacesAreSelected() const { return TypeIsSelected(Kind::Face); }
    bool FacesAreAddSelected() const { return selectedThings.Count(Kind::Face) > 0; }
    /// The bounds of the add set; the empty box when it is empty.
    Bounds CalcSelectionBounds() const;
    /// The substances and objects selected, each once, in the order of first contribution.
    std::vector<std::shared_ptr<Entity>> GetSelectedEntities() const;

    // Handles.
    void SetMoveAxes(Vec3 position);
    void SetMoveAxesSelectionBounds() { SetMoveAxes(selectionBounds.Center()); }
    void DisableMoveAxes();
    void AutoSetMoveAxesEnabled();

    // Snapshot.
    SelectionState GetSelectionState() const;
    void RecallSelectionState(const SelectionState& state);

    // Gestures.
    void TouchDown(const std::optional<EditorSelectable>& thing);
    void TouchDown(Vec3i position, int elementI, VoxelElement elementType);
    void TouchDrag(const EditorSelectable& thing);
    void TouchDrag(Vec3i position, int elementI, VoxelElement elementType);
    void TouchUp() { AutoSetMoveAxesEnabled(); }
    void DoubleTouch(Vec3i position, int elementI, VoxelElement elementType);
    void TripleTouch(Vec3i position, int elementI, VoxelElement elementType);
    void DrawTouchDrag(const EditorSelectable& thing);
    void UpdateBoxSelection();
    void UpdateBoxSelectionVoxel(Vec3i position, Bounds bounds, bool edges);
    static bool ThingInBoxSelection(const EditorSelectable& thing, Bounds bounds);

    // Flood fills and edge types.
    void FaceSelectFloodFill(VoxelFaceLoc start, bool stayOnPlane, bool matchPaint);
    void SubstanceSelect(const Substance& substance);
    void EdgeSelectFloodFill(VoxelEdgeLoc edgeLoc, const Substance* substance);
    void SelectContiguousEdges(VoxelEdgeLoc edgeLoc, const Substance* substance, Vec3i direction, EdgeType edgeType);
    EdgeType GetEdgeType(VoxelEdgeLoc loc) const;
    bool EdgeIsSelectable(VoxelEdgeLoc loc) const { return EdgeIsCorner(GetEdgeType(loc)); }
    static bool EdgeIsCorner(EdgeType type) { return type == EdgeType::CONVEX || type == EdgeType::CONCAVE; }
    VoxelEdgeLoc OpposingEdgeLoc(VoxelEdgeLoc edgeLoc) const;

    // Selection by paint, tag and connections.
    void FillSelectPaint();
    void SelectAllWithPaint(const VoxelFace& paint);
    void SelectAllWithTag(uint8_t tag);
    void SelectEntireEntity(Entity* e);
    static std::vector<Property> AllEntityProperties(Entity& e);
    static std::vector<Entity*> OutgoingConnections(Entity& e);
    void SelectOutgoingConnections();
    void SelectIncomingConnections();

    // Push and pull.
    /// `count` steps of one cell (or object step) along `adjustDirection`, an axis unit vector;
    /// every changed voxel is reported once at the end.
    void Adjust(Vec3i adjustDirection, int count, float scale);
    float AllowedAdjustScale() const { return FacesAreSelected() ? 1.0f : 0.5f; }
    void SingleAdjust(Vec3i adjustDirection, PositionSet& voxelsToUpdate, float scale);
    bool AdjustSelectedFace(VoxelFaceLoc faceSel, Vec3i adjustDirection,
                            const std::shared_ptr<Substance>& createSubstance, PositionSet& voxelsToUpdate);
    void AdjustClearEdge(VoxelEdgeLoc edgeLoc, OrderedSet<VoxelEdgeLoc>& bevelsToUpdate, PositionSet& voxelsToUpdate);
    /// The two edges around the face that run along `axis`, another axis than the face's own.
    static std::array<int, 2> FaceSurroundingEdgesAlongAxis(int faceI, int axis);
    bool CreateSubstanceBlock(Vec3i position, const std::shared_ptr<Substance>& substance, VoxelFace faceTemplate);
    void PushObject(const std::shared_ptr<ObjectEntity>& obj, Vec3i direction, float scale);

    /// Orders the selection before a step: the thing furthest along the direction first; at a
    /// tie, a face pointing against the direction first.
    struct AdjustComparer {
        /// What the order looks at of a thing: how far along the direction it lies, and for a
        /// face whether it points against the direction.
        struct Key {
            float along = 0;
            bool face = false, opposite = false;
        };
        int adjustAxis;
        bool negativeAdjustAxis;
        int oppositeAdjustDirFaceI;
        explicit AdjustComparer(int adjustDirFaceI);
        Key KeyOf(const EditorSelectable& thing) const;
        static int Compare(Key a, Key b);
        int Compare(const EditorSelectable& a, const EditorSelectable& b) const { return Compare(KeyOf(a), KeyOf(b)); }
    };

    // Objects.
    int GetSelectedFaceNormal() const;
    void PlaceObject(const std::shared_ptr<ObjectEntity>& obj);
    void RotateObjects(float amount);

    // Bevels and paint.
    VoxelFace GetSelectedPaint() const;
    void PaintSelectedFaces(const VoxelFace& paint);
    void ReplaceMaterial(const MaterialRef& oldMat, const MaterialRef& newMat);
    VoxelEdge GetSelectedBevel() const;
    void BevelSelectedEdges(VoxelEdge applyBevel);
    void UpdateBevel(VoxelEdgeLoc edgeLoc, PositionSet& voxelsToUpdate, bool alsoBevelOppositeConcaveEdge,
                     bool dontUpdateThisVoxel, bool alsoBevelOppositeFlatEdge, std::optional<EdgeType> type);
    VoxelEdgeLoc OpposingFlatEdgeLoc(VoxelEdgeLoc edgeLoc) const;

    /// Makes an object's editor marker; the marker layer supplies it. Without one, objects are
    /// placed without a marker.
    std::function<void(VoxelArrayEditor&, const std::shared_ptr<ObjectEntity>&)> initObjectMarker;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    /// Calls `fn` for each selected thing of the kind, in the order of IterateSelected, without a
    /// copy of the selection. `fn` must not change the selection.
    template <class Fn>
    void ForEachSelected(Kind kind, Fn&& fn) const {
        if (!TypeIsSelected(kind)) return;
        for (const EditorSelectable& thing : selectedThings)
            if (thing.kind() == kind) fn(thing);
        if (storedSelectedThings.Count(kind) == 0) return;
        for (const EditorSelectable& thing : storedSelectedThings)
            if (thing.kind() == kind && !selectedThings.Contains(thing)) fn(thing);
    }
    /// GetEdgeType of an edge of `voxel`, the voxel at the edge's position (none for no voxel).
    EdgeType EdgeTypeOf(const Voxel* voxel, VoxelEdgeLoc loc) const;
    /// OpposingEdgeLoc of an edge of a cell whose substance the caller holds already.
    VoxelEdgeLoc OpposingEdgeLoc(VoxelEdgeLoc edgeLoc, const Substance* here) const;
    /// OpposingFlatEdgeLoc of an edge of `voxel`, the voxel at the edge's position (none for no voxel).
    VoxelEdgeLoc OpposingFlatEdgeLoc(VoxelEdgeLoc edgeLoc, const Voxel* voxel) const;
    /// Substance of a face's or edge's cell; `selectObjectSubstance` for a marker.
    std::shared_ptr<Substance> ThingSubstance(const EditorSelectable& thing) const;
    void ReportVoxels(const PositionSet& positions);
    Routine DelayedSelect(std::weak_ptr<ObjectEntity> obj);

    /// The bevels that one face's step changed, kept between faces so that each step reuses the
    /// storage.
    OrderedSet<VoxelEdgeLoc> bevelsToUpdate_;
};

}  // namespace zx
