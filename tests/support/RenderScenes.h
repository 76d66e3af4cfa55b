// Scenes for tests that draw: an offscreen context, an engine running one scene, and builders
// for the common pieces (a camera, a sun, a material of a colour, a box).
#pragma once

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "base/Math.h"
#include "engine/image/ImageCodecs.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderStats.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneObject.h"
#include "support/OffscreenContext.h"

namespace zx::testing {

/// An engine whose one scene is made by `build`, drawing into an offscreen framebuffer.
class RenderHarness {
public:
    RenderHarness(int width, int height, std::function<void(Scene&)> build) : context_(width, height) {
        engine_.RegisterScene("test", std::move(build));
        engine_.LoadSceneNow("test");
    }

    Scene& GetScene() { return *engine_.CurrentScene(); }
    Engine& GetEngine() { return engine_; }
    render::RenderSystem& Renderer() { return render::RenderSystem::Of(GetScene()); }

    /// Runs one frame and reads back what it drew.
    Image Frame() {
        Draw();
        return context_.Read();
    }
    /// Runs one frame and waits until the GPU has drawn it.
    void Draw() {
        context_.Bind();
        render::ResetStats();
        engine_.RunFrame(1.0f / 60.0f);
        glFinish();
    }

private:
    OffscreenContext context_;  // first in, last out: the engine's GL objects go before it
    Engine engine_;
};

inline render::Camera& AddCamera(Scene& scene, Vec3 position, Vec3 target, float fov = 60) {
    SceneObject& o = scene.CreateObject("Camera");
    o.SetPositionAndRotation(position, LookRotation(target - position));
    auto& camera = o.AddComponent<render::Camera>();
    camera.fieldOfView = fov;
    return camera;
}

/// A directional light shining along `direction`, made the scene's sun.
inline render::Light& AddSun(Scene& scene, Vec3 direction, float intensity = 1, bool shadows = true) {
    SceneObject& o = scene.CreateObject("Sun");
    o.SetRotation(LookRotation(direction));
    auto& sun = o.AddComponent<render::Light>();
    sun.type = render::LightType::Directional;
    sun.intensity = intensity;
    sun.shadows = shadows;
    render::RenderSystem::Of(scene).settings.sun = &sun;
    return sun;
}

inline std::shared_ptr<render::Material> ColorMaterial(Color c, const char* shader = "Standard") {
    auto m = std::make_shared<render::Material>(shader);
    if (m->HasProperty("_Color")) m->SetColor(c);
    return m;
}

inline render::MeshRenderer& AddMesh(Scene& scene, std::shared_ptr<render::Mesh> mesh,
                                     std::shared_ptr<render::Material> material, Vec3 position,
                                     Quat rotation = Quat(1, 0, 0, 0)) {
    SceneObject& o = scene.CreateObject(mesh->name);
    o.SetPositionAndRotation(position, rotation);
    auto& r = o.AddComponent<render::MeshRenderer>();
    r.SetMesh(std::move(mesh));
    r.SetMaterial(std::move(material));
    return r;
}

/// Where tests may leave pictures for a person to look at.
inline std::filesystem::path PictureFolder() {
    const char* tmp = std::getenv("ZUMBRIX_TEST_TMP");
    std::filesystem::path folder = tmp && *tmp ? tmp : std::filesystem::temp_directory_path();
    std::filesystem::create_directories(folder);
    return folder;
}

/// Mean of the red, green and blue bytes of a pixel.
inline float Brightness(Color32 c) {
    return (float(c.r) + float(c.g) + float(c.b)) / 3.0f;
}

}  // namespace zx::testing
