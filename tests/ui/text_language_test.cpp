// The active text set, the language operation and Localizers.
#include <map>

#include <gtest/gtest.h>

#include "platform/Platform.h"
#include "ui/texts/Language.h"
#include "ui/texts/PortugueseStrings.h"

namespace zx {
namespace {

// Integers live in a public map that tests read directly. Strings are dropped: GetString finds
// nothing, whatever was set before.
class MemoryPreferences : public platform::Preferences {
public:
    std::map<std::string, int> ints;
    // Counting the calls lets a test tell a stored value from one that was also written out.
    int saves = 0;

    std::optional<std::string> GetString(const std::string&) const override { return {}; }
    void SetString(const std::string&, const std::string&) override {}
    std::optional<int> GetInt(const std::string& key) const override {
        auto it = ints.find(key);
        // The second arm has to be spelled as an optional, since nullopt and a plain int share no
        // common type.
        return it == ints.end() ? std::nullopt : std::optional<int>(it->second);
    }
    void SetInt(const std::string& key, int value) override { ints[key] = value; }
    void Delete(const std::string& key) override { ints.erase(key); }
    void Save() override { ++saves; }
};

// Each test runs on a platform of its own and leaves English active, as a run starts.
class Language : public ::testing::Test {
protected:
    MemoryPreferences preferences;
    platform::Platform device;

    void SetUp() override {
        device.preferences = &preferences;
        platform::Platform::SetCurrent(&device);
        // UpdateLanguage installs a set without storing a choice, so the map is still empty when a
        // test begins. The enum needs its zx:: because the fixture bears the same name and hides
        // it.
        UpdateLanguage(zx::Language::English);
    }
    // The active set and the current platform both outlive the fixture, so they are reset here;
    // otherwise the next test could start in Portuguese, or the platform pointer could outlive
    // device.
    void TearDown() override {
        UpdateLanguage(zx::Language::English);
        platform::Platform::SetCurrent(nullptr);
    }
    // Looks at the type of the active set and not at a text, because some texts are spelled alike
    // in both languages.
    static bool PortugueseActive() { return dynamic_cast<const PortugueseStrings*>(&ActiveStrings()) != nullptr; }
};

TEST_F(Language, EnglishIsActiveUntilTheLanguageIsSet) {
    EXPECT_EQ(ActiveStrings().Yes(), "Yes");
    EXPECT_FALSE(PortugueseActive());
    EXPECT_TRUE(preferences.ints.empty());
}

TEST_F(Language, SetLanguageStoresTheChoiceAndInstallsItsSet) {
    struct Case {
        zx::Language language;
        const char* deviceLanguage;
        int stored;
        bool portuguese;
    };
    // Auto is stored as 0, not as the language it resolves to. It compares the whole device name:
    // "Portuguese" matches, "Portuguese (Brazil)" gives English.
    const Case cases[] = {
        {zx::Language::Portuguese, "English", 2, true},        {zx::Language::English, "Portuguese", 1, false},
        {zx::Language::Auto, "Portuguese", 0, true},           {zx::Language::Auto, "English", 0, false},
        {zx::Language::Auto, "Portuguese (Brazil)", 0, false},
    };
    // The rows share one fixture. Each of the first four flips the active set, so a call that
    // installed nothing would fail.
    for (const Case& c : cases) {
        device.info.deviceLanguage = c.deviceLanguage;
        SetLanguage(c.language);
        EXPECT_EQ(preferences.GetInt("language"), c.stored) << c.stored << " on " << c.deviceLanguage;
        EXPECT_EQ(PortugueseActive(), c.portuguese) << c.stored << " on " << c.deviceLanguage;
    }
    // The choice is stored, not written out at once.
    EXPECT_EQ(preferences.saves, 0);
}

TEST_F(Language, AnUnknownLanguageIsStoredButChangesNothing) {
    // Portuguese goes first so that a fall back to English on the unknown value would show.
    SetLanguage(zx::Language::Portuguese);
    SetLanguage(static_cast<zx::Language>(7));
    EXPECT_EQ(preferences.GetInt("language"), 7);
    EXPECT_TRUE(PortugueseActive());
}

TEST_F(Language, WithoutAPreferencesStoreTheLanguageStillChanges) {
    device.preferences = nullptr;
    SetLanguage(zx::Language::Portuguese);
    EXPECT_TRUE(PortugueseActive());
    EXPECT_TRUE(preferences.ints.empty());
}

TEST_F(Language, LocalizersFollowTheActiveSet) {
    // A Localizer holds a way to read a text, not the text itself, so the same object gives
    // "Speed" and later "Velocidade".
    Localizer label = &GUIStringSet::PropSpeed;
    Localizer built = [](const GUIStringSet& s) { return s.SensorName(s.TouchName()); };
    Localizer empty = &GUIStringSet::Empty;
    const GUIStringSet& before = ActiveStrings();
    EXPECT_EQ(label(ActiveStrings()), "Speed");
    EXPECT_EQ(built(ActiveStrings()), "Touch Sensor");

    UpdateLanguage(zx::Language::Portuguese);
    EXPECT_EQ(label(ActiveStrings()), "Velocidade");
    EXPECT_EQ(built(ActiveStrings()), "Sensor Toque");
    EXPECT_EQ(empty(ActiveStrings()), "");
    // A set read before the change is still whole, since the sets live for the whole run.
    EXPECT_EQ(before.Yes(), "Yes");

    // A Localizer that names no text tests false and gives the empty text.
    EXPECT_TRUE(label && built && empty);
    // Compare with the one naming Empty above: both yield "", but that one tests true because it
    // names a text.
    EXPECT_FALSE(Localizer());
    EXPECT_EQ(Localizer()(ActiveStrings()), "");
}

}  // namespace
}  // namespace zx
