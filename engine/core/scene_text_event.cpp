/*
 * Resolves each scene call only when its turn comes: first the target component, then the
 * operation registered for the type that component reports, then the operation itself inside a
 * guard. Code listeners receive the text last.
 */
#include "engine/core/scene_text_event.h"

#include "engine/core/component.h"
#include "engine/core/log.h"

namespace engine {

void SceneTextEvent::Invoke(const std::string& text, std::string_view context) {
    // The calls may destroy or rebind what holds this event: work on a copy.
    std::vector<SceneCall> due = calls;
    for (const SceneCall& call : due) {
        // Built before the lookup so that every failure below names the same context, component
        // and method.
        std::string what = std::string(context) + ": " + call.component + "." + call.method;
        Component* target = call.Target(what);
        if (!target) continue;
        const SceneCallRegistry::Call* m = SceneCallRegistry::Find(target->GetType(), call.method);
        if (!m) {
            Log::Error(what + ": no such operation with an argument");
            continue;
        }
        Guarded(what.c_str(), target, [&] {
            std::string error;
            if (!(*m)(*target, text, &error)) Log::Error(what + ": " + error);
        });
    }
    listeners_.Invoke(text);
}

}  // namespace engine
