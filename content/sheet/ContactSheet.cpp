// Draws every material of a pack, three repeats each way on a square under a sun, and every sky
// towards its sun, into one picture for a person to look over:
//   zumbrix-pack-sheet PACK OUTPUT.png [NAME...]
// With names, only the materials of those names are drawn, larger. With the one name "place",
// a small yard built of voxels and props is drawn instead, to judge the pack as a world.
// Cells run left to right, top to bottom, in config order; the names are printed in that order.
#include <algorithm>
#include <cstdio>
#include <exception>
#include <map>
#include <unordered_map>

#include "engine/image/ImageCodecs.h"
#include "support/RenderScenes.h"
#include "world/mesh/ChunkMesh.h"
#include "world/mesh/VoxelLookup.h"
#include "world/pack/AssetPack.h"
#include "world/store/WorldProperties.h"
#include "world/voxels/Voxel.h"

using namespace zx;

namespace {

int kCell = 240;
int kColumns = 6;

Image DrawMaterial(pack::AssetPack& pack, const std::shared_ptr<render::Material>& material,
                   const std::shared_ptr<render::Material>& sky, bool overlay) {
    float repeat = 1 / std::max(1e-3f, material->GetTextureScale("_MainTex").x);
    testing::RenderHarness harness(kCell, kCell, [&](Scene& scene) {
        auto& settings = render::RenderSystem::Of(scene).settings;
        settings.sky = sky;
        // Out of doors the sun outshines the sky: without this the sky's blue tints every grey.
        settings.ambientIntensity = 0.6f;
        settings.reflectionIntensity = 0.5f;
        testing::AddCamera(scene, {0, 4.6f, -1.2f}, {0, 0, 0}, 40);
        // A low sun, so that relief shows.
        testing::AddSun(scene, glm::normalize(Vec3(0.6f, -0.45f, 0.65f)), 1.5f, false);
        // Texture coordinates in world units, as on voxel faces.
        auto plane = render::MakePlane(Vec2(3), Vec2(3 * repeat));
        if (overlay) testing::AddMesh(scene, plane, pack.FindMaterial("MATTE", true), {0, -0.001f, 0});
        testing::AddMesh(scene, plane, material, {0, 0, 0});
    });
    return harness.Frame();
}

// Looking along +Z, with the sky turned as a world turns it for a sun light shining that way
// (a sun yaw of 180), so that a sky whose sun follows the light shows its sun in the middle.
Image DrawSky(const render::Material& sky) {
    auto turned = pack::AssetPack::InstantiateMaterial(sky);
    auto rotation = WorldProperties::skyRotations.find(sky.name);
    if (rotation != WorldProperties::skyRotations.end()) turned->SetFloat("_Rotation", rotation->second);
    testing::RenderHarness harness(kCell * 2, kCell, [&](Scene& scene) {
        render::RenderSystem::Of(scene).settings.sky = turned;
        testing::AddCamera(scene, {0, 1, 0}, {0, 1.35f, 1}, 90);
    });
    return harness.Frame();
}

Image DrawModel(const std::shared_ptr<render::Mesh>& mesh, const std::shared_ptr<render::Material>& paint,
                const std::shared_ptr<render::Material>& sky) {
    testing::RenderHarness harness(kCell, kCell, [&](Scene& scene) {
        render::RenderSystem::Of(scene).settings.sky = sky;
        float size = glm::length(mesh->GetBounds().Size());
        testing::AddCamera(scene, Vec3(-0.8f, 0.6f, -1.0f) * size * 1.1f, {0, 0, 0}, 40);
        testing::AddSun(scene, glm::normalize(Vec3(0.5f, -0.7f, 0.6f)), 1.1f, true);
        testing::AddMesh(scene, mesh, paint, {0, 0, 0});
    });
    return harness.Frame();
}

// Voxels by position, painted with pack materials by name.
class Yard : public VoxelLookup {
public:
    explicit Yard(pack::AssetPack& pack) : pack_(pack) {}

