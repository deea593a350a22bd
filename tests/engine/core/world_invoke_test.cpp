/*
 * Checks calls made by method name: delayed and repeating ones that wait for game time, and
 * messages sent to an object or its whole tree. The names come from each type's registration, and
 * a derived type also answers to those of its registered base. Timed tests step in quarter
 * seconds, so that due times fall exactly on a frame, then compare the shared call list.
 */
#include "engine/core/world.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/core.h"
#include "support/engine_fixture.h"

namespace {
using namespace engine;

std::vector<std::string> calls;

class InvokeBase : public Component {
    ENGINE_COMPONENT(InvokeBase)
public:
    void Ping() { calls.push_back(name() + ":Ping@" + std::to_string(Time::time())); }
    void Pong() { calls.push_back(name() + ":Pong"); }
};
ENGINE_REGISTER_COMPONENT(InvokeBase, "InvokeBase", engine::Component, ENGINE_METHOD(InvokeBase, Ping),
                          ENGINE_METHOD(InvokeBase, Pong))

// Reaches Ping through its base class's methods.
class InvokeDerived : public InvokeBase {
    ENGINE_COMPONENT(InvokeDerived)
public:
    void Fail() { throw std::runtime_error("receiver failed"); }
};
ENGINE_REGISTER_COMPONENT(InvokeDerived, "InvokeDerived", InvokeBase, ENGINE_METHOD(InvokeDerived, Fail))

class InvokeTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        calls.clear();
    }
    // A quarter is exact in binary: four steps make exactly 1.0 s, and rounding cannot push a due
    // call into the next frame.
    static constexpr double kQuarter = 0.25;
};

TEST_F(InvokeTest, InvokeRunsOnceWhenItsGameTimeComes) {
    auto* c = GameObject::Create("A")->AddComponent<InvokeDerived>();
    c->Invoke("Ping", 1.0f);
    EXPECT_TRUE(c->IsInvoking());
    EXPECT_TRUE(c->IsInvoking("Ping"));
    EXPECT_FALSE(c->IsInvoking("Pong"));
    // Three steps reach 0.75 s, short of the delay; the fourth lands on it exactly and the call
    // runs in that same frame.
    Step(3, kQuarter);
    EXPECT_TRUE(calls.empty());
    Step(1, kQuarter);
    EXPECT_EQ(calls, (std::vector<std::string>{"A:Ping@1.000000"}));
    EXPECT_FALSE(c->IsInvoking());
    Step(8, kQuarter);
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(InvokeTest, RepeatingCallsKeepTheirRateAndStopWhileTimeIsStopped) {
    auto* c = GameObject::Create("R")->AddComponent<InvokeBase>();
    // First delay, then interval: calls fall due at 0.5, 1.0 and 1.5 s.
    c->InvokeRepeating("Ping", 0.5f, 0.5f);
    Step(4, kQuarter);  // t = 1.0
    EXPECT_EQ(calls, (std::vector<std::string>{"R:Ping@0.500000", "R:Ping@1.000000"}));
    Time::SetTimeScale(0);
    // Forty steps would be ten seconds, but at scale 0 game time stays at 1.0. The call remains
    // queued, and no backlog is made up once time runs again.
    Step(40, kQuarter);
    EXPECT_EQ(calls.size(), 2u);
    EXPECT_TRUE(c->IsInvoking("Ping"));
    Time::SetTimeScale(1);
    Step(2, kQuarter);
    EXPECT_EQ(calls.back(), "R:Ping@1.500000");
    EXPECT_EQ(calls.size(), 3u);
}

TEST_F(InvokeTest, CancelInvokeByNameOrAll) {
    auto* c = GameObject::Create("C")->AddComponent<InvokeBase>();
    c->InvokeRepeating("Ping", 0.25f, 0.25f);
    c->Invoke("Pong", 0.5f);
    c->CancelInvoke("Ping");
    EXPECT_FALSE(c->IsInvoking("Ping"));
    EXPECT_TRUE(c->IsInvoking("Pong"));
    // Half a second is when Pong falls due, and it would also have covered two Pings had they not
    // been cancelled.
    Step(2, kQuarter);
    EXPECT_EQ(calls, (std::vector<std::string>{"C:Pong"}));

    c->InvokeRepeating("Ping", 0.25f, 0.25f);
    c->Invoke("Pong", 0.25f);
    c->CancelInvoke();
    EXPECT_FALSE(c->IsInvoking());
    Step(4, kQuarter);
    // The single entry is the Pong from the first half; neither of the newly queued calls ran.
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(InvokeTest, DelayedCallsGoWithTheirComponent) {
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B");
    auto* onA = a->AddComponent<InvokeBase>();
    auto* onB = b->AddComponent<InvokeBase>();
    onA->InvokeRepeating("Ping", 0.5f, 0.25f);
    onB->Invoke("Ping", 0.5f);
    // Both calls are due at 0.5 s, and the first frame ends at 0.25 s, so their components are
    // gone before either could run.
    Destroy(onA);  // the component alone, at the end of the first frame
    Destroy(b);    // the whole object
    Step(4, kQuarter);
    EXPECT_TRUE(calls.empty());
}

TEST_F(InvokeTest, AnUnknownMethodIsLoggedAndNotQueued) {
    auto* c = GameObject::Create("U")->AddComponent<InvokeBase>();
    LogCapture log;
    Log::SetEchoToStderr(false);
    c->Invoke("Nope", 0.1f);
    c->InvokeRepeating("Fail", 0.1f, 0.1f);  // the derived class's, not this one's
    Log::SetEchoToStderr(true);
    // One error for each refused call, the repeating one included.
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
    EXPECT_TRUE(log.Contains("Nope"));
    EXPECT_FALSE(c->IsInvoking());
}

TEST_F(InvokeTest, SendMessageReachesEveryComponentThatHasTheMethod) {
    GameObject* go = GameObject::Create("M");
    go->AddComponent<InvokeBase>();
    go->AddComponent<InvokeDerived>();
    GameObject* child = GameObject::Create("Kid");
    child->transform()->SetParent(go->transform());
    child->AddComponent<InvokeBase>();

    LogCapture log;
    go->SendMessage("Pong");
    // Both components on the object answer, in the order they were added; the child is not
    // reached.
    EXPECT_EQ(calls, (std::vector<std::string>{"M:Pong", "M:Pong"}));
    go->SendMessage("NobodyHasThis");
    // A message without a receiver passes silently, unlike an Invoke of an unknown name.
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    calls.clear();
    go->BroadcastMessage("Pong");
    EXPECT_EQ(calls, (std::vector<std::string>{"M:Pong", "M:Pong", "Kid:Pong"}));

    // A receiver that throws is logged; the rest still hear the message.
    calls.clear();
    // The tree now holds two components with Fail, one on each object, so the broadcast must log
    // two errors: the first throw does not end it.
    child->AddComponent<InvokeDerived>();
    Log::SetEchoToStderr(false);
    go->BroadcastMessage("Fail");
    // Sent from one component, the message still goes to every component on its object, hence two
    // entries.
    go->GetComponent<InvokeBase>()->SendMessage("Pong");
    Log::SetEchoToStderr(true);
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
    EXPECT_TRUE(log.Contains("Callback Excute Error"));
    EXPECT_EQ(calls, (std::vector<std::string>{"M:Pong", "M:Pong"}));
}

}  // namespace
