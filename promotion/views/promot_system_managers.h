#pragma once
// The promotion hub: the server's switches, the promoted and unpromoted game lists, the resource
// loaders, the event batches and the click and install records every display unit draws from.
// Until the switches arrive it answers as before any server reply: promotion off, paid ads on.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/core.h"
#include "promotion/data/get_game_info_request.h"
#include "promotion/data/promot_player_prefs.h"
#include "promotion/data/promot_resource_info_loader.h"
#include "promotion/net/interstitial_ad_position.h"
#include "promotion/net/promot_debug.h"
#include "promotion/net/promot_request_bodies.h"
#include "promotion/net/promot_responses.h"
#include "promotion/net/promot_flag.h"
#include "promotion/views/promot_banner_show_options.h"

namespace PromotSystem {
class PromotDetailFillItem;
class PromotBanner;
class PromotInterstital;
class PromotFullScreenInterstital;
class PromotMoregames;
}

namespace PromotSystem {

class PromotSystemManagers : public engine::Component {
    ENGINE_COMPONENT(PromotSystemManagers)
public:
    // Found in the scene, or made once per run from the "PromotSystemManagers" template and kept
    // across scene loads; none (logged) when there is no template.
    static PromotSystemManagers* Instance();
    static PromotSystemManagers* existing();
    static constexpr const char* kTemplateName = "PromotSystemManagers";
    // Making the hub from the template is still allowed: cleared after the first attempt or
    // when a hub was found in a scene.
    static inline bool firstInit = true;

    static constexpr const char* unknownCountryOrLang = "Unknown";

    std::string nowLoadScene;
    bool hasSetCountryAndLang = false;
    bool debugFlag = false;
    bool simulateInstallInEditor = false;
    float simulateInstallPercent = 0.25f;
    int failReconnectDelay = 10;
    float autoFreshResourceTypeTimeInterval = 10;
    float autoFreshResourceTypeTimeLeft = 0;
    std::vector<PromotResourceType> requireAutoFreshResourceTypes;
    engine::Handle<PromotBanner> currentPromotBannerItem;
    engine::Handle<PromotInterstital> currentPromotInterstital;
    engine::Handle<PromotFullScreenInterstital> currentPromotFullScreenInterstital;
    engine::Handle<PromotMoregames> currentPromotMoregames;
    int defaultMaxRetryCount = 1;
    std::map<std::string, int> retryActionRecord;
    PromotResponseBodyPromotFlag promotFlag;
    bool hasRetryRequestPromotFlag = false;
    std::vector<PromotResourceType> promotListResourceTypes;
    std::vector<PromotResourceType> promotListReplaceRequireResourceTypes;
    bool hasRetryRequestPromotList = false;
    PromotResponseBodyOnPromotGames promotGamesInfo;
    std::vector<PromotResponseGameInfoAndResource> promotGames;
    std::vector<PromotResourceReadyInfo> unSpeicalItemResourceReadyInfoList;
    std::vector<PromotResourceType> promotBannerResourceTypes{PromotResourceType::Icon};
    std::vector<PromotResponseGameInfoAndResource> promotBannerResourceReadyGames;
    std::vector<PromotResourceType> promotInterstitialResourceTypes;
    std::vector<PromotResponseGameInfoAndResource> promotInterstitialGames;
    std::vector<PromotResponseGameInfoAndResource> promotInterstitialResourceReadyGames;
    std::vector<PromotResourceType> promotFullScreenInterstitialResourceTypes;
    std::vector<PromotResponseGameInfoAndResource> promotFullScreenInterstitialGames;
    std::vector<PromotResponseGameInfoAndResource> promotFullScreenInterstitialResourceReadyGames;
    std::vector<PromotResourceType> promotVideoResourceTypes;
    std::vector<PromotResponseGameInfoAndResource> promotVideoGames;
    std::vector<PromotResponseGameInfoAndResource> promotVideoResourceReadyGames;
    std::vector<PromotResponseGameInfoAndResource> promotGames_Installed;
    std::vector<PromotResponseGameInfoAndResource> promotGames_Addition;
    int unPromotGamesCurrentPage = 1;
    int unPromotGamesPageElementCount = -1;
    std::vector<PromotResponseGameInfoAndResource> unPromotGames;
    std::vector<PromotResourceType> unPromotResourceTypes{PromotResourceType::Icon};
    int maxVideoCacheResourceCount = 10;
    int maxImageCacheResourceCount = 200;
    int preLoadPromotInterstitialResourceCount = 5;
    int maxResourceLoading = 5;
    // The queues name their loaders, which live in 'items', by type and resource id.
    using LoaderKey = std::pair<PromotResourceType, std::string>;
    std::vector<LoaderKey> inRequestingInfoLoaderList;
    std::vector<LoaderKey> waitingInfoLoaderList;
    std::vector<PromotResourceInfoLoaderArray> items;
    std::string expireErrorCode = "403";
    std::string expireErrorKeyWord = "<Expires>";
    int maxExpiresResourceUrlCount = 0;
    std::vector<LoaderKey> expiresUrlInfoLoaderList;
    std::vector<engine::Handle<engine::GameObject>> lockBannerItems;
    static inline bool isBannerWantShowNow = false;
    static inline PromotBannerShowOptions preBannerShowOptions;
    float minSendEventOffsetTime = 60;
    float checkAutoSendTime = 0;
    float nextSendClickEventTime = 0;
    float nextSendDisplayEventTime = 0;
    float nextSendInnerInstallOtherEventTime = -1;
    std::optional<InnerInstallOtherRecordData> nowSendInstallOtherData;
    std::optional<InnerInstallOtherRecordData> nowSendFirstClickData;
    std::vector<InnerInstallOtherRecordData> waitForSendFirstClickDatas;
    std::optional<InnerInstallOtherRecordData> nowSendEachClickData;
    std::vector<InnerInstallOtherRecordData> waitForSendEachClickDatas;
    std::vector<PromotEventBodyPromotIDs> currentClickEventIds;
    std::vector<PromotEventBodyPromotIDs> inSendingClickEventIds;
    std::vector<PromotEventBodyPromotIDs> currentDisplayedEventIds;
    std::vector<PromotEventBodyPromotIDs> inSendingDisplayedEventIds;
    std::vector<GetGameInfoRequest> cacheGetPromotGameInfosCallbacks;
    std::vector<GetGameInfoRequest> cacheGetUnPromotGameInfosCallbacks;

