/*
 * Runs the operations bound in scene data, then the listeners added by code. SceneEvent::Invoke
 * resolves each call's component through SceneCall::Target, then picks the operation: the type's
 * own method table when the argument is empty, SceneCallRegistry otherwise. The registry is filled
 * by ENGINE_SCENE_CALL during static initialisation.
 */
#include "engine/core/scene_event.h"

#include <map>

#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace engine {
namespace {
std::map<std::pair<const ComponentType*, std::string>, SceneCallRegistry::Call, std::less<>>& Calls() {
    // Registrations run from static initialisers in different source files, whose order is not
    // fixed; a local static exists by the time the first one needs it.
    static std::map<std::pair<const ComponentType*, std::string>, SceneCallRegistry::Call, std::less<>> calls;
    return calls;
}
}  // namespace

void SceneCall::VisitFields(FieldVisitor& v) {
    v.Field("object", object);
    v.Field("component", component);
    v.Field("method", method);
    v.Field("argument", argument);
}

Component* SceneCall::Target(const std::string& what) const {
    GameObject* go = object.Get();
    if (!go) {
        Log::Error(what + ": its object is missing");
        return nullptr;
    }
    Component* target = go->GetComponent(component);
    if (!target) Log::Error(what + ": '" + go->name() + "' has no " + component);
    return target;
}

bool SceneCallRegistry::Add(const ComponentType& type, std::string method, Call call) {
    // Registering the same type and method again replaces the earlier call.
    Calls()[{&type, std::move(method)}] = std::move(call);
    return true;
}

const SceneCallRegistry::Call* SceneCallRegistry::Find(const ComponentType& type, std::string_view method) {
    // Walks from the type up through its bases, so a derived type's registration hides one of the
    // same name in a base.
    for (const ComponentType* t = &type; t; t = t->base) {
        auto it = Calls().find(std::pair<const ComponentType*, std::string>(t, std::string(method)));
        if (it != Calls().end()) return &it->second;
    }
    return nullptr;
}

void SceneEvent::Invoke(std::string_view context) {
    // The calls may destroy or rebind what holds this event: work on a copy.
    std::vector<SceneCall> due = calls;
    for (const SceneCall& call : due) {
        std::string what = std::string(context) + ": " + call.component + "." + call.method;
        // Resolved just before each call, so an object destroyed by an earlier call in the list is
        // logged and skipped.
        Component* target = call.Target(what);
        if (!target) continue;
        Guarded(what.c_str(), target, [&] {
            if (call.argument.empty()) {
                if (auto* m = target->GetType().FindMethod(call.method))
                    (*m)(*target);
                else
                    Log::Error(what + ": no such operation without an argument");
                return;
            }
            const SceneCallRegistry::Call* m = SceneCallRegistry::Find(target->GetType(), call.method);
            std::string error;
            if (!m)
                Log::Error(what + ": no such operation with an argument");
            else if (!(*m)(*target, call.argument, &error))
                Log::Error(what + ": " + error);
        });
    }
    listeners_.Invoke();
}

}  // namespace engine
