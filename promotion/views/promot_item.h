#pragma once
// The base of the promotion display units: shows the hub's pick for its kind in its rows, polls
// every 30th frame while nothing is ready and re-picks on a real-time timer while showing. The
// statics make, show, hide and destroy a unit from the template named after its class.

#include <optional>
#include <string>
#include <vector>

#include "engine/core/core.h"
#include "engine/scene/resources.h"
#include "promotion/net/promot_debug.h"
#include "promotion/views/promot_detail_fill_item.h"

namespace PromotSystem {

class PromotItem : public engine::Component {
    ENGINE_COMPONENT(PromotItem)
public:
    bool ignoreCheckSameInfo = true;
    bool isOfferWallRewardItem = false;
    bool waitToShow = true;
    engine::Handle<engine::GameObject> itemRoot;
    float updateTimeInterval = 20;
    float updateTimeLeft = 0;
    engine::Handle<PromotDetailFillItem> detailItem;
    std::vector<engine::Handle<PromotDetailFillItem>> additionDetailItems;

    virtual bool IsPromotInfoReady() { return false; }
    virtual std::optional<PromotResponseGameInfoAndResource> GetPromotInfo(const PromotResponseGameInfo* /*cullItem*/) {
        return std::nullopt;
    }

    void CheckInfoState();
    void DisplayInfo(const PromotResponseGameInfoAndResource* info);
    void SetOfferWallRewardItemFlag();
    // For a close button in the unit's template: hides the unit as the hub's Hide does.
    void Close() { gameObject()->SetActive(false); }

    // Clears the row for none; otherwise fills it and restarts its impression report.
    static void DisplayInfo(PromotDetailFillItem* row, const PromotResponseGameInfoAndResource* info);

    // Makes 'item' from the template named after T's class when it is none (logged when the
    // template or its T is missing); shows its object when 'autoShow'.
    template <typename T>
    static T* CheckAndCreate(engine::Handle<T>& item, bool autoShow);
    template <typename T>
    static T* Display(engine::Handle<T>& item) {
        if (T* made = CheckAndCreate(item, true)) made->CheckInfoState();
        return item.Get();
    }
    template <typename T>
    static void Hide(const engine::Handle<T>& item) {
        if (item) item->gameObject()->SetActive(false);
    }
    template <typename T>
    static void Destroy(engine::Handle<T>& item) {
        if (item) engine::Destroy(item->gameObject());
        item = {};
    }

    void Start() override { SetOfferWallRewardItemFlag(); }
    void OnDisable() override { ignoreCheckSameInfo = true; }
    void Update() override;
    void VisitFields(engine::FieldVisitor& v) override;

private:
    // The template's copy kept across scene loads, or none after the logged reason.
    static engine::GameObject* CreateFromTemplate(const std::string& className, const engine::ComponentType& type);
};

template <typename T>
T* PromotItem::CheckAndCreate(engine::Handle<T>& item, bool autoShow) {
    if (!item) {
        if (engine::GameObject* copy = CreateFromTemplate(T::StaticType().shortName, T::StaticType()))
            item = engine::Handle<T>(copy->GetComponent<T>());
    }
    if (autoShow && item && !item->gameObject()->activeSelf()) item->gameObject()->SetActive(true);
    return item.Get();
}

}  // namespace PromotSystem
