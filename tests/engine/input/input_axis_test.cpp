/*
 * Drives the keyboard axes and the tilt through held keys and fixed frames of 1/60 second. A raw
 * axis follows the keys at once, while a smoothed one moves when a frame is stepped, by 3 per
 * second or 0.05 a frame. The tests therefore set keys first, step next and read last. The engine
 * fixture supplies the frames, and the key state is shared by all of Input.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "support/engine_fixture.h"

namespace {
using namespace engine;

class InputAxisTest : public testing_support::EngineFixture {
protected:
    // One frame with 'key' held or not; the axis read during it.
    float Frame(const char* axis) {
        // The step comes first because the smoothed value moves with the frame; read before it,
        // the axis would still show the previous one.
        Step();
        return Input::GetAxis(axis);
    }
};

TEST_F(InputAxisTest, RawAxesReadEitherKeyAndCancelOut) {
    struct Case {
        KeyCode held[2];
        const char* axis;
        float raw;
    } cases[] = {
        {{KeyCode::RightArrow, KeyCode::None}, "Horizontal", 1},
        {{KeyCode::D, KeyCode::None}, "Horizontal", 1},
        {{KeyCode::A, KeyCode::None}, "Horizontal", -1},
        {{KeyCode::LeftArrow, KeyCode::D}, "Horizontal", 0},
        {{KeyCode::W, KeyCode::None}, "Vertical", 1},
        {{KeyCode::DownArrow, KeyCode::None}, "Vertical", -1},
        {{KeyCode::UpArrow, KeyCode::None}, "Horizontal", 0},
    };
    for (const Case& c : cases) {
        // Keys stay held until lifted, so without this reset those of the case before would add to
        // the sum.
        Input::Reset();
        // A case with one key fills its second slot with None, which SetKey ignores.
        for (KeyCode k : c.held) Input::SetKey(k, true);
        EXPECT_EQ(Input::GetAxisRaw(c.axis), c.raw) << c.axis << " " << static_cast<int>(c.held[0]);
    }
}

TEST_F(InputAxisTest, EasesInAtThreePerSecondBackOutAndSnapsOnReversal) {
    Input::SetKey(KeyCode::D, true);
    EXPECT_NEAR(Frame("Horizontal"), 3.0f / 60, 1e-4f);
    // Eight more frames make nine in all: 9 x 0.05 = 0.45.
    for (int i = 0; i < 8; ++i) Frame("Horizontal");
    EXPECT_NEAR(Input::GetAxis("Horizontal"), 0.45f, 1e-3f);
    EXPECT_EQ(Input::GetAxis("Horizontal"), Input::GetAxis("Horizontal"));  // one value per frame
    // Full deflection takes a third of a second, so a whole one also shows that the value stops at
    // 1.
    StepSeconds(1);
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 1);

    // Reversed: from 0 at once, then easing the other way.
    Input::SetKey(KeyCode::D, false);
    Input::SetKey(KeyCode::A, true);
    // Plain easing from 1 would give 0.95 here; the snap to 0 and one step the other way give
    // -0.05.
    EXPECT_NEAR(Frame("Horizontal"), -3.0f / 60, 1e-4f);
    StepSeconds(1);
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), -1);

    // Released: back to 0 at the same rate.
    Input::SetKey(KeyCode::A, false);
    // Ten frames give back 10 x 0.05 = 0.5 of the full -1.
    for (int i = 0; i < 10; ++i) Frame("Horizontal");
    EXPECT_NEAR(Input::GetAxis("Horizontal"), -0.5f, 1e-3f);
    // Twice the time and more than is needed for the remaining 0.5, so the axis must come to rest
    // at 0 and not run past it.
    StepSeconds(0.5);
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 0);
    EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), 0);
}

TEST_F(InputAxisTest, UnknownAxesReadZeroAndAreReportedOnce) {
    Log::SetEchoToStderr(false);
    LogCapture log;
    EXPECT_EQ(Input::GetAxis("Mouse Wheel"), 0);
    EXPECT_EQ(Input::GetAxisRaw("Mouse Wheel"), 0);
    // One error for two reads, the smoothed and the raw one, so the two share their record of
    // names already reported.
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains("Mouse Wheel"));
    Log::SetEchoToStderr(true);
}

TEST_F(InputAxisTest, QAndETipTheTiltOverWhatTheTimelineSet) {
    Input::SetAcceleration({0.1f, 0, -1});
    Step();
    EXPECT_FLOAT_EQ(Input::acceleration().x, 0.1f);
    Input::SetKey(KeyCode::E, true);
    StepSeconds(1);
    // The key adds 0.5 to the 0.1 set above and leaves z alone; Q later takes 0.5 away, giving
    // -0.4.
    EXPECT_NEAR(Input::acceleration().x, 0.6f, 1e-4f);
    EXPECT_FLOAT_EQ(Input::acceleration().z, -1);
    Input::SetKey(KeyCode::E, false);
    Input::SetKey(KeyCode::Q, true);
    StepSeconds(1);
    EXPECT_NEAR(Input::acceleration().x, -0.4f, 1e-4f);
    Input::SetKey(KeyCode::Q, false);
    StepSeconds(1);
    // Back at 0.1, which shows that the tip is laid over the set value and does not overwrite it.
    EXPECT_FLOAT_EQ(Input::acceleration().x, 0.1f);
}

}  // namespace
