/*
 * Ties an object's existence and look in the editor to its marker. Changes are stored on the
 * object and a live marker is then told to redraw; without one, the redraw is skipped and the
 * stored values remain.
 */
#include "world/entities/ObjectEntity.h"

#include "world/pack/AssetPack.h"

namespace zx {

const PropertiesObjectType ObjectEntity::objectType = [] {
    PropertiesObjectType t("Object", ObjectClass::Of<ObjectEntity>());
    t.displayName = &GUIStringSet::ObjectName;
    t.description = &GUIStringSet::ObjectDesc;
    t.iconName = "circle";
    return t;
}();

// Without an open pack the paint keeps its default material.
ObjectEntity::ObjectEntity() {
    // The app opens its pack before it makes any world; only a test makes objects without one.
    if (pack::AssetPack* pack = pack::AssetPack::IfOpen()) paint.material = pack->FindMaterial("MATTE", true);
}

ObjectMarkerBase* ObjectEntity::LiveMarker() const {
    ObjectMarkerBase* m = marker.Get();
    // A marker already flagged as destroyed counts as gone, even if the handle still yields it.
    return m && !m->Destroyed() ? m : nullptr;
}

bool ObjectEntity::AliveInEditor() const {
    return LiveMarker() != nullptr;
}

void ObjectEntity::UpdateEntityEditor() {
    if (ObjectMarkerBase* m = LiveMarker()) m->UpdateMarker();
}

void ObjectEntity::SetHighlight(Vec4 color) {
    if (color == highlight) return;
    highlight = color;
    if (ObjectMarkerBase* m = LiveMarker()) m->UpdateMarker();
}

}  // namespace zx
