#pragma once
// A designer-drawn curve: keyframes with in and out tangents, evaluated piecewise as cubic Hermite
// segments. Outside its keys it holds the first or last value. Stored in scenes as a record:
//   v.Record("showAnimationCurve", curve);   // {"keys": [{"time": 0, "value": 0, ...}, ...]}

#include <vector>

#include "engine/core/field_visitor.h"

namespace engine {

struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;   // slope arriving at the key
    float outTangent = 0;  // slope leaving the key; an infinite slope holds the value (a step)

    constexpr Keyframe() = default;
    constexpr Keyframe(float t, float v, float in = 0, float out = 0) : time(t), value(v), inTangent(in), outTangent(out) {}
    void VisitFields(FieldVisitor& v);
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // A straight line from (t0, v0) to (t1, v1).
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    // Flat tangents at both ends: starts and stops gently.
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);
    static AnimationCurve Constant(float t0, float t1, float value);

    // 0 for a curve without keys.
    float Evaluate(float time) const;

    const std::vector<Keyframe>& keys() const { return keys_; }
    void SetKeys(std::vector<Keyframe> keys);
    // Returns the key's index after sorting by time.
    int AddKey(Keyframe key);
    int length() const { return static_cast<int>(keys_.size()); }
    bool empty() const { return keys_.empty(); }

    void VisitFields(FieldVisitor& v);

private:
    void Sort();
    std::vector<Keyframe> keys_;
};

}  // namespace engine
