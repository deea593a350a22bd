/*
 * Draws a smooth curve through the control points among the spline's child objects and answers
 * questions about it by t, by distance or by segment. RebuildList collects the points,
 * RebuildShape makes one Catmull-Rom segment per gap with a table of running lengths and
 * positions, and RebuildOrientation stores an up vector per point. Public queries reach
 * EnsureFresh first, directly or through a method such as ValidSegment, so these caches follow the
 * children; private helpers index the caches unchecked and rely on that. The tables turn distance
 * into the curve parameter u and back, since equal steps of u are not equal lengths.
 */
#include "engine/spline/spline.h"

#include <algorithm>
#include <cmath>

#include "engine/core/format.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/mathf.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/spline/spline_control_point.h"

ENGINE_REGISTER_COMPONENT(engine::Spline, "Spline", engine::Component)

namespace engine {

namespace {
// Steps per segment. Tables hold K + 1 entries for each, both ends included, so segment i starts
// at i * (K + 1).
constexpr int K = Spline::kSamplesPerSegment;

SplineControlPoint* PointOf(const Transform* child) {
    if (!child->gameObject()->activeSelf()) return nullptr;
    return child->GetComponent<SplineControlPoint>();
}
}  // namespace

void Spline::Refresh(bool refreshLength, bool refreshOrientation, bool skipIfInitialized) {
    if (skipIfInitialized && built_) return;
    // Asked before RebuildList, as afterwards the list always matches. A changed list forces both
    // rebuilds, because segments_ and ups_ are indexed by point.
    bool listChanged = !built_ || ListChanged();
    RebuildList();
    if (refreshLength || listChanged) RebuildShape();
    if (refreshOrientation || listChanged) RebuildOrientation();
    built_ = true;
}

// Const queries bring the caches up to date here. Points added, removed or reordered rebuild
// everything, but with autoRefresh off that waits for Refresh. A point's move or turn is looked
// for next.
void Spline::EnsureFresh() const {
    if (!built_ || (autoRefresh && ListChanged())) {
        RebuildList();
        RebuildShape();
        RebuildOrientation();
        built_ = true;
        return;
    }
    bool moved = false, turned = false;
    for (const PointState& s : points_) {
        SplineControlPoint* p = s.point.Get();
        if (!p) continue;
        const Transform* t = p->transform();
        // The change count is a quick filter: only when it differs from the recorded one are
        // position and rotation compared, so a turn does not rebuild the shape.
        unsigned long count = t->changeCount();
        if (autoRefreshLength && count != s.shapeChange && !moved) moved = t->position() != s.position;
        if (autoRefreshOrientation && count != s.orientationChange && !turned) turned = !(t->rotation() == s.rotation);
        if (moved && turned) break;
    }
    if (moved) RebuildShape();
    if (turned) RebuildOrientation();
}

// Compares the points in child order, so a swap counts too: a stored A, B, C against A, C, B
// differs at index 1. Against A, B the walk ends with j at 2, not 3, which the last line catches.
bool Spline::ListChanged() const {
    std::size_t j = 0;
    for (const Transform* child : transform()->Children()) {
        SplineControlPoint* p = PointOf(child);
        if (!p) continue;
        if (j >= points_.size() || points_[j].point.Get() != p) return true;
        ++j;
    }
    return j != points_.size();
}

void Spline::RebuildList() const {
    std::vector<PointState> fresh;
    for (const Transform* child : transform()->Children())
        if (SplineControlPoint* p = PointOf(child)) fresh.push_back(PointState{Handle<SplineControlPoint>(p), {}, {}, 0, 0});
    // Points that stay keep what was taken of them, so a list refresh alone does not move the curve.
    for (PointState& f : fresh)
        for (const PointState& old : points_)
            if (old.point.Get() == f.point.Get()) {
                f = old;
                break;
            }
    points_ = std::move(fresh);
}

void Spline::RebuildShape() const {
    for (PointState& s : points_)
        if (SplineControlPoint* p = s.point.Get()) {
            s.position = p->transform()->position();
            s.shapeChange = p->transform()->changeCount();
        }
    segments_.clear();
    samples_.clear();
    samplePositions_.clear();
    // Always one entry longer than segments_: lengths 3 and 5 give 0, 3, 8, so the last entry is
    // the total length, and 0 when there is no segment.
    segmentStart_.assign(1, 0.0f);
    int n = static_cast<int>(points_.size());
    bool loop = closed && n >= 2;
    // Four points make 3 segments open and 4 closed. One point makes none either way, and no
    // points give -1, which the loop below treats as none.
    int count = loop ? n : n - 1;
    // Wraps around both ends: with n = 4, index -1 becomes (-1 + 4) % 4 = 3.
    auto at = [&](int i) { return points_[static_cast<std::size_t>((i % n + n) % n)].position; };
    for (int i = 0; i < count; ++i) {
        Vector3 p1 = at(i), p2 = at(i + 1);
        // Past the ends the neighbour is mirrored, which keeps the end pieces free of bends.
        Vector3 p0 = loop || i > 0 ? at(i - 1) : p1 * 2.0f - p2;
        Vector3 p3 = loop || i + 2 < n ? at(i + 2) : p2 * 2.0f - p1;
        segments_.push_back(SplineSegment::CatmullRom(p0, p1, p2, p3));
        const SplineSegment& seg = segments_.back();
        float run = 0;
        Vector3 prev = seg.Position(0);
        // Entry 0 is at length 0 and entry K at the full length. A joint is therefore stored
        // twice, as the end of one segment and the start of the next.
        for (int k = 0; k <= K; ++k) {
            Vector3 q = seg.Position(static_cast<float>(k) / K);
            run += Vector3::Distance(prev, q);
            samples_.push_back(run);
            samplePositions_.push_back(q);
            prev = q;
        }
        segmentStart_.push_back(segmentStart_.back() + run);
    }
}

// Pushes one up vector even for a point that is gone, from its last known rotation, so that ups_
// and points_ keep the same indices.
void Spline::RebuildOrientation() const {
    ups_.clear();
    for (PointState& s : points_) {
        if (SplineControlPoint* p = s.point.Get()) {
            s.rotation = p->transform()->rotation();
            s.orientationChange = p->transform()->changeCount();
        }
        ups_.push_back(s.rotation * Vector3::Up());
    }
}

int Spline::controlPointCount() const {
    EnsureFresh();
    return static_cast<int>(points_.size());
}

SplineControlPoint* Spline::ControlPoint(int index) const {
    EnsureFresh();
    if (index < 0 || index >= static_cast<int>(points_.size())) {
        Log::Error(Format("Spline '{0}': no control point {1} (it has {2})", name(), index, points_.size()));
        return nullptr;
    }
    return points_[static_cast<std::size_t>(index)].point.Get();
}

std::vector<SplineControlPoint*> Spline::controlPoints() const {
    EnsureFresh();
    std::vector<SplineControlPoint*> out;
    out.reserve(points_.size());
    for (const PointState& s : points_)
        if (SplineControlPoint* p = s.point.Get()) out.push_back(p);
    return out;
}

SplineControlPoint* Spline::firstVisibleControlPoint() const {
    EnsureFresh();
    return points_.empty() ? nullptr : points_.front().point.Get();
}

SplineControlPoint* Spline::lastVisibleControlPoint() const {
    EnsureFresh();
    return points_.empty() ? nullptr : points_.back().point.Get();
}

int Spline::IndexOf(const SplineControlPoint* point) const {
    if (!point) return -1;
    EnsureFresh();
    for (std::size_t i = 0; i < points_.size(); ++i)
        if (points_[i].point.Get() == point) return static_cast<int>(i);
    return -1;
}

int Spline::segmentCount() const {
    EnsureFresh();
    return static_cast<int>(segments_.size());
}

float Spline::length() const {
    EnsureFresh();
    return segmentStart_.empty() ? 0.0f : segmentStart_.back();
}

// Gives each segment an equal share of t, whatever its length. With 4 segments t = 0.6 gives x =
// 2.4, so segment 2 and u = 0.4; t = 1 gives x = 4, which the min pulls back to segment 3 with u =
// 1. Needs at least one segment.
void Spline::Locate(float t, int& segment, float& u) const {
    int n = static_cast<int>(segments_.size());
    float x = Mathf::Clamp01(t) * static_cast<float>(n);
    segment = std::min(static_cast<int>(std::floor(x)), n - 1);
    u = Mathf::Clamp01(x - static_cast<float>(segment));
}

float Spline::DistanceInSegment(int segment, float u) const {
    float x = u * K;
    // Capped at K - 1 so that s[k + 1] exists at u = 1, where the blend weight is then 1.
    int k = std::min(static_cast<int>(std::floor(x)), K - 1);
    const float* s = &samples_[static_cast<std::size_t>(segment) * (K + 1)];
    return Mathf::LerpUnclamped(s[k], s[k + 1], x - static_cast<float>(k));
}

Vector3 Spline::EmptyPosition() const {
    return points_.empty() ? transform()->position() : points_.front().position;
}

Vector3 Spline::FallbackTangent(int segment) const {
    // A piece whose ends coincide has no direction of its own; borrow the nearest real one.
    int n = static_cast<int>(points_.size());
    // Spreads outwards from the segment: from 2 it tries 2, then 3 and 1, then 4 and 0. The
    // closing segment of a loop has no chord here, since i + 1 equals n, and takes a neighbour's.
    for (int d = 0; d < n; ++d)
        for (int i : {segment + d, segment - d})
            if (i >= 0 && i + 1 < n) {
                Vector3 chord = points_[i + 1].position - points_[i].position;
                if (chord.SqrMagnitude() > 1e-10f) return chord.Normalized();
            }
    return transform()->forward();
}

Vector3 Spline::Interpolate(float t) const {
    EnsureFresh();
    if (segments_.empty()) return EmptyPosition();
    int i;
    float u;
    Locate(t, i, u);
    return segments_[i].Position(u);
}

float Spline::TToDistance(float t) const {
    EnsureFresh();
    if (segments_.empty()) return 0;
    int i;
    float u;
    Locate(t, i, u);
    return segmentStart_[i] + DistanceInSegment(i, u);
}

// Undoes TToDistance in two searches, first for the segment and then for the sample step in it.
// With starts 0, 3, 8 a distance of 4 falls in segment 1 with 1 left over; if that lies at u =
// 0.25, t is (1 + 0.25) / 2 = 0.625.
float Spline::DistanceToT(float distance) const {
    EnsureFresh();
    int n = static_cast<int>(segments_.size());
    if (n == 0) return 0;
    float d = Mathf::Clamp(distance, 0.0f, segmentStart_.back());
    // Last segment starting at or before d.
    int i = static_cast<int>(std::upper_bound(segmentStart_.begin(), segmentStart_.end() - 1, d) - segmentStart_.begin()) - 1;
    i = Mathf::Clamp(i, 0, n - 1);
    float local = d - segmentStart_[i];
    const float* s = &samples_[static_cast<std::size_t>(i) * (K + 1)];
    int k = static_cast<int>(std::upper_bound(s, s + K + 1, local) - s) - 1;
    k = Mathf::Clamp(k, 0, K - 1);
    float span = s[k + 1] - s[k];
    float frac = span > 1e-9f ? Mathf::Clamp01((local - s[k]) / span) : 0.0f;
    float u = (static_cast<float>(k) + frac) / K;
    return (static_cast<float>(i) + u) / static_cast<float>(n);
}

Vector3 Spline::InterpolateByDistance(float distance) const { return Interpolate(DistanceToT(distance)); }

Vector3 Spline::GetTangent(float t) const {
    EnsureFresh();
    if (segments_.empty()) return points_.empty() ? transform()->forward() : points_.front().rotation * Vector3::Forward();
    int i;
    float u;
    Locate(t, i, u);
    Vector3 d = segments_[i].Derivative(u);
    return d.SqrMagnitude() > 1e-10f ? d.Normalized() : FallbackTangent(i);
}

Vector3 Spline::GetTangentByDistance(float distance) const { return GetTangent(DistanceToT(distance)); }

Vector3 Spline::GetUp(float t) const {
    EnsureFresh();
    if (ups_.empty()) return transform()->up();
    if (segments_.empty()) return ups_.front();
    int i;
    float u;
    Locate(t, i, u);
    // NextPoint wraps, so the closing segment of a loop blends back to the first point. Opposite
    // up vectors cancel out halfway, and then the segment's start vector is used.
    Vector3 up = Vector3::Lerp(ups_[i], ups_[NextPoint(i)], u).Normalized();
    return up.SqrMagnitude() > 0 ? up : ups_[i];
}

Quaternion Spline::GetOrientation(float t) const { return Quaternion::LookRotation(GetTangent(t), GetUp(t)); }

// Narrows u0..u1 around the closest point and changes bestU and bestSqr only for a strictly better
// one, so the caller's sample survives a fruitless search.
void Spline::RefineNearest(int segment, float u0, float u1, Vector3 target, float& bestU, float& bestSqr) const {
    // Golden-section search; within one sample step the distance has a single minimum.
    const SplineSegment& seg = segments_[segment];
    constexpr float g = 0.618034f;
    float a = u0, b = u1;
    float c = b - g * (b - a), d = a + g * (b - a);
    float fc = (seg.Position(c) - target).SqrMagnitude(), fd = (seg.Position(d) - target).SqrMagnitude();
    // Each pass keeps 0.618 of the range and reuses one of the two inner points, so it costs one
    // new Position. After 24 passes about 0.00001 of the width is left.
    for (int it = 0; it < 24; ++it) {
        if (fc < fd) {
            b = d, d = c, fd = fc;
            c = b - g * (b - a);
            fc = (seg.Position(c) - target).SqrMagnitude();
        } else {
            a = c, c = d, fc = fd;
            d = a + g * (b - a);
            fd = (seg.Position(d) - target).SqrMagnitude();
        }
    }
    // The borders are tried too, as the closest point may be an end of the range, such as u = 0.
    for (float u : {a, b, 0.5f * (a + b)}) {
        float f = (seg.Position(u) - target).SqrMagnitude();
        if (f < bestSqr) bestSqr = f, bestU = u;
    }
}

// Picks the closest stored sample, then refines around it. Without segments only position is
// filled in and the rest keeps its defaults.
Spline::NearestPoint Spline::GetNearestPoint(Vector3 worldPoint) const {
    EnsureFresh();
    NearestPoint out;
    int n = static_cast<int>(segments_.size());
    if (n == 0) {
        out.position = EmptyPosition();
        return out;
    }
    std::size_t best = 0;
    float bestSqr = (samplePositions_[0] - worldPoint).SqrMagnitude();
    for (std::size_t j = 1; j < samplePositions_.size(); ++j) {
        float f = (samplePositions_[j] - worldPoint).SqrMagnitude();
        if (f < bestSqr) bestSqr = f, best = j;
    }
    int seg = static_cast<int>(best / (K + 1));
    int k = static_cast<int>(best % (K + 1));
    float bestU = static_cast<float>(k) / K;
    int bestSeg = seg;
    // Search the sample steps on both sides, which may lie in the neighbouring segments.
    auto refine = [&](int s, float u0, float u1) {
        float u = -1, f = bestSqr;
        RefineNearest(s, Mathf::Clamp01(u0), Mathf::Clamp01(u1), worldPoint, u, f);
        if (u >= 0 && f < bestSqr) bestSqr = f, bestU = u, bestSeg = s;
    };
    float step = 1.0f / K;
    refine(seg, bestU - step, bestU + step);
    if (k == 0 && seg > 0) refine(seg - 1, 1 - step, 1);
    if (k == K && seg + 1 < n) refine(seg + 1, 0, step);

    out.segment = bestSeg;
    out.position = segments_[bestSeg].Position(bestU);
    // Same equal shares as in Locate: segment 1 of 4 at u = 0.5 gives 1.5 / 4 = 0.375.
    out.t = (static_cast<float>(bestSeg) + bestU) / static_cast<float>(n);
    out.distance = segmentStart_[bestSeg] + DistanceInSegment(bestSeg, bestU);
    return out;
}

int Spline::NextPoint(int index) const {
    int n = static_cast<int>(points_.size());
    return n == 0 ? 0 : (index + 1) % n;
}

// Also refreshes the caches, so the Segment methods call it before they touch a table.
bool Spline::ValidSegment(int segment) const {
    EnsureFresh();
    return segment >= 0 && segment < static_cast<int>(segments_.size());
}

float Spline::UAtDistanceInSegment(int segment, float local) const {
    const float* s = &samples_[static_cast<std::size_t>(segment) * (K + 1)];
    local = Mathf::Clamp(local, 0.0f, s[K]);
    int k = static_cast<int>(std::upper_bound(s, s + K + 1, local) - s) - 1;
    k = Mathf::Clamp(k, 0, K - 1);
    float span = s[k + 1] - s[k];
    float frac = span > 1e-9f ? Mathf::Clamp01((local - s[k]) / span) : 0.0f;
    return (static_cast<float>(k) + frac) / K;
}

float Spline::SegmentStartDistance(int segment) const {
    return ValidSegment(segment) ? segmentStart_[static_cast<std::size_t>(segment)] : 0.0f;
}

float Spline::SegmentLength(int segment) const {
    if (!ValidSegment(segment)) return 0;
    return segmentStart_[static_cast<std::size_t>(segment) + 1] - segmentStart_[static_cast<std::size_t>(segment)];
}

Vector3 Spline::SegmentInterpolate(int segment, float localF) const {
    if (!ValidSegment(segment)) return {};
    // localF is a share of the length, not u: 0.5 in a segment of length 5 means 2.5 along it,
    // which the table turns into u.
    float u = UAtDistanceInSegment(segment, Mathf::Clamp01(localF) * SegmentLength(segment));
    return segments_[static_cast<std::size_t>(segment)].Position(u);
}

Vector3 Spline::SegmentTangent(int segment, float localF) const {
    if (!ValidSegment(segment)) return {};
    float u = UAtDistanceInSegment(segment, Mathf::Clamp01(localF) * SegmentLength(segment));
    Vector3 d = segments_[static_cast<std::size_t>(segment)].Derivative(u);
    return d.SqrMagnitude() > 1e-10f ? d.Normalized() : FallbackTangent(segment);
}

Vector3 Spline::SegmentUpFast(int segment, float localF) const {
    if (!ValidSegment(segment)) return {};
    // Uses localF directly as the weight, without the table lookup; GetUp weighs by u, so the two
    // can differ within a segment.
    Vector3 up = Vector3::Lerp(ups_[static_cast<std::size_t>(segment)], ups_[static_cast<std::size_t>(NextPoint(segment))],
                               Mathf::Clamp01(localF));
    return up.SqrMagnitude() > 0 ? up.Normalized() : ups_[static_cast<std::size_t>(segment)];
}

Quaternion Spline::SegmentOrientationFast(int segment, float localF, bool inverse) const {
    if (!ValidSegment(segment)) return Quaternion::Identity();
    Vector3 forward = SegmentTangent(segment, localF);
    if (inverse) forward = forward * -1.0f;
    return Quaternion::LookRotation(forward, SegmentUpFast(segment, localF));
}

// Searches this segment only, even when another part of the spline lies closer, and returns a
// share of its length.
float Spline::SegmentNearestLocalF(int segment, Vector3 worldPoint) const {
    if (!ValidSegment(segment)) return 0;
    const std::size_t base = static_cast<std::size_t>(segment) * (K + 1);
    int bestK = 0;
    float bestSqr = (samplePositions_[base] - worldPoint).SqrMagnitude();
    for (int k = 1; k <= K; ++k) {
        float f = (samplePositions_[base + static_cast<std::size_t>(k)] - worldPoint).SqrMagnitude();
        if (f < bestSqr) bestSqr = f, bestK = k;
    }
    float bestU = static_cast<float>(bestK) / K;
    float step = 1.0f / K;
    RefineNearest(segment, Mathf::Clamp01(bestU - step), Mathf::Clamp01(bestU + step), worldPoint, bestU, bestSqr);
    float len = SegmentLength(segment);
    // A segment whose ends coincide has no length to take a fraction of.
    return len > 1e-9f ? Mathf::Clamp01(DistanceInSegment(segment, bestU) / len) : 0.0f;
}

// A distance exactly on a joint belongs to the segment that starts there: with starts 0, 3, 8 a
// distance of 3 gives segment 1 and 0 left over. The end, 8, stays in segment 1 with 5.
int Spline::DistanceToSegment(float distance, float* localDistance) const {
    EnsureFresh();
    int n = static_cast<int>(segments_.size());
    if (n == 0) {
        if (localDistance) *localDistance = 0;
        return -1;
    }
    float d = Mathf::Clamp(distance, 0.0f, segmentStart_.back());
    int i = static_cast<int>(std::upper_bound(segmentStart_.begin(), segmentStart_.end() - 1, d) - segmentStart_.begin()) - 1;
    i = Mathf::Clamp(i, 0, n - 1);
    if (localDistance) *localDistance = d - segmentStart_[static_cast<std::size_t>(i)];
    return i;
}

// The new point takes type and layer from 'like', but none of its field values. The component
// comes last, once the object has its parent and place. Callers refresh the spline afterwards.
SplineControlPoint* Spline::MakePoint(const SplineControlPoint* like, Vector3 position, int siblingIndex) {
    const ComponentType& type = like ? like->GetType() : SplineControlPoint::StaticType();
    GameObject* go = World::Instance().CreateObject("CP", gameObject()->sceneHandle());
    World::Instance().Reparent(go, gameObject());
    go->SetLayer(like ? like->gameObject()->layer() : gameObject()->layer());
    go->transform()->SetPosition(position);
    if (siblingIndex >= 0) go->transform()->SetSiblingIndex(siblingIndex);
    return static_cast<SplineControlPoint*>(go->AddComponent(type));
}

std::vector<SplineControlPoint*> Spline::Append(const std::vector<Vector3>& worldPositions) {
    EnsureFresh();
    SplineControlPoint* like = points_.empty() ? nullptr : points_.back().point.Get();
    std::vector<SplineControlPoint*> made;
    for (const Vector3& p : worldPositions) made.push_back(MakePoint(like, p, -1));
    Refresh(true, true, false);
    for (SplineControlPoint* p : made) p->gameObject()->SetName("CP" + std::to_string(IndexOf(p)));
    return made;
}

// Lands exactly on the old first point and takes its sibling index, which moves that one back;
// with no points it lands on the spline itself.
SplineControlPoint* Spline::InsertFirst() {
    EnsureFresh();
    SplineControlPoint* first = points_.empty() ? nullptr : points_.front().point.Get();
    Vector3 at = first ? first->transform()->position() : transform()->position();
    SplineControlPoint* made = MakePoint(first, at, first ? first->transform()->GetSiblingIndex() : 0);
    Refresh(true, true, false);
    return made;
}

SplineControlPoint* Spline::InsertAfter(SplineControlPoint* point) {
    int index = IndexOf(point);
    if (index < 0) {
        Log::Error(Format("Spline '{0}': InsertAfter needs one of its own control points", name()));
        return nullptr;
    }
    Vector3 at = point->transform()->position();
    // Half the length of the following segment. After the last point of an open spline there is
    // none, so the new point lands on 'point'.
    if (ValidSegment(index)) at = SegmentInterpolate(index, 0.5f);
    SplineControlPoint* made = MakePoint(point, at, point->transform()->GetSiblingIndex() + 1);
    Refresh(true, true, false);
    return made;
}

void Spline::Delete(SplineControlPoint* point) {
    if (IndexOf(point) < 0) {
        Log::Error(Format("Spline '{0}': Delete needs one of its own control points", name()));
        return;
    }
    // Destroyed at once, so that the refresh below no longer finds it among the children.
    DestroyImmediate(point->gameObject());
    Refresh(true, true, false);
}

void Spline::RenameControlPointsByIndex() {
    EnsureFresh();
    for (std::size_t i = 0; i < points_.size(); ++i)
        if (SplineControlPoint* p = points_[i].point.Get()) p->gameObject()->SetName("CP" + std::to_string(i));
}

// These names are the keys in the saved fields, so renaming one leaves stored values unread.
void Spline::VisitFields(FieldVisitor& v) {
    v.Field("closed", closed);
    v.Field("autoRefresh", autoRefresh);
    v.Field("autoRefreshLength", autoRefreshLength);
    v.Field("autoRefreshOrientation", autoRefreshOrientation);
}

}  // namespace engine
