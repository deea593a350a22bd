/*
 * Drives a sprite-sequence player frame by frame and checks its frame index, its image and its
 * finish callback. Make builds the player with autoplay off, so the tests start it themselves with
 * StartPlay or PlayOnce. Step then runs engine frames of a chosen length, and the expectations
 * read curFrame, doPlay and the image's sprite. Callbacks and listeners report through locals
 * captured by reference, so those locals must outlive the steps that may call them.
 */
#include <gtest/gtest.h>

#include "app/time_manager.h"
#include "engine/core/core.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "support/engine_fixture.h"
#include "ui/ui_animation.h"

namespace {

using engine::GameObject;

class UiAnimationTest : public testing_support::EngineFixture {
protected:
    UiAnimation* Make(int frames, int loop) {
        GameObject* go = GameObject::Create("Movie");
        go->AddComponent<engine::RectTransform>();
        image = go->AddComponent<engine::Image>();
        auto* a = go->AddComponent<UiAnimation>();
        for (int i = 0; i < frames; ++i) {
            // The sprites are created from nullptr, so the name f0, f1 and so on is what tells one
            // frame from another.
            auto sprite = engine::Sprite::Create(nullptr);
            sprite->name = "f" + std::to_string(i);
            a->lSprites.push_back(sprite);
        }
        a->aotoPlay = false;
        a->SetNativeSize = false;
        a->loop = loop;
        a->_loop = loop;
        return a;
    }
    engine::Image* image = nullptr;
};

TEST_F(UiAnimationTest, LoopZeroPlaysOnceThenHidesAndCallsTheFinish) {
    UiAnimation* a = Make(3, 0);
    int finished = 0;
    a->finishAction = [&] { ++finished; };
    a->StartPlay();
    EXPECT_EQ(image->sprite()->name, "f0");
    // Six frames of 0.1 s are more than three sprites need at one sprite per engine frame, so the
    // run has ended by then.
    Step(6, 0.1);
    EXPECT_FALSE(a->doPlay);
    EXPECT_FALSE(image->enabled());
    EXPECT_EQ(finished, 1);

    a->StartPlay();
    EXPECT_EQ(finished, 2) << "with loop 0, StartPlay at the end stops again at once";
}

TEST_F(UiAnimationTest, PlayOnceWithFinishShowKeepsTheLastFrameAndOneFrameAdvancesPerEngineFrame) {
    UiAnimation* a = Make(3, 0);
    int finished = 0;
    a->PlayOnce([&] { ++finished; }, true);
    Step(1, 0.1);
    EXPECT_EQ(a->curFrame, 1) << "0.1 s frames against 0.083 s: one frame each, none skipped";
    Step(1, 0.1);
    EXPECT_EQ(a->curFrame, 2);
    Step(3, 0.1);
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(image->enabled());
    EXPECT_EQ(image->sprite()->name, "f2");
}

TEST_F(UiAnimationTest, RestartAfterTheEndPlaysFromFrameZeroWhenRunsRemain) {
    UiAnimation* a = Make(2, 1);
    a->StartPlay();
    Step(8, 0.1);
    EXPECT_FALSE(a->doPlay);
    a->StartPlay();
    EXPECT_TRUE(a->doPlay);
    EXPECT_EQ(a->curFrame, 0);
}

TEST_F(UiAnimationTest, FrozenTimeAdvancesByRealTime) {
    UiAnimation* a = Make(5, 0);
    a->StartPlay();
    GameObject* lock = GameObject::Create("Lock");
    TimeManager::FreezeTime(lock);
    Step(2);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0);
    Step(3, 0.1);
    // At least 3 rather than exactly 3, because the two steps before may have moved the animation
    // too. Five sprites leave room up to index 4.
    EXPECT_GE(a->curFrame, 3);
    TimeManager::UnFreezeTime(lock);
}

TEST_F(UiAnimationTest, AnEmptySpriteListStopsAtOnce) {
    UiAnimation* a = Make(0, 9999);
    int finished = 0;
    a->finishAction = [&] { ++finished; };
    engine::Log::SetEchoToStderr(false);
    a->StartPlay();
    Step(5);
    engine::Log::SetEchoToStderr(true);
    EXPECT_FALSE(a->doPlay);
    EXPECT_EQ(finished, 1);
    EXPECT_FLOAT_EQ(a->process(), 0);
}

TEST_F(UiAnimationTest, FrameListenersRunInOrderAndUnregisterByIdentity) {
    UiAnimation* a = Make(3, 0);
    std::vector<int> heard;
    auto one = UiAnimation::MakeMovieEvent([&] { heard.push_back(1); });
    auto two = UiAnimation::MakeMovieEvent([&] { heard.push_back(2); });
    a->RegistMovieEvent(1, one);
    a->RegistMovieEvent(1, two);
    a->RegistMovieEvent(1, one);
    a->UnregistMovieEvent(2, one);  // no listeners there: nothing happens
    // The list for frame 1 is one, two, one. Unregistering takes out the first match alone and
    // leaves two, one, hence {2, 1}; removing both matches would give {2}.
    a->UnregistMovieEvent(1, one);
    a->StartPlay();
    Step(1, 0.1);
    EXPECT_EQ(heard, (std::vector<int>{2, 1}));
}

TEST_F(UiAnimationTest, RealTimeInvokeCountsRealSeconds) {
    UiAnimation* a = Make(2, 9999);
    a->InvokeRealTime("StopPlay", 0.5f);
    a->StartPlay();
    engine::Time::SetTimeScale(0);
    // 0.4 s falls short of the 0.5 s delay, and the next 0.2 s brings the total to 0.6 s. At time
    // scale 0 a scaled timer would not move.
    StepSeconds(0.4);
    EXPECT_TRUE(a->doPlay);
    StepSeconds(0.2);
    EXPECT_FALSE(a->doPlay) << "the message arrived by real time";
    engine::Time::SetTimeScale(1);
}

}  // namespace
