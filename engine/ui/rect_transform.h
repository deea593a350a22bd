#pragma once
// The placement of a UI element: a rectangle anchored to its parent's. It is the object's
// transform (add it with AddComponent<RectTransform>() or a "RectTransform" component entry in a
// scene file, which swaps it in for the plain one). The stored truth is the anchored position: when
// the parent's rectangle changes, the local position follows; a move through the plain Transform
// calls is read back into the anchored position.

#include "engine/core/transform.h"
#include "engine/ui/ui_rect.h"

namespace engine {

class RectTransform : public Transform {
    ENGINE_COMPONENT(RectTransform)
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Edge { Left = 0, Right = 1, Top = 2, Bottom = 3 };

    Vector2 anchorMin() const { return anchorMin_; }
    void SetAnchorMin(Vector2 v);
    Vector2 anchorMax() const { return anchorMax_; }
    void SetAnchorMax(Vector2 v);
    Vector2 pivot() const { return pivot_; }
    void SetPivot(Vector2 v);
    Vector2 sizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vector2 v);
    Vector2 anchoredPosition() const;
    void SetAnchoredPosition(Vector2 v);
    Vector3 anchoredPosition3D() const;
    void SetAnchoredPosition3D(Vector3 v);
    // Lower-left and upper-right corners relative to the anchors.
    Vector2 offsetMin() const;
    void SetOffsetMin(Vector2 v);
    Vector2 offsetMax() const;
    void SetOffsetMax(Vector2 v);

    // In this transform's own plane: the pivot is at (0, 0).
    UIRect rect() const;
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    // Bottom left, top left, top right, bottom right.
    void GetLocalCorners(Vector3 corners[4]) const;
    void GetWorldCorners(Vector3 corners[4]) const;

    // The parent's rect transform, null at a root or under a plain transform.
    RectTransform* parentRect() const;

    // Re-places this element and everything under it for the current parent rectangles.
    void RefreshTree();
    // Sets anchors, pivot and size together without placing anything; the caller's RefreshTree
    // places the tree once (each setter above places the whole tree on its own).
    void AssignFrame(Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot, Vector2 sizeDelta);

    void VisitFields(FieldVisitor& v) override;

private:
    Vector2 AnchorReference() const;
    void Adopt() const;
    void Place();
    void Changed();

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100, 100};
    // What was last made of the local position, to tell a move from outside.
    mutable Vector2 anchored_;
    mutable Vector3 written_;
    mutable Vector2 lastReference_;
    mutable const Transform* lastParent_ = nullptr;
    mutable bool adopted_ = false;
};

}  // namespace engine
