/*
 * Checks the ways objects and components leave the world: at the end of the frame, after a delay
 * in game time, or at once. A probe component writes its callbacks to a shared event list, while
 * handles taken beforehand turn false once their target is gone. The tests ask for a destruction,
 * step frames where it is deferred, then compare events and handles. The list is emptied during
 * set-up, so it holds the running test's entries alone.
 */
#include "engine/core/world.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/core.h"
#include "support/engine_fixture.h"

namespace {
using namespace engine;

std::vector<std::string> events;

class DestroyProbe : public Component {
    ENGINE_COMPONENT(DestroyProbe)
public:
    enum class SelfDestroy { None, Deferred, Immediate };
    SelfDestroy inUpdate = SelfDestroy::None;
    int updates = 0;
    void Update() override {
        // The count and the entry come first, because the immediate branch below ends the life of
        // both the object and this component.
        ++updates;
        events.push_back(name() + ":Update");
        if (inUpdate == SelfDestroy::Deferred) Destroy(gameObject());
        if (inUpdate == SelfDestroy::Immediate) DestroyImmediate(gameObject());  // nothing of 'this' after
    }
    // The owner's name can still be read here and in OnDestroy, as both run before the object goes
    // away.
    void OnDisable() override { events.push_back(name() + ":OnDisable"); }
    void OnDestroy() override { events.push_back(name() + ":OnDestroy"); }
};
ENGINE_REGISTER_COMPONENT(DestroyProbe, "DestroyProbe", engine::Component)

class DestroyTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        events.clear();
    }
    static constexpr double kQuarter = 0.25;  // exact in binary, so game time adds up without drift
};

TEST_F(DestroyTest, DestroyTakesTheWholeTreeAtTheEndOfTheFrame) {
    GameObject* root = GameObject::Create("Root");
    GameObject* child = GameObject::Create("Child");
    child->transform()->SetParent(root->transform());
    root->AddComponent<DestroyProbe>();
    child->AddComponent<DestroyProbe>();
    Handle<GameObject> rootHandle(root), childHandle(child);
    Handle<DestroyProbe> probe(child->GetComponent<DestroyProbe>());
    Handle<Transform> childTransform(child->transform());
    // Taken while both objects exist, so losing the whole tree must lower it by exactly 2.
    std::size_t before = World::Instance().ObjectCount();

    Destroy(root);
    // The request is marked at once, yet the handle stays valid until the frame has ended.
    EXPECT_TRUE(root->IsDestroyRequested());
    EXPECT_TRUE(rootHandle);
    Step();
    EXPECT_FALSE(rootHandle);
    EXPECT_FALSE(childHandle);
    EXPECT_FALSE(probe);
    EXPECT_FALSE(childTransform);
    EXPECT_EQ(World::Instance().ObjectCount(), before - 2);
    // Both still updated in the frame they were destroyed in; every disable before any destroy.
    EXPECT_EQ(events, (std::vector<std::string>{"Root:Update", "Child:Update", "Root:OnDisable", "Child:OnDisable",
                                                "Root:OnDestroy", "Child:OnDestroy"}));
    EXPECT_EQ(GameObject::Find("Child"), nullptr);
}

TEST_F(DestroyTest, DelayedDestroyCountsGameTimeAndWaitsWhileTimeIsStopped) {
    GameObject* go = GameObject::Create("Timed");
    Handle<GameObject> h(go);
    // At 0.25 s a step, three steps reach 0.75 s. The 20 steps at time scale 0 add nothing, and
    // one more brings the total to 1.0 s, when the object goes.
    Destroy(go, 1.0f);
    // While the delay is still running, the object does not count as asked to be destroyed.
    EXPECT_FALSE(go->IsDestroyRequested());
    Step(3, kQuarter);
    EXPECT_TRUE(h);
    Time::SetTimeScale(0);
    Step(20, kQuarter);
    EXPECT_TRUE(h);
    Time::SetTimeScale(1);
    Step(1, kQuarter);
    EXPECT_FALSE(h);
}

