/*
 * Drives named-state animation from a list of enabled animators that a hook walks after Update.
 * Rebind turns the designer's states and parameters into the runtime table of values and enters
 * the start state; setters then change that table, and Advance reads it to choose a transition. A
 * trigger stays set until a transition uses it up or it is reset. Wrong names and conditions are
 * logged and play goes on, so later code has to cope with transitions that can't be followed.
 */
#include "engine/animation/animator.h"

#include <algorithm>
#include <utility>

#include "engine/animation/animator_move_listener.h"
#include "engine/core/guarded.h"
#include "engine/runtime/engine_loop.h"

ENGINE_REGISTER_COMPONENT(engine::Animator, "Animator", engine::Component)

namespace engine {
namespace {

// Enabled animators in the order they were enabled; stepped together after the frame's Update.
std::vector<Handle<Animator>>& Running() {
    static std::vector<Handle<Animator>> running;
    return running;
}

// Registered during static initialisation; the constant exists only so that the call runs, which
// is why it is marked as possibly unused.
[[maybe_unused]] const int kStepHook =
    EngineLoop::AddHook(EngineLoop::HookPoint::AfterUpdate, [](const EngineLoop::HookContext&) {
        // Advance calls listeners that may enable or disable animators and so change the list,
        // hence the walk over a copy. An animator disabled during the walk is skipped by the check
        // below, and one newly added waits for the next frame.
        std::vector<Handle<Animator>> step = Running();
        for (const auto& animator : step)
            if (animator && animator->isActiveAndEnabled()) animator->Advance(Time::deltaTime());
    });

// The list is static and outlives an engine run, so it is emptied here to keep old handles out of
// the next run.
[[maybe_unused]] const int kShutdownHook = EngineLoop::AddHook(
    EngineLoop::HookPoint::Shutdown, [](const EngineLoop::HookContext&) { Running().clear(); });

bool IsIntegerCondition(const std::string& condition) {
    return condition == "Equals" || condition == "NotEqual" || condition == "Greater" || condition == "Less";
}

}  // namespace

void Animator::Awake() { Rebind(); }

// The search keeps an animator from being listed twice, which would advance it twice per frame.
void Animator::OnEnable() {
    auto& running = Running();
    if (std::find(running.begin(), running.end(), Handle<Animator>(this)) == running.end())
        running.emplace_back(this);
}

// Also sweeps out handles whose animator is already gone.
void Animator::OnDisable() {
    auto& running = Running();
    std::erase_if(running, [this](const Handle<Animator>& a) { return !a || a.Get() == this; });
}

void Animator::Rebind() {
    values_.clear();
    for (const auto& p : parameters) {
        if (p.name.empty()) {
            Log::Error("Animator on \"" + name() + "\": a parameter has no name");
            continue;
        }
        // A trigger starts unset whatever its default value says. If two parameters share a name,
        // the later one wins.
        values_[p.name] = ParameterValue{p.isTrigger, p.isTrigger ? 0 : p.defaultValue};
    }
    for (const auto& state : states) {
        if (state.name.empty()) Log::Error("Animator on \"" + name() + "\": a state has no name");
        for (const auto& t : state.transitions) {
            // The faulty transition is only reported and stays in the list; Advance passes over it
            // because its target isn't found.
            if (FindState(t.to) < 0)
                Log::Error("Animator on \"" + name() + "\": state \"" + state.name + "\" leads to unknown state \"" +
                           t.to + "\"");
            bool integer = IsIntegerCondition(t.condition);
            if (!integer && t.condition != "Trigger" && t.condition != "End") {
                Log::Error("Animator on \"" + name() + "\": state \"" + state.name + "\" has unknown condition \"" +
                           t.condition + "\"");
                continue;
            }
            if (t.condition == "End") continue;
            if (t.parameter.empty()) {
                Log::Error("Animator on \"" + name() + "\": a \"" + t.condition + "\" transition of state \"" +
                           state.name + "\" names no parameter");
                continue;
            }
            // A parameter that was never declared is created at 0, its kind taken from the first
            // condition that uses it. An existing entry keeps its kind: one declared as an integer
            // but used by a "Trigger" condition is logged here, and Holds then refuses that
            // transition.
            auto [it, added] = values_.try_emplace(t.parameter, ParameterValue{!integer, 0});
            if (!added && it->second.isTrigger == integer)
                Log::Error("Animator on \"" + name() + "\": parameter \"" + t.parameter +
                           "\" is used both as an integer and as a trigger");
        }
    }
    // No default name means state 0, and no states at all means -1. An unknown default name is
    // logged and falls back the same way.
    int start = defaultState.empty() ? (states.empty() ? -1 : 0) : FindState(defaultState);
    if (start < 0 && !defaultState.empty()) {
        Log::Error("Animator on \"" + name() + "\": default state \"" + defaultState + "\" does not exist");
        start = states.empty() ? -1 : 0;
    }
    Enter(start);
}

// If several states share a name, the first is found. An empty name never matches, so an unnamed
// state can be entered only as the fallback start.
int Animator::FindState(const std::string& stateName) const {
    if (stateName.empty()) return -1;
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i].name == stateName) return static_cast<int>(i);
    return -1;
}

bool Animator::HasState(const std::string& stateName) const { return FindState(stateName) >= 0; }

// Time past the end of the old state is dropped, not carried over: leaving a 1 s state at 1.02 s
// starts the next one at 0. Entering the current state again restarts it. An index of -1 means no
// state, which readers of current_ check for.
void Animator::Enter(int stateIndex) {
    current_ = stateIndex;
    time_ = 0;
}

