#include "game/objects/ObjectPlay.h"

#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "world/entities/ObjectEntity.h"
#include "world/store/VoxelArray.h"

namespace zx {

void SetUpObjectForPlay(ObjectEntity& object, VoxelArray& voxelArray, DynamicEntityComponent& component,
                        bool storeComponent) {
    SceneObject& o = component.Object();
    o.SetParent(&voxelArray.Object(), false);
    o.SetLocalPosition(object.PositionInGame());
    o.SetLocalRotation(AngleAxis(object.rotation, kUp));
    // The component shares ownership with the store, which keys its objects by position.
    for (const auto& [key, held] : voxelArray.IterateObjects())
        if (held.get() == &object) component.entity = held;
    component.health = object.health;
    if (storeComponent) object.component = Handle<EntityPlayComponent>(component);
    // The object looks as it is painted: its first renderer gets the paint's material, then its
    // overlay drawn over it. A model that brings its own materials keeps them, as the editor
    // shows it.
    auto* renderer = o.GetComponentInChildren<render::MeshRenderer>();
    if (renderer && renderer->Materials().empty()) {
        std::vector<MaterialRef> materials;
        if (object.paint.material) materials.push_back(object.paint.material);
        if (object.paint.overlay) materials.push_back(object.paint.overlay);
        if (!materials.empty()) renderer->SetMaterials(std::move(materials));
    }
}

}  // namespace zx