    // The store platform links and install checks are made for; resolved on first use.
    PromotPlatformType platform = PromotPlatformType::Unknown;

    // The identifier sent to the server; the application's own while none is set.
    const std::string& bundle();
    void SetBundle(std::string value) { bundle_ = std::move(value); }
    const std::string& country() const { return country_; }
    const std::string& lang() const { return lang_; }
    void SetCountry(const std::string& value) { country_ = WithoutSpaces(value); }
    void SetLang(const std::string& value) { lang_ = WithoutSpaces(value); }
    bool cullInstalledGames() const { return cullInstalledGames_; }
    void SetCullInstalledGames(bool on);
    void SetCullInstallFlag(bool cullFlag) { SetCullInstalledGames(cullFlag); }
    bool cullEmptyOfferWallReward() const { return cullEmptyOfferWallReward_; }
    void SetCullEmptyOfferWallReward(bool on);
    const PromotResponseBodyGameBroadcasts& promotBroadcasts() const { return promotBroadcasts_; }
    void SetPromotBroadcasts(PromotResponseBodyGameBroadcasts value) { promotBroadcasts_ = std::move(value); }
    void SetDebug() { PromotDebug::SetDebug(debugFlag); }
    static void SetDebug(bool flag) { PromotDebug::SetDebug(flag); }

    // The per-action retry counter: a negative limit means defaultMaxRetryCount.
    bool CheckCanRetryAction(const std::string& action, int maxRetryCount) const;
    void AddRetryActionRecord(const std::string& action) { ++retryActionRecord[action]; }

