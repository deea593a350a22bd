/*
 * Joins road pieces by moving the control points of one into the other until no listed piece has a
 * partner. ConnectRoadSplines walks sourceSplineList, FindConnectable looks for a partner whose
 * end is near enough, and Join copies the points across. The emptied-out road object is then
 * destroyed, and its entry stays in the list, recognised by Removed, until the walk is over.
 * targetConnectType decides for the whole run which ends are compared and in what order points are
 * added.
 */
#include "tools/roads/road_spline_connector.h"

#include "app/extensity_method.h"
#include "engine/spline/spline_control_point.h"

using namespace engine;
using ExtensityMethodLibrary::ExtensityMethod;

namespace {
// Destroyed, or asked to go at the end of this frame.
bool Removed(const Handle<Spline>& h) { return !h || h->IsDestroyRequested() || h->gameObject()->IsDestroyRequested(); }

std::vector<Vector3> Positions(const Spline* s) {
    std::vector<Vector3> out;
    for (SplineControlPoint* p : s->controlPoints()) out.push_back(p->transform()->position());
    return out;
}
}  // namespace

void RoadSplineConnector::VisitFields(FieldVisitor& v) {
    v.Field("connectMaxOffset", connectMaxOffset);
    v.Field("ignoreHeighOffset", ignoreHeighOffset);
    v.Field("combineTheTwoConnectPointToOnePoint", combineTheTwoConnectPointToOnePoint);
    v.Field("targetConnectType", targetConnectType);
    v.Field("sourceSplineList", sourceSplineList);
    v.Field("resultSplineList", resultSplineList);
}

void RoadSplineConnector::Reset() {
    for (Spline* s : gameObject()->GetComponentsInChildren<Spline>(true)) sourceSplineList.emplace_back(s);
}

// Returns the first match in list order, not the nearest one, so the order of sourceSplineList
// affects which pieces join.
Spline* RoadSplineConnector::FindConnectable(Spline* target) const {
    target->Refresh(true, true, false);
    bool fromLast = targetConnectType != RoadSplineConnectorType::FirstConnectFirst;
    SplineControlPoint* ref = fromLast ? target->lastVisibleControlPoint() : target->firstVisibleControlPoint();
    if (!ref) return nullptr;
    Vector3 at = ref->transform()->position();
    for (const auto& h : sourceSplineList) {
        if (Removed(h) || h.Get() == target) continue;
        Spline* other = h.Get();
        other->Refresh(true, true, false);
        SplineControlPoint* end = targetConnectType == RoadSplineConnectorType::LastConnectLast
                                      ? other->lastVisibleControlPoint()
                                      : other->firstVisibleControlPoint();
        if (!end) continue;
        Vector3 d = end->transform()->position() - at;
        // Only the horizontal gap counts then: ends 0.3 apart on the ground but 5 apart in height
        // still match at a connectMaxOffset of 0.5.
        if (ignoreHeighOffset) d.y = 0;
        if (d.Magnitude() < connectMaxOffset) {
            Log::Info("Connect : " + target->name() + " --> " + other->name());
            return other;
        }
    }
    return nullptr;
}

void RoadSplineConnector::Join(Spline* kept, Spline* added) const {
    std::vector<Vector3> points = Positions(added);
    bool combine = combineTheTwoConnectPointToOnePoint;
    // Take kept A B C with combining on. LastConnectFirst with added X D E gives A B C D E.
    // FirstConnectFirst with added X D E gives E D A B C. LastConnectLast with added D E X gives A
    // B C E D. The meeting point X is dropped and the kept road's own end stays where it is.
    switch (targetConnectType) {
        case RoadSplineConnectorType::LastConnectFirst:
            if (combine && !points.empty()) points.erase(points.begin());
            kept->Append(points);
            break;
        case RoadSplineConnectorType::FirstConnectFirst:
            // Each goes in at the front, so the added piece ends up reversed before the kept one.
            for (std::size_t i = combine ? 1 : 0; i < points.size(); ++i)
                if (SplineControlPoint* p = kept->InsertFirst()) p->transform()->SetPosition(points[i]);
            kept->RenameControlPointsByIndex();
            kept->Refresh(true, true, false);
            break;
        case RoadSplineConnectorType::LastConnectLast: {
            std::vector<Vector3> reversed(points.rbegin(), points.rend());
            if (combine && !reversed.empty()) reversed.erase(reversed.begin());
            kept->Append(reversed);
            break;
        }
    }
}

void RoadSplineConnector::ConnectRoadSplines() {
    for (std::size_t i = 0; i < sourceSplineList.size(); ++i) {
        if (Removed(sourceSplineList[i])) continue;
        Spline* target = sourceSplineList[i].Get();
        Spline* found = FindConnectable(target);
        if (!found) continue;
        Spline* kept = target;
        Spline* added = found;
        // When like ends meet, either road can take the other, so the one with fewer points is
        // moved. LastConnectFirst must keep the target, because the found road continues from the
        // target's last point.
        if (targetConnectType != RoadSplineConnectorType::LastConnectFirst &&
            target->controlPointCount() < found->controlPointCount())
            std::swap(kept, added);
        Join(kept, added);
        ExtensityMethod::DestroyObject(added->gameObject());
        // At i = 0 the unsigned index wraps round and the loop's ++i brings it back to 0. If the
        // target was the road merged away, the next pass skips its entry.
        --i;  // the same place again: its road may meet another piece now
    }
    // Erasing waits until here so that indices stay valid during the walk.
    std::erase_if(sourceSplineList, [](const Handle<Spline>& h) { return Removed(h); });
}

ENGINE_REGISTER_COMPONENT(RoadSplineConnector, "RoadSplineConnector", engine::Component,
                          ENGINE_METHOD(RoadSplineConnector, ConnectRoadSplines))
