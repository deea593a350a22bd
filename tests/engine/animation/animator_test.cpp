// The animator's state machine: integer and trigger transitions, state ends, the report of the
// current state, bad parameters, and the move callback after each frame's step.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/animation/animator_move_listener.h"
#include "engine/core/core.h"
#include "engine/scene/resources.h"
#include "support/engine_fixture.h"

namespace {
using namespace engine;

// Notes the state the animator is in each time it is told to move.
class MoveLog : public Component, public AnimatorMoveListener {
public:
    static const ComponentType& StaticType() {
        // The function-local static registers the type once, on the first call, and later calls
        // return the same entry.
        static const ComponentType& type =
            ComponentRegistry::Add("AnimatorTestMoveLog", &Component::StaticType(), FactoryOf<MoveLog>(), {});
        return type;
    }
    const ComponentType& GetType() const override { return StaticType(); }

    std::vector<std::string> seen;
    // Reads the state inside the callback, so the log shows whether the transition had already
    // happened when the listener was called.
    void OnAnimatorMove() override {
        seen.push_back(GetComponent<Animator>()->GetCurrentAnimatorStateInfo(0).name);
    }
};

AnimatorState State(std::string name, float length, bool loop, std::vector<AnimatorTransition> transitions = {}) {
    AnimatorState s;
    s.name = std::move(name);
    s.length = length;
    s.loop = loop;
    s.transitions = std::move(transitions);
    return s;
}

// The defaults suit the \"End\" condition, which uses neither a parameter nor a value.
AnimatorTransition To(std::string to, std::string condition, std::string parameter = {}, int value = 0) {
    return AnimatorTransition{std::move(to), std::move(condition), std::move(parameter), value};
}

class AnimatorTest : public testing_support::EngineFixture {
protected:
    // Idle -(Pick == 1)-> Flap -(end)-> Idle ; Idle -(Land trigger)-> Perch
    Animator* Make() {
        GameObject* go = GameObject::Create("Bird");
        auto* a = go->AddComponent<Animator>();
        a->states = {State("Idle", 1, true, {To("Flap", "Equals", "Pick", 1), To("Perch", "Trigger", "Land")}),
                     State("Flap", 0.5f, false, {To("Idle", "End")}), State("Perch", 2, true)};
        // The states are filled in after the component was added, so the machine is built from
        // them here. No parameters are declared: Pick and Land are known, with their kinds, from
        // the transitions that name them.
        a->Rebind();
        return a;
    }
    static std::string Current(const Animator* a) { return a->GetCurrentAnimatorStateInfo(0).name; }
};

TEST_F(AnimatorTest, StartsInTheDefaultStateAndCountsPlayThroughs) {
    Animator* a = Make();
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    EXPECT_FALSE(a->GetCurrentAnimatorStateInfo(0).IsName("Flap"));
    // Idle lasts 1 s and loops, so 2.5 s reads as 2.5: normalizedTime keeps counting whole passes
    // and does not wrap to 0 at each one.
    a->Advance(2.5f);
    EXPECT_NEAR(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 2.5f, 1e-5f) << "two loops and a half";

    a->defaultState = "Perch";
    // Rebind goes to the default state named at that moment and sets the time back to 0.
    a->Rebind();
    EXPECT_EQ(Current(a), "Perch");
    EXPECT_FLOAT_EQ(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0);
}

TEST_F(AnimatorTest, AnIntegerValueLeadsOutAndTheStateEndLeadsBack) {
    Animator* a = Make();
    a->Advance(0.1f);
    EXPECT_EQ(Current(a), "Idle") << "Pick starts at 0";
    a->SetInteger("Pick", 1);
    a->Advance(0.1f);
    EXPECT_EQ(Current(a), "Flap");
    a->SetInteger("Pick", 0);  // else Idle would leave again at once
    a->Advance(0.3f);
    EXPECT_EQ(Current(a), "Flap") << "0.3 of 0.5 s played";
    // Makes 0.6 s in Flap, past its 0.5 s. The 0.1 s left over is not carried into Idle, which
    // therefore reads exactly 0.
    a->Advance(0.3f);
    EXPECT_EQ(Current(a), "Idle");
    EXPECT_FLOAT_EQ(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0) << "a new state starts at its beginning";
}

TEST_F(AnimatorTest, ATriggerIsUsedUpByTheTransitionItFires) {
    Animator* a = Make();
    a->SetTrigger("Land");
    EXPECT_TRUE(a->GetTrigger("Land"));
    // Transitions are looked at during Advance, so until this call the trigger stays set and the
    // state is still Idle.
    a->Advance(0.1f);
    EXPECT_EQ(Current(a), "Perch");
    EXPECT_FALSE(a->GetTrigger("Land"));

    // A reset trigger fires nothing.
    a->Play("Idle");
    a->SetTrigger("Land");
    // The reset comes before any Advance, so no transition sees the trigger; left set, it would
    // lead from Idle to Perch again.
    a->ResetTrigger("Land");
    a->Advance(0.1f);
    EXPECT_EQ(Current(a), "Idle");
}

TEST_F(AnimatorTest, UnknownNamesAreReportedAndChangeNothing) {
    Animator* a = Make();
    LogCapture log;
    Log::SetEchoToStderr(false);
    a->SetInteger("Nope", 3);
    EXPECT_EQ(a->GetInteger("Nope"), 0);
    a->SetInteger("Land", 1);  // a trigger is not an integer
    a->SetTrigger("Pick");     // nor the other way round
    a->Play("Nowhere");
    EXPECT_EQ(a->GetCurrentAnimatorStateInfo(1).name, "") << "there is only layer 0";
    Log::SetEchoToStderr(true);
    // One error for each of the six calls: setting and getting Nope, setting Land as an integer,
    // Pick as a trigger, playing Nowhere, and asking for layer 1.
    EXPECT_EQ(log.Count(LogLevel::Error), 6);
    // Shows that the refused calls left nothing pending: a set Land would now lead to Perch, and a
    // Pick of 1 to Flap.
    a->Advance(0.1f);
    EXPECT_EQ(Current(a), "Idle");
    EXPECT_EQ(a->GetInteger("Pick"), 0);
}

TEST_F(AnimatorTest, BadDesignIsReportedWhenBuilt) {
    GameObject* go = GameObject::Create("Broken");
    auto* a = go->AddComponent<Animator>();
    LogCapture log;
    Log::SetEchoToStderr(false);
    // One way out has a sound condition but a target that is not listed, the other a good target
    // but a condition that does not exist. Rebind has to report each on its own, along with the
    // missing default state below.
    a->states = {State("A", 1, true, {To("Missing", "End"), To("A", "Sometimes", "X")})};
    a->defaultState = "Gone";
    a->Rebind();
    Log::SetEchoToStderr(true);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "unknown state \"Missing\""));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "unknown condition \"Sometimes\""));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "default state \"Gone\""));
    EXPECT_EQ(Current(a), "A") << "falls back to the first state";
    // Five seconds run well past the 1 s length of A, so the \"End\" transition would have come
    // due if it had been kept.
    a->Advance(5);  // the broken ways out are never taken
    EXPECT_EQ(Current(a), "A");

    // No states at all: an empty report, and stepping is harmless.
    auto* empty = GameObject::Create("Empty")->AddComponent<Animator>();
    empty->Advance(1);
    EXPECT_FALSE(empty->GetCurrentAnimatorStateInfo(0).IsName(""));
}

