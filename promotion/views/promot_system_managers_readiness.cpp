// Which game each display unit may show: candidates whose resources are loaded, the first few
// downloaded ahead, and a random pick that avoids the game shown last.

#include <algorithm>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "promotion/views/promot_system_managers.h"

namespace PromotSystem {

// Chooses the game a display unit shows. GetPromotInfo has CheckResourceReady refill the unit's
// ready list from its full list, then GetRandomGamsInfo draws one; the readiness queries take the
// same path when a ready list is empty, so asking can also start loading.
// FreshResourceReadyGameList repeats those queries after resource types have been reported as
// changed. Callers with their own set of types get a ready list per set, and broadcasts are chosen
// in turn instead of at random.
void PromotSystemManagers::CheckResourceReady(std::vector<PromotResponseGameInfoAndResource>& readyGames,
                                              const std::vector<PromotResponseGameInfoAndResource>& allGames,
                                              int limitPreLoadCount, const std::vector<PromotResourceType>& resourceTypes) {
    // Equal sizes are taken to mean that all games are ready, which saves the scan. This holds
    // only while readyGames was filled from this same allGames.
    if (readyGames.size() == allGames.size()) return;
    readyGames.clear();
    for (std::size_t i = 0; i < allGames.size(); ++i) {
        // A negative limit forces loading for the whole list. With a limit of 2 and five games,
        // games 0 and 1 are forced, and 2 to 4 still join the ready list if their resources are
        // already there.
        const bool forceLoad = limitPreLoadCount < 0 || static_cast<int>(i) < limitPreLoadCount;
        if (IsResourceReady(forceLoad, allGames[i], resourceTypes)) readyGames.push_back(allGames[i]);
    }
}

std::optional<PromotResponseGameInfoAndResource> PromotSystemManagers::GetRandomGamsInfo(
    const std::vector<PromotResponseGameInfoAndResource>& games, const PromotResponseGameInfo* cullItem) {
    if (games.empty()) return std::nullopt;
    // A lone game is returned even if it is the one to avoid: repeating it is preferred to showing
    // nothing.
    if (games.size() == 1) return games.front();
    std::vector<const PromotResponseGameInfoAndResource*> pool;
    bool culled = false;
    for (const auto& game : games) {
        // At most one entry is left out. From A, B, A with A shown last, the pool is B, A. With
        // two or more games the pool therefore cannot be empty, which the modulo below relies on.
        if (!culled && cullItem && !cullItem->game_id.empty() && game.game_id == cullItem->game_id) {
            culled = true;
            continue;
        }
        pool.push_back(&game);
    }
    const int size = static_cast<int>(pool.size());
    // The remainder keeps the index inside the pool whatever the draw: with 3 games, a draw of 200
    // gives index 2.
    return *pool[static_cast<std::size_t>(engine::Random::Range(0, 100 * size) % size)];
}

std::optional<PromotResponseGameInfoAndResource> PromotSystemManagers::GetPromotInfo(
    bool requireReady, const PromotResponseGameInfo* cullItem, int limitPreLoadCount,
    const std::vector<PromotResponseGameInfoAndResource>& allGames, std::vector<PromotResponseGameInfoAndResource>& readyGames,
    const std::vector<PromotResourceType>& resourceTypes) {
    CheckResourceReady(readyGames, allGames, limitPreLoadCount, resourceTypes);
    // Without requireReady, an empty ready list falls back to all games, so the result may still
    // lack its resources. With requireReady the same case yields nothing.
    return GetRandomGamsInfo(requireReady || !readyGames.empty() ? readyGames : allGames, cullItem);
}

std::optional<PromotResponseGameInfoAndResource> PromotSystemManagers::GetPromotBannerInfo(bool requireReady,
                                                                                          const PromotResponseGameInfo* cullItem) {
    // The limit of -1 forces loading for each banner game, whereas the other units stop at
    // preLoadPromotInterstitialResourceCount.
    return GetPromotInfo(requireReady, cullItem, -1, promotGames, promotBannerResourceReadyGames, promotBannerResourceTypes);
}
std::optional<PromotResponseGameInfoAndResource> PromotSystemManagers::GetPromotInterstitialInfo(
    bool requireReady, const PromotResponseGameInfo* cullItem) {
    return GetPromotInfo(requireReady, cullItem, preLoadPromotInterstitialResourceCount, promotInterstitialGames,
                         promotInterstitialResourceReadyGames, promotInterstitialResourceTypes);
}
std::optional<PromotResponseGameInfoAndResource> PromotSystemManagers::GetPromotFullScreenInterstitialInfo(
    bool requireReady, const PromotResponseGameInfo* cullItem) {
    return GetPromotInfo(requireReady, cullItem, preLoadPromotInterstitialResourceCount, promotFullScreenInterstitialGames,
                         promotFullScreenInterstitialResourceReadyGames, promotFullScreenInterstitialResourceTypes);
}
std::optional<PromotResponseGameInfoAndResource> PromotSystemManagers::GetPromotVideoInfo(const PromotResponseGameInfo* cullItem) {
    // Video always requires readiness, so there is no fallback to a game whose video is not
    // loaded.
    return GetPromotInfo(true, cullItem, preLoadPromotInterstitialResourceCount, promotVideoGames, promotVideoResourceReadyGames,
                         promotVideoResourceTypes);
}

// enablePromot() is tested first, so with promotion off no scan runs and no loading starts. A
// non-empty ready list answers at once without a rescan. The three queries below work alike.
bool PromotSystemManagers::IsPromotBannerReady() {
    return enablePromot() && (!promotBannerResourceReadyGames.empty() || GetPromotBannerInfo(true, nullptr));
}
bool PromotSystemManagers::IsPromotInterstitialReady() {
    return enablePromot() && (!promotInterstitialResourceReadyGames.empty() || GetPromotInterstitialInfo(true, nullptr));
}
bool PromotSystemManagers::IsPromotFullScreenInterstitialReady() {
    return enablePromot() &&
           (!promotFullScreenInterstitialResourceReadyGames.empty() || GetPromotFullScreenInterstitialInfo(true, nullptr));
}
bool PromotSystemManagers::IsPromotVideoReady() {
    return enablePromot() && (!promotVideoResourceReadyGames.empty() || GetPromotVideoInfo(nullptr));
}

}  // namespace PromotSystem

