#pragma once
// A live read-out of a UI rectangle's layout values, also while its scene is edited, and commands
// that re-anchor the rectangle at the place it has now: its screen rectangle does not move.

#include "engine/core/core.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_rect.h"

class RectTransformInfoViewer : public engine::Component {
    ENGINE_COMPONENT(RectTransformInfoViewer)
public:
    struct RectValueInfo {
        engine::Vector2 anchoredPosition;
        engine::Vector3 anchoredPosition3D;
        engine::Vector2 anchorMax, anchorMin, offsetMax, offsetMin, pivot;
        engine::UIRect rect;
        engine::Vector2 rectSize, sizeDelta, inParentAnchor;

        void GetValueInfo(const engine::RectTransform* targetRect);
        void VisitFields(engine::FieldVisitor& v);
    };

    engine::Handle<engine::RectTransform> targetRect;
    RectValueInfo valueInfo;

    void Reset() override;
    void Update() override;
    void SetVerticalToParentAnchor();
    void SetHorizontalToParentAnchor();
    void SetAllAnchorToParentAnchor();
    void VisitFields(engine::FieldVisitor& v) override;

    static void SetToParentAnchorByAxis(engine::RectTransform* targetRect, engine::Vector2 inParentAnchor,
                                        engine::RectTransform::Axis axis);
    static void SetToParentAnchorBothAxis(engine::RectTransform* targetRect, engine::Vector2 inParentAnchor);
    // Where the element's pivot lies in its parent, as a fraction per axis; (0.5, 0.5) when the
    // parent is not a UI rectangle.
    static engine::Vector2 CaculateInParentAnchor(const engine::RectTransform* item);
    static engine::Vector2 CaculateAnchorPosition(engine::Vector2 currentPosition, engine::Vector2 parentSizeValue,
                                                  engine::Vector2 contentAnchorMin, engine::Vector2 contentAnchorMax,
                                                  engine::Vector2 contentPivot);
};
