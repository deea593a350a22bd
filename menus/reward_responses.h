#pragma once
// Turns a watched video into coins: credits them through the progress store, plays the "+N"
// fly-up, counts the panel's numbers up, raises its multiplier and then switches the video button
// on its object off so the same reward cannot be taken twice. Bound in the scene to a video
// button's reward event. Its texts may be canvas texts or text meshes.

#include <map>

#include "engine/core/core.h"

class RewardResponses : public engine::Component {
    ENGINE_COMPONENT(RewardResponses)
public:
    static constexpr float kRewardCountSeconds = 2, kTotalCountSeconds = 1;

    engine::Handle<engine::GameObject> cashAnim;
    engine::Handle<engine::Component> cashAnimText;
    engine::Handle<engine::Component> TargetText;
    engine::Handle<engine::Component> TargetTotalText;
    engine::Handle<engine::Component> TargetMultiText;

    void CoinReward(int coin);
    void CoinRewardWithAnim(float pesent);
    void CoinCountRewardWithAnim(int targetReward);
    void CoinCountRewardWithAnim(int reward, int targetReward, float pesent);
    void ToggleWatchAdButton();
    engine::Routine DoAnim(engine::Handle<engine::Component> numberText, long long from, long long to, float time,
                           std::function<void()> callback);

    // "x" and the number in its shortest form: 2, 1.5.
    static std::string MultiplierText(double value);
    // Coins credited later by a running fly-up, not yet paid.
    int pendingCoins() const;

    void Start() override;
    void OnDestroy() override;
    void OnApplicationQuit() override;
    void VisitFields(engine::FieldVisitor& v) override;

private:
    // The number a text shows; a missing text reads 0, an unreadable one is logged and reads 0.
    long long ShownNumber(const engine::Component* text, const char* field) const;
    bool PlayFlyUp();
    void PayPending();
    std::map<int, int> pending_;  // credit id -> coins
    int nextCredit_ = 0;
};
