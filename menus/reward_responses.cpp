/*
 * Pays coins for a reward along two paths. CoinReward holds the amount in pending_ until the
 * fly-up's delay ends, and destruction or quitting pays whatever is left. The
 * CoinCountRewardWithAnim path pays at once and then animates the panel's texts, so its delayed
 * callback never touches the coins. ToggleWatchAdButton runs when a count-up finishes.
 */
#include "menus/reward_responses.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "app/main_store.h"
#include "app/time_manager.h"
#include "engine/core/scene_event.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "menus/get_reward_anim.h"
#include "menus/shown_text.h"
#include "services/watch_ad_button_with_two_states.h"
#include "services/watch_ad_get_reward.h"

ENGINE_REGISTER_COMPONENT(RewardResponses, "RewardResponses", engine::Component,
                          ENGINE_METHOD(RewardResponses, ToggleWatchAdButton))
ENGINE_SCENE_CALL(RewardResponses, CoinReward, int)
ENGINE_SCENE_CALL(RewardResponses, CoinRewardWithAnim, float)
ENGINE_SCENE_CALL(RewardResponses, CoinCountRewardWithAnim, int)

namespace {
// Drops the fraction and clamps before the cast, because converting an out-of-range double to int
// is undefined. 2.9 becomes 2, -2.9 becomes -2 and 3e9 becomes 2147483647.
int ToCoins(double amount) {
    amount = std::trunc(amount);
    return static_cast<int>(std::clamp(amount, static_cast<double>(std::numeric_limits<int>::min()),
                                       static_cast<double>(std::numeric_limits<int>::max())));
}
}  // namespace

void RewardResponses::VisitFields(engine::FieldVisitor& v) {
    v.Field("cashAnim", cashAnim);
    v.Field("cashAnimText", cashAnimText);
    v.Field("TargetText", TargetText);
    v.Field("TargetTotalText", TargetTotalText);
    v.Field("TargetMultiText", TargetMultiText);
}

void RewardResponses::Start() {
    if (cashAnim) cashAnim->SetActive(false);
}

// The field name only labels the log line; callers carry on with 0 after a failed read.
long long RewardResponses::ShownNumber(const engine::Component* text, const char* field) const {
    if (!text) return 0;
    long long n = 0;
    const std::string shown = shown_text::Get(text);
    if (shown_text::ReadInt(shown, &n)) return n;
    engine::Log::Error(name() + ": " + field + " shows no number (\"" + shown + "\"); read as 0");
    return 0;
}

// An object without a GetRewardAnim is still activated and counts as shown; false means there is
// no cashAnim at all.
bool RewardResponses::PlayFlyUp() {
    GetRewardAnim* anim = cashAnim ? cashAnim->GetComponent<GetRewardAnim>() : nullptr;
    if (!cashAnim) return false;
    cashAnim->SetActive(true);
    if (anim) anim->PlayAnim();
    return true;
}

// Sums in long long so that several large credits cannot overflow before ToCoins clamps the total.
int RewardResponses::pendingCoins() const {
    long long sum = 0;
    for (const auto& [id, coins] : pending_) sum += coins;
    return ToCoins(static_cast<double>(sum));
}

void RewardResponses::CoinReward(int coin) {
    Main* main = Main::Sington();
    // With either the text or the object unset there is no fly-up to wait for, so the coins are
    // paid immediately.
    if (!cashAnimText || !cashAnim) {
        main->ChangeCoin(coin);
        main->Play2DSound("Buy", 1, 1);
        return;
    }
    shown_text::Set(cashAnimText.Get(), "+" + std::to_string(coin));
    PlayFlyUp();
    GetRewardAnim* anim = cashAnim->GetComponent<GetRewardAnim>();
    const float delay = anim ? anim->animTime : 2.0f;
    // Each credit has its own id, so overlapping rewards settle separately: 100 and then 50 wait
    // under ids 0 and 1.
    const int id = nextCredit_++;
    pending_[id] = coin;
    // The callback looks its credit up again, since PayPending may have emptied the map meanwhile;
    // a missing id means it was already paid. The entry is erased before the coins are added, so
    // it cannot be paid twice.
    engine::Tweens::DelayedCall(delay, [this, id] {
        auto it = pending_.find(id);
        if (it == pending_.end()) return;
        const int coins = it->second;
        pending_.erase(it);
        Main* store = Main::Sington();
        store->Play2DSound("Buy", 1, 1);
        store->ChangeCoin(coins);
    }).SetTarget(this);
}

void RewardResponses::PayPending() {
    if (pending_.empty()) return;
    // The total must be read before the map is cleared. A second call, such as destruction after
    // quitting, finds the map empty and pays nothing.
    const int coins = pendingCoins();
    pending_.clear();
    Main::Sington()->ChangeCoin(coins);
}

// The fly-up of a credit still pending dies with the scene; its coins are paid at once instead.
void RewardResponses::OnDestroy() { PayPending(); }

