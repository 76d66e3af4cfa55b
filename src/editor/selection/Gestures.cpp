// Taps, drags, box and draw selection, double and triple taps.
#include <algorithm>
#include <cmath>

#include "editor/VoxelArrayEditor.h"
#include "world/store/VoxelComponent.h"

namespace zx {

namespace {

// Gives nothing for an edge that cannot be selected; faces are passed on unchecked.
std::optional<EditorSelectable> ElementThing(const VoxelArrayEditor& editor, Vec3i position, int elementI,
                                             VoxelArrayEditor::VoxelElement type) {
    if (type == VoxelArrayEditor::VoxelElement::FACES) return EditorSelectable::Face(position, elementI);
    VoxelEdgeLoc loc{position, elementI};
    if (!editor.EdgeIsSelectable(loc)) return std::nullopt;
    return EditorSelectable::Edge(loc);
}

Bounds Encapsulated(Bounds a, const Bounds& b) {
    a.Encapsulate(b.min);
    a.Encapsulate(b.max);
    return a;
}

bool SameBox(const Bounds& a, const Bounds& b) {
    return a.min == b.min && a.max == b.max;
}

}  // namespace

void VoxelArrayEditor::TouchDown(Vec3i position, int elementI, VoxelElement elementType) {
    // An unselectable edge is ignored here and leaves the selection alone, whereas the overload
    // below clears it when handed an empty optional.
    if (auto thing = ElementThing(*this, position, elementI, elementType)) TouchDown(thing);
}

void VoxelArrayEditor::TouchDrag(Vec3i position, int elementI, VoxelElement elementType) {
    if (auto thing = ElementThing(*this, position, elementI, elementType)) TouchDrag(*thing);
}

// Starts a gesture and picks the mode that TouchDrag then follows. In draw mode the earlier
// selection is kept; otherwise it is replaced by a box around the touched thing.
void VoxelArrayEditor::TouchDown(const std::optional<EditorSelectable>& thing) {
    if (!thing) {
        ClearSelection();
        return;
    }
    // Remembered for the whole gesture: later drags and box updates only take things of this same
    // substance. The value selectObjectSubstance stands for a gesture among markers.
    boxSelectSubstance = ThingSubstance(*thing);
    if (drawSelect) {
        MergeStoredSelected();
        // The first thing touched decides for the whole stroke: starting on a selected one makes
        // the drag deselect, starting on any other makes it select.
        if (IsAddSelected(*thing)) {
            DeselectThing(*thing);
            selectMode = SelectMode::DRAW_DESELECT;
        } else {
            SelectThing(*thing);
            SetMoveAxes(thing->GetBounds().Center());
            selectMode = SelectMode::DRAW_SELECT;
        }
    } else {
        ClearSelection();
        selectMode = thing->IsEdge() ? SelectMode::BOX_EDGES : SelectMode::BOX;
        boxSelectStartBounds = selectionBounds = thing->GetBounds();
        SelectThing(*thing);
        SetMoveAxesSelectionBounds();
    }
    DisableMoveAxes();
}

void VoxelArrayEditor::TouchDrag(const EditorSelectable& thing) {
    if (selectMode == SelectMode::BOX || selectMode == SelectMode::BOX_EDGES) {
        Bounds old = selectionBounds;
        // The box is rebuilt from the start bounds each time, so it can shrink again. From a start
        // of 0 to 1, dragging to a thing at 3 to 4 gives 0 to 4, and going back to 1 to 2 gives 0
        // to 2.
        selectionBounds = Encapsulated(boxSelectStartBounds, thing.GetBounds());
        if (!SameBox(old, selectionBounds)) UpdateBoxSelection();
    } else if (selectMode == SelectMode::DRAW_SELECT || selectMode == SelectMode::DRAW_DESELECT) {
        DrawTouchDrag(thing);
    }
}

// A stroke that began on a marker takes only markers, and one that began elsewhere takes only
// faces of its own substance, so edges are never drawn.
void VoxelArrayEditor::DrawTouchDrag(const EditorSelectable& thing) {
    if (boxSelectSubstance == selectObjectSubstance) {
        if (!thing.IsMarker()) return;
    } else {
        if (!thing.IsFace() || ThingSubstance(thing) != boxSelectSubstance) return;
    }
    if (selectMode == SelectMode::DRAW_SELECT) {
        SelectThing(thing);
        SetMoveAxes(thing.GetBounds().Center());
    } else {
        DeselectThing(thing);
    }
}

// Both corners of the thing must lie in the box, widened by 0.05 to absorb rounding. A box ending
// at 4 accepts up to 4.05, so a thing ending at 4 is in and one ending at 5 is out.
bool VoxelArrayEditor::ThingInBoxSelection(const EditorSelectable& thing, Bounds bounds) {
    bounds.min -= Vec3(0.05f);
    bounds.max += Vec3(0.05f);
    Bounds b = thing.GetBounds();
    auto inside = [&](Vec3 p) {
        return glm::all(glm::lessThanEqual(bounds.min, p)) && glm::all(glm::lessThanEqual(p, bounds.max));
    };
    return inside(b.min) && inside(b.max);
}

// Brings the selection in line with the box: first drops what no longer fits, then adds what now
// does. The mode and boxSelectSubstance must already be set by TouchDown.
void VoxelArrayEditor::UpdateBoxSelection() {
    SetMoveAxesSelectionBounds();
    // Collected first, because deselecting changes the set this loop walks.
    std::vector<EditorSelectable> leaving;
    for (const EditorSelectable& thing : selectedThings)
        if (ThingSubstance(thing) != boxSelectSubstance || !ThingInBoxSelection(thing, selectionBounds))
            leaving.push_back(thing);
    for (const EditorSelectable& thing : leaving) DeselectThing(thing);

    if (boxSelectSubstance == selectObjectSubstance) {
        for (const auto& [key, obj] : IterateObjects()) {
            EditorSelectable marker = EditorSelectable::Marker(obj);
            if (marker.Alive() && ThingInBoxSelection(marker, selectionBounds)) SelectThing(marker);
        }
        return;
    }

    // The chunks of the group that the box touches, in z, y, x order of their origins. The scan
    // starts one cell before the box so that cells touching its lower side are found too.
    const VoxelGroup& group = boxSelectSubstance ? boxSelectSubstance->voxelGroup : WorldGroup();
    const Bounds box = selectionBounds;
    Vec3i lo, hi;
    for (int a = 0; a < 3; a++) {
        // For a box from 0 to 1, start is -1 and last steps to 3, so the chunk origins run from -4
        // to 0. Stepping by a chunk's width of 4 leaves no chunk out between them.
        int start = int(box.min[a]) - 1;
        int last = start;
        while (float(last + 4) < box.max[a] + 4) last += 4;
        lo[a] = ChunkOrigin(Vec3i(start)).x;
        hi[a] = ChunkOrigin(Vec3i(last)).x;
    }
    bool edges = selectMode == SelectMode::BOX_EDGES;
    auto visit = [&](const VoxelChunk& chunk) {
        // The chunk's list may change as faces are selected (nothing moves voxels here), but copy
        // it to be safe against a redraw hook touching the group.
        std::vector<Vec3i> positions = chunk.positions;
        for (Vec3i p : positions) UpdateBoxSelectionVoxel(p, box, edges);
    };
    // Takes the cheaper way to find the chunks. Origins from -4 to 0 on each axis make 2 * 2 * 2 =
    // 8 lookups, used if the group has at least 8 chunks; a smaller group is listed and filtered
    // instead.
    int64_t cells = int64_t((hi.x - lo.x) / 4 + 1) * ((hi.y - lo.y) / 4 + 1) * ((hi.z - lo.z) / 4 + 1);
    if (cells <= int64_t(group.ChunkCount())) {
        for (int z = lo.z; z <= hi.z; z += 4)
            for (int y = lo.y; y <= hi.y; y += 4)
                for (int x = lo.x; x <= hi.x; x += 4)
                    if (const VoxelChunk* chunk = group.ChunkAt({x, y, z})) visit(*chunk);
        return;
    }
    std::vector<const VoxelChunk*> found;
    for (const auto& [origin, chunk] : group.Chunks())
        if (glm::all(glm::lessThanEqual(lo, origin)) && glm::all(glm::lessThanEqual(origin, hi)))
            found.push_back(chunk.get());
    // Gives the same z, y, x order as the lookups above, so the order of selection does not depend
    // on which way was taken.
    std::sort(found.begin(), found.end(), [](const VoxelChunk* a, const VoxelChunk* b) {
        return std::tie(a->origin.z, a->origin.y, a->origin.x) < std::tie(b->origin.z, b->origin.y, b->origin.x);
    });
    for (const VoxelChunk* chunk : found) visit(*chunk);
}

void VoxelArrayEditor::UpdateBoxSelectionVoxel(Vec3i position, Bounds bounds, bool edges) {
    // A cheap test of the whole cell comes first; each edge or face must then fit in the box by
    // itself.
    if (!Voxel::Bounds(position).Intersects(bounds)) return;
    if (edges) {
        for (int e = 0; e < Voxel::NUM_EDGES; e++) {
            EditorSelectable edge = EditorSelectable::Edge(position, e);
            if (EdgeIsSelectable(edge.EdgeLoc()) && ThingInBoxSelection(edge, bounds)) SelectThing(edge);
        }
        return;
    }
    const Voxel* voxel = FindVoxel(position);
    if (!voxel) return;
    for (int f = 0; f < Voxel::NUM_FACES; f++) {
        if (voxel->faces[size_t(f)].IsEmpty()) continue;
        EditorSelectable face = EditorSelectable::Face(position, f);
        if (ThingInBoxSelection(face, bounds)) SelectThing(face);
    }
}

void VoxelArrayEditor::DoubleTouch(Vec3i position, int elementI, VoxelElement elementType) {
    if (elementType == VoxelElement::FACES && drawSelect) {
        // The fill skips selected faces, so the touched face, which the preceding tap may have
        // selected, must be released first or the fill would end at its start.
        DeselectThing(EditorSelectable::Face(position, elementI));
        FaceSelectFloodFill({position, elementI}, true, false);
    } else {
        ClearSelection();
        if (elementType == VoxelElement::EDGES) {
            // An edge that cannot be selected leaves the selection empty, as it was cleared above.
            if (EdgeIsSelectable({position, elementI}))
                EdgeSelectFloodFill({position, elementI}, SubstanceAt(position));
        } else {
            FaceSelectFloodFill({position, elementI}, true, false);
        }
    }
    AutoSetMoveAxesEnabled();
}

// Within a substance this takes every face it has, even in parts that do not touch. Elsewhere it
// fills from the touched face and, unlike a double touch, goes round corners.
void VoxelArrayEditor::TripleTouch(Vec3i position, int elementI, VoxelElement elementType) {
    if (elementType == VoxelElement::EDGES) return;
    ClearSelection();
    if (Substance* substance = SubstanceAt(position)) {
        SubstanceSelect(*substance);
        // SubstanceSelect does not update the bounds, while the fill in the other branch does so
        // itself.
        selectionBounds = CalcSelectionBounds();
    } else {
        FaceSelectFloodFill({position, elementI}, false, false);
    }
    AutoSetMoveAxesEnabled();
}

}  // namespace zx
