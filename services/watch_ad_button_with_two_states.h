#pragma once
// The rewarded-video button with two looks: one object while a video is available, another while
// none is. A click asks the facade for the video; its "OnReward" event runs once it has paid out.

#include <functional>
#include <string>

#include "engine/core/scene_event.h"
#include "services/sdk_component.h"

class WatchAdButtonWithTwoStates : public SDKComponent {
    ENGINE_COMPONENT(WatchAdButtonWithTwoStates)
public:
    std::string analyticsKeyWord;
    bool sendAnalyticsEvnet = true;
    bool adStateFlag = false;
    bool preAdStateFalg = true;
    engine::Handle<engine::GameObject> availableObject;
    engine::Handle<engine::GameObject> noAvailableObject;
    std::function<void()> onClickWatchVideoAnalyticsAction;
    engine::SceneEvent onNoAvailable;
    engine::SceneEvent OnReward;

    // A null target is ignored: the menus and the level pass optional designer objects.
    static void ToggleActive(engine::GameObject* target, bool flag);

    void VisitFields(engine::FieldVisitor& v) override;
    void Awake() override;
    void Update() override;

    void CheckVidwoAdPreloadState() { CheckAdState(false); }
    void CheckAdState(bool ignorePreState);
    void SetAdState();
    void OnClickWatchVideo();
    void OnRewardAdCompleted() override;
};
