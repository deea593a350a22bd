#pragma once
// Events a designer binds in the scene data: each call names an object, a component type on it,
// an operation, and none or one argument (the text "1.5", "3", "true", or any text). Operations
// without an argument are the ones registered with ENGINE_METHOD; those with one are registered
// with ENGINE_SCENE_CALL. Code may add listeners too; they run after the scene's calls.
//
//   In the class:   engine::SceneEvent OnReward;
//   VisitFields:    OnReward.VisitFields(v, "OnReward");
//   Scene data:     "OnReward": [{"object": {"object": 7}, "component": "Main", "method": "Add", "argument": "2"}]
//   One-argument:   ENGINE_SCENE_CALL(Main, Add, float)

#include <charconv>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/field_visitor.h"
#include "engine/core/object.h"

namespace engine {

class Component;
class GameObject;

struct SceneCall {
    Handle<GameObject> object;
    std::string component;  // type name, full or short
    std::string method;
    std::string argument;   // empty: the operation takes none

    // The component the call goes to, or null after logging 'what' and why.
    Component* Target(const std::string& what) const;
    void VisitFields(FieldVisitor& v);
};

class SceneCallRegistry {
public:
    // False with 'error' set when the argument does not read as the operation's type.
    using Call = std::function<bool(Component&, std::string_view argument, std::string* error)>;
    static bool Add(const ComponentType& type, std::string method, Call call);
    // Own operations first, then the base classes'.
    static const Call* Find(const ComponentType& type, std::string_view method);

    template <typename Arg>
    static bool Parse(std::string_view text, Arg* out);
};

template <typename Arg>
bool SceneCallRegistry::Parse(std::string_view text, Arg* out) {
    if constexpr (std::is_same_v<Arg, std::string>) {
        *out = std::string(text);
        return true;
    } else if constexpr (std::is_same_v<Arg, bool>) {
        if (text == "true" || text == "1") *out = true;
        else if (text == "false" || text == "0") *out = false;
        else return false;
        return true;
    } else {
        auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), *out);
        return ec == std::errc() && end == text.data() + text.size();
    }
}

class SceneEvent {
public:
    std::vector<SceneCall> calls;

    Event<>::Id AddListener(std::function<void()> listener) { return listeners_.Add(std::move(listener)); }
    Event<>::Id AddListener(const Object* owner, std::function<void()> listener) {
        return listeners_.Add(owner, std::move(listener));
    }
    void RemoveListener(Event<>::Id id) { listeners_.Remove(id); }
    std::size_t CallCount() const { return calls.size() + listeners_.Count(); }

    // Each call is guarded: a missing object, component or operation, or a bad argument, is
    // logged with 'context' and skipped; the rest still run.
    void Invoke(std::string_view context = "scene event");
    void VisitFields(FieldVisitor& v, const char* name) { v.Records(name, calls); }

private:
    Event<> listeners_;
};

}  // namespace engine

#define ENGINE_SCENE_CALL(Type, Name, ArgType)                                                               \
    namespace {                                                                                              \
    [[maybe_unused]] const bool ENGINE_CONCAT(scene_call_, __LINE__) = ::engine::SceneCallRegistry::Add(    \
        Type::StaticType(), #Name, [](::engine::Component& c, std::string_view text, std::string* error) {  \
            ArgType value{};                                                                                 \
            if (!::engine::SceneCallRegistry::Parse<ArgType>(text, &value)) {                                \
                *error = "argument '" + std::string(text) + "' does not read as " #ArgType;                \
                return false;                                                                                \
            }                                                                                                \
            static_cast<Type&>(c).Name(value);                                                               \
            return true;                                                                                     \
        });                                                                                                  \
    }
