// Flood fills over faces and edges, and the types of edges they follow.
#include <deque>

#include "editor/VoxelArrayEditor.h"

namespace zx {

// Breadth-first fill that adds to the present selection. An empty start face returns before
// anything changes, mode included. A face may be queued several times, since neighbours push each
// other, and the selected test on leaving the queue lets it spread only once. A start face that is
// already selected therefore ends the fill at once.
void VoxelArrayEditor::FaceSelectFloodFill(VoxelFaceLoc start, bool stayOnPlane, bool matchPaint) {
    const Substance* startSubstance = SubstanceAt(start.position);
    const VoxelFace startPaint = FaceAt(start);
    if (startPaint.IsEmpty()) return;
    std::deque<VoxelFaceLoc> queue{start};
    selectMode = SelectMode::FACE_FLOOD_FILL;
    while (!queue.empty()) {
        VoxelFaceLoc loc = queue.front();
        queue.pop_front();
        // The selection itself records what was visited, so stored faces stop the fill too.
        const Voxel* voxel = FindVoxel(loc.position);
        if (!voxel) continue;
        const VoxelFace& face = voxel->faces[size_t(loc.faceI)];
        if (face.IsEmpty() || FaceIsSelected(loc) || voxel->substance.get() != startSubstance) continue;
        if (matchPaint && !(face == startPaint)) continue;
        SelectThing(EditorSelectable::Face(loc));
        Vec3i n = Voxel::IntDirectionForFaceI(loc.faceI);
        for (int i = 0; i < 4; i++) {
            int s = Voxel::SideFaceI(loc.faceI, i);
            Vec3i d = Voxel::IntDirectionForFaceI(s);
            // With n = (0,1,0) and d = (1,0,0), the candidates are the same face one cell along x,
            // this cell's own face towards x, and the face of cell (1,1,0) that looks back. The
            // last two let the fill turn outer and inner corners.
            queue.push_back({loc.position + d, loc.faceI});
            if (!stayOnPlane) {
                queue.push_back({loc.position, s});
                queue.push_back({loc.position + d + n, Voxel::OppositeFaceI(s)});
            }
        }
    }
    selectionBounds = CalcSelectionBounds();
    // The axes go to the face the fill began at, not to the middle of the selected area.
    SetMoveAxes(Voxel::FaceBounds(start).Center());
}

// Adds to the selection and leaves selectionBounds as it was, so a caller that needs the bounds
// must compute them afterwards.
void VoxelArrayEditor::SubstanceSelect(const Substance& substance) {
    selectMode = SelectMode::FACE_FLOOD_FILL;
    for (auto [position, voxel] : substance.voxelGroup.IterateVoxelPairs())
        for (int f = 0; f < Voxel::NUM_FACES; f++)
            if (!voxel->faces[size_t(f)].IsEmpty()) SelectFace(position, f);
}

void VoxelArrayEditor::EdgeSelectFloodFill(VoxelEdgeLoc edgeLoc, const Substance* substance) {
    selectMode = SelectMode::EDGE_FLOOD_FILL;
    // Faces come in pairs per axis, so axis 2 gives face 4. The sign of d does not matter, as both
    // directions are walked.
    Vec3i d = Voxel::IntDirectionForFaceI(Voxel::EdgeIAxis(edgeLoc.edgeI) * 2);
    EdgeType type = GetEdgeType(edgeLoc);
    SelectContiguousEdges(edgeLoc, substance, d, type);
    SelectContiguousEdges(edgeLoc, substance, -d, type);
    selectionBounds = CalcSelectionBounds();
}

void VoxelArrayEditor::SelectContiguousEdges(VoxelEdgeLoc edgeLoc, const Substance* substance, Vec3i direction,
                                             EdgeType edgeType) {
    // Nothing but a change of substance or edge type ends this walk, so the start must be a real
    // edge: with no substance and type EMPTY, bare space would keep matching.
    for (Vec3i q = edgeLoc.position;; q += direction) {
        if (SubstanceAt(q) != substance) return;
        VoxelEdgeLoc here{q, edgeLoc.edgeI};
        if (GetEdgeType(here) != edgeType) return;
        SelectThing(EditorSelectable::Edge(here));
        VoxelEdgeLoc o = OpposingEdgeLoc(here);
        if (const Voxel* other = FindVoxel(o.position); other && !other->EdgeIsEmpty(o.edgeI))
            SelectThing(EditorSelectable::Edge(o));
    }
}

VoxelEdgeLoc VoxelArrayEditor::OpposingEdgeLoc(VoxelEdgeLoc edgeLoc) const {
    return OpposingEdgeLoc(edgeLoc, SubstanceAt(edgeLoc.position));
}

// The opposing edge lies in the cell diagonally across, half a turn round the same axis. Edge 9 is
// axis 2, loop 1, so its opposite is loop 3, edge 11. A different substance across the corner
// gives NONE.
VoxelEdgeLoc VoxelArrayEditor::OpposingEdgeLoc(VoxelEdgeLoc edgeLoc, const Substance* here) const {
    auto [a, b] = Voxel::EdgeFaces(edgeLoc.edgeI);
    Vec3i d = edgeLoc.position + Voxel::IntDirectionForFaceI(a) + Voxel::IntDirectionForFaceI(b);
    if (SubstanceAt(d) != here) return VoxelEdgeLoc::NONE;
    int axis = edgeLoc.edgeI / 4, loop = edgeLoc.edgeI % 4;
    return {d, axis * 4 + (loop + 2) % 4};
}

VoxelArrayEditor::EdgeType VoxelArrayEditor::GetEdgeType(VoxelEdgeLoc loc) const {
    return EdgeTypeOf(FindVoxel(loc.position), loc);
}

VoxelArrayEditor::EdgeType VoxelArrayEditor::EdgeTypeOf(const Voxel* voxel, VoxelEdgeLoc loc) const {
    if (!voxel || voxel->EdgeIsEmpty(loc.edgeI)) return EdgeType::EMPTY;
    if (voxel->EdgeIsConvex(loc.edgeI)) return EdgeType::CONVEX;
    // The cell across the corner is looked up once, for its substance and its faces both.
    auto [a, b] = Voxel::EdgeFaces(loc.edgeI);
    const Voxel* other = FindVoxel(loc.position + Voxel::IntDirectionForFaceI(a) + Voxel::IntDirectionForFaceI(b));
    // A corner is concave only if the diagonal cell has the same substance and a non-empty
    // opposing edge.
    if (!other || other->substance != voxel->substance) return EdgeType::FLAT;
    int axis = loc.edgeI / 4, loop = loc.edgeI % 4;
    return other->EdgeIsEmpty(axis * 4 + (loop + 2) % 4) ? EdgeType::FLAT : EdgeType::CONCAVE;
}

}  // namespace zx
