/*
 * Keeps one AnalyticsSington current, starts the analytics service from it and releases held
 * events. Sington, Awake, Update and OnDestroy share the handle in Current. Start reads the
 * settings and asks for the dependency check, whose answer may lead to InitializeAnalytics;
 * independently of that answer, Update goes through the held list.
 */
#include "services/analytics_sington.h"

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/runtime/application.h"
#include "services/analytics_event.h"

using sdk::analytics::AnalyticsService;
using sdk::analytics::DependencyStatus;

ENGINE_REGISTER_COMPONENT(AnalyticsSington, "AnalyticsSington", engine::Component)

namespace {
engine::Handle<AnalyticsSington>& Current() {
    static engine::Handle<AnalyticsSington> current;
    return current;
}
}  // namespace

AnalyticsSington* AnalyticsSington::Sington() {
    if (Current()) return Current().Get();
    engine::GameObject* go = engine::GameObject::Create("AnalyticsSington");
    engine::DontDestroyOnLoad(go);
    AnalyticsSington* made = go->AddComponent<AnalyticsSington>();
    Current() = engine::Handle<AnalyticsSington>(made);
    return made;
}

void AnalyticsSington::Awake() {
    // The first one stays current; a later duplicate does not replace it.
    if (!Current()) Current() = engine::Handle<AnalyticsSington>(this);
}

void AnalyticsSington::OnDestroy() {
    // A duplicate that goes away must not clear the handle of the current one.
    if (Current().Get() == this) Current() = {};
}

void AnalyticsSington::Start() {
    // Comes before the check because InitializeAnalytics hands userId and signUpMethod to the
    // service.
    ReadSettings();
    // The answer may come after the object is gone; the handle then gives null and the callback
    // ends, where a captured 'this' would dangle.
    engine::Handle<AnalyticsSington> self(this);
    AnalyticsService::CheckDependenciesAsync([self](DependencyStatus status) {
        AnalyticsSington* me = self.Get();
        if (!me) return;
        me->dependencyStatus = status;
        if (status == DependencyStatus::Available)
            me->InitializeAnalytics();
        else
            engine::Log::Error("Could not resolve all analytics dependencies: " + std::string(sdk::analytics::StatusName(status)));
    });
}

void AnalyticsSington::Update() {
    // Lets a remaining component take over once the current one has been destroyed.
    if (!Current()) Current() = engine::Handle<AnalyticsSington>(this);
    if (held_.empty()) return;
    double now = engine::Time::realtimeSinceStartup();
    // Due events are taken out of held_ first, so sending never runs while the list is being
    // erased. One held for 11 s goes out in the first update at or after 11 s.
    std::vector<Held> due;
    std::erase_if(held_, [&](const Held& h) {
        if (h.at > now) return false;
        due.push_back(h);
        return true;
    });
    for (const Held& h : due) AnalyticsEvent::LogToAnalytics(h.name, h.parameterName, h.value);
}

void AnalyticsSington::SendLater(double at, const std::string& name, const std::string& parameterName, long long value) {
    held_.push_back({at, name, parameterName, value});
}

void AnalyticsSington::InitializeAnalytics() {
    engine::Log::Info("Enabling data collection.");
    AnalyticsService::SetAnalyticsCollectionEnabled(true);
    engine::Log::Info("Set user properties.");
    AnalyticsService::SetUserProperty(AnalyticsService::kUserPropertySignUpMethod, signUpMethod);
    AnalyticsService::SetUserId(userId);
    AnalyticsService::SetSessionTimeoutDuration(kSessionTimeoutSeconds);
    // Set last, once the settings above have been handed over.
    analyticsInitialized = true;
}

void AnalyticsSington::ReadSettings() {
    std::string file = (std::filesystem::path(engine::Application::persistentDataPath()) / "analytics-settings.json").string();
    std::ifstream in(file);
    if (!in) return;
    nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        engine::Log::Error(file + ": not a JSON object; the analytics settings keep their defaults");
        return;
    }
    // Each key is handled alone: a wrong type is logged and keeps that default, while the other
    // key is still read.
    for (auto [key, field] : {std::pair<const char*, std::string*>{"userId", &userId}, {"signUpMethod", &signUpMethod}}) {
        auto it = j.find(key);
        if (it == j.end()) continue;
        if (it->is_string())
            *field = it->get<std::string>();
        else
            engine::Log::Error(file + ": \"" + key + "\" must be a text");
    }
}
