/*
 * Drives coroutines frame by frame and checks when they start, resume and end. A component on a
 * test object starts the routines, Step advances the world, and the routines write marks stamped
 * with the frame number into one global list. Comparing that list shows the exact frame and order
 * of each resume, and the world's routine count shows whether a finished or stopped routine was
 * really let go. The host component also starts routines from its own Update, including one that
 * destroys its owner.
 */
#include "engine/core/routine.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/core.h"
#include "support/engine_fixture.h"

namespace {
using namespace engine;

// Global so that it outlives the hosts: a routine that wrongly went on after its owner's end could
// still leave a mark. SetUp empties it for each test.
std::vector<std::string> marks;

// A mark "tick" made in frame 3 is stored as "tick@3", so tests compare the time along with the
// text.
void Mark(const std::string& what) { marks.push_back(what + "@" + std::to_string(Time::frameCount())); }

// Never finishes by itself, so it runs until it is stopped or its owner goes. The tag is taken by
// value because a coroutine copies its parameters into its own frame, while a reference to the
// caller's temporary would dangle after the first wait.
Routine Ticker(std::string tag) {
    for (;;) {
        Mark(tag);
        co_await NextFrame();
    }
}

// Takes the wait ready made, so one routine can serve tests of several kinds of wait.
Routine WaitThen(std::string tag, Wait wait) {
    Mark(tag + " waits");
    co_await std::move(wait);
    Mark(tag + " goes on");
}

Routine ThrowsOnSecondFrame() {
    Mark("thrower");
    co_await NextFrame();
    // Thrown after a resume, so the exception surfaces inside the frame loop and not in the
    // StartCoroutine call.
    throw std::runtime_error("routine broke");
}

class RoutineHost : public Component {
    ENGINE_COMPONENT(RoutineHost)
public:
    bool startInUpdate = false;
    int selfDestructInUpdate = 0;  // 1: Destroy, 2: DestroyImmediate
    void Update() override {
        if (startInUpdate) {
            // Cleared first, so a single routine is started however many frames follow.
            startInUpdate = false;
            StartCoroutine(WaitThen("from update", NextFrame()));
        }
        // The flag is reset before the routine starts, because the routine runs at once and may
        // destroy this component during the call. Nothing after the call may touch a member.
        if (selfDestructInUpdate) StartCoroutine(SelfDestruct(std::exchange(selfDestructInUpdate, 0) == 2));
    }
    void LateUpdate() override {
        if (noteLate) Mark("late");
    }
    bool noteLate = false;

    Routine Outer() {
        Mark("outer before");
        StartCoroutine(WaitThen("inner", NextFrame()));
        Mark("outer after");
        co_await NextFrame();
        Mark("outer resumed");
    }
    Routine EndOfFrameCheck() {
        co_await WaitForEndOfFrame();
        // The routine resumes while its object still exists, so a destroy requested earlier in the
        // frame can be read here as pending.
        Mark(gameObject()->IsDestroyRequested() ? "eof, destroy pending" : "eof");
    }
    // Ends its own object from inside, then tries to go on.
    Routine SelfDestruct(bool immediate) {
        Mark("self destruct");
        if (immediate)
            DestroyImmediate(gameObject());
        else
            Destroy(gameObject());
        // From here on no member may be used, as the object may already be gone. The mark below
        // needs only the global list.
        co_await NextFrame();
        Mark("after self destruct");
    }
};
ENGINE_REGISTER_COMPONENT(RoutineHost, "RoutineHost", engine::Component)

class RoutineTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        // The fixture is set up first, since the host object is created in the world it prepares.
        EngineFixture::SetUp();
        marks.clear();
        host = GameObject::Create("Host")->AddComponent<RoutineHost>();
    }
    using Marks = std::vector<std::string>;
    RoutineHost* host = nullptr;
};

