#pragma once
// A rewarded-video button with a cap: after 'watchTimes' rewards the player waits 'waitTime'
// seconds, across restarts, before the next. Three buttons show the states: watch, wait, none.

#include <string>

#include "engine/core/scene_event.h"
#include "services/sdk_component.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

class WatchAdGetReward : public SDKComponent {
    ENGINE_COMPONENT(WatchAdGetReward)
public:
    static constexpr float kPayoutGuardSeconds = 0.5f;

    std::string analyticsKeyWord;
    std::string keyWord;
    engine::Handle<engine::Button> watchAdButton;
    engine::Handle<engine::Button> waitAdButton;
    engine::Handle<engine::Button> noAdButton;
    engine::Handle<engine::Text> text;
    int watchTimes = 3;
    float waitTime = 600;
    bool nowAdState = false;
    bool wait = false;
    double lastTime = 0;
    float keepTime = 0;
    engine::SceneEvent OnReward;
    bool autoAddWatchAdButtonEffect = true;

    // The local date's day of the year times 86400 plus the seconds since midnight.
    static double YearClock();
    // The stored end of a wait; false when it is missing or does not read as a number.
    static bool ReadTime(const std::string& stored, double* out);
    static std::string WriteTime(double value);

    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override;
    void Update() override;

    void FreshButtonState();
    static void ToggleButton(engine::Button* button, bool flag);
    void OnWatchVideo();
    void OnRewardAdCompleted() override;

private:
    void EndWait();
};
