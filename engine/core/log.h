#pragma once
// Log lines with a level, written to stderr and to any sink a test or tool adds.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

namespace Log {
void Info(std::string_view text);
void Warning(std::string_view text);
void Error(std::string_view text);
void Write(LogLevel level, std::string_view text);

using Sink = std::function<void(const LogLine&)>;
int AddSink(Sink sink);
void RemoveSink(int id);
// Keeps stderr quiet (tests that expect errors); sinks still receive every line.
void SetEchoToStderr(bool echo);
}  // namespace Log

// Collects every line written while it lives.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogLine>& Lines() const { return lines_; }
    bool Contains(std::string_view fragment) const;
    bool Contains(LogLevel level, std::string_view fragment) const;
    int Count(LogLevel level) const;
    void Clear() { lines_.clear(); }

private:
    int id_;
    std::vector<LogLine> lines_;
};

}  // namespace engine
