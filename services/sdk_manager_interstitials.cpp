// The facade's interstitial placement: what is shown at a position of the game, and the fall-back
// between the paid interstitial and the two house ads.

#include "engine/core/random.h"
#include "promotion/views/promot_more_games_list.h"
#include "promotion/views/promot_system_managers.h"
#include "services/analytics_event.h"
#include "services/mediation_ads_managers.h"
#include "services/sdk_manager.h"

using PromotSystem::PromotMoreGamesList;
using PromotSystem::PromotSystemManagers;
using Type = SDKManager::InterstitialAdsType;

namespace {
const char* Flag(bool b) { return b ? "True" : "False"; }
}  // namespace

void SDKManager::ShowInterstitialAdByCheckAllAdTypes(InterstitialAdPosition adPosition, bool ignoreMoreGameList) {
    PromotSystemManagers* hub = PromotSystemManagers::Instance();
    // The hub may refuse the position; without a hub no position is refused.
    if (hub && !hub->CheckAllowInterstitialAd(adPosition)) return;
    ShowInterstitialAdWithoutAdPosition(ignoreMoreGameList, std::string(PromotSystem::PositionName(adPosition)));
}

// Tries the paid interstitial, then the more-games list, then a house ad, and stops at the first
// that can be shown. The key names the place in the analytics, with a different count text for
// each of the three.
void SDKManager::ShowInterstitialAdWithoutAdPosition(bool ignoreMoreGameList, const std::string& key) {
    SDKManager* facade = Instance();
    if (!facade) return;
    bool paid = facade->IsInterstitialAdReady();
    bool moreGames = facade->CheckIfEnableMoregameInterstitial();
    bool house = facade->IsInterstitialHouseAdReady();
    bool fullScreen = facade->IsFullScreenInterstitialHouseAdReady();
    engine::Log::Info(engine::Format(
        "ShowInterstitialAdWithoutAdPosition: paid ready {0}, paid switch {1}, ignoreMoreGameList {2}, more games {3}, "
        "house ready {4}, full-screen ready {5} --> Time : {6}",
        Flag(paid), Flag(facade->CheckIfEnableCashAd_Interstitial()), Flag(ignoreMoreGameList), Flag(moreGames), Flag(house),
        Flag(fullScreen), engine::Time::realtimeSinceStartup()));
    if (paid) {
        AnalyticsEvent::LogEventCount(key, "interstitial popup times {0}");
        // Readiness was checked above and includes the server's switch, so no detection of another
        // type is wanted.
        facade->ShowInterstitialAds(Type::InterstitialAd, false);
        return;
    }
    PromotMoreGamesList* list = PromotMoreGamesList::Instance();
    // The list needs all of these: the caller does not ignore it, the hub's more-games switch is
    // on, and the list exists and is ready.
    if (!ignoreMoreGameList && moreGames && list && list->readyToShow()) {
        AnalyticsEvent::LogEventCount(key, "house-ad page popup times {0}");
        list->ShowAndCheckRightNow(nullptr, nullptr, false);
        return;
    }
    if (!house && !fullScreen) return;
    AnalyticsEvent::LogEventCount(key, "house interstitial popup times {0}");
    // Only a starting choice: the call below moves it to the full-screen ad if that is the one
    // ready, and draws between them if both are.
    Type kind = Type::InterstitialHouseAd;
    CheckRandomHouseAdType(kind, house, fullScreen);
    facade->ShowInterstitialAds(kind, false);
}

void SDKManager::ShowInterstitialAds(InterstitialAdsType adType) { ShowInterstitialAds(adType, showHouseAdWhileNoInterstitialAds); }

