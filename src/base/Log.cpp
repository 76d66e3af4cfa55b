/*
 * Holds one process-wide sink that LogLine looks up on every call, so SetLogSink takes effect from
 * the next line.
 */
#include "base/Log.h"

#include <cstdio>

namespace zx {

static LogSink& Sink() {
    static LogSink sink;
    return sink;
}

LogSink SetLogSink(LogSink sink) {
    LogSink old = std::move(Sink());
    Sink() = std::move(sink);
    return old;
}

void LogLine(LogLevel level, std::string_view text) {
    if (Sink()) return Sink()(level, text);
    const char* prefix = level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
    // A string_view need not end in a null, so the length is passed.
    std::fprintf(stderr, "%s%.*s\n", prefix, int(text.size()), text.data());
}

}  // namespace zx
