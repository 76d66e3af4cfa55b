// The play-time set-up that every object shares: its play object goes under the world, at its
// position in play, turned by its yaw, with the entity and its health copied into the component.
#pragma once

#include "game/activation/EntityComponent.h"

namespace zx {

class ObjectEntity;
class VoxelArray;

/// Places `component`'s object for play and fills it from `object`. Records the component in the
/// entity when `storeComponent` is set.
void SetUpObjectForPlay(ObjectEntity& object, VoxelArray& voxelArray, DynamicEntityComponent& component,
                        bool storeComponent);

}  // namespace zx
