/*
 * Polls the coin total each frame and rewrites the label on its own object only when it changed.
 */
#include "services/promot_demo_coins.h"

#include <string>

#include "app/main_store.h"

ENGINE_REGISTER_COMPONENT(PromotDemoCoins, "PromotDemoCoins", engine::Component)

void PromotDemoCoins::Update() {
    const int coins = Main::Sington()->coins;
    if (coins == shown_) return;
    shown_ = coins;
    if (auto* label = GetComponent<engine::Text>()) label->SetText("COINS: " + std::to_string(coins));
}
