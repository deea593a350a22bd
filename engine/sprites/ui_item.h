#pragma once
// A clickable item of the 2D toolkit. Once a frame (after Update) the pointer dispatcher casts a
// ray from the front-most camera whose culling mask holds the item's layer through each pointer;
// the nearest item hit, over all cameras from the highest depth down, takes the press. Its box is
// the object's BoxCollider when it has one, else its renderer's bounds.
//
// Events of one press: onDown when pressed; onUp when the press ends, by release or by the pointer
// leaving the item; onClick when released over the item while still pressed; onRelease when the
// pointer that pressed it is released, wherever it is. Hover (the mouse over the item, no press
// needed) gives onHoverOver and onHoverOut. Each event also sends its message by name to
// 'sendMessageTarget' when both are set.

#include <string>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/ray.h"
#include "engine/core/vector.h"

namespace engine {

class Camera;

class UIItem : public Component {
    ENGINE_COMPONENT(UIItem)
public:
    Event<> onDown, onUp, onClick, onRelease, onHoverOver, onHoverOut;
    // onClick with the item, for handlers shared by many items.
    Event<UIItem*> onClickUIItem;

    Handle<GameObject> sendMessageTarget;
    std::string sendMessageOnDownMethodName;
    std::string sendMessageOnUpMethodName;
    std::string sendMessageOnClickMethodName;
    std::string sendMessageOnReleaseMethodName;

    bool isPressed() const { return pressed_; }
    bool isHoverOver() const { return hover_; }
    // The pointer that pressed the item, kept until it is released (also after it leaves the
    // item, so drags go on); -1 when none.
    int pointerId() const { return pointerId_; }
    // Screen position of that pointer (or of the mouse while it hovers), pixels from the bottom left.
    Vector2 touchScreenPosition() const { return touchScreen_; }
    // The same point in the world of uiCamera(), at the item's distance from that camera.
    Vector3 touchWorldPosition() const;
    // The front-most camera whose culling mask holds the item's layer; null when none does.
    Camera* uiCamera() const;
    // Distance along the ray to the item's box; false when it misses or the item has no box.
    bool HitTest(const Ray& ray, float* distance) const;

    // Ends a press without a click (a scrollable area taking over the drag, the item switched off).
    void CancelPress();

    void OnEnable() override;
    void OnDisable() override;
    void VisitFields(FieldVisitor& v) override;

private:
    friend class UIPointerDispatcher;
    void Press(int pointerId, Vector2 screen);
    // The pressing pointer moved; 'over' says whether it is still over the item.
    void Track(Vector2 screen, bool over);
    void Release(Vector2 screen, bool over);
    void SetHover(bool hover, Vector2 screen);
    void Fire(Event<>& event, const std::string& message);

    bool pressed_ = false;
    bool hover_ = false;
    int pointerId_ = -1;
    Vector2 touchScreen_;
};

}  // namespace engine
