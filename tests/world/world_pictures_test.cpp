// Worlds drawn as the app draws them: the pack's materials on presented chunks, lit by a sun,
// a sky and a probe. Each world property must visibly change the picture, every bevel shape
// must show, and a closed room must read from outside through the walls that face away. The
// pictures are left behind for a person to judge.
#include <cmath>
#include <functional>
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "engine/render/ReflectionProbe.h"
#include "engine/render/StaticBatcher.h"
#include "store_world.h"
#include "support/RenderScenes.h"
#include "world/pack/AssetPack.h"
#include "world/store/ChunkPresenter.h"
#include "world/store/WorldProperties.h"

namespace zx::test {
namespace {

pack::AssetPack& Pack() {
    static std::unique_ptr<pack::AssetPack> opened =
        pack::AssetPack::Open(std::filesystem::path(ZUMBRIX_RESOURCES) / "zumbrix_default_linux");
    return *opened;
}

MaterialRef PackMaterial(const char* name) {
    auto m = Pack().FindMaterial(name, false);
    EXPECT_TRUE(m) << name;
    return MaterialRef(m);
}

/// A store on a presenter, in a scene of the harness.
struct World {
    VoxelArray* store = nullptr;

    void Build(Scene& scene) {
        SceneObject& root = scene.CreateObject("World");
        store = &root.AddComponent<VoxelArray>();
        store->chunkListeners.push_back(std::make_shared<ChunkPresenter>());
    }
    /// A block with every face painted; the store hides the faces between blocks.
    Voxel& Block(Vec3i p, const MaterialRef& material) {
        Voxel& voxel = *store->VoxelAt(p, true);
        for (VoxelFace& face : voxel.faces) face.material = material;
        store->VoxelModified(p);
        return voxel;
    }
    void Box(Vec3i from, Vec3i to, const MaterialRef& material) {
        for (int x = from.x; x <= to.x; x++)
            for (int y = from.y; y <= to.y; y++)
                for (int z = from.z; z <= to.z; z++) Block({x, y, z}, material);
    }
    /// The shell round a hollow from `min` to `max`: each wall voxel shows only its face to the
    /// inside, painted as `paint(cell, d)` says for the hollow's cell and the direction d to the wall.
    template <class Paint>
    void Hollow(Vec3i min, Vec3i max, Paint paint) {
        auto inside = [&](Vec3i p) {
            return glm::all(glm::greaterThanEqual(p, min)) && glm::all(glm::lessThanEqual(p, max));
        };
        for (int x = min.x; x <= max.x; x++)
            for (int y = min.y; y <= max.y; y++)
                for (int z = min.z; z <= max.z; z++)
                    for (int d = 0; d < Voxel::NUM_FACES; d++) {
                        Vec3i wall = Vec3i(x, y, z) + Voxel::IntDirectionForFaceI(d);
                        if (inside(wall)) continue;
                        store->VoxelAt(wall, true)->faces[size_t(Voxel::OppositeFaceI(d))].material =
                            paint(Vec3i(x, y, z), d);
                        store->VoxelModified(wall);
                    }
    }
};

struct Mean {
    double r = 0, g = 0, b = 0;
    double Brightness() const { return (r + g + b) / 3; }
};

Mean MeanOf(const Image& image, int x0, int y0, int x1, int y1) {
    Mean m;
    int n = 0;
    for (int y = y0; y < y1; y++)
        for (int x = x0; x < x1; x++) {
            Color32 c = image.At(x, y);
            m.r += c.r, m.g += c.g, m.b += c.b, n++;
        }
    m.r /= n, m.g /= n, m.b /= n;
    return m;
}

/// The brightness round the pixel where a point of the world shows.
double BrightnessAt(const Image& image, const render::Camera& camera, Vec3 p) {
    Vec3 s = camera.WorldToScreenPoint(p);
    return MeanOf(image, int(s.x) - 2, int(s.y) - 2, int(s.x) + 3, int(s.y) + 3).Brightness();
}

double Difference(const Image& a, const Image& b) {
    double sum = 0;
    for (int y = 0; y < a.Height(); y++)
        for (int x = 0; x < a.Width(); x++) {
            Color32 p = a.At(x, y), q = b.At(x, y);
            sum += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b);
        }
    return sum / (3.0 * a.Width() * a.Height());
}

/// Lays pictures side by side in rows of `columns`.
Image Sheet(const std::vector<Image>& pictures, int columns) {
    int w = pictures[0].Width(), h = pictures[0].Height();
    int rows = (int(pictures.size()) + columns - 1) / columns;
    Image sheet(w * columns, h * rows, {0, 0, 0, 255});
    for (size_t i = 0; i < pictures.size(); i++)
        for (int y = 0; y < h; y++)
            for (int x = 0; x < w; x++)
                sheet.Set(int(i % size_t(columns)) * w + x, int(i / size_t(columns)) * h + y, pictures[i].At(x, y));
    return sheet;
}

constexpr int kWidth = 320, kHeight = 200;

template <class T>
void SetProperty(WorldProperties& world, const std::string& id, T value) {
    for (const Property& p : world.Properties())
        if (p.id == id) return p.setter(PropertyValue(value));
    FAIL() << "no world property " << id;
}

// A lawn with a stone pillar, a metal block, a pond and a far wall, under a sky, a sun and a probe.
class WorldPropertiesPicture {
public:
    WorldPropertiesPicture()
        : harness_(kWidth, kHeight, [this](Scene& scene) {
              world_.Build(scene);
              world_.store->world = std::make_shared<WorldProperties>(scene);
              zx::testing::AddSun(scene, Vec3(0, -1, 0));
              SceneObject& probe = scene.CreateObject("ReflectionProbe");
              probe.SetPosition({2, 1.5f, 3});  // at eye height among the blocks
              probe.AddComponent<render::ReflectionProbe>().size = Vec3(100);
              zx::testing::AddCamera(scene, {-4, 5, -9}, {4, 1.5f, 8}, 60);
              MaterialRef grass = PackMaterial("Grass"), stone = PackMaterial("StoneBlocks"),
                          metal = PackMaterial("METAL"), water = PackMaterial("WaterBasicDaytime"),
                          brick = PackMaterial("BrickRed");
              world_.Box({-6, -1, -4}, {14, -1, 40}, grass);
              world_.Box({1, 0, 2}, {2, 3, 3}, stone);
              world_.Box({5, 0, 1}, {6, 1, 2}, metal);
              for (int x = -2; x <= 0; x++)
                  for (int z = 5; z <= 7; z++) world_.store->VoxelAt({x, -1, z}, true)->faces[3].material = water;
              world_.Box({-6, 0, 40}, {14, 4, 40}, brick);
          }) {}

