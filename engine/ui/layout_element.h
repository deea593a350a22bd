#pragma once
// Sizes set by the designer for the layout, over what the object's graphics would ask; -1 leaves a
// size to the others. With ignoreLayout the parent's layout group leaves the object alone.

#include "engine/core/component.h"
#include "engine/ui/layout_interfaces.h"

namespace engine {

class LayoutElement : public Component, public ILayoutElement, public ILayoutIgnorer {
    ENGINE_COMPONENT(LayoutElement)
public:
    bool ignoreLayout() const override { return ignoreLayout_; }
    void SetIgnoreLayout(bool v) { ignoreLayout_ = v; }
    float minWidth() const override { return minWidth_; }
    void SetMinWidth(float v) { minWidth_ = v; }
    float minHeight() const override { return minHeight_; }
    void SetMinHeight(float v) { minHeight_ = v; }
    float preferredWidth() const override { return preferredWidth_; }
    void SetPreferredWidth(float v) { preferredWidth_ = v; }
    float preferredHeight() const override { return preferredHeight_; }
    void SetPreferredHeight(float v) { preferredHeight_ = v; }
    float flexibleWidth() const override { return flexibleWidth_; }
    void SetFlexibleWidth(float v) { flexibleWidth_ = v; }
    float flexibleHeight() const override { return flexibleHeight_; }
    void SetFlexibleHeight(float v) { flexibleHeight_ = v; }
    int layoutPriority() const override { return layoutPriority_; }
    void SetLayoutPriority(int p) { layoutPriority_ = p; }

    void VisitFields(FieldVisitor& v) override;

private:
    bool ignoreLayout_ = false;
    float minWidth_ = -1, minHeight_ = -1;
    float preferredWidth_ = -1, preferredHeight_ = -1;
    float flexibleWidth_ = -1, flexibleHeight_ = -1;
    int layoutPriority_ = 1;
};

}  // namespace engine
