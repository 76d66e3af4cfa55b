// The whole app through its driver, as the journeys use it: a world folder of the test's own, and
// commands that must succeed.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "Driver.h"

namespace zx {

class AppJourney : public ::testing::Test {
protected:
    void SetUp() override {
        const char* tmp = std::getenv("ZUMBRIX_TEST_TMP");
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        folder = std::filesystem::path(tmp ? tmp : std::filesystem::temp_directory_path().string()) /
                 (std::string(info->test_suite_name()) + "-" + info->name());
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        drive::DriverOptions options;
        options.dataFolder = folder;
        options.resources = ZUMBRIX_RESOURCES;
        driver = std::make_unique<drive::Driver>(options);
    }
    void TearDown() override {
        driver.reset();
        std::filesystem::remove_all(folder);
    }

    /// Carries out a command that must succeed, and returns its answer.
    nlohmann::json Do(const std::string& command) {
        nlohmann::json answer = nlohmann::json::parse(driver->Execute(command));
        EXPECT_TRUE(answer["ok"].get<bool>()) << command << ": " << answer.dump();
        return answer;
    }
    nlohmann::json State() { return Do("state"); }
    std::string SceneName() { return State()["scene"]; }

    /// The world folder, emptied before the test and removed after it.
    std::filesystem::path folder;
    std::unique_ptr<drive::Driver> driver;
};

}  // namespace zx
