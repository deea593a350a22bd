#pragma once
// A colour ramp over 0..1: colour keys and alpha keys kept apart, as designers set them. Stored in
// scenes as a record: v.Record("colorGradient", gradient);
//   {"mode": 0, "colorKeys": [{"color": [1, 0, 0], "time": 0}, ...], "alphaKeys": [{"alpha": 1, "time": 0}]}

#include <vector>

#include "engine/core/field_visitor.h"
#include "engine/core/vector.h"

namespace engine {

struct GradientColorKey {
    Color color = Color::White();  // alpha is ignored: alpha keys carry it
    float time = 0;
    void VisitFields(FieldVisitor& v);
};

struct GradientAlphaKey {
    float alpha = 1;
    float time = 0;
    void VisitFields(FieldVisitor& v);
};

enum class GradientMode {
    Blend = 0,  // linear between neighbouring keys
    Fixed = 1,  // the colour of the first key at or after the time
};

class Gradient {
public:
    // White and opaque over the whole range.
    Gradient();

    Color Evaluate(float time) const;

    const std::vector<GradientColorKey>& colorKeys() const { return colorKeys_; }
    const std::vector<GradientAlphaKey>& alphaKeys() const { return alphaKeys_; }
    void SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);
    GradientMode mode() const { return mode_; }
    void SetMode(GradientMode mode) { mode_ = mode; }

    void VisitFields(FieldVisitor& v);

private:
    void Sort();
    std::vector<GradientColorKey> colorKeys_;
    std::vector<GradientAlphaKey> alphaKeys_;
    GradientMode mode_ = GradientMode::Blend;
};

}  // namespace engine
