#pragma once
// The long-lived object that starts the analytics service: at its first frame it has the
// service check its dependencies and, when they are there, switches collection on with the user
// id, the sign-up property and the session timeout. It also sends the events held back in the
// application's first seconds, at their time in real time.

#include <string>
#include <vector>

#include "engine/core/core.h"
#include "sdk/analytics/analytics_service.h"

class AnalyticsSington : public engine::Component {
    ENGINE_COMPONENT(AnalyticsSington)
public:
    static constexpr double kSessionTimeoutSeconds = 30 * 60;

    // The one that exists, or a new object of that name that survives scene loads.
    static AnalyticsSington* Sington();

    sdk::analytics::DependencyStatus dependencyStatus = sdk::analytics::DependencyStatus::UnavailableOther;
    bool analyticsInitialized = false;
    // Settings: "analytics-settings.json" in the data folder ({"userId": ..., "signUpMethod": ...}).
    std::string userId = "uber_user_510";
    std::string signUpMethod = "Google";

    void InitializeAnalytics();
    // Sends the cleaned event once the real time since start reaches 'at'.
    void SendLater(double at, const std::string& name, const std::string& parameterName, long long value);
    std::size_t heldBack() const { return held_.size(); }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    struct Held {
        double at;
        std::string name, parameterName;
        long long value;
    };
    void ReadSettings();
    std::vector<Held> held_;
};
