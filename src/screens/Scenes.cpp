#include "screens/Scenes.h"

#include "engine/scene/Engine.h"
#include "screens/MenuBackdrop.h"

namespace zx::screens {

void RegisterScenes(Engine& engine) {
    engine.RegisterScene("menuScene", [](Scene& scene) { BuildMenuBackdrop(scene); });
}

}  // namespace zx::screens
