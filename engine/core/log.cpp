/*
 * Sends log lines to stderr and to registered sinks, all held in one shared state. The level
 * helpers go through Write, and LogCapture is a sink that stores lines for later checks.
 */
#include "engine/core/log.h"

#include <cstdio>
#include <map>

namespace engine {
namespace {
struct LogState {
    std::map<int, Log::Sink> sinks;
    int next = 1;
    bool echo = true;
    bool writing = false;
};
LogState& State() {
    static LogState state;
    return state;
}
const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "log";
}
}  // namespace

namespace Log {
void Write(LogLevel level, std::string_view text) {
    LogState& s = State();
    // The length is passed explicitly because a string_view need not end in a zero.
    if (s.echo) std::fprintf(stderr, "[%s] %.*s\n", Prefix(level), static_cast<int>(text.size()), text.data());
    // A line logged from inside a sink is still echoed to stderr, but reaches no sink.
    if (s.writing) return;  // a sink that logs must not loop
    s.writing = true;
    LogLine line{level, std::string(text)};
    for (auto& [id, sink] : s.sinks) {
        try {
            sink(line);
        } catch (...) {
        }
    }
    s.writing = false;
}
void Info(std::string_view text) { Write(LogLevel::Info, text); }
void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
void Error(std::string_view text) { Write(LogLevel::Error, text); }
int AddSink(Sink sink) {
    LogState& s = State();
    // Ids count upward and aren't reused, so an old id can't remove a newer sink.
    int id = s.next++;
    s.sinks.emplace(id, std::move(sink));
    return id;
}
void RemoveSink(int id) { State().sinks.erase(id); }
void SetEchoToStderr(bool echo) { State().echo = echo; }
}  // namespace Log

LogCapture::LogCapture() {
    // The sink holds this object's address, which is why captures can't be copied and the
    // destructor must remove it.
    id_ = Log::AddSink([this](const LogLine& line) { lines_.push_back(line); });
}
LogCapture::~LogCapture() { Log::RemoveSink(id_); }
bool LogCapture::Contains(std::string_view fragment) const {
    for (const auto& l : lines_)
        if (l.text.find(fragment) != std::string::npos) return true;
    return false;
}
bool LogCapture::Contains(LogLevel level, std::string_view fragment) const {
    for (const auto& l : lines_)
        if (l.level == level && l.text.find(fragment) != std::string::npos) return true;
    return false;
}
int LogCapture::Count(LogLevel level) const {
    int n = 0;
    for (const auto& l : lines_)
        if (l.level == level) ++n;
    return n;
}

}  // namespace engine