// Settles the kind to show, then hands it to the adapter or the hub. With autoDetect the kind is
// always worked out from readiness; without it the requested kind is kept unless its own switch is
// off.
void SDKManager::ShowInterstitialAds(InterstitialAdsType adType, bool autoDetect) {
    PromotSystemManagers* hub = PromotSystemManagers::Instance();
    engine::Log::Info(engine::Format(
        "ShowInterstitialAds : {0} --> ad type :{1}, interstital Ad State: {2}, autoDetectAdStateAndChangeType:{3}, --> Time : {4}",
        Flag(isAdInterstitialOpen), Name(adType), Flag(IsInterstitialAdReady()), Flag(autoDetect),
        engine::Time::realtimeSinceStartup()));
    if (!isAdInterstitialOpen) return;
    Type kind = adType;
    if (autoDetect) {
        kind = DetectTargetAdType(adType);
    } else if (adType == Type::InterstitialAd) {
        if (!CheckIfEnableCashAd_Interstitial()) kind = DetectTargetAdType(adType);
    } else if (!hub || !hub->enablePromot()) {
        kind = DetectTargetAdType(adType);
    }
    if (kind == Type::InterstitialAd) {
        // Detection can end at the paid ad with its switch off: for a paid request with no house
        // ad ready, DetectTargetAdType returns the source unchanged. Nothing is shown then.
        if (!CheckIfEnableCashAd_Interstitial()) return;
        if (MediationAdsManagers* adapter = MediationAdsManagers::Instance()) adapter->ShowInterstitialAds();
        return;
    }
    // A house kind may also come out of detection, so the hub and its promotion switch are tested
    // again before use.
    if (!hub || !hub->enablePromot()) return;
    if (kind == Type::FullScreenInterstitialHouseAd)
        hub->ShowFullScreenInterstitialAds();
    else
        hub->ShowInterstitialAds();
}

// Keeps the source if it is ready, otherwise takes a ready substitute; a paid request prefers
// house ads in the order shown, and a house request prefers the other house ad to the paid one.
// With nothing ready the source comes back as it was, so the result is no promise that an ad can
// be shown.
SDKManager::InterstitialAdsType SDKManager::DetectTargetAdType(InterstitialAdsType source) const {
    bool p = IsInterstitialAdReady(), h = IsInterstitialHouseAdReady(), f = IsFullScreenInterstitialHouseAdReady();
    Type result = source;
    if (source == Type::InterstitialAd && !p) {
        if (h) result = Type::InterstitialHouseAd;
        else if (f) result = Type::FullScreenInterstitialHouseAd;
    } else if (source == Type::InterstitialHouseAd && !h) {
        if (f) result = Type::FullScreenInterstitialHouseAd;
        else if (p) result = Type::InterstitialAd;
    } else if (source == Type::FullScreenInterstitialHouseAd && !f) {
        if (h) result = Type::InterstitialHouseAd;
        else if (p) result = Type::InterstitialAd;
    }
    // A house result is drawn again, even if it was the one asked for. With a paid request, p
    // false and both house ads ready, the result is first InterstitialHouseAd; a roll of 20 turns
    // it into the full-screen one, a roll of 70 keeps it.
    CheckRandomHouseAdType(result, h, f);
    engine::Log::Info(engine::Format("DetectTargetAdType: Ad State {0}, {1}, {2}, SourceType{3}, TargetType {4} -- -> Time : {5}",
                                     Flag(p), Flag(h), Flag(f), Name(source), Name(result),
                                     engine::Time::realtimeSinceStartup()));
    return result;
}

// Leaves a paid kind alone and may swap one house kind for the other, but only for one that is
// ready. If neither is ready, kind stays unchanged.
void SDKManager::CheckRandomHouseAdType(InterstitialAdsType& kind, bool h, bool f) {
    if (kind == Type::InterstitialAd) return;
    int r = houseAdRoll ? houseAdRoll() : engine::Random::Range(0, 100);
    bool ownReady = kind == Type::InterstitialHouseAd ? h : f;
    bool otherReady = kind == Type::InterstitialHouseAd ? f : h;
    Type other = kind == Type::InterstitialHouseAd ? Type::FullScreenInterstitialHouseAd : Type::InterstitialHouseAd;
    // Rolls 0 to 50 favour the other kind, so with both ready it wins 51 times in 100. If only one
    // is ready the roll makes no difference: both branches end at that one.
    if (r < 51) {
        if (otherReady) kind = other;
    } else if (!ownReady && otherReady) {
        kind = other;
    }
}
