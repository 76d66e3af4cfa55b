/*
 * Cuts config text into trimmed, numbered lines, and a line into its command, words and numbers.
 * ConfigParser::Parse drives it: ForEachLine hands over a line, SplitCommand divides it, and the
 * caller's handler can then use SplitWords and ParseFloat on the arguments. An exception from the
 * callback ends the walk at that line.
 */
#include "world/pack/ConfigParser.h"

#include <charconv>
#include <cmath>

namespace zx::pack {

ConfigException::ConfigException(const std::string& message, int line)
    : std::runtime_error("Error on line " + std::to_string(line) + ": " + message) {}

ConfigException::ConfigException(const std::string& message) : std::runtime_error(message) {}

ConfigException ConfigException::FromError(const std::exception& cause, int line) {
    // The cause's own text goes into Cause(), so what() gives just the line number.
    return ConfigException("Exception while reading line " + std::to_string(line), cause.what());
}

static bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

static std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return s;
}

std::vector<std::string> SplitWords(std::string_view args) {
    std::vector<std::string> words;
    size_t i = 0;
    while (i < args.size()) {
        while (i < args.size() && IsBlank(args[i])) i++;
        size_t start = i;
        while (i < args.size() && !IsBlank(args[i])) i++;
        if (i > start) words.emplace_back(args.substr(start, i - start));
    }
    return words;
}

float ParseFloat(std::string_view s) {
    s = Trim(s);
    // from_chars accepts a minus sign but no leading plus, so "+0.5" has to lose its plus first.
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    float v = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // The whole word must be used up: "1.5x" stops at the x and throws.
    if (s.empty() || ec != std::errc() || p != s.data() + s.size())
        throw std::invalid_argument("Not a number: \"" + std::string(s) + "\"");
    return v;
}

void detail::ForEachLine(std::string_view text, const std::function<void(std::string_view, int)>& line) {
    int lineNum = 0;
    size_t pos = 0;
    while (pos < text.size()) {
        size_t end = text.find('\n', pos);
        std::string_view raw = text.substr(pos, end == std::string_view::npos ? std::string_view::npos : end - pos);
        pos = end == std::string_view::npos ? text.size() : end + 1;
        ++lineNum;
        if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);
        std::string_view trimmed = Trim(raw);
        if (trimmed.empty() || trimmed.front() == '#') continue;
        line(trimmed, lineNum);
    }
}

void detail::SplitCommand(std::string_view line, std::string& command, std::string& args) {
    size_t blank = 0;
    while (blank < line.size() && !IsBlank(line[blank])) blank++;
    command.assign(line.substr(0, blank));
    args.assign(Trim(line.substr(blank)));
}

}  // namespace zx::pack
