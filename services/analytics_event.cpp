/*
 * Turns words into analytics event names and sends them. The item and unlock helpers list their
 * words in a fixed order for LogEventName, which joins them and passes the text to LogEventHit.
 * That cleans the name and then sends it through LogToAnalytics or, early in the run, leaves the
 * event with AnalyticsSington, whose Update calls LogToAnalytics later. Counted events first raise
 * a stored counter, then take the same path.
 */
#include "services/analytics_event.h"

#include <algorithm>
#include <cctype>

#include "engine/prefs/player_prefs.h"
#include "sdk/analytics/analytics_service.h"
#include "services/analytics_sington.h"

using engine::Time;

ENGINE_REGISTER_COMPONENT(AnalyticsEvent, "AnalyticsEvent", engine::Component,
                          ENGINE_METHOD(AnalyticsEvent, LogSampleAnalytics))

void AnalyticsEvent::VisitFields(engine::FieldVisitor& v) {
    v.Field("analyticsKeyWord", analyticsKeyWord);
    v.Field("sendAnalyticsEvnet", sendAnalyticsEvnet);
}

void AnalyticsEvent::LogEventName(const std::string& eventCategory) { LogEventHit(eventCategory, "", 0); }
void AnalyticsEvent::LogEventName(const std::vector<std::string>& words) { LogEventHit(InfoBuilder(words), "", 0); }

// Empty words are skipped, and a blank follows each kept word except at the list's last place:
// {"Paint", "", "Clicked"} gives "Paint Clicked". An empty last word leaves a trailing blank,
// which Joined trims.
std::string AnalyticsEvent::InfoBuilder(const std::vector<std::string>& words) {
    std::string out;
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (words[i].empty()) continue;
        out += words[i];
        if (i + 1 < words.size()) out += ' ';
    }
    return out;
}

namespace {
// Trimmed, blanks as "_"; no prefix yet.
std::string Joined(const std::string& name) {
    auto space = [](unsigned char c) { return std::isspace(c) != 0; };
    auto first = std::find_if_not(name.begin(), name.end(), space);
    // base() turns the reverse position into one past the last kept character. For a name of
    // blanks only, first is end() and last is begin(), so the test below returns an empty text.
    auto last = std::find_if_not(name.rbegin(), name.rend(), space).base();
    if (first >= last) return "";
    std::string out(first, last);
    std::replace(out.begin(), out.end(), ' ', '_');
    return out;
}
bool StartsWithLetter(const std::string& name) {
    return !name.empty() && AnalyticsEvent::eventStartLetters.find(name[0]) != std::string::npos;
}
}  // namespace

// Follows the naming steps of LogEventHit without logging or sending: " 3 Stars " becomes
// "3_Stars", then "Event_3_Stars".
std::string AnalyticsEvent::CleanName(const std::string& name) {
    std::string out = Joined(name);
    if (!out.empty() && !StartsWithLetter(out)) out = eventStartHeader + out;
    return out;
}

void AnalyticsEvent::LogEventHit(const std::string& eventName, const std::string& parameterName, long long parameterValue) {
    // Cleaning comes before the time test, so a held event already carries its final name and can
    // later be sent as it is.
    std::string name = Joined(eventName);
    double now = Time::realtimeSinceStartup();
    if (name.empty()) {
        engine::Log::Error("Error Empty Event Name. " + std::to_string(now));
        return;
    }
    if (!StartsWithLetter(name)) {
        engine::Log::Error("Event Name Start with letter, change from " + name + " to " + eventStartHeader + name +
                           " --> " + std::to_string(now));
        name = eventStartHeader + name;
    }
    // At 4 s the delay is 11 - 4 = 7 s and the event waits in AnalyticsSington; at exactly 10 s it
    // is sent at once.
    if (now < kEarliestSend) {
        AnalyticsSington* sington = AnalyticsSington::Sington();
        double delay = kDelayedSendAt - now;
        engine::Log::Error(" delay " + std::to_string(delay) + "s action bacause too early whill cause crash" +
                           std::to_string(now));
        if (sington) sington->SendLater(kDelayedSendAt, name, parameterName, parameterValue);
        return;
    }
    LogToAnalytics(name, parameterName, parameterValue);
}

void AnalyticsEvent::LogToAnalytics(const std::string& eventName, const std::string& parameterName, long long parameterValue) {
    // Sington() makes the object if there is none, so the first event also brings up the component
    // that starts the service.
    if (!AnalyticsSington::Sington()) {
        engine::Log::Error("Null AnalyticsSington");
        return;
    }
    // Without a parameter name the value is dropped; LogEventName relies on this when it passes ""
    // and 0.
    if (parameterName.empty())
        sdk::analytics::AnalyticsService::LogEvent(eventName);
    else
        sdk::analytics::AnalyticsService::LogEvent(eventName, parameterName, parameterValue);
}

std::string AnalyticsEvent::FillCount(const std::string& text, int count) {
    std::string out;
    std::string number = std::to_string(count);
    // Scans the source text, not the result, and steps over a whole mark at once: "Lap {0} of {0}"
    // with 3 gives "Lap 3 of 3". A cut-off "{0" at the end compares unequal and is copied.
    for (std::size_t i = 0; i < text.size();) {
        if (text.compare(i, 3, "{0}") == 0) {
            out += number;
            i += 3;
        } else {
            out += text[i++];
        }
    }
    return out;
}

void AnalyticsEvent::LogEventCount(const std::string& eventName) {
    if (eventName.empty()) return;
    // The counter belongs to the text before the count goes in, so "Level {0} Done" keeps one
    // counter; its second call is sent as "Level_2_Done". "Play", without a mark, starts with
    // "Play_1".
    int n = AddAndGetCountValue(eventName);
    std::string sent = eventName.find("{0}") != std::string::npos ? FillCount(eventName, n) : eventName + " " + std::to_string(n);
    LogEventName(sent);
}

