// The about box credits what the app is really made with: every library and font by name, each
// with the version in use.
#include <regex>
#include <sstream>

#include <gtest/gtest.h>

#include "engine/gui/Fonts.h"
#include "screens/MenuOverflowGUI.h"

namespace zx {
namespace {

/// The bullet lines of a credits paragraph, after its header.
std::vector<std::string> Lines(const std::string& credits, const std::string& header) {
    EXPECT_TRUE(credits.starts_with("<b>" + header + "</b>\r\n")) << credits;
    std::vector<std::string> lines;
    EXPECT_TRUE(credits.ends_with("\r\n"));
    std::istringstream in(credits.substr(credits.find('\n') + 1));
    for (std::string line; std::getline(in, line);) {
        EXPECT_TRUE(line.ends_with('\r')) << line;
        lines.push_back(line.substr(0, line.size() - 1));
    }
    return lines;
}

TEST(About, CreditsEveryLibraryAndFontWithItsVersion) {
    const std::regex named("\u2022  [^ ].* [0-9]+(\\.[0-9]+)*[a-z0-9.]*");
    std::string libraries = MenuOverflowGUI::LibraryCredits();
    std::vector<std::string> lines = Lines(libraries, "Libraries:");
    for (const std::string& line : lines) EXPECT_TRUE(std::regex_match(line, named)) << line;
    for (const char* library : {"FreeType ", "HarfBuzz ", "SDL ", "Bullet Physics ", "OpenAL Soft "})
        EXPECT_NE(libraries.find(library), std::string::npos) << library;
    EXPECT_EQ(libraries.find("FreeType 0.0.0"), std::string::npos);

    if (!gui::FontSet::Shared().HasText()) GTEST_SKIP() << "no fonts on this machine";
    std::string fonts = MenuOverflowGUI::FontCredits();
    for (const std::string& line : Lines(fonts, "Fonts:")) EXPECT_TRUE(std::regex_match(line, named)) << line;
    EXPECT_NE(fonts.find("Roboto "), std::string::npos) << fonts;
}

}  // namespace
}  // namespace zx