    const PromotResponseGameInfoAndResource* GetGameInfoFromAllGameList(const std::string& gameId) const;
    static const PromotResponseGameInfoAndResource* GetGameInfoFromAllGameList(
        const std::string& gameId, const std::vector<const std::vector<PromotResponseGameInfoAndResource>*>* lists);
    static int FindGameInfoListIndex(const std::vector<PromotResponseGameInfoAndResource>& list, const std::string& gameId);

    // The ad layer's start-up call: the device's zone and language ("Unknown" when empty), then
    // a full reset.
    void Init(const std::string& locationZone, const std::string& deviceLanguage);
    void Init() { Init(true); }
    // Stops every request and download and asks again: from the switches when forced, else from
    // the game list with the switches kept.
    void Init(bool forceClearAll);

    void RequestPromotFlagFromServer();
    void RequestPromotListFromServer();
    void RequestPromotBroadcastsFromServer();
    void SendGameStartEventToServer();
    void SendGameInstalledEventToServer();
    // Fills the promoted games and the unit candidates from a list reply.
    void BuildPromotLists(const PromotResponseBodyOnPromotGames& reply);
    // Drops broadcasts about the running game or an installed one and sorts the rest by rank.
    void CullBroadcasts();
    bool IsInstalled(const PromotResponseGameInfo& gameInfo);

    // The loader of a resource, started; made first when 'forceLoad'. None for no resource.
    PromotResourceInfoLoader* GetResourceLoader(bool forceLoad, const PromotResponseResourceInfo* resourceInfo);
    PromotResourceInfoLoader* FindLoader(const LoaderKey& key);
    void StartLoadResourceDatas(PromotResourceInfoLoader& loader, float delay = 0);
    void StartReLoadFailResourceDatas(PromotResourceInfoLoader& loader) {
        StartLoadResourceDatas(loader, static_cast<float>(failReconnectDelay));
    }
    void StartLoadNextResourceDatas(bool reloadFail = false);
    // The resource's loader is there and has its data; started first when 'forceLoad'.
    bool IsResourceReady(bool forceLoad, const PromotResponseResourceInfo* resourceInfo);
    // Every type's first resource of the game is ready; each missing one is started.
    bool IsResourceReady(bool forceLoad, const PromotResponseGameInfoAndResource& game,
                         const std::vector<PromotResourceType>& resourceTypes);
    void Update() override;

