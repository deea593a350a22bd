/*
 * Builds keyframe curves and evaluates them as cubic Hermite segments. Evaluate finds its segment
 * by binary search, so the keys must stay ordered by time: the constructor, SetKeys and
 * VisitFields sort the whole list, while AddKey inserts at the right place. The sort is stable, so
 * keys that share a time keep their given order.
 */
#include "engine/core/animation_curve.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Keyframe::VisitFields(FieldVisitor& v) {
    v.Field("time", time);
    v.Field("value", value);
    v.Field("inTangent", inTangent);
    v.Field("outTangent", outTangent);
}

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) { Sort(); }

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    // Equal times would divide by zero, so they get a flat slope.
    float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0;
    return AnimationCurve({{t0, v0, 0, slope}, {t1, v1, slope, 0}});
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
    return AnimationCurve({{t0, v0, 0, 0}, {t1, v1, 0, 0}});
}

AnimationCurve AnimationCurve::Constant(float t0, float t1, float value) {
    return AnimationCurve({{t0, value, 0, 0}, {t1, value, 0, 0}});
}

void AnimationCurve::SetKeys(std::vector<Keyframe> keys) {
    keys_ = std::move(keys);
    Sort();
}

int AnimationCurve::AddKey(Keyframe key) {
    // Searching for the first later key puts the new one behind keys of the same time: adding 1 to
    // times 0, 1, 1 returns index 3.
    auto at = std::upper_bound(keys_.begin(), keys_.end(), key.time,
                               [](float t, const Keyframe& k) { return t < k.time; });
    auto placed = keys_.insert(at, key);
    return static_cast<int>(placed - keys_.begin());
}

void AnimationCurve::Sort() {
    std::stable_sort(keys_.begin(), keys_.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0;
    if (time <= keys_.front().time) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;
    // The two returns above keep 'next' off both ends, so the key before it exists.
    auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                 [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& b = *next;
    const Keyframe& a = *(next - 1);
    float span = b.time - a.time;
    if (span <= 0) return b.value;
    // An infinite slope would spoil the sum below; the step holds a's value until time reaches
    // b's.
    if (std::isinf(a.outTangent) || std::isinf(b.inTangent)) return a.value;
    float s = (time - a.time) / span;
    float s2 = s * s, s3 = s2 * s;
    // Tangents are slopes per unit of time, hence the factor 'span' below. EaseInOut(0, 0, 2, 10)
    // at 0.5 has s = 0.25 and h01 = 0.15625, which gives 1.5625.
    float h00 = 2 * s3 - 3 * s2 + 1;
    float h10 = s3 - 2 * s2 + s;
    float h01 = -2 * s3 + 3 * s2;
    float h11 = s3 - s2;
    return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

void AnimationCurve::VisitFields(FieldVisitor& v) {
    v.Records("keys", keys_);
    Sort();  // a scene may list keys in any order
}

}  // namespace engine
