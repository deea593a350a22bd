/*
 * Keeps a rectangle's anchored position and the plain local position in step. Sizes are worked out
 * by walking up the parents, while placement runs down through the children. Setters first adopt
 * any outside move of the local position, then change their field, then place the subtree. The
 * fields Adopt changes are mutable, so const getters can adopt as well.
 */
#include "engine/ui/rect_transform.h"

#include "engine/core/game_object.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(RectTransform, "RectTransform", Transform)

using UIMath::Scale;
using UIMath::XY;

RectTransform* RectTransform::parentRect() const { return ComponentCast<RectTransform>(parent()); }

// Without a parent rect, sizeDelta is the whole size. With a parent 400 wide, anchors 0.25 and
// 0.75 and sizeDelta 20, the width is 200 + 20 = 220; pivot 0.5 puts the left edge at -110.
UIRect RectTransform::rect() const {
    const RectTransform* p = parentRect();
    Vector2 parentSize = p ? p->rect().size() : Vector2{};
    Vector2 size = Scale(parentSize, anchorMax_ - anchorMin_) + sizeDelta_;
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

// The point anchored_ is measured from, in the parent's plane: the pivot's fraction of the way
// between the two anchors.
Vector2 RectTransform::AnchorReference() const {
    const RectTransform* p = parentRect();
    if (!p) return {};
    UIRect pr = p->rect();
    Vector2 lo = pr.min() + Scale(pr.size(), anchorMin_);
    Vector2 hi = pr.min() + Scale(pr.size(), anchorMax_);
    return UIMath::Lerp(lo, hi, pivot_);
}

void RectTransform::Adopt() const {
    Vector3 lp = localPosition();
    if (!adopted_ || parent() != lastParent_) {
        // New here or under a new parent: the local position stands, the anchored one follows.
        lastReference_ = AnchorReference();
        anchored_ = XY(lp) - lastReference_;
        lastParent_ = parent();
        written_ = lp;
        adopted_ = true;
    } else if (!(lp == written_)) {
        // Uses the reference of the last placement, not a fresh one: the local position was set
        // against it, and a parent resized since would otherwise shift the anchored position.
        anchored_ = XY(lp) - lastReference_;
        written_ = lp;
    }
}

void RectTransform::Place() {
    Adopt();
    Vector2 ref = AnchorReference();
    Vector3 lp = localPosition();
    Vector3 want{ref.x + anchored_.x, ref.y + anchored_.y, lp.z};
    if (!(want == lp)) Transform::SetLocalPosition(want);
    // Recorded even when nothing moved, so the next Adopt doesn't take this placement for an
    // outside move.
    written_ = want;
    lastReference_ = ref;
    for (Transform* child : Children())
        if (auto* rt = ComponentCast<RectTransform>(child)) rt->Place();
}

void RectTransform::RefreshTree() { Place(); }

void RectTransform::AssignFrame(Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot, Vector2 sizeDelta) {
    Adopt();
    anchorMin_ = anchorMin;
    anchorMax_ = anchorMax;
    pivot_ = pivot;
    sizeDelta_ = sizeDelta;
}

void RectTransform::Changed() { Place(); }

void RectTransform::SetAnchorMin(Vector2 v) {
    // Must come before the anchor changes: a first adoption computes its reference from the
    // current anchors.
    Adopt();
    anchorMin_ = v;
    Changed();
}
void RectTransform::SetAnchorMax(Vector2 v) {
    Adopt();
    anchorMax_ = v;
    Changed();
}
void RectTransform::SetPivot(Vector2 v) {
    Adopt();
    pivot_ = v;
    Changed();
}
void RectTransform::SetSizeDelta(Vector2 v) {
    Adopt();
    sizeDelta_ = v;
    Changed();
}

Vector2 RectTransform::anchoredPosition() const {
    Adopt();
    return anchored_;
}

void RectTransform::SetAnchoredPosition(Vector2 v) {
    // Without this, the Adopt inside Place could overwrite the new value with a pending outside
    // move.
    Adopt();
    anchored_ = v;
    Changed();
}

Vector3 RectTransform::anchoredPosition3D() const {
    Vector2 a = anchoredPosition();
    return {a.x, a.y, localPosition().z};
}

void RectTransform::SetAnchoredPosition3D(Vector3 v) {
    Adopt();
    anchored_ = XY(v);
    Vector3 lp = localPosition();
    if (lp.z != v.z) {
        Transform::SetLocalPosition({lp.x, lp.y, v.z});
        // Keeps Adopt from reading the new z as an outside move and replacing the anchored_ just
        // set.
        written_ = localPosition();
    }
    Changed();
}

Vector2 RectTransform::offsetMin() const { return anchoredPosition() - Scale(sizeDelta_, pivot_); }
Vector2 RectTransform::offsetMax() const { return anchoredPosition() + Scale(sizeDelta_, Vector2{1, 1} - pivot_); }

// The opposite corner stays put: with pivot 0.5, moving the minimum by 10 takes 10 off the size
// and adds 5 to the anchored position. The offsetMin call also adopts before anchored_ is used.
void RectTransform::SetOffsetMin(Vector2 v) {
    Vector2 offset = v - offsetMin();
    sizeDelta_ = sizeDelta_ - offset;
    anchored_ = anchored_ + Scale(offset, Vector2{1, 1} - pivot_);
    Changed();
}

void RectTransform::SetOffsetMax(Vector2 v) {
    Vector2 offset = v - offsetMax();
    sizeDelta_ = sizeDelta_ + offset;
    anchored_ = anchored_ + Scale(offset, pivot_);
    Changed();
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    Adopt();
    int i = static_cast<int>(axis);
    const RectTransform* p = parentRect();
    float parentSize = p ? UIMath::Axis(p->rect().size(), i) : 0;
    // Takes off what the anchors already span: a size of 300 stretched across a parent of 400
    // needs sizeDelta -100.
    UIMath::Axis(sizeDelta_, i) = size - parentSize * (UIMath::Axis(anchorMax_, i) - UIMath::Axis(anchorMin_, i));
    Changed();
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    Adopt();
    int i = edge == Edge::Top || edge == Edge::Bottom ? 1 : 0;
    bool fromEnd = edge == Edge::Top || edge == Edge::Right;
    float anchor = fromEnd ? 1.0f : 0.0f;
    UIMath::Axis(anchorMin_, i) = anchor;
    UIMath::Axis(anchorMax_, i) = anchor;
    UIMath::Axis(sizeDelta_, i) = size;
    float p = UIMath::Axis(pivot_, i);
    // Inset 10, size 50 and pivot 0.5 give 35 from the left or bottom and -35 from the right or
    // top. The other axis is left alone.
    UIMath::Axis(anchored_, i) = fromEnd ? -inset - size * (1 - p) : inset + size * p;
    Changed();
}

void RectTransform::GetLocalCorners(Vector3 corners[4]) const {
    UIRect r = rect();
    corners[0] = {r.xMin(), r.yMin(), 0};
    corners[1] = {r.xMin(), r.yMax(), 0};
    corners[2] = {r.xMax(), r.yMax(), 0};
    corners[3] = {r.xMax(), r.yMin(), 0};
}

void RectTransform::GetWorldCorners(Vector3 corners[4]) const {
    GetLocalCorners(corners);
    for (int i = 0; i < 4; ++i) corners[i] = TransformPoint(corners[i]);
}

void RectTransform::VisitFields(FieldVisitor& v) {
    Transform::VisitFields(v);
    // The position is read while the old anchors still hold; all values are then stored together
    // and the tree is placed once.
    Vector2 aMin = anchorMin_, aMax = anchorMax_, piv = pivot_, size = sizeDelta_, pos = anchoredPosition();
    v.Field("anchorMin", aMin);
    v.Field("anchorMax", aMax);
    v.Field("pivot", piv);
    v.Field("sizeDelta", size);
    v.Field("anchoredPosition", pos);
    anchorMin_ = aMin;
    anchorMax_ = aMax;
    pivot_ = piv;
    sizeDelta_ = size;
    anchored_ = pos;
    Changed();
}

}  // namespace engine
