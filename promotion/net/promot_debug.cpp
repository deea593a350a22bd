/*
 * Every line goes through AppendInfo, which adds the library tag and the seconds since startup,
 * and is then passed to the engine log at the matching level.
 */
#include "promotion/net/promot_debug.h"

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

namespace PromotSystem {

std::string PromotDebug::AppendInfo(std::string_view message) {
    return "PromotSystem:\t" + std::string(message) + " -> Time:" +
           engine::ToText(engine::Time::realtimeSinceStartup());
}

// The switch is tested before AppendInfo, so a muted line costs no text building.
void PromotDebug::Log(std::string_view message) {
    if (showDebugLog_) engine::Log::Info(AppendInfo(message));
}
void PromotDebug::PrintMessage(std::string_view message) { engine::Log::Info(AppendInfo(message)); }
void PromotDebug::LogWarning(std::string_view message) { engine::Log::Warning(AppendInfo(message)); }
void PromotDebug::LogError(std::string_view message) { engine::Log::Error(AppendInfo(message)); }
// Written at warning level whatever the debug switch says.
void PromotDebug::LogToDoTestInfo(std::string_view message) {
    engine::Log::Warning(AppendInfo(" <- todo test log -> " + std::string(message)));
}

}  // namespace PromotSystem
