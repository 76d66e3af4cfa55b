// Preferences kept in one small text file, a "key<TAB>value" line each. A damaged file reads as
// empty; a save replaces the file atomically.
#pragma once

#include <map>

#include "platform/Platform.h"

namespace zx::desktop {

class FilePreferences final : public platform::Preferences {
public:
    explicit FilePreferences(std::filesystem::path file);

    std::optional<std::string> GetString(const std::string& key) const override;
    void SetString(const std::string& key, const std::string& value) override;
    std::optional<int> GetInt(const std::string& key) const override;
    void SetInt(const std::string& key, int value) override;
    void Delete(const std::string& key) override;
    void Save() override;

private:
    std::filesystem::path file_;
    std::map<std::string, std::string> values_;
    bool dirty_ = false;
};

}  // namespace zx::desktop
