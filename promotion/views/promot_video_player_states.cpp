/*
 * Switches two opposing groups of components and objects with one flag: the available group
 * follows it and the unavailable group gets its inverse. Empty handles are skipped, and a member
 * already in the wanted state is left untouched, which keeps repeated calls with the same flag
 * cheap.
 */
#include "promotion/views/promot_video_player_states.h"

namespace PromotSystem {

ENGINE_REGISTER_COMPONENT(PromotVideoPlayerStates, "PromotVideoPlayerStates", engine::Component)

namespace {

void Enable(const std::vector<engine::Handle<engine::Component>>& behaviours, bool on) {
    for (const auto& behaviour : behaviours)
        if (behaviour && behaviour->enabled() != on) behaviour->SetEnabled(on);
}

void Show(const std::vector<engine::Handle<engine::GameObject>>& items, bool on) {
    for (const auto& item : items)
        if (item && item->activeSelf() != on) item->SetActive(on);
}

}  // namespace

void PromotVideoPlayerStates::SetTargetState(bool availableState) {
    Enable(availableBehaviours, availableState);
    // The inverse pass runs second, so a component listed in both groups ends up with the inverted
    // flag.
    Enable(unAvailableBehaviours, !availableState);
    Show(availableItems, availableState);
    Show(unAvailableItems, !availableState);
}

void PromotVideoPlayerStates::VisitFields(engine::FieldVisitor& v) {
    v.Field("availableBehaviours", availableBehaviours);
    v.Field("unAvailableBehaviours", unAvailableBehaviours);
    v.Field("availableItems", availableItems);
    v.Field("unAvailableItems", unAvailableItems);
}

}  // namespace PromotSystem
