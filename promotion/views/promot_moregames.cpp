/*
 * Runs a window with one visible tab at a time. Start hooks the tab buttons to OnTapClick and
 * picks the first tab; that start and later clicks both end in ChangeToTap, which settles
 * unfinished slides, then either places the windows at once or hands them to TweenTap. The shown
 * tab is remembered as an index into taps, while currentTap holds only a copy. Running slides
 * share inTweeningTweens, which each completion callback prunes, so code that completes tweens
 * must not iterate that list directly.
 */
#include "promotion/views/promot_moregames.h"

#include "engine/tween/ui_shortcuts.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "promotion/net/promot_debug.h"
#include "promotion/views/promot_scroll_list.h"

namespace PromotSystem {
namespace {
// A sprite travels through the visitor as a reference string. It is resolved again only when the
// visitor changed that string, so a visitor that merely reads leaves the sprite pointer untouched.
void SpriteField(engine::FieldVisitor& v, const char* name, std::shared_ptr<engine::Sprite>& sprite) {
    std::string reference = engine::Sprites::Reference(sprite);
    const std::string before = reference;
    v.Field(name, reference);
    if (reference != before) sprite = engine::Sprites::Resolve(reference);
}
// An anchor that is not set counts as the origin, so a window aimed at it goes to (0, 0).
engine::Vector2 PositionOf(const engine::Handle<engine::RectTransform>& rect) {
    return rect ? rect->anchoredPosition() : engine::Vector2(0, 0);
}
}  // namespace

ENGINE_REGISTER_COMPONENT(PromotMoregameTapButton, "PromotSystem.PromotMoregameTapButton", engine::Component,
                          ENGINE_METHOD(PromotMoregameTapButton, InvokeClickEvent))
ENGINE_REGISTER_COMPONENT(PromotMoregames, "PromotSystem.PromotMoregames", engine::Component,
                          ENGINE_METHOD(PromotMoregames, Close), ENGINE_METHOD(PromotMoregames, FinishWindowTweening),
                          ENGINE_METHOD(PromotMoregames, CaculateScrollContentSize))

void PromotMoregameTapButton::SetButtonStateView(bool flag) {
    if (stateImage) stateImage->SetSprite(flag ? onStateSprite : offStateSprite);
    if (stateLable) stateLable->SetColor(flag ? onStateLableColor : offStateLableColor);
}

void PromotMoregameTapButton::VisitFields(engine::FieldVisitor& v) {
    v.Field("stateImage", stateImage);
    SpriteField(v, "onStateSprite", onStateSprite);
    SpriteField(v, "offStateSprite", offStateSprite);
    v.Field("stateLable", stateLable);
    v.Field("onStateLableColor", onStateLableColor);
    v.Field("offStateLableColor", offStateLableColor);
}

void PromotMoregamesTap::CaculateScrollContentSize() {
    if (scrollList) scrollList->CaculateScrollContentSize();
}

void PromotMoregamesTap::SetButtonStateView(bool flag) {
    if (tapButton) tapButton->SetButtonStateView(flag);
}

PromotMoregamesTap* PromotMoregamesTap::GetTapByButton(std::vector<PromotMoregamesTap>& taps,
                                                      const PromotMoregameTapButton* button) {
    for (PromotMoregamesTap& tap : taps)
        if (tap.tapButton.Get() == button) return &tap;
    return nullptr;
}

void PromotMoregamesTap::VisitFields(engine::FieldVisitor& v) {
    v.Field("tapIndex", tapIndex);
    v.Field("disactiveInHide", disactiveInHide);
    v.Field("tapButton", tapButton);
    v.Field("tapWindow", tapWindow);
    v.Field("scrollList", scrollList);
}

void PromotMoregames::VisitFields(engine::FieldVisitor& v) {
    v.Field("destroyToClose", destroyToClose);
    v.Field("hideTweenType", hideTweenType);
    v.Field("showTweenType", showTweenType);
    v.Field("tweenDuration", tweenDuration);
    v.Field("leftSideHideTransform", leftSideHideTransform);
    v.Field("centerShowTransform", centerShowTransform);
    v.Field("rightSideHideTransform", rightSideHideTransform);
    v.Record("currentTap", currentTap);
    v.Records("taps", taps);
}

engine::Vector2 PromotMoregames::leftSideHidePosition() const { return PositionOf(leftSideHideTransform); }
engine::Vector2 PromotMoregames::centerShowPosition() const { return PositionOf(centerShowTransform); }
engine::Vector2 PromotMoregames::rightSideHidePosition() const { return PositionOf(rightSideHideTransform); }

// Gives null while the index is -1 or past the end of taps, which ChangeToTap takes as having no
// previous tab.
PromotMoregamesTap* PromotMoregames::shownTap() {
    return shownIndex_ >= 0 && shownIndex_ < static_cast<int>(taps.size()) ? &taps[static_cast<std::size_t>(shownIndex_)] : nullptr;
}

void PromotMoregames::Start() { InitTapWindows(); }

void PromotMoregames::InitTapWindows() {
    if (taps.empty()) {
        PromotDebug::LogError("Error Tap Window Count");
        return;
    }
    // The tab buttons speak to the window through their event, which a scene file cannot bind.
    if (!buttonsBound_) {
        // This method can be called again; without the flag each button would gain a second
        // handler and one click would run OnTapClick twice.
        buttonsBound_ = true;
        for (PromotMoregamesTap& tap : taps)
            if (tap.tapButton) tap.tapButton->onClickEvent.Add(this, [this](PromotMoregameTapButton* b) { OnTapClick(b); });
    }
    PromotMoregamesTap* initTap = &taps.front();
    // At this point currentTap matters only for its button, which is looked up because ChangeToTap
    // needs a pointer into taps itself, not to the copy.
    if (currentTap.tapButton) {
        if (PromotMoregamesTap* named = PromotMoregamesTap::GetTapByButton(taps, currentTap.tapButton.Get()))
            initTap = named;
        else
            PromotDebug::LogError("PromotMoregames: the first tab's button belongs to no tab; the first tab is shown");
    }
    InitTapWindows(initTap);
}

// Moves a window aside without a tween. A tab with disactiveInHide off stays active and is merely
// out of place.
void PromotMoregames::Park(PromotMoregamesTap& tap, engine::Vector2 at) {
    if (!tap.tapWindow) return;
    tap.tapWindow->SetAnchoredPosition(at);
    if (tap.disactiveInHide && tap.tapWindow->gameObject()->activeSelf()) tap.tapWindow->gameObject()->SetActive(false);
}

void PromotMoregames::InitTapWindows(PromotMoregamesTap* initTap) {
    // The side used here has no effect on later slides, since TweenTap sets its own starting
    // position.
    for (PromotMoregamesTap& tap : taps)
        if (&tap != initTap) Park(tap, leftSideHidePosition());
    ChangeToTap(initTap, true);
}

// Expects nextTap to point into taps, because the index comes from pointer subtraction.
void PromotMoregames::ChangeToTap(PromotMoregamesTap* nextTap, bool withoutTween) {
    if (!nextTap) return;
    // Done before the same-tab test below, so clicking the tab already shown still measures its
    // list again.
    nextTap->CaculateScrollContentSize();
    // Must be read before shownIndex_ is overwritten, or the old tab would be lost and never slide
    // out.
    PromotMoregamesTap* previous = shownTap();
    const int nextIndex = static_cast<int>(nextTap - taps.data());
    shownIndex_ = nextIndex;
    currentTap = *nextTap;
    if (previous == nextTap) return;
    for (PromotMoregamesTap& tap : taps) tap.SetButtonStateView(&tap == nextTap);
    // Has to come before the activation below. Going from A to B and quickly back to A, the
    // unfinished hide of A completes here and may deactivate A's window; in the other order A
    // would end up inactive while shown.
    FinishWindowTweening();
    if (nextTap->tapWindow) {
        nextTap->tapWindow->SetAsLastSibling();
        nextTap->tapWindow->gameObject()->SetActive(true);
    }
    if (withoutTween) {
        if (previous) Park(*previous, leftSideHidePosition());
        if (nextTap->tapWindow) nextTap->tapWindow->SetAnchoredPosition(centerShowPosition());
        return;
    }
    // Higher or equal tapIndex counts as forward. From 0 to 2 the old window leaves to the left
    // and the new one enters from the right; from 2 to 0 both directions flip. With no previous
    // tab the new window also enters from the right.
    const bool forward = !previous || nextTap->tapIndex >= previous->tapIndex;
    TweenTap(inTweeningTweens, previous, centerShowPosition(), forward ? leftSideHidePosition() : rightSideHidePosition(),
             tweenDuration, hideTweenType, previous && previous->disactiveInHide);
    TweenTap(inTweeningTweens, nextTap, forward ? rightSideHidePosition() : leftSideHidePosition(), centerShowPosition(),
             tweenDuration, showTweenType, false);
}

// Jumps the window to its start, then slides it to its end. A null tab or one without a window
// adds no tween, so ChangeToTap can pass a missing previous tab.
void PromotMoregames::TweenTap(std::vector<engine::Tween>& list, PromotMoregamesTap* tap, engine::Vector2 from,
                               engine::Vector2 to, float duration, engine::Ease ease, bool disactiveInComplete) {
    if (!tap || !tap->tapWindow) return;
    engine::RectTransform* window = tap->tapWindow.Get();
    window->SetAnchoredPosition(from);
    engine::Handle<engine::RectTransform> windowHandle(window);
    engine::Tween tween = engine::Tweens::AnchorPos(window, to, duration);
    tween.SetEase(ease).SetUpdate(true);
    list.push_back(tween);
    // The tween dies with its window, which lies under the owner of the list.
    std::vector<engine::Tween>* owner = &list;
    tween.OnComplete([owner, windowHandle, disactiveInComplete] {
        // Drops every finished tween, not just this one, so the list does not grow with each tab
        // change.
        std::erase_if(*owner, [](const engine::Tween& t) { return !t.IsPlaying(); });
        if (disactiveInComplete && windowHandle) windowHandle->gameObject()->SetActive(false);
    });
}

void PromotMoregames::FinishWindowTweening() {
    // Completing a tween runs its callback, which erases from inTweeningTweens; looping over a
    // copy keeps the iteration valid.
    std::vector<engine::Tween> running = inTweeningTweens;
    for (engine::Tween& tween : running) tween.Complete();
    inTweeningTweens.clear();
}

void PromotMoregames::OnTapClick(PromotMoregameTapButton* button) {
    PromotMoregamesTap* tap = PromotMoregamesTap::GetTapByButton(taps, button);
    if (!tap) {
        PromotDebug::LogError("Cann't Find Target TapWindow");
        return;
    }
    ChangeToTap(tap, false);
}

void PromotMoregames::CaculateScrollContentSize() {
    for (PromotMoregamesTap& tap : taps) tap.CaculateScrollContentSize();
}

// When only deactivated, the window keeps its shown index and button bindings for the next time it
// is activated.
void PromotMoregames::Close() {
    if (destroyToClose)
        engine::Destroy(gameObject());
    else
        gameObject()->SetActive(false);
}

}  // namespace PromotSystem
