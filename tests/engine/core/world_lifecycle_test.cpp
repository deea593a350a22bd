/*
 * Checks which callbacks a component gets, and in what order, as it is created, stepped, switched
 * off and on, and destroyed. A probe writes its callbacks to one shared journal, which the tests
 * clear just before the part they compare. Frames and physics steps run at different rates, so
 * tests that compare exact frame callbacks can push physics steps out of reach. Components that
 * throw show that an error is logged and leaves the rest running.
 */
#include "engine/core/world.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/core.h"
#include "support/engine_fixture.h"

namespace {
using namespace engine;

std::vector<std::string> journal;

class LifecycleProbe : public Component {
    ENGINE_COMPONENT(LifecycleProbe)
public:
    std::string label = "p";
    bool throwInUpdate = false;
    bool throwInAwake = false;
    void Awake() override {
        Note("Awake");
        if (throwInAwake) throw std::runtime_error("awake failed");
    }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override {
        Note("Update");
        // The entry is written before the throw, so a failing Update can still be counted in the
        // journal.
        if (throwInUpdate) throw std::runtime_error("update failed");
    }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    void Note(const char* what) { journal.push_back(label + ":" + what); }
};
ENGINE_REGISTER_COMPONENT(LifecycleProbe, "LifecycleProbe", engine::Component)

// Throws from Awake, set up before the object wakes.
class LifecycleAwakeThrower : public Component {
    ENGINE_COMPONENT(LifecycleAwakeThrower)
public:
    // Throws without a flag: on an active object Awake runs inside AddComponent, before a test
    // could set one.
    void Awake() override { throw std::runtime_error("no awake"); }
    void Update() override { journal.push_back("thrower:Update"); }
};
ENGINE_REGISTER_COMPONENT(LifecycleAwakeThrower, "LifecycleAwakeThrower", engine::Component)

using Journal = std::vector<std::string>;

class LifecycleTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        journal.clear();
    }
    // Physics steps out of the way, for the tests that are not about them.
    static void NoPhysicsSteps() { Time::SetFixedDeltaTime(100); }
    LifecycleProbe* Probe(GameObject* go, const std::string& label) {
        // The label is set after Awake and OnEnable ran, so those read the default "p".
        auto* p = go->AddComponent<LifecycleProbe>();
        p->label = label;
        return p;
    }
};

TEST_F(LifecycleTest, CallbacksRunInTheEngineOrderFromCreationToDestruction) {
    GameObject* go = GameObject::Create("Probe");
    Probe(go, "a");
    EXPECT_EQ(journal, (Journal{"p:Awake", "p:OnEnable"}));
    journal.clear();

    Step();  // 1/60 s: not yet a whole physics step
    EXPECT_EQ(journal, (Journal{"a:Start", "a:Update", "a:LateUpdate"}));
    journal.clear();
    Step();
    // Two frames make about 0.033 s, enough for one physics step, and its FixedUpdate runs ahead
    // of Update.
    EXPECT_EQ(journal, (Journal{"a:FixedUpdate", "a:Update", "a:LateUpdate"}));
    journal.clear();

    Handle<GameObject> handle(go);
    Destroy(go);
    EXPECT_TRUE(handle);  // still there until the frame ends
    Step();
    // The object still gets a complete frame after the request; OnDisable and OnDestroy follow
    // once LateUpdate is done.
    EXPECT_EQ(journal, (Journal{"a:FixedUpdate", "a:Update", "a:LateUpdate", "a:OnDisable", "a:OnDestroy"}));
    EXPECT_FALSE(handle);
    EXPECT_EQ(handle, nullptr);
}

TEST_F(LifecycleTest, StartRunsOnceBeforeTheFirstUpdateEvenWhenAddedMidFrame) {
    GameObject* go = GameObject::Create("Late");
    Step(3);
    Probe(go, "late");
    // Drops the Awake and OnEnable that ran inside AddComponent, so that Start can be the first
    // entry.
    journal.clear();
    Step(3);
    ASSERT_FALSE(journal.empty());
    // Physics steps are left on in this test, so being first also puts Start ahead of any
    // FixedUpdate.
    EXPECT_EQ(journal.front(), "late:Start");
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "late:Start"), 1);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "late:Update"), 3);
}

