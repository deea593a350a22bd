#pragma once
// Turns a scroll view into a paged carousel: the content follows the player's drag, a short quick
// flick turns one page, and otherwise the content glides to the current page (damped, or at a
// constant speed) on real time, so carousels keep moving while the game's time is frozen.

#include "engine/core/core.h"
#include "engine/core/scene_event.h"
#include "engine/ui/pointer_handlers.h"
#include "engine/ui/scroll_rect.h"
#include "promotion/views/promot_scroll_list.h"

namespace PromotSystem {

class PromotScrollListPageSelect : public engine::Component, public engine::IDragHandler, public engine::IEndDragHandler {
    ENGINE_COMPONENT(PromotScrollListPageSelect)
public:
    engine::SceneEvent pageChangeEvent;
    engine::Handle<PromotScrollList> scrollList;
    engine::Handle<engine::ScrollRect> _scrollRect;
    int pageElementCount = 1;
    int _nowPage = 0;
    int _maxPage = 5;
    float pageOffset = 100;
    bool dragging = false;
    bool _inSnapingPosition = false;
    float forceLinerMoveTime = -1;
    float smoothTime = 0.2f;
    float velocity = 0;
    float moveOffset = 0;
    int moveOffsetPageDirection = 1;
    int moveOffsetValueDirection = 1;
    float oldPagePosition = 0;
    float quickPageStepDuration = 0.25f;
    float quickPageStepMinOffset = 30;
    float nowPointDownTime = 0;
    int oldPage = 0;
    bool inited = false;
    float initOffset = 0;
    float oldValue = 0;
    float tempTargetValue = 0;
    float _nowValue = 0;

    // The list's scroll view when a list is set, else the one set here.
    engine::ScrollRect* scrollRect();
    int nowPage() const { return _nowPage; }
    void SetNowPage(int page);
    int maxPage() const { return _maxPage; }
    void SetMaxPageValue(int pages);
    float nowValue();
    void SetNowValue(float value);
    bool inSnapingPosition() const { return _inSnapingPosition; }

    void Init();
    void SetAndClampNowPageIndex(int pageIndex) { SetAndClampNowPageIndex(pageIndex, false); }
    void SetAndClampNowPageIndex(int pageIndex, bool withoutTween);
    void PageStep(int step) { PageStep(step, false); }
    void PageStep(int step, bool withoutTween) { SetAndClampNowPageIndex(_nowPage + step, withoutTween); }
    void FixToPagePosition();
    void SetMaxPage(int totalCount);
    void SetMaxPage(int totalCount, int countPerPage);
    void CheckAndSetMaxPage();
    void TriggerPageChangeEvent() { pageChangeEvent.Invoke(name() + " pageChangeEvent"); }

    // Nearest whole page for a value; halves go to the even page.
    int GetPageOffset(float value);
    float PageValue(int pageIndex) const { return pageOffset * static_cast<float>(pageIndex); }
    float NowPageValue() const { return PageValue(_nowPage); }
    int GetElementPageIndex(int elementIndex);
    static float GetNearstTargetValue(float /*current*/, float target) { return target; }
    float GetMoveOffset();

    // The content's position along the view's axis. A view scrolling both ways or neither is
    // logged; horizontal wins, and neither reads 0 and writes nothing.
    static float GetValue(float x, float y, const engine::ScrollRect* scrollRect);
    static void SetValue(engine::Vector3& vector, const engine::ScrollRect* scrollRect, float value);

    void OnDrag(engine::PointerEventData& e) override;
    void OnEndDrag(engine::PointerEventData& e) override;

    void Start() override { Init(); }
    void Update() override;
    void VisitFields(engine::FieldVisitor& v) override;

private:
    float CurrentPosition();
    void PutContentAt(float position);
    // Games per page; none or fewer is logged once and counts as one.
    int PerPage();
    // Whole pages in a drag distance; a page distance of 0 turns none (logged once).
    bool HasPageOffset();
    bool loggedPerPage_ = false;
    bool loggedPageOffset_ = false;
};

}  // namespace PromotSystem
