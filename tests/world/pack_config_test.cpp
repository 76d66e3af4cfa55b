/*
 * Feeds short config texts to the readers of a pack's settings and checks the catalogues, lists
 * and errors that come out. The material reader asks a callback for the text behind each name, so
 * the tests supply texts in memory, and Read wraps this for the case where one text matters.
 * Braces save and restore the reader's current state, while values already written into an entry
 * stay. Bad input surfaces as ConfigException, except in the bare number parser, which throws
 * std::invalid_argument.
 */
#include <gtest/gtest.h>

#include "world/pack/ConfigParser.h"
#include "world/pack/PackConfigs.h"

namespace zx::pack {
namespace {

// Serves the first text under the name "materials" and the second for whatever else the reader
// asks for, so by default the other configs are empty.
MaterialCatalog Read(std::string materials, std::string others = "") {
    return ReadMaterialConfigs([&](std::string_view name) { return name == "materials" ? materials : others; });
}

TEST(PackConfig, BracesRestoreTheStateButNotChangesToEntries) {
    MaterialCatalog c = Read(
        "# walls\n"
        "mat Plain\n"
        "{\n"
        "  cat Brick\n"
        "  sound METAL\n"
        "  mat RedBrick\n"
        "}\n"
        "{\n"
        "  white 0.5 0.25 1 9\n"
        "}\n"
        "mat After\n"
        "cat\n"
        "cat Brick\n"
        "mat Third # not a comment\n"
        "nopaint\n"
        "ingame Third_game\n"
        "preview Third_preview\n");
    ASSERT_EQ(c.materials.size(), 4u);
    // The first closing brace made Plain current again, so the second block's white line lands on
    // Plain. Its fourth number, 9, is dropped and the last component stays 1.
    EXPECT_EQ(c.materials[0]->whitePoint, Vec4(0.5, 0.25, 1, 1));  // survives the closing brace
    EXPECT_EQ(c.materials[1]->category, "Brick");
    EXPECT_EQ(c.materials[1]->sound, MaterialSound::METAL);
    EXPECT_EQ(c.materials[2]->category, "");
    EXPECT_EQ(c.materials[2]->sound, MaterialSound::GENERIC);
    const MaterialInfo& third = *c.namedMaterials.at("Third # not a comment");
    EXPECT_FALSE(third.supportsColorStyles);
    EXPECT_EQ(third.gameMat, "Third_game");
    EXPECT_EQ(third.previewMat, "Third_preview");
    // Naming a category twice lists it twice, while the bare cat line adds nothing to the list.
    EXPECT_EQ(c.materialCategories[MaterialType::Material], (std::vector<std::string>{"Brick", "Brick"}));
    EXPECT_EQ(c.materials[0]->type, MaterialType::Material);
}

TEST(PackConfig, ErrorsNameTheirLine) {
    struct Case {
        const char* text;
        const char* message;
    };
    for (auto [text, message] : {
             Case{"}\n", "Error on line 1: Too many closing braces"},
             Case{"\n{\nmat A\n", "Mismatched braces"},
             Case{"mat A\n\nwhite 1 1\n", "Exception while reading line 3"},
             Case{"white 1 1 1\n", "Exception while reading line 1"},
             Case{"mat A\nwhite 1 x 1\n", "Exception while reading line 2"},
             Case{"sound LOUD\n", "Error on line 1: Unrecognized sound"},
             Case{"mat A\nmat A\n", "Exception while reading line 2"},
         }) {
        try {
            Read(text);
            ADD_FAILURE() << text;
        } catch (const ConfigException& e) {
            EXPECT_STREQ(e.what(), message) << text;
        }
    }
}

TEST(PackConfig, AFailedMaterialConfigLeavesNoHalfCatalogue) {
    // The materials text is fine on its own, but the fault in skies must still make the whole call
    // throw, so the caller receives no catalogue.
    EXPECT_THROW(ReadMaterialConfigs([](std::string_view name) -> std::string {
                     if (name == "materials") return "mat A\n";
                     if (name == "skies") return "}\n";
                     return "";
                 }),
                 ConfigException);
    // Types come from the file each entry is in, and each file has its own categories.
    MaterialCatalog c = ReadMaterialConfigs([](std::string_view name) -> std::string {
        if (name == "overlays") return "cat Grates\nmat Grate\n";
        if (name == "skies") return "mat sky5X1\n";
        if (name == "hiddenmat") return "mat MISSING\n";
        return "";
    });
    EXPECT_EQ(c.namedMaterials.at("Grate")->type, MaterialType::Overlay);
    EXPECT_EQ(c.namedMaterials.at("sky5X1")->type, MaterialType::Sky);
    EXPECT_EQ(c.namedMaterials.at("MISSING")->type, MaterialType::None);
    EXPECT_EQ(c.materialCategories[MaterialType::Overlay], (std::vector<std::string>{"Grates"}));
}

TEST(PackConfig, ModelsAndFootsteps) {
    // Closing the brace brings Nature back, so Rock joins Tree while Furniture keeps its own
    // entry.
    auto models = ReadModelConfig("cat Nature\nmdl Tree\n{\ncat Furniture\nmdl Chair\n}\nmdl Rock\n");
    ASSERT_EQ(models.size(), 2u);
    EXPECT_EQ(models[0].icon, "Icons/Nature");
    EXPECT_EQ(models[0].models, (std::vector<std::string>{"Tree", "Rock"}));
    EXPECT_EQ(models[1].models, (std::vector<std::string>{"Chair"}));
    EXPECT_THROW(ReadModelConfig("mdl Orphan\n"), ConfigException);

    auto sounds = ReadMaterialSoundConfig("sound GENERIC\nleft step_l1\nright step_r1\nvolume 0.5\nsound GRASS\n");
    EXPECT_EQ(sounds.at(MaterialSound::GENERIC).volume, 0.5f);
    EXPECT_EQ(sounds.at(MaterialSound::GENERIC).left, (std::vector<std::string>{"step_l1"}));
    // A sound line alone creates the entry, with empty lists until left or right lines fill them.
    EXPECT_TRUE(sounds.at(MaterialSound::GRASS).right.empty());
    EXPECT_THROW(ReadMaterialSoundConfig("sound GRASS\nsound GRASS\n"), ConfigException);
    EXPECT_THROW(ReadMaterialSoundConfig("left x\n"), ConfigException);
    EXPECT_EQ(MaterialSoundFromName("CHAIN_LINK"), MaterialSound::CHAIN_LINK);
    EXPECT_EQ(MaterialSoundFromName("grass"), std::nullopt);
}

TEST(PackConfig, NumbersIgnoreTheLocale) {
    EXPECT_FLOAT_EQ(ParseFloat("0.25"), 0.25f);
    EXPECT_FLOAT_EQ(ParseFloat("-3"), -3);
    // The whole text must be a number: a comma is refused rather than ending the parse at 0.
    EXPECT_THROW(ParseFloat("0,25"), std::invalid_argument);
    EXPECT_THROW(ParseFloat(""), std::invalid_argument);
    EXPECT_EQ(SplitWords("  a\tb   c "), (std::vector<std::string>{"a", "b", "c"}));
}

}  // namespace
}  // namespace zx::pack
