// A fresh world folder for one test, removed afterwards.
#pragma once

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "base/File.h"
#include "files/SelectedWorld.h"
#include "files/WorldFiles.h"

namespace zx::testing {

class WorldFolder {
public:
    /// Where the tests' folders lie.
    static std::filesystem::path Base() {
        const char* tmp = std::getenv("ZUMBRIX_TEST_TMP");
        return tmp ? tmp : std::filesystem::temp_directory_path();
    }
    /// A path beside the folder, of this test alone: for files from outside the world folder.
    static std::filesystem::path Outside(const std::string& fileName) {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        return Base() / (std::string("outside-") + info->test_suite_name() + "-" + info->name() + "-" + fileName);
    }

    WorldFolder() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        path = Base() / (std::string("worlds-") + info->test_suite_name() + "-" + info->name());
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
        WorldFiles::SetWorldsDirectory(path);
        SelectedWorld::Reset();
    }
    ~WorldFolder() {
        WorldFiles::SetWorldsDirectory({});
        SelectedWorld::Reset();
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }

    /// Writes a file in the folder, `age` seconds old.
    std::filesystem::path Put(const std::string& fileName, const std::string& content = "world", int age = 0) {
        std::filesystem::path p = path / fileName;
        WriteTextFile(p, content);
        std::filesystem::last_write_time(p, std::filesystem::file_time_type::clock::now() - std::chrono::seconds(age));
        return p;
    }
    bool Has(const std::string& fileName) const { return std::filesystem::exists(path / fileName); }
    std::string Read(const std::string& fileName) const { return ReadTextFile(path / fileName); }

    std::filesystem::path path;
};

}  // namespace zx::testing