    // Readiness of each unit kind: promotion on and a game of the kind with its resources loaded.
    bool IsPromotBannerReady();
    bool IsPromotInterstitialReady();
    bool IsPromotFullScreenInterstitialReady();
    bool IsPromotVideoReady();
    std::optional<PromotResponseGameInfoAndResource> GetPromotBannerInfo(bool requireReady, const PromotResponseGameInfo* cullItem);
    std::optional<PromotResponseGameInfoAndResource> GetPromotInterstitialInfo(bool requireReady,
                                                                               const PromotResponseGameInfo* cullItem);
    std::optional<PromotResponseGameInfoAndResource> GetPromotFullScreenInterstitialInfo(bool requireReady,
                                                                                         const PromotResponseGameInfo* cullItem);
    std::optional<PromotResponseGameInfoAndResource> GetPromotVideoInfo(const PromotResponseGameInfo* cullItem);
    // Rebuilds 'readyGames' from the candidates unless it holds them all; the first
    // 'limitPreLoadCount' (every one when negative) are downloaded ahead.
    void CheckResourceReady(std::vector<PromotResponseGameInfoAndResource>& readyGames,
                            const std::vector<PromotResponseGameInfoAndResource>& allGames, int limitPreLoadCount,
                            const std::vector<PromotResourceType>& resourceTypes);
    std::optional<PromotResponseGameInfoAndResource> GetPromotInfo(bool requireReady, const PromotResponseGameInfo* cullItem,
                                                                   int limitPreLoadCount,
                                                                   const std::vector<PromotResponseGameInfoAndResource>& allGames,
                                                                   std::vector<PromotResponseGameInfoAndResource>& readyGames,
                                                                   const std::vector<PromotResourceType>& resourceTypes);
    // Tests every unit kind's readiness (forced), or only the kinds whose resource types finished
    // a download since the last refresh; the automatic one runs every 10 s of real time.
    void FreshResourceReadyGameList(bool forceFresh);
    void CheckAutoFreshResourceReadyGameList();
    // Units with their own resource types share the ready group of the same types; the types are
    // sorted in place. Without types, or with promotion off, nothing is ready.
    PromotResourceReadyInfo* ChechAndGetPromotGameReadyInfo(std::vector<PromotResourceType>* resourceTypes);
    static bool CheckSameResourceTypesArray(const std::vector<PromotResourceType>& list,
                                            const std::vector<PromotResourceType>& array);
    bool IsPromotResourceReady(std::vector<PromotResourceType>* resourceTypes);
    std::optional<PromotResponseGameInfoAndResource> GetPromotResourceInfo(bool requireReady,
                                                                           std::vector<PromotResourceType>* resourceTypes,
                                                                           const PromotResponseGameInfo* cullItem);
    // The more-games list's test: at least 'gameCount' promoted games have these resources loaded.
    bool IsPromotResourceReady(int gameCount, const std::vector<PromotResourceType>& resourceTypes);
    // The broadcast to show after 'preShowItem' (wrapping round) among those of the given kinds
    // that are ready (no kinds: all); media-only ones wait for their picture or video.
    std::optional<PromotResponseBroadcastInfo> GetPromotBroadcastInfo(const PromotResponseBroadcastInfo* preShowItem,
                                                                      const std::vector<PromotBroadcastType>* displayTypes);
    // A random game, not 'cullItem' where there is a choice.
    static std::optional<PromotResponseGameInfoAndResource> GetRandomGamsInfo(
        const std::vector<PromotResponseGameInfoAndResource>& games, const PromotResponseGameInfo* cullItem);
    // The game has a resource of every type named.
    static bool HasEveryResourceType(const PromotResponseGameInfoAndResource& game, const std::vector<PromotResourceType>& types);

    // The server's switches, read afresh at each call; before any reply promotion is off and the
    // paid ads are on.
    bool enablePromot() const { return promotFlag.enable_promote_other; }
    void SetEnablePromot(bool on) { promotFlag.enable_promote_other = on; }
    bool enableCashAd_Banner() const;
    bool enableCashAd_Interstitial() const;
    bool enableCashAd_RewardVideo() const;
    bool enableOfferWall() const;
    bool enableMoreGameInsterstitial() const;
    bool CheckAllowInterstitialAd(InterstitialAdPosition adPosition) const;
    int promotGamesCount() const { return enablePromot() ? static_cast<int>(promotGames.size()) : 0; }
    bool hasLoadPromotGameList() const { return promotGamesCount() > 0; }

    // A promotion window is on screen (the exit dialog waits for it).
    bool InShowingPromotMoregames() const;
    bool InShowingInterstitalTypePromotItem() const;
    template <typename T>
    static bool IsInDisplaying(const engine::Handle<T>& item) {
        return item && item->gameObject()->activeSelf();
    }

    // Shows the house ad of the kind, made from its template when missing, when promotion is on
    // and a game of the kind is ready; otherwise nothing.
    void ShowInterstitialAds();
    void ShowFullScreenInterstitialAds();

    // Opens the publisher's store page, or shows the more-games window (made on first call).
    bool OpenPromotMoreGames(bool isPublisher);
    // The running game's own store page.
    bool OpenGameMarketPage();

