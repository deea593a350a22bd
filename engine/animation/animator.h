#pragma once
// A state machine of named animation states with integer parameters and triggers. It advances once
// a frame after all Update calls (game time times 'speed'), takes at most one transition per
// frame, then calls the AnimatorMoveListener components of its object. There is one layer (0).

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/animation/animator_state.h"
#include "engine/core/core.h"

namespace engine {

class Animator : public Component {
    ENGINE_COMPONENT(Animator)
public:
    std::vector<AnimatorState> states;
    std::vector<AnimatorParameter> parameters;
    std::string defaultState;  // empty: the first state
    float speed = 1;
    bool applyRootMotion = false;

    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    bool HasState(const std::string& stateName) const;
    // Enters the state at its beginning; an unknown name is logged and changes nothing.
    void Play(const std::string& stateName);

    // Unknown parameters (neither declared nor named by a transition) are logged and ignored;
    // GetInteger of one reads 0.
    void SetInteger(const std::string& parameter, int value);
    int GetInteger(const std::string& parameter) const;
    void SetTrigger(const std::string& parameter);
    void ResetTrigger(const std::string& parameter);
    bool GetTrigger(const std::string& parameter) const;

    // One step of 'deltaTime' seconds (before 'speed'): the engine calls it each frame; tests may too.
    void Advance(float deltaTime);
    // Back to the designer's values: the default state at its start, parameters at their defaults.
    // Awake does it; call it again after changing 'states' or 'parameters' in code.
    void Rebind();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void VisitFields(FieldVisitor& v) override;

private:
    struct ParameterValue {
        bool isTrigger = false;
        int value = 0;
    };
    // The integer parameter or trigger of that name, or null with a logged error.
    const ParameterValue* FindParameter(const std::string& parameter, bool trigger) const;
    ParameterValue* FindParameter(const std::string& parameter, bool trigger);
    bool Holds(const AnimatorTransition& transition, bool reachedEnd) const;
    void Enter(int stateIndex);
    int FindState(const std::string& stateName) const;

    std::unordered_map<std::string, ParameterValue> values_;
    int current_ = -1;
    float time_ = 0;  // seconds in the current state
};

}  // namespace engine
