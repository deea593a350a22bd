/*
 * Exercises the small self-running UI components by filling in their fields, stepping frames and
 * reading back the text, colour, scale or position they wrote. Target and values are assigned
 * before the first Step that follows, because the animations start from them. ScrollableTextTest
 * shares a console that has already run one frame and so knows its line width, while one test
 * outside it logs before any frame. The last test follows the sound switch through ButtonSound and
 * the list kept by SoundSetting.
 */
#include <gtest/gtest.h>

#include "app/main_store.h"
#include "engine/audio/audio_source.h"
#include "engine/core/core.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "menus/sound_setting.h"
#include "support/engine_fixture.h"
#include "ui/button_sound.h"
#include "ui/color_animation.h"
#include "ui/color_image_animation.h"
#include "ui/content_scroll_animation.h"
#include "ui/scale_animation.h"
#include "ui/scrollable_text.h"
#include "ui/text_animation.h"

namespace {

using engine::Color;
using engine::GameObject;

class SimpleUiAnimationsTest : public testing_support::EngineFixture {};

TEST_F(SimpleUiAnimationsTest, TypewriterRevealsOneLetterAtATimeAndCutsTheLength) {
    GameObject* go = GameObject::Create("Tip");
    go->AddComponent<engine::RectTransform>();
    auto* text = go->AddComponent<engine::Text>();
    auto* anim = go->AddComponent<TextAnimation>();
    anim->item = text;
    anim->tipInfo = "Hello";
    anim->startValue = 0;
    anim->endValue = 5;
    anim->loopCount = 1;
    // Cut down, not rounded: 2.9 letters show as 2.
    anim->currentLength = 2.9f;
    anim->FreshText();
    EXPECT_EQ(text->text(), "He");
    anim->StartTween();
    EXPECT_EQ(text->text(), "");
    std::vector<std::string> seen;
    for (int i = 0; i < 70; ++i) {
        Step();
        // Records changes alone, so the list shows the order of the texts and any skipped letter,
        // whatever number of frames each one stayed.
        if (seen.empty() || seen.back() != text->text()) seen.push_back(text->text());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"", "H", "He", "Hel", "Hell", "Hello"}));
    anim->currentLength = 99;
    anim->FreshText();
    EXPECT_EQ(text->text(), "Hello");
}

TEST_F(SimpleUiAnimationsTest, LoopingAnimationsRunOnRealTimeAndDieWithTheirComponent) {
    GameObject* go = GameObject::Create("Pulse");
    auto* rect = go->AddComponent<engine::RectTransform>();
    auto* scale = go->AddComponent<ScaleAnimation>();
    scale->item = rect;
    scale->startValue = {1, 1, 1};
    scale->endValue = {2, 2, 2};
    engine::Time::SetTimeScale(0);
    Step(1);  // Start runs the tween
    StepSeconds(0.5);
    EXPECT_NEAR(rect->localScale().x, 1.5f, 0.05f);
    engine::Time::SetTimeScale(1);

    auto* image = go->AddComponent<engine::Image>();
    auto* colour = go->AddComponent<ColorAnimation>();
    colour->item = image;
    colour->startValue = 0;
    colour->endValue = 1;
    colour->colorGradient.SetKeys({{Color(1, 0, 0), 0}, {Color(0, 0, 1), 1}}, {{1, 0}, {1, 1}});
    Step(2);
    // The components go while the rect and the image live on, so the tweens have to be ended by
    // their own components and not by the loss of a target.
    engine::DestroyImmediate(colour);
    engine::DestroyImmediate(scale);
    Step(3);
    EXPECT_EQ(engine::Tweens::ActiveCount(), 0) << "no tween outlives its animation";
}

// A colour lasts about 1 s: after 1.1 s the second shows, and after 3.1 s three steps have passed,
// index 3 of 3, which wraps to the first.
TEST_F(SimpleUiAnimationsTest, ColourStepsShowTheFirstAtOnceAndWrap) {
    GameObject* go = GameObject::Create("Blink");
    go->AddComponent<engine::RectTransform>();
    auto* image = go->AddComponent<engine::Image>();
    auto* blink = go->AddComponent<ColorImageAnimation>();
    blink->item = image;
    blink->colors = {Color(1, 0, 0), Color(0, 1, 0), Color(0, 0, 1)};
    Step(1, 0.1);
    EXPECT_EQ(image->color(), Color(1, 0, 0));
    StepSeconds(1.0, 0.1);
    EXPECT_EQ(image->color(), Color(0, 1, 0));
    StepSeconds(2.0, 0.1);
    EXPECT_EQ(image->color(), Color(1, 0, 0));
}

