// A world's custom textures in its file: base, picture, size and filter written and read back,
// the material keeping the name (and so the GUID) that the file gives it.
#include <gtest/gtest.h>

#include "PackScene.h"
#include "engine/image/ImageCodecs.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/scene/Engine.h"
#include "files/MessagePackWorldWriter.h"
#include "files/ReadWorldFile.h"
#include "files/WorldAssetsOfPack.h"
#include "world/pack/AssetPack.h"
#include "world/pack/CustomTexture.h"
#include "world/store/VoxelArray.h"

namespace zx {
namespace {

using CustomTextureWorld = PackScene;

// Builds a custom texture by hand, stores it in a world and reads that into a second world of the
// same scene, then compares names, references and settings.
TEST_F(CustomTextureWorld, APictureMaterialReadsBackUnderItsOwnName) {
    auto matte = pack::AssetPack::Current().FindMaterial("MATTE", true);
    ASSERT_TRUE(matte);
    auto made = CustomTexture::FromBaseMaterial(matte, false);
    Image picture(4, 2);
    // Green rises by 60 a column, giving 0, 60, 120 and 180, so each pixel of the row is distinct.
    // The check on At(3, 0) below expects the 180.
    for (int x = 0; x < 4; x++) picture.Set(x, 0, {255, uint8_t(60 * x), 0, 255});
    auto texture = std::make_shared<render::Texture>(4, 2);
    texture->SetPixels(picture);
    made->SetTexture(texture);
    // The two numbers differ, so swapped axes would show, and both are exact as floats, so they
    // can be compared with ==.
    made->SetScale({2, 0.5f});
    made->SetFilter(CustomTexture::CustomFilter::PIXEL);

    VoxelArray& world = NewWorld();
    world.customMaterials.push_back(made->Material());
    // The face holds the same material that the world lists, and the reader has to restore that
    // sharing.
    world.VoxelAt({0, 0, 0}, true)->faces[3].material = made->Material();
    world.VoxelModified({0, 0, 0});
    MpBytes first = MessagePackWorldWriter::WriteBytes(*pivot, world, context);

    VoxelArray& back = NewWorld();
    ReadWorldFile::Read(first, pivot, back, true, context);
    ASSERT_EQ(back.customMaterials.size(), 1u);
    const auto& material = back.customMaterials[0];
    EXPECT_EQ(material->name, made->Material()->name) << "the GUID of the file, not a new one";
    // This compares references, not contents: a second material with an equal name would fail.
    EXPECT_EQ(back.VoxelAt({0, 0, 0}, false)->faces[3].material, material) << "faces find it by name";
    CustomTexture read(material, false);
    EXPECT_EQ(read.GetBaseMat(), matte);
    EXPECT_EQ(read.GetScale(), (std::pair<float, float>{2, 0.5f}));
    EXPECT_EQ(read.GetFilter(), CustomTexture::CustomFilter::PIXEL);
    EXPECT_EQ(read.GetTexture()->Pixels().At(3, 0).g, 180);
    // Writing the read world again catches differences that the checks above don't name.
    EXPECT_EQ(MessagePackWorldWriter::WriteBytes(*pivot, back, context), first);
}

}  // namespace
}  // namespace zx
