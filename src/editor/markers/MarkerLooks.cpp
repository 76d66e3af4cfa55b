// What each object type looks like in the editor: the scene objects of its marker.
#include <algorithm>

#include "editor/VoxelArrayEditor.h"
#include "editor/markers/ObjectMarker.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/scene/Scene.h"
#include "game/objects/PlayerObject.h"
#include "game/objects/PropObject.h"

namespace zx {

namespace {

/// Appends `part`, moved by `offset`, to `into`: one mesh, so one renderer takes the materials.
void Append(render::Mesh& into, const render::Mesh& part, Vec3 offset) {
    std::vector<Vec3> positions = into.Vertices(), normals = into.Normals();
    std::vector<Vec4> tangents = into.Tangents();
    std::vector<Vec2> uvs = into.Uvs();
    std::vector<uint32_t> triangles = into.SubMeshCount() > 0 ? into.Triangles(0) : std::vector<uint32_t>{};
    auto base = uint32_t(positions.size());
    for (Vec3 p : part.Vertices()) positions.push_back(p + offset);
    normals.insert(normals.end(), part.Normals().begin(), part.Normals().end());
    tangents.insert(tangents.end(), part.Tangents().begin(), part.Tangents().end());
    uvs.insert(uvs.end(), part.Uvs().begin(), part.Uvs().end());
    for (int s = 0; s < part.SubMeshCount(); s++)
        for (uint32_t i : part.Triangles(s)) triangles.push_back(base + i);
    into.Clear();
    into.SetVertices(std::move(positions));
    into.SetNormals(std::move(normals));
    into.SetTangents(std::move(tangents));
    into.SetUvs(std::move(uvs));
    into.SetSubMeshCount(1);
    into.SetTriangles(std::move(triangles), 0);
}

/// A standing figure where the player will stand: a body as tall as the player's capsule, from
/// the stored position upwards.
std::shared_ptr<render::Mesh> PlayerBody() {
    static const std::shared_ptr<render::Mesh> mesh = [] {
        auto m = std::make_shared<render::Mesh>();
        m->name = "player marker";
        Append(*m, *render::MakeSphere(0.4f, 2), {0, 0.5f, 0});
        Append(*m, *render::MakeCylinder(0.4f, 0.4f, 1.0f, 24, false), {0, 0.5f, 0});
        Append(*m, *render::MakeSphere(0.4f, 2), {0, 1.5f, 0});
        return m;
    }();
    return mesh;
}

MaterialRef StandardMaterial(const char* name, Color color, float roughness, float metallic) {
    auto m = std::make_shared<render::Material>("Standard", name);
    m->SetColor(color);
    m->SetFloat("_Roughness", roughness);
    m->SetFloat("_Metallic", metallic);
    return m;
}

/// The body of a player that has no paint of its own: a clear blue that stands out from the
/// warm and green surfaces of the templates, and from the selection's tint.
MaterialRef PlayerBodyMaterial() {
    static const MaterialRef material = StandardMaterial("player", {0.16f, 0.42f, 0.86f, 1}, 0.45f, 0);
    return material;
}

/// The visor, which shows which way the player faces: dark glass whatever the body's paint.
MaterialRef VisorMaterial() {
    static const MaterialRef material = StandardMaterial("visor", {0.04f, 0.05f, 0.07f, 1}, 0.12f, 0.6f);
    return material;
}

SceneObject& BallLook(Scene& scene) {
    static const auto mesh = render::MakeSphere(0.5f, 3);
    SceneObject& o = scene.CreateObject("Ball");
    o.AddComponent<render::MeshRenderer>().SetMesh(mesh);
    o.AddComponent<SphereCollider>().SetRadius(0.5f);
    return o;
}

/// The body takes the paint (the marker's first renderer); the visor, a child, keeps its own.
SceneObject& PlayerLook(Scene& scene) {
    static const auto visorMesh = render::MakeBox({0.56f, 0.18f, 0.22f});
    SceneObject& o = scene.CreateObject("Player");
    o.AddComponent<render::MeshRenderer>().SetMesh(PlayerBody());
    auto& capsule = o.AddComponent<CapsuleCollider>();
    capsule.SetHeight(1.8f);
    capsule.SetRadius(0.4f);
    capsule.SetCenter({0, 1, 0});
    SceneObject& visor = scene.CreateObject("Visor", &o);
    visor.SetLocalPosition({0, 1.56f, 0.32f});
    auto& glass = visor.AddComponent<render::MeshRenderer>();
    glass.SetMesh(visorMesh);
    glass.SetMaterial(VisorMaterial());
    return o;
}

}  // namespace

void RefreshPropLook(ObjectMarker& marker, const PropObject& prop) {
    auto* renderer = marker.Object().GetComponentInChildren<render::MeshRenderer>();
    if (!renderer) return;
    if (!renderer->GetMesh() || marker.shownModel != prop.modelName) {
        renderer->SetMesh(prop.GetMesh());
        if (auto* collider = marker.Object().GetComponentInChildren<MeshCollider>())
            collider->SetMesh(PropObject::CollisionOf(*renderer->GetMesh()));
        marker.shownModel = prop.modelName;
    }
    renderer->Object().SetLocalPosition(prop.GetMeshPositionOffset(*renderer->GetMesh()));
}

void InitObjectMarker(VoxelArrayEditor& voxelArray, const std::shared_ptr<ObjectEntity>& obj) {
    if (!obj) return;
    Scene& scene = voxelArray.GetScene();
    SceneObject* look;
    if (auto* prop = dynamic_cast<PropObject*>(obj.get()))
        look = &prop->CreatePropObject(scene);
    else if (dynamic_cast<PlayerObject*>(obj.get()))
        look = &PlayerLook(scene);
    else
        look = &BallLook(scene);
    look->SetParent(&voxelArray.Object(), false);
    look->tag = "ObjectMarker";
    auto& marker = look->AddComponent<ObjectMarker>();
    if (dynamic_cast<PlayerObject*>(obj.get())) marker.unpaintedMaterial = PlayerBodyMaterial();
    if (auto* prop = dynamic_cast<PropObject*>(obj.get())) {
        marker.unpaintedMaterial = PropObject::UnpaintedMaterial();
        marker.shownModel = prop->modelName;
    }
    marker.objectEntity = obj;
    obj->marker = &marker;
    marker.UpdateMarker();
}

}  // namespace zx
