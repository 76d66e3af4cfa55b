// Selections not made by touch: by paint, by tag, and by the references between entities.
#include "base/OrderedSet.h"
#include "editor/VoxelArrayEditor.h"
#include "editor/selection/Properties.h"
#include "world/entities/EntityBehavior.h"
#include "world/entities/Sensor.h"

namespace zx {

// Fills from the first selected face, over its plane and its own paint. The face list is a copy
// taken before the clearing, which has to come first because the fill stops at selected faces.
void VoxelArrayEditor::FillSelectPaint() {
    if (GetSelectedPaint().IsEmpty()) return;
    std::vector<EditorSelectable> faces = IterateSelected(Kind::Face);
    if (faces.empty()) return;
    ClearSelection();
    FaceSelectFloodFill(faces.front().FaceLoc(), true, true);
}

// Adds to the selection without clearing it. Faces match by their whole paint value, in every
// substance and in none.
void VoxelArrayEditor::SelectAllWithPaint(const VoxelFace& paint) {
    for (const auto& [position, voxel] : IterateVoxelPairs())
        for (int f = 0; f < Voxel::NUM_FACES; f++)
            if (voxel.faces[size_t(f)] == paint) SelectFace(position, f);
    for (const auto& [key, obj] : IterateObjects())
        if (obj->paint == paint)
            if (EditorSelectable m = EditorSelectable::Marker(obj); m.Alive()) SelectThing(m);
    AutoSetMoveAxesEnabled();
}

void VoxelArrayEditor::SelectAllWithTag(uint8_t tag) {
    for (const auto& [key, obj] : IterateObjects())
        if (obj->tag == tag)
            if (EditorSelectable m = EditorSelectable::Marker(obj); m.Alive()) SelectThing(m);
    for (const auto& [position, voxel] : IterateVoxelPairs()) {
        // Voxels without a substance carry no tag, so they are passed over even for tag 0.
        if (!voxel.substance || voxel.substance->tag != tag) continue;
        for (int f = 0; f < Voxel::NUM_FACES; f++)
            if (!voxel.faces[size_t(f)].IsEmpty()) SelectFace(position, f);
    }
    SetMoveAxes(CalcSelectionBounds().Center());
    AutoSetMoveAxesEnabled();
}

void VoxelArrayEditor::SelectEntireEntity(Entity* e) {
    if (!e) return;
    if (auto* obj = dynamic_cast<ObjectEntity*>(e)) {
        // A marker is made from the handle the world holds, not from a bare pointer, so the object
        // is looked up by address. One whose marker is not alive selects nothing.
        for (const auto& [key, held] : IterateObjects())
            if (held.get() == obj) {
                if (EditorSelectable m = EditorSelectable::Marker(held); m.Alive()) SelectThing(m);
                return;
            }
    } else if (auto* substance = dynamic_cast<Substance*>(e)) {
        SubstanceSelect(*substance);
    }
}

// Lists the entity's own properties first, then its sensor's, then those of each behavior in
// order.
std::vector<Property> VoxelArrayEditor::AllEntityProperties(Entity& e) {
    std::vector<Property> out = e.Properties();
    if (e.sensor)
        for (Property& p : e.sensor->Properties()) out.push_back(std::move(p));
    for (const auto& behavior : e.behaviors)
        for (Property& p : behavior->Properties()) out.push_back(std::move(p));
    return out;
}

// Skips references that resolve to nothing and those back to the entity itself. An entity referred
// to twice appears twice; the callers remove repeats.
std::vector<Entity*> VoxelArrayEditor::OutgoingConnections(Entity& e) {
    std::vector<Entity*> out;
    for (const Property& property : AllEntityProperties(e))
        for (const EntityReference& ref : Properties::EntityReferences(property))
            if (Entity* target = ref.GetEntity(); target && target != &e) out.push_back(target);
    return out;
}

void VoxelArrayEditor::SelectOutgoingConnections() {
    // Gathered before the selection is cleared, since the sources are read from it. If two
    // selected entities both refer to a third, it is kept once.
    OrderedSet<Entity*> connected;
    for (const auto& e : GetSelectedEntities())
        for (Entity* target : OutgoingConnections(*e)) connected.Insert(target);
    ClearSelection();
    for (Entity* e : connected) SelectEntireEntity(e);
    SetMoveAxes(CalcSelectionBounds().Center());
    AutoSetMoveAxesEnabled();
}

// References are stored only on the entity that makes them, so finding incoming ones means asking
// every object and substance in the world whether it points at a selected entity.
void VoxelArrayEditor::SelectIncomingConnections() {
    OrderedSet<Entity*> targets, sources;
    for (const auto& e : GetSelectedEntities()) targets.Insert(e.get());
    auto refersToTarget = [&](Entity& e) {
        for (Entity* target : OutgoingConnections(e))
            if (targets.Contains(target)) return true;
        return false;
    };
    for (const auto& [key, obj] : IterateObjects())
        if (refersToTarget(*obj)) sources.Insert(obj.get());
    OrderedSet<Substance*> looked;
    for (const auto& [position, voxel] : IterateVoxelPairs()) {
        Substance* s = voxel.substance.get();
        // A substance spans many voxels; Insert fails after the first, so its properties are
        // gathered only once.
        if (!s || !looked.Insert(s)) continue;
        if (refersToTarget(*s)) sources.Insert(s);
    }
    ClearSelection();
    for (Entity* e : sources) SelectEntireEntity(e);
    SetMoveAxes(CalcSelectionBounds().Center());
    AutoSetMoveAxesEnabled();
}

}  // namespace zx