TEST_F(DestroyTest, DestroyImmediateRunsTheCallbacksAtOnce) {
    GameObject* go = GameObject::Create("Now");
    go->AddComponent<DestroyProbe>();
    Handle<GameObject> h(go);
    DestroyImmediate(go);
    EXPECT_FALSE(h);
    // No Update comes first and no frame is needed: both callbacks have run by the time
    // DestroyImmediate returns.
    EXPECT_EQ(events, (std::vector<std::string>{"Now:OnDisable", "Now:OnDestroy"}));
    DestroyImmediate(h.Get());  // null: nothing happens
    Destroy(h.Get());
    Step();
}

TEST_F(DestroyTest, DestroyingAComponentLeavesItsObject) {
    GameObject* go = GameObject::Create("Keeper");
    auto* probe = go->AddComponent<DestroyProbe>();
    Handle<DestroyProbe> h(probe);
    Destroy(probe);
    EXPECT_EQ(go->GetComponent<DestroyProbe>(), nullptr);  // hidden from the moment it is asked
    Step();
    EXPECT_FALSE(h);
    // Though GetComponent no longer finds it, the component still gets the Update of the frame in
    // which it was asked to go.
    EXPECT_EQ(events, (std::vector<std::string>{"Keeper:Update", "Keeper:OnDisable", "Keeper:OnDestroy"}));
    EXPECT_EQ(GameObject::Find("Keeper"), go);
    // The one component left is the Transform, which the rest of the test shows cannot be removed
    // from its object.
    EXPECT_EQ(go->Components().size(), 1u);

    LogCapture log;
    // The error below is expected, so it is kept off stderr while the capture still records it.
    Log::SetEchoToStderr(false);
    DestroyImmediate(go->transform());
    Log::SetEchoToStderr(true);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Transform"));
    EXPECT_NE(go->transform(), nullptr);
}

TEST_F(DestroyTest, AnObjectDestroyingItselfInUpdateLeavesTheOthersRunning) {
    for (auto mode : {DestroyProbe::SelfDestroy::Deferred, DestroyProbe::SelfDestroy::Immediate}) {
        SCOPED_TRACE(static_cast<int>(mode));
        events.clear();
        GameObject* before = GameObject::Create("Before");
        GameObject* self = GameObject::Create("Self");
        GameObject* after = GameObject::Create("After");
        before->AddComponent<DestroyProbe>();
        self->AddComponent<DestroyProbe>()->inUpdate = mode;
        after->AddComponent<DestroyProbe>();
        Handle<GameObject> h(self);
        // In both modes Self updates once: the deferred one goes when the first frame ends, the
        // immediate one in the middle of the pass. After stands behind it in that pass and must
        // still get both its updates.
        Step(2);
        EXPECT_FALSE(h);
        EXPECT_EQ(std::count(events.begin(), events.end(), "Self:Update"), 1);
        EXPECT_EQ(std::count(events.begin(), events.end(), "Self:OnDestroy"), 1);
        EXPECT_EQ(std::count(events.begin(), events.end(), "Before:Update"), 2);
        EXPECT_EQ(std::count(events.begin(), events.end(), "After:Update"), 2);
        // The next round makes objects with the same names and counts entries by name, so
        // leftovers would give 4 updates instead of 2.
        DestroyImmediate(before);
        DestroyImmediate(after);
    }
}

TEST_F(DestroyTest, ManyDestroyedObjectsLeaveTheSurvivorsIntact) {
    // Enough dead entries to make the world compact its lists.
    std::vector<Handle<DestroyProbe>> survivors;
    for (int i = 0; i < 300; ++i) {
        GameObject* go = GameObject::Create("N" + std::to_string(i));
        auto* p = go->AddComponent<DestroyProbe>();
        // Keeps every third object: 100 handles, with 200 objects asked to go in between.
        if (i % 3 == 0)
            survivors.emplace_back(p);
        else
            Destroy(go);
    }
    Step();
    Step();
    for (auto& s : survivors) {
        ASSERT_TRUE(s);
        // One update for each of the two frames: removing the others between them neither skips a
        // survivor nor calls it twice.
        EXPECT_EQ(s->updates, 2);
        EXPECT_EQ(GameObject::Find(s->name()), s->gameObject());
    }
    // The world holds no other objects, so the total is the number of survivors.
    EXPECT_EQ(World::Instance().ObjectCount(), survivors.size());
}

}  // namespace
