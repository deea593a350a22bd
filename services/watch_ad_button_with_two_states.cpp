/*
 * Polls the facade each frame for a ready rewarded video and swaps two objects when the answer
 * changes. adStateFlag holds the latest answer and preAdStateFalg the one last shown; SetAdState
 * brings them level. A click acts on the latest polled answer, and a finished video comes back
 * through OnRewardAdCompleted.
 */
#include "services/watch_ad_button_with_two_states.h"

#include "services/analytics_event.h"
#include "services/sdk_manager.h"

ENGINE_REGISTER_COMPONENT(WatchAdButtonWithTwoStates, "WatchAdButtonWithTwoStates", SDKComponent,
                          ENGINE_METHOD(WatchAdButtonWithTwoStates, OnClickWatchVideo),
                          ENGINE_METHOD(WatchAdButtonWithTwoStates, CheckVidwoAdPreloadState),
                          ENGINE_METHOD(WatchAdButtonWithTwoStates, SetAdState))

void WatchAdButtonWithTwoStates::ToggleActive(engine::GameObject* target, bool flag) {
    // Skips SetActive when the object already has the wanted state, so repeated calls cost only a
    // comparison.
    if (target && target->activeSelf() != flag) target->SetActive(flag);
}

void WatchAdButtonWithTwoStates::VisitFields(engine::FieldVisitor& v) {
    v.Field("analyticsKeyWord", analyticsKeyWord);
    v.Field("sendAnalyticsEvnet", sendAnalyticsEvnet);
    v.Field("availableObject", availableObject);
    v.Field("noAvailableObject", noAvailableObject);
    onNoAvailable.VisitFields(v, "onNoAvailable");
    OnReward.VisitFields(v, "OnReward");
}

void WatchAdButtonWithTwoStates::Awake() {
    if (enabled()) SetAdState();
}

void WatchAdButtonWithTwoStates::Update() { CheckAdState(false); }

void WatchAdButtonWithTwoStates::CheckAdState(bool ignorePreState) {
    SDKManager* facade = SDKManager::existing();
    // No facade counts as no video, so the button then shows its unavailable look.
    adStateFlag = facade && facade->IsRewardAdReady();
    if (ignorePreState || adStateFlag != preAdStateFalg) SetAdState();
}

void WatchAdButtonWithTwoStates::SetAdState() {
    ToggleActive(availableObject.Get(), adStateFlag);
    ToggleActive(noAvailableObject.Get(), !adStateFlag);
    // Without this, Update would see a difference and apply the objects again every frame.
    preAdStateFalg = adStateFlag;
}

void WatchAdButtonWithTwoStates::OnClickWatchVideo() {
    if (onClickWatchVideoAnalyticsAction) engine::Guarded("WatchAdButtonWithTwoStates analytics", this, onClickWatchVideoAnalyticsAction);
    AnalyticsEvent::LogEventCount(analyticsKeyWord, "tap times {0}");
    // Uses the answer of the last check, so the click matches the look on screen; the tap is
    // logged in both cases.
    if (adStateFlag) {
        if (SDKManager* facade = SDKManager::Instance()) facade->WatchRewardAd(this);
    } else {
        onNoAvailable.Invoke("WatchAdButtonWithTwoStates '" + name() + "' onNoAvailable");
    }
}

void WatchAdButtonWithTwoStates::OnRewardAdCompleted() {
    AnalyticsEvent::LogEventCount(analyticsKeyWord, "success times {0}");
    // Refreshes the look before the reward event, so its listeners find the button already showing
    // whether another video is ready.
    CheckAdState(false);
    OnReward.Invoke("WatchAdButtonWithTwoStates '" + name() + "' OnReward");
}
