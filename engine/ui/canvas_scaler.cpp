/*
 * Computes the factor between canvas units and screen pixels from the screen size and the scaler's
 * settings, without changing either.
 */
#include "engine/ui/canvas_scaler.h"

#include <algorithm>
#include <cmath>

#include "engine/core/mathf.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(CanvasScaler, "CanvasScaler", Component)

float CanvasScaler::ComputeScaleFactor(Vector2 screen) const {
    // ConstantPhysicalSize takes this path too and acts like a constant pixel size.
    if (uiScaleMode_ != ScaleMode::ScaleWithScreenSize) return scaleFactor_ > 0 ? scaleFactor_ : 1;
    // Keeps zero out of the divisions and out of the logarithms below.
    if (referenceResolution_.x <= 0 || referenceResolution_.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1;
    float wide = screen.x / referenceResolution_.x;
    float high = screen.y / referenceResolution_.y;
    switch (screenMatchMode_) {
        // For 1600x600 against 800x600 the ratios are 2 and 1: Expand takes 1 and Shrink takes 2.
        case ScreenMatchMode::Expand: return std::min(wide, high);
        case ScreenMatchMode::Shrink: return std::max(wide, high);
        case ScreenMatchMode::MatchWidthOrHeight: break;
    }
    // In log space, so halving one side and doubling the other cancel out at a match of 0.5.
    float logWidth = std::log2(wide), logHeight = std::log2(high);
    // With ratios 2 and 0.5 and a match of 0.5, the logs 1 and -1 blend to 0, so the scale is 1.
    return std::pow(2.0f, Mathf::LerpUnclamped(logWidth, logHeight, Mathf::Clamp01(matchWidthOrHeight_)));
}

void CanvasScaler::VisitFields(FieldVisitor& v) {
    v.Field("uiScaleMode", uiScaleMode_);
    v.Field("scaleFactor", scaleFactor_);
    v.Field("referenceResolution", referenceResolution_);
    v.Field("screenMatchMode", screenMatchMode_);
    v.Field("matchWidthOrHeight", matchWidthOrHeight_);
}

}  // namespace engine
