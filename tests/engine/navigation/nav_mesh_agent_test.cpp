// Agents steering on the plus-shaped crossing: where they head, how fast, riding on a moving
// parent, arrival, and what they do without a mesh.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/log.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "nav_scene.h"
#include "support/expect_near.h"

namespace {
using namespace engine;
using namespace nav_testing;
using testing_support::ExpectNear;

// Expectations that multiply by this hold only while one Step() advances time by a sixtieth of a
// second.
constexpr float kDt = 1.0f / 60.0f;

Vector3 Flat(Vector3 v) { return {v.x, 0, v.z}; }

class NavMeshAgentTest : public NavTest {
protected:
    // The base set-up runs first, then the crossing is built, so each test starts on the same mesh
    // unless it replaces or clears it.
    void SetUp() override {
        NavTest::SetUp();
        ASSERT_TRUE(NavMesh::Build(PlusRoads(), CarSettings()));
    }
    // The parent is attached before the position is set, so 'at' is a world position with or
    // without a parent. The radius of 1 equals the agentRadius in CarSettings(), which the mesh
    // was built for.
    NavMeshAgent* Agent(Vector3 at, Transform* parent = nullptr) {
        GameObject* g = GameObject::Create("Agent");
        if (parent) g->transform()->SetParent(parent, false);
        g->transform()->SetPosition(at);
        auto* agent = g->AddComponent<NavMeshAgent>();
        agent->radius = 1;
        return agent;
    }
};

TEST_F(NavMeshAgentTest, DesiredVelocityRunsAlongTheRoadToTheNextCornerAtFullSpeed) {
    NavMeshAgent* agent = Agent({-27, 0, 0});
    agent->speed = 10;
    ASSERT_TRUE(agent->SetDestination({0, 0, 27}));
    ASSERT_TRUE(agent->hasPath());
    Step();
    Vector3 towardsCorner = Flat(agent->steeringTarget() - agent->transform()->position()).Normalized();
    ExpectNear(agent->desiredVelocity(), towardsCorner * 10, 1e-3f);
    // The first corner is near (-3, 3), so the direction is (24, 3) over a length of about 24.2,
    // and x is about 9.9. Heading straight for the goal would give 27 and 27, so only about 7.1.
    EXPECT_GT(agent->desiredVelocity().x, 9.5f) << "east along the west arm, not diagonally off the road";
    EXPECT_EQ(agent->desiredVelocity().y, 0);
    // The agent starts at rest, so after a single frame the actual velocity is far behind the
    // desired one.
    EXPECT_NEAR(agent->velocity().Magnitude(), agent->acceleration * kDt, 1e-3f) << "one frame of acceleration";
    // Round the inner corner (-3, 3) to the north arm's end.
    EXPECT_NEAR(agent->remainingDistance(), 2 * std::sqrt(24.0f * 24.0f + 3.0f * 3.0f), 1.0f);
}

TEST_F(NavMeshAgentTest, AnAgentDrivesRoundTheTurnOnTheRoadAndStopsAtTheDestination) {
    NavMeshAgent* agent = Agent({-27, 0, 0});
    agent->speed = 8;
    agent->SetDestination({0, 0, 27});
    // The route is about 48 long, some 6 seconds at speed 8. The 20 simulated seconds leave ample
    // time to speed up, brake and settle before the final checks.
    for (int i = 0; i < 60 * 20; ++i) {
        Step();
        ASSERT_TRUE(OnPlus(agent->transform()->position(), 0.5f)) << "frame " << i;
    }
    Vector3 at = agent->transform()->position();
    EXPECT_NEAR(at.x, 0, 0.3f);
    EXPECT_NEAR(at.z, 27, 0.3f);
    EXPECT_LT(agent->velocity().Magnitude(), 0.2f) << "braked to a stop";
    EXPECT_LT(agent->remainingDistance(), 0.3f);
    EXPECT_GT(agent->transform()->forward().z, 0.9f) << "turned to face its motion";
}

TEST_F(NavMeshAgentTest, StoppingDistanceAndAutoBrakingShapeTheApproach) {
    NavMeshAgent* braking = Agent({10, 0, 0});
    // The speed is set high so that the braking limit is what gets measured, not the speed limit.
    // That holds while the acceleration is below 400 / 14, about 28.6.
    braking->speed = 20;
    braking->stoppingDistance = 3;
    braking->SetDestination({20, 0, 0});
    NavMeshAgent* coasting = Agent({10, 0, 2});
    coasting->speed = 10;
    coasting->autoBraking = false;
    // This agent is also 10 from its goal, but without auto braking it still wants its full speed
    // of 10.
    coasting->SetDestination({20, 0, 2});
    // Without moving: 10 from the goal, braking wants at most sqrt(2 a (10 - 3)).
    braking->updatePosition = coasting->updatePosition = false;
    Step();
    EXPECT_NEAR(braking->desiredVelocity().x, std::sqrt(2 * braking->acceleration * 7), 0.05f);
    EXPECT_NEAR(coasting->desiredVelocity().x, 10, 1e-3f);

    // At 17.5 the goal is 2.5 away, less than the stopping distance of 3, so no speed is wanted at
    // all.
    braking->transform()->SetPosition({17.5f, 0, 0});
    Step();
    // Within the stopping distance.
    ExpectNear(braking->desiredVelocity(), Vector3::Zero());
}

TEST_F(NavMeshAgentTest, RidingAParentResetToLocalZeroFollowsItAndKeepsHeadingForTheGoal) {
    GameObject* car = GameObject::Create("Car");
    car->transform()->SetPosition({-27, 1.5f, 0});  // the body rides above the road
    NavMeshAgent* agent = Agent({-27, 1.5f, 0}, car->transform());
    agent->speed = 12;
    ASSERT_TRUE(agent->SetDestination({0, 0, 27}));
    for (int i = 0; i < 60; ++i) {
        // The car covers 20 / 60, about 0.33, per frame, while the agent's own step is at most 12
        // / 60 = 0.2. An agent that kept simulating from its own last position would fall about
        // 0.13 further behind each frame and soon break the bound below.
        car->transform()->SetPosition(car->transform()->position() + Vector3{20 * kDt, 0, 0});
        // Undoes the movement the agent gave its own transform in the previous step, so it is back
        // on the car before the next one.
        agent->transform()->SetLocalPosition(Vector3::Zero());
        Step();
        const Vector3 carAt = car->transform()->position();
        ASSERT_LT(Flat(agent->nextPosition() - carAt).Magnitude(), agent->speed * kDt + 1e-3f)
            << "the agent starts each frame where the car put it, frame " << i;
        Vector3 wanted = Flat(agent->steeringTarget() - carAt).Normalized();
        ASSERT_GT(Vector3::Dot(agent->desiredVelocity().Normalized(), wanted), 0.999f) << "frame " << i;
    }
    EXPECT_TRUE(agent->isOnNavMesh());
    // Sixty frames of a third of a unit carry the car 20 units, from -27 to -7.
    EXPECT_GT(agent->desiredVelocity().x, 0) << "still short of the junction at x = -7";

    // Carried past the turn into the north arm: the goal is now straight ahead, not back at the corner.
    car->transform()->SetPosition({0, 1.5f, 10});
    // From z = 10 the goal at z = 27 is 17 straight ahead, which is the remaining distance
    // expected below.
    agent->transform()->SetLocalPosition(Vector3::Zero());
    Step();
    EXPECT_GT(agent->desiredVelocity().Normalized().z, 0.99f);
    EXPECT_NEAR(agent->remainingDistance(), 17, 0.5f);
}

TEST_F(NavMeshAgentTest, AMovedDestinationOrANewMeshGivesANewPath) {
    NavMeshAgent* agent = Agent({-20, 0, 0});
    // Keeps the agent at (-20, 0, 0), so each new path starts from the same place and only the
    // destination or the mesh changes.
    agent->updatePosition = false;
    agent->SetDestination({20, 0, 0});
    Step();
    ExpectNear(agent->pathCorners().back(), {20, 0, 0}, 0.3f);
    agent->SetDestination({0, 0, -20});
    // A changed destination gets roughly a quarter of a second to show up in the path, so this is
    // the longest replanning delay the test accepts.
    Step(int(0.25f / kDt));
    ExpectNear(agent->pathCorners().back(), {0, 0, -20}, 0.3f);
    EXPECT_LT(agent->desiredVelocity().z, 0.01f);

    // Only the north-south road now: the agent's old corners are on no mesh.
    ASSERT_TRUE(NavMesh::Build({Slab(0, 0, kRoadWidth, kArm), Slab(-10, 0, 24, kRoadWidth)}, CarSettings()));
    // The second slab spans x from -22 to 2, so the agent at -20 still stands on the new mesh and
    // can reach the north arm.
    agent->SetDestination({0, 0, 20});
    Step();
    ExpectNear(agent->pathCorners().back(), {0, 0, 20}, 0.3f);
}

TEST_F(NavMeshAgentTest, WithoutAMeshOrOffItTheAgentStandsStillAndWarnsOnce) {
    // The warnings are expected here, so they are kept off stderr while the capture counts them.
    // The echo has to be turned on again afterwards for later tests.
    Log::SetEchoToStderr(false);
    LogCapture log;
    NavMeshAgent* offRoad = Agent({20, 0, 20});
    EXPECT_FALSE(offRoad->SetDestination({0, 0, 27}));
    EXPECT_FALSE(offRoad->isOnNavMesh());
    Step(10);
    EXPECT_EQ(log.Count(LogLevel::Warning), 0) << "a moment off the mesh (a car in the air) is not news";
    StepSeconds(3);
    NavMesh::Clear();
    // Created after Clear(), so its warning is about the absent mesh, while the first agent's was
    // about standing off an existing one.
    NavMeshAgent* noMesh = Agent({-27, 0, 0});
    EXPECT_FALSE(noMesh->SetDestination({0, 0, 27}));
    // Without a mesh even a set velocity must not move the agent; a single frame of it would shift
    // x by about 0.08.
    noMesh->SetVelocity({5, 0, 0});
    Step(30);
    Log::SetEchoToStderr(true);
    for (NavMeshAgent* a : {offRoad, noMesh}) {
        ExpectNear(a->desiredVelocity(), Vector3::Zero());
        ExpectNear(a->velocity(), Vector3::Zero());
        EXPECT_FALSE(a->hasPath());
    }
    ExpectNear(noMesh->transform()->position(), {-27, 0, 0});
    EXPECT_EQ(log.Count(LogLevel::Warning), 2) << "one per agent, not one per frame";
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "no navmesh is built"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "not on the navmesh"));

    // Once a mesh exists the kept destination is planned without being set again.
    ASSERT_TRUE(NavMesh::Build(PlusRoads(), CarSettings()));
    Step();
    EXPECT_TRUE(noMesh->hasPath());
    EXPECT_GT(noMesh->desiredVelocity().x, 0);
}

