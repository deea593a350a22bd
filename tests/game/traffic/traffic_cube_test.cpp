/*
 * Checks which roads a junction offers to an arriving car, and how junctions, markers and roads
 * get connected. Markers are put on a junction's four sides, and ReturnCanUseRoad is then asked
 * from the arriving road's point of view. The later tests cover the ties themselves: a marker's
 * Init, the manager's search by position, and the whole set-up run in two different start orders.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/random.h"
#include "game/traffic/traffic_world.h"
#include "support/engine_fixture.h"

namespace {

using engine::Spline;
using engine::Vector3;
using namespace traffic_testing;

// Counts repeats instead of testing for presence, because a road may be offered more than once.
int Count(const std::vector<Spline*>& roads, const Spline* road) {
    return static_cast<int>(std::count(roads.begin(), roads.end(), road));
}

class TrafficCubeTest : public testing_support::EngineFixture {
protected:
    // The arriving road ends 10 units before the junction's centre; the other three start 10 units
    // from it and lead away. No markers are added here, so each test decides which road belongs to
    // which side.
    void SetUp() override {
        EngineFixture::SetUp();
        traffic = MakeTrafficManager();
        cube = MakeJunction("Junction");
        arriving = MakeRoad("Arriving", {{0, 0, -40}, {0, 0, -10}});
        upOut = MakeRoad("UpOut", {{0, 0, 10}, {0, 0, 40}});
        rightOut = MakeRoad("RightOut", {{10, 0, 0}, {40, 0, 0}});
        leftOut = MakeRoad("LeftOut", {{-10, 0, 0}, {-40, 0, 0}});
    }
    TrafficTest* traffic = nullptr;
    TrafficCube* cube = nullptr;
    Spline *arriving = nullptr, *upOut = nullptr, *rightOut = nullptr, *leftOut = nullptr;
};

// The arriving road is listed between two outgoing ones on the same side. Both must be withheld,
// the one before it as well as the one after, which leaves only the road on the right.
TEST_F(TrafficCubeTest, TheSideTheCarArrivesOnOffersNothingEvenRoadsListedBeforeIt) {
    AddMarker(cube, cube->up, upOut, RoadData::OUT, {0, 0, 10});
    AddMarker(cube, cube->up, arriving, RoadData::IN, {0, 0, -10});
    AddMarker(cube, cube->up, leftOut, RoadData::OUT, {-10, 0, 0});
    AddMarker(cube, cube->right, rightOut, RoadData::OUT, {10, 0, 0});
    auto roads = cube->ReturnCanUseRoad(arriving);
    EXPECT_EQ(roads, std::vector<Spline*>{rightOut});
}

// INANDOUT does not count as outgoing, so that road is never offered. The road listed on two sides
// is not reduced to one entry, so whoever picks from the list meets it twice.
TEST_F(TrafficCubeTest, OnlyOutgoingRoadsAreOfferedAndARoadOnTwoSidesComesTwice) {
    AddMarker(cube, cube->down, arriving, RoadData::IN, {0, 0, -10});
    AddMarker(cube, cube->up, upOut, RoadData::OUT, {0, 0, 10});
    AddMarker(cube, cube->right, rightOut, RoadData::INANDOUT, {10, 0, 0});
    AddMarker(cube, cube->left, upOut, RoadData::OUT, {0, 0, 10});
    auto roads = cube->ReturnCanUseRoad(arriving);
    EXPECT_EQ(Count(roads, upOut), 2);
    EXPECT_EQ(Count(roads, rightOut), 0);
}

TEST_F(TrafficCubeTest, SmallRoadsFollowTheSmallwayChance) {
    AddMarker(cube, cube->down, arriving, RoadData::IN, {0, 0, -10});
    AddMarker(cube, cube->up, upOut, RoadData::OUT, {0, 0, 10}, /*small=*/true);
    AddMarker(cube, cube->right, rightOut, RoadData::OUT, {10, 0, 0});
    struct Case {
        float smallway;
        int offered;  // of 200 asks
    };
    // The chances 0 and 1 make a random rule certain, so exact totals can be expected: 0 or 200
    // small roads in 200 asks. The ordinary road must be there each time, whatever the chance.
    for (Case c : {Case{0, 0}, Case{1, 200}}) {
        traffic->smallway = c.smallway;
        int offered = 0;
        for (int i = 0; i < 200; ++i) {
            auto roads = cube->ReturnCanUseRoad(arriving);
            ASSERT_EQ(Count(roads, rightOut), 1);
            offered += Count(roads, upOut);
        }
        EXPECT_EQ(offered, c.offered) << "smallway " << c.smallway;
    }
}

