#pragma once
// A window over a strip of page dots: shows a few at a time, slides the strip in whole dot steps
// to keep the current dot in view, hides the dots beyond two marker points and shows an arrow on
// each side where dots are hidden.

#include "engine/core/core.h"
#include "engine/ui/rect_transform.h"
#include "promotion/views/promot_scroll_list_page_point.h"

namespace PromotSystem {

class PromotScrollListPagePointArea : public engine::Component {
    ENGINE_COMPONENT(PromotScrollListPagePointArea)
public:
    using Axis = engine::RectTransform::Axis;

    int displayCount = 6;
    engine::Handle<engine::GameObject> minArrowFlag;
    engine::Handle<engine::Transform> minHidePoint;
    engine::Handle<engine::GameObject> maxArrowFlag;
    engine::Handle<engine::Transform> maxHidePoint;
    engine::Handle<PromotScrollListPagePoint> pagePoint;
    engine::Handle<engine::RectTransform> pageRect;
    Axis axisDirection = Axis::Horizontal;
    float pointOffset = 0;
    float maxOffset = 0;
    float localOffset = 0;
    int countOffset = 0;
    float minLocalPosition = 0;
    float maxLocalPosition = 0;
    engine::Vector3 minPosition;
    engine::Vector3 maxPosition;

    void InitPointRange();
    void FreshPointState();
    static void ToggleItem(engine::GameObject* item, bool flag);

    void Start() override { InitPointRange(); }
    void Update() override { FreshPointState(); }
    void VisitFields(engine::FieldVisitor& v) override;

private:
    float Along(engine::Vector3 v) const { return axisDirection == Axis::Vertical ? v.y : v.x; }
    void SlideStrip();
    void HideDotsOutside();
};

}  // namespace PromotSystem
