// The pack config language: one command per line, "#" comments, and lines that are exactly "{"
// or "}" saving and restoring the parser's state. Lines count from 1, blank ones included.
#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace zx::pack {

/// A failed parse. Its text is "Error on line N: message", the message alone, or
/// "Exception while reading line N" when another error caused it.
class ConfigException : public std::runtime_error {
public:
    ConfigException(const std::string& message, int line);
    explicit ConfigException(const std::string& message);
    /// Wraps another failure raised while reading `line`.
    static ConfigException FromError(const std::exception& cause, int line);

    const std::string& Cause() const { return cause_; }

private:
    ConfigException(const std::string& text, std::string cause) : std::runtime_error(text), cause_(std::move(cause)) {}
    std::string cause_;
};

/// Splits at blanks and tabs, dropping empty pieces.
std::vector<std::string> SplitWords(std::string_view args);
/// Reads a float with a point as the decimal separator, whatever the locale; throws on junk.
float ParseFloat(std::string_view s);

/// A parser whose state is a value of type T, copied onto a stack at "{" and restored at "}".
template <class T>
class ConfigParser {
public:
    using ParseLineFn =
        std::function<void(ConfigParser&, const std::string& command, const std::string& args, int lineNum)>;

    T state{};
    std::vector<T> stateStack;

    void Parse(std::string_view text, const ParseLineFn& parseLine);
};

namespace detail {
/// Walks the lines of a config file: calls `line(trimmed, lineNum)` for each line that is not blank.
void ForEachLine(std::string_view text, const std::function<void(std::string_view, int)>& line);
void SplitCommand(std::string_view line, std::string& command, std::string& args);
}  // namespace detail

template <class T>
void ConfigParser<T>::Parse(std::string_view text, const ParseLineFn& parseLine) {
    size_t depthAtStart = stateStack.size();
    detail::ForEachLine(text, [&](std::string_view line, int lineNum) {
        if (line == "{") {
            stateStack.push_back(state);
        } else if (line == "}") {
            if (stateStack.empty()) throw ConfigException("Too many closing braces", lineNum);
            state = std::move(stateStack.back());
            stateStack.pop_back();
        } else {
            std::string command, args;
            detail::SplitCommand(line, command, args);
            try {
                parseLine(*this, command, args, lineNum);
            } catch (const ConfigException&) {
                throw;
            } catch (const std::exception& e) {
                throw ConfigException::FromError(e, lineNum);
            }
        }
    });
    if (stateStack.size() != depthAtStart) throw ConfigException("Mismatched braces");
}

}  // namespace zx::pack
