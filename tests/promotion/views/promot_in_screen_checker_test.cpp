/*
 * Checks when a promotion row counts as seen: its check point has to stay on screen for two
 * seconds without a break. Transform positions are used as screen pixels, so moving the single
 * corner point takes the row on or off screen.
 */
#include "promotion/views/promot_in_screen_checker.h"

#include <gtest/gtest.h>

#include "engine/core/screen.h"
#include "support/engine_fixture.h"

namespace {
using PromotSystem::PromotInScreenChecker;

class PromotInScreenCheckerTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::GameObject* canvas = engine::GameObject::Create("Canvas");
        canvas->AddComponent<engine::Canvas>();
        engine::GameObject* row = engine::GameObject::Create("Row");
        row->transform()->SetParent(canvas->transform());
        point = engine::GameObject::Create("Corner")->transform();
        point->SetParent(row->transform());
        point->SetPosition(engine::Vector3(10, 10, 0));
        checker = row->AddComponent<PromotInScreenChecker>();
        checker->checkPointList = {engine::Handle<engine::Transform>(point)};
    }
    PromotInScreenChecker* checker = nullptr;
    engine::Transform* point = nullptr;
};

TEST_F(PromotInScreenCheckerTest, SeenAfterTwoUnbrokenSecondsOnScreen) {
    StepSeconds(1.5);
    EXPECT_FALSE(checker->hasDisplayedInScreen());
    point->SetPosition(engine::Vector3(-5, 10, 0));
    Step();
    point->SetPosition(engine::Vector3(10, 10, 0));
    // The point has now been visible for 3 s in all, but only 1.5 s since the break. The next 0.6
    // s makes 2.1 s unbroken and passes the limit.
    StepSeconds(1.5);
    EXPECT_FALSE(checker->hasDisplayedInScreen()) << "a frame off screen starts the 2 s again";
    StepSeconds(0.6);
    EXPECT_TRUE(checker->hasDisplayedInScreen());
    PromotInScreenChecker::ResetCheckInScreen(checker);
    EXPECT_FALSE(checker->hasDisplayedInScreen());

    // The reset just before matters: the row now counts as seen because it has no points to check,
    // not because of an earlier mark. A null checker gives the same answer.
    checker->checkPointList.clear();
    EXPECT_TRUE(checker->hasDisplayedInScreen());
    EXPECT_TRUE(PromotInScreenChecker::HasDisplayedInScreen(nullptr));
}

TEST_F(PromotInScreenCheckerTest, APointOnTheScreensEdgeIsOffScreen) {
    const float w = static_cast<float>(engine::Screen::width()), h = static_cast<float>(engine::Screen::height());
    struct Case {
        float x, y;
        bool in;
    } cases[] = {{1, 1, true}, {0, 10, false}, {w, 10, false}, {10, 0, false}, {10, h, false}, {w - 1, h - 1, true}};
    // Both bounds are exclusive: 0 and the full width or height are off screen, while 1 and one
    // less than the size are on. CheckInScreen answers at once, so no Step is needed.
    for (const auto& c : cases) {
        point->SetPosition(engine::Vector3(c.x, c.y, 0));
        EXPECT_EQ(checker->CheckInScreen(), c.in) << c.x << "," << c.y;
    }
    // The cast picks the overload that takes a transform; a null point counts as off screen.
    EXPECT_FALSE(checker->CheckInScreen(static_cast<const engine::Transform*>(nullptr)));
}

}  // namespace
