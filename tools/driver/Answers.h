// How commands answer: one line of JSON, and the error that refuses a command.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace zx::drive {

/// Refuses a command; its text becomes the answer's "error".
struct CommandError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// One line of JSON; text that is not UTF-8 is replaced rather than thrown on.
inline std::string Dump(const nlohmann::json& j) {
    return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

inline std::string Ok(nlohmann::json extra = nlohmann::json::object()) {
    extra["ok"] = true;
    return Dump(extra);
}

inline void Expect(const std::vector<std::string>& args, size_t min, size_t max, const char* usage) {
    if (args.size() < min || args.size() > max) throw CommandError(std::string("usage: ") + usage);
}

}  // namespace zx::drive
