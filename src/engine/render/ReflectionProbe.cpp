#include "engine/render/ReflectionProbe.h"

#include "engine/render/RenderSystem.h"
#include "engine/scene/SceneObject.h"

namespace zx::render {

bool ReflectionProbe::Contains(Vec3 point) const {
    Vec3 d = glm::abs(point - Object().Position());
    return glm::all(glm::lessThanEqual(d, size * 0.5f));
}

void ReflectionProbe::OnEnable() {
    RenderSystem::Of(GetScene()).Add(*this);
}
void ReflectionProbe::OnDisable() {
    if (auto* s = GetScene().GetSystem<RenderSystem>()) s->Remove(*this);
}

}  // namespace zx::render