TEST_F(RoutineTest, RunsAtOnceUpToItsFirstWaitThenOnceAFrame) {
    host->StartCoroutine(Ticker("tick"));
    EXPECT_EQ(marks, (Marks{"tick@0"}));
    Step(3);
    EXPECT_EQ(marks, (Marks{"tick@0", "tick@1", "tick@2", "tick@3"}));
    EXPECT_EQ(World::Instance().RoutineCount(), 1u);
}

TEST_F(RoutineTest, NextFrameFromARoutineStartedInUpdateWaitsForTheNextFrame) {
    Step();
    host->startInUpdate = true;
    Step(2);
    // The flag is set after frame 1, so Update starts the routine in frame 2. It resumes in 3 and
    // not later in frame 2.
    EXPECT_EQ(marks, (Marks{"from update waits@2", "from update goes on@3"}));
}

TEST_F(RoutineTest, WaitForSecondsCountsGameTimeAndRealtimeGoesOnWhileStopped) {
    host->StartCoroutine(WaitThen("game", WaitForSeconds(1)));
    host->StartCoroutine(WaitThen("real", WaitForSecondsRealtime(1)));
    marks.clear();
    // Three frames make 0.75 s, short of the 1 s asked for, and the fourth reaches it. A step of
    // 0.25 has an exact binary form, so the sum is exactly 1.
    Step(3, 0.25);
    EXPECT_TRUE(marks.empty());
    Step(1, 0.25);
    EXPECT_EQ(marks, (Marks{"game goes on@4", "real goes on@4"}));

    marks.clear();
    Time::SetTimeScale(0);
    host->StartCoroutine(WaitThen("game", WaitForSeconds(0.5f)));
    host->StartCoroutine(WaitThen("real", WaitForSecondsRealtime(0.5f)));
    Step(10, 0.25);
    // Frames are still counted at time scale 0. The real wait of 0.5 s takes two of them, 4 + 2 =
    // 6, while the game wait gets no time at all.
    EXPECT_EQ(marks, (Marks{"game waits@4", "real waits@4", "real goes on@6"}));
    Time::SetTimeScale(1);
    Step(2, 0.25);
    // The ten stopped frames brought the count to 14. Two more at normal scale supply the 0.5 s of
    // game time, hence 16.
    EXPECT_EQ(marks.back(), "game goes on@16");
}

TEST_F(RoutineTest, WaitForEndOfFrameResumesAfterLateUpdateBeforeDestruction) {
    host->noteLate = true;
    host->StartCoroutine(host->EndOfFrameCheck());
    Destroy(host->gameObject());
    Step();
    EXPECT_EQ(marks, (Marks{"late@1", "eof, destroy pending@1"}));
}

TEST_F(RoutineTest, WaitUntilAndWaitWhileCheckOnceAFrame) {
    bool ready = false;
    host->StartCoroutine(WaitThen("until", WaitUntil([&] { return ready; })));
    host->StartCoroutine(WaitThen("while", WaitWhile([&] { return !ready; })));
    // Drops the two "waits" marks made at the start, so that a mark found later can only come from
    // a resume.
    marks.clear();
    Step(5);
    EXPECT_TRUE(marks.empty());
    ready = true;
    Step();
    EXPECT_EQ(marks, (Marks{"until goes on@6", "while goes on@6"}));
}

