/*
 * Keeps a unit's rows in step with the hub's pick. Update lets RepickDue decide when
 * CheckInfoState runs; that asks the subclass for readiness and a game, refills the rows only when
 * the game changed or a refill is forced, then sets the root's visibility. CreateFromTemplate
 * makes the units themselves.
 */
#include "promotion/views/promot_item.h"

#include "engine/core/time.h"
#include "promotion/views/promot_offer_wall_list.h"
#include "promotion/views/promot_repick_timer.h"

namespace PromotSystem {

ENGINE_REGISTER_COMPONENT(PromotItem, "PromotSystem.PromotItem", engine::Component, ENGINE_METHOD(PromotItem, Close))

void PromotItem::VisitFields(engine::FieldVisitor& v) {
    v.Field("isOfferWallRewardItem", isOfferWallRewardItem);
    v.Field("itemRoot", itemRoot);
    v.Field("updateTimeInterval", updateTimeInterval);
    v.Field("detailItem", detailItem);
    v.Field("additionDetailItems", additionDetailItems);
}

void PromotItem::Update() {
    if (RepickDue(waitToShow, updateTimeLeft, updateTimeInterval)) CheckInfoState();
}

void PromotItem::CheckInfoState() {
    const bool ready = IsPromotInfoReady();
    if (ready) {
        const PromotResponseGameInfoAndResource* current = detailItem && detailItem->info() ? &*detailItem->info() : nullptr;
        std::optional<PromotResponseGameInfoAndResource> info = GetPromotInfo(current);
        // Two picks are the same when their ids match or when both are absent. With game "a"
        // showing, another "a" leaves the rows and their impression timers alone, while "b" or no
        // pick redraws them.
        const bool same = (info && current) ? info->game_id == current->game_id : (!info && !current);
        // OnDisable sets the force flag, so a unit shown again refills its rows and restarts the
        // impression even for an unchanged game.
        if (!same || ignoreCheckSameInfo) {
            DisplayInfo(info ? &*info : nullptr);
            ignoreCheckSameInfo = false;
        }
        waitToShow = false;
    } else {
        waitToShow = true;
        // Clearing also drops the current record, so the next ready game counts as new.
        DisplayInfo(nullptr);
    }
    updateTimeLeft = updateTimeInterval;
    if (itemRoot && itemRoot->activeSelf() != ready) itemRoot->SetActive(ready);
}

void PromotItem::DisplayInfo(const PromotResponseGameInfoAndResource* info) {
    if (!detailItem) {
        // The missing main row is only logged; the additional rows are still filled.
        PromotDebug::LogError(name() + ": no detailItem; the unit shows nothing");
    } else {
        DisplayInfo(detailItem.Get(), info);
    }
    for (auto& row : additionDetailItems)
        if (row) DisplayInfo(row.Get(), info);
}

void PromotItem::DisplayInfo(PromotDetailFillItem* row, const PromotResponseGameInfoAndResource* info) {
    if (!row) return;
    if (!info) {
        row->ClearInfo();
        return;
    }
    row->FillInfo(*info);
    // Comes after the fill, so that the impression timer restarts for the game now in the row.
    row->SendDisplayedPromotEvent(true);
}

void PromotItem::SetOfferWallRewardItemFlag() {
    PromotOfferWallList::SetOfferWallRewardItemFlag(detailItem.Get(), isOfferWallRewardItem);
    PromotOfferWallList::SetOfferWallRewardItemFlag(&additionDetailItems, isOfferWallRewardItem);
}

engine::GameObject* PromotItem::CreateFromTemplate(const std::string& className, const engine::ComponentType& type) {
    if (!engine::Resources::Exists(className)) {
        PromotDebug::LogError("Can't find target item:(" + className + "). (no template object of that name)");
        return nullptr;
    }
    auto original = engine::Resources::Load(className);
    engine::GameObject* copy = original ? engine::Instantiate(*original) : nullptr;
    if (!copy) return nullptr;  // Load or Instantiate has said why
    if (!copy->GetComponent(type)) {
        PromotDebug::LogError("Can't find target item:(" + className + "). (the template object has no " + className + ")");
        // The rejected copy is destroyed at once, before it is marked to survive scene loads.
        engine::DestroyImmediate(copy);
        return nullptr;
    }
    copy->SetName(className);
    engine::DontDestroyOnLoad(copy);
    return copy;
}

}  // namespace PromotSystem
