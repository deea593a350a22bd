/*
 * Update copies the target's layout into valueInfo, including the pivot's place in the parent as a
 * fraction. The three commands then collapse the anchors onto that stored fraction and restore the
 * size. They use the snapshot rather than recomputing it, so an Update must have run since the
 * rectangle last moved.
 */
#include "tools/inspectors/rect_transform_info_viewer.h"

#include "engine/editor/edit_mode.h"

using namespace engine;

namespace {
const bool kFollowsEditedScenes = (EditMode::RegisterType("RectTransformInfoViewer"), true);

// Arguments are anchored position, parent size, anchor minimum, anchor maximum and pivot. The
// offset runs from the anchor reference point to the parent's centre, so the result equals a /
// parentSize plus the anchors blended by the pivot. With a = 50, size 200, both anchors 0 and
// pivot 0.5, the offset is 100 and the result (50 - 100 + 100) / 200 = 0.25.
float AnchorOnAxis(float a, float parentSize, float m, float M, float p) {
    // A parent without extent has no fractions; the middle is returned instead of dividing by
    // zero.
    if (parentSize == 0) return 0.5f;
    float offset = ((0.5f - m) * (1 - p) + (0.5f - M) * p) * parentSize;
    return (a - offset + parentSize / 2) / parentSize;
}
}  // namespace

void RectTransformInfoViewer::RectValueInfo::GetValueInfo(const RectTransform* r) {
    anchoredPosition = r->anchoredPosition();
    anchoredPosition3D = r->anchoredPosition3D();
    anchorMax = r->anchorMax();
    anchorMin = r->anchorMin();
    offsetMax = r->offsetMax();
    offsetMin = r->offsetMin();
    pivot = r->pivot();
    rect = r->rect();
    rectSize = rect.size();
    sizeDelta = r->sizeDelta();
    inParentAnchor = CaculateInParentAnchor(r);
}

void RectTransformInfoViewer::RectValueInfo::VisitFields(FieldVisitor& v) {
    v.Field("anchoredPosition", anchoredPosition);
    v.Field("anchoredPosition3D", anchoredPosition3D);
    v.Field("anchorMax", anchorMax);
    v.Field("anchorMin", anchorMin);
    v.Field("offsetMax", offsetMax);
    v.Field("offsetMin", offsetMin);
    v.Field("pivot", pivot);
    // Visited as position and size, then rebuilt so that values written by a visitor are kept.
    Vector2 rectMin = rect.min(), rectSizeValue = rect.size();
    v.Field("rectPosition", rectMin);
    v.Field("rectSizeValue", rectSizeValue);
    rect = UIRect(rectMin.x, rectMin.y, rectSizeValue.x, rectSizeValue.y);
    v.Field("rectSize", rectSize);
    v.Field("sizeDelta", sizeDelta);
    v.Field("inParentAnchor", inParentAnchor);
}

void RectTransformInfoViewer::VisitFields(FieldVisitor& v) {
    v.Field("targetRect", targetRect);
    v.MarkReadOnly();
    v.Record("valueInfo", valueInfo);
}

void RectTransformInfoViewer::Reset() { targetRect = Handle<RectTransform>(GetComponent<RectTransform>()); }

void RectTransformInfoViewer::Update() {
    // When the handle does not resolve, the last reading stays in place.
    if (RectTransform* r = targetRect.Get()) valueInfo.GetValueInfo(r);
}

void RectTransformInfoViewer::SetVerticalToParentAnchor() {
    SetToParentAnchorByAxis(targetRect.Get(), valueInfo.inParentAnchor, RectTransform::Axis::Vertical);
}

void RectTransformInfoViewer::SetHorizontalToParentAnchor() {
    SetToParentAnchorByAxis(targetRect.Get(), valueInfo.inParentAnchor, RectTransform::Axis::Horizontal);
}

void RectTransformInfoViewer::SetAllAnchorToParentAnchor() {
    SetToParentAnchorBothAxis(targetRect.Get(), valueInfo.inParentAnchor);
}

// Changes one axis only; the other keeps its anchors, position and size.
void RectTransformInfoViewer::SetToParentAnchorByAxis(RectTransform* r, Vector2 inParentAnchor,
                                                      RectTransform::Axis axis) {
    if (!r) {
        Log::Error("SetToParentAnchorByAxis Null targetRect value");
        return;
    }
    int a = static_cast<int>(axis);
    // Read before the anchors change, because the size depends on them: stretched over a 200 wide
    // parent with a size delta of -20 the width is 180, and collapsing the anchors alone would
    // leave -20.
    float size = UIMath::Axis(r->rect().size(), a);
    Vector2 min = r->anchorMin(), max = r->anchorMax(), pos = r->anchoredPosition();
    UIMath::Axis(min, a) = UIMath::Axis(inParentAnchor, a);
    UIMath::Axis(max, a) = UIMath::Axis(inParentAnchor, a);
    // The anchors now sit on the pivot, so its distance from them is zero.
    UIMath::Axis(pos, a) = 0;
    r->SetAnchorMin(min);
    r->SetAnchorMax(max);
    r->SetAnchoredPosition(pos);
    r->SetSizeWithCurrentAnchors(axis, size);
}

void RectTransformInfoViewer::SetToParentAnchorBothAxis(RectTransform* r, Vector2 inParentAnchor) {
    if (!r) {
        Log::Error("SetToParentAnchorByAxis Null targetRect value");
        return;
    }
    // Saved first for the same reason as in the single-axis version, then set again per axis once
    // the anchors have met in a point.
    Vector2 size = r->rect().size();
    r->SetAnchorMin(inParentAnchor);
    r->SetAnchorMax(inParentAnchor);
    r->SetAnchoredPosition({0, 0});
    r->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, size.x);
    r->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, size.y);
}

Vector2 RectTransformInfoViewer::CaculateInParentAnchor(const RectTransform* item) {
    // A null item takes the same fallback as one without a parent rectangle.
    RectTransform* parent = item ? item->parentRect() : nullptr;
    if (!parent) return {0.5f, 0.5f};
    return CaculateAnchorPosition(item->anchoredPosition(), parent->rect().size(), item->anchorMin(), item->anchorMax(),
                                  item->pivot());
}

Vector2 RectTransformInfoViewer::CaculateAnchorPosition(Vector2 a, Vector2 parentSize, Vector2 m, Vector2 M,
                                                        Vector2 p) {
    return {AnchorOnAxis(a.x, parentSize.x, m.x, M.x, p.x), AnchorOnAxis(a.y, parentSize.y, m.y, M.y, p.y)};
}

ENGINE_REGISTER_COMPONENT(RectTransformInfoViewer, "RectTransformInfoViewer", engine::Component,
                          ENGINE_METHOD(RectTransformInfoViewer, SetVerticalToParentAnchor),
                          ENGINE_METHOD(RectTransformInfoViewer, SetHorizontalToParentAnchor),
                          ENGINE_METHOD(RectTransformInfoViewer, SetAllAnchorToParentAnchor))
