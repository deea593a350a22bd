/*
 * Asks the hub for the promoted games once the base list has run its own Init. While an earlier
 * request is still running nothing new is asked; otherwise SetInfos receives the answer.
 */
#include "promotion/views/promot_scroll_list_promot_games.h"

#include "promotion/views/promot_system_managers.h"

namespace PromotSystem {

ENGINE_REGISTER_COMPONENT(PromotScrollList_PromotGames, "PromotSystem.PromotScrollList_PromotGames", PromotSystem::PromotScrollList)

void PromotScrollList_PromotGames::Init() {
    PromotScrollList::Init();
    if (request.InRequesting()) {
        PromotDebug::Log("In Requesting");
        return;
    }
    PromotSystemManagers* hub = PromotSystemManagers::Instance();
    Ask([&](Answer callback) { return hub->GetPromotGameInfos(gameObject(), std::move(callback)); }, &PromotScrollList::SetInfos);
}

}  // namespace PromotSystem
