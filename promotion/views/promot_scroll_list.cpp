/*
 * Shows games as rows made from a prefab inside a scroll rect and keeps the scroll content long
 * enough for them. Incoming games are filtered, capped and appended to infos, then the matching
 * rows are filled, and UpdateScrollSizeState switches the state flags and sizes the content. The
 * size is worked out from the number of infos and the preset cell size, not measured from the
 * rows, and filler cells can pad a list shorter than its view. Requests go through Ask, which
 * copes with answers that arrive at once or after the list is gone. The scroll methods all end in
 * one tween of the scrollbar.
 */
#include "promotion/views/promot_scroll_list.h"

#include <algorithm>
#include <cmath>

#include "engine/core/format.h"
#include "engine/core/mathf.h"
#include "engine/tween/tweens.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/horizontal_layout_group.h"
#include "engine/ui/vertical_layout_group.h"
#include "promotion/views/promot_offer_wall_list.h"
#include "promotion/views/promot_system_managers.h"

namespace PromotSystem {

ENGINE_REGISTER_COMPONENT(PromotScrollList, "PromotSystem.PromotScrollList", engine::Component,
                          ENGINE_METHOD(PromotScrollList, LoadNextPage), ENGINE_METHOD(PromotScrollList, ScrollToStart),
                          ENGINE_METHOD(PromotScrollList, ScrollToEnd),
                          ENGINE_METHOD(PromotScrollList, CaculateScrollContentSize),
                          ENGINE_METHOD(PromotScrollList, UpdateScrollSizeState))
ENGINE_SCENE_CALL(PromotSystem::PromotScrollList, ScrollPageOffset, int)
ENGINE_SCENE_CALL(PromotSystem::PromotScrollList, ScrollToPosition, float)

using Axis = engine::RectTransform::Axis;

void PromotScrollList::VisitFields(engine::FieldVisitor& v) {
    v.Field("maxCountLimit", maxCountLimit);
    v.Field("showDebugLog", showDebugLog);
    v.Field("limitMinShowAreaSize", limitMinShowAreaSize);
    v.Field("isOfferWallRewardItem", isOfferWallRewardItem);
    v.Field("cullEmptyOfferWallReward", cullEmptyOfferWallReward);
    v.Field("resourceTypes", resourceTypes);
    v.Field("scrollRect", scrollRect);
    v.Field("scrollbarValueType", scrollbarValueType);
    v.Field("itemParent", itemParent);
    v.Field("layoutGroup", layoutGroup);
    v.Field("itemPrefab", itemPrefab);
    v.Field("layoutElementPreset", layoutElementPreset);
    v.Field("minAreaEmptySpaceItemPrefab", minAreaEmptySpaceItemPrefab);
    v.Field("items", items);
    v.Field("minAreaEmptySpaceItems", minAreaEmptySpaceItems);
    v.Field("emptyItemFlags", emptyItemFlags);
    v.Field("hasItemsFlags", hasItemsFlags);
    v.Field("loadingMoreContentFlags", loadingMoreContentFlags);
    v.Field("dragToLoadMoreContentFlags", dragToLoadMoreContentFlags);
    v.Field("hasLoadAllContentFlags", hasLoadAllContentFlags);
    v.Field("additionElements", additionElements);
}

// Fills the rows for whatever infos already holds; an end index of -1 means up to the last one.
void PromotScrollList::Init() {
    FillInfos(0, -1);
    UpdateScrollSizeState();
}

// Sends a request and routes its answer to the given member method. The answer may come later or
// while send is still running, and answered_ tells the two apart, so it is reset before sending.
void PromotScrollList::Ask(const std::function<GetGameInfoRequest(Answer)>& send, OnAnswer onAnswer) {
    answered_ = false;
    // The callback holds a handle instead of a plain this, so an answer that arrives after the
    // list was destroyed is dropped.
    engine::Handle<PromotScrollList> self(this);
    GetGameInfoRequest sent = send([self, onAnswer](std::vector<PromotResponseGameInfoAndResource>& games) {
        if (!self) return;
        self->answered_ = true;
        // Set before the handler runs, so that an UpdateScrollSizeState call within the handler no
        // longer sees a pending request.
        self->request.state = PromotResourceInfoLoaderState::Success;
        (self.Get()->*onAnswer)(games);
    });
    // An answer given at once must not leave the request looking pending.
    const bool answeredAlready = answered_;
    // This replaces the request whose state the callback may already have set, which is why
    // Success is set once more below for an immediate answer.
    request = std::move(sent);
    if (answeredAlready) {
        request.state = PromotResourceInfoLoaderState::Success;
    } else {
        // Only a request still open needs this refresh, to switch the flags to loading; after an
        // immediate answer the handler has already run.
        UpdateScrollSizeState();
    }
}

// Fills in only the references left unset, in order of dependence: the scroll rect gives the
// content, its first child becomes the item parent, and that gives the layout group. A reference
// that cannot be found stays empty.
void PromotScrollList::GetItems() {
    if (!scrollRect) scrollRect = engine::Handle<engine::ScrollRect>(gameObject()->GetComponentInChildren<engine::ScrollRect>(true));
    engine::RectTransform* content = scrollRect ? scrollRect->content() : nullptr;
    if (!itemParent && content && content->childCount() > 0)
        itemParent = engine::Handle<engine::RectTransform>(dynamic_cast<engine::RectTransform*>(content->GetChild(0)));
    if (!layoutGroup && itemParent) layoutGroup = engine::Handle<engine::LayoutGroup>(itemParent->GetComponent<engine::LayoutGroup>());
}

void PromotScrollList::SetInfos(const std::vector<PromotResponseGameInfoAndResource>& list) {
    infos.clear();
    AddInfos(list);
}

// Appends games after dropping those without a payable reward or without the required resource
// types, where these filters are switched on. Only the new rows are filled; earlier ones stay as
// they are.
void PromotScrollList::AddInfos(const std::vector<PromotResponseGameInfoAndResource>& list) {
    // The caller's list stays as it is: the hub hands out its own lists.
    std::vector<PromotResponseGameInfoAndResource> games = list;
    if (cullEmptyOfferWallReward)
        std::erase_if(games, [](const PromotResponseGameInfoAndResource& game) { return !PromotOfferWallList::CheckAllowOfferWall(game); });
    if (!resourceTypes.empty()) {
        std::erase_if(games, [this](const PromotResponseGameInfoAndResource& game) {
            if (PromotSystemManagers::HasEveryResourceType(game, resourceTypes)) return false;
            PromotDebug::LogWarning(engine::Format("{0} didn't match require resource types:({1})", game.ToString(), resourceTypes.size()));
            return true;
        });
    }
    // A batch that is empty after filtering counts as the end of the list, even if the hub sent
    // games that were all dropped.
    if (games.empty()) {
        hasLoadAllContent = true;
    } else {
        const int start = static_cast<int>(infos.size());
        std::size_t take = games.size();
        // With a limit of 10, 8 games held and 5 arriving, 13 exceeds the limit, so 2 are taken
        // and the list is marked complete. Reaching exactly 10 does not mark it; the next batch
        // does, with nothing taken.
        if (maxCountLimit > 0 && maxCountLimit < start + static_cast<int>(games.size())) {
            // The lower bound of 0 matters when more games are held than the limit allows: a
            // negative count cast to size_t would become huge.
            take = static_cast<std::size_t>(std::max(0, maxCountLimit - start));
            hasLoadAllContent = true;
        }
        infos.insert(infos.end(), games.begin(), games.begin() + static_cast<std::ptrdiff_t>(take));
        FillInfos(start, -1);
    }
    UpdateScrollSizeState();
}

// Fills the rows from startIndex to endIndex inclusive, a negative endIndex meaning no upper
// bound. Display events are sent in a second pass, after all rows in the range have been filled.
void PromotScrollList::FillInfos(int startIndex, int endIndex) {
    const int count = static_cast<int>(infos.size());
    MakeItems(items, itemPrefab.Get(), count, itemParent.Get());
    // The number of rows is tested as well as the number of infos, so the loops stay within items
    // even if fewer rows exist than games.
    auto inRange = [&](int i) { return i < count && i < static_cast<int>(items.size()) && (endIndex < 0 || i <= endIndex); };
    for (int i = std::max(0, startIndex); inRange(i); ++i) {
        // Set before FillInfo, so the row already carries the flag while it is being filled.
        items[static_cast<std::size_t>(i)]->isOfferWallRewardItem = isOfferWallRewardItem;
        items[static_cast<std::size_t>(i)]->FillInfo(infos[static_cast<std::size_t>(i)]);
    }
    // Only the last row asks the hub whether the impression batch is due.
    for (int i = std::max(0, startIndex); inRange(i); ++i)
        items[static_cast<std::size_t>(i)]->SendDisplayedPromotEvent(i == count - 1 || i == endIndex);
}

// Sets the flags from the rows, the request and hasLoadAllContent, then sizes the content. The
// loading and drag-for-more flags exclude each other through pending, and both stay off without
// rows or once everything is loaded.
void PromotScrollList::UpdateScrollSizeState() {
    const bool hasItems = !items.empty();
    const bool pending = request.InRequesting();
    SetFlags(emptyItemFlags, !hasItems);
    SetFlags(hasItemsFlags, hasItems);
    SetFlags(loadingMoreContentFlags, hasItems && pending && !hasLoadAllContent);
    SetFlags(dragToLoadMoreContentFlags, hasItems && !pending && !hasLoadAllContent);
    SetFlags(hasLoadAllContentFlags, hasLoadAllContent);
    CaculateScrollContentSize();
    // Once more after the layout has settled.
    StopCoroutine(settleRoutine_);
    // The previous routine is stopped first, so several updates within half a second lead to a
    // single late pass, counted from the last one.
    settleRoutine_ = StartCoroutine(SettleContentSize());
}

engine::Routine PromotScrollList::SettleContentSize() {
    // Real time is used so that the late pass still comes while game time is frozen.
    co_await engine::WaitForSecondsRealtime(0.5f);
    // Cleared before the routine ends, so a later update does not try to stop one that has already
    // finished.
    settleRoutine_ = 0;
    CaculateScrollContentSize();
}

void PromotScrollList::Debug(const std::string& line) const {
    if (showDebugLog) PromotDebug::Log(line);
}

// Works out the content length along the scroll axis for a horizontal, vertical or grid layout,
// adds fillers if wanted and applies it. It returns without changes when the scroll rect, layout
// group or cell preset cannot be found.
void PromotScrollList::CaculateScrollContentSize() {
    if (!layoutElementPreset && itemPrefab)
        layoutElementPreset = engine::Handle<engine::LayoutElement>(itemPrefab->GetComponent<engine::LayoutElement>());
    if (!layoutGroup && itemParent) layoutGroup = engine::Handle<engine::LayoutGroup>(itemParent->GetComponent<engine::LayoutGroup>());
    if (!scrollRect || !layoutGroup || !layoutElementPreset) return;
    auto* viewRect = scrollRect->GetComponent<engine::RectTransform>();
    if (!viewRect) return;

    const int n = static_cast<int>(infos.size());
    const float w = layoutElementPreset->minWidth(), h = layoutElementPreset->minHeight();
    const engine::Vector2 view = viewRect->rect().size();
    const engine::RectOffset& padding = layoutGroup->padding();
    engine::Transform* filler = minAreaEmptySpaceItemPrefab.Get();
    int fillerCount = 0;
    auto describe = [&](const char* kind, float viewSize, float length, float spacing) {
        return engine::Format("{0} count:({1}) view:({2}) length:({3}) cell:({4}, {5}) spacing:({6}) padding:({7}, {8}, {9}, {10})", kind, n,
                              viewSize, length, w, h, spacing, padding.left, padding.right, padding.top, padding.bottom);
    };

    if (auto* horizontal = dynamic_cast<engine::HorizontalLayoutGroup*>(layoutGroup.Get())) {
        const float spacing = horizontal->spacing();
        float length = GetMinLayoutSize(n, w, spacing, static_cast<float>(padding.horizontal())) + CaculateAdditionLayoutSize(Axis::Horizontal);
        // The length is passed by reference and comes back enlarged, so it has to be applied after
        // this call.
        if (limitMinShowAreaSize && length < view.x) fillerCount = CaculateEmptySpaceElement(filler, n, 1, length, view.x, w + spacing);
        Debug(describe("HorizontalLayoutGroup", view.x, length, spacing));
        SetContentLength(Axis::Horizontal, length);
    } else if (auto* vertical = dynamic_cast<engine::VerticalLayoutGroup*>(layoutGroup.Get())) {
        const float spacing = vertical->spacing();
        float length = GetMinLayoutSize(n, h, spacing, static_cast<float>(padding.vertical())) + CaculateAdditionLayoutSize(Axis::Vertical);
        if (limitMinShowAreaSize && length < view.y) fillerCount = CaculateEmptySpaceElement(filler, n, 1, length, view.y, h + spacing);
        Debug(describe("VerticalLayoutGroup", view.y, length, spacing));
        SetContentLength(Axis::Vertical, length);
    } else if (auto* grid = dynamic_cast<engine::GridLayoutGroup*>(layoutGroup.Get())) {
        // The error does not stop the sizing: with both directions on, the grid is treated as
        // horizontal, with both off as vertical.
        if (scrollRect->horizontal() == scrollRect->vertical())
            PromotDebug::LogError(engine::Format("{0}: a grid list must scroll one way; horizontal:({1}) vertical:({2}), going by horizontal",
                                                 scrollRect->name(), scrollRect->horizontal(), scrollRect->vertical()));
        grid->SetCellSize({w, h});
        const engine::Vector2 spacing = grid->spacing();
        // The number of cells across is taken from the item parent, where the grid lies, while the
        // need for fillers is judged against the view.
        const engine::Vector2 layout = itemParent ? itemParent->rect().size() : view;
        if (scrollRect->horizontal()) {
            // GetMaxElementCount returns at least 1, so the division on the next line cannot be by
            // zero.
            const int rows = GetMaxElementCount(layout.y, h, spacing.y, static_cast<float>(padding.vertical()), showDebugLog);
            // Rounds up to whole columns: 7 games in 3 rows give (7 + 2) / 3 = 3 columns, the last
            // one partly filled.
            const int columns = (n + rows - 1) / rows;
            float length = GetMinLayoutSize(columns, w, spacing.x, static_cast<float>(padding.horizontal())) +
                           CaculateAdditionLayoutSize(Axis::Horizontal);
            if (limitMinShowAreaSize && length < view.x)
                fillerCount = CaculateEmptySpaceElement(filler, n, rows, length, view.x, w + spacing.x);
            Debug(describe("GridLayoutGroup horizontal", view.x, length, spacing.x));
            SetContentLength(Axis::Horizontal, length);
        } else {
            const int perRow = GetMaxElementCount(layout.x, w, spacing.x, static_cast<float>(padding.horizontal()), showDebugLog);
            // Rounds up in the same way: 10 games at 4 per row give 13 / 4 = 3 lines.
            const int lines = (n + perRow - 1) / perRow;
            float length = GetMinLayoutSize(lines, h, spacing.y, static_cast<float>(padding.vertical())) +
                           CaculateAdditionLayoutSize(Axis::Vertical);
            if (limitMinShowAreaSize && length < view.y)
                fillerCount = CaculateEmptySpaceElement(filler, n, perRow, length, view.y, h + spacing.y);
            Debug(describe("GridLayoutGroup vertical", view.y, length, spacing.y));
            SetContentLength(Axis::Vertical, length);
        }
    } else {
        // Any other kind of layout group keeps its content size and its fillers as they are.
        return;
    }

    if (filler) {
        Debug("emptySpaceInfo  requireEmptyCount:" + std::to_string(fillerCount));
        // Called for a count of 0 too, so that fillers from an earlier, shorter list are taken
        // into account again.
        MakeItems(minAreaEmptySpaceItems, filler, fillerCount, itemParent.Get());
        // Rows created after the fillers would otherwise come behind them in the layout; moving
        // the fillers to the end keeps the games first.
        if (fillerCount >= 1)
            for (const auto& cell : minAreaEmptySpaceItems)
                if (cell) cell->SetAsLastSibling();
    }
}

void PromotScrollList::SetContentLength(Axis axis, float length) {
    engine::RectTransform* content = scrollRect->content();
    if (!content) return;
    content->SetSizeWithCurrentAnchors(axis, length);
    // The item parent is stretched over the content so that it follows the new length. When it is
    // the content itself this must not happen, because the new anchors would undo the size just
    // set.
    if (itemParent && itemParent.Get() != content) {
        itemParent->SetAnchorMin({0, 0});
        itemParent->SetAnchorMax({1, 1});
        itemParent->SetPivot({0.5f, 0.5f});
        itemParent->SetOffsetMin({0, 0});
        itemParent->SetOffsetMax({1, 1});
    }
}

int PromotScrollList::GetMaxElementCount(float layoutSize, float elementSize, float elementSpace, float layoutPadding,
                                         bool showDebugLog) {
    // A row of cells has one gap fewer than cells, so one spacing is added to the room before
    // dividing. For size 320, padding 20, cells of 90 and spacing 10, this gives 310 / 100 = 3.1,
    // thus 3 cells, which take 290 of the 300 available.
    const float step = elementSize + elementSpace;
    const float countValue = step > 0 ? (layoutSize - layoutPadding + elementSpace) / step : 0;
    const int count = step > 0 ? static_cast<int>(std::floor(countValue)) : 0;
    // At least one cell per line is assumed, even when none fits or the step is not positive.
    const int elementCount = count < 2 ? 1 : count;
    if (showDebugLog)
        PromotDebug::Log(engine::Format(
            "GetMaxElementCount. layoutSize:({0}), elementSize:({1}), elementSpace:({2})\n    layoutPadding:({3}), countValue:({4}), elementCount:({5})",
            layoutSize, elementSize, elementSpace, layoutPadding, countValue, elementCount));
    return elementCount;
}

// Returns how many filler cells are needed and raises targetSize to the length including them. The
// result may exceed the view, since only whole lines are added.
int PromotScrollList::CaculateEmptySpaceElement(const engine::Transform* emptyTemplate, int infosCount, int multiRowOrCol,
                                                float& targetSize, float showAreaSize, float sizeAndSpacing) {
    // A cell of no size could never fill the view: stretch the content as without fillers.
    if (!emptyTemplate || sizeAndSpacing <= 0) {
        targetSize = showAreaSize;
        return 0;
    }
    // With a length of 250, a view of 600 and a step of 100, ceil(3.5) gives 4 lines and the
    // length becomes 650. A length already at or above the view adds none.
    const int lines = std::max(0, static_cast<int>(std::ceil((showAreaSize - targetSize) / sizeAndSpacing)));
    targetSize += static_cast<float>(lines) * sizeAndSpacing;
    if (multiRowOrCol < 2) return lines;
    const int rest = infosCount % multiRowOrCol;
    // Fillers also complete the last line of games: 7 games at 3 per line leave 1 over, so 4 extra
    // lines need 3 * 4 + 3 - 1 = 14 cells, 2 of them beside the last game.
    return rest == 0 ? multiRowOrCol * lines : multiRowOrCol * lines + multiRowOrCol - rest;
}

// Adds up the extra elements that share the content with the rows. Unlike the cells, they are
// measured by their current rect, so the sum can change after the layout settles. Inactive
// elements take no room, and a null entry is logged and skipped.
float PromotScrollList::CaculateAdditionLayoutSize(Axis axis) const {
    float total = 0;
    for (std::size_t i = 0; i < additionElements.size(); ++i) {
        const engine::LayoutElement* element = additionElements[i].Get();
        if (!element) {
            PromotDebug::LogError(name() + engine::Format(" additionElements[{0}] is null!", i));
            continue;
        }
        if (!element->gameObject()->activeSelf()) continue;
        const auto* rect = element->GetComponent<engine::RectTransform>();
        if (!rect) continue;
        total += axis == Axis::Horizontal ? rect->rect().width : rect->rect().height;
    }
    return total;
}

void PromotScrollList::ScrollToPosition(float scrollbarValue) {
    if (!scrollRect) return;
    engine::Scrollbar* bar = scrollRect->vertical() ? scrollRect->verticalScrollbar() : scrollRect->horizontalScrollbar();
    if (!bar) return;
    // A tween still running on this bar would pull against the new one, so it is ended first;
    // SetTarget below ties the new tween to the bar for the next such call.
    engine::Tweens::Kill(bar);
    // The tween runs for half a second and the bar may be gone before that, so both functions
    // check a handle instead of using the raw pointer.
    engine::Handle<engine::Scrollbar> target(bar);
    engine::Tweens::To([target] { return target ? target->value() : 0.0f; },
                       [target](float value) {
                           if (target) target->SetValue(value);
                       },
                       scrollbarValue, 0.5f)
        .SetTarget(bar)
        .SetLink(this)
        .SetUpdate(true);
}

// With OneToZero the bar's value 1 is the start of the list and 0 its end; otherwise the list
// starts at 0.
void PromotScrollList::ScrollToStart() { ScrollToPosition(scrollbarValueType == ScrollbarValueType::OneToZero ? 1.0f : 0.0f); }

void PromotScrollList::ScrollToEnd() { ScrollToPosition(scrollbarValueType == ScrollbarValueType::OneToZero ? 0.0f : 1.0f); }

// Moves by whole views, a positive step going towards the end of the list whichever way the bar
// counts.
void PromotScrollList::ScrollPageOffset(int pageStep) {
    if (!scrollRect) return;
    engine::Scrollbar* bar = scrollRect->vertical() ? scrollRect->verticalScrollbar() : scrollRect->horizontalScrollbar();
    if (!bar) return;
    const float s = bar->size();
    // A handle as long as the bar means there is nothing to scroll, and a size of 1 would divide
    // by zero below.
    if (s >= 1) return;
    const float d = scrollbarValueType == ScrollbarValueType::OneToZero ? -1.0f : 1.0f;
    // The value from 0 to 1 covers the content minus one view, so a page is s / (1 - s): at s =
    // 0.25 that is about 0.33, and three steps cross four pages. The step starts from the bar's
    // present value, so a call during a running tween counts from where the bar is then.
    ScrollToPosition(std::clamp(bar->value() + s / (1 - s) * static_cast<float>(pageStep) * d, 0.0f, 1.0f));
}

}  // namespace PromotSystem
