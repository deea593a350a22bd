// The road-spline tools on roads built in code.

#include <gtest/gtest.h>

#include "engine/core/core.h"
#include "engine/spline/spline.h"
#include "engine/spline/spline_control_point.h"
#include "support/engine_fixture.h"
#include "support/expect_near.h"
#include "tools/roads/road_spline_adapter.h"
#include "tools/roads/road_spline_connector.h"
#include "tools/roads/road_spline_custom.h"
#include "tools/roads/road_spline_segment_manager.h"
#include "tools/roads/road_spline_selector.h"

namespace {

using namespace engine;

class RoadToolsTest : public testing_support::EngineFixture {
protected:
    // A road given a parent can be found by the tools that search a group; an empty point list
    // makes a road without control points.
    Spline* Road(const std::string& name, std::vector<Vector3> points, GameObject* parent = nullptr) {
        GameObject* go = GameObject::Create(name);
        if (parent) go->transform()->SetParent(parent->transform(), false);
        auto* s = go->AddComponent<Spline>();
        s->Append(points);
        return s;
    }
    static std::vector<Vector3> Points(const Spline* s) {
        std::vector<Vector3> out;
        for (auto* p : s->controlPoints()) out.push_back(p->transform()->position());
        return out;
    }
    // Rounding to hundredths lets the lists be compared with == against literals such as 43.5f. Y
    // and z are dropped, so roads that differ in height alone give the same list.
    static std::vector<float> Xs(const Spline* s) {
        std::vector<float> out;
        for (auto p : Points(s)) out.push_back(std::round(p.x * 100) / 100);
        return out;
    }
};

TEST_F(RoadToolsTest, PiecesEndToEndMergeIntoTheFirstHoldingEveryPointOnce) {
    GameObject* group = GameObject::Create("Pieces");
    // The gaps between neighbouring ends are 0.2 and 0.3, small enough to join. At each joint the
    // earlier piece's point stays, 10 and 20, and the later piece's 10.2 and 20.3 are dropped.
    Spline* a = Road("A", {{0, 0, 0}, {10, 0, 0}}, group);
    Spline* b = Road("B", {{10.2f, 0, 0}, {20, 0, 0}}, group);
    Spline* c = Road("C", {{20.3f, 0, 0}, {30, 0, 0}}, group);
    // The merged pieces are destroyed, so b and c must not be used after the merge; the handles
    // turn false and can still be asked.
    Handle<Spline> bAlive(b), cAlive(c);
    auto* connector = group->AddComponent<RoadSplineConnector>();
    connector->Reset();
    ASSERT_EQ(connector->sourceSplineList.size(), 3u);
    LogCapture log;
    connector->ConnectRoadSplines();
    Step();
    EXPECT_TRUE(log.Contains("Connect : A --> B"));
    ASSERT_EQ(connector->sourceSplineList.size(), 1u);
    EXPECT_EQ(connector->sourceSplineList[0].Get(), a);
    EXPECT_EQ(Xs(a), (std::vector<float>{0, 10, 20, 30}));
    EXPECT_FALSE(bAlive);
    EXPECT_FALSE(cAlive);
}

TEST_F(RoadToolsTest, EndsMeetingOnlyInHeightConnectOnlyWhenHeightIsIgnored) {
    // The facing ends are 2 apart in height and 0 apart on the ground plane. With height ignored
    // they meet and one road is left in the list; otherwise both stay.
    for (bool ignore : {true, false}) {
        GameObject* group = GameObject::Create("G");
        Road("Low", {{0, 0, 0}, {10, 0, 0}}, group);
        Road("High", {{10, 2, 0}, {20, 2, 0}}, group);
        auto* connector = group->AddComponent<RoadSplineConnector>();
        connector->Reset();
        connector->ignoreHeighOffset = ignore;
        connector->ConnectRoadSplines();
        EXPECT_EQ(connector->sourceSplineList.size(), ignore ? 1u : 2u);
        // Removed at once, so the next pass starts without these roads.
        DestroyImmediate(group);
    }
}

TEST_F(RoadToolsTest, FirstToFirstKeepsThePieceWithMorePointsAndPutsTheOtherInFrontReversed) {
    GameObject* group = GameObject::Create("G");
    // Both pieces start at almost the same spot and run away from each other. Long has three
    // points against two and survives; Short, read backwards as -10, 0, goes in front, and the
    // doubled point at 0 is kept once.
    Spline* shortOne = Road("Short", {{0, 0, 0}, {-10, 0, 0}}, group);
    Spline* longOne = Road("Long", {{0, 0, 0.1f}, {10, 0, 0}, {20, 0, 0}}, group);
    Handle<Spline> shortAlive(shortOne);
    auto* connector = group->AddComponent<RoadSplineConnector>();
    connector->Reset();
    connector->targetConnectType = RoadSplineConnectorType::FirstConnectFirst;
    connector->ConnectRoadSplines();
    Step();
    EXPECT_FALSE(shortAlive);
    EXPECT_EQ(Xs(longOne), (std::vector<float>{-10, 0, 10, 20}));
    // The points are renamed after the merge, so the one taken over from Short at -10 is now CP0.
    EXPECT_EQ(longOne->ControlPoint(0)->gameObject()->name(), "CP0");
}

TEST_F(RoadToolsTest, ThinningDropsStraightClosePointsAndKeepsBends) {
    Spline* straight = Road("S", {{0, 0, 0}, {5, 0, 0}, {10, 0, 0}, {15, 0, 0}, {20, 0, 0}});
    Spline* bend = Road("B", {{0, 0, 0}, {5, 0, 0}, {5, 0, 5}});
    // The doubled point leaves a gap without a direction, which must not pass for a bend; both
    // copies go.
    Spline* twice = Road("T", {{0, 0, 0}, {5, 0, 0}, {5, 0, 0}, {20, 0, 0}});
    auto* manager = GameObject::Create("M")->AddComponent<RoadSplineSegmentManager>();
    // No thresholds are set, so the manager's defaults decide what counts as straight and close.
    manager->results = {Handle<Spline>(straight), Handle<Spline>(bend), Handle<Spline>(twice)};
    manager->DecreaseSegmentCount();
    EXPECT_EQ(Xs(straight), (std::vector<float>{0, 20}));
    EXPECT_EQ(bend->controlPointCount(), 3);
    EXPECT_EQ(Xs(twice), (std::vector<float>{0, 20}));  // coincident points count as straight
}

TEST_F(RoadToolsTest, DensifyingFillsEachGapUntilItIsShorterThanOneAndAHalfTimesTheStep) {
    Spline* road = Road("R", {{0, 0, 0}, {36, 0, 0}, {51, 0, 0}, {65.9f, 0, 0}});
    auto* manager = GameObject::Create("M")->AddComponent<RoadSplineSegmentManager>();
    manager->results = {Handle<Spline>(road)};
    manager->maxDistance = 10;
    // After 10 and 20 the first gap still has 16 left. That is 15 or more, so it is halved at 28,
    // giving two gaps of 8 where another full step would have left 10 and 6.
    manager->IncreaseSegmentCount();
    // 36: points at 10, 20, 28; exactly 15 gets a midpoint; 14.9 gets none.
    EXPECT_EQ(Xs(road), (std::vector<float>{0, 10, 20, 28, 36, 43.5f, 51, 65.9f}));
    // Numbers follow the place along the road: the new point at 28 is the fourth, hence CP3.
    EXPECT_EQ(road->ControlPoint(3)->gameObject()->name(), "CP3");
}

TEST_F(RoadToolsTest, DensifyingRefusesAStepOfZeroOrLessAndChangesNothing) {
    Spline* road = Road("R", {{0, 0, 0}, {36, 0, 0}});
    auto* manager = GameObject::Create("M")->AddComponent<RoadSplineSegmentManager>();
    manager->results = {Handle<Spline>(road)};
    for (float step : {0.0f, -3.0f}) {
        manager->maxDistance = step;
        // A new capture for each step, so the error from 0 cannot stand in for the one from -3.
        LogCapture log;
        manager->IncreaseSegmentCount();
        EXPECT_TRUE(log.Contains(LogLevel::Error, "needs a maxDistance above 0"));
        EXPECT_EQ(road->controlPointCount(), 2);
    }
}

TEST_F(RoadToolsTest, AdapterPositionsSegmentsAndNearestPoints) {
    Spline* road = Road("R", {{0, 0, 0}, {10, 0, 0}, {30, 0, 0}});
    float localTf = 0;
    // Half of the 30 units is 15, which lies 5 into the 20 units of the second segment: the one
    // starting at point 1, with a local value of 5 / 20 = 0.25. SegmentToTF goes the other way,
    // (10 + 5) / 30 = 0.5.
    SplineControlPoint* seg = RoadSplineAdapter::TfToSegment(road, 0.5f, &localTf);
    ASSERT_EQ(seg, road->ControlPoint(1));
    EXPECT_NEAR(localTf, 0.25f, 0.01f);
    EXPECT_NEAR(RoadSplineAdapter::SegmentToTF(seg, 0.25f), 0.5f, 0.01f);
    testing_support::ExpectNear(RoadSplineAdapter::WorldPosition(road, 0.5f), {15, 0, 0}, 0.05f);
    testing_support::ExpectNear(RoadSplineAdapter::TfToForward(road, 0.5f), {1, 0, 0}, 1e-3f);
    // Right is up crossed with forward, so a road along +x has -z on its right.
    testing_support::ExpectNear(RoadSplineAdapter::TfToRightward(road, 0.5f), Vector3{0, 0, -1}, 1e-3f);
    Vector3 nearest;
    EXPECT_NEAR(RoadSplineAdapter::GetNearestPointTF(road, {20, 5, 3}, &nearest), 2.0f / 3.0f, 0.01f);
    testing_support::ExpectNear(nearest, {20, 0, 0}, 0.05f);

    Spline* empty = Road("E", {});
    // Starts away from zero to show that the call writes it even when it returns -1.
    Vector3 none{1, 1, 1};
    LogCapture log;
    EXPECT_EQ(RoadSplineAdapter::GetNearestLocalPointTF(empty, {1, 2, 3}, &none), -1);
    testing_support::ExpectNear(none, {0, 0, 0});
    testing_support::ExpectNear(RoadSplineAdapter::WorldPosition(empty, 0.5f), {0, 0, 0});
    EXPECT_TRUE(log.Contains(LogLevel::Error, "TfToSegment Error:"));
    EXPECT_TRUE(RoadSplineAdapter::GetOrientationFast(empty, 0.5f) == Quaternion::Identity());

    // Both roads are equally near, and the one listed first wins.
    Spline* twin = Road("Twin", {{0, 0, 0}, {10, 0, 0}, {30, 0, 0}});
    EXPECT_EQ(RoadSplineAdapter::GetNearstRoad({road, twin}, {5, 1, 0}), road);
    EXPECT_EQ(RoadSplineAdapter::GetNearstRoad({}, {5, 1, 0}), nullptr);
}

TEST_F(RoadToolsTest, AClosedRoadRunsBackToItsFirstPointAndItsPositionsWrapRound) {
    Spline* loop = Road("Loop", {{0, 0, 0}, {10, 0, 0}, {10, 0, 10}, {0, 0, 10}});
    // The flag is set directly on the field, so ForceRefresh follows before the segments are
    // counted: four points give three segments when open and four when closed.
    loop->closed = true;
    RoadSplineAdapter::ForceRefresh(loop);
    EXPECT_EQ(loop->segmentCount(), 4);
    testing_support::ExpectNear(loop->Interpolate(1), {0, 0, 0}, 1e-3f);
    testing_support::ExpectNear(RoadSplineAdapter::WorldPosition(loop, 1.25f), RoadSplineAdapter::WorldPosition(loop, 0.25f),
                                1e-3f);
}

TEST_F(RoadToolsTest, AZeroLengthSegmentGivesLocalTfZeroAndAveragedZeroVectorsStayZero) {
    Spline* dot = Road("Dot", {{3, 0, 0}, {3, 0, 0}});
    // Dividing by the zero length would give NaN; the odd start value shows that a real 0 is
    // written.
    float localTf = -5;
    EXPECT_NE(RoadSplineAdapter::TfToSegment(dot, 0.5f, &localTf), nullptr);
    EXPECT_EQ(localTf, 0);
    auto zero = [](const Spline*, float) { return Vector3{}; };
    testing_support::ExpectNear(RoadSplineAdapter::GetAverangeValue(zero, dot, 0.5f, 0.1f), {0, 0, 0});
}

TEST_F(RoadToolsTest, TheSelectorTakesRoadsUnderAKeyedParentAndTheCustomToolTheNearestPoint) {
    GameObject* city = GameObject::Create("City");
    GameObject* main = GameObject::Create("MainRoads");
    main->transform()->SetParent(city->transform(), false);
    GameObject* side = GameObject::Create("Side");
    side->transform()->SetParent(city->transform(), false);
    Spline* m = Road("M1", {{0, 0, 0}, {10, 0, 0}}, main);
    Road("S1", {{0, 0, 5}, {10, 0, 5}}, side);
    auto* selector = city->AddComponent<RoadSplineSelector>();
    selector->root = Handle<Transform>(city->transform());
    // MainRoads contains the key and Side does not, so M1 is taken and S1 is left.
    selector->parentKeyStr = "Main";
    selector->SearchChildrenSpline();
    ASSERT_EQ(selector->childrenSpline.size(), 1u);
    EXPECT_EQ(selector->childrenSpline[0].Get(), m);

    auto* custom = m->gameObject()->AddComponent<RoadSplineCustom>();
    custom->Reset();
    // Distances are taken to control points, not to the curve. The road passes 1 away, but the
    // nearest control point is (10, 0, 0) at sqrt(2 * 2 + 1 * 1), against sqrt(65) for the first.
    custom->paintedPosition = {8, 0, 1};
    custom->CheckNearestPoint();
    EXPECT_EQ(custom->nearstPoint.Get(), m->ControlPoint(1));
    EXPECT_NEAR(custom->minDistance, std::sqrt(5.0f), 1e-4f);
}

}  // namespace
