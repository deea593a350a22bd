/*
 * Ties one unlock panel to a list of items. Start hooks UnlockAllSuccess to the panel's success
 * callback; that unlocks the items through SetItemUnlock and ends, as SetDatas does, in
 * FreshState, which shows or hides the object from the items' lock state. The item type must offer
 * isunlcok() and SetIsunlcok().
 */
#pragma once
// The unlock-all offer: visible while any item of its list is locked; its own unlock panel unlocks
// every item at once. Generic over the item type; a concrete offer registers the component.

#include <vector>

#include "engine/core/core.h"
#include "menus/unlock_type_panel.h"
#include "services/analytics_event.h"

template <typename T>
class UnlockAllItems_Base : public AnalyticsEvent {
public:
    bool showDebugLog = false;
    engine::Handle<UnlockTypePanel> unlockTypePanel;
    std::vector<engine::Handle<T>> allDatas;

    void SetDatas(std::vector<engine::Handle<T>> list) {
        allDatas = std::move(list);
        FreshState();
    }
    void FreshState() {
        bool show = IsInShowCondition();
        if (showDebugLog) engine::Log::Info(name() + ": unlock-all offer " + (show ? "shown" : "hidden"));
        UnlockTypePanel::ToggleOjectActive(gameObject(), show);
    }
    static bool HasLockItems(const std::vector<engine::Handle<T>>& items) {
        // Empty handles are skipped, and an empty list returns false, which hides the offer.
        for (const auto& item : items)
            if (item && !item->isunlcok()) return true;
        return false;
    }

    virtual void UnlockAllSuccess() {
        if (showDebugLog) engine::Log::Info(name() + ": unlock all success");
        for (const auto& item : allDatas)
            if (item) SetItemUnlock(*item);
        FreshState();
    }
    virtual void SetItemUnlock(T& data) { data.SetIsunlcok(true); }
    virtual bool IsInShowCondition() { return HasLockItems(allDatas); }

    void Start() override {
        UnlockTypePanel* panel = unlockTypePanel.Get();
        if (!panel) {
            engine::Log::Error(name() + ": the unlock-all offer has no unlock panel");
            return;
        }
        panel->UpdatePriceTexts();
        panel->SetUnlockAnalyticsAction(analyticsKeyWord);
        // Replaces any callback the panel held; it captures this component, so it must not run
        // after the component is gone.
        panel->SetUnlockSuccessCallback([this] { UnlockAllSuccess(); });
    }
    void VisitFields(engine::FieldVisitor& v) override {
        AnalyticsEvent::VisitFields(v);
        v.Field("showDebugLog", showDebugLog);
        v.Field("unlockTypePanel", unlockTypePanel);
        v.Field("allDatas", allDatas);
    }
};

template <typename T>
class UnlockAllItems_LimitGood : public UnlockAllItems_Base<T> {
public:
    // The qualified name calls the base version; without it the override would call itself.
    void SetItemUnlock(T& data) override { UnlockAllItems_Base<T>::SetItemUnlock(data); }
};
