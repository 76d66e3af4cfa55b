// While the properties panel shows one entity, gives every entity that its properties point at a
// colour of its own: highlighted in the 3D view, tinting the button that names it, and joined to
// the edited entity by a line. The property editors register the entities they draw during each
// draw of the panel; Reset starts a draw and clears what is no longer named.
//
// The registry's state is static, for the editors reach it from anywhere in a draw; the scene's
// component draws the lines and empties the registry when the scene ends. Entities are held by
// handle: one that is freed reads as none, and one that is no longer in the editor is skipped.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/Handle.h"
#include "engine/render/Color.h"
#include "engine/scene/Component.h"
#include "world/voxels/VoxelFace.h"

namespace zx {

class Entity;
class GUIStringSet;

namespace render {
class LineRenderer;
}

class EntityReferencePropertyManager final : public Component {
public:
    /// The material of the lines; set in the scene.
    MaterialRef lineMaterial;

    /// Starts a draw for the edited entity (none when not exactly one is selected).
    static void Reset(Entity* entity);
    static void Reset(const std::shared_ptr<Entity>& entity) { Reset(entity.get()); }
    /// Registers an entity named by the row being drawn and makes it the current reference. An
    /// entity keeps one colour for the whole draw. None may be registered; an entity that is no
    /// longer in the editor counts as none and is not highlighted.
    static void Next(Entity* entity);
    static void Next(const std::shared_ptr<Entity>& entity) { Next(entity.get()); }
    /// The colour and the name ("Self", "Target" or the entity's own) of the current reference;
    /// valid after a Next in the same draw.
    static Color GetColor();
    static std::string GetName(const GUIStringSet& strings);
    /// The colour of reference i: hue = fract(i * 0.618), saturation 0.8, value 1.
    static Color ColorI(int i);
    static Entity* CurrentEntity();
    static void SetBehaviorTarget(Entity* entity);
    /// Forgets the draw: no edited entity, nothing registered.
    static void Clear();

    /// The entities registered in the current draw, in colour order (null for none).
    static std::vector<Entity*> TargetEntities();

    /// One line from the edited entity to a registered one, on a child of the registry's object.
    class EntityReferenceLine final : public Component {
    public:
        int i = 0;
        Handle<Entity> sourceEntity, targetEntity;
        Handle<render::LineRenderer> line;
        MaterialRef material;

        void UpdatePositions();

    protected:
        void Start() override;
    };

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    std::vector<Handle<EntityReferenceLine>> lines_;
    void DestroyLines();
};

}  // namespace zx