namespace PromotSystem {

void PromotSystemManagers::FreshResourceReadyGameList(bool forceFresh) {
    // A unit is due if it uses at least one of the types waiting in requireAutoFreshResourceTypes,
    // or always when forced.
    auto due = [&](const std::vector<PromotResourceType>& types) {
        if (forceFresh) return true;
        return std::any_of(types.begin(), types.end(), [&](PromotResourceType type) {
            return std::find(requireAutoFreshResourceTypes.begin(), requireAutoFreshResourceTypes.end(), type) !=
                   requireAutoFreshResourceTypes.end();
        });
    };
    // The results are ignored; the calls are made for the scan they run while a ready list is
    // still empty.
    if (due(promotBannerResourceTypes)) IsPromotBannerReady();
    if (due(promotInterstitialResourceTypes)) IsPromotInterstitialReady();
    if (due(promotFullScreenInterstitialResourceTypes)) IsPromotFullScreenInterstitialReady();
    if (due(promotVideoResourceTypes)) IsPromotVideoReady();
    // Must come last, since due reads this list for each of the four units.
    requireAutoFreshResourceTypes.clear();
}

// The countdown runs only while types are waiting. With 0.5 seconds left and frames of 0.2 it goes
// 0.3, 0.1, -0.1 and fires on the third frame; the interval then starts anew, so changes arriving
// in between are handled together.
void PromotSystemManagers::CheckAutoFreshResourceReadyGameList() {
    if (requireAutoFreshResourceTypes.empty()) return;
    if (autoFreshResourceTypeTimeLeft > 0) autoFreshResourceTypeTimeLeft -= engine::Time::unscaledDeltaTime();
    if (autoFreshResourceTypeTimeLeft > 0) return;
    autoFreshResourceTypeTimeLeft = autoFreshResourceTypeTimeInterval;
    FreshResourceReadyGameList(false);
}

}  // namespace PromotSystem

