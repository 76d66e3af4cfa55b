// Placing new objects at the selection and turning selected objects.
#include "editor/VoxelArrayEditor.h"

namespace zx {

int VoxelArrayEditor::GetSelectedFaceNormal() const {
    int normal = -1;
    for (const EditorSelectable& thing : IterateSelected(Kind::Face)) {
        int f = thing.FaceLoc().faceI;
        if (normal == -1)
            normal = f;
        else if (f != normal)
            return -1;
    }
    return normal;
}

void VoxelArrayEditor::PlaceObject(const std::shared_ptr<ObjectEntity>& obj) {
    SceneObject* handles = axes.Get();
    Vec3 p = handles ? handles->Position() : selectionBounds.Center();
    Vec3i step{0, 1, 0};
    if (int n = GetSelectedFaceNormal(); n != -1) {
        step = Voxel::IntDirectionForFaceI(n);
        Bounds b = obj->PlacementBounds();
        Vec3 c = n % 2 == 1 ? b.min : b.max;
        p[n / 2] -= c[n / 2];
    }
    // Half steps out from the face to the first free cell of the object grid, counted in keys.
    Vec3i key = ObjectPositionKey(p);
    while (IterateObjects().Contains(key)) key += step;
    obj->position = Vec3(key) * OBJECT_GRID;
    if (initObjectMarker) initObjectMarker(*this, obj);
    AddObject(obj);
    StartRoutine(DelayedSelect(obj));
}

Routine VoxelArrayEditor::DelayedSelect(std::weak_ptr<ObjectEntity> weak) {
    // The marker is set up during the next frame; select it after that.
    co_await NextFrame();
    std::shared_ptr<ObjectEntity> obj = weak.lock();
    if (!obj) co_return;
    EditorSelectable marker = EditorSelectable::Marker(obj);
    if (!marker.Alive()) co_return;  // deleted meanwhile
    ClearStoredSelection();
    TouchDown(marker);
    TouchUp();
}

void VoxelArrayEditor::RotateObjects(float amount) {
    for (const EditorSelectable& thing : IterateSelected(Kind::Marker)) {
        auto obj = thing.Object();
        if (!obj) continue;
        obj->rotation += amount;
        ObjectModified(*obj);
    }
}

}  // namespace zx
