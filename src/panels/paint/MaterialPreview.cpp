/*
 * Draws a material onto a square in a small private scene, reads the pixels back and keeps the
 * result as a GUI texture. A request first looks in the cache under the material's address,
 * version and rounded texture directions; on a miss it makes the stage if need be, drops that
 * material's outdated pictures and draws an adapted copy. The stage is a component of the GUI
 * object, so the cache and the scene go when that component is destroyed. Renderer textures are
 * converted separately and kept in a static map, which resetting the stage does not touch.
 */
#include "panels/paint/MaterialPreview.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include "engine/render/Camera.h"
#include "engine/render/GlInfo.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "ui/GUIPanel.h"

namespace zx {

namespace {

constexpr float kDistance = 10, kFieldOfView = 8;
constexpr size_t kMostPictures = 200;

/// The camera, sun, sky and square the previews are drawn with: a scene of its own, never run,
/// only drawn from.
class PreviewStage final : public Component {
public:
    ~PreviewStage() override = default;

    gui::TexturePtr Draw(std::shared_ptr<render::Material> material, Vec2 u, Vec2 v) {
        if (!scene_) Build();
        // A corner at (x, y) of the unit square takes (0.5, 0.5) + (x - 0.5) u + (y - 0.5) v.
        auto uv = [&](float x, float y) { return Vec2(0.5f) + (x - 0.5f) * u + (y - 0.5f) * v; };
        // Half the extent seen at the square's distance: 10 * tan(4 degrees) is about 0.70, so
        // corners at -h and h just fill the picture. The target is as wide as it is high, so this
        // holds both ways.
        float h = kDistance * std::tan(glm::radians(kFieldOfView) / 2);
        quad_->SetVertices({{-h, -h, 0}, {-h, h, 0}, {h, h, 0}, {h, -h, 0}});
        quad_->SetNormals({{0, 0, -1}, {0, 0, -1}, {0, 0, -1}, {0, 0, -1}});
        // In the order of the vertices above. With u = (0, 1) and v = (-1, 0), corner (0, 0) takes
        // (0.5, 0.5) - (0, 0.5) + (0.5, 0) = (1, 0): the texture turns a quarter about its middle.
        quad_->SetUvs({uv(0, 0), uv(0, 1), uv(1, 1), uv(1, 0)});
        quad_->SetSubMeshCount(1);
        quad_->SetTriangles({0, 1, 2, 0, 2, 3}, 0);
        // Tangents depend on positions, normals and texture coordinates, so they come after all of
        // these, and anew for each draw.
        quad_->RecalculateTangents();
        renderer_->SetMaterial(std::move(material));

        render::RenderSystem& system = render::RenderSystem::Of(*scene_);
        system.DrawCamera(*camera_);
        Image picture = target_->Read();
        auto texture = std::make_shared<gui::Texture>(picture.Width(), picture.Height());
        for (int y = 0; y < picture.Height(); y++)
            for (int x = 0; x < picture.Width(); x++) {
                Color32 c = picture.At(x, y);
                // Bytes become fractions, 255 giving 1. Alpha is carried over, so what the camera
                // left clear stays clear in the GUI.
                texture->SetPixel(x, y, gui::Color(c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f));
            }
        texture->Apply();
        return texture;
    }

    // The version sets apart the states of one material. Whole-number directions compare exactly,
    // as a map key must.
    struct Key {
        const render::Material* material;
        uint64_t version;
        int ux, uy, vx, vy;
        auto operator<=>(const Key&) const = default;
    };
    // The weak pointer lets a material die while its picture is cached, and later shows whether
    // the address in the key still means the same material.
    struct Kept {
        std::weak_ptr<render::Material> material;
        gui::TexturePtr picture;
    };
    std::map<Key, Kept> pictures;

