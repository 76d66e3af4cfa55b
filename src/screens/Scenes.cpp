#include "screens/Scenes.h"

#include "engine/scene/Engine.h"

namespace zx::screens {

void RegisterScenes(Engine& engine) {
    engine.RegisterScene("menuScene", [](Scene& scene) { scene.CreateObject("Menu"); });
}

}  // namespace zx::screens
