/*
 * Parses lists of input events from JSON, changes and saves them, and plays them into Input frame
 * by frame. Parse yields a timeline sorted by frame or nothing plus an error text; Add puts single
 * events in place, ToJson writes what Parse can read again, and Apply sends one frame's events on.
 * Playback follows the order of a real frame, BeginFrame before Apply, because BeginFrame clears
 * the marks that Apply sets. A table of bad inputs pins down the error for each mistake.
 */
#include "engine/input/input_timeline.h"

#include <gtest/gtest.h>

#include <fstream>
#include <ostream>

#include "engine/core/log.h"
#include "engine/input/input.h"

namespace {
using namespace engine;

// Clears the static input state around each test and mutes the log echo, since the bad inputs are
// meant to log errors. TearDown turns the echo on again for the tests that follow.
class InputTimelineTest : public ::testing::Test {
protected:
    void SetUp() override {
        Input::Reset();
        Log::SetEchoToStderr(false);
    }
    void TearDown() override {
        Log::SetEchoToStderr(true);
        Input::Reset();
    }

    // For JSON that ought to parse. On failure it records the error and hands back an empty
    // timeline, so the caller goes on without reading a missing value; tests that index events
    // check the size first.
    static InputTimeline MustParse(const std::string& json) {
        std::string error;
        auto timeline = InputTimeline::Parse(json, "test.json", &error);
        EXPECT_TRUE(timeline.has_value()) << error;
        return timeline.value_or(InputTimeline{});
    }
};

TEST_F(InputTimelineTest, ReadsEveryKindOfEvent) {
    InputTimeline t = MustParse(R"({"events": [
        {"frame": 10, "key": "Escape", "down": true},
        {"frame": 20, "pointer": "down", "x": 640, "y": 360},
        {"frame": 21, "pointer": "move", "x": 650.5, "y": 360},
        {"frame": 22, "pointer": "up"},
        {"frame": 30, "tilt": [0.2, 0, -1]},
        {"frame": 40, "text": "Hi é"},
        {"frame": 50, "scroll": [0, -1.5]}
    ]})");
    const auto& e = t.Events();
    // An assert, not an expect: the indexing below would run past the end of a shorter list.
    ASSERT_EQ(e.size(), 7u);
    EXPECT_EQ(e[0].kind, InputEvent::Kind::Key);
    EXPECT_EQ(e[0].key, KeyCode::Escape);
    EXPECT_TRUE(e[0].down);
    EXPECT_EQ(e[1].kind, InputEvent::Kind::PointerDown);
    EXPECT_EQ(e[1].position, Vector2(640, 360));
    EXPECT_EQ(e[2].kind, InputEvent::Kind::PointerMove);
    EXPECT_EQ(e[2].position, Vector2(650.5f, 360));
    EXPECT_EQ(e[3].kind, InputEvent::Kind::PointerUp);
    EXPECT_EQ(e[4].kind, InputEvent::Kind::Tilt);
    // The parsed 0.2 must become the same float as 0.2f, as the vectors are compared exactly.
    EXPECT_EQ(e[4].tilt, Vector3(0.2f, 0, -1));
    EXPECT_EQ(e[5].kind, InputEvent::Kind::Text);
    EXPECT_EQ(e[5].text, "Hi é");
    EXPECT_EQ(e[6].kind, InputEvent::Kind::Scroll);
    EXPECT_EQ(e[6].scroll, Vector2(0, -1.5f));
}

// The down flag tells apart events of the same frame. Frame 5 is written as press then release
// with others between, and an unstable sort could swap the two, leaving the key held.
TEST_F(InputTimelineTest, SortsByFrameKeepingTheWrittenOrderWithinAFrame) {
    InputTimeline t = MustParse(R"({"events": [
        {"frame": 5, "key": "B", "down": true},
        {"frame": 1, "key": "A", "down": true},
        {"frame": 5, "key": "B", "down": false},
        {"frame": 1, "key": "A", "down": false},
        {"frame": 3, "key": "C", "down": true}
    ]})");
    std::vector<std::pair<long, bool>> order;
    for (const auto& e : t.Events()) order.emplace_back(e.frame, e.down);
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(order, (std::vector<std::pair<long, bool>>{{1, true}, {1, false}, {3, true}, {5, true}, {5, false}}));
}

