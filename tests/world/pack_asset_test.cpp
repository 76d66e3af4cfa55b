/*
 * Checks the asset pack in two ways: against the pack the build makes, and against small archives
 * written to a temporary folder with chosen contents or damage. Tests of the built pack share one
 * AssetPack, opened on first use, and walk its configs to load assets by name. Some then measure
 * what was loaded, such as texture seams, the winding of models, the sun's place in a rendered sky
 * and the loudness of footsteps. Tests that need broken or particular entries write an archive,
 * open it and look at the result or the exception. The current platform is shared state, so the
 * test that replaces it puts back null at its end.
 */
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>

#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/image/ImageCodecs.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture.h"
#include "platform/Platform.h"
#include "support/RenderScenes.h"
#include "world/pack/AssetPack.h"
#include "world/pack/ConfigParser.h"
#include "world/pack/PackArchive.h"
#include "world/store/WorldProperties.h"

namespace zx::pack {
namespace {

namespace fs = std::filesystem;

// The resources folder is compiled in through a macro, so the tests find the pack whatever folder
// they are run from, provided the macro holds a full path.
fs::path DefaultPack() {
    return fs::path(ZUMBRIX_RESOURCES) / "zumbrix_default_linux";
}

// The pack the build makes, opened once for all the tests that only read it.
AssetPack& Default() {
    // A static local is set up on the first call only. If Open throws, it stays unset and the next
    // test that asks tries again, so a missing pack fails each of those tests instead of one.
    static std::unique_ptr<AssetPack> pack = AssetPack::Open(DefaultPack());
    return *pack;
}

fs::path TempFolder() {
    const char* tmp = std::getenv("ZUMBRIX_TEST_TMP");
    // An unset variable and one set to nothing both fall back to the system's temporary folder.
    // The subfolder keeps these archives apart from other files there.
    fs::path folder = fs::path(tmp && *tmp ? tmp : fs::temp_directory_path().string()) / "pack_asset_test";
    fs::create_directories(folder);
    return folder;
}

// A small pack of the given text entries.
std::unique_ptr<AssetPack> SmallPack(const std::string& file, const std::map<std::string, std::string>& texts) {
    // The map's keys become the entry names inside the archive, folders included. Each caller
    // passes its own file name, because a shared one would let one test write over the archive of
    // another.
    PackEntries entries;
    for (auto& [name, text] : texts) entries[name] = Bytes(text.begin(), text.end());
    fs::path path = TempFolder() / file;
    WritePackArchive(path, entries);
    return AssetPack::Open(path);
}

TEST(AssetPack, EveryEntryOfEveryConfigLoads) {
    AssetPack& pack = Default();
    // Without a lower limit an empty list would pass, as the loop below would then check nothing.
    ASSERT_GT(pack.GetMaterials().size(), 30u);
    for (const auto& info : pack.GetMaterials()) {
        SCOPED_TRACE(info->name);
        auto editor = pack.LoadMaterial(*info, true);
        // Stops the test here on null, because the next lines read through the pointer.
        ASSERT_TRUE(editor);
        EXPECT_EQ(editor->name, info->name);
        EXPECT_TRUE(pack.LoadMaterial(*info, false));
        EXPECT_TRUE(pack.LoadMaterialPreview(*info));
        // "CUSTOM" is kept for the world's own textures, so an entry of the pack in that category
        // would mix with them.
        EXPECT_NE(info->category, "CUSTOM");
        for (int c = 0; c < 3; c++) EXPECT_GT(info->whitePoint[c], 0);
        // An overlay lies over another material, which an opaque one would hide.
        if (info->type == MaterialType::Overlay) {
            EXPECT_TRUE(editor->Transparent());
        }
    }
    ASSERT_FALSE(pack.GetModelCategories().empty());
    for (const ModelCategory& category : pack.GetModelCategories()) {
        EXPECT_TRUE(pack.LoadTexture(category.icon)) << category.icon;
        for (const std::string& model : category.models) {
            SCOPED_TRACE(model);
            auto mesh = pack.LoadModel(model);
            ASSERT_TRUE(mesh);
            EXPECT_GT(mesh->TriangleCount(), 0u);
            EXPECT_TRUE(pack.GetModelThumbnail(model));
        }
    }
    // Every clip the footstep config names is in the pack, so none is skipped.
    for (auto& [kind, entry] : ReadMaterialSoundConfig(pack.LoadConfigFile("matsounds"))) {
        const MaterialSoundData& data = pack.GetMaterialSoundData(kind);
        EXPECT_EQ(data.left.size(), entry.left.size()) << MaterialSoundName(kind);
        EXPECT_EQ(data.right.size(), entry.right.size()) << MaterialSoundName(kind);
    }
}

TEST(AssetPack, HasEverythingTheAppAsksForByName) {
    AssetPack& pack = Default();
    for (const char* name :
         {"MATTE", "MATTE_overlay", "GLOSSY", "GLOSSY_overlay", "METAL", "METAL_overlay", "GLASS", "GLASS_overlay",
          "UNLIT", "UNLIT_overlay", "MISSING", "MISSING_overlay", "WaterBasicDaytime", "Invisible", "Sky"})
        EXPECT_TRUE(pack.FindMaterial(name, true)) << name;
    for (const char* sky : {"sky5X1", "sky5X2", "sky5X3", "sky5X4", "sky5X5"}) {
        auto info = pack.FindMaterialInfo(sky);
        ASSERT_TRUE(info) << sky;
        EXPECT_EQ(info->type, MaterialType::Sky);
        EXPECT_TRUE(pack.FindMaterial(sky, true)->GetTexture("_FrontTex")) << sky;
    }
    // The material's name and its shader's name are separate: the entry "Sky" is drawn by the
    // shader "SkyFace".
    EXPECT_EQ(pack.FindMaterial("WaterBasicDaytime", true)->GetShader().Name(), "Water");
    EXPECT_EQ(pack.FindMaterial("Sky", true)->GetShader().Name(), "SkyFace");
    EXPECT_TRUE(pack.LoadModel("error_model"));
    EXPECT_TRUE(pack.LoadModel("SM_Primitive_SoccerBall_01"));
    const MaterialSoundData& generic = pack.GetMaterialSoundData(MaterialSound::GENERIC);
    EXPECT_FALSE(generic.left.empty());
    EXPECT_FALSE(generic.right.empty());
    EXPECT_FALSE(pack.LoadConfigFile("info").empty());
}

// The pickers show the materials outside any category beside the category buttons, one button a
// category name, and offer the world's own textures under "CUSTOM".
TEST(AssetPack, EveryPickerFitsOnItsPage) {
    AssetPack& pack = Default();
    for (MaterialType type : {MaterialType::Material, MaterialType::Overlay, MaterialType::Sky}) {
        SCOPED_TRACE(int(type));
        for (const std::string& category : pack.GetMaterialCategories(type)) {
            EXPECT_LE(category.size(), 10u) << category;
            EXPECT_NE(category, "CUSTOM");
        }
        // Counts the materials of this type with an empty category, which are those shown beside
        // the category buttons.
        auto atRoot = std::count_if(pack.GetMaterials().begin(), pack.GetMaterials().end(),
                                    [&](const auto& info) { return info->type == type && info->category.empty(); });
        EXPECT_GT(atRoot, 0);
        EXPECT_LE(atRoot, 12);
    }
    int skies = 0;
    for (const auto& info : pack.GetMaterials()) {
        if (info->type != MaterialType::Sky) continue;
        SCOPED_TRACE(info->name);
        skies++;
        EXPECT_TRUE(pack.FindMaterial(info->name, true)->GetTexture("_FrontTex"));
        // A sky is its own preview, so its entry must name itself there.
        EXPECT_EQ(info->previewMat, info->name);
    }
    // Guards the loop above, which would pass without checking anything if the pack had no skies.
    EXPECT_GE(skies, 8);
}

TEST(AssetPack, NamesAreLookedUpInTheIndexNeverAsPaths) {
    AssetPack& pack = Default();
    // Several of these would reach a real entry if they were joined to a folder and resolved:
    // "./MATTE" and "../Models/error_model" differ from known names only by their path parts. They
    // must come back as not found, without an exception.
    for (const char* name : {"../x", "/etc/passwd", "../zumbrix_default_linux", "Materials/MATTE", "./MATTE",
                             "../Models/error_model", "", "MATTE/"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(pack.FindMaterial(name, true));
        EXPECT_FALSE(pack.FindMaterialInfo(name));
        EXPECT_FALSE(pack.LoadModel(name));
        EXPECT_FALSE(pack.GetModelThumbnail(name));
        EXPECT_FALSE(pack.LoadSound(name));
    }
    // An unknown config gives empty contents instead of throwing, so a caller has to check for
    // that.
    EXPECT_TRUE(pack.LoadConfigFile("../Config/materials").empty());
}

TEST(AssetPack, APackThatCannotBeOpenedFailsWithAClearMessage) {
    fs::path empty = TempFolder() / "no_pack_here";
    fs::create_directories(empty);
    // The exception is caught by hand because its text is checked too, which EXPECT_THROW cannot
    // do. Reaching FAIL means that Open returned normally.
    try {
        AssetPack::Open(empty / "zumbrix_default_linux");
        FAIL() << "opened a missing pack";
    } catch (const PackError& e) {
        EXPECT_NE(std::string(e.what()).find("asset pack could not be opened"), std::string::npos) << e.what();
    }
    // Not a zip at all.
    fs::path junk = TempFolder() / "junk_pack";
    WriteFile(junk, Bytes{'n', 'o', 't', ' ', 'a', ' ', 'z', 'i', 'p'});
    EXPECT_THROW(AssetPack::Open(junk), PackError);

    platform::Platform platform;
    // The platform decides where GetPath looks. It points at an empty folder first, so that
    // Current has nothing to open, and at the real one later.
    platform.folders.resources = empty;
    platform::Platform::SetCurrent(&platform);
    EXPECT_EQ(AssetPack::GetPath(), empty / "zumbrix_default_linux");
    EXPECT_THROW(AssetPack::Current(), PackError);
    // Each call tries again.
    platform.folders.resources = DefaultPack().parent_path();
    // GetPath adds the pack's own name, so the folder set above is the parent of the pack. Start
    // is expected to run the whole load before it returns, as Done is checked straight after it.
    Routine load = AssetPack::LoadAsync();
    load.Start(std::make_shared<bool>(true));
    EXPECT_TRUE(load.Done());
    EXPECT_EQ(AssetPack::Current().Path(), DefaultPack());
    // The platform is a local variable, so the pointer to it must be cleared before the test ends
    // and leaves it dangling.
    platform::Platform::SetCurrent(nullptr);
}

TEST(AssetPack, PlayGetsTheIngameVariantAndTheEditorTheEntryItself) {
    AssetPack& pack = Default();
    auto info = pack.FindMaterialInfo("Invisible");
    // gameMat is optional and is read below, so the test stops here if the entry has none.
    ASSERT_TRUE(info && info->gameMat);
    auto editor = pack.FindMaterial("Invisible", true), play = pack.FindMaterial("Invisible", false);
    ASSERT_TRUE(editor && play);
    EXPECT_EQ(editor->name, "Invisible");
    EXPECT_EQ(play->name, *info->gameMat);
    // Without an "ingame" line both get the same material.
    EXPECT_EQ(pack.FindMaterial("MATTE", false), pack.FindMaterial("MATTE", true));
}

TEST(AssetPack, AFaceSoundsLikeItsOverlayUnlessTheOverlayIsGeneric) {
    AssetPack& pack = Default();
    auto rock = pack.FindMaterial("Cobblestone", true);
    auto grass = pack.FindMaterial("Moss", true);
    auto plain = pack.FindMaterial("MATTE_overlay", true);
    // The cases below rest on these three sounds. Checking them first shows a change in the pack's
    // config as that, not as a wrong choice between material and overlay.
    ASSERT_EQ(pack.FindMaterialInfo("Cobblestone")->sound, MaterialSound::ROCK);
    ASSERT_EQ(pack.FindMaterialInfo("Moss")->sound, MaterialSound::GRASS);
    ASSERT_EQ(pack.FindMaterialInfo("MATTE_overlay")->sound, MaterialSound::GENERIC);
    struct Case {
        MaterialRef material, overlay;
        MaterialSound expected;
    };
    // Rock under grass sounds like GRASS, and rock under the generic overlay falls back to ROCK.
    // An overlay alone still counts, and a face with neither is GENERIC.
    const Case cases[] = {
        {rock, grass, MaterialSound::GRASS},        {rock, plain, MaterialSound::ROCK},
        {rock, nullptr, MaterialSound::ROCK},       {nullptr, grass, MaterialSound::GRASS},
        {nullptr, nullptr, MaterialSound::GENERIC},
    };
    for (const Case& c : cases) EXPECT_EQ(pack.GetMaterialSound(VoxelFace{c.material, c.overlay}), c.expected);
    // A custom texture sounds like its base; a name the pack does not know is generic.
    render::Material custom("Standard", "Custom:Cobblestone:6a3c2b1e-0000-4000-8000-000000000001");
    // The base is the name between the two colons, here Cobblestone, whose sound is ROCK.
    EXPECT_EQ(pack.GetMaterialSound(&custom), MaterialSound::ROCK);
    render::Material stranger("Standard", "Stranger");
    EXPECT_EQ(pack.GetMaterialSound(&stranger), MaterialSound::GENERIC);
}

TEST(AssetPack, ColourStylesWorkOnCopiesAndLeaveThePackMaterialAlone) {
    AssetPack& pack = Default();
    auto brick = pack.FindMaterial("BrickRed", true);
    ASSERT_EQ(AssetPack::GetMaterialColorStyle(*brick), AssetPack::ColorStyle::TINT);
    auto copy = AssetPack::InstantiateMaterial(*brick);
    // The copy keeps the name but must be another object, since changes to the pack's own material
    // would show wherever it is used.
    EXPECT_NE(copy, brick);
    EXPECT_EQ(copy->name, "BrickRed");
    pack.SetMaterialColorStyle(*copy, AssetPack::ColorStyle::PAINT);
    EXPECT_EQ(AssetPack::GetMaterialColorStyle(*copy), AssetPack::ColorStyle::PAINT);
    // PAINT was set on the copy only, so the original must still have its texture.
    EXPECT_TRUE(brick->MainTexture());
    pack.SetMaterialColorStyle(*copy, AssetPack::ColorStyle::TINT);
    // Going back to TINT must restore the very same texture object, so switching styles loses
    // nothing.
    EXPECT_EQ(copy->MainTexture(), brick->MainTexture());

    EXPECT_EQ(AssetPack::MaterialColorProperty(*brick), "_Color");
    // Which property holds the colour depends on the shader: the three kinds here use different
    // names, and "Sky" has none. Callers must handle the empty result.
    EXPECT_EQ(AssetPack::MaterialColorProperty(*pack.FindMaterial("sky5X1", true)), "_Tint");
    EXPECT_EQ(AssetPack::MaterialColorProperty(render::Material("Sky/Gradient")), "_SkyTint");
    EXPECT_EQ(AssetPack::MaterialColorProperty(*pack.FindMaterial("Sky", true)), std::nullopt);
    EXPECT_EQ(AssetPack::GetMaterialColorStyle(*pack.FindMaterial("Sky", true)), AssetPack::ColorStyle::PAINT);
}

TEST(AssetPack, AssetsAreSharedWhileHeldAndReadAgainOnceLetGo) {
    AssetPack& pack = Default();
    auto a = pack.FindMaterial("Grass", true);
    EXPECT_EQ(pack.FindMaterial("Grass", true), a);
    // The weak pointer watches the material without keeping it alive. The strong one has to be let
    // go before UnloadUnused, or the material would still be in use and stay loaded.
    std::weak_ptr<render::Material> weak = a;
    a.reset();
    AssetPack::UnloadUnused();
    EXPECT_TRUE(weak.expired());
    EXPECT_TRUE(pack.FindMaterial("Grass", true));
}

TEST(AssetPack, AFailedMaterialConfigIsNeverTakenForAPackWithoutMaterials) {
    // "white" is given two numbers here, which makes the materials config fail. The hidden one is
    // a plain entry.
    auto pack = SmallPack("bad_materials", {
                                               {"Config/hiddenmat", "mat Hidden\n"},
                                               {"Config/materials", "mat Good\nwhite 1 2\n"},
                                           });
    EXPECT_THROW(pack->GetMaterials(), ConfigException);
    // Asked after the first failure, and for a material from the other config, it must throw
    // again. A null here would look like a name the pack does not have.
    EXPECT_THROW(pack->FindMaterialInfo("Hidden"), ConfigException);
}

TEST(AssetPack, MissingFootstepClipsAreSkipped) {
    // WOOD is not named in this config and the clips of GENERIC are not in the archive. Asking for
    // WOOD must still work and give two empty lists.
    auto pack = SmallPack("missing_clips", {{"Config/matsounds", "sound GENERIC\nleft nowhere\nright nowhere\n"}});
    const MaterialSoundData& data = pack->GetMaterialSoundData(MaterialSound::WOOD);
    EXPECT_TRUE(data.left.empty());
    EXPECT_TRUE(data.right.empty());
    auto noGeneric = SmallPack("no_generic", {{"Config/matsounds", "sound WOOD\n"}});
    // A config without GENERIC is refused even for a kind that it does name.
    EXPECT_THROW(noGeneric->GetMaterialSoundData(MaterialSound::WOOD), ConfigException);
}

TEST(AssetPack, DamagedAssetsFailRatherThanLoadHalfway) {
    auto pack =
        SmallPack("damaged_assets", {
                                        {"Config/materials", "mat A\nmat B\nmat C\n"},
                                        {"Materials/A", "shader Nonsense\n"},
                                        {"Materials/B", "shader Standard\ntexture _MainTex Textures/none.png\n"},
                                        {"Materials/C", "shader Standard\nfloat _Nothing 1\n"},
                                        {"Models/corners.obj", "v 0 0 0\nv 1 0 0\nf 1 2 7\n"},
                                        {"Models/empty.obj", "# nothing\n"},
                                        {"Thumbnails/junk.png", "not a picture"},
                                    });
    for (const char* name : {"A", "B", "C"}) EXPECT_THROW(pack->FindMaterial(name, true), ConfigException) << name;
    EXPECT_THROW(pack->LoadModel("corners"), PackError);
    EXPECT_THROW(pack->LoadModel("empty"), PackError);
    EXPECT_THROW(pack->GetModelThumbnail("junk"), PackError);
}

TEST(AssetPack, PicturesDecodedAheadAreTakenOnceAndOnlyFromTheirOwnArchive) {
    // The blue channel tells the two archives' pictures apart: 10 in one, 200 in the other. The
    // largest step is 7 × 30 = 210, so red and green fit in a byte.
    auto picture = [](uint8_t shade) {
        Image image(8, 8);
        for (int y = 0; y < 8; y++)
            for (int x = 0; x < 8; x++) image.Set(x, y, {uint8_t(x * 30), uint8_t(y * 30), shade, 255});
        return image;
    };
    auto bytes = [](std::string_view text) { return Bytes(text.begin(), text.end()); };
    auto write = [&](const fs::path& path, const Image& good) {
        std::vector<uint8_t> png = EncodePng(good);
        WritePackArchive(path, {
                                   {"Materials/Good", bytes("shader Standard\ntexture _MainTex Textures/good.png\n")},
                                   {"Materials/Bad", bytes("shader Standard\ntexture _MainTex Textures/bad.png\n")},
                                   {"Textures/good.png", Bytes(png.begin(), png.end())},
                                   {"Textures/bad.png", bytes("not a picture")},
                               });
    };
    fs::path path = TempFolder() / "decoded_ahead", other = TempFolder() / "decoded_ahead_other";
    write(path, picture(10));
    write(other, picture(200));

    // Neither the damaged picture nor the unknown name may throw here. Errors are left for the
    // load that asks for the asset.
    AssetPack::DecodeAhead(path, {"Good", "Bad", "Missing"});
    // Another archive with the same names decodes its own picture.
    EXPECT_TRUE(AssetPack::Open(other)->LoadTexture("Textures/good.png")->Pixels() == picture(200));
    auto pack = AssetPack::Open(path);
    auto good = pack->LoadTexture("Textures/good.png");
    ASSERT_TRUE(good);
    // No entry read means that the picture came from the work done ahead, since reading it from
    // the archive would have counted.
    EXPECT_EQ(pack->EntriesRead(), 0u) << "decoded again instead of taken";
    EXPECT_TRUE(good->Pixels() == picture(10));
    // A damaged picture fails on loading, as without decoding ahead; a picture already taken is
    // read from the archive when it is loaded again.
    EXPECT_THROW(pack->LoadTexture("Textures/bad.png"), PackError);
    EXPECT_TRUE(pack->LoadTexture("Textures/good.png", true)->Pixels() == picture(10));
    // One read for the damaged picture and one for the good picture loaded again.
    EXPECT_EQ(pack->EntriesRead(), 2u);
    AssetPack::UnloadUnused();
}

// How much neighbouring columns (or rows) differ: across the picture's wrap, and at most inside.
// A pattern may put a joint at the edge, but a seam is a step that the inside never has.
std::pair<float, float> EdgeAndInnerStep(const Image& image, bool rows) {
    // n is how many columns or rows are compared and m how many pixels each one has. The lambda at
    // swaps the coordinates, so the rest works the same in both directions.
    int n = rows ? image.Height() : image.Width(), m = rows ? image.Width() : image.Height();
    auto at = [&](int i, int j) { return rows ? image.At(j, i) : image.At(i, j); };
    auto step = [&](int a, int b) {
        float sum = 0;
        for (int j = 0; j < m; j++) {
            Color32 p = at(a, j), q = at(b, j);
            sum += std::abs(float(p.r) - float(q.r)) + std::abs(float(p.g) - float(q.g)) +
                   std::abs(float(p.b) - float(q.b)) + std::abs(float(p.a) - float(q.a));
        }
        // The average over the line of the differences in all four channels, so the size of a
        // picture does not change the scale. It runs from 0 to 4 × 255 = 1020.
        return sum / float(m);
    };
    float inner = 0;
    for (int i = 0; i + 1 < n; i++) inner = std::max(inner, step(i, i + 1));
    // When a picture repeats, its last line lies beside its first, so that pair is the wrap.
    return {step(n - 1, 0), inner};
}

TEST(AssetPack, TexturedMaterialsTileWithoutASeam) {
    AssetPack& pack = Default();
    int textured = 0;
    for (const auto& info : pack.GetMaterials()) {
        if (info->type == MaterialType::Sky) continue;
        auto material = pack.LoadMaterial(*info, true);
        for (const char* slot : {"_MainTex", "_BumpMap"}) {
            // A shader may lack the slot, and a material may leave it empty, so both are checked
            // before the texture is read.
            if (!material->HasProperty(slot) || !material->GetTexture(slot)) continue;
            const Image& image = material->GetTexture(slot)->Pixels();
            if (image.Width() < 64) continue;  // the missing-material checker is meant to be blocky
            textured++;
            for (bool rows : {false, true}) {
                auto [edge, inner] = EdgeAndInnerStep(image, rows);
                // The wrap may be slightly rougher than the roughest place inside. With an inner
                // step of 20 the limit is 20 × 1.1 + 2 = 24, and the 2 leaves room for almost even
                // pictures, whose inner step is near 0.
                EXPECT_LE(edge, inner * 1.1f + 2) << info->name << " " << slot << (rows ? " rows" : " columns");
            }
        }
    }
    // Makes sure the skips above have not left the test with hardly anything to compare.
    EXPECT_GT(textured, 40);
}

// A model built inside out shows its far side's inside: its faces must wind so that the space
// they enclose counts as positive.
TEST(AssetPack, PropsFaceOutwards) {
    AssetPack& pack = Default();
    // The error model is added by name, so it is checked whether or not a category lists it.
    std::vector<std::string> names = {"error_model"};
    for (const ModelCategory& category : pack.GetModelCategories())
        names.insert(names.end(), category.models.begin(), category.models.end());
    for (const std::string& name : names) {
        auto mesh = pack.LoadModel(name);
        ASSERT_TRUE(mesh) << name;
        const auto& p = mesh->Vertices();
        double volume = 0;
        // The sum runs over all sub-meshes before it is judged, because one of them alone may be
        // an open surface whose volume means nothing.
        for (int s = 0; s < mesh->SubMeshCount(); s++) {
            const auto& t = mesh->Triangles(s);
            for (size_t i = 0; i + 2 < t.size(); i += 3)
                volume += glm::dot(p[t[i]], glm::cross(p[t[i + 1]], p[t[i + 2]])) / 6;
        }
        EXPECT_GT(volume, 0) << name;
    }
}

// A sky that the world turns after its sun must show its sun where the sun light comes from,
// whatever way the light is turned. The skies that the world does not turn yet draw their sun
// where a turn of 0 puts it, so that they follow the sun once they are given one.
TEST(AssetPack, SkiesTurnedAfterTheSunShowTheSunWhereTheLightComesFrom) {
    AssetPack& pack = Default();
    constexpr int kWidth = 96, kHeight = 48;
    std::map<std::string, float, std::less<>> rotations = WorldProperties::skyRotations;
    // emplace leaves a name that is already there alone, so a sky that the world turns keeps its
    // own rotation and only the others get 0.
    for (const char* name : {"SkyNoon", "SkyDusk", "SkyStarry"}) rotations.emplace(name, 0);
    for (const auto& [name, rotation] : rotations) {
        if (name == "sky5X3" || name == "SkyStorm") continue;  // overcast: no sun shows through
        // Asks the world's own table, not the copy, which by now contains the added skies too.
        bool turnedByTheWorld = WorldProperties::skyRotations.contains(name);
        for (float yaw : {30.0f, 200.0f}) {
            SCOPED_TRACE(name + " with the sun light turned to " + std::to_string(int(yaw)));
            zx::testing::RenderHarness harness(kWidth, kHeight, [&](Scene& scene) {
                zx::testing::AddSun(scene, kForward, 1, false);
                WorldProperties world(scene);
                world.SetSky(pack.FindMaterial(name, true));
                world.SetSunPitch(20);
                world.SetSunYaw(yaw);
                // Turns the sky by hand for the sun's yaw. With a rotation of 0, a yaw of 30 gives
                // 150 and a yaw of 200 gives -20. It has to follow SetSky, which puts in place the
                // material changed here.
                if (!turnedByTheWorld)
                    render::RenderSystem::Of(scene).settings.sky->SetFloat("_Rotation", rotation - yaw + 180);
                // Look level, against the light, with the view wide enough to catch the sun at
                // any height it is drawn at.
                Vec3 towardsSun(-std::sin(glm::radians(yaw)), 0, -std::cos(glm::radians(yaw)));
                // Raising the point looked at tilts the view but does not turn it sideways, so the
                // sun should still fall on the middle column.
                zx::testing::AddCamera(scene, {0, 0, 0}, towardsSun + Vec3(0, 0.6f, 0), 100);
            });
            Image frame = harness.Frame();
            int brightest = 0;
            float most = -1;
            for (int y = 0; y < kHeight; y++)
                for (int x = 0; x < kWidth; x++)
                    if (float b = zx::testing::Brightness(frame.At(x, y)); b > most) most = b, brightest = x;
            // The middle is column 48 and the tolerance 96 / 16 = 6, so the brightest pixel must
            // lie in columns 42 to 54.
            EXPECT_NEAR(brightest, kWidth / 2, kWidth / 16);
        }
    }
}

// Footsteps play often and side by side: they must start and end silent and be about as loud
// as each other.
TEST(AssetPack, FootstepClipsAreEvenAndDoNotClick) {
    AssetPack& pack = Default();
    std::vector<float> loudness;
    for (auto& [kind, entry] : ReadMaterialSoundConfig(pack.LoadConfigFile("matsounds"))) {
        const MaterialSoundData& data = pack.GetMaterialSoundData(kind);
        for (const auto* clips : {&data.left, &data.right})
            for (const auto& clip : *clips) {
                SCOPED_TRACE(clip->Name());
                auto samples = clip->Stored();
                // Also makes sure that there is a first and a last sample to read below.
                ASSERT_GT(samples.size(), 1000u);
                // A clip that began or ended far from zero would make the sound jump there, which
                // is heard as a click.
                EXPECT_LT(std::abs(samples.front()), 0.01f);
                EXPECT_LT(std::abs(samples.back()), 0.01f);
                double sum = 0;
                for (float s : samples) sum += double(s) * s;
                // Loudness is the root of the mean square, so neither the length of a clip nor the
                // sign of its samples matters. The sum is kept in double because it adds up many
                // small squares.
                loudness.push_back(float(std::sqrt(sum / double(samples.size()))));
            }
    }
    // On an empty list both iterators below would be the end and could not be read.
    ASSERT_FALSE(loudness.empty());
    auto [quietest, loudest] = std::minmax_element(loudness.begin(), loudness.end());
    // If the quietest clip measures 0.1, the loudest must stay below 0.25. A silent clip also
    // fails, since dividing by its zero loudness gives no number below the limit.
    EXPECT_LT(*loudest / *quietest, 2.5f);
}

}  // namespace
}  // namespace zx::pack
