// Road splines: where the curve runs, how long it is, nearest points, and when it follows its
// control points.
#include "engine/spline/spline.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/core.h"
#include "engine/scene/object_tree.h"
#include "engine/scene/scene_manager.h"
#include "engine/spline/spline_control_point.h"
#include "support/engine_fixture.h"
#include "support/expect_near.h"

namespace {
using namespace engine;
using testing_support::ExpectNear;

// A game-side point with a field of its own, as the traffic code adds one.
class TaggedControlPoint : public SplineControlPoint {
    ENGINE_COMPONENT(TaggedControlPoint)
public:
    int junction = 0;
};
// The registered string is what a scene file gives as the component's "type"; the loading test
// below uses it.
ENGINE_REGISTER_COMPONENT(TaggedControlPoint, "Test.TaggedControlPoint", engine::SplineControlPoint)

class SplineTest : public testing_support::EngineFixture {
protected:
    // Points are added in the order given, and that sibling order becomes the order of the control
    // points along the road.
    Spline* MakeSpline(const std::vector<Vector3>& points) {
        GameObject* road = GameObject::Create("Road");
        auto* spline = road->AddComponent<Spline>();
        for (Vector3 p : points) AddPoint(spline, p);
        return spline;
    }
    // The position is set after parenting, so p is where the point ends up and isn't reinterpreted
    // relative to the road. The new child goes to the end of the list.
    GameObject* AddPoint(Spline* spline, Vector3 p) {
        GameObject* cp = GameObject::Create("CP");
        cp->transform()->SetParent(spline->transform(), false);
        cp->transform()->SetPosition(p);
        cp->AddComponent<SplineControlPoint>();
        return cp;
    }
    // Runs in the xz plane from (radius, 0, 0) over (0, 0, radius) to (-radius, 0, 0). Dividing by
    // points - 1 includes both ends, so at least two points are needed. Nine points lie 22.5
    // degrees apart, with index 4 at the top.
    static std::vector<Vector3> HalfCircle(float radius, int points) {
        std::vector<Vector3> out;
        for (int i = 0; i < points; ++i) {
            float a = Mathf::PI * static_cast<float>(i) / static_cast<float>(points - 1);
            out.push_back({radius * std::cos(a), 0, radius * std::sin(a)});
        }
        return out;
    }
};

TEST_F(SplineTest, CurvePassesThroughEveryControlPointAtItsT) {
    std::vector<Vector3> pts = {{0, 0, 0}, {10, 0, 5}, {12, 2, 30}, {-4, 0, 31}, {-20, 0, 60}};
    Spline* s = MakeSpline(pts);
    ASSERT_EQ(s->segmentCount(), 4);
    // Segments take equal shares of t whatever their length, so with four segments point i sits at
    // i / 4.
    for (int i = 0; i < 5; ++i) ExpectNear(s->Interpolate(static_cast<float>(i) / 4.0f), pts[static_cast<std::size_t>(i)]);
    // Outside 0..1 the ends hold.
    ExpectNear(s->Interpolate(-1), pts.front());
    ExpectNear(s->Interpolate(2), pts.back());
}

TEST_F(SplineTest, StraightRoadSamplesByDistanceAndTangent) {
    // Uneven spacing on a line: the curve must stay on it and not overshoot.
    Spline* s = MakeSpline({{0, 0, 0}, {0, 0, 5}, {0, 0, 40}});
    // The segments are 5 and 35 long but take half of t each. Distance 5 is therefore t 0.5, not 5
    // / 40, which is why distances need their own conversion.
    EXPECT_NEAR(s->length(), 40, 1e-3);
    for (float d : {0.0f, 2.5f, 5.0f, 17.0f, 39.0f, 40.0f}) {
        ExpectNear(s->InterpolateByDistance(d), {0, 0, d}, 2e-3f);
        // Converting a distance to t and back must return the same distance, including at both
        // ends.
        EXPECT_NEAR(s->TToDistance(s->DistanceToT(d)), d, 1e-3);
        ExpectNear(s->GetTangentByDistance(d), {0, 0, 1});
    }
    for (float t = 0; t <= 1.0f; t += 0.05f) EXPECT_LE(s->Interpolate(t).z, 40.0f + 1e-4f);
}

TEST_F(SplineTest, LengthOfACurveMatchesTheArcItFollows) {
    Spline* s = MakeSpline(HalfCircle(20, 9));
    // The curve only approximates a circle between its points, so one percent is allowed: about
    // 0.63 on a length of 62.83.
    EXPECT_NEAR(s->length(), Mathf::PI * 20, 0.01 * Mathf::PI * 20);
    // Half way along a symmetric arc is its top.
    ExpectNear(s->InterpolateByDistance(s->length() / 2), {0, 0, 20}, 0.05f);
    // The arc runs from +x to -x, so at its top it heads along -x.
    ExpectNear(s->GetTangent(0.5f), {-1, 0, 0}, 1e-3f);
}

TEST_F(SplineTest, NearestPointOnTheRoad) {
    // Equal spacing on a straight line makes t proportional to distance, which lets the loop
    // expect t as distance / 40.
    Spline* s = MakeSpline({{0, 0, 0}, {20, 0, 0}, {40, 0, 0}});
    struct Case {
        Vector3 query, position;
        float distance;
    };
    // The queries cover points beside the road, one of them raised, points beyond both ends, which
    // clamp to the end, and one level with a control point. For example, (27, 3, -8) drops to x =
    // 27, giving distance 27 and t 0.675.
    for (const Case& c : {Case{{15, 0, 5}, {15, 0, 0}, 15}, Case{{27, 3, -8}, {27, 0, 0}, 27},
                          Case{{-10, 0, 3}, {0, 0, 0}, 0}, Case{{55, 0, 0}, {40, 0, 0}, 40},
                          Case{{20, 0, 9}, {20, 0, 0}, 20}}) {
        Spline::NearestPoint n = s->GetNearestPoint(c.query);
        ExpectNear(n.position, c.position, 1e-2f);
        EXPECT_NEAR(n.distance, c.distance, 1e-2);
        EXPECT_NEAR(n.t, c.distance / 40.0f, 1e-3);
        ExpectNear(s->Interpolate(n.t), n.position, 1e-3f);
    }
}

TEST_F(SplineTest, NearestPointOfAPointOnACurveIsItself) {
    Spline* s = MakeSpline(HalfCircle(20, 7));
    for (float t : {0.13f, 0.45f, 0.77f}) {
        Vector3 on = s->Interpolate(t);
        // The curve lies flat at y = 0, so lifting a point straight up leaves its nearest point
        // unchanged.
        Spline::NearestPoint n = s->GetNearestPoint(on + Vector3{0, 4, 0});
        EXPECT_NEAR(n.t, t, 1e-3);
        ExpectNear(n.position, on, 1e-2f);
        // Seven points make six segments, so t * 6 cut to a whole number is the segment: 0.45 * 6
        // = 2.7 gives segment 2.
        EXPECT_EQ(n.segment, static_cast<int>(t * 6));
    }
}

TEST_F(SplineTest, NearestPointIsNoFartherThanAnyPointOfTheCurve) {
    Spline* s = MakeSpline({{0, 0, 0}, {10, 0, 5}, {12, 0, 30}, {-4, 0, 31}, {-20, 0, 10}});
    // Queries near bends, inside them (several near answers) and off the ends.
    for (Vector3 q : {Vector3{0, 0, 0}, Vector3{5, 0, 20}, Vector3{2, 0, 25}, Vector3{-30, 0, 0},
                      Vector3{15, 5, 32}, Vector3{-6, 0, 20}}) {
        Spline::NearestPoint n = s->GetNearestPoint(q);
        float found = Vector3::Distance(n.position, q);
        float brute = 1e9f;
        // Takes the smallest distance over 4001 samples as a reference. Samples can miss the true
        // nearest point, so the reference may be slightly too long but not too short; hence the
        // one-sided check below.
        for (int i = 0; i <= 4000; ++i) brute = std::fmin(brute, Vector3::Distance(s->Interpolate(i / 4000.0f), q));
        EXPECT_LE(found, brute + 1e-3f) << q.x << "," << q.z;
        // The t, position and distance in one answer must describe the same place on the curve.
        ExpectNear(s->Interpolate(n.t), n.position, 1e-3f);
        EXPECT_NEAR(s->TToDistance(n.t), n.distance, 1e-3);
    }
}

TEST_F(SplineTest, FollowsAMovedControlPoint) {
    Spline* s = MakeSpline({{0, 0, 0}, {10, 0, 0}, {20, 0, 0}});
    EXPECT_NEAR(s->length(), 20, 1e-3);
    // No frame is stepped after the move: the next query has to notice it by itself.
    s->ControlPoint(2)->transform()->SetPosition({40, 0, 0});
    EXPECT_NEAR(s->length(), 40, 1e-2);
    ExpectNear(s->Interpolate(1), {40, 0, 0});
    // Moving the whole road moves the curve too.
    s->transform()->SetPosition({0, 0, 100});
    ExpectNear(s->Interpolate(0), {0, 0, 100});
}

TEST_F(SplineTest, WithAutomaticRefreshOffTheShapeWaitsForRefresh) {
    Spline* s = MakeSpline({{0, 0, 0}, {10, 0, 0}, {20, 0, 0}});
    // This query also builds the shape while the switches are on, so there is an old shape to hold
    // on to once they are off.
    EXPECT_NEAR(s->length(), 20, 1e-3);
    s->autoRefresh = s->autoRefreshLength = s->autoRefreshOrientation = false;
    s->ControlPoint(2)->transform()->SetPosition({40, 0, 0});
    GameObject* extra = AddPoint(s, {50, 0, 0});
    s->ControlPoint(1)->transform()->SetRotation(Quaternion::Euler(0, 0, 90));
    Step(3);
    EXPECT_NEAR(s->length(), 20, 1e-3);
    EXPECT_EQ(s->controlPointCount(), 3);
    // With three points, t 0.5 is the point just turned, yet the old up direction is still
    // expected.
    ExpectNear(s->GetUp(0.5f), {0, 1, 0});

    // With true as the third argument a spline that is already built is left alone; the call below
    // passes false, which forces the rebuild.
    s->Refresh(true, true, true);  // already built: skipped
    EXPECT_NEAR(s->length(), 20, 1e-3);

    s->Refresh(true, true, false);
    EXPECT_EQ(s->controlPointCount(), 4);
    EXPECT_EQ(s->lastVisibleControlPoint(), extra->GetComponent<SplineControlPoint>());
    // The points now lie at x = 0, 10, 40 and 50, so both the moved and the added point count.
    EXPECT_NEAR(s->length(), 50, 1e-2);
    // Four points make three segments, which puts point 1 at t 1/3.
    ExpectNear(s->GetUp(1.0f / 3.0f), s->ControlPoint(1)->transform()->up());
}

TEST_F(SplineTest, EachSwitchWatchesItsOwnChange) {
    Spline* s = MakeSpline({{0, 0, 0}, {10, 0, 0}, {20, 0, 0}});
    // Called for its effect: the list gets built before its switch goes off.
    s->controlPointCount();
    s->autoRefresh = false;
    s->autoRefreshOrientation = false;
    // Moves are still followed.
    s->ControlPoint(2)->transform()->SetPosition({30, 0, 0});
    EXPECT_NEAR(s->length(), 30, 1e-2);
    // Turns are not, until their switch is on again.
    s->ControlPoint(0)->transform()->SetRotation(Quaternion::Euler(90, 0, 0));
    ExpectNear(s->GetUp(0), {0, 1, 0});
    s->autoRefreshOrientation = true;
    // The turn made while the switch was off is picked up now, without a further change to the
    // point.
    ExpectNear(s->GetUp(0), s->ControlPoint(0)->transform()->up());
    // A new point is not, until the list switch is on.
    AddPoint(s, {40, 0, 0});
    EXPECT_EQ(s->controlPointCount(), 3);
    s->autoRefresh = true;
    // Likewise, the point added while the list switch was off is found as soon as it is on.
    EXPECT_EQ(s->controlPointCount(), 4);
}

TEST_F(SplineTest, ListFollowsSiblingOrderActivityAndDestruction) {
    Spline* s = MakeSpline({{0, 0, 0}, {10, 0, 0}, {20, 0, 0}});
    SplineControlPoint* a = s->ControlPoint(0);
    SplineControlPoint* b = s->ControlPoint(1);
    SplineControlPoint* c = s->ControlPoint(2);
    EXPECT_TRUE(a->IsFirst());
    EXPECT_TRUE(c->IsLast());
    EXPECT_FALSE(b->IsLast());
    EXPECT_EQ(b->index(), 1);
    EXPECT_EQ(b->spline(), s);

    // The order becomes c, a, b, so b is now last without having moved itself.
    c->transform()->SetSiblingIndex(0);
    EXPECT_EQ(c->index(), 0);
    EXPECT_TRUE(b->IsLast());
    EXPECT_EQ(s->firstVisibleControlPoint(), c);

    // An inactive point leaves the list, so its index is -1 and it can't be last; a takes over the
    // end.
    b->gameObject()->SetActive(false);
    EXPECT_EQ(s->controlPointCount(), 2);
    EXPECT_EQ(b->index(), -1);
    EXPECT_FALSE(b->IsLast());
    EXPECT_TRUE(a->IsLast());

    DestroyImmediate(a->gameObject());
    EXPECT_EQ(s->controlPointCount(), 1);
    // A single point is left, which makes no segment and no length. Interpolate then returns that
    // point, c at (20, 0, 0), whatever t is.
    EXPECT_EQ(s->segmentCount(), 0);
    EXPECT_EQ(s->length(), 0);
    ExpectNear(s->Interpolate(0.5f), {20, 0, 0});
}

TEST_F(SplineTest, ChildrenWithoutAControlPointAreNotPartOfTheRoad) {
    Spline* s = MakeSpline({{0, 0, 0}, {10, 0, 0}});
    GameObject* sign = GameObject::Create("Sign");
    sign->transform()->SetParent(s->transform(), false);
    // Places the sign between the two points, where counting plain children would give it an index
    // and shift the second point.
    sign->transform()->SetSiblingIndex(1);
    EXPECT_EQ(s->controlPointCount(), 2);
    ExpectNear(s->Interpolate(1), {10, 0, 0});
    // A point object elsewhere belongs to no spline.
    GameObject* loose = GameObject::Create("Loose");
    auto* p = loose->AddComponent<SplineControlPoint>();
    EXPECT_EQ(p->spline(), nullptr);
    EXPECT_EQ(p->index(), -1);
    EXPECT_FALSE(p->IsLast());
    // Asking a spline about a point that isn't its own gives -1 rather than an error.
    EXPECT_EQ(s->IndexOf(p), -1);
}

TEST_F(SplineTest, DerivedControlPointsAreFoundWithTheirData) {
    Spline* s = MakeSpline({{0, 0, 0}});
    GameObject* end = GameObject::Create("End");
    end->transform()->SetParent(s->transform(), false);
    end->transform()->SetPosition({0, 0, 30});
    end->AddComponent<TaggedControlPoint>()->junction = 7;
    ASSERT_EQ(s->controlPointCount(), 2);
    // The list hands out base pointers; the cast succeeds only if the component kept its derived
    // type, and with it the junction value.
    auto* tagged = dynamic_cast<TaggedControlPoint*>(s->lastVisibleControlPoint());
    ASSERT_NE(tagged, nullptr);
    EXPECT_EQ(tagged->junction, 7);
    EXPECT_TRUE(tagged->IsLast());
    EXPECT_NEAR(s->length(), 30, 1e-3);
}

TEST_F(SplineTest, EmptyAndBadQueries) {
    GameObject* road = GameObject::Create("Empty");
    road->transform()->SetPosition({3, 0, 4});
    auto* s = road->AddComponent<Spline>();
    EXPECT_EQ(s->controlPointCount(), 0);
    EXPECT_EQ(s->segmentCount(), 0);
    EXPECT_EQ(s->length(), 0);
    EXPECT_EQ(s->firstVisibleControlPoint(), nullptr);
    EXPECT_EQ(s->lastVisibleControlPoint(), nullptr);
    // Without control points the answers fall back to the spline's own position.
    ExpectNear(s->Interpolate(0.3f), {3, 0, 4});
    ExpectNear(s->GetNearestPoint({9, 9, 9}).position, {3, 0, 4});
    // The length is 0 here, so the conversion must give 0 instead of dividing by it.
    EXPECT_EQ(s->DistanceToT(5), 0);

    LogCapture log;
    Log::SetEchoToStderr(false);
    // An index outside the list returns null and logs an error that names the index.
    EXPECT_EQ(s->ControlPoint(0), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "no control point 0"));
    Log::SetEchoToStderr(true);
}

