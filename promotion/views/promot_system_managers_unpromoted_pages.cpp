#include "promotion/views/promot_system_managers.h"

namespace PromotSystem {

GetGameInfoRequest PromotSystemManagers::GetPromotGameInfos(
    engine::GameObject* item, std::function<void(std::vector<PromotResponseGameInfoAndResource>&)> callback) {
    return GetGameInfoRequest{engine::Handle<engine::GameObject>(item), std::move(callback)};
}

GetGameInfoRequest PromotSystemManagers::GetUnPromotGameInfos(
    engine::GameObject* item, std::function<void(std::vector<PromotResponseGameInfoAndResource>&)> callback, int startIndex) {
    return GetGameInfoRequest{engine::Handle<engine::GameObject>(item), std::move(callback), startIndex};
}

bool PromotSystemManagers::NeedLoadMore(int currentCount, int targetIndex, int targetCount) const {
    return currentCount < targetIndex + targetCount && !HasReachUnPromotListEnd();
}

void PromotSystemManagers::CheckAndRemoveInstallGames() {}
bool PromotSystemManagers::CheckAllowOfferWallButton() { return false; }

}  // namespace PromotSystem
