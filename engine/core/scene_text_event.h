#pragma once
// A scene event raised with a text: each call bound in the scene data receives the text the event
// is raised with (its own stored argument is ignored), through the one-argument operations
// registered with ENGINE_SCENE_CALL(Type, Name, std::string). Code listeners run after them.
//
//   In the class:   engine::SceneTextEvent stateChangeEvent;
//   VisitFields:    stateChangeEvent.VisitFields(v, "stateChangeEvent");
//   Scene data:     "stateChangeEvent": [{"object": {"object": 7}, "component": "Player", "method": "Play"}]

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/scene_event.h"

namespace engine {

class SceneTextEvent {
public:
    std::vector<SceneCall> calls;

    Event<const std::string&>::Id AddListener(std::function<void(const std::string&)> listener) {
        return listeners_.Add(std::move(listener));
    }
    Event<const std::string&>::Id AddListener(const Object* owner, std::function<void(const std::string&)> listener) {
        return listeners_.Add(owner, std::move(listener));
    }
    void RemoveListener(Event<const std::string&>::Id id) { listeners_.Remove(id); }
    std::size_t CallCount() const { return calls.size() + listeners_.Count(); }

    // Each call is guarded like SceneEvent's: a missing object, component or operation is logged
    // with 'context' and skipped; the rest still run.
    void Invoke(const std::string& text, std::string_view context = "scene event");
    void VisitFields(FieldVisitor& v, const char* name) { v.Records(name, calls); }

private:
    Event<const std::string&> listeners_;
};

}  // namespace engine
