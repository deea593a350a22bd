// The bird flock: a bird picks its next animation once per visit of "NewAnim" and bobs on its
// waves; the swarm scatters its copies and bobs each physics step; its centre turns.

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "engine/animation/animator.h"
#include "engine/core/core.h"
#include "game/props/bird.h"
#include "game/props/swarm.h"
#include "game/props/swarm_center.h"
#include "support/engine_fixture.h"

namespace {
using namespace engine;

// The engine's angles are in degrees while std::sin takes radians, so expected wave values go
// through this conversion.
float SinDeg(float d) { return std::sin(d * Mathf::Deg2Rad); }

// Each test builds its objects by hand and advances the engine with Step. No Step runs between
// creating a component and setting its fields, so the values are in place before its first frame.
class FlockTest : public testing_support::EngineFixture {
protected:
    // "NewAnim" and "Glide" loop with no ways out, so the test moves the bird between them.
    Bird* MakeBird() {
        GameObject* go = GameObject::Create("Bird");
        animator = go->AddComponent<Animator>();
        AnimatorState pick;
        pick.name = "NewAnim";
        AnimatorState glide;
        glide.name = "Glide";
        animator->states = {pick, glide};
        // The parameter starts at -1, below the lowest pick of 0, so the first test can tell a
        // pick from an untouched parameter.
        animator->parameters = {AnimatorParameter{"AnimNum", false, -1}};
        animator->Rebind();
        auto* bird = go->AddComponent<Bird>();
        bird->canChangeAnim = true;
        return bird;
    }
    // Holds the animator of the bird made last; a second MakeBird call in one test would replace
    // it.
    Animator* animator = nullptr;
};

TEST_F(FlockTest, ABirdPicksItsAnimationOncePerVisitOfNewAnim) {
    Bird* bird = MakeBird();
    Step(1);
    int picked = animator->GetInteger("AnimNum");
    EXPECT_GE(picked, 0);
    EXPECT_LE(picked, bird->animCount);
    EXPECT_FALSE(bird->canChangeAnim);

    // 99 lies far above animCount, so it works as a marker: a fresh pick would overwrite it, and
    // finding it unchanged means no pick took place.
    animator->SetInteger("AnimNum", 99);
    Step(10);
    EXPECT_EQ(animator->GetInteger("AnimNum"), 99) << "not picked again while it stays";

    // Leaving "NewAnim" re-arms canChangeAnim but picks nothing, so the marker survives here and
    // is replaced only when the state is entered again.
    animator->Play("Glide");
    Step(1);
    EXPECT_TRUE(bird->canChangeAnim);
    EXPECT_EQ(animator->GetInteger("AnimNum"), 99);
    animator->Play("NewAnim");
    Step(1);
    EXPECT_NE(animator->GetInteger("AnimNum"), 99) << "a new visit picks again";
}

TEST_F(FlockTest, PicksCoverZeroToAnimCountInclusive) {
    MakeBird();
    std::set<int> seen;
    for (int i = 0; i < 60; ++i) {
        // Even rounds leave for "Glide" and odd rounds return to "NewAnim", so 60 rounds give 30
        // separate visits. If the three values are equally likely, the chance of missing one is
        // about 3 * (2/3)^30, or 0.00002. The expected set relies on an animCount of 2.
        animator->Play(i % 2 ? "NewAnim" : "Glide");
        Step(1);
        if (i % 2) seen.insert(animator->GetInteger("AnimNum"));
    }
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2}));
}

TEST_F(FlockTest, ABirdBobsByTheChangeOfItsWaveOnlyWhileItsAnimatorRuns) {
    Bird* bird = MakeBird();
    bird->amplitudeY = 2;
    bird->speedY = -90;  // only the size of a speed counts
    bird->transform()->SetPosition({1, 10, 1});
    Step(1);  // starts, then the first move: no change yet
    // The first move has already advanced the angle by one frame, 90 / 60 = 1.5 degrees, so that
    // is taken off to recover the random starting angle.
    const float startAngle = bird->angleY - 90.0f / 60;
    EXPECT_NEAR(startAngle, std::round(startAngle), 1e-3f) << "starts on a whole degree";
    EXPECT_NEAR(bird->transform()->position().y, 10, 1e-4f);

    Step(30);
    // Each move uses the angle before it advances: 30 moves after the first.
    float expected = 10 + 2 * (SinDeg(startAngle + 30 * 1.5f) - SinDeg(startAngle));
    // Adding only the change of the wave makes the moves telescope to last wave minus first. From
    // a start angle of 0, 30 moves reach 45 degrees and y = 10 + 2 * 0.707 = 11.41.
    EXPECT_NEAR(bird->transform()->position().y, expected, 1e-3f);
    EXPECT_NEAR(bird->transform()->position().x, 1, 1e-5f);

    animator->SetEnabled(false);
    Vector3 held = bird->transform()->position();
    Step(30);
    EXPECT_EQ(bird->transform()->position(), held) << "the animator moves the bird";
}