TEST_F(SplineTest, CoincidentControlPointsKeepADirection) {
    // The middle segment has no length, and t 0.5 falls inside it, since it covers 1/3 to 2/3. The
    // tangent there can't come from the difference of its end points, yet must still point along
    // the road.
    Spline* s = MakeSpline({{0, 0, 0}, {0, 0, 10}, {0, 0, 10}, {0, 0, 20}});
    EXPECT_NEAR(s->length(), 20, 1e-2);
    ExpectNear(s->GetTangent(0.5f), {0, 0, 1});
    for (float t = 0; t <= 1.0f; t += 0.1f) {
        Vector3 p = s->Interpolate(t);
        // Catches NaN or infinity from a division by the zero spacing.
        EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
    }
}

TEST_F(SplineTest, LoadsFromASceneFileWithItsSwitches) {
    // Two switches are set to false and one to true, so the checks below show that the values are
    // read field by field. Point B uses the derived type to show that mixed point types load into
    // one road.
    nlohmann::json objects = nlohmann::json::parse(R"([
        {"id": 1, "name": "Road", "components": [{"type": "Spline", "fields": {
            "autoRefresh": false, "autoRefreshLength": false, "autoRefreshOrientation": true}}],
         "children": [
            {"id": 2, "name": "A", "position": [0, 0, 0], "components": [{"type": "SplineControlPoint"}]},
            {"id": 3, "name": "B", "position": [0, 0, 25], "components": [{"type": "Test.TaggedControlPoint"}]},
            {"id": 4, "name": "C", "position": [25, 0, 25], "components": [{"type": "SplineControlPoint"}]}]}
    ])");
    std::vector<GameObject*> roots = ObjectTree::Build(objects, "test", SceneManager::GetActiveScene().handle);
    ASSERT_EQ(roots.size(), 1u);
    auto* s = roots[0]->GetComponent<Spline>();
    ASSERT_NE(s, nullptr);
    EXPECT_FALSE(s->autoRefresh);
    EXPECT_FALSE(s->autoRefreshLength);
    EXPECT_TRUE(s->autoRefreshOrientation);
    // autoRefresh is off in the file, yet the list must still be filled the first time.
    ASSERT_EQ(s->controlPointCount(), 3);
    EXPECT_EQ(s->ControlPoint(1)->name(), "B");
    EXPECT_NE(dynamic_cast<TaggedControlPoint*>(s->ControlPoint(1)), nullptr);
    ExpectNear(s->Interpolate(1), {25, 0, 25});
}

}  // namespace
