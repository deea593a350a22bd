/*
 * Steps a loss caption through its opening, typing sound and typed text, and checks each just
 * before and just after it should change. Measured from Show, the caption opens at about 1 s, the
 * sound starts at about 1.2 s and typing runs from about 1.3 to 3.3 s. Tests step once before
 * Show, so that the caption is already collapsed when it begins. A missing text and a second Show
 * during the first are covered too.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/main_store.h"
#include "engine/audio/audio_controller.h"
#include "engine/sprites/text_mesh.h"
#include "game/results/lose_info.h"
#include "support/engine_fixture.h"

namespace {

using engine::Vector3;

// Only the height is 0, so the caption opens vertically at full width.
constexpr Vector3 kCollapsed{1, 0, 1};
constexpr Vector3 kOpen{1, 1, 1};
const std::string kCaption = "Your police car crashed!";

class LoseInfoTest : public testing_support::EngineFixture {
protected:
    LoseInfo* MakeCaption(bool withText = true) {
        auto* controller = engine::GameObject::Create("AudioController")->AddComponent<engine::AudioController>();
        // The sound is looked up by this id, so its spelling has to match the one the tests ask
        // for.
        controller->sounds = {{"keyborad", "keyborad", 1}};
        auto* go = engine::GameObject::Create("LoseCaption");
        auto* caption = go->AddComponent<LoseInfo>();
        if (withText) caption->txt = go->AddComponent<engine::TextMesh>();
        return caption;
    }
    // Steps until 'seconds' after Show.
    void RunTo(double seconds) {
        // StepSeconds takes a duration, so the time already run is subtracted: going from 0.98 to
        // 1.07 steps 0.09 s. Times must therefore rise from call to call.
        StepSeconds(seconds - clock);
        clock = seconds;
    }
    double clock = 0;
};

TEST_F(LoseInfoTest, TheCaptionPopsOpenWithItsFirstLetterThenTypesTheRest) {
    LoseInfo* caption = MakeCaption();
    Step();
    EXPECT_EQ(caption->transform()->localScale(), kCollapsed) << "collapsed from the start";

    caption->Show();
    EXPECT_EQ(caption->txt->text(), "Y");
    RunTo(0.98);
    EXPECT_EQ(caption->transform()->localScale(), kCollapsed);
    RunTo(1.07);
    EXPECT_EQ(caption->transform()->localScale(), kOpen);
    RunTo(1.18);
    EXPECT_FALSE(engine::AudioController::IsPlaying("keyborad"));
    RunTo(1.22);
    EXPECT_TRUE(engine::AudioController::IsPlaying("keyborad"));
    RunTo(1.28);
    EXPECT_EQ(caption->txt->text(), "Y") << "still only the first letter";

    RunTo(2.3);  // half way through the typing, which runs at an even pace
    const std::string half = caption->txt->text();
    // rfind with position 0 can only match at the start, so this is a prefix test.
    EXPECT_EQ(kCaption.rfind(half, 0), 0u) << half;
    // The caption has 24 characters, so 10 to 14 of them may be typed by now.
    EXPECT_NEAR(static_cast<double>(half.size()), kCaption.size() / 2.0, 2.0) << half;

    RunTo(3.25);
    EXPECT_NE(caption->txt->text(), kCaption);
    RunTo(3.35);
    EXPECT_EQ(caption->txt->text(), kCaption);
}

// A scene that forgot the text still shows the loss as far as it can, and says what is missing.
TEST_F(LoseInfoTest, WithoutItsTextTheCaptionStillOpensAndSaysWhy) {
    engine::LogCapture log;
    LoseInfo* caption = MakeCaption(false);
    Step();
    caption->Show();
    // The error is expected from Show itself, before another frame runs.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "txt"));
    StepSeconds(1.3);
    EXPECT_EQ(caption->transform()->localScale(), kOpen);
    EXPECT_TRUE(engine::AudioController::IsPlaying("keyborad"));
}

// Shown again while the first showing still runs: it starts over, with one typing sound.
TEST_F(LoseInfoTest, ShowingAgainStartsOver) {
    LoseInfo* caption = MakeCaption();
    Step();
    caption->Show();
    // At 1.1 s the first showing has opened, but its sound at 1.2 s is still pending.
    StepSeconds(1.1);
    caption->Show();
    EXPECT_EQ(caption->transform()->localScale(), kCollapsed);
    // This is 1.6 s after the first Show and 0.5 s after the second. A sound now could only come
    // from the first.
    StepSeconds(0.5);
    EXPECT_EQ(engine::FindObjectsOfType<engine::AudioObject>().size(), 0u) << "the first call's sound is cancelled";
    // At 1.25 s the second showing has started its sound but not its typing. Typing left over from
    // the first would have gone beyond "Y".
    StepSeconds(0.75);
    EXPECT_EQ(engine::FindObjectsOfType<engine::AudioObject>().size(), 1u);
    EXPECT_EQ(caption->txt->text(), "Y");
}

}  // namespace
