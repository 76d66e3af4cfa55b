#include "game/objects/ObjectPlay.h"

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
}

}  // namespace zx