TEST_F(NavMeshAgentTest, WarpSetVelocityAndResetPath) {
    NavMeshAgent* agent = Agent({-27, 0, 0});
    agent->SetDestination({27, 0, 0});
    // A failed warp must leave the agent where it was, as the next line checks.
    EXPECT_FALSE(agent->Warp({20, 0, 20})) << "no road there";
    ExpectNear(agent->transform()->position(), {-27, 0, 0});
    // The requested height of 1 is not kept: the agent lands on the road surface at y = 0.
    ASSERT_TRUE(agent->Warp({10, 1, 0.5f}));
    ExpectNear(agent->transform()->position(), {10, 0, 0.5f}, 0.3f);
    Step();
    EXPECT_GT(agent->desiredVelocity().x, 0) << "still bound for the old destination";
    EXPECT_NEAR(agent->remainingDistance(), 17, 0.5f);

    const Vector3 before = agent->transform()->position();
    // One frame at -6 moves the agent 0.1 along z, with no acceleration limit applied to the set
    // velocity.
    agent->SetVelocity({0, 0, -6});
    Step();
    ExpectNear(agent->velocity(), {0, 0, -6});
    ExpectNear(agent->transform()->position(), before + Vector3{0, 0, -6 * kDt}, 1e-4f);
    Step();
    EXPECT_GT(agent->velocity().x, 0) << "the set velocity lasts one frame, then steering resumes";

    agent->ResetPath();
    EXPECT_FALSE(agent->hasPath());
    EXPECT_EQ(agent->remainingDistance(), 0);
    Step();
    ExpectNear(agent->desiredVelocity(), Vector3::Zero());
}

}  // namespace
