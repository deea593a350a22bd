/*
 * Turns the number displayed by a text into a coin payment and then switches off the ad button on
 * the same object. The amount is read from the text itself, so what is paid follows what the
 * player sees.
 */
#include "game/results/shown_coins_reward.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "app/main_store.h"
#include "engine/core/scene_event.h"
#include "services/watch_ad_button_with_two_states.h"

ENGINE_REGISTER_COMPONENT(ShownCoinsReward, "ShownCoinsReward", engine::Component)
ENGINE_SCENE_CALL(ShownCoinsReward, CoinRewardWithAnim, float)

void ShownCoinsReward::VisitFields(engine::FieldVisitor& v) { v.Field("TargetText", TargetText); }

int ShownCoinsReward::ShownNumber(const std::string& text) {
    // The search skips a leading plus, which from_chars does not accept.
    std::size_t at = text.find_first_of("-0123456789");
    if (at == std::string::npos) return 0;
    long long n = 0;
    auto [end, ec] = std::from_chars(text.data() + at, text.data() + text.size(), n);
    if (ec != std::errc()) return 0;
    return static_cast<int>(std::clamp<long long>(n, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

void ShownCoinsReward::CoinRewardWithAnim(float pesent) {
    int shown = TargetText ? ShownNumber(TargetText->text()) : 0;
    double amount = std::trunc(static_cast<double>(shown) * pesent);
    // Clamped while still a double, because casting an out-of-range value to int is undefined. A
    // shown 25 at 0.5 gives 12.5 and pays 12.
    amount = std::clamp(amount, static_cast<double>(std::numeric_limits<int>::min()), static_cast<double>(std::numeric_limits<int>::max()));
    Main::Sington()->ChangeCoin(static_cast<int>(amount));
    // The same reward is not offered twice.
    if (auto* button = GetComponent<WatchAdButtonWithTwoStates>()) {
        button->SetEnabled(false);
        WatchAdButtonWithTwoStates::ToggleActive(button->availableObject.Get(), false);
    }
}