    const Voxel* FindVoxel(Vec3i position) const override {
        auto it = voxels_.find(position);
        return it == voxels_.end() ? nullptr : &it->second;
    }
    /// Fills a box of voxels (both corners included) with one material on all sides, and an
    /// overlay on the sides facing `overlayFace` when given, turned by `orientation`.
    void Fill(Vec3i lo, Vec3i hi, const std::string& material, const std::string& overlay = {}, int overlayFace = -1,
              uint8_t orientation = 0) {
        for (int x = lo.x; x <= hi.x; x++)
            for (int y = lo.y; y <= hi.y; y++)
                for (int z = lo.z; z <= hi.z; z++) {
                    auto [it, added] = voxels_.try_emplace(Vec3i(x, y, z));
                    if (added) order_.push_back({x, y, z});
                    for (int f = 0; f < Voxel::NUM_FACES; f++) {
                        it->second.faces[f].material = Material(material);
                        it->second.faces[f].overlay = f == overlayFace ? Material(overlay) : nullptr;
                        it->second.faces[f].orientation = orientation;
                    }
                }
    }
    void Clear(Vec3i lo, Vec3i hi) {
        for (int x = lo.x; x <= hi.x; x++)
            for (int y = lo.y; y <= hi.y; y++)
                for (int z = lo.z; z <= hi.z; z++) voxels_.erase(Vec3i(x, y, z));
        std::erase_if(order_, [&](Vec3i p) { return !voxels_.contains(p); });
    }
    /// A mesh of the faces nothing covers, with their materials.
    ChunkMesh Mesh() {
        for (auto& [position, voxel] : voxels_)
            for (int f = 0; f < Voxel::NUM_FACES; f++)
                if (FindVoxel(position + Voxel::IntDirectionForFaceI(f))) voxel.faces[f] = {};
        ChunkMesh mesh;
        ChunkMeshBuilder builder;
        BuildPaintedChunkMesh(builder, *this, order_, Vec3(0), mesh);
        return mesh;
    }

private:
    std::shared_ptr<render::Material> Material(const std::string& name) {
        if (name.empty()) return nullptr;
        auto& m = materials_[name];
        if (!m) m = pack_.FindMaterial(name, true);
        if (!m) throw std::runtime_error("The pack has no material " + name);
        return m;
    }
    pack::AssetPack& pack_;
    std::unordered_map<Vec3i, Voxel> voxels_;
    std::vector<Vec3i> order_;
    std::map<std::string, std::shared_ptr<render::Material>> materials_;
};

// A cottage on a lawn by a cobbled lane, with a few props, in the afternoon sun.
Image DrawPlace(pack::AssetPack& pack) {
    Yard yard(pack);
    yard.Fill({-8, -1, -6}, {8, -1, 8}, "Grass");
    yard.Fill({-8, -1, -3}, {8, -1, -2}, "Cobblestone");
    yard.Fill({-2, -1, -1}, {-1, -1, 0}, "Flagstone");
    yard.Fill({-8, -1, -6}, {8, -1, -5}, "Asphalt");
    yard.Fill({-8, -1, -5}, {8, -1, -5}, "Asphalt", "RoadLine", 3, 1);  // turned to run along the lane
    // The cottage: brick walls, a plastered gable end, a tiled roof in steps.
    yard.Fill({-4, 0, 1}, {3, 2, 6}, "BrickRed");
    yard.Clear({-3, 0, 2}, {2, 2, 5});
    yard.Fill({-4, 0, 1}, {3, 0, 1}, "BrickRed", "Moss", 4);
    yard.Fill({0, 1, 1}, {1, 1, 1}, "BrickRed", "WindowPanes", 4);
    yard.Fill({-3, 1, 1}, {-3, 1, 1}, "BrickRed", "WindowPanes", 4);
    for (int k = 0; k < 3; k++) yard.Fill({-5, 3 + k, 0 + k}, {4, 3 + k, 7 - k}, "RoofTiles");
    yard.Fill({-4, 3, 1}, {-4, 4, 6}, "Plaster");
    // A low stone wall along the lane and a timber shed.
    yard.Fill({3, 0, -1}, {8, 0, -1}, "StoneRubble");
    yard.Fill({5, 0, 3}, {7, 1, 5}, "Weatherboard");
    yard.Fill({5, 2, 3}, {7, 2, 5}, "Shingles");
    ChunkMesh chunk = yard.Mesh();

    testing::RenderHarness harness(960, 540, [&](Scene& scene) {
        auto& settings = render::RenderSystem::Of(scene).settings;
        settings.sky = pack.FindMaterial("sky5X1", true);
        testing::AddCamera(scene, {-9, 5.5f, -11}, {0, 1, 2}, 50);
        testing::AddSun(scene, glm::normalize(Vec3(0.5f, -0.6f, 0.55f)), 1.3f, true);
        auto mesh = std::make_shared<render::Mesh>();
        mesh->name = "yard";
        mesh->SetVertices(chunk.positions);
        mesh->SetUvs(chunk.uvs);
        mesh->SetNormals(chunk.normals);
        mesh->SetTangents(chunk.tangents);
        mesh->SetSubMeshCount(int(chunk.subMeshes.size()));
        std::vector<std::shared_ptr<render::Material>> materials;
        for (size_t i = 0; i < chunk.subMeshes.size(); i++) {
            auto t = chunk.Triangles(chunk.subMeshes[i]);
            mesh->SetTriangles(std::vector<uint32_t>(t.begin(), t.end()), int(i));
            materials.push_back(chunk.subMeshes[i].material);
        }
        auto& r = testing::AddMesh(scene, mesh, nullptr, {0, 0, 0});
        r.SetMaterials(std::move(materials));
        auto white = pack::AssetPack::InstantiateMaterial(*pack.FindMaterial("MATTE", true));
        white->SetColor({1, 1, 1, 1});
        struct Prop {
            const char* model;
            Vec3 position;
            float turn;
        };
        for (Prop p : {Prop{"Door", {-1.5f, 1.05f, 0.9f}, 0}, Prop{"Tree", {-6.5f, 1.25f, 4}, 0},
                       Prop{"PineTree", {6.5f, 1.5f, 7}, 0}, Prop{"Bench", {-5.5f, 0.22f, -0.5f}, 0},
                       Prop{"Barrel", {4.5f, 0.45f, 2.5f}, 0}, Prop{"Crate", {4.6f, 0.46f, 1.4f}, 20},
                       Prop{"Bush", {2.5f, 0.4f, 0.3f}, 0}, Prop{"Flower", {-2.8f, 0.3f, 0.4f}, 0},
                       Prop{"Flower", {-3.3f, 0.3f, 0.2f}, 40}, Prop{"TrafficCone", {1, 0.37f, -4}, 0}})
            testing::AddMesh(scene, pack.LoadModel(p.model), white, p.position,
                             glm::angleAxis(glm::radians(p.turn), kUp));
    });
    return harness.Frame();
}

void Paste(Image& sheet, const Image& cell, int x0, int y0) {
    for (int y = 0; y < cell.Height() && y0 + y < sheet.Height(); y++)
        for (int x = 0; x < cell.Width() && x0 + x < sheet.Width(); x++) sheet.Set(x0 + x, y0 + y, cell.At(x, y));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s PACK OUTPUT.png [NAME...]\n", argv[0]);
        return 2;
    }
    try {
        auto pack = pack::AssetPack::Open(argv[1]);
        if (argc == 4 && std::string(argv[3]) == "place") {
            WritePngFile(argv[2], DrawPlace(*pack));
            return 0;
        }
        auto daySky = pack->FindMaterial("sky5X1", true);
        std::vector<std::shared_ptr<const pack::MaterialInfo>> shown, skies;
        std::vector<std::string> only(argv + 3, argv + argc);
        for (auto& info : pack->GetMaterials()) {
            if (!only.empty() && std::find(only.begin(), only.end(), info->name) == only.end()) continue;
            (info->type == pack::MaterialType::Sky ? skies : shown).push_back(info);
        }
        if (!only.empty()) kCell = 480, kColumns = 3;
        int rows = int(shown.size() + kColumns - 1) / kColumns;
        int skyRows = int(skies.size() + kColumns / 2 - 1) / (kColumns / 2);
        std::vector<std::string> models;
        if (only.empty()) {
            models.push_back("error_model");
            for (auto& category : pack->GetModelCategories())
                models.insert(models.end(), category.models.begin(), category.models.end());
        }
        int modelRows = int(models.size() + kColumns - 1) / kColumns;
        Image sheet(kCell * kColumns, kCell * (rows + skyRows + modelRows), {40, 40, 40, 255});
        for (size_t i = 0; i < shown.size(); i++) {
            std::printf("%zu %s\n", i, shown[i]->name.c_str());
            auto material = pack->LoadMaterial(*shown[i], true);
            Image cell = DrawMaterial(*pack, material, daySky, shown[i]->type == pack::MaterialType::Overlay);
            Paste(sheet, cell, int(i % kColumns) * kCell, int(i / kColumns) * kCell);
        }
        for (size_t i = 0; i < skies.size(); i++) {
            std::printf("sky %zu %s\n", i, skies[i]->name.c_str());
            Image cell = DrawSky(*pack->LoadMaterial(*skies[i], true));
            Paste(sheet, cell, int(i % (kColumns / 2)) * kCell * 2, (rows + int(i / (kColumns / 2))) * kCell);
        }
        auto white = pack::AssetPack::InstantiateMaterial(*pack->FindMaterial("MATTE", true));
        white->SetColor({1, 1, 1, 1});
        for (size_t i = 0; i < models.size(); i++) {
            std::printf("model %zu %s\n", i, models[i].c_str());
            Image cell = DrawModel(pack->LoadModel(models[i]), white, daySky);
            Paste(sheet, cell, int(i % kColumns) * kCell, (rows + skyRows + int(i / kColumns)) * kCell);
        }
        WritePngFile(argv[2], sheet);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "zumbrix-pack-sheet: %s\n", e.what());
        return 1;
    }
    return 0;
}