// A recorded run is saved as JSON and played back from it: every kind of event survives the trip,
// odd floats and text included, and events added later land after those of their frame.
TEST_F(InputTimelineTest, AddedEventsAndTheirJsonReadBackTheSame) {
    // Values such as 640.123 and 0.1 have no exact float, so the saved text needs enough digits to
    // give the same float again. The quotes inside the text must be escaped on the way out.
    InputTimeline t = MustParse(R"({"events": [
        {"frame": 20, "pointer": "down", "x": 640.123, "y": 0.1},
        {"frame": 21, "pointer": "move", "x": 650.5, "y": 360},
        {"frame": 22, "pointer": "up"},
        {"frame": 30, "tilt": [0.2, 0, -1]},
        {"frame": 40, "text": "Hi \"é\""},
        {"frame": 50, "scroll": [0, -1.5]},
        {"frame": 60, "focus": false}
    ]})");
    InputEvent first;
    first.frame = 20;
    first.key = KeyCode::UpArrow;
    first.down = true;
    // Frame 20 already has the pointer press, so the key goes in behind it and before frame 21.
    t.Add(first);
    InputEvent early = first;
    early.frame = 5;
    early.down = false;
    // Added last but for frame 5, so it has to move to the front. That leaves the pointer press at
    // index 1 and the first added key at index 2.
    t.Add(early);
    ASSERT_EQ(t.Events().size(), 9u);
    EXPECT_EQ(t.Events()[0].frame, 5);
    EXPECT_EQ(t.Events()[2].kind, InputEvent::Kind::Key) << "after the frame's earlier event";

    // Goes through MustParse, so JSON that cannot be read back fails here with the parser's own
    // message.
    InputTimeline back = MustParse(t.ToJson());
    ASSERT_EQ(back.Events().size(), t.Events().size());
    // Compares the fields of other kinds too: a key event's position, for example, must come back
    // as the same default.
    for (std::size_t i = 0; i < t.Events().size(); ++i) {
        const InputEvent &a = t.Events()[i], &b = back.Events()[i];
        EXPECT_EQ(a.kind, b.kind) << i;
        EXPECT_EQ(a.frame, b.frame) << i;
        EXPECT_EQ(a.key, b.key) << i;
        EXPECT_EQ(a.down, b.down) << i;
        EXPECT_EQ(a.position, b.position) << i;
        EXPECT_EQ(a.tilt, b.tilt) << i;
        EXPECT_EQ(a.text, b.text) << i;
        EXPECT_EQ(a.scroll, b.scroll) << i;
    }
}

TEST_F(InputTimelineTest, ApplyFeedsOnlyThatFramesEventsInOrder) {
    InputTimeline t = MustParse(R"({"events": [
        {"frame": 2, "pointer": "down", "x": 10, "y": 20},
        {"frame": 2, "key": "Space", "down": true},
        {"frame": 2, "key": "Space", "down": false},
        {"frame": 3, "pointer": "up", "x": 30, "y": 40},
        {"frame": 4, "tilt": [1, 0, 0]},
        {"frame": 5, "text": "ab"},
        {"frame": 5, "scroll": [0, 1]},
        {"frame": 5, "text": "c"},
        {"frame": 5, "scroll": [0, 2]}
    ]})");
    Input::BeginFrame();
    // Frame 1 has no events, and those of frame 2 must not come early.
    t.Apply(1);
    EXPECT_FALSE(Input::GetMouseButton(0));

    Input::BeginFrame();
    t.Apply(2);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::mousePosition(), Vector2(10, 20));
    // Press and release were both sent within this frame, so both marks are set although the key
    // is up again.
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Space));
    EXPECT_FALSE(Input::GetKey(KeyCode::Space));

    Input::BeginFrame();
    t.Apply(3);  // a lift with a place moves there, then lifts
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(Input::mousePosition(), Vector2(30, 40));
    // The tilt belongs to frame 4, so the device still lies flat here.
    EXPECT_EQ(Input::acceleration(), Vector3(0, 0, -1));

    Input::BeginFrame();
    t.Apply(4);
    EXPECT_EQ(Input::acceleration(), Vector3(1, 0, 0));
    EXPECT_EQ(Input::inputString(), "");

    Input::BeginFrame();
    t.Apply(5);  // a frame's typing and wheel add up
    EXPECT_EQ(Input::inputString(), "abc");
    // The wheel moves of 1 and 2 add up to 3, although a text event lies between them.
    EXPECT_EQ(Input::mouseScrollDelta(), Vector2(0, 3));
}

