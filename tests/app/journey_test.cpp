// Journeys through the whole app, driven as a person would drive it: taps, keys and text, with
// the driver answering what is on screen.
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "Driver.h"
#include "app_journey.h"
#include "world/pack/AssetPack.h"

namespace zx::testing {
namespace {

using nlohmann::json;
namespace fs = std::filesystem;

class Journey : public AppJourney {
protected:
    /// Whether the screen shows the text.
    bool Shows(const std::string& text) {
        json s = State();
        for (const json& t : s["texts"])
            if (t["text"] == text) return true;
        return false;
    }
    /// A tap on the control of that name on the row of the control `row`: a world's own overflow
    /// button ("dots-vertical"), not the menu bar's.
    std::string TapOnRow(const std::string& row, const std::string& control) {
        json s = State();
        float rowY = -1;
        for (const json& t : s["controls"])
            if (t["name"] == row) rowY = t["rect"][1].get<float>() + t["rect"][3].get<float>() / 2;
        EXPECT_GE(rowY, 0) << "no row " << row;
        for (const json& c : s["controls"]) {
            float top = c["rect"][1], height = c["rect"][3];
            if (c["name"] == control && top <= rowY && rowY <= top + height) {
                float x = c["rect"][0].get<float>() + c["rect"][2].get<float>() / 2;
                return "tap-at " + std::to_string(x) + " " + std::to_string(rowY);
            }
        }
        ADD_FAILURE() << "no " << control << " on the row of " << row;
        return "frames 1";
    }
    json Player() {
        json s = State();
        for (const json& e : s["entities"])
            if (e["type"] == "Player") return e;
        return nullptr;
    }
};

TEST_F(Journey, ANewIndoorWorldIsPlayedWalkedInPausedAndLeft) {
    Do("frames 2");
    ASSERT_EQ(SceneName(), "menuScene");
    Do("tap \"New World\"");
    Do("tap Indoor");
    Do("type \"First Room\"");
    Do("press Return");
    Do("frames 3");
    ASSERT_TRUE(fs::exists(folder / "First Room.zumbrix"));
    // A new world opens in the editor; this journey goes back to the menu and plays it from there.
    if (SceneName() != "menuScene") {
        driver->GetApp().GetEngine().LoadScene("menuScene");
        Do("frames 3");
    }
    ASSERT_EQ(SceneName(), "menuScene");
    Do(TapOnRow("First Room", "dots-vertical"));
    Do("tap Play");
    Do("frames 10");
    ASSERT_EQ(SceneName(), "playScene");
    EXPECT_TRUE(Shows("Health: 100"));
    json player = Player();
    ASSERT_FALSE(player.is_null());
    EXPECT_GT(State()["voxels"].get<int>(), 200);

    Do("key W down");
    Do("wait 1");
    Do("key W up");
    Do("frames 10");
    json walked = Player();
    float dx = walked["position"][0].get<float>() - player["position"][0].get<float>();
    float dz = walked["position"][2].get<float>() - player["position"][2].get<float>();
    EXPECT_GT(dx * dx + dz * dz, 1.0f) << "the player did not walk";
    EXPECT_NEAR(walked["position"][1].get<float>(), player["position"][1].get<float>(), 0.1f);

    Do("tap pause");
    for (const char* item : {"Resume", "Restart", "Editor", "Close"}) EXPECT_TRUE(Shows(item)) << item;
    // Play stands still while paused: the keys move nobody.
    json before = Player();
    Do("key W down");
    Do("wait 0.5");
    Do("key W up");
    EXPECT_EQ(Player()["position"], before["position"]);

    Do("tap Close");
    Do("frames 5");
    EXPECT_EQ(SceneName(), "menuScene");
    EXPECT_TRUE(Shows("First Room"));
}

// The pack holds several hundred entries; the menu and a new indoor world each show a handful of
// materials (a material file and three pictures each) and a sky. Reading everything at start
// would show here as hundreds of reads.
TEST_F(Journey, OpeningTheMenuAndAWorldReadsOnlyWhatTheyShowFromThePack) {
    pack::AssetPack& pack = pack::AssetPack::Current();
    size_t start = pack.EntriesRead();
    Do("frames 2");
    ASSERT_EQ(SceneName(), "menuScene");
    size_t menu = pack.EntriesRead() - start;
    EXPECT_LE(menu, 40u);
    Do("tap \"New World\"");
    Do("tap Indoor");
    Do("type \"Room\"");
    Do("press Return");
    Do("frames 5");
    ASSERT_EQ(SceneName(), "editScene");
    EXPECT_LE(pack.EntriesRead() - start - menu, 40u);
}

TEST_F(Journey, AWorldThatCannotBeReadShowsWhyAndLeadsBackToTheMenu) {
    std::ofstream(folder / "Broken.zumbrix") << "not a world";
    std::ofstream(folder / "Empty.zumbrix");
    struct Case {
        const char* world;
        const char* message;
    } cases[] = {
        {"Broken", "Not a recognized file format"},
        {"Empty", "Not a recognized file format"},
        {"Missing", "Error opening file"},
    };
    for (const Case& c : cases) {
        json answer = json::parse(driver->Execute(std::string("play ") + c.world));
        EXPECT_FALSE(answer["ok"].get<bool>()) << c.world;
        EXPECT_NE(answer["error"].get<std::string>().find(c.message), std::string::npos) << answer.dump();
        // The loader's dialog shows the whole message over the play scene; its Close leads home.
        EXPECT_EQ(SceneName(), "playScene") << c.world;
        bool shown = false;
        json s = State();
        for (const json& t : s["texts"]) shown |= t["text"].get<std::string>().starts_with(c.message);
        EXPECT_TRUE(shown) << c.world;
        Do("tap Close");
        Do("frames 5");
        EXPECT_EQ(SceneName(), "menuScene") << c.world;
    }
}

}  // namespace
}  // namespace zx::testing
