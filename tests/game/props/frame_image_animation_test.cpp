// The flip-book of child objects: the order and timing of frames, real or game time, and setup.

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/core.h"
#include "game/props/frame_image_animation.h"
#include "support/engine_fixture.h"

namespace {
using namespace engine;

class FrameImageAnimationTest : public testing_support::EngineFixture {
protected:
    FrameImageAnimation* Book(int frameCount, float interval) {
        GameObject* go = GameObject::Create("Book");
        for (int i = 0; i < frameCount; ++i) {
            GameObject* frame = GameObject::Create("Frame" + std::to_string(i));
            frame->transform()->SetParent(go->transform());
        }
        auto* book = go->AddComponent<FrameImageAnimation>();
        book->framesParent = go->transform();
        book->frameInterval = interval;
        book->GetFrames();
        return book;
    }
    // Which frame is shown, -1 for none, -2 for more than one.
    static int Shown(const FrameImageAnimation* book) {
        int shown = -1;
        for (std::size_t i = 0; i < book->frames.size(); ++i) {
            if (book->frames[i]->localScale() == Vector3::One()) shown = shown == -1 ? static_cast<int>(i) : -2;
            else if (book->frames[i]->localScale() != Vector3::Zero()) return -3;
        }
        return shown;
    }
};

TEST_F(FrameImageAnimationTest, ThreeFramesStepEveryIntervalAndWrap) {
    FrameImageAnimation* book = Book(3, 0.2f);
    std::vector<int> order;
    std::vector<double> changedAt;
    for (int i = 0; i < 100; ++i) {
        Step(1, 0.01);
        int shown = Shown(book);
        if (order.empty() || order.back() != shown) {
            order.push_back(shown);
            changedAt.push_back(Time::time());
        }
    }
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 0, 1, 2}));
    // The first frame's time already counts in the frame it starts. After that the overshoot of a
    // frame is dropped, so each change comes within one frame after 0.2 s.
    EXPECT_NEAR(changedAt[1] - changedAt[0], 0.19, 1e-4);
    for (std::size_t i = 2; i < changedAt.size(); ++i) {
        EXPECT_GE(changedAt[i] - changedAt[i - 1], 0.2 - 1e-4);
        EXPECT_LE(changedAt[i] - changedAt[i - 1], 0.21 + 1e-4);
    }
}

TEST_F(FrameImageAnimationTest, GameTimeStopsItUnlessItIgnoresTheTimeScale) {
    FrameImageAnimation* scaled = Book(3, 0.2f);
    FrameImageAnimation* real = Book(3, 0.2f);
    real->ignoreTimeScale = true;
    Step(1, 0.05);
    Time::SetTimeScale(0);
    Step(10, 0.05);
    EXPECT_EQ(Shown(scaled), 0);
    EXPECT_EQ(Shown(real), 2);
    Time::SetTimeScale(1);
}

TEST_F(FrameImageAnimationTest, AnEmptyBookSwitchesItselfOffAndIndexesOutOfRangeHideAll) {
    FrameImageAnimation* empty = Book(0, 0.2f);
    Step(1);
    EXPECT_FALSE(empty->enabled());

    FrameImageAnimation* book = Book(3, 0.2f);
    Step(1);
    book->SetFrameIndex(5);
    EXPECT_EQ(Shown(book), -1);
    EXPECT_EQ(book->currentStateIndex, 5);
    book->NextFrameState();
    EXPECT_EQ(Shown(book), 0) << "steps back into range";

    // Frames follow the order under the parent, not creation.
    book->framesParent->GetChild(2)->SetSiblingIndex(0);
    book->GetFrames();
    EXPECT_EQ(book->frames[0]->name(), "Frame2");
}

}  // namespace