TEST_F(RoutineTest, StopsWithItsOwnersDestructionOrDeactivation) {
    auto* other = GameObject::Create("Other")->AddComponent<RoutineHost>();
    auto* third = GameObject::Create("Third")->AddComponent<RoutineHost>();
    host->StartCoroutine(Ticker("destroyed"));
    other->StartCoroutine(Ticker("deactivated"));
    third->StartCoroutine(Ticker("component gone"));
    Destroy(host->gameObject());
    other->gameObject()->SetActive(false);
    // Destroys the component and leaves its object alive: a routine belongs to the component that
    // started it.
    DestroyImmediate(third);
    marks.clear();
    Step(3);
    EXPECT_EQ(marks, (Marks{"destroyed@1"}));  // the object lived until the end of that frame
    EXPECT_EQ(World::Instance().RoutineCount(), 0u);

    // Reactivating does not bring a routine back, and an inactive object starts none.
    LogCapture log;
    Log::SetEchoToStderr(false);
    other->gameObject()->SetActive(false);
    // An id of 0 means that no routine was started. The body does not run even to its first wait,
    // so "never" leaves no mark.
    EXPECT_EQ(other->StartCoroutine(Ticker("never")), 0u);
    Log::SetEchoToStderr(true);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "inactive"));
    other->gameObject()->SetActive(true);
    Step();
    EXPECT_EQ(marks, (Marks{"destroyed@1"}));
}

TEST_F(RoutineTest, StopCoroutineEndsOneAndStopAllEndsTheRest) {
    RoutineId a = host->StartCoroutine(Ticker("a"));
    host->StartCoroutine(Ticker("b"));
    host->StartCoroutine(Ticker("c"));
    host->StopCoroutine(a);
    marks.clear();
    Step();
    EXPECT_EQ(marks, (Marks{"b@1", "c@1"}));
    host->StopAllCoroutines();
    Step();
    // The two marks are those of frame 1. Another frame adds none once the remaining routines are
    // stopped.
    EXPECT_EQ(marks.size(), 2u);
    EXPECT_EQ(World::Instance().RoutineCount(), 0u);
}

TEST_F(RoutineTest, AnExceptionEndsOnlyThatRoutine) {
    host->StartCoroutine(ThrowsOnSecondFrame());
    host->StartCoroutine(Ticker("other"));
    LogCapture log;
    Log::SetEchoToStderr(false);
    Step(2);
    Log::SetEchoToStderr(true);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "routine broke"));
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    // The other routine goes on in frame 1, in which the first one throws, and again in frame 2.
    EXPECT_EQ(marks, (Marks{"thrower@0", "other@0", "other@1", "other@2"}));
    EXPECT_EQ(World::Instance().RoutineCount(), 1u);
}

TEST_F(RoutineTest, ARoutineCanStartAnotherThatRunsAtOnceToItsFirstWait) {
    host->StartCoroutine(host->Outer());
    // The inner routine runs to its first wait inside the StartCoroutine call, so its mark falls
    // between the two outer ones.
    EXPECT_EQ(marks, (Marks{"outer before@0", "inner waits@0", "outer after@0"}));
    Step();
    // The outer routine resumes first, as it was started first, although the inner one was the
    // first to reach its wait.
    EXPECT_EQ(marks, (Marks{"outer before@0", "inner waits@0", "outer after@0", "outer resumed@1", "inner goes on@1"}));
    EXPECT_EQ(World::Instance().RoutineCount(), 0u);
}

TEST_F(RoutineTest, ARoutineThatDestroysItsOwnerEndsThere) {
    for (bool immediate : {true, false}) {
        SCOPED_TRACE(immediate ? "DestroyImmediate" : "Destroy");
        marks.clear();
        auto* h = GameObject::Create("Doomed")->AddComponent<RoutineHost>();
        // The raw pointer dangles once the component is destroyed. The handle turns empty instead,
        // so it is what gets tested afterwards.
        Handle<RoutineHost> handle(h);
        Step();
        h->selfDestructInUpdate = immediate ? 2 : 1;
        Step(2);
        EXPECT_FALSE(handle);
        // Stops the test here if the list is empty, because the next line reads its first entry.
        ASSERT_EQ(marks.size(), 1u);
        // Tests for a prefix: the frame number after it differs between the two passes.
        EXPECT_EQ(marks[0].rfind("self destruct", 0), 0u);
        EXPECT_EQ(World::Instance().RoutineCount(), 0u);
    }
}

}  // namespace
