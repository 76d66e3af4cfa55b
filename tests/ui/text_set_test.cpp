// The English and Portuguese text sets: every text is there and well formed, the Portuguese set
// translates what it should and nothing else, and the texts built from arguments put them in
// place in both languages.
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ui/texts/GUIStringSet.h"
#include "ui/texts/PortugueseStrings.h"

namespace zx {
namespace {

// Pairs a text's name, used in failure messages and to look up exceptions, with the member
// function that reads it. These functions take no arguments; texts that take some are checked case
// by case further down.
struct NamedText {
    const char* name;
    Localizer::Member member;
};

// ZX_GUI_TEXTS applies the macro to each text in its list, so a text added there joins the checks
// below without being named here.
const std::vector<NamedText>& AllTexts() {
    // Built on the first call and then kept, so the returned reference stays valid for the rest of
    // the run.
    static const std::vector<NamedText> texts = {
#define ZX_NAMED_TEXT(name) {#name, &GUIStringSet::name},
        ZX_GUI_TEXTS(ZX_NAMED_TEXT)
#undef ZX_NAMED_TEXT
    };
    return texts;
}

// Checks that every <i> and <b> is closed, in order, with nothing left open.
bool MarkupBalanced(std::string_view text) {
    // A stack of the tags still open. In "<b><i>x</b></i>" the closing b meets i on top, so the
    // text is rejected although both tags have a partner.
    std::vector<char> open;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '<') continue;
        // At each '<' the rest of the text is compared with whole tags. Any other use of '<'
        // matches none of them and is passed over.
        std::string_view rest = text.substr(i);
        for (char tag : {'i', 'b'}) {
            if (rest.starts_with(std::string{'<', tag, '>'})) open.push_back(tag);
            if (rest.starts_with(std::string{'<', '/', tag, '>'})) {
                if (open.empty() || open.back() != tag) return false;
                open.pop_back();
            }
        }
    }
    // An unclosed tag is still on the stack here: "<i>x" leaves one entry and fails. A text
    // without tags passes.
    return open.empty();
}

TEST(TextSet, EveryEnglishTextIsThereAndWellFormed) {
    const GUIStringSet english;
    // Pins the length of the list, so adding or removing a text means changing this number as
    // well.
    ASSERT_EQ(AllTexts().size(), 471u);
    // The two English texts that break lines with a bare line feed; every other one uses CR LF.
    const std::set<std::string> lineFeedTexts = {"WelcomeMessage", "UnknownSaveError"};
    for (const NamedText& t : AllTexts()) {
        std::string_view text = (english.*t.member)();
        EXPECT_FALSE(text.empty()) << t.name;
        EXPECT_TRUE(MarkupBalanced(text)) << t.name;
        // Reading a text builds nothing: every call returns the same storage.
        EXPECT_EQ(text.data(), (english.*t.member)().data()) << t.name;
        if (!lineFeedTexts.contains(t.name)) {
            // Visits each line feed and looks at the character before it. In "a\r\nb" the feed is
            // at 2 and the CR at 1. Testing i > 0 first keeps a leading line feed from indexing
            // before the text.
            for (size_t i = text.find('\n'); i != std::string_view::npos; i = text.find('\n', i + 1))
                EXPECT_TRUE(i > 0 && text[i - 1] == '\r') << t.name << " breaks a line without CR";
        }
        // DonateMessage may end in a break because the About box puts the links directly after it.
        // The name is compared as a std::string, since two char pointers would compare by address.
        EXPECT_FALSE(text.ends_with("\r\n") && t.name != std::string("DonateMessage")) << t.name;
    }
}