// Focus changes reach whoever stands for the window's focus handler, in the frame's order.
TEST_F(InputTimelineTest, FocusLostAndRegainedGoToTheFocusHandler) {
    InputTimeline t = MustParse(R"({"events": [
        {"frame": 3, "focus": false},
        {"frame": 3, "key": "A", "down": true},
        {"frame": 3, "focus": true},
        {"frame": 4, "focus": false}
    ]})");
    // Collects the calls in order, so that a missed, doubled or swapped focus change would show.
    std::vector<bool> heard;
    auto handler = [&](bool focused) { heard.push_back(focused); };
    Input::BeginFrame();
    t.Apply(3, handler);
    // Focus was lost and regained within one frame and both changes arrive, rather than just the
    // final state.
    EXPECT_EQ(heard, (std::vector<bool>{false, true}));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::A));
    Input::BeginFrame();
    t.Apply(4);  // no handler: nothing to tell, nothing breaks
    EXPECT_EQ(heard.size(), 2u);
}

// An empty list differs from a missing one, which is an error in the table below.
TEST_F(InputTimelineTest, AnEmptyListIsAValidTimeline) {
    EXPECT_TRUE(MustParse(R"({"events": []})").Events().empty());
}

// One faulty input and the piece of the error text it must produce.
struct BadTimeline {
    const char* name;
    const char* json;
    const char* fragment;  // expected in the error, after the file name
};

// The test library finds this by its name and prints the case's name in messages, in place of the
// raw bytes of the struct.
void PrintTo(const BadTimeline& bad, std::ostream* out) { *out << bad.name; }

// Joins the fixture's setup with a parameter, so the table's cases also run with clean input and a
// muted log.
class BadTimelineTest : public InputTimelineTest, public ::testing::WithParamInterface<BadTimeline> {};

TEST_P(BadTimelineTest, GivesNothingAndNamesTheFileAndTheProblem) {
    std::string error;
    // Has to exist before the parse, so that the error is logged while it is listening.
    LogCapture log;
    // The text comes from the parameter; the path serves as the name in messages. The problem must
    // reach both the caller's error string and the log.
    auto timeline = InputTimeline::Parse(GetParam().json, "levels/chase.json", &error);
    EXPECT_FALSE(timeline.has_value());
    EXPECT_NE(error.find("levels/chase.json"), std::string::npos) << error;
    EXPECT_NE(error.find(GetParam().fragment), std::string::npos) << error;
    EXPECT_TRUE(log.Contains(LogLevel::Error, "levels/chase.json"));
}

