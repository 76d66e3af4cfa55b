/*
 * Describes the ball and builds its scene object for play. ObjectTemplate makes a bare sphere with
 * a mesh and a collider; InitEntitySceneObject adds a PropComponent and passes it to
 * SetUpObjectForPlay. The mesh, the collider and the placement bounds all use a radius of half a
 * unit, so they must change together.
 */
#include "game/objects/BallObject.h"

#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/scene/Scene.h"
#include "game/objects/ObjectPlay.h"
#include "game/objects/PropComponent.h"
#include "world/pack/PackConfigs.h"
#include "world/store/VoxelArray.h"

namespace zx {

const PropertiesObjectType BallObject::objectType = [] {
    PropertiesObjectType t("Ball", ObjectClass::Of<BallObject>());
    t.displayName = &GUIStringSet::BallName;
    t.description = &GUIStringSet::BallDesc;
    t.longDescription = &GUIStringSet::BallLongDesc;
    t.iconName = "circle-outline";
    return t;
}();

// Reading gives the paint's material, or its overlay when there is none. Writing fills one of the
// two and clears the other, and a null material clears both.
PropertyList BallObject::DeprecatedProperties() {
    return Property::JoinProperties(
        ObjectEntity::DeprecatedProperties(),
        {Computed<BallObject>(
            "mat", &GUIStringSet::Empty,
            [](BallObject& b) -> MaterialRef { return b.paint.material ? b.paint.material : b.paint.overlay; },
            [](BallObject& b, const MaterialRef& m) {
                // An overlay material becomes the paint's overlay, anything else its material.
                bool overlay = m && m->RenderQueue() >= render::queue::kOverlay;
                b.paint.material = overlay ? nullptr : m;
                b.paint.overlay = overlay ? m : nullptr;
                b.UpdateEntityEditor();
            },
            PropertyGUIs::Material(MaterialType::Overlay, true, false))});
}

Bounds BallObject::PlacementBounds() const {
    return {position - Vec3(0.5f), position + Vec3(0.5f)};
}

SceneObject& BallObject::ObjectTemplate(VoxelArray& voxelArray) const {
    // Made at the first call and shared by the balls that follow, so it must not be altered for
    // one of them.
    static const auto mesh = render::MakeSphere(0.5f, 3);
    SceneObject& o = voxelArray.GetScene().CreateObject("Ball");
    o.AddComponent<render::MeshRenderer>().SetMesh(mesh);
    o.AddComponent<SphereCollider>().SetRadius(0.5f);
    return o;
}

EntityPlayComponent* BallObject::InitEntitySceneObject(VoxelArray& voxelArray, bool storeComponent) {
    // The renderer and collider are in place before the setup runs. The object keeps the
    // component; the caller gets a borrowed pointer.
    SceneObject& o = ObjectTemplate(voxelArray);
    auto& c = o.AddComponent<PropComponent>();
    SetUpObjectForPlay(*this, voxelArray, c, storeComponent);
    return &c;
}

}  // namespace zx