TEST_F(FlockTest, ASwarmScattersItsBirdsInsideItsRadiusAndBobsEachPhysicsStep) {
    GameObject* templ = GameObject::Create("Sparrow");
    GameObject* go = GameObject::Create("Swarm");
    go->transform()->SetPosition({100, 50, 0});
    // With the swarm turned by 45 degrees, offsets laid along its own axes could come out negative
    // in world space, so the range check below also shows that the scatter uses world axes.
    go->transform()->SetRotation(Quaternion::Euler(0, 45, 0));
    auto* swarm = go->AddComponent<Swarm>();
    swarm->bird = templ;
    swarm->birdsCount = 6;
    swarm->swarmRadius = 10;
    swarm->birdsDistance = 2;
    swarm->amplitude = 3;
    swarm->speed = 30;
    Step(1, 0.02);
    ASSERT_EQ(go->transform()->childCount(), 6);
    for (Transform* b : go->transform()->Children()) {
        Vector3 d = b->position() - go->transform()->position();
        // The scatter is one-sided: each axis runs from 0 to the radius of 10, not from -10 to 10.
        // Bobbing does not disturb the check, because the birds are children and move with the
        // swarm.
        for (float part : {d.x, d.y, d.z}) {
            EXPECT_GE(part, -1e-3f);
            EXPECT_LE(part, 10 + 1e-3f);
        }
        EXPECT_TRUE(b->rotation() == go->transform()->rotation());
    }

    // The swarm sits at its base height plus its last wave offset, the wave of the angle before
    // the step advanced it.
    const float angle0 = swarm->angle;
    const float base = go->transform()->position().y - swarm->lastPosition.y;
    Step(50, 0.02);
    EXPECT_NEAR(swarm->angle, angle0 + 50 * 30 * 0.02f, 1e-3f);
    // 50 steps of 30 * 0.02 = 0.6 degrees advance the angle by 30, but the last offset was taken
    // 0.6 degrees before the final angle.
    EXPECT_NEAR(swarm->lastPosition.y, 3 * SinDeg(swarm->angle - 30 * 0.02f), 1e-3f);
    EXPECT_NEAR(go->transform()->position().y - swarm->lastPosition.y, base, 1e-3f);
    EXPECT_FLOAT_EQ(go->transform()->position().x, 100);
}

TEST_F(FlockTest, ASwarmWithoutABirdOrSpacingIsReported) {
    auto* swarm = GameObject::Create("Swarm")->AddComponent<Swarm>();
    swarm->birdsCount = 3;
    LogCapture log;
    Log::SetEchoToStderr(false);
    Step(1);
    swarm->bird = GameObject::Create("Sparrow");
    swarm->birdsDistance = 0;
    swarm->swarmRadius = 5;
    // The first Start already ran in the step above, without a bird, so it is called again by
    // hand. The final count of 3 also shows that the first run made no copies.
    swarm->Start();
    Log::SetEchoToStderr(true);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "no bird template"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "birdsDistance"));
    EXPECT_EQ(swarm->transform()->childCount(), 3) << "the birds still come, together";
}

TEST_F(FlockTest, TheSwarmCentreTurnsAtItsSpeedFromARandomHeading) {
    auto* centre = GameObject::Create("Centre")->AddComponent<SwarmCenter>();
    centre->speed = 20;
    Step(1, 0.05);
    float start = centre->transform()->eulerAngles().y;
    Step(10, 0.05);
    // DeltaAngle keeps the result right when the heading passes 360: a start of 355 ends at 5 and
    // still gives 10 degrees.
    float turned = Mathf::DeltaAngle(start, centre->transform()->eulerAngles().y);
    EXPECT_NEAR(turned, 10 * 20 * 0.05f, 1e-2f);
}

}  // namespace