TEST_F(SimpleUiAnimationsTest, MarqueeWrapsFromPlusRToMinusR) {
    GameObject* area = GameObject::Create("Area");
    auto* areaRect = area->AddComponent<engine::RectTransform>();
    areaRect->SetSizeDelta({400, 50});
    GameObject* content = GameObject::Create("Content");
    auto* contentRect = content->AddComponent<engine::RectTransform>();
    contentRect->SetParent(areaRect, false);
    contentRect->SetSizeDelta({200, 50});
    auto* marquee = area->AddComponent<ContentScrollAnimation>();
    marquee->showArea = areaRect;
    marquee->content = contentRect;
    // Has to follow the sizes: R is half of both widths, (400 + 200) / 2 = 300, the point where
    // the content has just left the area.
    marquee->UpdateMoveConfig();
    EXPECT_FLOAT_EQ(marquee->moveRange.y, 300);
    EXPECT_FLOAT_EQ(marquee->MoveStep(301), -299);
    EXPECT_FLOAT_EQ(marquee->MoveStep(-301), 299);
    contentRect->SetAnchoredPosition({290, 0});
    // Two frames of 15 units: 290 to 305, wrapped to -295, then -280.
    StepSeconds(0.1, 0.05);
    EXPECT_NEAR(contentRect->anchoredPosition().x, -280, 0.5f) << "290 + 30 crossed +300 and re-entered at -280";
}

class ScrollableTextTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        GameObject* go = GameObject::Create("Console");
        go->AddComponent<engine::RectTransform>();
        text = go->AddComponent<engine::Text>();
        log = go->AddComponent<ScrollableText>();
        log->textCompoment = text;
        // The first frame works out the limits from the text assigned above, so a test can then
        // override widthCharLimit.
        Step(1);
    }
    engine::Text* text = nullptr;
    ScrollableText* log = nullptr;
};

TEST_F(ScrollableTextTest, LongMessagesWrapWithIndentedContinuations) {
    log->widthCharLimit = 10;
    log->colorFormat = "{1}";
    // 25 letters split 10, 10 and 5; the four blanks of a continuation are not counted in the
    // limit.
    log->splitMessage("abcdefghijklmnopqrstuvwxy", Color::White());
    EXPECT_EQ(log->nowMessage, (std::vector<std::string>{"abcdefghij", "    klmnopqrst", "    uvwxy"}));
    log->splitMessage("one  \n\ntwo", Color::White());
    EXPECT_EQ(log->nowMessage, (std::vector<std::string>{"one", "two"})) << "trailing blanks and empty lines go";
}

TEST_F(ScrollableTextTest, AppendColoursTheLineAndAnEmptyMessageAddsOnlyALineFeed) {
    log->ClearMessage();
    Step(1);
    // Channels are written as two hex digits in the order red, green, blue, alpha, so 1 becomes
    // FF. A line feed goes before the message, not after it.
    log->Append("x", Color(1, 0, 0, 1));
    EXPECT_EQ(text->text(), "\n<color=#FF0000FF>x</color>");
    log->Append("");
    EXPECT_EQ(text->text(), "\n<color=#FF0000FF>x</color>\n");
    EXPECT_EQ(log->messages.size(), 1u);
    EXPECT_EQ(ScrollableText::GetColorHexString(Color::White()), "#FFFFFFFF");
}

TEST_F(ScrollableTextTest, AreaNarrowerThanOneCharacterTakesOneCharacterPerLine) {
    text->rectTransform()->SetSizeDelta({1, 100});
    // The limit follows the area during a frame, and a width of 1 has room for 0 characters. Lines
    // of 0 characters would never use up the text, so one is taken.
    Step(1);
    EXPECT_EQ(log->widthCharLimit, 0);
    log->colorFormat = "{1}";
    log->Append("abc");
    EXPECT_EQ(log->nowMessage, (std::vector<std::string>{"a", "    b", "    c"}));
}

TEST_F(SimpleUiAnimationsTest, AMessageLoggedBeforeTheFirstFrameWrapsAtTheAreasWidth) {
    GameObject* go = GameObject::Create("EarlyConsole");
    auto* rect = go->AddComponent<engine::RectTransform>();
    rect->SetSizeDelta({100, 100});
    auto* text = go->AddComponent<engine::Text>();
    text->SetFontSize(10);
    auto* log = go->AddComponent<ScrollableText>();
    log->textCompoment = text;
    log->colorFormat = "{1}";
    // Append has to work out the limit itself: 100 wide at font size 10 gives 10 characters.
    log->Append("abcdefghijklmnop");  // no frame has run: the limits were never computed
    EXPECT_EQ(log->nowMessage, (std::vector<std::string>{"abcdefghij", "    klmnop"}));
}

TEST_F(SimpleUiAnimationsTest, ButtonSoundFollowsTheSoundSwitch) {
    Main::Sington()->SetIsSoundOn(false);
    GameObject* go = GameObject::Create("Button");
    go->AddComponent<engine::RectTransform>();
    go->AddComponent<engine::Image>();
    go->AddComponent<engine::Button>();
    auto* sound = go->AddComponent<ButtonSound>();
    sound->click = "click";
    Step(1);
    ASSERT_TRUE(sound->source);
    EXPECT_EQ(sound->source->clip, "click");
    EXPECT_TRUE(sound->source->mute()) << "the sound switch is off";
    // The list is static, so a count of 1 also shows that no source of an earlier test remains.
    EXPECT_EQ(SoundSetting::additionSoundList.size(), 1u);
    // Reaches the button's source although the call does not name it.
    SoundSetting::SetMixerMuted(false);
    EXPECT_FALSE(sound->source->mute());
    go->GetComponent<engine::Button>()->onClick().Invoke();

    engine::LogCapture capture;
    engine::Log::SetEchoToStderr(false);
    SoundSetting::AdditionSoundAudio(nullptr, true);
    engine::Log::SetEchoToStderr(true);
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "null"));
}

}  // namespace
