#include "screens/MenuBackdrop.h"

#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "base/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "world/pack/AssetPack.h"
#include "world/store/ChunkPresenter.h"
#include "world/store/VoxelArray.h"

namespace zx::screens {

namespace {

/// Circles a point at a steady height, looking at it; one turn a `period`. Left untouched for
/// `restAfter` seconds it glides to a stop, so that an idle menu draws nothing; any input sets it
/// turning again.
class CircleCamera final : public Component {
public:
    Vec3 center{0};
    float radius = 21, height = 6, period = 120, restAfter = 20;

protected:
    void Start() override { angle_ = float(Time::Current().unscaledTime) / period * 2 * kPi + 0.6f; }
    void Update() override {
        const Time& time = Time::Current();
        float dt = time.unscaledDeltaTime;
        if (Input::Current().AnyActivity()) sinceInput_ = 0;
        sinceInput_ += dt;
        float goal = sinceInput_ < restAfter ? 1.0f : 0.0f;
        pace_ += (goal - pace_) * std::min(1.0f, dt * 1.5f);
        if (goal == 0 && pace_ < 0.002f) pace_ = 0;
        if (pace_ == 0 && placed_) return;
        angle_ += dt * pace_ / period * 2 * kPi;
        Vec3 eye = center + Vec3(std::sin(angle_) * radius, height, std::cos(angle_) * radius);
        Object().SetPositionAndRotation(eye, LookRotation(center + Vec3(0, 2.5f, 0) - eye));
        placed_ = true;
    }

private:
    float angle_ = 0, pace_ = 1, sinceInput_ = 0;
    bool placed_ = false;
};

/// The pack's material of that name, tinted when a tint is given; a plain colour when the pack
/// or the material is missing, so that the menu always has its scenery.
MaterialRef Paint(const char* name, Color fallback, std::optional<Color> tint = std::nullopt) {
    MaterialRef m;
    try {
        m = pack::AssetPack::Current().FindMaterial(name, true);
    } catch (const std::exception& e) {
        LogWarning("The menu backdrop paints {} plainly: {}", name, e.what());
    }
    if (!m) {
        m = std::make_shared<render::Material>("Standard", name);
        m->SetColor(fallback);
        return m;
    }
    if (!tint) return m;
    m = pack::AssetPack::InstantiateMaterial(*m);
    m->SetColor(*tint);
    return m;
}

/// The pack's materials of the palette below.
constexpr std::array kPackPaints = {"Grass", "Dirt", "Cobblestone", "Sand", "WoodDark", "Plaster", "TileTerracotta"};

struct Palette {
    MaterialRef grass = Paint("Grass", {0.42f, 0.66f, 0.33f});
    MaterialRef dirt = Paint("Dirt", {0.52f, 0.38f, 0.27f});
    MaterialRef stone = Paint("Cobblestone", {0.58f, 0.58f, 0.6f});
    MaterialRef sand = Paint("Sand", {0.86f, 0.79f, 0.6f});
    MaterialRef wood = Paint("WoodDark", {0.45f, 0.31f, 0.2f});
    MaterialRef leaves = Paint("Grass", {0.28f, 0.55f, 0.3f}, Color{0.55f, 0.8f, 0.55f});
    MaterialRef wall = Paint("Plaster", {0.93f, 0.9f, 0.84f});
    MaterialRef roof = Paint("TileTerracotta", {0.74f, 0.3f, 0.24f});
};

/// Paints the exposed faces of a block of cells: `top` on the upward faces, `side` elsewhere.
void Fill(VoxelArray& store, Vec3i min, Vec3i max, const MaterialRef& top, const MaterialRef& side) {
    for (int x = min.x; x <= max.x; x++)
        for (int y = min.y; y <= max.y; y++)
            for (int z = min.z; z <= max.z; z++) {
                Voxel& v = *store.VoxelAt({x, y, z}, true);
                for (int f = 0; f < 6; f++) v.faces[f].material = f == 3 ? top : side;
            }
}

/// Clears the faces between solid neighbours, as the editor keeps them, and reports every cell.
void Settle(VoxelArray& store) {
    std::vector<Vec3i> cells;
    store.ForEachVoxel([&](Vec3i p, const Voxel&) { cells.push_back(p); });
    static constexpr Vec3i kNormals[6] = {{-1, 0, 0}, {1, 0, 0}, {0, -1, 0}, {0, 1, 0}, {0, 0, -1}, {0, 0, 1}};
    for (Vec3i p : cells) {
        Voxel& v = *store.VoxelAt(p, false);
        for (int f = 0; f < 6; f++)
            if (store.FindVoxel(p + kNormals[f])) v.faces[f] = VoxelFace{};
    }
    for (Vec3i p : cells) store.VoxelModified(p);
}

void BuildIsland(VoxelArray& store) {
    Palette c;
    // A rounded slab of grass over dirt, tapering to stone below.
    for (int x = -7; x <= 7; x++)
        for (int z = -7; z <= 7; z++) {
            float r = std::sqrt(float(x * x + z * z));
            if (r > 7.3f) continue;
            int depth = int(4.5f - r * 0.55f);
            Fill(store, {x, -depth, z}, {x, -1, z}, c.dirt, r > 5.5f ? c.stone : c.dirt);
            Fill(store, {x, 0, z}, {x, 0, z}, r > 6.3f ? c.sand : c.grass, c.dirt);
        }
    // A little house.
    Fill(store, {-4, 1, -3}, {-1, 3, 0}, c.wall, c.wall);
    for (int i = 0; i < 3; i++) Fill(store, {-4 + i, 4 + i, -3}, {-1 - i, 4 + i, 0}, c.roof, c.roof);
    // Two trees.
    for (Vec3i base : {Vec3i(3, 1, 2), Vec3i(4, 1, -4)}) {
        Fill(store, base, base + Vec3i(0, 2, 0), c.wood, c.wood);
        Fill(store, base + Vec3i(-1, 3, -1), base + Vec3i(1, 4, 1), c.leaves, c.leaves);
        Fill(store, base + Vec3i(0, 5, 0), base + Vec3i(0, 5, 0), c.leaves, c.leaves);
    }
    // A rock by the shore.
    Fill(store, {5, 1, 3}, {6, 1, 4}, c.stone, c.stone);
    Settle(store);
}

}  // namespace

void DecodeMenuBackdropAhead(const std::filesystem::path& resources) {
    pack::AssetPack::DecodeAhead(pack::AssetPack::PathIn(resources), {kPackPaints.begin(), kPackPaints.end()});
}

void BuildMenuBackdrop(Scene& scene) {
    auto& settings = render::RenderSystem::Of(scene).settings;
    auto sky = std::make_shared<render::Material>("Sky/Gradient", "menu sky");
    sky->SetColor("_SkyTint", {0.22f, 0.42f, 0.82f});
    sky->SetColor("_HorizonColor", {0.99f, 0.78f, 0.58f});
    sky->SetColor("_GroundColor", {0.3f, 0.32f, 0.42f});
    settings.sky = sky;
    settings.fog = true;
    settings.fogColor = {0.96f, 0.8f, 0.66f};
    settings.fogDensity = 0.004f;

    render::Light& sun = render::AddSun(scene, EulerToQuat({32, 140, 0}));
    sun.color = {1, 0.93f, 0.82f};
    sun.intensity = 1.25f;

    SceneObject& world = scene.CreateObject("Backdrop");
    auto& store = world.AddComponent<VoxelArray>();
    store.chunkListeners.push_back(std::make_shared<ChunkPresenter>());
    BuildIsland(store);

    SceneObject& eye = scene.CreateObject("Backdrop Camera");
    auto& camera = eye.AddComponent<render::Camera>();
    camera.fieldOfView = 50;
    eye.AddComponent<CircleCamera>().center = Vec3(0.5f, 1, 0.5f);
}

}  // namespace zx::screens
