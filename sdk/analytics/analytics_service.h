#pragma once
// The stand-in analytics service. Everything it is told (events with their parameter, user id,
// user properties, the session timeout, collection on or off) is appended at once, flushed, as
// one JSON line to "analytics.jsonl" in the data folder, with the real time since start, the wall
// clock and the session number; a session ends after the timeout without events (30 min).

#include <functional>
#include <string>
#include <string_view>

namespace sdk::analytics {

enum class DependencyStatus { Available, UnavailableDisabled, UnavailableInvalid, UnavailableMissing, UnavailableOther };
std::string_view StatusName(DependencyStatus status);

class AnalyticsService {
public:
    static constexpr const char* kUserPropertySignUpMethod = "sign_up_method";
    static constexpr double kDefaultSessionTimeout = 30 * 60;

    // Checks on a worker thread that the service can record (its data folder is writable), then
    // hands the status to the main loop, where 'onDone' runs.
    static void CheckDependenciesAsync(std::function<void(DependencyStatus)> onDone);
    // Waits for a check still running (end of a session, tests).
    static void JoinCheck();

    static void SetAnalyticsCollectionEnabled(bool enabled);
    static bool collectionEnabled();
    static void SetUserProperty(const std::string& name, const std::string& value);
    static void SetUserId(const std::string& id);
    static void SetSessionTimeoutDuration(double seconds);

    static void LogEvent(const std::string& name);
    static void LogEvent(const std::string& name, const std::string& parameterName, long long parameterValue);

    static std::string LogPath();
    static int session();
};

}  // namespace sdk::analytics