    // Destroying the scene takes the camera and renderer with it, so the bare pointers are cleared
    // too. The null `scene_` makes the next Draw build everything again.
    void Reset() {
        pictures.clear();
        scene_.reset();
        camera_ = nullptr, renderer_ = nullptr;
        quad_.reset(), target_.reset();
    }

private:
    // Needs this component to be attached already: the new scene borrows the engine of the scene
    // it sits in.
    void Build() {
        scene_ = std::make_unique<Scene>(GetScene().GetEngine(), "material previews");
        target_ = std::make_shared<render::RenderTexture>(MaterialPreview::SIZE, MaterialPreview::SIZE);

        SceneObject& eye = scene_->CreateObject("Camera");
        eye.SetPosition({0, 0, -kDistance});
        camera_ = &eye.AddComponent<render::Camera>();
        camera_->fieldOfView = kFieldOfView;
        // Near 5 and far 20 bracket the square, which lies 10 from the eye.
        camera_->nearClip = kDistance / 2, camera_->farClip = kDistance * 2;
        camera_->clear = render::ClearMode::SolidColor;
        camera_->background = Color::Clear();
        camera_->target = target_;
        camera_->visibilitySource = false;

        // The sun comes over the viewer's left shoulder, so that relief reads as it does on a
        // wall lit from above.
        SceneObject& sunObject = scene_->CreateObject("Sun");
        sunObject.SetRotation(LookRotation(glm::normalize(Vec3(0.35f, -0.45f, 1))));
        auto& sun = sunObject.AddComponent<render::Light>();
        sun.type = render::LightType::Directional;
        sun.intensity = 1;

        render::RenderSystem& system = render::RenderSystem::Of(*scene_);
        system.settings.sun = Handle<render::Light>(sun);
        system.settings.sky = std::make_shared<render::Material>("Sky/Gradient");
        system.settings.shadowDistance = 0;
        system.settings.msaaSamples = 1;

        quad_ = std::make_shared<render::Mesh>();
        quad_->name = "preview square";
        SceneObject& square = scene_->CreateObject("Square");
        renderer_ = &square.AddComponent<render::MeshRenderer>();
        renderer_->SetMesh(quad_);
        renderer_->SetCastShadows(render::ShadowCasting::Off);
        renderer_->SetReceiveShadows(false);
    }

    void OnDestroy() override { Reset(); }

