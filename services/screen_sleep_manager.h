#pragma once
// Keeps the screen awake while the game is in front and gives it back to the system's setting
// while paused, in the background or quitting. A long-lived singleton.

#include "engine/core/core.h"

class ScreenSleepManager : public engine::Component {
    ENGINE_COMPONENT(ScreenSleepManager)
public:
    bool disableScreenSleepWhenFocuson = true;
    bool enableScreenSlepWhenQuit = true;

    static ScreenSleepManager* instance();

    void Start() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override;
    void VisitFields(engine::FieldVisitor& v) override;

    void SetScreenNeverSleep();
    void SetScreenSleepWithSystemSetting();

private:
    void Logged(const char* event, bool state);
};
