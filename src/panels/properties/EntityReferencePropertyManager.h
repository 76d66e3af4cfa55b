// While the properties panel shows one entity, gives every entity that its properties point at a
// colour of its own: highlighted in the 3D view, tinting the button that names it, and joined to
// the edited entity by a line. The property editors register the entities they draw during each
// draw of the panel; Reset starts a draw and clears what is no longer named.
#pragma once

#include <memory>
#include <string>

#include "engine/render/Color.h"
#include "engine/scene/Component.h"
#include "world/voxels/VoxelFace.h"

namespace zx {

class Entity;
class GUIStringSet;

class EntityReferencePropertyManager final : public Component {
public:
    /// The material of the lines; set in the scene.
    MaterialRef lineMaterial;

    /// Starts a draw for the edited entity (none when not exactly one is selected).
    static void Reset(const std::shared_ptr<Entity>& entity);
    /// Registers an entity named by the property being drawn; Next moves to the next property.
    static void Next(const std::shared_ptr<Entity>& entity);
    /// The colour and the name ("Self", "Target" or the entity's own) of the current reference;
    /// valid after a Next in the same draw.
    static Color GetColor();
    static std::string GetName(const GUIStringSet& strings);
    /// The colour of reference i: hue = fract(i * 0.618), saturation 0.8, value 1.
    static Color ColorI(int i);
    static std::shared_ptr<Entity> CurrentEntity();
    static void SetBehaviorTarget(const std::shared_ptr<Entity>& entity);
    static void Clear();

protected:
    void Update() override;
    void OnDestroy() override;
};

}  // namespace zx