void AnalyticsEvent::LogEventCount(const std::string& itemKey, const std::string& eventType) {
    // "Car" and "Clicked" count under the key "Car_Clicked" and first send "Car_Clicked_1".
    if (!itemKey.empty()) LogEventCount(itemKey + "_" + eventType);
}

// The text is the preference key as it stands, so rewording an event starts a new count. A key not
// yet stored reads as 0 and returns 1; at the largest int the count stays there instead of
// overflowing.
int AnalyticsEvent::AddAndGetCountValue(const std::string& countPrefsKey) {
    int n = engine::PlayerPrefs::GetInt(countPrefsKey, 0);
    n = n < 0x7fffffff ? n + 1 : n;
    engine::PlayerPrefs::SetInt(countPrefsKey, n);
    return n;
}

std::string AnalyticsEvent::GetFullAnalyticsKeyName(const std::string& menuAnalyticsName, const std::string& itemAnalyticsKey) {
    return menuAnalyticsName + " " + itemAnalyticsKey;
}

void AnalyticsEvent::LogAnalyticsEvent(const std::string& eventCategory) const {
    if (sendAnalyticsEvnet) LogEventName(eventCategory);
}

void AnalyticsEvent::CheckLogEvent(bool send, const std::function<void()>& callback) {
    // An empty std::function is skipped, since calling one throws.
    if (callback && send) engine::Guarded("AnalyticsEvent.CheckLogEvent", nullptr, callback);
}

void AnalyticsEvent::CheckLogEvent(const AnalyticsEvent* item, const std::function<void()>& callback) {
    if (item && callback && item->sendAnalyticsEvnet) engine::Guarded("AnalyticsEvent.CheckLogEvent", item, callback);
}

// Word order is part of the event's identity: type, key word, button, then the action. "Map",
// "Desert" and "Buy" give "Map_Desert_Buy_Clicked"; another order would be a different event name.
void AnalyticsEvent::LogItemShowEvent(const std::string& t) { LogEventName({t, _show}); }
void AnalyticsEvent::LogItemShowEvent(const std::string& t, const std::string& k) { LogEventName({t, k, _show}); }
void AnalyticsEvent::LogItemShowMenuEvent(const std::string& t) { LogEventName({t, _showMenu}); }
void AnalyticsEvent::LogItemShowMenuEvent(const std::string& t, const std::string& k) { LogEventName({t, k, _showMenu}); }
void AnalyticsEvent::LogItemClickEvent(const std::string& t) { LogEventName({t, _clicked}); }
void AnalyticsEvent::LogItemClickEvent(const std::string& t, const std::string& k) { LogEventName({t, k, _clicked}); }
void AnalyticsEvent::LogItemClickEvent(const std::string& t, const std::string& k, const std::string& b) {
    LogEventName({t, k, b, _clicked});
}
void AnalyticsEvent::LogItemSuccessEvent(const std::string& t) { LogEventName({t, _success}); }
void AnalyticsEvent::LogItemSuccessEvent(const std::string& t, const std::string& k) { LogEventName({t, k, _success}); }
void AnalyticsEvent::LogItemSuccessEvent(const std::string& t, const std::string& k, const std::string& b) {
    LogEventName({t, k, b, _success});
}
void AnalyticsEvent::LogUnlockItemShowMenuEvent(const std::string& t) { LogEventName({_unlock, t, _showMenu}); }
void AnalyticsEvent::LogUnlockItemShowMenuEvent(const std::string& t, const std::string& k) {
    LogEventName({_unlock, t, k, _showMenu});
}
void AnalyticsEvent::LogUnlockItemClickEvent(const std::string& t, const std::string& u) { LogEventName({_unlock, t, u, _clicked}); }
// "Vehicle", "Jeep" and "ByCoins" give "Unlock_Vehicle_Jeep_ByCoins_Clicked".
void AnalyticsEvent::LogUnlockItemClickEvent(const std::string& t, const std::string& k, const std::string& u) {
    LogEventName({_unlock, t, k, u, _clicked});
}
void AnalyticsEvent::LogUnlockItemSuccessEvent(const std::string& t, const std::string& u) {
    LogEventName({_unlock, t, u, _success});
}
void AnalyticsEvent::LogUnlockItemSuccessEvent(const std::string& t, const std::string& k, const std::string& u) {
    LogEventName({_unlock, t, k, u, _success});
}
void AnalyticsEvent::LogUnlockGameModeClick(const std::string& k, const std::string& u) {
    LogEventName({_unlock, _gameMode, k, u, _clicked});
}
void AnalyticsEvent::LogUnlockGameModeSuccess(const std::string& k, const std::string& u) {
    LogEventName({_unlock, _gameMode, k, u, _success});
}
void AnalyticsEvent::LogUnlockGameModeShowMenu(const std::string& k, const std::string& u) {
    // "Race" and "ByCoins" give "GameModeRace_ByCoins_Show_Menu": mode and key form one word here.
    LogEventName({std::string(_gameMode) + k, u, _showMenu});
}

// Writes sample names to the log only; nothing goes to the service.
void AnalyticsEvent::LogSampleAnalytics() {
    for (const char* name : {"select_content", "level_up", "post_score", "earn_virtual_currency", "login"})
        engine::Log::Error(std::string("Analytics event name: ") + name);
    for (const char* name : {"level", "score", "value", "item_id"}) engine::Log::Error(std::string("Analytics parameter name: ") + name);
    engine::Log::Error(std::string("Analytics user property: ") + sdk::analytics::AnalyticsService::kUserPropertySignUpMethod);
}
