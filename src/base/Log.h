// The engine's log: plain text at three levels. Goes to standard error unless a sink is set.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include <fmt/format.h>

namespace zx {

enum class LogLevel { Message, Warning, Error };

using LogSink = std::function<void(LogLevel, std::string_view)>;

/// Replaces where log lines go; an empty sink restores standard error. Returns the old sink.
LogSink SetLogSink(LogSink sink);
void LogLine(LogLevel level, std::string_view text);

template <class... A>
void LogMessage(fmt::format_string<A...> f, A&&... args) {
    LogLine(LogLevel::Message, fmt::format(f, std::forward<A>(args)...));
}
template <class... A>
void LogWarning(fmt::format_string<A...> f, A&&... args) {
    LogLine(LogLevel::Warning, fmt::format(f, std::forward<A>(args)...));
}
template <class... A>
void LogError(fmt::format_string<A...> f, A&&... args) {
    LogLine(LogLevel::Error, fmt::format(f, std::forward<A>(args)...));
}

}  // namespace zx
