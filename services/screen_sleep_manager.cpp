/*
 * Keeps the screen awake while the app is in use and gives sleep back to the system setting on
 * pause, lost focus and quit. The first component to reach Start registers itself in Current(),
 * and the event handlers act for that one alone. Two switches decide separately whether each
 * direction is applied.
 */
#include "services/screen_sleep_manager.h"

#include "engine/runtime/engine_loop.h"
#include "sdk/device/device_bridge.h"

ENGINE_REGISTER_COMPONENT(ScreenSleepManager, "ScreenSleepManager", engine::Component,
                          ENGINE_METHOD(ScreenSleepManager, SetScreenNeverSleep),
                          ENGINE_METHOD(ScreenSleepManager, SetScreenSleepWithSystemSetting))

using sdk::device::DeviceBridge;

namespace {
engine::Handle<ScreenSleepManager>& Current() {
    static engine::Handle<ScreenSleepManager> current;
    return current;
}
// Empties the static handle at engine shutdown, so it does not carry over past the loop.
[[maybe_unused]] const int kForget = engine::EngineLoop::AddHook(
    engine::EngineLoop::HookPoint::Shutdown, [](const engine::EngineLoop::HookContext&) { Current() = {}; });
}  // namespace

void ScreenSleepManager::VisitFields(engine::FieldVisitor& v) {
    v.Field("disableScreenSleepWhenFocuson", disableScreenSleepWhenFocuson);
    v.Field("enableScreenSlepWhenQuit", enableScreenSlepWhenQuit);
}

ScreenSleepManager* ScreenSleepManager::instance() { return Current().Get(); }

void ScreenSleepManager::Start() {
    if (Current() && Current().Get() != this) {
        // It may ride on an object that carries other services: only this part goes.
        engine::Destroy(this);
        return;
    }
    // The event handlers compare against Current(), so events that arrive before this line are
    // ignored.
    Current() = engine::Handle<ScreenSleepManager>(this);
    engine::DontDestroyOnLoad(gameObject());
    SetScreenNeverSleep();
}

void ScreenSleepManager::OnDestroy() {
    // A duplicate on its way out must not unregister the one in charge.
    if (Current().Get() == this) Current() = {};
}

void ScreenSleepManager::SetScreenNeverSleep() {
    // With the switch off the timeout is left as it is, even on return from a pause.
    if (disableScreenSleepWhenFocuson) DeviceBridge::SetSleepTimeout(DeviceBridge::kNeverSleep);
}

void ScreenSleepManager::SetScreenSleepWithSystemSetting() {
    if (enableScreenSlepWhenQuit) DeviceBridge::SetSleepTimeout(DeviceBridge::kSystemSetting);
}

void ScreenSleepManager::Logged(const char* event, bool state) {
    engine::Log::Info(std::string("ScreenSleepManager ") + event + " : " + (state ? "true" : "false") +
                      " sleepTimeout : " + std::to_string(DeviceBridge::sleepTimeout()));
}

void ScreenSleepManager::OnApplicationPause(bool paused) {
    // A duplicate may still receive events before it is gone; it must not change the timeout.
    if (Current().Get() != this) return;
    if (paused)
        SetScreenSleepWithSystemSetting();
    else
        SetScreenNeverSleep();
    Logged("OnApplicationPause", paused);
}

void ScreenSleepManager::OnApplicationFocus(bool focused) {
    if (Current().Get() != this) return;
    if (focused)
        SetScreenNeverSleep();
    else
        SetScreenSleepWithSystemSetting();
    Logged("OnApplicationFocus", focused);
}

void ScreenSleepManager::OnApplicationQuit() {
    if (Current().Get() != this) return;
    SetScreenSleepWithSystemSetting();
    Logged("OnApplicationQuit", true);
}
