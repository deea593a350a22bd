/*
 * Evens out the spacing of control points on the roads in 'results', which Reset fills from this
 * object and its children. One pass deletes crowded points on straight runs, the other inserts
 * points into long gaps. Both edit the splines in place.
 */
#include "tools/roads/road_spline_segment_manager.h"

#include "engine/spline/spline_control_point.h"

using namespace engine;

namespace {
Vector3 At(const Spline* s, int i) { return s->ControlPoint(i)->transform()->position(); }
}  // namespace

void RoadSplineSegmentManager::VisitFields(FieldVisitor& v) {
    v.Field("maxAngleOffset", maxAngleOffset);
    v.Field("minDistance", minDistance);
    v.Field("maxDistance", maxDistance);
    v.Field("results", results);
}

void RoadSplineSegmentManager::Reset() {
    results.clear();
    for (Spline* s : gameObject()->GetComponentsInChildren<Spline>(true)) results.emplace_back(s);
}

void RoadSplineSegmentManager::DecreaseSegmentCount() {
    for (auto& h : results) {
        Spline* s = h.Get();
        if (!s) continue;
        s->Refresh(true, true, false);
        // The first and last points are never candidates, so a road keeps its ends.
        for (int i = 1; i + 1 < s->controlPointCount();) {
            Vector3 prev = At(s, i - 1), self = At(s, i), next = At(s, i + 1);
            // Coincident points make no bend: a zero vector counts as straight.
            float angle = Vector3::Angle(next - self, self - prev);
            bool close = Vector3::Distance(self, prev) < minDistance || Vector3::Distance(self, next) < minDistance;
            // Both conditions must hold, so a bend survives however dense it is. After a deletion
            // i stays, because the next point has moved into this index.
            if (angle <= maxAngleOffset && close)
                s->Delete(s->ControlPoint(i));
            else
                ++i;
        }
    }
}

// The negated test also turns away a NaN maxDistance.
void RoadSplineSegmentManager::IncreaseSegmentCount() {
    // Every gap is "too long" at 0 or below, and the filling would never end.
    if (!(maxDistance > 0)) {
        Log::Error(name() + ": IncreaseSegmentCount needs a maxDistance above 0, not " + std::to_string(maxDistance) +
                   "; no road was changed");
        return;
    }
    for (auto& h : results) {
        Spline* s = h.Get();
        if (!s) continue;
        s->Refresh(true, true, false);
        for (int i = 0; i + 1 < s->controlPointCount(); ++i) {
            Vector3 self = At(s, i), next = At(s, i + 1);
            float d = Vector3::Distance(self, next);
            // With maxDistance 10 a straight gap of 35 is filled at 10 and 20; the remaining 15 is
            // halved, giving gaps of 10, 10, 7.5 and 7.5. Halving below 2 x maxDistance avoids a
            // short leftover piece. Each step of i lands on the new point and measures what is
            // left.
            if (d < 1.5f * maxDistance) continue;
            SplineControlPoint* made = s->InsertAfter(s->ControlPoint(i));
            if (!made) break;
            Vector3 placed = d >= 2 * maxDistance ? self + (made->transform()->position() - self).Normalized() * maxDistance
                                                  : (self + next) * 0.5f;
            made->transform()->SetPosition(placed);
            s->Refresh(true, true, false);
        }
        // Insertions shift the index of the points behind them, so the names are renewed once per
        // road at the end.
        s->RenameControlPointsByIndex();
    }
}

ENGINE_REGISTER_COMPONENT(RoadSplineSegmentManager, "RoadSplineSegmentManager", engine::Component,
                          ENGINE_METHOD(RoadSplineSegmentManager, DecreaseSegmentCount),
                          ENGINE_METHOD(RoadSplineSegmentManager, IncreaseSegmentCount))