namespace PromotSystem {

std::optional<PromotResponseBroadcastInfo> PromotSystemManagers::GetPromotBroadcastInfo(
    const PromotResponseBroadcastInfo* preShowItem, const std::vector<PromotBroadcastType>* displayTypes) {
    if (!promotBroadcasts_.ExplainedValueFlag()) return std::nullopt;
    // Holds pointers into promotBroadcasts_.result, so that list must stay unchanged until the
    // chosen entry has been copied out.
    std::vector<const PromotResponseBroadcastInfo*> ready;
    for (const auto& broadcast : promotBroadcasts_.result) {
        const PromotBroadcastType kind = broadcast.CheckBroadcastType();
        // A null displayTypes accepts every kind.
        if (displayTypes && !PromotResponseBroadcastInfo::CheckContainInDisplayTypes(*displayTypes, kind)) continue;
        // Media alone is shown only once its picture, or failing that its video, is in hand.
        if (kind == PromotBroadcastType::MediaOnly && !IsResourceReady(true, broadcast.imageResourceInfo()) &&
            !IsResourceReady(true, broadcast.videoResourceInfo()))
            continue;
        ready.push_back(&broadcast);
    }
    if (ready.empty()) return std::nullopt;
    if (ready.size() == 1 || !preShowItem) return *ready.front();
    // Takes the entry after the one shown before and wraps round: of a, b, c, after c comes index
    // (2 + 1) % 3 = 0, which is a. If the previous one is no longer ready, the first is taken.
    for (std::size_t i = 0; i < ready.size(); ++i)
        if (ready[i]->id == preShowItem->id) return *ready[(i + 1) % ready.size()];
    return *ready.front();
}

}  // namespace PromotSystem

namespace PromotSystem {

// The comparison depends on order, so both sides have to be sorted, as
// ChechAndGetPromotGameReadyInfo does.
bool PromotSystemManagers::CheckSameResourceTypesArray(const std::vector<PromotResourceType>& list,
                                                       const std::vector<PromotResourceType>& array) {
    return list == array;
}

PromotResourceReadyInfo* PromotSystemManagers::ChechAndGetPromotGameReadyInfo(std::vector<PromotResourceType>* resourceTypes) {
    if (!resourceTypes || resourceTypes->empty()) return nullptr;
    // Sorts the caller's own vector, so the same types in another order find the same group.
    // Duplicates are kept, and a set with a repeated type forms a group of its own.
    std::sort(resourceTypes->begin(), resourceTypes->end());
    for (auto& group : unSpeicalItemResourceReadyInfoList)
        if (CheckSameResourceTypesArray(group.resourceTypes, *resourceTypes)) return &group;
    unSpeicalItemResourceReadyInfoList.push_back({*resourceTypes, {}});
    return &unSpeicalItemResourceReadyInfoList.back();
}

std::optional<PromotResponseGameInfoAndResource> PromotSystemManagers::GetPromotResourceInfo(
    bool requireReady, std::vector<PromotResourceType>* resourceTypes, const PromotResponseGameInfo* cullItem) {
    // Null or empty types give no group and so no game. Otherwise the group's ready list is filled
    // from promotGames, like the banner's.
    PromotResourceReadyInfo* group = ChechAndGetPromotGameReadyInfo(resourceTypes);
    if (!group) return std::nullopt;
    return GetPromotInfo(requireReady, cullItem, preLoadPromotInterstitialResourceCount, promotGames, group->resourceReadyGames,
                         group->resourceTypes);
}

bool PromotSystemManagers::IsPromotResourceReady(std::vector<PromotResourceType>* resourceTypes) {
    if (!enablePromot()) return false;
    PromotResourceReadyInfo* group = ChechAndGetPromotGameReadyInfo(resourceTypes);
    return group && (!group->resourceReadyGames.empty() || GetPromotResourceInfo(true, resourceTypes, nullptr));
}

// Unlike the overload above, this one neither tests enablePromot() nor keeps a ready list. It
// stops at the game that reaches gameCount, so later games are not asked for. A gameCount of 0
// still needs one ready game.
bool PromotSystemManagers::IsPromotResourceReady(int gameCount, const std::vector<PromotResourceType>& resourceTypes) {
    int passed = 0;
    for (const auto& game : promotGames)
        if (IsResourceReady(true, game, resourceTypes) && ++passed >= gameCount) return true;
    return false;
}

}  // namespace PromotSystem
