// Push and pull: each step moves every selected face one cell along the direction. A pull grows
// the solid behind the face, a push carves the cell behind it, and a move across the face slides
// its paint along the surface. Selected objects step along the object grid.
#include <algorithm>

#include "editor/VoxelArrayEditor.h"

namespace zx {

namespace {

// A merge sort: things that compare equal keep the selection's order.
template <class T, class Less>
void StableSort(std::vector<T>& items, const Less& less) {
    std::vector<T> scratch;
    scratch.reserve(items.size());
    for (size_t width = 1; width < items.size(); width *= 2) {
        scratch.clear();
        for (size_t lo = 0; lo < items.size(); lo += 2 * width) {
            size_t mid = std::min(lo + width, items.size()), hi = std::min(lo + 2 * width, items.size());
            size_t i = lo, j = mid;
            while (i < mid && j < hi) scratch.push_back(less(items[j], items[i]) ? items[j++] : items[i++]);
            while (i < mid) scratch.push_back(items[i++]);
            while (j < hi) scratch.push_back(items[j++]);
        }
        items.swap(scratch);
    }
}

}  // namespace

void VoxelArrayEditor::Adjust(Vec3i adjustDirection, int count, float scale) {
    PositionSet voxelsToUpdate;
    for (int i = 0; i < count; i++) SingleAdjust(adjustDirection, voxelsToUpdate, scale);
    ReportVoxels(voxelsToUpdate);
}

VoxelArrayEditor::AdjustComparer::AdjustComparer(int adjustDirFaceI)
    : adjustAxis(adjustDirFaceI / 2),
      negativeAdjustAxis(adjustDirFaceI % 2 == 0),
      oppositeAdjustDirFaceI(Voxel::OppositeFaceI(adjustDirFaceI)) {}

VoxelArrayEditor::AdjustComparer::Key VoxelArrayEditor::AdjustComparer::KeyOf(const EditorSelectable& thing) const {
    Key key;
    if (adjustAxis >= 0 && adjustAxis <= 2) key.along = thing.GetBounds().Center()[adjustAxis];
    // Negating both sides of a difference negates it exactly, so this orders as the difference
    // taken first and negated after.
    if (negativeAdjustAxis) key.along = -key.along;
    key.face = thing.IsFace();
    key.opposite = key.face && thing.FaceLoc().faceI == oppositeAdjustDirFaceI;
    return key;
}

int VoxelArrayEditor::AdjustComparer::Compare(Key a, Key b) {
    float delta = b.along - a.along;
    if (delta > 0) return 1;
    if (delta < 0) return -1;
    if (a.face && b.face) {
        if (a.opposite && !b.opposite) return -1;
        if (b.opposite && !a.opposite) return 1;
    }
    return 0;
}

void VoxelArrayEditor::SingleAdjust(Vec3i adjustDirection, PositionSet& voxelsToUpdate, float scale) {
    MergeStoredSelected();
    AdjustComparer comparer(Voxel::FaceIForDirection(Vec3(adjustDirection)));
    const SelectionSet::Snapshot things = selectedThings.TakeSnapshot();
    // Each thing's key once, rather than its bounds at every comparison; the sort moves numbers.
    std::vector<AdjustComparer::Key> keys;
    std::vector<uint32_t> order;
    keys.reserve(things.Size());
    order.reserve(things.Size());
    for (size_t i = 0; i < things.Size(); i++) {
        order.push_back(uint32_t(i));
        keys.push_back(comparer.KeyOf(things[i]));
    }
    StableSort(order, [&](uint32_t a, uint32_t b) { return AdjustComparer::Compare(keys[a], keys[b]) < 0; });
    bool createdBlock = false;
    for (uint32_t i : order) {
        const EditorSelectable thing = things[i];
        if (thing.IsMarker()) {
            if (auto obj = thing.Object(); obj && thing.Alive()) PushObject(obj, adjustDirection, scale);
        } else if (thing.IsFace()) {
            createdBlock |= AdjustSelectedFace(thing.FaceLoc(), adjustDirection, substanceToCreate, voxelsToUpdate);
        }
    }
    selectionChanged = true;
    if (createdBlock && substanceToCreate) substanceToCreate = nullptr;
    AutoSetMoveAxesEnabled();
}

std::array<int, 2> VoxelArrayEditor::FaceSurroundingEdgesAlongAxis(int faceI, int axis) {
    std::array<int, 2> out{};
    size_t n = 0;
    for (int e : Voxel::FaceSurroundingEdges(faceI))
        if (Voxel::EdgeIAxis(e) == axis && n < out.size()) out[n++] = e;
    return out;
}

void VoxelArrayEditor::AdjustClearEdge(VoxelEdgeLoc edgeLoc, OrderedSet<VoxelEdgeLoc>& bevelsToUpdate,
                                       PositionSet& voxelsToUpdate) {
    Voxel* voxel = VoxelAt(edgeLoc.position, false);
    if (voxel) voxel->edges[size_t(edgeLoc.edgeI)] = VoxelEdge{};
    bevelsToUpdate.Insert(edgeLoc);
    if (EdgeTypeOf(voxel, edgeLoc) == EdgeType::CONCAVE) {
        VoxelEdgeLoc o = OpposingEdgeLoc(edgeLoc, voxel->substance.get());
        if (o.position != NONE) {
            bevelsToUpdate.Insert(o);
            voxelsToUpdate.Insert(o.position);
        }
    }
}

bool VoxelArrayEditor::AdjustSelectedFace(VoxelFaceLoc faceSel, Vec3i d,
                                          const std::shared_ptr<Substance>& createSubstance,
                                          PositionSet& voxelsToUpdate) {
    const Vec3i p = faceSel.position;
    const int f = faceSel.faceI;
    const int g = Voxel::FaceIForDirection(Vec3(d));
    const int a = g / 2;
    const int o = Voxel::OppositeFaceI(f);
    const Vec3i q = p + d;
    const bool pull = g == f, push = g == o;

    // Voxels keep their addresses until they are removed, which happens only when Adjust reports
    // them at the end.
    Voxel* oldVoxel = VoxelAt(p, true);
    Voxel* newVoxel = VoxelAt(q, true);
    Vec3i blockPosition = NONE;

    if (pull && !newVoxel->faces[size_t(o)].IsEmpty() && !IsAddSelected(EditorSelectable::Face(q, o))) {
        // A solid of another kind touches the face.
        if (createSubstance && newVoxel->substance == createSubstance) {
            selectedThings.Erase(EditorSelectable::Face(p, f));
            voxelsToUpdate.Insert(p);
            return false;
        }
        // Carve the other surface back by one cell first.
        selectedThings.Insert(EditorSelectable::Face(q, o));
        AdjustSelectedFace({q, o}, d, nullptr, voxelsToUpdate);
    }
    // Taken only now: the carve above has used it and is done with it.
    OrderedSet<VoxelEdgeLoc>& bevelsToUpdate = bevelsToUpdate_;
    bevelsToUpdate.Clear();

    const VoxelFace movingPaint = oldVoxel->faces[size_t(f)];
    const std::shared_ptr<Substance> movingSubstance = oldVoxel->substance;
    const std::array<int, 4> around = Voxel::FaceSurroundingEdges(f);
    std::array<VoxelEdge, 4> movingBevels;
    for (int n = 0; n < 4; n++) movingBevels[size_t(n)] = oldVoxel->edges[size_t(around[size_t(n)])];

    bool lands = false;
    if (push) {
        for (int e : around) AdjustClearEdge({p, e}, bevelsToUpdate, voxelsToUpdate);
        for (int i = 0; i < 4; i++) {
            int s = Voxel::SideFaceI(f, i), t = Voxel::OppositeFaceI(s);
            Vec3i es = Voxel::IntDirectionForFaceI(s);
            if (oldVoxel->faces[size_t(s)].IsEmpty()) {
                // The cell beside is solid and is exposed now. A flush wall of the same solid in
                // front of it continues down; otherwise the new wall takes the pushed paint.
                const Voxel* diag = FindVoxel(p - d + es);
                Voxel* side = VoxelAt(p + es, true);
                if (diag && !diag->faces[size_t(t)].IsEmpty() && diag->substance == movingSubstance) {
                    side->faces[size_t(t)] = diag->faces[size_t(t)];
                    for (int e : FaceSurroundingEdgesAlongAxis(t, a)) {
                        side->edges[size_t(e)] = diag->edges[size_t(e)];
                        bevelsToUpdate.Insert({p + es, e});
                    }
                } else {
                    side->faces[size_t(t)] = movingPaint;
                }
                voxelsToUpdate.Insert(p + es);
            } else {
                for (int e : FaceSurroundingEdgesAlongAxis(s, a))
                    AdjustClearEdge({p, e}, bevelsToUpdate, voxelsToUpdate);
            }
        }
        lands = oldVoxel->faces[size_t(g)].IsEmpty();
        if (!lands)  // the cell was one thick: the push breaks through
            for (int e : Voxel::FaceSurroundingEdges(g)) AdjustClearEdge({p, e}, bevelsToUpdate, voxelsToUpdate);
        oldVoxel->ClearFaces();
        SetSubstance(p, nullptr);
        if (createSubstance && CreateSubstanceBlock(p, createSubstance, movingPaint)) blockPosition = p;
    } else if (pull && createSubstance) {
        if (CreateSubstanceBlock(q, createSubstance, movingPaint)) blockPosition = q;
    } else if (pull) {
        for (int e : around) AdjustClearEdge({p, e}, bevelsToUpdate, voxelsToUpdate);
        for (int i = 0; i < 4; i++) {
            int s = Voxel::SideFaceI(f, i), t = Voxel::OppositeFaceI(s);
            Vec3i es = Voxel::IntDirectionForFaceI(s);
            Voxel* beside = VoxelAt(q + es, false);
            if (beside && !beside->faces[size_t(t)].IsEmpty() && beside->substance == movingSubstance) {
                for (int e : FaceSurroundingEdgesAlongAxis(t, a))
                    AdjustClearEdge({q + es, e}, bevelsToUpdate, voxelsToUpdate);
                beside->faces[size_t(t)] = {};
                voxelsToUpdate.Insert(q + es);
            } else if (!oldVoxel->faces[size_t(s)].IsEmpty()) {
                newVoxel->faces[size_t(s)] = oldVoxel->faces[size_t(s)];
                for (int e : FaceSurroundingEdgesAlongAxis(s, a)) {
                    newVoxel->edges[size_t(e)] = oldVoxel->edges[size_t(e)];
                    bevelsToUpdate.Insert({q, e});
                }
            } else {
                newVoxel->faces[size_t(s)] = movingPaint;
            }
        }
        Vec3i r = q + d;
        Voxel* far = VoxelAt(r, false);
        if (far && !far->faces[size_t(o)].IsEmpty() && far->substance == movingSubstance) {
            // The pulled face meets a face of the same solid: the gap closes.
            for (int e : Voxel::FaceSurroundingEdges(o)) AdjustClearEdge({r, e}, bevelsToUpdate, voxelsToUpdate);
            far->faces[size_t(o)] = {};
            voxelsToUpdate.Insert(r);
        } else {
            lands = true;
        }
        oldVoxel->faces[size_t(f)] = {};
    } else {
        lands = !newVoxel->faces[size_t(f)].IsEmpty() && newVoxel->substance == movingSubstance;
    }

    selectedThings.Erase(EditorSelectable::Face(p, f));
    if (lands) {
        newVoxel->faces[size_t(f)] = movingPaint;
        SetSubstance(q, movingSubstance);
        selectedThings.Insert(EditorSelectable::Face(q, f));
        if (push || pull) {
            for (int n = 0; n < 4; n++) {
                newVoxel->edges[size_t(around[size_t(n)])] = movingBevels[size_t(n)];
                UpdateBevel({q, around[size_t(n)]}, voxelsToUpdate, true, true, true, std::nullopt);
            }
        }
    } else if (pull && !createSubstance) {
        SetSubstance(q, movingSubstance);
    }

    for (VoxelEdgeLoc loc : bevelsToUpdate) UpdateBevel(loc, voxelsToUpdate, true, true, true, std::nullopt);

    if (blockPosition != NONE) {
        const Voxel* block = VoxelAt(blockPosition, true);
        if (g >= 0 && !block->faces[size_t(g)].IsEmpty())
            selectedThings.Insert(EditorSelectable::Face(blockPosition, g));
    }
    voxelsToUpdate.Insert(q);
    voxelsToUpdate.Insert(p);
    return blockPosition != NONE;
}

bool VoxelArrayEditor::CreateSubstanceBlock(Vec3i position, const std::shared_ptr<Substance>& substance,
                                            VoxelFace faceTemplate) {
    if (!substance->defaultPaint.IsEmpty()) faceTemplate = substance->defaultPaint;
    Voxel* voxel = VoxelAt(position, true);
    if (!voxel->IsEmpty()) return voxel->substance == substance;
    SetSubstance(position, substance);
    for (int i = 0; i < Voxel::NUM_FACES; i++) {
        Voxel* n = VoxelAt(position + Voxel::IntDirectionForFaceI(i), false);
        if (n && n->substance == substance) {
            // Blocks of one substance merge.
            n->faces[size_t(Voxel::OppositeFaceI(i))] = {};
            voxel->faces[size_t(i)] = {};
        } else {
            voxel->faces[size_t(i)] = faceTemplate;
        }
    }
    return true;
}

void VoxelArrayEditor::PushObject(const std::shared_ptr<ObjectEntity>& obj, Vec3i direction, float scale) {
    // Each object in the way moves half a cell and shoves its own occupant in turn: walk the row
    // first, then move it from the far end. An object never stands in its own way.
    std::vector<std::pair<std::shared_ptr<ObjectEntity>, Vec3>> row;
    OrderedSet<const ObjectEntity*> inRow;
    row.emplace_back(obj, SnapToObjectGrid(obj->position + Vec3(direction) * scale));
    inRow.Insert(obj.get());
    for (;;) {
        const std::shared_ptr<ObjectEntity>* next = IterateObjects().Find(ObjectPositionKey(row.back().second));
        if (!next || !inRow.Insert(next->get())) break;
        row.emplace_back(*next, SnapToObjectGrid((*next)->position + Vec3(direction) * 0.5f));
    }
    for (auto it = row.rbegin(); it != row.rend(); ++it) MoveObject(it->first, it->second);
}

}  // namespace zx
