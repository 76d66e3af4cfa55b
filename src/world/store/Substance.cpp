/*
 * Places a substance by the bounding box of its voxels and turns its chunks into a play object
 * around that point. Building either hands over the substance's own chunks or copies them, and
 * both ways start from the same pivot point. Highlight and property changes reach the screen by
 * marking the group's chunks for rebuilding.
 */
#include "world/store/Substance.h"

#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "world/entities/EntityPlayComponent.h"
#include "world/store/VoxelArray.h"
#include "world/store/VoxelComponent.h"

namespace zx {

const PropertiesObjectType Substance::objectType = [] {
    PropertiesObjectType t("Substance", ObjectClass::Of<Substance>());
    t.displayName = &GUIStringSet::SubstanceName;
    t.description = &GUIStringSet::SubstanceDesc;
    t.longDescription = &GUIStringSet::SubstanceLongDesc;
    t.iconName = "cube-outline";
    return t;
}();

std::function<MaterialRef(MaterialRef)> Substance::instantiateMaterial;
std::function<void(render::Material&, Vec4)> Substance::setMaterialColor;

PropertyList Substance::Properties() {
    return Property::JoinProperties(DynamicEntity::Properties(), {Field("piv", &GUIStringSet::PropPivot,
                                                                        &Substance::pivot, PropertyGUIs::PivotProp)});
}

Vec3 Substance::PositionInEditor() const {
    bool any = false;
    Bounds box;
    for (auto [origin, chunk] : voxelGroup.Chunks()) {
        for (Vec3i p : chunk->positions) {
            Bounds cell = Voxel::Bounds(p);
            if (!any) {
                // The first cell replaces the box outright, so that nothing but voxels shapes it.
                box = cell, any = true;
            } else {
                box.Encapsulate(cell.min);
                box.Encapsulate(cell.max);
            }
        }
    }
    if (!any) return Vec3(0);
    const Pivot::Pos axes[3] = {pivot.x, pivot.y, pivot.z};
    Vec3 size = box.Size(), point;
    // The enum's 0, 1 or 2 counts half sizes: with min 2 and size 3, Min gives 2, Center 3.5 and
    // Max 5.
    for (int a = 0; a < 3; a++) point[a] = box.min[a] + float(int(axes[a])) * 0.5f * size[a];
    return point;
}

EntityPlayComponent* Substance::InitEntitySceneObject(VoxelArray& voxelArray, bool storeComponent) {
    SceneObject& root = voxelArray.Object();
    Vec3 pivotPoint = PositionInEditor();
    SceneObject& object = root.GetScene().CreateObject("Substance", &root);
    object.SetLocalPosition(pivotPoint);
    // Read before the new component is recorded below, so that it is still the original's.
    EntityPlayComponent* playing = LiveComponent();

    for (auto [origin, chunk] : voxelGroup.Chunks()) {
        VoxelComponent* live = chunk->component.Get();
        // A destroyed component counts as none: storing skips its chunk, copying builds from the
        // chunk itself.
        if (live && live->Destroyed()) live = nullptr;
        if (storeComponent) {
            if (live) live->Object().SetParent(&object, true);
            continue;
        }
        VoxelComponent& copy = live ? live->Clone(object) : VoxelComponent::CopyOf(*chunk, object);
        SceneObject& to = copy.Object();
        if (live && playing && live->Object().Parent() == &playing->Object()) {
            // Where the chunk sits on the original's play object, however far that has moved.
            to.SetLocalPosition(live->Object().LocalPosition());
            to.SetLocalRotation(live->Object().LocalRotation());
            to.SetLocalScale(live->Object().LocalScale());
        } else {
            // Not yet (or no longer) on a play object: where it sits in the store, from the pivot.
            Vec3 inStore = live ? root.InverseTransformPoint(live->Object().Position()) : Vec3(0);
            // Meshes hold store coordinates, so the pivot is taken off again: with the pivot at x
            // = 4 and the chunk at 0, the copy sits at -4, and a vertex at 5 still lands at 4 - 4
            // + 5 = 5.
            to.SetLocalPosition(inStore - pivotPoint);
        }
    }

    EntityPlayComponent& component = voxelArray.makeSubstanceComponent
                                         ? voxelArray.makeSubstanceComponent(object, *this)
                                         : object.AddComponent<EntityPlayComponent>();
    if (storeComponent) this->component = Handle<EntityPlayComponent>(component);
    return &component;
}

void Substance::SetHighlight(Vec4 color) {
    Vec4 d = color - highlight;
    // Compares squared distance, so changes under about 0.00001 are skipped, as is clearing a
    // highlight that is already clear.
    if (glm::dot(d, d) < 1e-10f) return;
    highlight = color;
    if (!highlightMaterial && instantiateMaterial)
        highlightMaterial = instantiateMaterial(VoxelComponent::highlightMaterials[15]);
    if (highlightMaterial && setMaterialColor) setMaterialColor(*highlightMaterial, color);
    voxelGroup.UpdateAll();
}

void Substance::UpdateEntityEditor() {
    DynamicEntity::UpdateEntityEditor();
    voxelGroup.UpdateAll();
}

}  // namespace zx
