#pragma once
// The promotion library's logger. Information lines appear only while the debug switch is on;
// print lines, warnings and errors are always written. Each line carries the real time.

#include <string>
#include <string_view>

namespace PromotSystem {

class PromotDebug {
public:
    static constexpr const char* WaitForLastOneRequest = "Wait For Last One Request";
    static constexpr const char* HasDisablePromot = "Has Disable Promot";
    static constexpr const char* HasReachTheEnd = "Has Reach The End";

    static bool showDebugLog() { return showDebugLog_; }
    static void SetDebug(bool flag) { showDebugLog_ = flag; }

    static void Log(std::string_view message);
    static void PrintMessage(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);
    static void LogToDoTestInfo(std::string_view message);
    // "PromotSystem:\t<message> -> Time:<seconds>"
    static std::string AppendInfo(std::string_view message);

private:
    static inline bool showDebugLog_ = false;
};

}  // namespace PromotSystem