TEST(TextSet, PortugueseTranslatesAllButTheTextsItLeavesToEnglish) {
    const GUIStringSet english;
    const PortugueseStrings portuguese;
    // These give their English texts in Portuguese too.
    std::set<std::string> keptEnglish = {"Ok",
                                         "DimensionSeparator",
                                         "OpenSubreddit",
                                         "OpenWebPlayer",
                                         "SelectOutgoingConnections",
                                         "SelectIncomingConnections",
                                         "SelectTextureImage",
                                         "ErrorImagePermission",
                                         "ErrorAudioPermission",
                                         "ErrorImageImport",
                                         "ErrorAudioImport",
                                         "ErrorFileManager",
                                         "PropGravity",
                                         "PropModel",
                                         "PropWidth",
                                         "PropLength",
                                         "PropPhysicsEnable",
                                         "PropName",
                                         "PropDesc",
                                         "RopeName",
                                         "RopeDesc",
                                         "DonateMessage",
                                         "UpdateMessage_1_4_0"};
    // The elevator and pit tutorials are added by prefix, which is why the set above is not const.
    for (const NamedText& t : AllTexts()) {
        std::string_view name = t.name;
        if (name.starts_with("TutorialElevator") || name.starts_with("TutorialPit")) keptEnglish.insert(t.name);
    }
    // 23 names are listed and 33 come from the prefixes. A new text with either prefix changes the
    // sum and stops the test here.
    ASSERT_EQ(keptEnglish.size(), 56u);
    // Translations that happen to be spelled as in English.
    const std::set<std::string> sameWord = {"StartTutorial", "PaintMaterial", "TargetLocal",       "OpenEditor",
                                            "PropBase",      "PropVolume",    "PropGravityEnable", "HaloName",
                                            "NorthLetter",   "SouthLetter"};

    // Each text takes exactly one branch. One that is new and not translated falls into the last
    // and fails, until it is translated or entered in one of the two sets.
    for (const NamedText& t : AllTexts()) {
        std::string_view en = (english.*t.member)(), pt = (portuguese.*t.member)();
        if (keptEnglish.contains(t.name)) {
            EXPECT_EQ(pt, en) << t.name;
        } else if (sameWord.contains(t.name)) {
            // Keeps the list of equal spellings current: once a translation changes, its name has
            // to leave sameWord.
            EXPECT_EQ(pt, en) << t.name << " is no longer spelled as in English";
        } else {
            EXPECT_NE(pt, en) << t.name << " is not translated";
            EXPECT_TRUE(MarkupBalanced(pt)) << t.name;
            // Portuguese texts break lines with a bare line feed, while nearly all the English
            // ones use CR LF, so the two sets need opposite checks.
            EXPECT_EQ(pt.find('\r'), std::string_view::npos) << t.name << " breaks a line with CR";
            // Italics mark what the user is asked to do, so a translation keeps them.
            EXPECT_EQ(pt.find("<i>") == std::string_view::npos, en.find("<i>") == std::string_view::npos) << t.name;
        }
    }
}

TEST(TextSet, TextsThatOtherCodeTakesApart) {
    const GUIStringSet english;
    const PortugueseStrings portuguese;
    // The cast gives both pointers one type, without which the list could not be deduced. Calls
    // still reach the Portuguese overrides.
    for (const GUIStringSet* set : {&english, static_cast<const GUIStringSet*>(&portuguese)}) {
        std::string_view yawPitch = set->PropYawPitch();
        // There must be exactly one bar with text on either side, so that a split yields two
        // labels. In "Yaw|Pitch" the bar is at 3 of 9 characters.
        size_t bar = yawPitch.find('|');
        ASSERT_NE(bar, std::string_view::npos);
        EXPECT_EQ(yawPitch.find('|', bar + 1), std::string_view::npos);
        EXPECT_GT(bar, 0u);
        EXPECT_LT(bar + 1, yawPitch.size());
        EXPECT_EQ(set->PropPixelFilter(), set->PropFilter());
    }
    EXPECT_EQ(english.PropYawPitch(), "Yaw|Pitch");
    EXPECT_EQ(portuguese.PropYawPitch(), "Guinada|Arremesso");

    // The tips page: eight bullets and no break after the last, in both languages.
    for (std::string_view tips : {english.TutorialTipsMessage(), portuguese.TutorialTipsMessage()}) {
        size_t bullets = 0;
        // The two spaces after the bullet are part of the match, so a bullet spaced differently is
        // not counted.
        for (size_t i = tips.find("•  "); i != std::string_view::npos; i = tips.find("•  ", i + 1)) ++bullets;
        EXPECT_EQ(bullets, 8u);
        EXPECT_FALSE(tips.ends_with("\n"));
    }
    EXPECT_TRUE(english.SoundLongDesc().ends_with("Supported formats: MP3, WAV, OGG, AIF, XM, IT"));
    // This entry is a resource path and not words to show; going through the text set lets each
    // language have its own.
    EXPECT_EQ(english.TutorialButtonsResource(), "Tutorials/toolbar_buttons");
    EXPECT_EQ(portuguese.TutorialButtonsResource(), "Tutorials/toolbar_buttons_portuguese");
}

