/*
 * Fills the list with unpromoted games in steps: Init starts again from index 0, LoadNextPage
 * carries on behind the games already held, and AddInfos receives each answer.
 */
#include "promotion/views/promot_scroll_list_un_promot_games.h"

#include "promotion/views/promot_system_managers.h"

namespace PromotSystem {

ENGINE_REGISTER_COMPONENT(PromotScrollList_UnPromotGames, "PromotSystem.PromotScrollList_UnPromotGames",
                          PromotSystem::PromotScrollList)

void PromotScrollList_UnPromotGames::Init() {
    PromotScrollList::Init();
    if (request.InRequesting()) {
        PromotDebug::Log("In Requesting");
        return;
    }
    // Emptied only once no request is running, because the size of infos decides where
    // LoadNextPage goes on: 20 games held means asking from index 20.
    infos.clear();
    AskFrom(0);
}

void PromotScrollList_UnPromotGames::LoadNextPage() {
    if (!hasLoadAllContent) {
        if (request.InRequesting())
            PromotDebug::Log("In Requesting");
        else
            AskFrom(static_cast<int>(infos.size()));
    }
    UpdateScrollSizeState();
}

void PromotScrollList_UnPromotGames::AskFrom(int startIndex) {
    PromotSystemManagers* hub = PromotSystemManagers::Instance();
    Ask([&](Answer callback) { return hub->GetUnPromotGameInfos(gameObject(), std::move(callback), startIndex); },
        &PromotScrollList::AddInfos);
}

}  // namespace PromotSystem
