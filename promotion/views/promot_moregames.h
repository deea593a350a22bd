#pragma once
// The tabbed more-games window the hub opens: each tab has a button and a window holding a game
// list; changing tabs slides the old window out to one side and the new one in from the other,
// in real time. Made from the template "PromotMoregames", kept across scene loads, destroyed by a
// reset of the hub.

#include <optional>
#include <vector>

#include "engine/core/core.h"
#include "engine/core/event.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween_handle.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/sprite.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace PromotSystem {

class PromotScrollList;
class PromotMoregameTapButton;

class PromotMoregameTapButtonEvent : public engine::Event<PromotMoregameTapButton*> {};

// A tab's button: raises its event with itself when clicked, and shows an on or off look.
class PromotMoregameTapButton : public engine::Component {
    ENGINE_COMPONENT(PromotMoregameTapButton)
public:
    PromotMoregameTapButtonEvent onClickEvent;
    engine::Handle<engine::Image> stateImage;
    std::shared_ptr<engine::Sprite> onStateSprite;
    std::shared_ptr<engine::Sprite> offStateSprite;
    engine::Handle<engine::Text> stateLable;
    engine::Color onStateLableColor{1, 1, 1, 1};
    engine::Color offStateLableColor{1, 1, 1, 1};

    void InvokeClickEvent() { onClickEvent.Invoke(this); }
    void SetButtonStateView(bool flag);
    void VisitFields(engine::FieldVisitor& v) override;
};

struct PromotMoregamesTap {
    int tapIndex = -1;
    bool disactiveInHide = true;
    engine::Handle<PromotMoregameTapButton> tapButton;
    engine::Handle<engine::RectTransform> tapWindow;
    engine::Handle<PromotScrollList> scrollList;

    void CaculateScrollContentSize();
    void SetButtonStateView(bool flag);
    // The first tab whose button is 'button', or none.
    static PromotMoregamesTap* GetTapByButton(std::vector<PromotMoregamesTap>& taps, const PromotMoregameTapButton* button);
    void VisitFields(engine::FieldVisitor& v);
};

class PromotMoregames : public engine::Component {
    ENGINE_COMPONENT(PromotMoregames)
public:
    bool destroyToClose = true;
    engine::Ease hideTweenType = engine::Ease::OutQuad;
    engine::Ease showTweenType = engine::Ease::OutQuad;
    float tweenDuration = 0.3f;
    engine::Handle<engine::RectTransform> leftSideHideTransform;
    engine::Handle<engine::RectTransform> centerShowTransform;
    engine::Handle<engine::RectTransform> rightSideHideTransform;
    std::vector<engine::Tween> inTweeningTweens;
    // The template's record of the first tab (by its button); at run time a copy of the tab shown.
    PromotMoregamesTap currentTap;
    std::vector<PromotMoregamesTap> taps;

    engine::Vector2 leftSideHidePosition() const;
    engine::Vector2 centerShowPosition() const;
    engine::Vector2 rightSideHidePosition() const;

    void InitTapWindows();
    void InitTapWindows(PromotMoregamesTap* initTap);
    void ChangeToTap(PromotMoregamesTap* nextTap, bool withoutTween);
    void OnTapClick(PromotMoregameTapButton* button);
    void FinishWindowTweening();
    static void TweenTap(std::vector<engine::Tween>& list, PromotMoregamesTap* tap, engine::Vector2 from, engine::Vector2 to,
                         float duration, engine::Ease ease, bool disactiveInComplete);
    void CaculateScrollContentSize();
    void Close();
    // The tab shown, or none before the first.
    PromotMoregamesTap* shownTap();

    void Start() override;
    void VisitFields(engine::FieldVisitor& v) override;

private:
    static void Park(PromotMoregamesTap& tap, engine::Vector2 at);
    int shownIndex_ = -1;
    bool buttonsBound_ = false;
};

}  // namespace PromotSystem
