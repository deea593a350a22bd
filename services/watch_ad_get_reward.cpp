/*
 * Counts paid-out videos in PlayerPrefs and, once watchTimes is reached, blocks the button until a
 * stored end time passes. Start restores the wait from the keys built on keyWord, Update counts it
 * down and ends it, and OnRewardAdCompleted records each reward and may begin a new wait.
 * nowAdState and wait together pick the one button to show, so both must be current before
 * FreshButtonState runs. Two buttons with the same keyWord share one count and one wait.
 */
#include "services/watch_ad_get_reward.h"

#include <charconv>
#include <cmath>

#include "engine/core/wall_clock.h"
#include "engine/prefs/player_prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "services/analytics_event.h"
#include "services/sdk_manager.h"
#include "services/watch_ad_get_reward_button_effect.h"

using engine::PlayerPrefs;

ENGINE_REGISTER_COMPONENT(WatchAdGetReward, "WatchAdGetReward", SDKComponent, ENGINE_METHOD(WatchAdGetReward, OnWatchVideo),
                          ENGINE_METHOD(WatchAdGetReward, FreshButtonState))

namespace {
bool RewardReady() {
    SDKManager* facade = SDKManager::existing();
    return facade && facade->IsRewardAdReady();
}
}  // namespace

double WatchAdGetReward::YearClock() {
    // Day 10 at 01:00 gives 10 * 86400 + 3600 = 867600. The value drops back at New Year, which
    // Update has to allow for.
    engine::LocalTime now = engine::WallClock::Now();
    return now.dayOfYear * 86400.0 + now.secondsOfDay;
}

bool WatchAdGetReward::ReadTime(const std::string& stored, double* out) {
    // Older builds wrote the decimal mark of the device's language.
    std::string text = stored;
    // from_chars accepts only a point, whatever the locale, so "12,5" has to become "12.5" first.
    for (char& c : text)
        if (c == ',') c = '.';
    if (text.empty()) return false;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), *out);
    // The whole text must be used up, so "12x" fails, and isfinite turns away "inf" and "nan",
    // which from_chars accepts. After a false result *out may still have been written and must not
    // be relied on.
    return ec == std::errc() && end == text.data() + text.size() && std::isfinite(*out);
}

std::string WatchAdGetReward::WriteTime(double value) {
    char buffer[64];
    // Gives the shortest text that reads back as the same double, with a point in every locale.
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? std::string(buffer, end) : std::string("0");
}

void WatchAdGetReward::VisitFields(engine::FieldVisitor& v) {
    v.Field("analyticsKeyWord", analyticsKeyWord);
    v.Field("keyWord", keyWord);
    v.Field("watchAdButton", watchAdButton);
    v.Field("waitAdButton", waitAdButton);
    v.Field("noAdButton", noAdButton);
    v.Field("text", text);
    v.Field("watchTimes", watchTimes);
    v.Field("waitTime", waitTime);
    OnReward.VisitFields(v, "OnReward");
    v.Field("autoAddWatchAdButtonEffect", autoAddWatchAdButtonEffect);
}

void WatchAdGetReward::Start() {
    if (autoAddWatchAdButtonEffect) {
        for (engine::Button* b : {watchAdButton.Get(), waitAdButton.Get(), noAdButton.Get()}) {
            if (!b) continue;
            auto* effect = b->gameObject()->AddComponent<WatchAdGetRewardButtonEffect>();
            // Only the watch button pulses; the wait and no-ad buttons just react to a press.
            if (effect && b != watchAdButton.Get()) effect->IsAnimate = false;
        }
    }
    if (engine::Button* b = watchAdButton.Get()) {
        // The listener holds a handle, not a bare this, so a click after this component is gone
        // does nothing.
        engine::Handle<WatchAdGetReward> self(this);
        b->onClick().Add(this, [self] {
            if (self) self->OnWatchVideo();
        });
    }
    nowAdState = RewardReady();
    // A missing key reads as 1, so a new player may watch at once.
    if (PlayerPrefs::GetInt(keyWord + "CanWatch", 1) == 1) {
        wait = false;
    } else if (ReadTime(PlayerPrefs::GetString(keyWord + "LastReTime", ""), &lastTime)) {
        wait = true;
    } else {
        EndWait();  // a wait with no readable end has ended
    }
    FreshButtonState();
}

void WatchAdGetReward::EndWait() {
    wait = false;
    PlayerPrefs::SetInt(keyWord + "CanWatch", 1);
}

void WatchAdGetReward::Update() {
    nowAdState = RewardReady();
    if (wait) {
        // Subtracts as doubles before narrowing: late in the year the clock passes 16777216,
        // beyond which a float cannot hold every whole second.
        float c = static_cast<float>(lastTime - YearClock());
        // Whole minutes, rounded up: 61 seconds left shows 2, and 60 shows 1.
        if (engine::Text* t = text.Get()) t->SetText(std::to_string(static_cast<int>(std::ceil(c / 60.0f))));
        // More left than a whole wait means the clock went back or the year turned over.
        if (c <= 0 || c > waitTime) EndWait();
    }
    FreshButtonState();
    // Counts down in unscaled time, so the payout guard also runs out while the game is paused.
    if (keepTime > 0) keepTime -= engine::Time::unscaledDeltaTime();
}

void WatchAdGetReward::ToggleButton(engine::Button* button, bool flag) {
    if (button && button->gameObject()->activeSelf() != flag) button->gameObject()->SetActive(flag);
}

void WatchAdGetReward::FreshButtonState() {
    // The three conditions exclude each other: a wait hides both other buttons, whether or not a
    // video is ready.
    ToggleButton(watchAdButton.Get(), nowAdState && !wait);
    ToggleButton(noAdButton.Get(), !nowAdState && !wait);
    ToggleButton(waitAdButton.Get(), wait);
}

void WatchAdGetReward::OnWatchVideo() {
    if (!analyticsKeyWord.empty()) AnalyticsEvent::LogEventCount(analyticsKeyWord + " tap times {0}");
    if (SDKManager* facade = SDKManager::Instance()) facade->WatchRewardAd(this);
}

void WatchAdGetReward::OnRewardAdCompleted() {
    if (!analyticsKeyWord.empty()) AnalyticsEvent::LogEventCount(analyticsKeyWord + " success times {0}");
    engine::Log::Info(name() + "OnRewardAdCompleted");
    // A second completion within half a second of a paid one is logged but neither counted nor
    // rewarded.
    if (keepTime > 0) return;
    keepTime = kPayoutGuardSeconds;
    // Stored on every reward, though it matters only once CanWatch is 0.
    PlayerPrefs::SetString(keyWord + "LastReTime", WriteTime(YearClock() + waitTime));
    int times = PlayerPrefs::GetInt(keyWord + "CanWatchTimes", 0) + 1;
    PlayerPrefs::SetInt(keyWord + "CanWatchTimes", times);
    // With watchTimes 3, the first two rewards store counts 1 and 2; the third sets CanWatch to 0,
    // resets the count for the next round and starts the wait.
    if (times >= watchTimes) {
        PlayerPrefs::SetInt(keyWord + "CanWatch", 0);
        PlayerPrefs::SetInt(keyWord + "CanWatchTimes", 0);
        wait = true;
    } else {
        wait = false;
    }
    nowAdState = RewardReady();
    // An end time of 0 lies in the past, so if the text cannot be read the next Update ends the
    // wait.
    if (!ReadTime(PlayerPrefs::GetString(keyWord + "LastReTime", ""), &lastTime)) lastTime = 0;
    FreshButtonState();
    OnReward.Invoke("WatchAdGetReward '" + name() + "' OnReward");
}