TEST_F(LifecycleTest, AComponentOnAnInactiveObjectWakesWhenTheObjectIsActivated) {
    // Frames last 1/60 s, so the few stepped here never add up to the 100 s set for a physics
    // step, and FixedUpdate stays out of the journal.
    NoPhysicsSteps();
    GameObject* go = GameObject::Create("Sleeper");
    go->SetActive(false);
    auto* p = go->AddComponent<LifecycleProbe>();
    // The object is inactive, so Awake has not run yet and will already use this label.
    p->label = "s";
    Step(3);
    EXPECT_TRUE(journal.empty());

    go->SetActive(true);
    // Both run inside SetActive itself, while Start waits for the next frame.
    EXPECT_EQ(journal, (Journal{"s:Awake", "s:OnEnable"}));
    journal.clear();
    Step();
    EXPECT_EQ(journal, (Journal{"s:Start", "s:Update", "s:LateUpdate"}));
}

TEST_F(LifecycleTest, SetActiveOnAParentReachesTheWholeTreeAndStartRunsOnlyOnce) {
    NoPhysicsSteps();
    GameObject* parent = GameObject::Create("Parent");
    GameObject* child = GameObject::Create("Child");
    GameObject* grandchild = GameObject::Create("Grandchild");
    child->transform()->SetParent(parent->transform());
    grandchild->transform()->SetParent(child->transform());
    Probe(child, "c");
    Probe(grandchild, "g");
    // This frame uses up the one Start of each probe, so none may appear after the tree is
    // switched back on.
    Step();
    journal.clear();

    parent->SetActive(false);
    // The change goes down the tree, child before grandchild; the parent carries no probe and adds
    // no entry.
    EXPECT_EQ(journal, (Journal{"c:OnDisable", "g:OnDisable"}));
    EXPECT_TRUE(child->activeSelf());
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_FALSE(grandchild->activeInHierarchy());
    journal.clear();
    Step(2);
    EXPECT_TRUE(journal.empty());

    // A child switched off while the parent is off stays off when the parent comes back.
    grandchild->SetActive(false);
    // The grandchild's own flag is off by now, so the parent's return reaches the child alone.
    parent->SetActive(true);
    EXPECT_EQ(journal, (Journal{"c:OnEnable"}));
    journal.clear();
    Step();
    // No Start this time: being switched off and on again does not repeat it.
    EXPECT_EQ(journal, (Journal{"c:Update", "c:LateUpdate"}));
}

TEST_F(LifecycleTest, ADisabledComponentSkipsItsFrameCallbacks) {
    NoPhysicsSteps();
    GameObject* go = GameObject::Create("Switch");
    LifecycleProbe* p = Probe(go, "d");
    // Disabled before its first frame, so Start has not run yet. It stays pending through the two
    // steps below and comes only once the component is enabled again.
    p->SetEnabled(false);
    EXPECT_EQ(journal.back(), "d:OnDisable");
    EXPECT_FALSE(p->isActiveAndEnabled());
    journal.clear();
    Step(2);
    EXPECT_TRUE(journal.empty());
    p->SetEnabled(true);
    Step();
    // OnEnable comes from SetEnabled; the other three belong to the frame that follows.
    EXPECT_EQ(journal, (Journal{"d:OnEnable", "d:Start", "d:Update", "d:LateUpdate"}));
}

TEST_F(LifecycleTest, AnExceptionInACallbackIsLoggedAndTheOtherComponentsStillRun) {
    GameObject* go = GameObject::Create("Faulty");
    LifecycleProbe* bad = Probe(go, "bad");
    bad->throwInUpdate = true;
    // One probe shares the faulty object and another sits on its own, so both kinds of neighbour
    // are shown to keep running.
    Probe(go, "after");
    Probe(GameObject::Create("Other"), "other");
    GameObject* noAwake = GameObject::Create("NoAwake");
    LogCapture log;
    Log::SetEchoToStderr(false);
    // Awake throws within this call, so the capture has to exist and the echo has to be off before
    // it.
    noAwake->AddComponent<LifecycleAwakeThrower>();
    journal.clear();
    Step(2);
    Log::SetEchoToStderr(true);

    EXPECT_TRUE(log.Contains(LogLevel::Error, "Callback Excute Error"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "update failed"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "no awake"));
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "bad:Update"), 2);
    // A failed Update costs neither the LateUpdate of the same frame nor the Update of the next
    // one.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "bad:LateUpdate"), 2);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "after:Update"), 2);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "other:Update"), 2);
    // Even a component whose Awake threw is updated in both frames.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "thrower:Update"), 2);
}

}  // namespace
