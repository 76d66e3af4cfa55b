// Where the scene is heard from: the first active listener's object gives the position and the
// facing (its forward is ahead, its right is the right ear). Without one, the listener sits at
// the origin facing +Z.
#pragma once

#include "engine/scene/Component.h"

namespace zx {

class AudioListener : public Component {};

}  // namespace zx
