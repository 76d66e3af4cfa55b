// A static 3D model from the asset pack. Its pivot can sit at the model's bottom, centre, top or
// the model's own origin. In play it starts hidden and non-solid, with a convex collider on the
// model.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "engine/physics/PhysicsTypes.h"
#include "world/entities/ObjectEntity.h"
#include "world/properties/PropertyValue.h"

namespace zx {

namespace render {
class Mesh;
}

enum class ObjectAlignment { Bottom = 0, Center = 1, Top = 2, Default = 3 };

template <>
struct EnumNames<ObjectAlignment> {
    static constexpr std::array<std::string_view, 4> names{"Bottom", "Center", "Top", "Default"};
};

class PropObject final : public ObjectEntity {
public:
    static const PropertiesObjectType objectType;

    std::string modelName = "SM_Primitive_SoccerBall_01";
    ObjectAlignment align = ObjectAlignment::Default;

    const PropertiesObjectType& ObjectType() const override { return objectType; }
    PropertyList Properties() override;
    EntityPlayComponent* InitEntitySceneObject(VoxelArray& voxelArray, bool storeComponent) override;

    /// Where the model sits under the origin for the current alignment.
    Vec3 GetMeshPositionOffset(const render::Mesh& mesh) const;

    /// What a model with no paint is drawn with, in the editor and in play: plain white, so that
    /// it shows in the colours it was made in.
    static MaterialRef UnpaintedMaterial();

    /// The model of `modelName`, else the pack's "error_model", else a unit cube.
    std::shared_ptr<render::Mesh> GetMesh() const;
    /// The prop's scene object, for play and for the editor's marker: the model on a child
    /// "mesh", placed for the pivot, with a convex collider on the model.
    SceneObject& CreatePropObject(Scene& scene) const;
    /// The model's triangles, every sub-mesh, for its collider.
    static CollisionMeshPtr CollisionOf(const render::Mesh& mesh);
};

}  // namespace zx
