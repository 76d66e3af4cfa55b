// One running app per data folder, since saves share a temporary name. The first process owns a
// private socket named after the folder; a later one hands its file over that socket and exits.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace zx::desktop {

class SingleInstance {
public:
    /// Claims the data folder. Returns none when another process already has it; then `file`,
    /// if any, has been handed to that process.
    static std::optional<SingleInstance> Claim(const std::filesystem::path& dataFolder,
                                               const std::optional<std::filesystem::path>& file);

    SingleInstance(SingleInstance&& o) noexcept;
    SingleInstance& operator=(SingleInstance&& o) noexcept;
    ~SingleInstance();

    /// Files that later starts handed over since the last call. Never blocks.
    std::vector<std::filesystem::path> Poll();

private:
    explicit SingleInstance(int listener) : listener_(listener) {}
    int listener_ = -1;
};

}  // namespace zx::desktop
