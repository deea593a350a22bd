#pragma once
// A scroll view of promoted games: one reused row per game under a horizontal, vertical or grid
// layout whose content size the list computes itself, padded with filler cells when the content
// must fill the view, and flags for an empty list, loading, dragging for more and all loaded.

#include <functional>
#include <vector>

#include "engine/core/core.h"
#include "engine/core/routine.h"
#include "engine/scene/resources.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "promotion/data/get_game_info_request.h"
#include "promotion/net/promot_debug.h"
#include "promotion/views/promot_detail_fill_item.h"

namespace PromotSystem {

// Which end of the scrollbar the list starts at.
enum class ScrollbarValueType { ZeroToOne = 0, OneToZero = 1 };

class PromotScrollList : public engine::Component {
    ENGINE_COMPONENT(PromotScrollList)
public:
    int maxCountLimit = -1;
    bool showDebugLog = false;
    bool limitMinShowAreaSize = false;
    bool isOfferWallRewardItem = false;
    bool cullEmptyOfferWallReward = false;
    std::vector<PromotResourceType> resourceTypes;
    engine::Handle<engine::ScrollRect> scrollRect;
    ScrollbarValueType scrollbarValueType = ScrollbarValueType::OneToZero;
    engine::Handle<engine::RectTransform> itemParent;
    engine::Handle<engine::LayoutGroup> layoutGroup;
    engine::Handle<PromotDetailFillItem> itemPrefab;
    engine::Handle<engine::LayoutElement> layoutElementPreset;
    engine::Handle<engine::Transform> minAreaEmptySpaceItemPrefab;
    std::vector<PromotResponseGameInfoAndResource> infos;
    std::vector<engine::Handle<PromotDetailFillItem>> items;
    std::vector<engine::Handle<engine::Transform>> minAreaEmptySpaceItems;
    std::vector<engine::Handle<engine::GameObject>> emptyItemFlags;
    std::vector<engine::Handle<engine::GameObject>> hasItemsFlags;
    std::vector<engine::Handle<engine::GameObject>> loadingMoreContentFlags;
    bool hasLoadAllContent = false;
    std::vector<engine::Handle<engine::GameObject>> dragToLoadMoreContentFlags;
    std::vector<engine::Handle<engine::GameObject>> hasLoadAllContentFlags;
    std::vector<engine::Handle<engine::LayoutElement>> additionElements;
    GetGameInfoRequest request;

    virtual void Init();
    virtual void LoadNextPage() { UpdateScrollSizeState(); }

    // Finds the scroll view, the rows' holder and its layout among the object's children.
    void GetItems();
    void SetInfos(const std::vector<PromotResponseGameInfoAndResource>& list);
    // Appends the games that pass the culls, up to the limit; none at all completes the list.
    void AddInfos(const std::vector<PromotResponseGameInfoAndResource>& list);
    // Makes or hides rows and fills games startIndex..endIndex (endIndex < 0: to the end).
    void FillInfos(int startIndex, int endIndex);
    void UpdateScrollSizeState();
    void CaculateScrollContentSize();

    // Tweens the scrollbar of the scrolling axis over 0.5 s of real time; none: nothing.
    void ScrollToPosition(float scrollbarValue);
    void ScrollToStart();
    void ScrollToEnd();
    // Moves by whole views; a handle filling the whole bar leaves nothing to move.
    void ScrollPageOffset(int pageStep);

    static float GetMinLayoutSize(int elementCount, float elementSize, float elementSpace, float layoutPadding) {
        return static_cast<float>(elementCount - 1) * elementSpace + static_cast<float>(elementCount) * elementSize + layoutPadding;
    }
    // Cells that fit across; at least 1.
    static int GetMaxElementCount(float layoutSize, float elementSize, float elementSpace, float layoutPadding, bool showDebugLog);
    // Fillers that pad 'targetSize' up to the view, completing the last partial line of games;
    // 'targetSize' grows by the lines added. Without a filler template the content simply takes
    // the view's size.
    static int CaculateEmptySpaceElement(const engine::Transform* emptyTemplate, int infosCount, int multiRowOrCol,
                                         float& targetSize, float showAreaSize, float sizeAndSpacing);
    float CaculateAdditionLayoutSize(engine::RectTransform::Axis axis) const;

    // The pool of rows or fillers: the first 'count' active under 'parent', the rest kept inactive.
    template <typename T>
    static std::vector<engine::Handle<T>>& MakeItems(std::vector<engine::Handle<T>>& list, T* templateItem, int count,
                                                     engine::Transform* parent);

    void Reset() override { GetItems(); }
    void Start() override { Init(); }
    void VisitFields(engine::FieldVisitor& v) override;

protected:
    // Sends a request to the hub; the answer marks it done before the games are handed on.
    using Answer = std::function<void(std::vector<PromotResponseGameInfoAndResource>&)>;
    using OnAnswer = void (PromotScrollList::*)(const std::vector<PromotResponseGameInfoAndResource>&);
    void Ask(const std::function<GetGameInfoRequest(Answer)>& send, OnAnswer onAnswer);

private:
    static void SetFlags(const std::vector<engine::Handle<engine::GameObject>>& flags, bool active) {
        PromotDetailFillItem::SetActive(flags, active);
    }
    void SetContentLength(engine::RectTransform::Axis axis, float length);
    void Debug(const std::string& line) const;
    engine::Routine SettleContentSize();
    engine::RoutineId settleRoutine_ = 0;
    bool answered_ = false;
};

template <typename T>
std::vector<engine::Handle<T>>& PromotScrollList::MakeItems(std::vector<engine::Handle<T>>& list, T* templateItem, int count,
                                                            engine::Transform* parent) {
    std::erase_if(list, [](const engine::Handle<T>& entry) { return !entry; });
    const std::size_t wanted = count > 0 ? static_cast<std::size_t>(count) : 0;
    if (list.size() < wanted) {
        if (!templateItem) {
            PromotDebug::LogError("MakeItems: no template to make " + std::to_string(wanted - list.size()) + " more items from");
        } else {
            templateItem->gameObject()->SetActive(true);
            while (list.size() < wanted) {
                engine::GameObject* copy = engine::Instantiate(templateItem->gameObject());
                T* made = copy ? copy->GetComponent<T>() : nullptr;
                if (!made) break;  // Instantiate has said why
                list.emplace_back(made);
            }
        }
    }
    if (templateItem && templateItem->transform()->parent() && templateItem->gameObject()->activeSelf())
        templateItem->gameObject()->SetActive(false);
    for (std::size_t i = 0; i < list.size(); ++i) {
        T* entry = list[i].Get();
        PromotDetailFillItem::SetActive(entry->gameObject(), i < wanted);
        if (parent && entry->transform()->parent() != parent) entry->transform()->SetParent(parent, true);
        if (templateItem) entry->transform()->SetLocalScale(templateItem->transform()->localScale());
    }
    return list;
}

}  // namespace PromotSystem
