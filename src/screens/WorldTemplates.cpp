/*
 * Picks the template file by kind and reads it afresh each call.
 */
#include "screens/WorldTemplates.h"

namespace zx::screens {

Bytes WorldTemplate(const Resources& resources, WorldKind kind) {
    return resources.Read(kind == WorldKind::Indoor ? "Templates/indoor.zumbrix" : "Templates/floating.zumbrix");
}

}  // namespace zx::screens