TEST(TextSet, FormattedTextsPutTheirArgumentsInPlace) {
    const GUIStringSet en;
    const PortugueseStrings pt;
    struct Case {
        std::string english, portuguese;
    };
    // Runs one call against both sets. Portuguese arrives as a GUIStringSet reference, and nested
    // texts such as s.North() come from the same set as the sentence around them.
    auto both = [&](auto format) { return Case{format(en), format(pt)}; };
    // The rows also fix the edge cases: an empty name leaves its space before the question mark, a
    // count of 1 gets no singular, and a negative count keeps its sign. Arguments go in as given,
    // so "Touch" stays English in "Sensor Touch", and BehaviorName adds no word in Portuguese.
    const std::vector<std::pair<Case, Case>> cases = {
        {both([](const GUIStringSet& s) { return s.WorldRenamePrompt("Casa"); }),
         {"Enter new name for Casa", "Digite o novo nome para Casa"}},
        {both([](const GUIStringSet& s) { return s.WorldDeleteConfirm(""); }),
         {"Are you sure you want to delete ?", "Tem certeza de que deseja excluir ?"}},
        {both([](const GUIStringSet& s) { return s.PickObjectCount(1); }),
         {"1 objects selected", "1 objetos selecionados"}},
        {both([](const GUIStringSet& s) { return s.PickObjectCount(-12); }),
         {"-12 objects selected", "-12 objetos selecionados"}},
        {both([](const GUIStringSet& s) { return s.NoDataInWorld("Audio"); }),
         {"World contains no Audio files.", "O mundo não contém arquivos Audio."}},
        {both([](const GUIStringSet& s) { return s.FilterWithTag("★"); }), {"With tag ★", "Com etiqueta ★"}},
        {both([](const GUIStringSet& s) { return s.FilterMultipleTags("■★"); }), {"Tags ■★", "Tags ■★"}},
        {both([](const GUIStringSet& s) { return s.TargetLocalDirection(s.North()); }), {"Local North", "Norte local"}},
        {both([](const GUIStringSet& s) { return s.ObjectCount("Ball", 3); }), {"Ball (3)", "Ball (3)"}},
        {both([](const GUIStringSet& s) { return s.SensorName("Touch"); }), {"Touch Sensor", "Sensor Touch"}},
        {both([](const GUIStringSet& s) { return s.BehaviorName("Move"); }), {"Move Behavior", "Move"}},
        {both([](const GUIStringSet& s) { return s.TargetEntity(s.EntityRefSelf()); }),
         {"Target:  Self", "Alvo:  Próprio"}},
        {both([](const GUIStringSet& s) { return s.ChangeProperty("Sky"); }), {"Change Sky", "Alterar Sky"}},
        {both([](const GUIStringSet& s) { return s.SelectProperty("Sky"); }), {"Select Sky", "Selecione Sky"}},
        {both([](const GUIStringSet& s) { return s.TutorialWorldName(s.TutorialIntro()); }),
         {"Tutorial - Introduction", "Tutorial - Introdução"}},
        {both([](const GUIStringSet& s) { return s.DemoWorldName(s.DemoDoors()); }), {"Demo - Doors", "Demo - Portas"}},
        {both([](const GUIStringSet& s) { return s.TutorialPull(s.TutorialAxisY()); }),
         {"<i>Pull the Green arrow towards the center of the room to pull the block out.</i>",
          "<i>Puxe a seta Verde em direção ao centro da sala para puxar o bloco para fora.</i>"}},
        {both([](const GUIStringSet& s) { return s.TutorialPushHint(s.TutorialAxisY()); }),
         {"<i>(hint: use the Green arrow)</i>", "<i>(dica: use a seta Verde)</i>"}},
    };
    for (const auto& [got, want] : cases) {
        EXPECT_EQ(got.english, want.english);
        EXPECT_EQ(got.portuguese, want.portuguese);
    }
}

