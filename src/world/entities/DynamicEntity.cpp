/*
 * Extends the base entity's property list with the see-through flag and the health, keeping the
 * base properties first.
 */
#include "world/entities/DynamicEntity.h"

namespace zx {

PropertyList DynamicEntity::Properties() {
    return Property::JoinProperties(
        Entity::Properties(), {
                                  Computed<DynamicEntity>(
                                      "xra", &GUIStringSet::PropXRay, [](DynamicEntity& e) { return e.xRay; },
                                      [](DynamicEntity& e, bool xRay) {
                                          e.xRay = xRay;
                                          // The refresh takes no argument, so the flag has to be
                                          // stored before it for a redraw to see the new value.
                                          e.UpdateEntityEditor();
                                      },
                                      PropertyGUIs::Toggle),
                                  Field("hea", &GUIStringSet::PropHealth, &DynamicEntity::health, PropertyGUIs::Float),
                              });
}

}  // namespace zx