    std::unique_ptr<Scene> scene_;
    std::shared_ptr<render::RenderTexture> target_;
    std::shared_ptr<render::Mesh> quad_;
    render::Camera* camera_ = nullptr;
    render::MeshRenderer* renderer_ = nullptr;
};

// With `make` false it only looks, so reading the cache or forgetting pictures does not create a
// stage. Without a GUI object the result is null either way.
PreviewStage* Stage(bool make) {
    SceneObject* object = GUIPanel::GUIObject();
    if (!object) return nullptr;
    if (auto* stage = object->GetComponent<PreviewStage>()) return stage;
    return make ? &object->AddComponent<PreviewStage>() : nullptr;
}

/// What the square is drawn with: the material itself, or for a sky (which no square can show)
/// its front picture on an unlit square, twice as bright, as the sky's shader brightens it.
std::shared_ptr<render::Material> Drawable(const render::Material& material) {
    const render::Shader& shader = material.GetShader();
    // A copy, so that the colour and shader changes below do not reach the material in use.
    std::shared_ptr<render::Material> drawn = std::make_shared<render::Material>(material);
    if (shader.IsSky()) {
        drawn = std::make_shared<render::Material>("Unlit", material.name);
        Color tint = material.HasProperty("_Tint")      ? material.GetColor("_Tint")
                     : material.HasProperty("_SkyTint") ? material.GetColor("_SkyTint")
                                                        : Color::White();
        // Only a sky with a front picture is doubled, a tint channel of 0.5 becoming 1. Any other
        // sky shows as a plain square of its tint, or white if it has none.
        if (material.HasProperty("_FrontTex")) {
            drawn->SetMainTexture(material.GetTexture("_FrontTex"));
            tint = tint * 2;
        }
        drawn->SetColor(tint);
        return drawn;
    }
    // A clear material (an invisible one) is shown faint, not absent.
    if (auto slot = material.HasProperty("_Color") ? std::optional<std::string>("_Color") : std::nullopt;
        slot && material.GetColor(*slot).a == 0) {
        Color c = material.GetColor(*slot);
        drawn->SetColor(*slot, Color(c.r, c.g, c.b, 0.6f));
        // The faint alpha needs blending, so a standard material queued before the transparent
        // ones changes shader; one already queued there keeps its own.
        if (drawn->RenderQueue() < render::queue::kTransparent && shader.Kind() == render::ShaderKind::Standard)
            drawn->SetShader(render::Shader::Get("Transparent"));
    }
    return drawn;
}

}  // namespace

gui::TexturePtr MaterialPreview::Get(const MaterialRef& material, Vec2 u, Vec2 v) {
    if (!material) return nullptr;
    // Rounding gives 0.9999 and 1 the same key. Directions should lie along the axes, since others
    // that round alike share one picture.
    PreviewStage::Key key{material.get(),        material->Version(),   int(std::lround(u.x)),
                          int(std::lround(u.y)), int(std::lround(v.x)), int(std::lround(v.y))};
    PreviewStage* stage = Stage(false);
    if (stage) {
        auto it = stage->pictures.find(key);
        // A new material may sit at a dead one's address, so the owner is compared as well. A hit
        // is returned even while drawing is off.
        if (it != stage->pictures.end() && it->second.material.lock() == material) return it->second.picture;
    }
    // Without a context, or while the renderer is told not to draw (the driver between its
    // pictures), no picture is made; the next painted frame makes it.
    if (!render::RenderSystem::Drawing() || render::GlInfo::Query().major < 3) return nullptr;
    stage = Stage(true);
    if (!stage) return nullptr;
    // Pictures of the same material in an older state are no use any more.
    std::erase_if(stage->pictures, [&](const auto& entry) {
        return entry.first.material == key.material && entry.first.version != key.version;
    });
    // At 200 the whole cache goes, not just the oldest entries. Pictures a caller still holds live
    // on through their shared pointers.
    if (stage->pictures.size() >= kMostPictures) stage->pictures.clear();
    gui::TexturePtr picture = stage->Draw(Drawable(*material), u, v);
    stage->pictures[key] = {material, picture};
    return picture;
}

void MaterialPreview::ForgetUnused() {
    if (PreviewStage* stage = Stage(false))
        std::erase_if(stage->pictures, [](const auto& entry) { return entry.second.material.expired(); });
}

gui::TexturePtr MaterialPreview::Picture(const std::shared_ptr<render::Texture>& texture) {
    if (!texture) return nullptr;
    // Dead textures are swept on each call, before the lookup, so an old entry cannot answer for a
    // new texture at the same address. Only identity is compared: the pixels are taken as fixed
    // after the first call.
    static std::map<const render::Texture*, std::pair<std::weak_ptr<render::Texture>, gui::TexturePtr>> made;
    std::erase_if(made, [](const auto& entry) { return entry.second.first.expired(); });
    auto& [source, picture] = made[texture.get()];
    if (source.lock() == texture && picture) return picture;
    const Image& pixels = texture->Pixels();
    // An empty image still gets a picture of 1 by 1, into which the loops below write nothing.
    picture = std::make_shared<gui::Texture>(std::max(1, pixels.Width()), std::max(1, pixels.Height()));
    for (int y = 0; y < pixels.Height(); y++)
        for (int x = 0; x < pixels.Width(); x++) {
            Color32 c = pixels.At(x, y);
            picture->SetPixel(x, y, gui::Color(c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f));
        }
    picture->Apply();
    source = texture;
    return picture;
}

void MaterialPreview::Forget() {
    if (PreviewStage* stage = Stage(false)) stage->Reset();
}

}  // namespace zx