TEST_F(TrafficCubeTest, MarkersWithoutARoadAreSkippedAndDeadOnesDroppedAtStart) {
    AddMarker(cube, cube->down, arriving, RoadData::IN, {0, 0, -10});
    AddMarker(cube, cube->up, nullptr, RoadData::OUT, {0, 0, 10});
    RoadData* gone = AddMarker(cube, cube->right, rightOut, RoadData::OUT, {10, 0, 0});
    // The junction's list still holds the dead marker until the step below lets the junction start
    // and drop it.
    engine::DestroyImmediate(gone->gameObject());
    Step();
    EXPECT_TRUE(cube->right.empty());
    ASSERT_EQ(cube->up.size(), 1u);  // kept: the traffic manager may still give it its road
    EXPECT_TRUE(cube->ReturnCanUseRoad(arriving).empty());
    // Giving the kept marker its road is enough for it to be offered; the road is read at each ask
    // and no second set-up is needed.
    cube->up[0]->road = upOut;
    EXPECT_EQ(cube->ReturnCanUseRoad(arriving), std::vector<Spline*>{upOut});
}

// The outgoing marker stands on its road's start and 30 units from its end, so only the start is
// tied. For the arriving road it is the other way round. The untied ends must stay null.
TEST_F(TrafficCubeTest, MarkerInitTiesTheNearerEndOfItsRoad) {
    RoadData* out = AddMarker(cube, cube->up, upOut, RoadData::OUT, {0, 0, 10});
    RoadData* in = AddMarker(cube, cube->down, arriving, RoadData::IN, {0, 0, -10});
    out->Init();
    in->Init();
    EXPECT_EQ(JunctionAtStart(upOut), cube);
    EXPECT_EQ(JunctionAtEnd(upOut), nullptr);
    EXPECT_EQ(JunctionAtEnd(arriving), cube);
    EXPECT_EQ(JunctionAtStart(arriving), nullptr);
}

// With a limit of 1 around z 10, the left markers are 0.5, 0.8 and 2 away. The first two qualify
// and the later one wins although the first is nearer. A marker exactly on the spot on the right
// still loses to the left side.
TEST_F(TrafficCubeTest, RoadDataConditionTakesTheLastCloseMarkerAndSearchesUpDownLeftRight) {
    traffic->maxOffsetBetweenRoadDataAndPoint = 1;
    AddMarker(cube, cube->left, nullptr, RoadData::OUT, {0, 0, 10.5f});
    RoadData* second = AddMarker(cube, cube->left, nullptr, RoadData::OUT, {0, 0, 9.2f});
    AddMarker(cube, cube->left, nullptr, RoadData::OUT, {0, 0, 12});
    EXPECT_EQ(traffic->RaodDataCondition(cube->left, {0, 0, 10}), second);
    RoadData* onRight = AddMarker(cube, cube->right, nullptr, RoadData::OUT, {0, 0, 10});
    EXPECT_EQ(traffic->RaodDataCondition(cube, {0, 0, 10}), second) << "left is searched before right";
    EXPECT_EQ(traffic->RaodDataCondition(cube->right, {0, 0, 10}), onRight);
    EXPECT_EQ(traffic->RaodDataCondition(cube, {50, 0, 50}), nullptr);
}

// The junction set-up must come out the same whichever of the junction, its markers and the
// traffic manager starts first, and whether the markers' own delayed tie has run yet.
class JunctionSetUpOrderTest : public testing_support::EngineFixture,
                               public testing::WithParamInterface<int> {};

// Parameter 0 lets the junction start a step before the manager exists. Parameter 1 keeps it
// inactive until the manager has run its own first step. Both must end with the same ties and the
// same road on offer.
TEST_P(JunctionSetUpOrderTest, SameJunctionsWhateverStartsFirst) {
    const bool junctionFirst = GetParam() == 0;
    Spline* arriving = MakeRoad("Arriving", {{0, 0, -40}, {0, 0, -10}});
    Spline* leaving = MakeRoad("Leaving", {{0, 0, 10}, {0, 0, 40}});
    TrafficCube* cube = MakeJunction("Junction");
    // Markers without a road: the traffic manager finds their roads by position.
    AddMarker(cube, cube->down, nullptr, RoadData::IN, {0, 0, -10});
    AddMarker(cube, cube->up, nullptr, RoadData::OUT, {0, 0, 10});
    if (junctionFirst) {
        Step();
    } else {
        // An inactive object does not start, which holds the junction and its set-up back.
        cube->gameObject()->SetActive(false);
    }
    TrafficTest* traffic = MakeTrafficManager();
    traffic->recalucationTrafficCube = true;
    traffic->roads = {arriving, leaving};
    traffic->trafficCubeList = {cube};
    Step();
    if (!junctionFirst) {
        cube->gameObject()->SetActive(true);
        Step();
    }
    StepSeconds(0.6);  // past the markers' delayed tie
    EXPECT_EQ(JunctionAtEnd(arriving), cube);
    EXPECT_EQ(JunctionAtStart(leaving), cube);
    EXPECT_EQ(cube->ReturnCanUseRoad(arriving), std::vector<Spline*>{leaving});
}

INSTANTIATE_TEST_SUITE_P(BothOrders, JunctionSetUpOrderTest, testing::Values(0, 1));

}  // namespace
