/*
 * Records analytics calls as JSON lines in a local file and numbers the sessions they fall into.
 * The recording calls build a line and hand it to Append, which settles the session, stamps the
 * line and writes it before returning. The dependency check is the only work off the calling
 * thread; its result comes back through the main loop queue. Shutdown joins that thread before the
 * state is reset.
 */
#include "sdk/analytics/analytics_service.h"

#include <filesystem>
#include <fstream>
#include <mutex>
#include <thread>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/wall_clock.h"
#include "engine/runtime/application.h"
#include "engine/runtime/engine_loop.h"
#include "engine/runtime/main_loop_queue.h"

namespace sdk::analytics {
namespace {
struct Service {
    bool collecting = false;
    double sessionTimeout = AnalyticsService::kDefaultSessionTimeout;
    // 0 means that nothing has been recorded yet; the first line starts session 1.
    int session = 0;
    double lastActivity = 0;
};
Service& S() {
    static Service s;
    return s;
}
// Holds the one worker thread. It must be joined before it is assigned again or destroyed, since
// std::thread ends the program if it is still joinable then.
std::thread& Check() {
    static std::thread t;
    return t;
}

[[maybe_unused]] const int kForget =
    engine::EngineLoop::AddHook(engine::EngineLoop::HookPoint::Shutdown, [](const engine::EngineLoop::HookContext&) {
        AnalyticsService::JoinCheck();
        S() = Service();
    });

void Append(nlohmann::json line) {
    Service& s = S();
    double now = engine::Time::realtimeSinceStartup();
    // Any recorded line counts as activity, not just events. With the timeout at 1800 and the last
    // line at 100, a line at 1900 stays in the session and one at 1901 starts the next.
    if (s.session == 0 || now - s.lastActivity > s.sessionTimeout) ++s.session;
    s.lastActivity = now;
    line["time"] = now;
    line["wall"] = engine::WallClock::EpochSeconds();
    line["session"] = s.session;
    std::ofstream out(AnalyticsService::LogPath(), std::ios::app);
    out << line.dump() << '\n' << std::flush;
    // Tested after the flush, so a failed open and a failed write both end up here; the line is
    // then lost, but the session count has already moved on.
    if (!out) engine::Log::Error("Analytics: cannot write " + AnalyticsService::LogPath());
}
}  // namespace

std::string_view StatusName(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available: return "Available";
        case DependencyStatus::UnavailableDisabled: return "UnavailableDisabled";
        case DependencyStatus::UnavailableInvalid: return "UnavailableInvalid";
        case DependencyStatus::UnavailableMissing: return "UnavailableMissing";
        case DependencyStatus::UnavailableOther: return "UnavailableOther";
    }
    // Reached only by a value outside the enumerators, such as one cast from an integer.
    return "UnavailableOther";
}

void AnalyticsService::CheckDependenciesAsync(std::function<void(DependencyStatus)> onDone) {
    // A second call blocks until the first check has finished, which leaves the thread free to be
    // assigned.
    JoinCheck();
    // The path is fetched on the calling thread and copied into the worker, which then makes no
    // call to Application.
    std::string folder = engine::Application::persistentDataPath();
    Check() = std::thread([folder, onDone = std::move(onDone)] {
        // Takes the error as a value: an exception leaving the thread's function would end the
        // program.
        std::error_code ec;
        auto status = std::filesystem::status(folder, ec);
        DependencyStatus result = DependencyStatus::Available;
        if (ec || !std::filesystem::is_directory(status))
            result = DependencyStatus::UnavailableMissing;
        else if ((status.permissions() & std::filesystem::perms::owner_write) == std::filesystem::perms::none)
            result = DependencyStatus::UnavailableInvalid;
        engine::MainLoopQueue::Post([onDone, result] {
            if (onDone) onDone(result);
        });
    });
}

void AnalyticsService::JoinCheck() {
    // Waits for the worker, not for 'onDone', which may still be queued when this returns.
    if (Check().joinable()) Check().join();
}

void AnalyticsService::SetAnalyticsCollectionEnabled(bool enabled) {
    // Switching collection off doesn't stop the writing: events are still appended, marked
    // "collected": false.
    S().collecting = enabled;
    Append({{"kind", "collection"}, {"enabled", enabled}});
}

bool AnalyticsService::collectionEnabled() { return S().collecting; }

void AnalyticsService::SetUserProperty(const std::string& name, const std::string& value) {
    Append({{"kind", "userProperty"}, {"name", name}, {"value", value}});
}

void AnalyticsService::SetUserId(const std::string& id) { Append({{"kind", "userId"}, {"id", id}}); }

void AnalyticsService::SetSessionTimeoutDuration(double seconds) {
    // Set before the line is appended, so the new timeout already judges that line: going from
    // 1800 to 60 after five quiet minutes starts a new session with it.
    S().sessionTimeout = seconds;
    Append({{"kind", "sessionTimeout"}, {"seconds", seconds}});
}

void AnalyticsService::LogEvent(const std::string& name) {
    Append({{"kind", "event"}, {"name", name}, {"collected", S().collecting}});
}

void AnalyticsService::LogEvent(const std::string& name, const std::string& parameterName, long long parameterValue) {
    Append({{"kind", "event"},
            {"name", name},
            {"parameter", parameterName},
            {"value", parameterValue},
            {"collected", S().collecting}});
}

std::string AnalyticsService::LogPath() {
    return (std::filesystem::path(engine::Application::persistentDataPath()) / "analytics.jsonl").string();
}

int AnalyticsService::session() { return S().session; }

}  // namespace sdk::analytics
