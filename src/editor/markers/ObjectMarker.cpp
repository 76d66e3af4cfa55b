#include "editor/markers/ObjectMarker.h"

namespace zx {

// TODO(interface): not drawn yet; its group fills this in.
void ObjectMarker::Start() {
    UpdateMarker();
}
void ObjectMarker::UpdateMarker() {
    UpdateMaterials();
}
Bounds ObjectMarker::GetBounds() const {
    return {};
}
void ObjectMarker::SelectionStateUpdated(VoxelArray&) {}
void ObjectMarker::UpdateMaterials() {}

}  // namespace zx