    // The banner has a ready game; false without a hub.
    static bool bannerLoaded();
    // Wanted, loaded, not locked and made; false without a hub.
    static bool IsInShowingBanner();
    // Made or reloaded with the options (the last ones when none), then hidden again while a
    // lock is held or promotion is off.
    void ShowBannerAd(const PromotBannerShowOptions& options);
    void ShowBannerAd() { ShowBannerAd(preBannerShowOptions); }
    void LoadBanner(const PromotBannerShowOptions& options) { ShowBannerAd(options); }
    void LoadBanner(const PromotBannerShowOptions& options, bool hide);
    void HideBannerAd();
    void DestroyBannerAd();
    // Each lock object keeps the banner hidden while it exists; releasing the last one shows a
    // wanted banner again with its last options.
    static void LockBanner(engine::GameObject* item);
    static void UnLockBanner(engine::GameObject* item);
    bool CheckIsLockBanner();
    void ClearNullLockBannerItems();
    static bool CompareShowOptions(const PromotBannerShowOptions& a, const PromotBannerShowOptions& b) { return a == b; }
    static void CopyShowOptions(PromotBannerShowOptions& target, const PromotBannerShowOptions& value) {
        target.Position = value.Position;
        target.Size = value.Size;
    }
    static std::string GetOptionsInfo(const PromotBannerShowOptions& options) {
        return std::string(Name(options.Position)) + "," + Name(options.Size);
    }
    // Destroys the banner, house-ad and more-games objects that exist (a reset of the hub).
    void DestroyDisplayUnits();

    // Impressions, clicks and the click and install records, reported to the server.
    void AddDisplayedEvent(PromotDetailFillItem* item, bool checkSendCondition = false);
    void AddClickEvent(PromotDetailFillItem* item);
    void CheckAddInnerInstallOtherAndClickEvent(const PromotResponseGameInfo* gameInfo, const std::string& broadcast_Id);
    void SendBroadcastClickEvent(const PromotResponseBroadcastInfo& broadcastInfo);
    void SendBroadcastDisplayEvent(const PromotResponseBroadcastInfo& broadcastInfo);
    void SendFavoriteTagEventToServer(const PromotResponseGameInfoAndResource& gameInfo);
    void CheckAutoSendDelayEvents();
    void CheckSendFirstClickAndEachClickEvent();
    void CheckSendInnerInstallOtherEvent();
    // The clock of the event timers: real time since start, in seconds.
    static float NowTime();
    static void AddPromotEvents(std::vector<PromotEventBodyPromotIDs>& batch, const PromotDetailFillItem* item);
    void CheckSendClickEventToServer();
    void CheckSendDisplayedEventToServer();
    // Sends the gathered batch when none of the stream is in flight and its next time has come.
    static void CheckSendPromotEventsToServer(float& nextSendTime, float minSendEventOffset,
                                              std::vector<PromotEventBodyPromotIDs>& currentEventIds,
                                              std::vector<PromotEventBodyPromotIDs>& inSendingEventIds,
                                              const std::function<void()>& sendAction);
    void SendClickEventToServer();
    void SendDisplayedEventToServer();
    void SendClickEventSuccess(PromotResponseBodyBaseMessage& reply);
    void SendDisplayedEventSuccess(PromotResponseBodyBaseMessage& reply);
    static void SendPromotEventsSuccess(std::vector<PromotEventBodyPromotIDs>& inSending, const std::string& handler,
                                        const PromotResponseBodyBaseMessage& reply);
    void SendClickEventFail(const std::string& text);
    void SendDisplayedEventFail(const std::string& text);
    // A failed batch goes back behind whatever was gathered meanwhile.
    static void SendPromotEventsFail(std::vector<PromotEventBodyPromotIDs>& current,
                                     std::vector<PromotEventBodyPromotIDs>& inSending, const std::string& handler,
                                     const std::string& text);
    void CheckAddInnerInstallOtherAndClickEvent(const PromotDetailFillItem* item);
    void CheckAddBroadcastClickEvent(const std::string& broadcast_Id);
    void SendGameInnerFirstClickEvent(const InnerInstallOtherRecordData& record);
    void SendGameInnerEachClickEvent(const InnerInstallOtherRecordData& record);
    // The install scan once its time has come and no install record is in flight.
    void CheckInnerInstallOtherScanTime();
    // A reset stops the requests in flight: their slots are freed, an unsent first click goes
    // back to the front of its queue.
    void ClearInFlightRecords();
    void OnApplicationFocus(bool focused) override;