TEST(TextSet, UntitledWorldNamesHaveFixedWidthFieldsInEveryLanguage) {
    std::tm morning{};
    // tm_year counts from 1900 and tm_mon from 0, so 126 and 0 mean January 2026. One-digit values
    // show the padding: 7, 3 and 9 become 070309.
    morning.tm_year = 2026 - 1900, morning.tm_mon = 0, morning.tm_mday = 5;
    morning.tm_hour = 7, morning.tm_min = 3, morning.tm_sec = 9;
    std::tm evening = morning;
    // An hour past noon shows the 24-hour clock: 23, not 11.
    evening.tm_hour = 23, evening.tm_min = 59, evening.tm_sec = 58;
    EXPECT_EQ(GUIStringSet().UntitledWorldName(morning), "Untitled 2026-01-05 070309");
    EXPECT_EQ(GUIStringSet().UntitledWorldName(evening), "Untitled 2026-01-05 235958");
    // Portuguese keeps the English word here, so names have the same form in either language.
    EXPECT_EQ(PortugueseStrings().UntitledWorldName(morning), "Untitled 2026-01-05 070309");
}

TEST(TextSet, AboutBoxJoinsItsPartsInOrder) {
    const GUIStringSet en;
    // The capital words are markers that are easy to find in the result. The empty third argument
    // is the donation paragraph.
    std::string about = en.AboutMessage("1.4.0", "2.0", "", "CREDITS", "ASSETS", "DEBUG");
    EXPECT_TRUE(about.starts_with("<i>Version 1.4.0</i>\r\n<i>"));
    EXPECT_NE(about.find(" 2.0</i>\r\n\r\n"), std::string::npos);
    // Without a donation paragraph the links follow the empty line after the rights notice.
    size_t links = about.find("You can use the other buttons in the menu");
    // Must stop the test on failure: the substr below would get a start far past the end and
    // throw.
    ASSERT_NE(links, std::string::npos);
    EXPECT_EQ(about.substr(links - 4, 4), "\r\n\r\n");
    // ASSETS comes out before CREDITS although it is passed after it; swapping the two arguments
    // would still compile.
    EXPECT_TRUE(
        about.ends_with("<b>Sources:</b>\r\n\r\nASSETS\r\nCREDITS\r\n----------\r\n\r\n"
                        "<b>System Info:</b>\r\nDEBUG"));
    // A donation paragraph goes between the notice and the links, and the Portuguese set keeps
    // the English box.
    std::string withDonate = en.AboutMessage("1.4.0", "2.0", en.DonateMessage(), "", "", "");
    // Nothing is inserted between paragraph and links, so the donation text has to bring its own
    // closing line break.
    EXPECT_NE(withDonate.find(std::string(en.DonateMessage()) + "You can use"), std::string::npos);
    EXPECT_EQ(PortugueseStrings().AboutMessage("1.4.0", "2.0", "", "CREDITS", "ASSETS", "DEBUG"), about);
}

}  // namespace
}  // namespace zx
