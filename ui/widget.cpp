/*
 * Shows and hides a widget's object, either with tweens or at once, and keeps the wanted state in
 * m_isActive. Show and Hide first raise their event, then drive the main tween, which is looked up
 * on the object when needed, and the tweens in uiTweenList. An animated Hide leaves the object
 * active and gives the main tween a callback that deactivates it.
 */
#include "ui/widget.h"

#include "engine/ui/canvas_group.h"

namespace Lumisk::Widget {

ENGINE_REGISTER_COMPONENT(Widget, "Lumisk.Widget.Widget", engine::Component, ENGINE_METHOD(Widget, SetShow),
                          ENGINE_METHOD(Widget, SetHide))

void Widget::Awake() {
    if (!m_tween) m_tween = GetComponent<UITween>();
}

UITween* Widget::UITweens() {
    if (!m_tween) m_tween = GetComponent<UITween>();
    return m_tween.Get();
}

engine::CanvasGroup* Widget::CanvasGroup() {
    if (!m_canvasGroup) m_canvasGroup = GetComponent<engine::CanvasGroup>();
    // The lookup is repeated, and the error logged again, on each call until a group is found;
    // Show copes with the null result.
    if (!m_canvasGroup)
        engine::Log::Error("<color=red>Attach a CanvasGroup to the widget's object:</color> " + name());
    return m_canvasGroup.Get();
}

void Widget::StopPlaying(UITween* main) {
    if (main) main->waitForDestroyTweener.Kill(false);
    for (auto& t : uiTweenList)
        if (t) t->waitForDestroyTweener.Kill(false);
}

void Widget::Show(bool IsPlayTween) {
    engine::Handle<Widget> self(this);
    OnShow.Invoke();
    // A listener of the event may have destroyed this widget, so the handle is tested before any
    // member is used.
    if (!self) return;
    gameObject()->SetActive(true);
    UITween* main = UITweens();
    if (IsPlayTween) {
        StopPlaying(main);
        if (main) main->Show();
        UITween::ShowTween(uiTweenList, true);
    } else {
        if (main) main->SetTarget();
        UITween::SetTweenTarget(uiTweenList);
    }
    m_isActive = true;
    if (engine::CanvasGroup* group = CanvasGroup()) group->SetInteractable(true);
}

void Widget::Hide(bool IsPlayTween) {
    engine::Handle<Widget> self(this);
    OnHide.Invoke();
    if (!self) return;
    // Cleared before the tweens start, so a show that comes first is seen by the deactivation.
    m_isActive = false;
    UITween* main = UITweens();
    if (IsPlayTween) {
        StopPlaying(main);
        if (main) {
            // The handle covers a widget destroyed during the hide, the flag a Show during it:
            // Show sets m_isActive again, and a callback that still arrives then leaves the object
            // active.
            main->OverCallBack = [self] {
                if (self && !self->m_isActive) self->gameObject()->SetActive(false);
            };
            main->Hide();
        }
        UITween::HideTween(uiTweenList, true);
    } else {
        if (main) main->SetHide();
        UITween::SetTweenHide(uiTweenList);
        gameObject()->SetActive(false);
    }
}

void Widget::DestroyWidget() { engine::Destroy(gameObject()); }

void Widget::VisitFields(engine::FieldVisitor& v) {
    v.Field("m_id", m_id);
    v.Field("m_isActive", m_isActive);
    v.Field("m_isPool", m_isPool);
    v.Field("m_isDialog", m_isDialog);
    v.Field("m_tween", m_tween);
    v.Field("uiTweenList", uiTweenList);
    v.Field("m_canvasGroup", m_canvasGroup);
    v.Record("OnShow", OnShow);
    v.Record("OnHide", OnHide);
}

}  // namespace Lumisk::Widget
