#pragma once
// Steps a carousel on by itself while nobody touches the screen: a page selector by one page, or a
// plain scroll view by one element with a short tween; at an end it jumps back or turns round.
// Counts real time by default, so it runs while the game's time is frozen.

#include "engine/core/core.h"
#include "engine/core/scene_event.h"
#include "engine/tween/tween_handle.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "promotion/views/promot_scroll_list_page_select.h"

namespace PromotSystem {

class EmptyTouchAutoActionDeal : public engine::Component {
    ENGINE_COMPONENT(EmptyTouchAutoActionDeal)
public:
    enum class LoopType { Restart = 0, Yoyo = 1 };
    using Axis = engine::RectTransform::Axis;

    engine::Handle<engine::Text> testInfo;
    bool ignoreTimeScale = true;
    float detectTouchDelay = 0;
    float detectTouchDelayLeft = 0;
    float actionIntervalAfterPointUp = 2;
    float actionIntervalAfterPreAction = 1;
    float nextActionTimeLeft = -1;
    engine::SceneEvent addtionActionAfterAutoAction;
    int moveDirection = 1;
    LoopType moveLoopType = LoopType::Restart;
    int maxPageOffset = 0;
    engine::Handle<PromotScrollListPageSelect> pageSelect;
    engine::Handle<engine::ScrollRect> scrollRect;
    int elementOffset = 100;
    float scrollContentTweenDuration = 0.5f;
    bool alwayCaculatePositionRange = false;
    Axis scrollAxis = Axis::Horizontal;
    engine::Vector2 contentPositionRange;
    engine::Tween preTweener;

    // Touches on the screen; the left and the right mouse button held count as one each.
    static int currentScreenTouchCount();
    float deltaTime() const;

    void CheckTimeValues();
    void TriggerAutoAction();
    void CheckPageSelectOrScrollItemInfo();
    void FreshTestInfo();

    void Reset() override { CheckPageSelectOrScrollItemInfo(); }
    void Start() override;
    void Update() override;
    void VisitFields(engine::FieldVisitor& v) override;

private:
    float IdleInterval() const { return actionIntervalAfterPointUp > 0 ? actionIntervalAfterPointUp : actionIntervalAfterPreAction; }
    void PageStep();
    void ScrollStep();
};

}  // namespace PromotSystem
