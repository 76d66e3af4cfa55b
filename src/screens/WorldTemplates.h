// The worlds a new world starts from.
#pragma once

#include "base/File.h"
#include "engine/scene/Resources.h"

namespace zx::screens {

enum class WorldKind { Indoor, Floating };

/// The bytes of a new world of that kind: the app's template file ("Templates/indoor.zumbrix",
/// "Templates/floating.zumbrix"). Throws IoError when the app has none.
Bytes WorldTemplate(const Resources& resources, WorldKind kind);

}  // namespace zx::screens
