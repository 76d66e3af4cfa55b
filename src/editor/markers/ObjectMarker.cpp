/*
 * Keeps a marker's pose, materials and layer in step with its object. UpdateMarker sets the pose,
 * refreshes a prop's mesh and ends in UpdateMaterials, which a selection change also calls. The
 * object is held weakly, so each method first checks that it still exists.
 */
#include "editor/markers/ObjectMarker.h"

#include "editor/VoxelArrayEditor.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/objects/PropObject.h"
#include "world/store/VoxelComponent.h"

namespace zx {

void ObjectMarker::Start() {
    UpdateMarker();
}

void ObjectMarker::UpdateMarker() {
    std::shared_ptr<ObjectEntity> obj = objectEntity.lock();
    if (!obj) return;
    Object().SetPositionAndRotation(obj->PositionInEditor(), AngleAxis(obj->rotation, kUp));
    // A prop's model and pivot can change with its properties.
    if (auto* prop = dynamic_cast<PropObject*>(obj.get())) RefreshPropLook(*this, *prop);
    UpdateMaterials();
}

// Falls back to a zero box at the origin when the object has gone.
Bounds ObjectMarker::GetBounds() const {
    std::shared_ptr<ObjectEntity> obj = objectEntity.lock();
    Vec3 at = obj ? obj->position : Vec3(0);
    return {at, at};
}

void ObjectMarker::SelectionStateUpdated(VoxelArray& voxelArray) {
    std::shared_ptr<ObjectEntity> obj = objectEntity.lock();
    selected = obj && voxelArray.IsSelected(EditorSelectable::Marker(obj));
    UpdateMaterials();
}

void ObjectMarker::UpdateMaterials() {
    std::shared_ptr<ObjectEntity> obj = objectEntity.lock();
    // Only the first renderer found is repainted; further ones, such as a player's visor, keep
    // their material.
    auto* renderer = Object().GetComponentInChildren<render::MeshRenderer>();
    if (!obj || !renderer) return;
    // Asked afresh: a selection change redraws the marker through UpdateMarker as well.
    if (SceneObject* world = Object().Parent())
        if (auto* editor = world->GetComponent<VoxelArrayEditor>())
            selected = editor->IsSelected(EditorSelectable::Marker(obj));

    std::vector<MaterialRef> materials;
    int layer = 0;
    // A zero highlight means none, and selection wins over a highlight. A highlighted, unselected
    // object stays on layer 0 even if it is x-ray.
    if (obj->highlight == Vec4(0) || selected) {
        if (obj->xRay) {
            materials.push_back(VoxelComponent::xRayMaterial);
            layer = XRAY_LAYER;
        } else {
            if (obj->paint.material) {
                materials.push_back(obj->paint.material);
            } else {
                materials.push_back(unpaintedMaterial);
                layer = NO_MATERIAL_LAYER;
            }
            if (obj->paint.overlay) materials.push_back(obj->paint.overlay);
        }
    } else {
        if (!highlightMaterial) highlightMaterial = std::make_shared<render::Material>("Unlit", "highlight");
        Vec4 c = obj->highlight;
        highlightMaterial->SetColor(Color(c.r, c.g, c.b, c.a));
        materials.push_back(highlightMaterial);
    }
    // Added last, so the tint lies over the paint and its overlay.
    if (selected) materials.push_back(VoxelComponent::selectedMaterial);
    // Nothing drawn for a missing material, rather than the next one in its place.
    std::erase(materials, nullptr);
    renderer->SetMaterials(std::move(materials));
    Object().SetLayer(layer);
    // The collider may sit on a child object, and rays go by the layer of the object that holds
    // it.
    if (auto* collider = Object().GetComponentInChildren<Collider>()) collider->Object().SetLayer(layer);
}

}  // namespace zx