    // The scroll lists' game requests, answered once the lists (or the next unpromoted page) are in.
    GetGameInfoRequest GetPromotGameInfos(engine::GameObject* item,
                                          std::function<void(std::vector<PromotResponseGameInfoAndResource>&)> callback);
    GetGameInfoRequest GetUnPromotGameInfos(engine::GameObject* item,
                                            std::function<void(std::vector<PromotResponseGameInfoAndResource>&)> callback,
                                            int startIndex);
    bool NeedLoadMore(int currentCount, int targetIndex, int targetCount) const;
    bool HasReachUnPromotListEnd() const { return unPromotGamesCurrentPage == -1; }
    // The next unpromoted page; its games also replace installed promoted games.
    void RequestUnPromotListFromServer();
    // Drops the games installed since the lists were made; an emptied list starts over from the
    // game list.
    void CheckAndRemoveInstallGames();
    void CullInstallBroadcastGame();
    static void RemoveInstallGameFromList(std::vector<PromotResponseGameInfoAndResource>& list, const std::string& gameId);
    bool CheckAllowOfferWallButton();

    void Awake() override;
    void OnDestroy() override;
    void VisitFields(engine::FieldVisitor& v) override;

private:
    void OnUnPromotList(PromotResponseBodyUnPromotGames& reply, int page);
    void OnUnPromotListFail(const std::string& text);
    // Pairs installed games with the page's games, which leave the page; gives the new pairs.
    std::vector<PromotResponseGameInfoAndResource> TakeReplacementGames(std::vector<PromotResponseGameInfoAndResource>& page);
    void RequestAdditionResourceFromServer(const std::vector<PromotResponseGameInfoAndResource>& additions);
    void OnAdditionResource(PromotResponseBodyPromotResources& reply, const std::vector<std::string>& requested);
    void OnAdditionResourceFail(const std::string& text, const std::vector<std::string>& requested);
    void ReturnAdditionsToUnPromot(const std::vector<std::string>& gameIds);
    void CheckPromotGameInfosCallbacks();
    void CheckUnPromotGameInfosCallbacks();
    bool TryAnswerUnPromotRequest(GetGameInfoRequest& request);
    void OnPromotFlag(PromotResponseBodyPromotFlag& reply);
    void OnPromotFlagFail(const std::string& text);
    void OnPromotList(PromotResponseBodyOnPromotGames& reply);
    void OnPromotListFail(const std::string& text);
    void OnPromotBroadcasts(PromotResponseBodyGameBroadcasts& reply);
    PromotPlatformType ResolvedPlatform();
    engine::Routine LoadResourceDatas(LoaderKey key, float delay);
    void EndLoadResourceDatas(const LoaderKey& key);
    void AddExpireResourceUrl(const LoaderKey& key);
    static LoaderKey KeyOf(const PromotResourceInfoLoader& loader) {
        return {loader.resourceInfo.resource_type, loader.resourceInfo.resource_id};
    }
    bool listRefetchDue_ = false;
    void SendGameInnerFirstClickEventSuccess(const InnerInstallOtherRecordData& record, unsigned sendId,
                                             const PromotResponseBodyBaseMessage& reply);
    void SendGameInnerFirstClickEventFail(const InnerInstallOtherRecordData& record, unsigned sendId, const std::string& text);
    void SendGameInnerEachClickEventDone(unsigned sendId);
    void SendInnerInstallOtherEventSuccess(const InnerInstallOtherRecordData& record, unsigned sendId,
                                           const PromotResponseBodyBaseMessage& reply);
    void SendInnerInstallOtherEventFail(unsigned sendId, const std::string& text);
    bool IsFirstClickWaiting(const InnerInstallOtherRecordData& record) const;
    void QueueFirstClick(const InnerInstallOtherRecordData& record);
    // Which send a reply answers, so a late reply never frees a newer record's slot.
    unsigned firstClickSendId_ = 0, eachClickSendId_ = 0, installSendId_ = 0;
    static std::string WithoutSpaces(const std::string& text);

    std::string bundle_;
    std::string country_ = unknownCountryOrLang;
    std::string lang_ = unknownCountryOrLang;
    bool cullInstalledGames_ = true;
    bool cullEmptyOfferWallReward_ = true;
    PromotResponseBodyGameBroadcasts promotBroadcasts_;
};

}  // namespace PromotSystem
