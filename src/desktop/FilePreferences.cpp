/*
 * Loads the file into a map once, at construction, answers all reads from that map and writes the
 * whole map back on Save. Setters only change memory and mark it dirty, so changes not followed by
 * a Save are lost with the object. Integers pass through the string methods as decimal text.
 */
#include "desktop/FilePreferences.h"

#include <charconv>

#include "base/File.h"
#include "base/Log.h"

namespace zx::desktop {

static constexpr std::string_view kHeader = "zumbrix preferences 1\n";

// A raw tab or newline inside a key or value would be read back as a separator, so each becomes a
// backslash and a letter. The backslash itself is doubled, which lets Unescape tell a real one
// from an escape.
static std::string Escape(std::string_view s) {
    std::string out;
    for (char c : s) {
        if (c == '\\')
            out += "\\\\";
        else if (c == '\n')
            out += "\\n";
        else if (c == '\t')
            out += "\\t";
        else
            out += c;
    }
    return out;
}

static std::optional<std::string> Unescape(std::string_view s) {
    std::string out;
    for (size_t i = 0; i < s.size(); i++) {
        if (s[i] != '\\') {
            out += s[i];
            continue;
        }
        // Steps onto the character after the backslash; a backslash at the very end has none, and
        // the whole string is refused.
        if (++i == s.size()) return std::nullopt;
        if (s[i] == 'n')
            out += '\n';
        else if (s[i] == 't')
            out += '\t';
        else if (s[i] == '\\')
            out += '\\';
        else
            return std::nullopt;
    }
    return out;
}

FilePreferences::FilePreferences(std::filesystem::path file) : file_(std::move(file)) {
    std::error_code ec;
    if (!std::filesystem::exists(file_, ec)) return;
    try {
        std::string text = ReadTextFile(file_, 1 << 20);
        if (!text.starts_with(kHeader)) throw IoError("unknown format");
        // Filled apart from values_, so that a bad line halfway down leaves the preferences empty
        // and not half loaded.
        std::map<std::string, std::string> values;
        size_t pos = kHeader.size();
        while (pos < text.size()) {
            size_t end = text.find('\n', pos);
            if (end == std::string::npos) throw IoError("unterminated line");
            std::string_view line(text.data() + pos, end - pos);
            size_t tab = line.find('\t');
            if (tab == std::string_view::npos) throw IoError("line without a value");
            auto key = Unescape(line.substr(0, tab));
            auto value = Unescape(line.substr(tab + 1));
            if (!key || !value) throw IoError("bad escape");
            // When a key occurs twice, the later line wins.
            values[*key] = *value;
            pos = end + 1;
        }
        values_ = std::move(values);
    } catch (const std::exception& e) {
        LogWarning("Preferences in {} are damaged and read as empty ({})", file_.string(), e.what());
    }
}

std::optional<std::string> FilePreferences::GetString(const std::string& key) const {
    auto it = values_.find(key);
    return it == values_.end() ? std::nullopt : std::optional(it->second);
}

void FilePreferences::SetString(const std::string& key, const std::string& value) {
    values_[key] = value;
    dirty_ = true;
}

std::optional<int> FilePreferences::GetInt(const std::string& key) const {
    auto s = GetString(key);
    int v = 0;
    if (!s) return std::nullopt;
    // The whole string must be a number that fits an int: "12" gives 12, while "12px", an empty
    // string or a number out of range gives no value, just like a missing key.
    auto [p, ec] = std::from_chars(s->data(), s->data() + s->size(), v);
    if (ec != std::errc() || p != s->data() + s->size()) return std::nullopt;
    return v;
}

void FilePreferences::SetInt(const std::string& key, int value) {
    SetString(key, std::to_string(value));
}

void FilePreferences::Delete(const std::string& key) {
    dirty_ |= values_.erase(key) > 0;
}

void FilePreferences::Save() {
    if (!dirty_) return;
    std::string text(kHeader);
    for (auto& [k, v] : values_) text += Escape(k) + '\t' + Escape(v) + '\n';
    try {
        std::filesystem::create_directories(file_.parent_path());
        WriteFileAtomically(file_, std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
        // Reached only when the write did not throw, so after a failure the next Save tries again.
        dirty_ = false;
    } catch (const std::exception& e) {
        LogError("Cannot save preferences: {}", e.what());
    }
}

}  // namespace zx::desktop
