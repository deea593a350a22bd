// The game stepping aside while something covers it, and work handed to the main loop.

#include <gtest/gtest.h>

#include <thread>

#include "engine/core/core.h"
#include "engine/core/scene_event.h"
#include "engine/runtime/app_suspension.h"
#include "engine/runtime/main_loop_queue.h"
#include "support/engine_fixture.h"

namespace {

// Counts frame updates and coroutine steps apart, and keeps the callbacks it hears in order of
// arrival, so a test can compare the whole sequence and not just whether something came.
class Watcher : public engine::Component {
    ENGINE_COMPONENT(Watcher)
public:
    int updates = 0, routineSteps = 0;
    std::vector<std::string> heard;
    float paid = 0;
    void Update() override { ++updates; }
    void OnApplicationPause(bool p) override { heard.push_back(p ? "pause" : "resume"); }
    void OnApplicationFocus(bool f) override { heard.push_back(f ? "focus" : "blur"); }
    void Ping() { heard.push_back("ping"); }
    void Pay(float amount) { paid += amount; }
    // Never finishes by itself: it adds one step, then gives way until the next frame, so
    // routineSteps stands still exactly when coroutines are not resumed.
    engine::Routine Count() {
        for (;;) {
            ++routineSteps;
            co_await engine::NextFrame();
        }
    }
};
// Ping is listed with the registration, while Pay is declared apart with its parameter type, which
// the scene call test needs to have the text "2.5" turned into a float.
ENGINE_REGISTER_COMPONENT(Watcher, "Watcher", engine::Component, ENGINE_METHOD(Watcher, Ping))
ENGINE_SCENE_CALL(Watcher, Pay, float)

class AppSuspensionTest : public testing_support::EngineFixture {};

TEST_F(AppSuspensionTest, WhileSuspendedNothingOfTheGameRunsAndComponentsHearPauseAndFocus) {
    auto* w = engine::GameObject::Create("W")->AddComponent<Watcher>();
    w->StartCoroutine(w->Count());
    int overlaySteps = 0;
    // The overlay stays registered after this test, so it must not capture the local counter. It
    // goes through this static pointer, which is null whenever no counter is alive.
    static int* steps = nullptr;
    steps = &overlaySteps;
    // The static initializer runs once per process, so repeating the test does not add a second
    // overlay that would count double.
    static const int kOverlay = engine::AppSuspension::AddOverlay([](double) {
        if (steps) ++*steps;
    });
    (void)kOverlay;
    Step(2);
    // Taken after two running frames and just before the suspension, so any later difference comes
    // from suspended frames.
    int updates = w->updates, routine = w->routineSteps;
    bool posted = false;
    engine::AppSuspension::Suspend();
    // Posted after Suspend, so it has to wait. It captures a local by reference and must have run
    // before the test returns, which the two frames after Resume see to.
    engine::MainLoopQueue::Post([&] { posted = true; });
    double gameTime = engine::Time::time(), real = engine::Time::realtimeSinceStartup();
    Step(30);
    EXPECT_EQ(w->updates, updates);
    EXPECT_EQ(w->routineSteps, routine);
    EXPECT_EQ(engine::Time::time(), gameTime);
    // The 30 default frames are 1/60 s each: 30 / 60 = 0.5 s on the real clock, while game time
    // must be exactly equal.
    EXPECT_NEAR(engine::Time::realtimeSinceStartup(), real + 0.5, 1e-6) << "the real clock runs on";
    EXPECT_FALSE(posted) << "calls handed to the loop wait";
    // A lower bound, because frames outside the suspension may step the overlay too.
    EXPECT_GE(overlaySteps, 30);
    engine::AppSuspension::Resume();
    Step(2);
    EXPECT_TRUE(posted);
    EXPECT_GT(w->updates, updates);
    // Focus goes before the pause and comes back after the resume, so the two pairs nest.
    EXPECT_EQ(w->heard, (std::vector<std::string>{"blur", "pause", "resume", "focus"}));
    // overlaySteps is about to leave scope while the overlay lives on. Without this reset a frame
    // of a later test would write through a dangling pointer.
    steps = nullptr;
}

TEST_F(AppSuspensionTest, CallsPostedFromAnotherThreadRunOnTheMainLoopInOrder) {
    std::vector<int> order;
    std::thread::id ranOn;
    std::thread worker([&] {
        for (int i = 0; i < 3; ++i)
            engine::MainLoopQueue::Post([&, i] {
                order.push_back(i);
                ranOn = std::this_thread::get_id();
            });
    });
    // Joining first makes sure all three posts are in the queue, and that the main thread reads
    // order with no other thread at work.
    worker.join();
    EXPECT_TRUE(order.empty()) << "nothing runs before the next frame";
    Step(1);
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(ranOn, std::this_thread::get_id());
}

TEST_F(AppSuspensionTest, SceneCallsRunTheirOperationsAndReportWhatIsWrong) {
    auto* w = engine::GameObject::Create("W")->AddComponent<Watcher>();
    engine::SceneEvent event;
    // Two calls that work, then four that each fail at another point: an unreadable argument, an
    // unknown operation, a component the object lacks, and an empty object handle.
    event.calls = {{engine::Handle<engine::GameObject>(w->gameObject()), "Watcher", "Ping", ""},
                   {engine::Handle<engine::GameObject>(w->gameObject()), "Watcher", "Pay", "2.5"},
                   {engine::Handle<engine::GameObject>(w->gameObject()), "Watcher", "Pay", "lots"},
                   {engine::Handle<engine::GameObject>(w->gameObject()), "Watcher", "Missing", ""},
                   {engine::Handle<engine::GameObject>(w->gameObject()), "Rigidbody", "Ping", ""},
                   {engine::Handle<engine::GameObject>(), "Watcher", "Ping", ""}};
    int listened = 0;
    event.AddListener([&] { ++listened; });
    engine::LogCapture log;
    event.Invoke("test event");
    EXPECT_EQ(w->heard, (std::vector<std::string>{"ping"}));
    // Exactly 2.5 also shows that the call with 'lots' was dropped and not run with some other
    // amount.
    EXPECT_FLOAT_EQ(w->paid, 2.5f);
    // The listener added in code is still called once although four of the scene calls fail.
    EXPECT_EQ(listened, 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "argument 'lots' does not read as float"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Watcher.Missing: no such operation"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "has no Rigidbody"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "its object is missing"));
}

}  // namespace

namespace {
// A headless run hears the focus changes of its input timeline as a window's own.
TEST_F(AppSuspensionTest, ATimelinesFocusEventsReachTheComponentsInTheirFrame) {
    // Created after the restart, the watcher belongs to the run that plays this timeline. Step(3)
    // reaches the event of frame 3, and two more frames reach the one of frame 5.
    RestartWithTimeline(R"({"events": [{"frame": 3, "focus": false}, {"frame": 5, "focus": true}]})");
    auto* w = engine::GameObject::Create("W")->AddComponent<Watcher>();
    Step(3);
    // A focus event from the timeline brings no "pause" with it, unlike AppSuspension::Suspend.
    EXPECT_EQ(w->heard, (std::vector<std::string>{"blur"}));
    Step(2);
    EXPECT_EQ(w->heard, (std::vector<std::string>{"blur", "focus"}));
}
}  // namespace
