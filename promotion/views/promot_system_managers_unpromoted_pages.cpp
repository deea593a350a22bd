// After the game list: the unpromoted pages, installed promoted games replaced from them, games
// installed during the run culled, and the scroll lists' requests answered.

#include <algorithm>
#include <exception>

#include "engine/core/format.h"
#include "engine/scene/scene_manager.h"
#include "promotion/net/server_connector.h"
#include "promotion/views/promot_offer_wall_list.h"
#include "promotion/views/promot_system_managers.h"

namespace PromotSystem {
namespace {
using Games = std::vector<PromotResponseGameInfoAndResource>;

const char* TrueFalse(bool on) { return on ? "True" : "False"; }

bool Contains(const std::vector<std::string>& ids, const std::string& id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}
}  // namespace

void PromotSystemManagers::RequestUnPromotListFromServer() {
    PromotDebug::Log("RequestUnPromotListFromServer : target Page " + std::to_string(unPromotGamesCurrentPage));
    if (!enablePromot()) {
        OnUnPromotListFail(PromotDebug::HasDisablePromot);
        return;
    }
    if (HasReachUnPromotListEnd()) {
        OnUnPromotListFail(PromotDebug::HasReachTheEnd);
        return;
    }
    const int page = unPromotGamesCurrentPage;
    engine::Handle<PromotSystemManagers> self(this);
    StartCoroutine(ServerConnector::RequestUnPromotGameList(
        bundle(), ResolvedPlatform(), page,
        [self, page](PromotResponseBodyUnPromotGames& reply) {
            if (self) self->OnUnPromotList(reply, page);
        },
        [self](const std::string& text) {
            if (self) self->OnUnPromotListFail(text);
        },
        unPromotResourceTypes));
}

void PromotSystemManagers::OnUnPromotListFail(const std::string& text) {
    PromotDebug::LogError("RequestUnPromotListFail:" + text);
    // No replacement comes from this page: the promoted lists are final for now.
    CheckPromotGameInfosCallbacks();
    CheckUnPromotGameInfosCallbacks();
}

void PromotSystemManagers::OnUnPromotList(PromotResponseBodyUnPromotGames& reply, int page) {
    Games pageGames = reply.games;
    PromotDebug::Log("GetUnPromotListSuccess:" + reply.ResponeState() + ", current page :" + std::to_string(page) +
                     ", game Count :" + std::to_string(pageGames.size()));
    if (pageGames.empty()) {
        PromotDebug::Log("RequestUnPromotListSuccess Reach End page :" + std::to_string(page));
        unPromotGamesCurrentPage = -1;
        CheckPromotGameInfosCallbacks();
    } else {
        ++unPromotGamesCurrentPage;
        if (unPromotGamesPageElementCount <= 0) unPromotGamesPageElementCount = static_cast<int>(pageGames.size());
        std::erase_if(pageGames, [this](const PromotResponseGameInfoAndResource& game) {
            return !HasEveryResourceType(game, unPromotResourceTypes);
        });
        if (cullInstalledGames())
            std::erase_if(pageGames, [this](const PromotResponseGameInfoAndResource& game) { return IsInstalled(game); });
        Games additions = TakeReplacementGames(pageGames);
        if (!additions.empty()) {
            RequestAdditionResourceFromServer(additions);
        } else {
            CheckPromotGameInfosCallbacks();
        }
    }
    const bool nothingLeft = pageGames.empty();
    unPromotGames.insert(unPromotGames.end(), pageGames.begin(), pageGames.end());
    CheckUnPromotGameInfosCallbacks();
    PromotOfferWallList::CheckUpdateErrorRewardValue();
    if (nothingLeft || !cacheGetUnPromotGameInfosCallbacks.empty()) RequestUnPromotListFromServer();
}

Games PromotSystemManagers::TakeReplacementGames(Games& page) {
    Games additions;
    if (!cullInstalledGames() || promotGames_Addition.size() >= promotGames_Installed.size() || page.empty()) return additions;
    Games kept;
    for (auto& game : page) {
        if (promotGames_Addition.size() >= promotGames_Installed.size() || IsInstalled(game)) {
            kept.push_back(std::move(game));
            continue;
        }
        // Position k of the additions stands for position k of the installed games.
        PromotDebug::Log("Replace Promot Target :" + promotGames_Installed[promotGames_Addition.size()].ToString() +
                         " with :" + game.ToString());
        promotGames_Addition.push_back(game);
        additions.push_back(std::move(game));
    }
    page = std::move(kept);
    return additions;
}

void PromotSystemManagers::RequestAdditionResourceFromServer(const Games& additions) {
    PromotDebug::Log("RequestAdditionResourceFromServer:");
    std::vector<std::string> requested;
    for (const auto& game : additions) requested.push_back(game.game_id);
    if (!enablePromot()) {
        OnAdditionResourceFail(PromotDebug::HasDisablePromot, requested);
        return;
    }
    std::vector<PromotRequestBodyGameIDResourceType> gameIds;
    for (const auto& game : additions) gameIds.emplace_back(game.game_id, promotListResourceTypes);
    engine::Handle<PromotSystemManagers> self(this);
    StartCoroutine(ServerConnector::RequestGamePromotResources(
        [self, requested](PromotResponseBodyPromotResources& reply) {
            if (self) self->OnAdditionResource(reply, requested);
        },
        [self, requested](const std::string& text) {
            if (self) self->OnAdditionResourceFail(text, requested);
        },
        std::move(gameIds)));
}

void PromotSystemManagers::OnAdditionResource(PromotResponseBodyPromotResources& reply, const std::vector<std::string>& requested) {
    PromotDebug::Log("RequestAdditionResourceSuccess: result count " + std::to_string(reply.results.size()) +
                     " old Promot Game Count " + std::to_string(promotGames.size()));
    std::vector<std::string> unanswered = requested;
    for (const auto& result : reply.results) {
        const int index = FindGameInfoListIndex(promotGames_Addition, result.game_id);
        if (index < 0) {
            PromotDebug::LogError("Unknown Addition Game Id:" + result.game_id);
            continue;
        }
        std::erase(unanswered, result.game_id);
        const auto at = static_cast<std::size_t>(index);
        PromotResponseGameInfoAndResource game = promotGames_Addition[at];
        const bool hasInstalled = at < promotGames_Installed.size();
        const std::string installedText = hasInstalled ? promotGames_Installed[at].ToString() : std::string("none");
        const bool complete = std::all_of(promotListReplaceRequireResourceTypes.begin(), promotListReplaceRequireResourceTypes.end(),
                                          [&](PromotResourceType type) { return result.GetResource(type, false) != nullptr; });
        if (complete) {
            game.resources = result.resources;
            promotGames.push_back(game);
            PromotDebug::Log("Replace Promot Success :" + installedText + " with :" + game.ToString());
        } else {
            PromotDebug::LogError("Replace Promot Fail, Un Contain Promot Resource Type return back to unPromot " + game.name);
            unPromotGames.push_back(game);
        }
        promotGames_Addition.erase(promotGames_Addition.begin() + index);
        if (hasInstalled) promotGames_Installed.erase(promotGames_Installed.begin() + index);
    }
    // A game the reply left out would otherwise wait in the additions for good.
    std::erase_if(unanswered, [this](const std::string& id) { return FindGameInfoListIndex(promotGames_Addition, id) < 0; });
    if (!unanswered.empty()) {
        PromotDebug::LogWarning("RequestAdditionResourceSuccess: " + std::to_string(unanswered.size()) +
                                " game(s) without resources return back to unPromot");
        ReturnAdditionsToUnPromot(unanswered);
    }
    FreshResourceReadyGameList(true);
    CheckPromotGameInfosCallbacks();
    CheckUnPromotGameInfosCallbacks();
}

void PromotSystemManagers::OnAdditionResourceFail(const std::string& text, const std::vector<std::string>& requested) {
    PromotDebug::LogError("RequestAdditionResourceFail:" + text);
    ReturnAdditionsToUnPromot(requested);
    CheckPromotGameInfosCallbacks();
    CheckUnPromotGameInfosCallbacks();
}

void PromotSystemManagers::ReturnAdditionsToUnPromot(const std::vector<std::string>& gameIds) {
    // Back to the front in their order; the installed games stay, for a later page to pair.
    Games back;
    std::erase_if(promotGames_Addition, [&](PromotResponseGameInfoAndResource& game) {
        if (!Contains(gameIds, game.game_id)) return false;
        back.push_back(std::move(game));
        return true;
    });
    unPromotGames.insert(unPromotGames.begin(), back.begin(), back.end());
}

void PromotSystemManagers::CheckAndRemoveInstallGames() {
    nowLoadScene = engine::SceneManager::GetActiveScene().name;
    CullInstallBroadcastGame();
    if (!cullInstalledGames()) return;
    if (!enablePromot() || promotGames.empty()) {
        PromotDebug::Log(std::string("CheckAndRemoveInstallGameCount :  enablePromot -> ") + TrueFalse(enablePromot()) +
                         " -> promotGames count -> " + std::to_string(promotGames.size()));
        return;
    }
    std::vector<std::string> installed;
    for (const auto& game : promotGames)
        if (IsInstalled(game)) installed.push_back(game.game_id);
    simulateInstallInEditor = false;
    PromotDebug::Log(engine::Format("CheckAndRemoveInstallGames : promotGames.count:({0}), target Remove Count:({1})",
                                    promotGames.size(), installed.size()));
    if (installed.empty()) return;
    std::vector<Games*> lists{&promotGames,
                              &promotBannerResourceReadyGames,
                              &promotInterstitialGames,
                              &promotInterstitialResourceReadyGames,
                              &promotFullScreenInterstitialGames,
                              &promotFullScreenInterstitialResourceReadyGames,
                              &promotVideoGames,
                              &promotVideoResourceReadyGames};
    for (auto& group : unSpeicalItemResourceReadyInfoList) lists.push_back(&group.resourceReadyGames);
    for (const auto& id : installed)
        for (Games* list : lists) RemoveInstallGameFromList(*list, id);
    if (promotGames.empty()) {
        PromotDebug::LogError("CheckAndRemoveInstallGames : Empty Game List -->  Init :");
        Init(false);
    }
}

void PromotSystemManagers::CullInstallBroadcastGame() {
    if (!cullInstalledGames()) return;
    std::erase_if(promotBroadcasts_.result, [this](const PromotResponseBroadcastInfo& broadcast) {
        if (!broadcast.type_bool() || !broadcast.hasGame || !IsInstalled(broadcast.game)) return false;
        PromotDebug::LogWarning("Cull installed Broadcast Game " + broadcast.game.ToString());
        return true;
    });
}

void PromotSystemManagers::RemoveInstallGameFromList(Games& list, const std::string& gameId) {
    std::erase_if(list, [&](const PromotResponseGameInfoAndResource& game) { return game.game_id == gameId; });
}

bool PromotSystemManagers::CheckAllowOfferWallButton() {
    const bool offerWallOn = enablePromot() && PromotResponseBodyPromotFlag::ReadSwitch(promotFlag.enable_offerwall, true);
    if (offerWallOn && !promotGames.empty() &&
        (!cullEmptyOfferWallReward() || std::any_of(promotGames.begin(), promotGames.end(), [](const auto& game) {
             return PromotOfferWallList::CheckAllowOfferWall(game);
         })))
        return true;
    return PromotOfferWallList::CheckNeedClaimReward(true);
}

GetGameInfoRequest PromotSystemManagers::GetPromotGameInfos(engine::GameObject* item, GetGameInfoRequest::Callback callback) {
    GetGameInfoRequest request(engine::Handle<engine::GameObject>(item), std::move(callback));
    cacheGetPromotGameInfosCallbacks.push_back(request);
    CheckPromotGameInfosCallbacks();
    return request;
}

GetGameInfoRequest PromotSystemManagers::GetUnPromotGameInfos(engine::GameObject* item, GetGameInfoRequest::Callback callback,
                                                              int startIndex) {
    GetGameInfoRequest request(engine::Handle<engine::GameObject>(item), std::move(callback), std::max(startIndex, 0));
    cacheGetUnPromotGameInfosCallbacks.push_back(request);
    CheckUnPromotGameInfosCallbacks();
    // Until a page has been seen its size is unknown, so any request needs one.
    const bool needPage = unPromotGamesPageElementCount <= 0 ||
                          static_cast<int>(unPromotGames.size()) < unPromotGamesPageElementCount + request.targetIndex;
    if (!ServerConnector::inActioning() && needPage && !HasReachUnPromotListEnd()) RequestUnPromotListFromServer();
    return request;
}

bool PromotSystemManagers::NeedLoadMore(int currentCount, int targetIndex, int targetCount) const {
    return currentCount < targetIndex + targetCount && !HasReachUnPromotListEnd();
}

namespace {
// Drops requests whose object is gone and those 'answer' took; requests made by a callback
// meanwhile wait behind the others.
template <typename Answer>
void RunRequests(std::vector<GetGameInfoRequest>& list, Answer answer) {
    std::vector<GetGameInfoRequest> waiting;
    waiting.swap(list);
    std::vector<GetGameInfoRequest> kept;
    for (auto& request : waiting) {
        if (!request.item) continue;
        if (!answer(request)) kept.push_back(std::move(request));
    }
    kept.insert(kept.end(), std::make_move_iterator(list.begin()), std::make_move_iterator(list.end()));
    list = std::move(kept);
}

void AnswerRequest(GetGameInfoRequest& request, const char* errorText, const std::vector<Games>& answers) {
    // Answered before the call, so a callback that asks again sees this one done.
    request.SetState(PromotResourceInfoLoaderState::Success);
    auto callback = std::move(request.callback);
    request.callback = nullptr;
    if (!callback) return;
    try {
        for (Games games : answers) callback(games);
    } catch (const std::exception& e) {
        PromotDebug::LogError(std::string(errorText) + e.what());
    } catch (...) {
        PromotDebug::LogError(std::string(errorText) + "unknown exception");
    }
}
}  // namespace

void PromotSystemManagers::CheckPromotGameInfosCallbacks() {
    if (promotGames.empty()) return;
    RunRequests(cacheGetPromotGameInfosCallbacks, [this](GetGameInfoRequest& request) {
        if (promotGames.empty()) return false;
        AnswerRequest(request, "Invoke PromotGameInfosCallback Error:", {promotGames});
        return true;
    });
}

void PromotSystemManagers::CheckUnPromotGameInfosCallbacks() {
    if (unPromotGames.empty() && !HasReachUnPromotListEnd()) return;
    RunRequests(cacheGetUnPromotGameInfosCallbacks, [this](GetGameInfoRequest& request) { return TryAnswerUnPromotRequest(request); });
}

bool PromotSystemManagers::TryAnswerUnPromotRequest(GetGameInfoRequest& request) {
    const std::size_t count = unPromotGames.size();
    const std::size_t start = static_cast<std::size_t>(std::max(request.targetIndex, 0));
    const bool atEnd = HasReachUnPromotListEnd();
    const bool sizeKnown = unPromotGamesPageElementCount > 0;
    const std::size_t pageSize = sizeKnown ? static_cast<std::size_t>(unPromotGamesPageElementCount) : 0;
    // After the last page every request is answered, even before any page had games.
    if (!atEnd && !(sizeKnown && count >= start + pageSize)) return false;
    const std::size_t from = std::min(start, count);
    const std::size_t to = sizeKnown ? std::min(count, from + pageSize) : count;
    std::vector<Games> answers{Games(unPromotGames.begin() + static_cast<std::ptrdiff_t>(from),
                                     unPromotGames.begin() + static_cast<std::ptrdiff_t>(to))};
    // The end mark: one more call with no games once the copy reached the end.
    if (atEnd && to == count) answers.emplace_back();
    AnswerRequest(request, "Invoke UnPromotGameInfosCallBack Error:", answers);
    return true;
}

}  // namespace PromotSystem
