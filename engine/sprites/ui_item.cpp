/*
 * Turns what the pointer dispatcher reports into the item's events and messages. A press goes
 * through Press, then Track while the pointer is held, then Release, with CancelPress as the way
 * out without a click. Whichever of them ends the press clears pressed_ before raising onUp, so
 * one press gives one onUp.
 */
#include "engine/sprites/ui_item.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/sprites/ui_pointer_dispatcher.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(UIItem, "UIItem", Component)

void UIItem::OnEnable() { UIPointerDispatcher::Register(this); }

// A held press still gets its onUp here, but a hover ends silently, without onHoverOut.
void UIItem::OnDisable() {
    CancelPress();
    hover_ = false;
    UIPointerDispatcher::Unregister(this);
}

Camera* UIItem::uiCamera() const { return UIPointerDispatcher::CameraForLayer(gameObject()->layer()); }

Vector3 UIItem::touchWorldPosition() const {
    Vector3 here = transform()->position();
    Camera* camera = uiCamera();
    if (!camera) return here;
    const Transform* eye = camera->transform();
    // ScreenToWorldPoint takes depth along the view direction, so the offset is projected on the
    // camera's forward axis rather than measured straight.
    float depth = Vector3::Dot(here - eye->position(), eye->forward());
    return camera->ScreenToWorldPoint({touchScreen_.x, touchScreen_.y, depth});
}

bool UIItem::HitTest(const Ray& ray, float* distance) const {
    const Transform* t = transform();
    Vector3 scale = t->lossyScale();
    // A panel hidden by scaling it to nothing takes no clicks.
    if (std::fabs(scale.x) < 1e-6f || std::fabs(scale.y) < 1e-6f) return false;
    if (const auto* collider = GetComponent<BoxCollider>(); collider && collider->enabled()) {
        Bounds box(collider->center(), collider->size());
        Matrix4x4 toLocal = t->worldToLocalMatrix();
        // Testing in local space lets the box follow the item's rotation and scale. The hit point
        // is then taken back to the world, because local lengths differ there: 3 local units at
        // scale 2 are 6 world units, and the dispatcher compares distances between items.
        Ray local(toLocal.MultiplyPoint3x4(ray.origin), toLocal.MultiplyVector(ray.direction));
        float along = 0;
        if (!box.IntersectRay(local, &along)) return false;
        if (distance) *distance = (t->TransformPoint(local.GetPoint(along)) - ray.origin).Magnitude();
        return true;
    }
    const auto* renderer = GetComponent<Renderer>();
    if (!renderer || !renderer->enabled()) return false;
    Bounds world = renderer->bounds();
    if (world.extents.x <= 0 && world.extents.y <= 0) return false;
    return world.IntersectRay(ray, distance);
}

void UIItem::Fire(Event<>& event, const std::string& message) {
    event.Invoke();
    if (GameObject* target = sendMessageTarget.Get(); target && !message.empty()) target->SendMessage(message);
}

void UIItem::Press(int pointerId, Vector2 screen) {
    pointerId_ = pointerId;
    touchScreen_ = screen;
    pressed_ = true;
    Fire(onDown, sendMessageOnDownMethodName);
}

void UIItem::Track(Vector2 screen, bool over) {
    touchScreen_ = screen;
    // Leaving ends the press for good, and coming back does not renew it. The pointer id stays, so
    // onRelease still follows.
    if (pressed_ && !over) {
        pressed_ = false;
        Fire(onUp, sendMessageOnUpMethodName);
    }
}

void UIItem::Release(Vector2 screen, bool over) {
    touchScreen_ = screen;
    pointerId_ = -1;
    bool wasPressed = pressed_;
    if (wasPressed) {
        pressed_ = false;
        Fire(onUp, sendMessageOnUpMethodName);
    }
    // A click handler may destroy the item, so the handle is checked before each later event.
    Handle<UIItem> self(this);
    if (wasPressed && over) {
        Fire(onClick, sendMessageOnClickMethodName);
        if (self) onClickUIItem.Invoke(this);
    }
    if (self) Fire(onRelease, sendMessageOnReleaseMethodName);
}

void UIItem::CancelPress() {
    // With the id cleared, the dispatcher no longer matches its pointer to this item, so neither
    // onClick nor onRelease follows.
    pointerId_ = -1;
    if (!pressed_) return;
    pressed_ = false;
    Fire(onUp, sendMessageOnUpMethodName);
}

void UIItem::SetHover(bool hover, Vector2 screen) {
    if (hover == hover_) return;
    hover_ = hover;
    // While a pointer holds the item, the hovering mouse must not overwrite that pointer's
    // position.
    if (pointerId_ < 0) touchScreen_ = screen;
    if (hover) onHoverOver.Invoke();
    else onHoverOut.Invoke();
}

void UIItem::VisitFields(FieldVisitor& v) {
    v.Field("sendMessageTarget", sendMessageTarget);
    v.Field("sendMessageOnDownMethodName", sendMessageOnDownMethodName);
    v.Field("sendMessageOnUpMethodName", sendMessageOnUpMethodName);
    v.Field("sendMessageOnClickMethodName", sendMessageOnClickMethodName);
    v.Field("sendMessageOnReleaseMethodName", sendMessageOnReleaseMethodName);
}

}  // namespace engine
