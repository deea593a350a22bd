#pragma once
// The menu button of the offer wall: shown only while the wall may be opened (its slot then takes
// no room in the layout), with one look for a waiting reward and another otherwise.

#include <vector>

#include "engine/core/core.h"
#include "engine/ui/layout_element.h"

namespace PromotSystem {

class PromotOfferWallButton : public engine::Component {
    ENGINE_COMPONENT(PromotOfferWallButton)
public:
    bool offerWallFlag = false;
    bool waitCliamStateFlag = true;
    engine::Handle<engine::GameObject> childRootItem;
    engine::Handle<engine::LayoutElement> rootLayoutElement;
    std::vector<engine::Handle<engine::GameObject>> waitCliamRewardStateItems;
    std::vector<engine::Handle<engine::GameObject>> notWaitClaimRewardStateItems;

    void CheckButtonState();
    void SetButtonState();
    void ShowOfferWall();
    void TryClaimOfferWallReward();

    void Awake() override { CheckButtonState(); }
    void Update() override { CheckButtonState(); }
    void VisitFields(engine::FieldVisitor& v) override;
};

}  // namespace PromotSystem
