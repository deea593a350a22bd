// The hub's start-up: the switches, the start and install events, the game list and the broadcasts.

#include <algorithm>

#include "promotion/data/promot_cache.h"
#include "promotion/data/promot_platform.h"
#include "promotion/data/promot_player_prefs.h"
#include "promotion/net/server_connector.h"
#include "promotion/net/server_settings.h"
#include "promotion/views/promot_system_managers.h"

namespace PromotSystem {
namespace {
const char* TrueFalse(bool on) { return on ? "True" : "False"; }
}  // namespace

void PromotSystemManagers::Init(bool forceClearAll) {
    StopAllCoroutines();
    if (forceClearAll) PromotCache::ClaimCachesDirFiles(maxVideoCacheResourceCount, maxImageCacheResourceCount);
    PromotPlatform::ClearCacheInstalledInfos();
    requireAutoFreshResourceTypes.clear();
    autoFreshResourceTypeTimeLeft = autoFreshResourceTypeTimeInterval;
    DestroyDisplayUnits();
    retryActionRecord.clear();
    if (forceClearAll) {
        promotFlag = PromotResponseBodyPromotFlag();
        hasRetryRequestPromotFlag = false;
    }
    hasRetryRequestPromotList = false;
    promotGamesInfo = PromotResponseBodyOnPromotGames();
    for (auto* list : {&promotGames, &promotBannerResourceReadyGames, &promotInterstitialResourceReadyGames,
                       &promotFullScreenInterstitialResourceReadyGames, &promotVideoResourceReadyGames,
                       &promotInterstitialGames, &promotFullScreenInterstitialGames, &promotVideoGames,
                       &promotGames_Installed, &promotGames_Addition, &unPromotGames})
        list->clear();
    for (auto& group : unSpeicalItemResourceReadyInfoList) group.resourceReadyGames.clear();
    unPromotGamesCurrentPage = 1;
    unPromotGamesPageElementCount = -1;
    if (forceClearAll) promotBroadcasts_ = PromotResponseBodyGameBroadcasts();
    inRequestingInfoLoaderList.clear();
    waitingInfoLoaderList.clear();
    expiresUrlInfoLoaderList.clear();
    if (forceClearAll) {
        items.clear();
    } else {
        for (auto& group : items)
            std::erase_if(group.loaders, [](const PromotResourceInfoLoader& loader) {
                return loader.state != PromotResourceInfoLoaderState::Success;
            });
    }
    lockBannerItems.clear();
    isBannerWantShowNow = false;
    preBannerShowOptions = PromotBannerShowOptions();
    nextSendClickEventTime = nextSendDisplayEventTime = 0;
    currentClickEventIds.clear();
    inSendingClickEventIds.clear();
    currentDisplayedEventIds.clear();
    inSendingDisplayedEventIds.clear();
    ClearInFlightRecords();
    cacheGetPromotGameInfosCallbacks.clear();
    cacheGetUnPromotGameInfosCallbacks.clear();
    if (forceClearAll) {
        RequestPromotFlagFromServer();
    } else {
        RequestPromotListFromServer();
        RequestPromotBroadcastsFromServer();
    }
}

void PromotSystemManagers::RequestPromotFlagFromServer() {
    PromotDebug::Log("RequestPromotFlagFromServer:");
    // A build without a server is set up that way on purpose: promotion just stays off.
    if (const ServerSettings& settings = ServerSettings::Current(); !settings.usable()) {
        PromotDebug::LogWarning("RequestPromotFlagFromServer: " + settings.problem + "; promotion stays off");
        return;
    }
    engine::Handle<PromotSystemManagers> self(this);
    StartCoroutine(ServerConnector::RequestGamePromotFlag(
        bundle(), ResolvedPlatform(),
        [self](PromotResponseBodyPromotFlag& reply) {
            if (self) self->OnPromotFlag(reply);
        },
        [self](const std::string& text) {
            if (self) self->OnPromotFlagFail(text);
        }));
}

void PromotSystemManagers::OnPromotFlag(PromotResponseBodyPromotFlag& reply) {
    PromotDebug::Log("RequestPromotFlagSuccess:" + reply.ResponeState());
    promotFlag = reply;
    SendGameStartEventToServer();
    SendGameInstalledEventToServer();
    RequestPromotListFromServer();
    RequestPromotBroadcastsFromServer();
}

void PromotSystemManagers::OnPromotFlagFail(const std::string& text) {
    PromotDebug::LogError("RequestPromotFlagFail:" + text);
    if (hasRetryRequestPromotFlag) return;
    hasRetryRequestPromotFlag = true;
    // A refused signature or key fails the same way again.
    if (text.find("code") != std::string::npos && text.find("2001") != std::string::npos) return;
    PromotDebug::Log("Retry RequestPromotFlagFromServer");
    RequestPromotFlagFromServer();
}

void PromotSystemManagers::SendGameStartEventToServer() {
    PromotDebug::Log("SendGameStartEventToServer:");
    StartCoroutine(ServerConnector::SendGameStartEvent(
        bundle(), ResolvedPlatform(),
        [](PromotResponseBodyBaseMessage& reply) { PromotDebug::Log("SendGameStartEventSuccess:" + reply.ResponeState()); },
        [](const std::string& text) { PromotDebug::LogError("SendGameStartEventFail:" + text); }));
}

void PromotSystemManagers::SendGameInstalledEventToServer() {
    PromotDebug::Log(std::string("SendGameInstalledEventToServer. hasSetCountryAndLang(") + TrueFalse(hasSetCountryAndLang) +
                     "). ");
    if (!hasSetCountryAndLang) {
        PromotDebug::LogError(
            "Require  Call  SetCountryAndLang Method to set require infos. before call SendGameInstalledEventToServer");
        return;
    }
    const bool sent = PromotPlayerPrefs::hasSendInstalledEvent();
    PromotDebug::Log(std::string("SendGameInstallEventToServer.hasSendInstalledEvent:(") + TrueFalse(sent) + ")");
    if (sent) return;
    StartCoroutine(ServerConnector::SendGameInstalledEvent(
        promotFlag.game_id, country(), lang(),
        [](PromotResponseBodyBaseMessage& reply) {
            PromotPlayerPrefs::SetHasSendInstalledEvent(true);
            PromotDebug::Log("SendGameInstalledEventSuccess:" + reply.ResponeState());
        },
        [](const std::string& text) { PromotDebug::LogError("SendGameInstalledEventFail:" + text); }));
}

void PromotSystemManagers::RequestPromotListFromServer() {
    PromotDebug::Log("RequestPromotListFromServer:");
    if (!enablePromot()) {
        OnPromotListFail(PromotDebug::HasDisablePromot);
        return;
    }
    engine::Handle<PromotSystemManagers> self(this);
    StartCoroutine(ServerConnector::RequestPromotGameList(
        bundle(), ResolvedPlatform(),
        [self](PromotResponseBodyOnPromotGames& reply) {
            if (self) self->OnPromotList(reply);
        },
        [self](const std::string& text) {
            if (self) self->OnPromotListFail(text);
        },
        promotListResourceTypes));
}

void PromotSystemManagers::OnPromotListFail(const std::string& text) {
    PromotDebug::LogError("RequestPromotListFail:" + text);
    if (!enablePromot() || hasRetryRequestPromotList) return;
    hasRetryRequestPromotList = true;
    PromotDebug::Log("Retry RequestPromotListFromServer");
    RequestPromotListFromServer();
}

bool PromotSystemManagers::HasEveryResourceType(const PromotResponseGameInfoAndResource& game,
                                                const std::vector<PromotResourceType>& types) {
    return std::all_of(types.begin(), types.end(), [&](PromotResourceType type) { return game.GetResource(type, false); });
}

void PromotSystemManagers::BuildPromotLists(const PromotResponseBodyOnPromotGames& reply) {
    promotGamesInfo = reply;
    promotGames.clear();
    promotGames_Installed.clear();
    promotGamesInfo.SetPromotGameList(promotGames);
    PromotDebug::Log("RequestPromotListSuccess:" + reply.ResponeState() + ", game count:" + std::to_string(promotGames.size()));
    if (cullInstalledGames()) {
        std::vector<PromotResponseGameInfoAndResource> kept;
        for (auto& game : promotGames) (IsInstalled(game) ? promotGames_Installed : kept).push_back(std::move(game));
        promotGames = std::move(kept);
    }
    promotInterstitialGames.clear();
    for (const auto& game : promotGames)
        if (game.interstitial) promotInterstitialGames.push_back(game);
    if (promotInterstitialGames.empty()) promotInterstitialGames = promotGames;
    promotFullScreenInterstitialGames = promotInterstitialGames;
    promotVideoGames = promotInterstitialGames;
    const std::pair<std::vector<PromotResponseGameInfoAndResource>*, const std::vector<PromotResourceType>*> culls[] = {
        {&promotInterstitialGames, &promotInterstitialResourceTypes},
        {&promotFullScreenInterstitialGames, &promotFullScreenInterstitialResourceTypes},
        {&promotVideoGames, &promotVideoResourceTypes}};
    for (auto [list, types] : culls)
        std::erase_if(*list, [types](const PromotResponseGameInfoAndResource& game) { return !HasEveryResourceType(game, *types); });
    for (auto* ready : {&promotBannerResourceReadyGames, &promotInterstitialResourceReadyGames,
                        &promotFullScreenInterstitialResourceReadyGames, &promotVideoResourceReadyGames})
        ready->clear();
    FreshResourceReadyGameList(true);
}

void PromotSystemManagers::OnPromotList(PromotResponseBodyOnPromotGames& reply) {
    BuildPromotLists(reply);
    RequestUnPromotListFromServer();
}

void PromotSystemManagers::RequestPromotBroadcastsFromServer() {
    PromotDebug::Log(std::string("RequestPromotBroadcastsFromServer. hasSetCountryAndLang(") + TrueFalse(hasSetCountryAndLang) +
                     "). ");
    if (!hasSetCountryAndLang) {
        PromotDebug::LogError(
            "Require  Call  SetCountryAndLang Method to set require infos. before call RequestPromotBroadcastsFromServer");
        return;
    }
    engine::Handle<PromotSystemManagers> self(this);
    StartCoroutine(ServerConnector::RequestGameBroadcastList(
        promotFlag.game_id, lang(),
        [self](PromotResponseBodyGameBroadcasts& reply) {
            if (self) self->OnPromotBroadcasts(reply);
        },
        [](const std::string& text) { PromotDebug::LogError("RequestPromotBroadcastsFail:" + text); }));
}

void PromotSystemManagers::OnPromotBroadcasts(PromotResponseBodyGameBroadcasts& reply) {
    PromotDebug::Log("RequestPromotBroadcastsSuccess:" + reply.ResponeState());
    promotBroadcasts_ = reply;
    CullBroadcasts();
    GetPromotBroadcastInfo(nullptr, nullptr);  // starts the downloads of media broadcasts
}

void PromotSystemManagers::CullBroadcasts() {
    auto& list = promotBroadcasts_.result;
    const std::string& runningGame = promotFlag.game_id;
    std::erase_if(list, [&](const PromotResponseBroadcastInfo& broadcast) {
        if (!broadcast.type_bool() || !broadcast.hasGame) return false;
        if (!broadcast.game.game_id.empty() && broadcast.game.game_id == runningGame) {
            PromotDebug::LogWarning("Cull target Broadcast Game is current runing game:" + broadcast.game.ToString());
            return true;
        }
        return false;
    });
    CullInstallBroadcastGame();
    // Stable, so broadcasts of one rank keep the server's order.
    std::stable_sort(list.begin(), list.end(),
                     [](const PromotResponseBroadcastInfo& a, const PromotResponseBroadcastInfo& b) { return a.sort < b.sort; });
}

PromotPlatformType PromotSystemManagers::ResolvedPlatform() { return PromotPlatform::GetTargetPromotPlatform(); }

bool PromotSystemManagers::IsInstalled(const PromotResponseGameInfo& gameInfo) {
    return PromotPlatform::IsInstalled(ResolvedPlatform(), gameInfo.url, simulateInstallInEditor ? simulateInstallPercent : 0);
}

}  // namespace PromotSystem
