#pragma once
// The decorations a video player switches with its availability: components enabled and objects
// shown while a video is set, and the reverse ones while none is.

#include <vector>

#include "engine/core/core.h"

namespace PromotSystem {

class PromotVideoPlayerStates : public engine::Component {
    ENGINE_COMPONENT(PromotVideoPlayerStates)
public:
    std::vector<engine::Handle<engine::Component>> availableBehaviours;
    std::vector<engine::Handle<engine::Component>> unAvailableBehaviours;
    std::vector<engine::Handle<engine::GameObject>> availableItems;
    std::vector<engine::Handle<engine::GameObject>> unAvailableItems;

    // Changes only what differs; entries that are gone are skipped.
    void SetTargetState(bool availableState);

    void VisitFields(engine::FieldVisitor& v) override;
};

}  // namespace PromotSystem
