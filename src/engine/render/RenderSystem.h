// Draws a scene: every active camera in order of depth, each showing the scene's renderers lit
// by its lights, under the scene's sky and fog. Opaque things go first, sorted to share state;
// then the sky; then overlays over the same triangles (equal depth passes, pulled a little
// forward so that they never fight the surface below); then transparent things, back to front;
// then the halos of lights, added to what lies behind them.
//
// Components find the system themselves (Of), so a scene needs no set-up to draw. Visibility is
// worked out every frame from the visibility camera, whether or not anything is drawn.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "base/OrderedSet.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/Scene.h"

namespace zx::render {

class Light;
class LineRenderer;
class MeshRenderer;
class ReflectionProbe;
class RenderTexture;
class StaticBatcher;

class RenderSystem final : public SceneSystem {
public:
    RenderSystem();
    ~RenderSystem() override;

    /// The scene's render system, added when it has none.
    static RenderSystem& Of(Scene& scene);

    RenderSettings settings;

    /// Whether Render draws; when off, it still works out visibility. The driver turns drawing
    /// off between screenshots to run fast.
    static void SetDrawing(bool on);
    static bool Drawing();

    void Render() override;
    /// Draws one camera now, into its target or else into the framebuffer bound now.
    void DrawCamera(Camera& camera);

    // Registration, done by the components as they are enabled and disabled.
    void Add(Camera& c);
    void Remove(Camera& c);
    void Add(Light& l);
    void Remove(Light& l);
    void Add(MeshRenderer& r);
    void Remove(MeshRenderer& r);
    /// A renderer that is enabled here joins or leaves the batches as its flag now says.
    void Rebatch(MeshRenderer& r);
    void Add(ReflectionProbe& p);
    void Remove(ReflectionProbe& p);
    void Add(LineRenderer& l);
    void Remove(LineRenderer& l);

    /// Brings the merged batches up to date with their renderers; drawing does it first.
    void UpdateBatches();

    const OrderedSet<Camera*>& Cameras() const { return cameras_; }
    const OrderedSet<MeshRenderer*>& Renderers() const { return renderers_; }
    /// The enabled renderers that the batcher does not hold, which draw their own meshes.
    const OrderedSet<MeshRenderer*>& Unbatched() const { return unbatched_; }
    StaticBatcher& Batcher() { return *batcher_; }

private:
    struct Gpu;
    /// What one drawing of the scene looks through and into.
    struct View {
        Mat4 view{1}, projection{1};
        Vec3 eye{0};
        uint32_t cullingMask = ~0u;
        ClearMode clear = ClearMode::Sky;
        Color background;
        const Camera* lens = nullptr;  // fits the sun's shadows; none keeps the last fit
        RenderTexture* texture = nullptr;
        ReflectionProbe* probe = nullptr;  // drawing into this probe's face
        int face = 0;
        Rect viewport{0, 0, 1, 1};
    };
    void DrawCameras(const std::vector<Camera*>& cameras, unsigned framebuffer, std::array<int, 4> viewport);
    /// A hash of everything that the cameras would show, to tell a frame that looks as the last.
    uint64_t PictureSignature(const std::vector<Camera*>& cameras, std::array<int, 4> viewport) const;
    void DrawView(const View& view);
    void DrawSunShadow(const View& view, Light& sun);
    void DrawPointShadow(Light& light);
    void CaptureProbe(ReflectionProbe& probe);

    OrderedSet<Camera*> cameras_;
    OrderedSet<Light*> lights_;
    OrderedSet<MeshRenderer*> renderers_;
    OrderedSet<MeshRenderer*> unbatched_;  // the renderers that the batcher does not hold
    OrderedSet<ReflectionProbe*> probes_;
    OrderedSet<LineRenderer*> lines_;
    std::unique_ptr<StaticBatcher> batcher_;
    std::unique_ptr<Gpu> gpu_;
    uint64_t drawnSignature_ = 0;
    // The view that visibility was last found from: while it stays, only the renderers that may
    // have changed are culled again.
    const Camera* cullEye_ = nullptr;
    uint32_t cullMask_ = 0;
    Mat4 cullViewProjection_{0};
    std::vector<Handle<MeshRenderer>> mayHaveChanged_;  // scratch of Render
    bool batchesCurrent_ = false;                       // while cameras draw, after the batches were updated
};

}  // namespace zx::render
