/*
 * Checks that resources are read by plain relative paths under a root folder and that other paths
 * are refused.
 */
#include <gtest/gtest.h>

#include "engine/scene/Resources.h"

namespace zx {
namespace {

TEST(Resources, ReadsRelativePathsAndRefusesThoseThatClimbOut) {
    // The process id keeps test runs at the same time out of each other's folder.
    auto root = std::filesystem::temp_directory_path() / ("zx-res-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "Templates");
    WriteTextFile(root / "Templates/indoor.txt", "room");
    Resources r(root);
    EXPECT_TRUE(r.Exists("Templates/indoor.txt"));
    EXPECT_EQ(r.Read("Templates/indoor.txt"), (Bytes{'r', 'o', 'o', 'm'}));
    // Exists answers false for these while Read throws, as it does for a missing file.
    for (const char* bad : {"", "/etc/passwd", "../x", "Templates/../../x", "Templates//indoor.txt", "./x", "a\\b"}) {
        EXPECT_FALSE(r.Exists(bad)) << bad;
        EXPECT_THROW(r.Read(bad), IoError) << bad;
    }
    EXPECT_THROW(r.Read("Templates/missing"), IoError);
    std::filesystem::remove_all(root);
}

}  // namespace
}  // namespace zx