void RewardResponses::OnApplicationQuit() { PayPending(); }

// pesent is a fraction of the number on show: a text of 200 with 0.5 pays 100.
void RewardResponses::CoinRewardWithAnim(float pesent) {
    const long long number = ShownNumber(TargetText.Get(), "TargetText");
    CoinCountRewardWithAnim(static_cast<int>(std::clamp<long long>(number, std::numeric_limits<int>::min(),
                                                                    std::numeric_limits<int>::max())),
                            ToCoins(static_cast<double>(number) * pesent), pesent);
}

void RewardResponses::CoinCountRewardWithAnim(int targetReward) {
    const long long number = ShownNumber(TargetText.Get(), "TargetText");
    CoinCountRewardWithAnim(ToCoins(static_cast<double>(number)), targetReward, -1);
}

void RewardResponses::CoinCountRewardWithAnim(int reward, int targetReward, float pesent) {
    // Credits before any animation starts, so leaving the scene early cuts short only the display.
    Main::Sington()->ChangeCoin(targetReward);
    if (cashAnimText) shown_text::Set(cashAnimText.Get(), "+" + std::to_string(targetReward));
    if (!cashAnim) return;
    PlayFlyUp();
    GetRewardAnim* anim = cashAnim->GetComponent<GetRewardAnim>();
    const float delay = anim ? anim->animTime : 2.0f;
    engine::Tweens::DelayedCall(delay, [this, reward, targetReward, pesent] {
        Main* main = Main::Sington();
        main->Play2DSound("Buy", 1, 1);
        if (TargetText) {
            main->Play2DSound("GetReward", 1, 1);
            // Counts from the reward to the reward plus the bonus, such as 200 to 300, adding in
            // long long to avoid int overflow.
            StartCoroutine(DoAnim(TargetText, reward, static_cast<long long>(reward) + targetReward, kRewardCountSeconds,
                                  [this] { ToggleWatchAdButton(); }));
        }
        if (TargetTotalText) {
            const long long total = ShownNumber(TargetTotalText.Get(), "TargetTotalText");
            StartCoroutine(DoAnim(TargetTotalText, total, total + targetReward, kTotalCountSeconds,
                                  [this] { ToggleWatchAdButton(); }));
        }
        if (TargetMultiText) {
            const std::string shown = shown_text::Get(TargetMultiText.Get());
            long long a = 0;
            // substr(1) drops the leading "x" and would throw on an empty string, hence the test
            // before it. A shown "x2" with pesent 0.5 becomes "x3".
            if (shown.empty() || !shown_text::ReadInt(shown.substr(1), &a))
                engine::Log::Error(name() + ": TargetMultiText shows no multiplier (\"" + shown + "\"); left as it is");
            else
                shown_text::Set(TargetMultiText.Get(), MultiplierText((static_cast<double>(pesent) + 1) * static_cast<double>(a)));
        }
    }).SetTarget(this);
}

std::string RewardResponses::MultiplierText(double value) {
    char text[64];
    // Fifteen significant digits hide binary rounding tails: 0.1 + 0.2 prints as "x0.3".
    std::snprintf(text, sizeof text, "x%.15g", value);
    return text;
}

engine::Routine RewardResponses::DoAnim(engine::Handle<engine::Component> numberText, long long from, long long to,
                                        float time, std::function<void()> callback) {
    float timer = 0;
    while (timer <= time) {
        // At time scale 0 the scaled frame time would never advance the timer, so unscaled time
        // keeps the count moving during a pause.
        timer += TimeManager::scale() != 0 ? engine::Time::deltaTime() : engine::Time::unscaledDeltaTime();
        // The text may be destroyed between frames; the routine then ends without running the
        // callback.
        if (!numberText) co_return;
        // Capping the timer at the duration prevents overshoot on the last frame. From 200 to 300
        // over 2 s, 0.5 s shows 225.
        const double shown = static_cast<double>(from) + static_cast<double>(to - from) * std::min(timer, time) / time;
        shown_text::Set(numberText.Get(), std::to_string(static_cast<long long>(std::trunc(shown))));
        co_await engine::NextFrame();
    }
    if (!numberText) co_return;
    shown_text::Set(numberText.Get(), std::to_string(to));
    if (callback) callback();
}

// Each finished count-up calls this, so with both number texts set it runs twice and switches the
// same parts off again.
void RewardResponses::ToggleWatchAdButton() {
    if (auto* video = GetComponent<WatchAdGetReward>()) {
        video->SetEnabled(false);
        if (video->watchAdButton) WatchAdButtonWithTwoStates::ToggleActive(video->watchAdButton->gameObject(), false);
    }
    if (auto* button = GetComponent<WatchAdButtonWithTwoStates>()) {
        button->SetEnabled(false);
        WatchAdButtonWithTwoStates::ToggleActive(button->availableObject.Get(), false);
    }
}
