/*
 * Schedules groups of tweens along a timeline computed up front, so no per-frame work is needed
 * once a sequence has begun. Showing and hiding share one scheduler and differ in the list they
 * walk and the tween call they pass. A delayed start is separate: it leaves a flag and a countdown
 * that Update runs down before starting the same sequence.
 */
#include "ui/widget_tween_list.h"

#include <algorithm>

#include "engine/tween/tweens.h"

ENGINE_REGISTER_COMPONENT(Lumisk::Widget::UITweenList, "Lumisk.Widget.UITweenList", engine::Component,
                          ENGINE_METHOD(Lumisk::Widget::UITweenList, StartShowTweens),
                          ENGINE_METHOD(Lumisk::Widget::UITweenList, StartHideTweens),
                          ENGINE_METHOD(Lumisk::Widget::UITweenList, SetTweensInitShow),
                          ENGINE_METHOD(Lumisk::Widget::UITweenList, SetTweenInitHide))

namespace Lumisk::Widget {

// Null handles count as inactive, so an empty group never qualifies.
bool UITweenList::TweenElement::CheckIfActiveItems() const {
    return std::any_of(items.begin(), items.end(), [](const engine::Handle<UITween>& h) {
        return h && h->gameObject()->activeSelf() && h->gameObject()->activeInHierarchy();
    });
}

void UITweenList::TweenElement::VisitFields(engine::FieldVisitor& v) {
    v.Field("delayTime", delayTime);
    v.Field("items", items);
}

// Delays accumulate over the groups, and each group played before adds one step. With delays 0.2,
// 0 and 0.1 and interval 0.3, the groups start at 0.2, 0.5 and 0.9, and the result is 1.2, which
// includes a step after the last group but not the tweens' own durations.
float UITweenList::PlaySequence(const std::vector<TweenElement>& elements, float interval, const TweenEventMethod& play) {
    const float step = interval > 0 ? interval : 0.0f;
    float delays = 0;
    int played = 0;
    for (const TweenElement& element : elements) {
        // Activity is tested now, while scheduling, not when the group's turn comes.
        if (ignoreInactiveItemDelay && !element.CheckIfActiveItems()) continue;
        delays += element.delayTime;
        float wait = delays + static_cast<float>(played) * step;
        ++played;
        if (wait > 0) {
            // The group's own copy: it still plays when this list is disabled or gone meanwhile.
            UITween::ItemList items = element.items;
            engine::Tweens::DelayedCall(wait, [play, items] { play(items, true); }, ignoreTimeScale);
        } else {
            play(element.items, true);
        }
    }
    return delays + static_cast<float>(played) * step;
}

float UITweenList::ShowTweens() {
    // Start values are applied to every group first, including those that wait for their turn or
    // get skipped.
    SetTweensInitShow();
    return PlaySequence(elementList, showInterval,
                        [](const UITween::ItemList& items, bool ingore) { UITween::ShowTween(items, ingore); });
}

float UITweenList::HideTweens() {
    CheckElementHideList();
    return PlaySequence(elementHideList, hideInterval,
                        [](const UITween::ItemList& items, bool ingore) { UITween::HideTween(items, ingore); });
}

void UITweenList::ShowTweens(float delay) {
    delayToShow = true;
    delayToHide = false;
    delayLeft = delay;
}

void UITweenList::HideTweens(float delay) {
    delayToHide = true;
    delayToShow = false;
    delayLeft = delay;
}

void UITweenList::SetTweensInitShow() {
    for (const TweenElement& element : elementList) UITween::SetTweenShow(element.items);
}

void UITweenList::SetTweenInitHide() {
    CheckElementHideList();
    for (const TweenElement& element : elementHideList) UITween::SetTweenTarget(element.items);
}

void UITweenList::CheckElementHideList() {
    // With the flag set, the hide list is rebuilt on every call and loses its own entries;
    // otherwise it is used as configured. Each group keeps its delayTime when reversed, so the
    // last shown group's delay comes first.
    if (!hideElemntWithReverOrder) return;
    elementHideList.assign(elementList.rbegin(), elementList.rend());
}

void UITweenList::Start() {
    if (isAutoPlay) ShowTweens();
}

void UITweenList::Update() {
    if (!delayToShow && !delayToHide) return;
    // This countdown uses unscaled time whatever ignoreTimeScale says; a delay of zero or less
    // fires on the next Update.
    delayLeft -= engine::Time::unscaledDeltaTime();
    if (delayLeft > 0) return;
    delayLeft = -1;
    if (delayToShow) {
        delayToShow = false;
        ShowTweens();
    } else {
        delayToHide = false;
        HideTweens();
    }
}

void UITweenList::VisitFields(engine::FieldVisitor& v) {
    v.Field("isAutoPlay", isAutoPlay);
    v.Field("ignoreInactiveItemDelay", ignoreInactiveItemDelay);
    v.Field("ignoreTimeScale", ignoreTimeScale);
    v.Field("showInterval", showInterval);
    v.Field("hideInterval", hideInterval);
    v.Field("hideElemntWithReverOrder", hideElemntWithReverOrder);
    v.Records("elementList", elementList);
    v.Records("elementHideList", elementHideList);
    v.Field("delayToShow", delayToShow);
    v.Field("delayToHide", delayToHide);
    v.Field("delayLeft", delayLeft);
}

}  // namespace Lumisk::Widget
