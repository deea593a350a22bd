/*
 * Feeds keys, buttons, pointer, text and wheel straight into Input and reads back what a game
 * would see. The state is static: BeginFrame drops what belongs to one frame, such as press and
 * release marks, text and wheel, and keeps what is held. Events for a frame must therefore come
 * after its BeginFrame. The left button also appears as a touch derived from the same state.
 */
#include "engine/input/input.h"

#include <gtest/gtest.h>

namespace {
using namespace engine;

// Resets on both sides of a test, as the state is static: before, to start from nothing held, and
// after, to leave nothing for the next test.
class InputTest : public ::testing::Test {
protected:
    void SetUp() override { Input::Reset(); }
    void TearDown() override { Input::Reset(); }
};

TEST_F(InputTest, KeyMarksLastOneFrame) {
    Input::BeginFrame();
    Input::SetKey(KeyCode::Space, true);
    EXPECT_TRUE(Input::GetKey(KeyCode::Space));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::Space));
    EXPECT_TRUE(Input::anyKey());

    Input::BeginFrame();
    // The key is still held although nothing was sent this frame; the press mark is gone.
    EXPECT_TRUE(Input::GetKey(KeyCode::Space));
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Space));

    Input::BeginFrame();
    Input::SetKey(KeyCode::Space, false);
    EXPECT_FALSE(Input::GetKey(KeyCode::Space));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Space));
    EXPECT_FALSE(Input::anyKey());

    Input::BeginFrame();
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::Space));
}

TEST_F(InputTest, RepeatedDownIsNotANewPress) {
    Input::BeginFrame();
    Input::SetKey(KeyCode::A, true);
    Input::BeginFrame();
    Input::SetKey(KeyCode::A, true);
    // The mark depends on a change from up to down, so a key repeat from the system does not count
    // as a second press.
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::A));
    Input::SetKey(KeyCode::B, false);  // up while already up
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::B));
}

TEST_F(InputTest, PressAndReleaseInOneFrameShowsBothMarks) {
    Input::BeginFrame();
    Input::SetMouseButton(0, true);
    Input::SetMouseButton(0, false);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
    // The button is already up, yet the touch must be seen for this frame, or a tap shorter than a
    // frame would be lost.
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
}

TEST_F(InputTest, KeysAndButtonsOutsideTheTablesAreIgnored) {
    Input::SetKey(KeyCode::None, true);
    // Count is one past the last key and None stands for no key; both are dropped when set, and
    // Count reads as not held.
    Input::SetKey(KeyCode::Count, true);
    Input::SetMouseButton(-1, true);
    Input::SetMouseButton(7, true);
    EXPECT_FALSE(Input::anyKey());
    EXPECT_FALSE(Input::GetKey(KeyCode::Count));
    EXPECT_FALSE(Input::GetMouseButton(7));
}

TEST_F(InputTest, LeftButtonIsTheFirstTouchThroughItsPhases) {
    Input::BeginFrame();
    EXPECT_EQ(Input::touchCount(), 0);

    Input::BeginFrame();
    Input::SetMousePosition({100, 50});
    Input::SetMouseButton(0, true);
    ASSERT_EQ(Input::touchCount(), 1);
    Touch began = Input::GetTouch(0);
    EXPECT_EQ(began.phase, TouchPhase::Began);
    EXPECT_EQ(began.position, Vector2(100, 50));
    // The pointer went from (0, 0) to (100, 50) in this very frame, but a touch that has just
    // begun reports no movement.
    EXPECT_EQ(began.deltaPosition, Vector2(0, 0));

    Input::BeginFrame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);

    Input::BeginFrame();
    Input::SetMousePosition({110, 45});
    Touch moved = Input::GetTouch(0);
    EXPECT_EQ(moved.phase, TouchPhase::Moved);
    // Measured from the place of the frame before: 110 - 100 = 10 and 45 - 50 = -5.
    EXPECT_EQ(moved.deltaPosition, Vector2(10, -5));

    Input::BeginFrame();
    Input::SetMouseButton(0, false);
    // The touch outlasts the button by the frame of its release, so that its end can be read; the
    // next BeginFrame removes it.
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);

    Input::BeginFrame();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, OtherButtonsAreNotTouches) {
    Input::BeginFrame();
    Input::SetMouseButton(1, true);
    EXPECT_TRUE(Input::GetMouseButtonDown(1));
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, TypedTextAndTheWheelAddUpWithinAFrameAndLastOnlyThatFrame) {
    Input::AddInputString("ab");
    Input::AddInputString("\xC3\xA9");  // é, kept whole
    Input::AddInputString("c\bd\re\x7F");  // control characters are keys, not text
    Input::AddMouseScroll({0, 1});
    Input::AddMouseScroll({0.5f, 2});
    Input::RequestTextInput();
    // The literal is split because a hex escape takes in as many hex digits as follow, and the c,
    // d and e would be read as part of it. The backspace, return and delete sent above are missing
    // from the result.
    EXPECT_EQ(Input::inputString(), "ab\xC3\xA9" "cde");
    // Both axes are summed: 0 + 0.5 and 1 + 2.
    EXPECT_EQ(Input::mouseScrollDelta(), Vector2(0.5f, 3));
    EXPECT_TRUE(Input::textInputRequested());

    Input::BeginFrame();
    EXPECT_EQ(Input::inputString(), "");
    EXPECT_EQ(Input::mouseScrollDelta(), Vector2(0, 0));
    EXPECT_FALSE(Input::textInputRequested()) << "a field asks again each frame it stays focused";
}

TEST_F(InputTest, ResetLiftsEverythingAndLaysTheDeviceFlat) {
    Input::SetKey(KeyCode::Escape, true);
    Input::SetMouseButton(0, true);
    Input::SetMousePosition({5, 6});
    Input::SetAcceleration({0.3f, 0, -0.9f});
    Input::AddInputString("x");
    Input::AddMouseScroll({0, 1});
    Input::Reset();
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_EQ(Input::mousePosition(), Vector2(0, 0));
    // Lying flat is gravity along -z, not a zero vector, so a reset does not look like free fall.
    EXPECT_EQ(Input::acceleration(), Vector3(0, 0, -1));
    EXPECT_EQ(Input::inputString(), "");
    EXPECT_EQ(Input::mouseScrollDelta(), Vector2(0, 0));
}

}  // namespace
