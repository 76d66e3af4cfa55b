// Draws every material of a pack, three repeats each way on a square under a sun, and every sky
// towards its sun, into one picture for a person to look over:
//   zumbrix-pack-sheet PACK OUTPUT.png [NAME...]
// With names, only the materials of those names are drawn, larger.
// Cells run left to right, top to bottom, in config order; the names are printed in that order.
#include <algorithm>
#include <cstdio>
#include <exception>

#include "engine/image/ImageCodecs.h"
#include "support/RenderScenes.h"
#include "world/pack/AssetPack.h"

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

Image DrawSky(const std::shared_ptr<render::Material>& sky) {
    testing::RenderHarness harness(kCell * 2, kCell, [&](Scene& scene) {
        render::RenderSystem::Of(scene).settings.sky = sky;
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
            Image cell = DrawSky(pack->LoadMaterial(*skies[i], true));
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