// Entries are counted from 0, so "entry 1" is the second. Some cases put a good event before the
// bad one, to show that a single fault rejects the whole list. HugeFrame is 2^64 - 1, a whole
// number that no signed 64-bit frame can hold. The last argument turns each name into part of a
// test name, so names must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Inputs, BadTimelineTest,
    ::testing::Values(
        BadTimeline{"EmptyText", "", "not valid JSON"},
        BadTimeline{"CutShort", R"({"events": [)", "not valid JSON"},
        BadTimeline{"TopLevelList", "[]", "top level"},
        BadTimeline{"NoEventsList", R"({"frames": []})", "\"events\""},
        BadTimeline{"EventsNotAList", R"({"events": {}})", "\"events\""},
        BadTimeline{"EntryNotAnObject", R"({"events": [{"frame": 1, "key": "A", "down": true}, 7]})", "entry 1 is not an object"},
        BadTimeline{"NoFrame", R"({"events": [{"key": "A", "down": true}]})", "entry 0 has no \"frame\""},
        BadTimeline{"FrameAsText", R"({"events": [{"frame": "3", "key": "A", "down": true}]})", "entry 0 \"frame\" is not a whole"},
        BadTimeline{"FrameWithFraction", R"({"events": [{"frame": 2.5, "key": "A", "down": true}]})", "entry 0 \"frame\" is not a whole"},
        BadTimeline{"NegativeFrame", R"({"events": [{"frame": -1, "key": "A", "down": true}]})", "entry 0 \"frame\" is out of range"},
        BadTimeline{"HugeFrame", R"({"events": [{"frame": 18446744073709551615, "key": "A", "down": true}]})", "out of range"},
        BadTimeline{"NoKind", R"({"events": [{"frame": 1}]})", "entry 0 needs exactly one"},
        BadTimeline{"FocusAsText", R"({"events": [{"frame": 1, "focus": "lost"}]})", "\"focus\" must be true or false"},
        BadTimeline{"TwoKinds", R"({"events": [{"frame": 1, "key": "A", "down": true, "tilt": [0, 0, 1]}]})", "exactly one"},
        BadTimeline{"MisspeltKey", R"({"events": [{"frame": 1, "key": "A", "down": true},
                                   {"frame": 2, "key": "Escpe", "down": true}]})", "entry 1 unknown key name \"Escpe\""},
        BadTimeline{"KeyNone", R"({"events": [{"frame": 1, "key": "None", "down": true}]})", "unknown key name"},
        BadTimeline{"KeyAsNumber", R"({"events": [{"frame": 1, "key": 27, "down": true}]})", "\"key\" is not a text"},
        BadTimeline{"KeyWithoutDown", R"({"events": [{"frame": 1, "key": "A"}]})", "entry 0 a key event needs \"down\""},
        BadTimeline{"DownAsNumber", R"({"events": [{"frame": 1, "key": "A", "down": 1}]})", "needs \"down\""},
        BadTimeline{"PointerDownWithoutPlace", R"({"events": [{"frame": 1, "pointer": "down"}]})", "pointer \"down\" needs \"x\" and \"y\""},
        BadTimeline{"XWithoutY", R"({"events": [{"frame": 1, "pointer": "move", "x": 3}]})", "come together"},
        BadTimeline{"XAsText", R"({"events": [{"frame": 1, "pointer": "down", "x": "3", "y": 4}]})", "must be numbers"},
        BadTimeline{"UnknownPointerAction", R"({"events": [{"frame": 1, "pointer": "tap", "x": 3, "y": 4}]})", "\"down\", \"move\" or \"up\""},
        BadTimeline{"PointerNotText", R"({"events": [{"frame": 1, "pointer": true}]})", "\"down\", \"move\" or \"up\""},
        BadTimeline{"TiltOfTwo", R"({"events": [{"frame": 1, "tilt": [0, 1]}]})", "three numbers"},
        BadTimeline{"TiltWithText", R"({"events": [{"frame": 1, "tilt": [0, "1", 0]}]})", "three numbers"},
        BadTimeline{"TiltNotAList", R"({"events": [{"frame": 1, "tilt": 1}]})", "three numbers"},
        BadTimeline{"TextAsNumber", R"({"events": [{"frame": 1, "text": 5}]})", "\"text\" is not a text"},
        BadTimeline{"TextWithKey", R"({"events": [{"frame": 1, "text": "a", "key": "A", "down": true}]})", "exactly one"},
        BadTimeline{"ScrollOfOne", R"({"events": [{"frame": 1, "scroll": [1]}]})", "\"scroll\" must be two numbers"},
        BadTimeline{"ScrollNotAList", R"({"events": [{"frame": 1, "scroll": -1}]})", "two numbers"}),
    [](const ::testing::TestParamInfo<BadTimeline>& param) { return std::string(param.param.name); });

TEST_F(InputTimelineTest, LoadFileReadsAFileAndNamesAMissingOne) {
    std::string path = std::string(TEST_BINARY_DIR) + "/timeline-test.json";
    {
        // The inner block closes the stream, and so flushes the text, before the file is loaded.
        std::ofstream out(path);
        out << R"({"events": [{"frame": 4, "key": "Return", "down": true}]})";
    }
    std::string error;
    auto timeline = InputTimeline::LoadFile(path, &error);
    ASSERT_TRUE(timeline.has_value()) << error;
    ASSERT_EQ(timeline->Events().size(), 1u);
    EXPECT_EQ(timeline->Events()[0].key, KeyCode::Return);

    std::string missing = std::string(TEST_BINARY_DIR) + "/no-such-timeline.json";
    EXPECT_FALSE(InputTimeline::LoadFile(missing, &error).has_value());
    // The full path must be in the text, so that a mistyped file name can be seen from the message
    // alone.
    EXPECT_NE(error.find(missing), std::string::npos) << error;
}

}  // namespace