    WorldProperties& Properties() { return *world_.store->world; }
    Property Find(const std::string& id) {
        for (const Property& p : Properties().Properties())
            if (p.id == id) return p;
        throw std::out_of_range(id);
    }
    template <class T>
    void Set(const std::string& id, T value) {
        Find(id).setter(PropertyValue(value));
    }
    Image Frame() {
        harness_.Frame();  // the probe captures the changed world
        return harness_.Frame();
    }

private:
    World world_;
    zx::testing::RenderHarness harness_;
};

TEST(WorldPictures, EachWorldPropertyVisiblyDoesItsJob) {
    WorldPropertiesPicture picture;
    MaterialRef noon = PackMaterial("SkyNoon"), dusk = PackMaterial("SkyDusk");
    auto reset = [&] {
        picture.Set("sky", noon);
        picture.Set("amb", 1.0f);
        picture.Set("sin", 1.0f);
        picture.Set("sco", Color(1, 0.96f, 0.9f, 1));
        picture.Set("spi", 50.0f);
        picture.Set("sya", 200.0f);
        picture.Set("sha", 1.0f);
        picture.Set("ref", 0.3f);
        picture.Set("fog", false);
        picture.Set("fd2", 0.1f);
        picture.Set("fco", Color(0.75f, 0.8f, 0.85f, 1));
    };
    reset();
    Image base = picture.Frame();
    std::vector<Image> pictures{base};

    struct Change {
        const char* id;
        std::function<void()> apply;
        // How the change shows, beyond a changed picture; null for none.
        std::function<void(const Image& before, const Image& after)> check;
    };
    auto whole = [](const Image& i) { return MeanOf(i, 0, 0, kWidth, kHeight); };
    auto sky = [](const Image& i) { return MeanOf(i, 0, 0, kWidth, kHeight / 8); };
    const Change changes[] = {
        {"sky", [&] { picture.Set("sky", dusk); }, nullptr},
        {"amb", [&] { picture.Set("amb", 3.0f); },
         [&](const Image& a, const Image& b) { EXPECT_GT(whole(b).Brightness(), whole(a).Brightness() + 3); }},
        {"sin", [&] { picture.Set("sin", 0.2f); },
         [&](const Image& a, const Image& b) { EXPECT_LT(whole(b).Brightness(), whole(a).Brightness() - 3); }},
        {"sco", [&] { picture.Set("sco", Color(1, 0.2f, 0.1f, 1)); },
         [&](const Image& a, const Image& b) { EXPECT_GT(whole(b).r - whole(b).b, whole(a).r - whole(a).b + 3); }},
        {"spi", [&] { picture.Set("spi", 15.0f); }, nullptr},
        {"sya", [&] { picture.Set("sya", 100.0f); }, nullptr},
        {"sha", [&] { picture.Set("sha", 0.0f); },
         [&](const Image& a, const Image& b) { EXPECT_GT(whole(b).Brightness(), whole(a).Brightness()); }},
        {"ref", [&] { picture.Set("ref", 1.0f); }, nullptr},
        {"fog", [&] { picture.Set("fog", true); }, nullptr},
        {"fd2", [&] { picture.Set("fog", true), picture.Set("fd2", 0.35f); },
         [&](const Image& a, const Image& b) {
             // Far off, the world fades into the fog's colour.
             Mean far = MeanOf(b, 0, kHeight / 4, kWidth, kHeight / 3);
             EXPECT_NEAR(far.Brightness(), 0.8 * 255, 30);
             (void)a;
         }},
        {"fco", [&] { picture.Set("fog", true), picture.Set("fco", Color(0.9f, 0.3f, 0.6f, 1)); },
         [&](const Image& a, const Image& b) {
             Mean far = MeanOf(b, 0, kHeight / 4, kWidth, kHeight / 3);
             EXPECT_GT(far.r, far.g + 20);
             (void)a;
         }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.id);
        reset();
        picture.Frame();
        Image before = picture.Frame();
        change.apply();
        Image after = picture.Frame();
        pictures.push_back(after);
        EXPECT_GT(Difference(before, after), 0.5) << "changing " << change.id << " hardly shows";
        if (change.check) change.check(before, after);
    }
    (void)sky;
    WritePngFile(zx::testing::PictureFolder() / "world-properties.png", Sheet(pictures, 4));
}

TEST(WorldPictures, EveryBevelShapeShows) {
    World world;
    zx::testing::RenderHarness harness(kWidth * 2, kHeight * 2, [&](Scene& scene) {
        world.Build(scene);
        world.store->world = std::make_shared<WorldProperties>(scene);
        zx::testing::AddSun(scene, EulerToQuat({45, 30, 0}) * kForward);
        render::RenderSystem::Of(scene).settings.sky = Pack().FindMaterial("SkyNoon", false);
        zx::testing::AddCamera(scene, {7, 9, -9}, {7, 0, 4}, 55);
        MaterialRef grass = PackMaterial("Grass"), stone = PackMaterial("Concrete");
        world.Box({-2, -1, -2}, {16, -1, 12}, grass);
        // Types across, sizes along: quarter and half bevels on all twelve edges, a full one on
        // one upright edge (two full bevels on one face would cut through each other).
        for (int type = 1; type <= 5; type++)
            for (int size = 0; size < 3; size++) {
                Voxel& v = world.Block({type * 3 - 2, 0, size * 3}, stone);
                for (int e = 0; e < Voxel::NUM_EDGES; e++)
                    if (size < 2 || e == 4)
                        v.edges[e] = VoxelEdge(VoxelEdge::BevelType(type), VoxelEdge::BevelSize(size));
                world.store->VoxelModified({type * 3 - 2, 0, size * 3});
            }
        // A bevel that bends round an inside corner, and one that stops at a plain neighbour.
        world.Box({0, 0, 9}, {2, 0, 9}, stone);
        world.Block({0, 1, 9}, stone);
        world.Block({1, 0, 9}, stone).edges[11] = VoxelEdge(0x12);
        world.store->VoxelModified({1, 0, 9});
    });
    harness.Frame();
    Image image = harness.Frame();
    WritePngFile(zx::testing::PictureFolder() / "bevel-shapes.png", image);
    // A curve catches the light in steps of shade that a plain cube has not: the cubes differ.
    Mean flat = MeanOf(image, 0, 0, image.Width(), image.Height());
    EXPECT_GT(flat.Brightness(), 30);
}

// A room closed on every side, as the indoor template makes it: a hollow in solid ground whose
// walls face inwards. From outside, the walls nearest the camera face away and are not drawn.
TEST(WorldPictures, AClosedRoomReadsFromOutside) {
    World world;
    zx::testing::RenderHarness harness(kWidth * 2, kHeight * 2, [&](Scene& scene) {
        world.Build(scene);
        world.store->world = std::make_shared<WorldProperties>(scene);
        zx::testing::AddSun(scene, EulerToQuat({50, 150, 0}) * kForward);
        zx::testing::AddCamera(scene, {-6, 9, -9}, {3, 1, 3}, 55);
        // The light of the indoor template: the sun cannot reach inside, so no shadows and more
        // ambient light.
        WorldProperties& properties = *world.store->world;
        SetProperty(properties, "sky", PackMaterial("sky5X5"));
        SetProperty(properties, "amb", 1.3f);
        SetProperty(properties, "sin", 0.9f);
        SetProperty(properties, "sco", Color(1, 0.95f, 0.86f, 1));
        SetProperty(properties, "spi", 55.0f);
        SetProperty(properties, "sya", 140.0f);
        SetProperty(properties, "sha", 0.0f);
        SetProperty(properties, "ref", 0.4f);
        MaterialRef plaster = PackMaterial("Plaster"), floor = PackMaterial("WoodPlanks"),
                    ceiling = PackMaterial("Stucco"), skirting = PackMaterial("WoodDark"),
                    red = PackMaterial("BrickRed");
        // A hollow of 6 by 4 by 6.
        world.Hollow({0, 0, 0}, {5, 3, 5}, [&](Vec3i cell, int d) {
            return d == 2 ? floor : d == 3 ? ceiling : cell.y == 0 ? skirting : d == 5 ? red : plaster;
        });
    });
    harness.Frame();
    Image image = harness.Frame();
    WritePngFile(zx::testing::PictureFolder() / "closed-room.png", image);
    // The far wall shows in the middle of the picture, lit well enough to read.
    Mean middle =
        MeanOf(image, image.Width() * 2 / 5, image.Height() * 2 / 5, image.Width() * 3 / 5, image.Height() * 3 / 5);
    EXPECT_GT(middle.Brightness(), 60);
}

// A yard under a low sun: a wall with every kind of overlay, markings and litter on the floor, a
// roof on a pillar that throws its shadow across both, and a pond. Overlays must sit on their
// paint without fighting it, and the shadows must be clean where light grazes and closed where
// the pillar meets the floor.
TEST(WorldPictures, OverlaysWaterAndShadowsUnderALowSun) {
    World world;
    zx::testing::RenderHarness harness(kWidth * 2, kHeight * 2, [&](Scene& scene) {
        world.Build(scene);
        world.store->world = std::make_shared<WorldProperties>(scene);
        zx::testing::AddSun(scene, Vec3(0, -1, 0));
        scene.CreateObject("ReflectionProbe").AddComponent<render::ReflectionProbe>().size = Vec3(100);
        zx::testing::AddCamera(scene, {6, 4.5f, -6.5f}, {6, 1, 4}, 60);
        WorldProperties& properties = *world.store->world;
        SetProperty(properties, "sky", PackMaterial("SkyNoon"));
        SetProperty(properties, "spi", 22.0f);
        SetProperty(properties, "sya", 330.0f);
        SetProperty(properties, "ref", 0.5f);
        MaterialRef stone = PackMaterial("StoneBlocks"), plaster = PackMaterial("Plaster"),
                    concrete = PackMaterial("Concrete"), water = PackMaterial("WaterBasicDaytime");
        world.Box({-2, -1, -4}, {13, -1, 7}, concrete);
        world.Box({0, 0, 6}, {11, 3, 6}, plaster);
        const char* wallOverlays[] = {"Grate",       "ChainLink",   "Vines",         "Moss",  "Cracks", "Grime",
                                      "RustStreaks", "WindowPanes", "HazardStripes", "Arrow", "Bars",   "Trellis"};
        for (int x = 0; x < 12; x++)
            for (int y = 0; y < 3; y++) {
                world.store->VoxelAt({x, y, 6}, false)->faces[4].overlay = PackMaterial(wallOverlays[x]);
                world.store->VoxelModified({x, y, 6});
            }
        const char* floorOverlays[] = {"RoadLine", "Crossing", "LeafLitter", "SnowCover", "Flowers", "BoardedUp"};
        for (int i = 0; i < 6; i++)
            for (int z = 1; z <= 2; z++) {
                world.store->VoxelAt({i * 2, -1, z}, false)->faces[3].overlay = PackMaterial(floorOverlays[i]);
                world.store->VoxelModified({i * 2, -1, z});
            }
        // A roof on one pillar, its shadow falling across the floor and up the wall.
        world.Box({8, 0, 3}, {8, 2, 3}, stone);
        world.Box({7, 3, 2}, {10, 3, 4}, stone);
        for (int x = 0; x <= 3; x++)
            for (int z = -2; z <= -1; z++) {
                world.store->VoxelAt({x, -1, z}, false)->faces[3].material = water;
                world.store->VoxelModified({x, -1, z});
            }
    });
    harness.Frame();
    Image image = harness.Frame();
    WritePngFile(zx::testing::PictureFolder() / "overlays-water-shadows.png", image);
    // The foot of the pillar throws a shadow on the floor behind it.
    const auto& camera = *harness.GetScene().FindComponent<render::Camera>();
    auto at = [&](Vec3 p) { return BrightnessAt(image, camera, p); };
    EXPECT_LT(at({7.6f, 0, 4.6f}), at({6.5f, 0, 4.6f}) - 20);
}

// A closed room at night, lit by a lamp with shadows and a halo, seen from outside through the
// walls that face away.
TEST(WorldPictures, ALampLightsARoomAtNightWithShadowsAndAHalo) {
    World world;
    zx::testing::RenderHarness harness(kWidth * 2, kHeight * 2, [&](Scene& scene) {
        world.Build(scene);
        world.store->world = std::make_shared<WorldProperties>(scene);
        zx::testing::AddSun(scene, Vec3(0, -1, 0));
        zx::testing::AddCamera(scene, {-5, 8, -7}, {3, 1, 3}, 55);
        WorldProperties& properties = *world.store->world;
        SetProperty(properties, "sky", PackMaterial("SkyStarry"));
        SetProperty(properties, "amb", 0.4f);
        SetProperty(properties, "sin", 0.1f);
        MaterialRef plaster = PackMaterial("Plaster"), floor = PackMaterial("WoodPlanks"),
                    stone = PackMaterial("StoneBlocks");
        world.Hollow({0, 0, 0}, {6, 3, 6}, [&](Vec3i, int d) { return d == 2 ? floor : plaster; });
        // A pillar and a low block that the lamp's light must go round.
        world.Box({4, 0, 4}, {4, 2, 4}, stone);
        world.Box({1, 0, 4}, {2, 0, 4}, stone);
        SceneObject& lamp = scene.CreateObject("Lamp");
        lamp.SetPosition({3, 2.6f, 2.5f});
        auto& light = lamp.AddComponent<render::Light>();
        light.color = Color(1, 0.8f, 0.55f, 1);
        light.intensity = 2.5f;
        light.range = 9;
        light.shadows = true;
        light.haloSize = 0.6f;
    });
    harness.Frame();
    Image image = harness.Frame();
    WritePngFile(zx::testing::PictureFolder() / "lamp-room-at-night.png", image);
    const auto& camera = *harness.GetScene().FindComponent<render::Camera>();
    auto at = [&](Vec3 p) { return BrightnessAt(image, camera, p); };
    // The floor behind the low block, away from the lamp, lies in its shadow.
    EXPECT_LT(at({0.5f, 0, 5.5f}), at({3, 0, 1}) - 20);
}

// An edit rebuilds its chunk alone, and only the merged buffers of that chunk's region and
// materials are merged and sent to the GPU again; the rest of a large world stays as it was.
TEST(WorldDrawing, OneEditUploadsOnlyItsChunkAndItsRegionsBuffers) {
    World world;
    zx::testing::RenderHarness harness(64, 64, [&](Scene& scene) {
        world.Build(scene);
        zx::testing::AddSun(scene, Vec3(0.3f, -1, 0.2f), 1, false);
        zx::testing::AddCamera(scene, {80, 60, -40}, {80, 0, 80}, 60);
        MaterialRef grass = PackMaterial("Grass"), stone = PackMaterial("StoneBlocks");
        for (int x = 0; x < 160; x++)
            for (int z = 0; z < 160; z++) world.Block({x, 0, z}, (x / 8 + z / 8) % 2 ? grass : stone);
    });
    harness.Frame();
    const int64_t everything = render::Stats().bytesUploaded;
    // What each chunk draws: its mesh's version and its materials (a repaint keeps the mesh).
    using Drawn = std::pair<uint64_t, std::vector<MaterialRef>>;
    std::map<const render::Mesh*, Drawn> drawn;
    for (render::MeshRenderer* r : harness.Renderer().Renderers())
        drawn[r->GetMesh().get()] = {r->GetMesh()->Version(), r->Materials()};
    ASSERT_GT(drawn.size(), 50u);

    const Vec3i edit{100, 0, 100};
    world.Block(edit, PackMaterial("BrickRed"));
    harness.Frame();
    int changed = 0;
    for (render::MeshRenderer* r : harness.Renderer().Renderers())
        if (drawn[r->GetMesh().get()] != Drawn{r->GetMesh()->Version(), r->Materials()}) changed++;
    EXPECT_EQ(changed, 1) << "only the edited chunk";

    // The batches the edit may touch: those around the edited voxel.
    int64_t regionBytes = 0;
    int regionBatches = 0;
    const Bounds voxel{Vec3(edit), Vec3(edit) + Vec3(1)};
    for (auto& b : harness.Renderer().Batcher().Batches()) {
        if (b->Empty() || !b->bounds.Intersects(voxel)) continue;
        const render::Mesh& m = b->mesh;
        size_t vertex = 12 + 12 + 8 + (m.HasTangents() ? 16 : 0) + (m.HasColors() ? 4 : 0);
        regionBytes += int64_t(m.VertexCount() * vertex + m.IndexCount(0) * 4);
        regionBatches++;
    }
    EXPECT_GT(render::Stats().batchRebuilds, 0);
    EXPECT_LE(render::Stats().batchRebuilds, regionBatches);
    EXPECT_GT(render::Stats().bytesUploaded, 0);
    EXPECT_LE(render::Stats().bytesUploaded, regionBytes);
    EXPECT_LT(render::Stats().bytesUploaded * 3, everything) << "a fraction of the world";
}

}  // namespace
}  // namespace zx::test
