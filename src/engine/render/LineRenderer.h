// A polyline of a width in world units, drawn as a ribbon that turns to face each camera: ropes,
// editor handles, guides. Points are in the object's space unless `worldSpace` is set.
#pragma once

#include <memory>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

namespace zx::render {

class LineRenderer : public Component {
public:
    std::vector<Vec3> points;
    float width = 0.05f;
    bool worldSpace = true;
    /// None: unlit in `color`.
    std::shared_ptr<Material> material;
    Color color = Color::White();

    /// The ribbon for a camera at `eye`, in world space; refilled at every call.
    Mesh& BuildRibbon(Vec3 eye);
    const Material& DrawMaterial();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Mesh ribbon_;
    std::shared_ptr<Material> plain_;
};

}  // namespace zx::render
