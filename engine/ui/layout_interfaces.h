#pragma once
// What the automatic layout asks of components. Each frame it first asks every element for its
// sizes along x (children before parents), lets the controllers set x (parents before children),
// then does the same along y, so heights can depend on the widths just given.

namespace engine {

class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    virtual void CalculateLayoutInputHorizontal() {}
    virtual void CalculateLayoutInputVertical() {}
    // A negative value says nothing; the element of the highest priority that says something wins.
    virtual float minWidth() const { return -1; }
    virtual float preferredWidth() const { return -1; }
    virtual float flexibleWidth() const { return -1; }
    virtual float minHeight() const { return -1; }
    virtual float preferredHeight() const { return -1; }
    virtual float flexibleHeight() const { return -1; }
    virtual int layoutPriority() const { return 0; }
};

class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
};

// A controller that sizes its own object (runs before those that place the object's children).
class ILayoutSelfController : public ILayoutController {};

// An element a parent's layout group leaves out.
class ILayoutIgnorer {
public:
    virtual ~ILayoutIgnorer() = default;
    virtual bool ignoreLayout() const = 0;
};

// A UI component with work to do each frame once the layout is settled (scroll rects clamping
// their content, for example).
class IAfterLayout {
public:
    virtual ~IAfterLayout() = default;
    virtual void AfterLayout(float unscaledDeltaTime) = 0;
};

}  // namespace engine