TEST_F(AnimatorTest, FramesStepItInGameTimeAndTheListenerSeesTheNewState) {
    Animator* a = Make();
    auto* moves = a->gameObject()->AddComponent<MoveLog>();
    a->SetInteger("Pick", 1);
    Step(1);
    ASSERT_EQ(moves->seen.size(), 1u);
    EXPECT_EQ(moves->seen[0], "Flap") << "called after the step's transition";

    // Set back before time runs again; otherwise Idle would go straight to Flap once more and the
    // later check for Idle would fail.
    a->SetInteger("Pick", 0);
    Time::SetTimeScale(0);
    // One call came from the first step and 60 come from these frames, which gives the 61 expected
    // below, though Flap's clock stands still.
    Step(60);
    EXPECT_EQ(Current(a), "Flap") << "no game time has passed";
    EXPECT_EQ(moves->seen.size(), 61u) << "but it is told to move every frame";
    Time::SetTimeScale(1);
    // These frames have to outlast Flap's 0.5 s for its end to lead back to Idle.
    Step(40);
    EXPECT_EQ(Current(a), "Idle");

    // A disabled animator neither advances nor moves its object.
    a->SetEnabled(false);
    std::size_t before = moves->seen.size();
    // A trigger set while the animator is disabled is kept, not lost: the five steps leave it
    // alone, and the first step after enabling uses it to reach Perch.
    a->SetTrigger("Land");
    Step(5);
    EXPECT_EQ(moves->seen.size(), before);
    EXPECT_EQ(Current(a), "Idle");
    a->SetEnabled(true);
    Step(1);
    EXPECT_EQ(Current(a), "Perch");
}

TEST_F(AnimatorTest, ACopyCarriesTheWholeStateMachineAndStartsAfresh) {
    Animator* a = Make();
    // Gives Pick a declared start value of 1, so the copy's value can be told from the 0 an
    // undeclared parameter starts with.
    a->parameters = {AnimatorParameter{"Pick", false, 1}};
    a->defaultState = "Perch";
    // Puts the original in a state other than its default. A copy that took over the running state
    // would report Flap, while one that starts afresh reports Perch.
    a->Play("Flap");
    GameObject* copy = Instantiate(a->gameObject());
    ASSERT_NE(copy, nullptr);
    auto* b = copy->GetComponent<Animator>();
    // The nested transitions are checked as well as the states, since a copy could carry the outer
    // list and lose what its entries hold.
    ASSERT_EQ(b->states.size(), 3u);
    ASSERT_EQ(b->states[0].transitions.size(), 2u);
    EXPECT_EQ(b->states[0].transitions[1].condition, "Trigger");
    EXPECT_EQ(b->states[0].transitions[1].parameter, "Land");
    EXPECT_FLOAT_EQ(b->states[1].length, 0.5f);
    EXPECT_FALSE(b->states[1].loop);
    EXPECT_EQ(Current(b), "Perch");
    EXPECT_EQ(b->GetInteger("Pick"), 1) << "declared start value";
}

}  // namespace
