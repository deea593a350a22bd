/*
 * Two separate paths run through here. Requests by panel name are appended to one list that lasts
 * until engine shutdown and are also logged, while the object functions pass a method name to the
 * given object as a message.
 */
#include "game/level/level_panels.h"

#include "engine/runtime/engine_loop.h"

namespace {
std::vector<std::string>& Log() {
    static std::vector<std::string> requests;
    return requests;
}

// The constant exists for the side effect of its initializer, which registers the hook.
[[maybe_unused]] const int kForgetOnShutdown = engine::EngineLoop::AddHook(
    engine::EngineLoop::HookPoint::Shutdown, [](const engine::EngineLoop::HookContext&) { Log().clear(); });

void Request(const char* what, const std::string& tweenName) {
    Log().push_back(std::string(what) + ":" + tweenName);
    engine::Log::Info(std::string("LevelPanels: ") + what + " \"" + tweenName + "\"");
}

// A null object is ignored, so callers may pass an unset panel.
void Send(engine::GameObject* tweenObject, const char* operation) {
    if (tweenObject) tweenObject->SendMessage(operation);
}
}  // namespace

namespace LevelPanels {

void Show(const std::string& tweenName) { Request("Show", tweenName); }
void Hide(const std::string& tweenName) { Request("Hide", tweenName); }
const std::vector<std::string>& Requests() { return Log(); }

void JumpToShowStart(engine::GameObject* tweenObject) { Send(tweenObject, "SetShow"); }
void JumpToShown(engine::GameObject* tweenObject) { Send(tweenObject, "SetTarget"); }
void JumpToHidden(engine::GameObject* tweenObject) { Send(tweenObject, "SetHide"); }
void PlayShow(engine::GameObject* tweenObject) { Send(tweenObject, "Show"); }

}  // namespace LevelPanels
