#pragma once
// Sizes its own rect transform to what its layout elements ask for (their min or preferred size).

#include "engine/core/component.h"
#include "engine/ui/layout_interfaces.h"

namespace engine {

class ContentSizeFitter : public Component, public ILayoutSelfController {
    ENGINE_COMPONENT(ContentSizeFitter)
public:
    enum class FitMode { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };

    FitMode horizontalFit() const { return horizontalFit_; }
    void SetHorizontalFit(FitMode m) { horizontalFit_ = m; }
    FitMode verticalFit() const { return verticalFit_; }
    void SetVerticalFit(FitMode m) { verticalFit_ = m; }

    void SetLayoutHorizontal() override { Fit(0); }
    void SetLayoutVertical() override { Fit(1); }
    void VisitFields(FieldVisitor& v) override;

private:
    void Fit(int axis);
    FitMode horizontalFit_ = FitMode::Unconstrained;
    FitMode verticalFit_ = FitMode::Unconstrained;
};

}  // namespace engine
