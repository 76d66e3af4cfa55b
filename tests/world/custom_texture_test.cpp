// Custom textures: the base a custom material takes back from its name, the new name each change
// of base gives, the size and filter of the picture, and copies under a new GUID.
#include <gtest/gtest.h>

#include "base/Log.h"
#include "base/Random.h"
#include "world/entities/EntityReference.h"
#include "world/pack/AssetPack.h"
#include "world/pack/CustomTexture.h"

namespace zx {
namespace {

using pack::AssetPack;

class CustomTextures : public ::testing::Test {
protected:
    void SetUp() override {
        // Has to come before any custom texture is made, as their names contain a GUID. The source
        // is held by pointer, so TearDown clears it before guids is destroyed.
        EntityReference::SetGuidSource(&guids);
        pack = AssetPack::Open(std::filesystem::path(ZUMBRIX_RESOURCES) / "zumbrix_default_linux");
        matte = pack->FindMaterial("MATTE", true);
        // Stops the setup here, since the tests and MatteColor dereference matte without checking
        // it.
        ASSERT_TRUE(matte);
    }
    void TearDown() override { EntityReference::SetGuidSource(nullptr); }
    Color MatteColor() const { return matte->GetColor(*AssetPack::MaterialColorProperty(*matte)); }

    std::unique_ptr<AssetPack> pack;
    // A fixed seed makes the GUIDs, and with them the material names, the same on every run.
    Random guids{7};
    std::shared_ptr<render::Material> matte;
};

TEST_F(CustomTextures, ACustomMaterialTakesItsPackBaseBackFromItsName) {
    auto made = CustomTexture::FromBaseMaterial(matte, false);
    const auto& material = made->Material();
    ASSERT_TRUE(material);
    EXPECT_TRUE(CustomTexture::IsCustomTexture(*material));
    EXPECT_FALSE(CustomTexture::IsCustomTexture(*matte));
    EXPECT_EQ(CustomTexture::GetBaseMaterialName(*material), "MATTE");
    // The name is "Custom:", the base name, a colon and a GUID in its 36-character form: 13 + 36 =
    // 49 here.
    EXPECT_EQ(material->name.size(), std::string("Custom:MATTE:").size() + 36);

    // Only the material is passed in, so the base is looked up in the pack by the name inside it.
    // With equal colours the result is the pack's own object, not a copy.
    EXPECT_EQ(CustomTexture(material, false, pack.get()).GetBaseMat(), matte)
        << "the same colour: the pack material itself";
    std::string slot = *AssetPack::MaterialColorProperty(*matte);
    material->SetColor(slot, Color(0, 0.5f, 1));
    CustomTexture tinted(material, false, pack.get());
    ASSERT_NE(tinted.GetBaseMat(), matte) << "another colour: a tinted copy";
    EXPECT_EQ(tinted.GetBaseMat()->GetColor(slot), Color(0, 0.5f, 1));
    EXPECT_EQ(MatteColor(), matte->GetColor(slot)) << "the pack's is untouched";

    // Without the "Custom:" prefix there is no base name to look up.
    auto plain = std::make_shared<render::Material>("Standard", "plain");
    EXPECT_EQ(CustomTexture(plain, false, pack.get()).GetBaseMat(), plain) << "any other material is its own base";
}

TEST_F(CustomTextures, EveryChangeOfBaseGivesANewNameAndKeepsThePictureAndItsSize) {
    auto t = CustomTexture::FromBaseMaterial(matte, false);
    auto picture = std::make_shared<render::Texture>(2, 2);
    t->SetTexture(picture);
    t->SetScale({2, 4});
    std::string first = t->Material()->name;
    // Even setting the same base again gives a new name. Picture and scale must be carried over to
    // the renamed material.
    t->SetBaseMat(matte);
    EXPECT_NE(t->Material()->name, first);
    EXPECT_EQ(t->GetTexture(), picture);
    EXPECT_EQ(t->GetScale(), (std::pair<float, float>{2, 4}));
}

TEST_F(CustomTextures, SizeIsTheInverseOfTilingAndZeroStaysZero) {
    auto t = CustomTexture::FromBaseMaterial(matte, false);
    t->Material()->SetTextureScale("_MainTex", {0.5f, 0.25f});
    // Size is one over tiling: 1 / 0.5 = 2 and 1 / 0.25 = 4.
    EXPECT_EQ(t->GetScale(), (std::pair<float, float>{2, 4}));
    // Zero is passed through instead of divided, so the tiling becomes 0 and not infinity; 4 gives
    // 0.25 as usual.
    t->SetScale({0, 4});
    EXPECT_EQ(t->Material()->GetTextureScale("_MainTex"), Vec2(0, 0.25f));

    auto picture = std::make_shared<render::Texture>(2, 2);
    t->SetTexture(picture);
    // The filter is set on the picture itself, so a picture is attached first. PIXEL maps to Point
    // and SMOOTH to Bilinear.
    t->SetFilter(CustomTexture::CustomFilter::PIXEL);
    EXPECT_EQ(picture->filter, render::FilterMode::Point);
    EXPECT_EQ(t->GetFilter(), CustomTexture::CustomFilter::PIXEL);
    t->SetFilter(CustomTexture::CustomFilter::SMOOTH);
    EXPECT_EQ(picture->filter, render::FilterMode::Bilinear);
}

TEST_F(CustomTextures, ACopyGetsANewGuidUnlessItsNameIsBad) {
    auto t = CustomTexture::FromBaseMaterial(matte, true);
    auto copy = CustomTexture::Clone(*t->Material());
    EXPECT_NE(copy, t->Material());
    EXPECT_NE(copy->name, t->Material()->name);
    EXPECT_TRUE(copy->name.starts_with("Custom:MATTE:"));

    std::vector<std::string> lines;
    // The sink writes into lines by reference, so the old one is put back before lines goes out of
    // scope.
    LogSink old = SetLogSink([&](LogLevel, std::string_view text) { lines.emplace_back(text); });
    auto bad = std::make_shared<render::Material>("Standard", "nameless");
    // A name that cannot be parsed is logged, yet Clone still returns a material, one without the
    // custom prefix.
    auto badCopy = CustomTexture::Clone(*bad);
    SetLogSink(old);
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Bad material name!"), lines.end());
    EXPECT_FALSE(badCopy->name.starts_with("Custom:"));
}

}  // namespace
}  // namespace zx
