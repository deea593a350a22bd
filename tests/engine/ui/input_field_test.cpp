/*
 * Feeds pointer events and typed text to an InputField and checks its text, its focus and the two
 * callbacks. Most tests keep the EventSystem disabled and call its Process by hand, so a tap takes
 * effect at once with no frame run. Typing then goes straight to the field through
 * ProcessTextInput. One test switches the EventSystem on and lets a scripted timeline of input
 * drive the frames. The callbacks append to vectors in the fixture, so the tests can check how
 * often and in what order they ran.
 */
#include "engine/ui/input_field.h"

#include "engine/input/input.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "ui_fixture.h"

namespace {
using namespace engine;

class InputFieldTest : public ui_testing::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        Build();
    }
    // A 300x40 field at the screen centre.
    void Build() {
        events = GameObject::Create("EventSystem")->AddComponent<EventSystem>();
        events->SetEnabled(false);  // fed by hand below, not by the idle mouse of the frames
        canvas = MakeCanvas();
        RectTransform* box = MakeBox("Field", canvas->transform(), {0, 0}, {300, 40});
        box->gameObject()->AddComponent<Image>();
        field = box->gameObject()->AddComponent<InputField>();
        RectTransform* label = MakeRect("Text", box, {0, 0}, {1, 1}, {}, {});
        text = label->gameObject()->AddComponent<Text>();
        RectTransform* hint = MakeRect("Placeholder", box, {0, 0}, {1, 1}, {}, {});
        placeholder = hint->gameObject()->AddComponent<Text>();
        // Both labels stretch over the whole field, so they are taken out of raycasts to leave the
        // box's Image as the graphic that a tap hits.
        placeholder->SetRaycastTarget(false);
        text->SetRaycastTarget(false);
        field->SetTextComponent(text);
        field->SetPlaceholder(placeholder);
        // The callbacks write through the fixture pointer, so the recorded values cover whatever
        // field the latest Build made.
        field->onValueChanged().Add([this](const std::string& v) { changes.push_back(v); });
        field->onEndEdit().Add([this](const std::string& v) { ends.push_back(v); });
    }
    // A press and a release at the same point, which is what gives the field focus or, outside it,
    // takes focus away.
    void Tap(Vector2 p) {
        events->Process(p, true, false, true);
        events->Process(p, false, true, false);
    }
    EventSystem* events = nullptr;
    Canvas* canvas = nullptr;
    InputField* field = nullptr;
    Text* text = nullptr;
    Text* placeholder = nullptr;
    std::vector<std::string> changes, ends;
};

TEST_F(InputFieldTest, TypingNeedsFocusAndStopsAtTheCharacterLimit) {
    field->SetCharacterLimit(5);
    field->ProcessTextInput("ignored");
    EXPECT_EQ(field->text(), "");
    EXPECT_TRUE(placeholder->enabled());

    Tap({640, 360});
    ASSERT_TRUE(field->isFocused());
    field->ProcessTextInput("ab");
    // Two of the five places are taken, so c, d and é fit while f and g are dropped. The result is
    // six bytes long but five characters.
    field->ProcessTextInput("cdéfg");  // a two-byte character counts once
    EXPECT_EQ(field->text(), "abcdé");
    EXPECT_EQ(text->text(), "abcdé");
    EXPECT_FALSE(placeholder->enabled());
    EXPECT_EQ(changes, (std::vector<std::string>{"ab", "abcdé"}));
    field->ProcessTextInput("h");  // full: nothing changes, nobody is told
    EXPECT_EQ(changes.size(), 2u);

    // Setting the text in code is held to the limit too; lowering the limit cuts the text.
    field->SetText("1234567");
    EXPECT_EQ(field->text(), "12345");
    field->SetCharacterLimit(2);
    EXPECT_EQ(field->text(), "12");
}

TEST_F(InputFieldTest, ContentTypesKeepOnlyWhatTheyAllow) {
    Tap({640, 360});
    field->SetContentType(InputField::ContentType::IntegerNumber);
    // The leading minus stays, the later one goes, and so do the letter and the point, which
    // leaves -1234.
    field->ProcessTextInput("-1a2-3.4");
    EXPECT_EQ(field->text(), "-1234");
    // Emptied before the next content type is set, so each case starts from no text.
    field->SetText("");
    field->SetContentType(InputField::ContentType::DecimalNumber);
    // The first point is kept and the second dropped, while the digits after it still go in: 3.14.
    field->ProcessTextInput("3.1.4");
    EXPECT_EQ(field->text(), "3.14");
    field->SetText("");
    field->SetContentType(InputField::ContentType::Alphanumeric);
    field->ProcessTextInput("a b_c9");
    EXPECT_EQ(field->text(), "abc9");
}

TEST_F(InputFieldTest, PressingElsewhereEndsTheEdit) {
    Tap({640, 360});
    field->ProcessTextInput("cop");
    EXPECT_TRUE(ends.empty());
    // This point lies well outside the 300x40 field, so the press drops the focus and reports the
    // final text once.
    Tap({10, 10});
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ends, (std::vector<std::string>{"cop"}));
    field->ProcessTextInput("x");
    EXPECT_EQ(field->text(), "cop");
    // Read-only fields focus but take no typing.
    field->SetReadOnly(true);
    Tap({640, 360});
    field->ProcessTextInput("x");
    EXPECT_EQ(field->text(), "cop");
}

// The player's side: clicks and typing from the frame's input, through the event system.
TEST_F(InputFieldTest, TakesTheFramesTypedTextWhileFocused) {
    RestartWithTimeline(R"({"events": [
        {"frame": 1, "text": "early"},
        {"frame": 2, "pointer": "down", "x": 640, "y": 360},
        {"frame": 3, "pointer": "up"},
        {"frame": 5, "text": "cop"},
        {"frame": 6, "key": "Backspace", "down": true},
        {"frame": 7, "key": "Backspace", "down": false},
        {"frame": 7, "text": "ps"},
        {"frame": 8, "key": "Return", "down": true},
        {"frame": 9, "text": "x"}
    ]})");
    // The objects are made again after the restart, and the fixture's pointers now refer to the
    // new ones.
    Build();
    events->SetEnabled(true);
    Step(1);
    EXPECT_FALSE(Input::textInputRequested()) << "no field is focused: typing stays off";
    // Runs frames 2 to 4: the press, the release and one frame without input.
    Step(3);
    ASSERT_TRUE(field->isFocused());
    EXPECT_TRUE(Input::textInputRequested());
    EXPECT_EQ(field->text(), "") << "what was typed before the focus is not kept";
    Step(1);
    EXPECT_EQ(field->text(), "cop");
    // Frame 6 deletes the p, leaving "co", and frame 7 adds "ps". The deletion is reported as a
    // change of its own.
    Step(2);
    EXPECT_EQ(field->text(), "cops");
    EXPECT_EQ(changes, (std::vector<std::string>{"cop", "co", "cops"}));
    // Return in frame 8 ends the edit just as a press elsewhere does, so the x of frame 9 is
    // ignored.
    Step(1);
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ends, (std::vector<std::string>{"cops"}));
    Step(1);
    EXPECT_EQ(field->text(), "cops");
    EXPECT_FALSE(Input::textInputRequested());
}

TEST_F(InputFieldTest, ANonInteractableFieldDoesNotFocus) {
    field->SetInteractable(false);
    Tap({640, 360});
    EXPECT_FALSE(field->isFocused());
}

}  // namespace
