/*
 * Builds a prop's scene object from a named model, and for play adds its component and material.
 * One mesh from GetMesh feeds the renderer, the pivot offset and the collider, so the three agree
 * even when a fallback model stands in. The root object stays at the pivot and only its "mesh"
 * child is shifted.
 */
#include "game/objects/PropObject.h"

#include "engine/physics/MeshCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/scene/Scene.h"
#include "game/objects/ObjectPlay.h"
#include "game/objects/PropComponent.h"
#include "game/player/PlayPack.h"
#include "world/pack/AssetPack.h"
#include "world/store/VoxelArray.h"

namespace zx {

const PropertiesObjectType PropObject::objectType = [] {
    PropertiesObjectType t("Prop", ObjectClass::Of<PropObject>());
    t.displayName = &GUIStringSet::PropName;
    t.description = &GUIStringSet::PropDesc;
    t.iconName = "traffic-cone";
    return t;
}();

PropertyList PropObject::Properties() {
    return Property::JoinProperties(
        ObjectEntity::Properties(),
        {
            Field("mdl", &GUIStringSet::PropModel, &PropObject::modelName, PropertyGUIs::Model),
            Field("ali", &GUIStringSet::PropPivot, &PropObject::align,
                  PropertyGUIs::EnumIcons({"alignBottom", "alignCenter", "alignTop", "origin"})),
        });
}

// Never returns null, which lets CreatePropObject use the mesh unchecked. The fallback cube is
// made once and shared by the props that need it.
std::shared_ptr<render::Mesh> PropObject::GetMesh() const {
    if (pack::AssetPack* pack = PlayPack()) {
        if (auto mesh = pack->LoadModel(modelName)) return mesh;
        if (auto mesh = pack->LoadModel("error_model")) return mesh;
    }
    // Without the pack a prop still stands, as a plain cube.
    static const auto cube = render::MakeBox();
    return cube;
}

// Shifts only the height, by the negative of the chosen level. For a model spanning y from -0.5 to
// 1.5, Bottom gives 0.5, Center -0.5 and Top -1.5; Default leaves the model's own origin in place.
Vec3 PropObject::GetMeshPositionOffset(const render::Mesh& mesh) const {
    const Bounds& b = mesh.GetBounds();
    switch (align) {
        case ObjectAlignment::Bottom: return {0, -b.min.y, 0};
        case ObjectAlignment::Center: return {0, -b.Center().y, 0};
        case ObjectAlignment::Top: return {0, -b.max.y, 0};
        case ObjectAlignment::Default: break;
    }
    return {0, 0, 0};
}

CollisionMeshPtr PropObject::CollisionOf(const render::Mesh& mesh) {
    auto c = std::make_shared<CollisionMesh>();
    c->vertices = mesh.Vertices();
    // The sub-meshes index one common vertex list, so their triangles are joined without any
    // offset.
    for (int i = 0; i < mesh.SubMeshCount(); i++) {
        const auto& t = mesh.Triangles(i);
        c->indices.insert(c->indices.end(), t.begin(), t.end());
    }
    return c;
}

SceneObject& PropObject::CreatePropObject(Scene& scene) const {
    auto mesh = GetMesh();
    SceneObject& o = scene.CreateObject(modelName);
    SceneObject& child = scene.CreateObject("mesh", &o);
    child.tag = "ObjectMarker";
    child.SetLocalPosition(GetMeshPositionOffset(*mesh));
    // No material is set here: SetUpObjectForPlay applies the paint only to a renderer whose list
    // is empty.
    child.AddComponent<render::MeshRenderer>().SetMesh(mesh);
    auto& collider = child.AddComponent<MeshCollider>();
    collider.SetMesh(CollisionOf(*mesh));
    collider.SetConvex(true);
    return o;
}

// One material is shared by every caller, so changing it would recolour all unpainted props.
MaterialRef PropObject::UnpaintedMaterial() {
    static const MaterialRef material = [] {
        auto m = std::make_shared<render::Material>("Standard", "model");
        m->SetColor(Color::White());
        return m;
    }();
    return material;
}

EntityPlayComponent* PropObject::InitEntitySceneObject(VoxelArray& voxelArray, bool storeComponent) {
    SceneObject& o = CreatePropObject(voxelArray.GetScene());
    auto& c = o.AddComponent<PropComponent>();
    SetUpObjectForPlay(*this, voxelArray, c, storeComponent);
    // Runs after the shared set-up, so a list still empty here means that neither the model nor
    // the paint supplied a material.
    if (auto* renderer = o.GetComponentInChildren<render::MeshRenderer>(); renderer && renderer->Materials().empty())
        renderer->SetMaterials({UnpaintedMaterial()});
    return &c;
}

}  // namespace zx