void Animator::Play(const std::string& stateName) {
    int index = FindState(stateName);
    if (index < 0) {
        Log::Error("Animator on \"" + name() + "\": Play of unknown state \"" + stateName + "\"");
        return;
    }
    Enter(index);
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    AnimatorStateInfo info;
    if (layer != 0) {
        Log::Error("Animator on \"" + name() + "\": there is no layer " + std::to_string(layer));
        return info;
    }
    if (current_ < 0 || current_ >= static_cast<int>(states.size())) return info;
    // Time is never wrapped, even for a looping state, so the normalized time also counts whole
    // plays: 5 s into a 2 s state gives 2.5.
    const AnimatorState& state = states[static_cast<std::size_t>(current_)];
    info.name = state.name;
    info.length = state.length;
    info.loop = state.loop;
    // A state without length has always played to its end.
    info.normalizedTime = state.length > 0 ? time_ / state.length : 1.0f;
    return info;
}

// A name that exists with the other kind counts as missing, so setting an integer on a trigger is
// logged and changes nothing.
const Animator::ParameterValue* Animator::FindParameter(const std::string& parameter, bool trigger) const {
    auto it = values_.find(parameter);
    if (it != values_.end() && it->second.isTrigger == trigger) return &it->second;
    Log::Error("Animator on \"" + name() + "\": no " + (trigger ? "trigger" : "integer parameter") + " \"" +
               parameter + "\"");
    return nullptr;
}

// std::as_const selects the const overload; without it this function would call itself forever.
// Casting the const away is allowed because this overload runs on a non-const animator.
Animator::ParameterValue* Animator::FindParameter(const std::string& parameter, bool trigger) {
    return const_cast<ParameterValue*>(std::as_const(*this).FindParameter(parameter, trigger));
}

void Animator::SetInteger(const std::string& parameter, int value) {
    if (ParameterValue* p = FindParameter(parameter, false)) p->value = value;
}

int Animator::GetInteger(const std::string& parameter) const {
    const ParameterValue* p = FindParameter(parameter, false);
    return p ? p->value : 0;
}

void Animator::SetTrigger(const std::string& parameter) {
    if (ParameterValue* p = FindParameter(parameter, true)) p->value = 1;
}

void Animator::ResetTrigger(const std::string& parameter) {
    if (ParameterValue* p = FindParameter(parameter, true)) p->value = 0;
}

// Looks in the table directly rather than through FindParameter, so asking about an unknown
// trigger gives false without a logged error.
bool Animator::GetTrigger(const std::string& parameter) const {
    auto it = values_.find(parameter);
    return it != values_.end() && it->second.isTrigger && it->second.value != 0;
}

// Only tests and never clears a trigger; Advance does that once the transition is really taken. A
// missing parameter or one of the wrong kind makes the condition false.
bool Animator::Holds(const AnimatorTransition& t, bool reachedEnd) const {
    if (t.condition == "End") return reachedEnd;
    auto it = values_.find(t.parameter);
    if (it == values_.end()) return false;
    const ParameterValue& p = it->second;
    if (t.condition == "Trigger") return p.isTrigger && p.value != 0;
    if (p.isTrigger) return false;
    if (t.condition == "Equals") return p.value == t.value;
    if (t.condition == "NotEqual") return p.value != t.value;
    if (t.condition == "Greater") return p.value > t.value;
    if (t.condition == "Less") return p.value < t.value;
    return false;
}

void Animator::Advance(float deltaTime) {
    if (current_ >= 0 && current_ < static_cast<int>(states.size())) {
        time_ += deltaTime * speed;
        const AnimatorState& state = states[static_cast<std::size_t>(current_)];
        // A state without length is at its end at once. The loop flag isn't consulted, so an "End"
        // transition leaves a looping state after its first play.
        bool reachedEnd = state.length <= 0 || time_ >= state.length;
        // List order is priority: the first transition with a known target and a true condition is
        // taken, and the break limits it to one per step.
        for (const auto& t : state.transitions) {
            int target = FindState(t.to);
            if (target < 0 || !Holds(t, reachedEnd)) continue;
            // Only the trigger of the transition taken is cleared; other triggers that are set
            // stay so for a later step.
            if (t.condition == "Trigger") values_[t.parameter].value = 0;
            Enter(target);
            break;
        }
    }
    if (!gameObject()) return;
    // Listeners may add or remove components; walk a copy of handles.
    std::vector<HandleBase> listeners;
    for (const auto& c : gameObject()->Components())
        if (ComponentCast<AnimatorMoveListener>(c.get())) listeners.emplace_back(c.get());
    // An earlier listener may have destroyed or disabled a later one, so each handle is resolved
    // and checked again just before its call.
    for (const auto& h : listeners) {
        auto* c = static_cast<Component*>(h.GetObject());
        if (!c || c->IsDestroyRequested() || !c->isActiveAndEnabled()) continue;
        Guarded("OnAnimatorMove", c, [c] { ComponentCast<AnimatorMoveListener>(c)->OnAnimatorMove(); });
    }
}

// Covers only the designer's settings. The current state, its time and the parameter values aren't
// visited; Rebind builds them anew from these fields.
void Animator::VisitFields(FieldVisitor& v) {
    v.Records("states", states);
    v.Records("parameters", parameters);
    v.Field("defaultState", defaultState);
    v.Field("speed", speed);
    v.Field("applyRootMotion", applyRootMotion);
}

}  // namespace engine
