// Paint and bevels of the selection, material replacement, and the rule that keeps a bevel
// consistent with its neighbours after faces or bevels changed.
#include "editor/VoxelArrayEditor.h"

namespace zx {

// The first match supplies the paint, and FindSelected looks in the add set before the stored one.
// With no face or live object selected, the result is an empty VoxelFace.
VoxelFace VoxelArrayEditor::GetSelectedPaint() const {
    std::optional<EditorSelectable> thing =
        FindSelected([](const EditorSelectable& t) { return t.IsFace() || (t.IsMarker() && t.Object()); });
    if (!thing) return {};
    if (thing->IsFace()) return FaceAt(thing->FaceLoc());
    auto obj = thing->Object();
    return obj ? obj->paint : VoxelFace{};
}

void VoxelArrayEditor::PaintSelectedFaces(const VoxelFace& paint) {
    // Painting changes no selection, so the faces are walked where the selection keeps them.
    ForEachSelected(Kind::Face, [&](const EditorSelectable& thing) {
        VoxelFaceLoc loc = thing.FaceLoc();
        Voxel* voxel = VoxelAt(loc.position, true);
        VoxelFace& face = voxel->faces[size_t(loc.faceI)];
        // A paint without a material keeps a world face's material: only the overlay changes.
        if (paint.material || voxel->substance) face.material = paint.material;
        face.overlay = paint.overlay;
        face.orientation = paint.orientation;
        // A painted face keeps its voxel: only its chunk needs marking.
        if (face.IsEmpty()) {
            VoxelModified(loc.position);
        } else {
            // This branch bypasses VoxelModified, which would otherwise set the flag, so it is set
            // here.
            unsavedChanges = true;
            UpdateVoxel(loc.position);
        }
    });
    for (const EditorSelectable& thing : IterateSelected(Kind::Marker)) {
        auto obj = thing.Object();
        if (!obj) continue;
        obj->paint.material = paint.material;
        obj->paint.overlay = paint.overlay;
        obj->paint.orientation = paint.orientation;
        ObjectModified(*obj);
    }
}

void VoxelArrayEditor::ReplaceMaterial(const MaterialRef& oldMat, const MaterialRef& newMat) {
    // Only changed voxels are reported, after the walk: reporting removes voxels from the store.
    std::vector<Vec3i> changed;
    ForEachVoxel([&](Vec3i position, Voxel& voxel) {
        bool any = false;
        for (VoxelFace& face : voxel.faces) {
            // The comma puts both assignments under the if, so a voxel is listed once however many
            // of its faces match.
            if (face.material == oldMat) face.material = newMat, any = true;
            if (face.overlay == oldMat) face.overlay = newMat, any = true;
        }
        if (any) changed.push_back(position);
    });
    if (!IsEmpty()) unsavedChanges = true;
    for (Vec3i p : changed) VoxelModified(p);
    for (const auto& [key, obj] : IterateObjects()) {
        if (obj->paint.material == oldMat) obj->paint.material = newMat;
        if (obj->paint.overlay == oldMat) obj->paint.overlay = newMat;
        ObjectModified(*obj);
    }
}

VoxelEdge VoxelArrayEditor::GetSelectedBevel() const {
    std::optional<EditorSelectable> thing = FindSelected([](const EditorSelectable& t) { return t.IsEdge(); });
    return thing ? EdgeAt(thing->EdgeLoc()) : VoxelEdge{};
}

void VoxelArrayEditor::BevelSelectedEdges(VoxelEdge applyBevel) {
    PositionSet voxelsToUpdate;
    for (const EditorSelectable& thing : IterateSelected(Kind::Edge)) {
        VoxelEdgeLoc loc = thing.EdgeLoc();
        Voxel* voxel = VoxelAt(loc.position, false);
        if (!voxel || voxel->EdgeIsEmpty(loc.edgeI)) continue;
        // The bevel must be stored before the call, because UpdateBevel reads it back from the
        // voxel.
        voxel->edges[size_t(loc.edgeI)] = applyBevel;
        UpdateBevel(loc, voxelsToUpdate, true, false, false, std::nullopt);
    }
    // Reporting waits until the loop is done: it can remove voxels from the store, and edges that
    // share a voxel need it reported only once.
    ReportVoxels(voxelsToUpdate);
}

// Works from the bevel already stored at the edge: drops it where the edge is empty or flat,
// clears bevels it collides with, and hands it to a partner edge if asked. Touched positions are
// only collected, so the caller has to report them. Without a type, the edge is classified here.
void VoxelArrayEditor::UpdateBevel(VoxelEdgeLoc edgeLoc, PositionSet& voxelsToUpdate, bool alsoBevelOppositeConcaveEdge,
                                   bool dontUpdateThisVoxel, bool alsoBevelOppositeFlatEdge,
                                   std::optional<EdgeType> type) {
    const Vec3i P = edgeLoc.position;
    // Edges are numbered four to an axis: edge 6 gives axis 1, and face 2 then supplies the
    // direction along it.
    const int i = edgeLoc.edgeI, A = i / 4;
    Voxel* voxel = VoxelAt(P, true);
    // A copy, so the steps below still see the bevel after the stored one is reset.
    const VoxelEdge edge = voxel->edges[size_t(i)];

    Vec3i u = Voxel::IntDirectionForFaceI(2 * A);
    if (!type) type = EdgeTypeOf(voxel, edgeLoc);
    if (*type == EdgeType::EMPTY || *type == EdgeType::FLAT) voxel->edges[size_t(i)] = VoxelEdge{};

    // The neighbours along the edge's line shape their bevel's ends by this edge.
    for (Vec3i n : {P + u, P - u}) {
        const Voxel* neighbour = FindVoxel(n);
        if (!neighbour || !neighbour->edges[size_t(i)].HasBevel()) continue;
        voxelsToUpdate.Insert(n);
        if (!neighbour->EdgeIsConvex(i)) {
            VoxelEdgeLoc opp = OpposingEdgeLoc({n, i}, neighbour->substance.get());
            if (EdgeAt(opp).HasBevel()) voxelsToUpdate.Insert(opp.position);
        }
    }

    if (edge.HasBevel() && EdgeIsCorner(*type)) {
        for (int j : Voxel::UnconnectedEdges(i)) {
            if (voxel->EdgeIsEmpty(j) || !voxel->edges[size_t(j)].HasBevel()) continue;
            // Either edge can cause the collision, but only by being both full and convex. A full
            // convex edge clears even a smaller bevel at j, while a full concave one leaves it
            // alone.
            bool collide =
                (edge.GetBevelSize() == VoxelEdge::BevelSize::FULL && *type == EdgeType::CONVEX) ||
                (voxel->edges[size_t(j)].GetBevelSize() == VoxelEdge::BevelSize::FULL && voxel->EdgeIsConvex(j));
            if (!collide) continue;
            // Cleared before the recursive call, which then finds no bevel on j and skips this
            // block, so the two edges cannot keep calling each other. P is left for the outer call
            // to insert.
            voxel->edges[size_t(j)].SetBevelType(VoxelEdge::BevelType::NONE);
            UpdateBevel({P, j}, voxelsToUpdate, true, true, false, std::nullopt);
        }
    }

    VoxelEdgeLoc partner = VoxelEdgeLoc::NONE;
    if (alsoBevelOppositeConcaveEdge && *type == EdgeType::CONCAVE)
        partner = OpposingEdgeLoc(edgeLoc, voxel->substance.get());
    else if (alsoBevelOppositeFlatEdge && *type == EdgeType::FLAT)
        partner = OpposingFlatEdgeLoc(edgeLoc, voxel);
    if (partner.position != NONE) {
        if (Voxel* there = VoxelAt(partner.position, false)) {
            there->edges[size_t(partner.edgeI)] = edge;
            // Both partner flags are false, so the partner does not look for its own partner and
            // bounce back here.
            UpdateBevel(partner, voxelsToUpdate, false, false, false, type);
        }
    }

    if (!dontUpdateThisVoxel) voxelsToUpdate.Insert(P);
}

VoxelEdgeLoc VoxelArrayEditor::OpposingFlatEdgeLoc(VoxelEdgeLoc edgeLoc) const {
    return OpposingFlatEdgeLoc(edgeLoc, FindVoxel(edgeLoc.position));
}

// Of the two faces meeting at the edge, one is taken as open and the other as painted. The partner
// lies in the voxel across the open face, on the same painted side. With a painted floor that is
// open to the east, it is the west edge of the eastern neighbour's floor.
VoxelEdgeLoc VoxelArrayEditor::OpposingFlatEdgeLoc(VoxelEdgeLoc edgeLoc, const Voxel* voxel) const {
    const Vec3i P = edgeLoc.position;
    const int i = edgeLoc.edgeI, A = i / 4;
    auto [a, b] = Voxel::EdgeFaces(i);
    // If a is painted, b counts as open, even when b is painted too; with a missing voxel it is a.
    int open = voxel && !voxel->faces[size_t(a)].IsEmpty() ? b : a;
    int painted = open == a ? b : a;
    Vec3i n = P + Voxel::IntDirectionForFaceI(open);
    const Voxel* neighbour = FindVoxel(n);
    // Substances are compared by address, and a missing voxel counts as having none.
    if (!neighbour || neighbour->substance.get() != (voxel ? voxel->substance.get() : nullptr))
        return VoxelEdgeLoc::NONE;
    for (int j : FaceSurroundingEdgesAlongAxis(painted, A))
        if (j != i) return {n, j};
    return VoxelEdgeLoc::NONE;
}

}  // namespace zx
