#pragma once
// Sets its canvas's scale factor: a constant one, or one that follows the screen size against a
// reference resolution, matching its width, its height or a blend of both in log space.

#include "engine/core/component.h"
#include "engine/core/vector.h"

namespace engine {

class CanvasScaler : public Component {
    ENGINE_COMPONENT(CanvasScaler)
public:
    enum class ScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1, ConstantPhysicalSize = 2 };
    enum class ScreenMatchMode { MatchWidthOrHeight = 0, Expand = 1, Shrink = 2 };

    ScaleMode uiScaleMode() const { return uiScaleMode_; }
    void SetUiScaleMode(ScaleMode m) { uiScaleMode_ = m; }
    float scaleFactor() const { return scaleFactor_; }
    void SetScaleFactor(float s) { scaleFactor_ = s; }
    Vector2 referenceResolution() const { return referenceResolution_; }
    void SetReferenceResolution(Vector2 r) { referenceResolution_ = r; }
    ScreenMatchMode screenMatchMode() const { return screenMatchMode_; }
    void SetScreenMatchMode(ScreenMatchMode m) { screenMatchMode_ = m; }
    float matchWidthOrHeight() const { return matchWidthOrHeight_; }
    void SetMatchWidthOrHeight(float m) { matchWidthOrHeight_ = m; }

    // The canvas scale for a screen of that many pixels.
    float ComputeScaleFactor(Vector2 screen) const;

    void VisitFields(FieldVisitor& v) override;

private:
    ScaleMode uiScaleMode_ = ScaleMode::ConstantPixelSize;
    float scaleFactor_ = 1;
    Vector2 referenceResolution_{800, 600};
    ScreenMatchMode screenMatchMode_ = ScreenMatchMode::MatchWidthOrHeight;
    float matchWidthOrHeight_ = 0;
};

}  // namespace engine
