/*
 * Builds the body for each promotion operation and hands it, with a path and the callbacks, to the
 * Connect template in the header. When the routine runs, Connect calls back into this code:
 * TakeBusyFlag first, then PostSigned, which signs the body text and creates the request, then
 * CallFail when something goes wrong. The busy flag and its owner number are plain statics shared
 * by the flagged requests, so the routines are expected to run on one thread. The signing helpers
 * work from the current ServerSettings, and the log helpers shorten urls and mask the device id
 * before text is written out.
 */
#include "promotion/net/server_connector.h"

#include <algorithm>
#include <chrono>

#include "engine/core/utf8.h"
#include "engine/crypto/hashes.h"
#include "sdk/device/device_bridge.h"

namespace PromotSystem {

namespace {

// PostSigned joins a path to the configured address by plain concatenation, so each path starts
// with a slash and carries no query of its own; SignConnectUrl adds the question mark.
constexpr const char* kGameKey = "/game/promote/enable";
constexpr const char* kActiveList = "/game/promote/active/list";
constexpr const char* kInactiveList = "/game/promote/inactive/list";
constexpr const char* kResources = "/game/resource/list";
constexpr const char* kBroadcast = "/game/broadcast";
constexpr const char* kShow = "/statistic/resource/show";
constexpr const char* kClick = "/statistic/resource/click";
constexpr const char* kStart = "/statistic/game/start";
constexpr const char* kInstall = "/statistic/game/install";
constexpr const char* kInnerInstall = "/statistic/game/innerinstall";
constexpr const char* kInnerFirstClick = "/statistic/game/innerfirstclick";
constexpr const char* kInnerEachClick = "/statistic/game/inneratclick";
constexpr const char* kBroadcastShow = "/statistic/game/broadcast/show";
constexpr const char* kFavorite = "/statistic/game/favorite";

using Base = PromotResponseBodyBaseMessage;

// Shared by the displayed and click reports, which differ only in their path. This is an ordinary
// function, not a coroutine, so the device id is read at the moment of the call, even if the
// returned routine is started much later.
engine::Routine SendPromotEvent(const char* api, ServerConnector::BaseSuccess success, ServerConnector::Fail fail,
                                bool checkActioning, std::vector<PromotEventBodyPromotIDs> promotIds) {
    PromotEventBodyDeviceAndPromotIds body{sdk::device::DeviceBridge::DeviceId(), std::move(promotIds)};
    return ServerConnector::Connect<Base>(api, std::move(body), std::move(success), std::move(fail), checkActioning);
}

// Shared by the three inner install and click events. The body is filled by position from four
// strings, so swapping two arguments would still compile and would report the wrong ids.
engine::Routine InnerClick(const char* api, std::string game_id, std::string account, std::string game,
                           std::string broadcast, ServerConnector::BaseSuccess success, ServerConnector::Fail fail) {
    PromotEventBodyGameInnerInstallClick body{std::move(game_id), std::move(account), std::move(game), std::move(broadcast)};
    return ServerConnector::Connect<Base>(api, std::move(body), std::move(success), std::move(fail), false);
}

}  // namespace

// Passing true makes this request take the busy flag. If the flag is already held, the request is
// refused through the fail callback rather than queued, and that happens when the routine runs,
// not at this call.
engine::Routine ServerConnector::RequestGamePromotFlag(std::string bundle, PromotPlatformType platform,
                                                       Success<PromotResponseBodyPromotFlag> success, Fail fail) {
    return Connect<PromotResponseBodyPromotFlag>(kGameKey, PromotRequestBodyGameKey(std::move(bundle), platform),
                                                 std::move(success), std::move(fail), true);
}

// Passing false leaves the busy flag alone, so this list can be fetched while a flagged request is
// still under way.
engine::Routine ServerConnector::RequestPromotGameList(std::string bundle, PromotPlatformType platform,
                                                       Success<PromotResponseBodyOnPromotGames> success, Fail fail,
                                                       std::vector<PromotResourceType> resourceTypes) {
    return Connect<PromotResponseBodyOnPromotGames>(
        kActiveList, PromotRequestBodyResourceType(std::move(bundle), platform, resourceTypes), std::move(success),
        std::move(fail), false);
}

// Holds the busy flag while the request runs, so two pages are not loaded at once. Connect
// releases the flag before it calls success, which lets that callback ask for the following page.
// The page number goes out as given, so the caller must follow the server's numbering.
engine::Routine ServerConnector::RequestUnPromotGameList(std::string bundle, PromotPlatformType platform, int page,
                                                         Success<PromotResponseBodyUnPromotGames> success, Fail fail,
                                                         std::vector<PromotResourceType> resourceTypes) {
    return Connect<PromotResponseBodyUnPromotGames>(
        kInactiveList, PromotRequestBodyResourceTypeAndPage(std::move(bundle), platform, page, resourceTypes),
        std::move(success), std::move(fail), true);
}

engine::Routine ServerConnector::RequestGamePromotResources(Success<PromotResponseBodyPromotResources> success, Fail fail,
                                                            std::vector<PromotRequestBodyGameIDResourceType> gameIds) {
    return Connect<PromotResponseBodyPromotResources>(kResources, PromotRequestBodyGameResourceList(std::move(gameIds)),
                                                      std::move(success), std::move(fail), false);
}

engine::Routine ServerConnector::RequestGameBroadcastList(std::string gameId, std::string lang,
                                                          Success<PromotResponseBodyGameBroadcasts> success, Fail fail) {
    return Connect<PromotResponseBodyGameBroadcasts>(kBroadcast, PromotRequestBodyGameBroadcast{std::move(gameId), std::move(lang)},
                                                     std::move(success), std::move(fail), false);
}

// The whole batch travels in one request. An empty list is not filtered out here and still
// produces a post.
engine::Routine ServerConnector::SendDisplayedEvenst(BaseSuccess success, Fail fail,
                                                     std::vector<PromotEventBodyPromotIDs> promotIds) {
    return SendPromotEvent(kShow, std::move(success), std::move(fail), false, std::move(promotIds));
}

engine::Routine ServerConnector::SendClickEvenst(BaseSuccess success, Fail fail, std::vector<PromotEventBodyPromotIDs> promotIds) {
    return SendPromotEvent(kClick, std::move(success), std::move(fail), false, std::move(promotIds));
}

// As with SendPromotEvent, the device id is fixed when this is called, not when the routine
// starts.
engine::Routine ServerConnector::SendGameStartEvent(std::string bundle, PromotPlatformType platform, BaseSuccess success,
                                                    Fail fail) {
    PromotEventBodyClientDevice body(std::move(bundle), platform, sdk::device::DeviceBridge::DeviceId());
    return Connect<Base>(kStart, std::move(body), std::move(success), std::move(fail), false);
}

engine::Routine ServerConnector::SendGameInstalledEvent(std::string game_id, std::string country, std::string lang,
                                                        BaseSuccess success, Fail fail) {
    return Connect<Base>(kInstall, PromotEventBodyGameInstallStart{std::move(game_id), std::move(country), std::move(lang)},
                         std::move(success), std::move(fail), false);
}

// The account, game and broadcast arguments are the ones the header calls promot_account_id,
// promot_game_id and promot_broadcast_id; game_id is a separate value and comes first.
engine::Routine ServerConnector::SendGameInnerInstallOtherEvent(std::string game_id, std::string account, std::string game,
                                                                std::string broadcast, BaseSuccess success, Fail fail) {
    return InnerClick(kInnerInstall, std::move(game_id), std::move(account), std::move(game), std::move(broadcast),
                      std::move(success), std::move(fail));
}

engine::Routine ServerConnector::SendGameInnerFirstClickEvent(std::string game_id, std::string account, std::string game,
                                                              std::string broadcast, BaseSuccess success, Fail fail) {
    return InnerClick(kInnerFirstClick, std::move(game_id), std::move(account), std::move(game), std::move(broadcast),
                      std::move(success), std::move(fail));
}

engine::Routine ServerConnector::SendGameInnerEachClickEvent(std::string game_id, std::string account, std::string game,
                                                             std::string broadcast, BaseSuccess success, Fail fail) {
    return InnerClick(kInnerEachClick, std::move(game_id), std::move(account), std::move(game), std::move(broadcast),
                      std::move(success), std::move(fail));
}

engine::Routine ServerConnector::SendBroadcastDisplayEvent(std::string game_Id, std::string promot_broadcast_id,
                                                           BaseSuccess success, Fail fail) {
    return Connect<Base>(kBroadcastShow, PromotEventBodyBroadcastDisplayIds{std::move(game_Id), std::move(promot_broadcast_id)},
                         std::move(success), std::move(fail), false);
}

engine::Routine ServerConnector::SendGameFavoriteTagEventEvent(std::string game_id, std::vector<std::string> tags,
                                                               BaseSuccess success, Fail fail) {
    return Connect<Base>(kFavorite, PromotEventBodyGameFavorite{std::move(game_id), std::move(tags)}, std::move(success),
                         std::move(fail), false);
}

// Decides whether a routine may go on, and gives it an owner number if it now holds the flag.
// Owner 0 means it holds nothing, which covers both unflagged requests and refused ones. For
// example, with busyOwner_ at 4 the next taker becomes 5; if SetInActioning then moves the counter
// to 6, the later release by 5 changes nothing.
bool ServerConnector::TakeBusyFlag(bool checkActioning, unsigned long long& owner, const Fail& fail) {
    owner = 0;
    if (!checkActioning) return true;
    if (inActioning_) {
        // The flag still belongs to the running request while this callback executes, so a flagged
        // retry run directly from it is refused as well. No url has been built yet, hence the
        // empty one.
        CallFail(fail, PromotDebug::WaitForLastOneRequest, "");
        return false;
    }
    inActioning_ = true;
    // Incrementing before the assignment makes the first owner 1 and keeps 0 free to mean no
    // owner.
    owner = ++busyOwner_;
    return true;
}

// Calling this twice for one routine does no harm: Connect swaps its guard's owner for 0 when it
// releases early, so the guard's destructor then passes 0 and nothing happens.
void ServerConnector::ReleaseBusyFlag(unsigned long long owner) {
    // Only the routine that set the flag clears it: a retry started from a fail callback has
    // taken it over by then.
    if (owner != 0 && owner == busyOwner_) inActioning_ = false;
}

// Keeps whatever the callback throws from escaping into the routine, since Connect also calls this
// outside its own try block. An empty callback is skipped, because invoking an empty std::function
// would throw. The url serves only the log line.
void ServerConnector::CallFail(const Fail& fail, const std::string& text, const std::string& url) {
    if (!fail) return;
    try {
        fail(text);
    } catch (const std::exception& e) {
        PromotDebug::LogError("Connect " + CullURLAddress(url) + ", Exception:" + e.what());
    } catch (...) {
        PromotDebug::LogError("Connect " + CullURLAddress(url) + ", Exception:unknown exception");
    }
}

// Signs and posts, with two results handed back by reference. A non-empty failure tells Connect to
// stop before awaiting the request, so the default one returned in that case is not sent.
engine::WebRequest ServerConnector::PostSigned(const std::string& api, const std::string& bodyJson, std::string& url,
                                               std::string& failure) {
    const ServerSettings& settings = ServerSettings::Current();
    if (!settings.usable()) {
        failure = "www.Error:Promotion server not set up: " + settings.problem + " www.Text ";
        url = api;
        return {};
    }
    url = settings.address + api;
    // The text signed and the text posted must be identical, so both calls take bodyJson
    // unchanged; the returned copy is not needed here.
    SignConnectUrl(url, bodyJson);
    return engine::WebRequest::Post(url, bodyJson, settings.http);
}

// The timestamp is taken once, because the value in the query must be the one that went into the
// digest. Nothing is percent-encoded: the timestamp is decimal digits, the digest is hexadecimal,
// and ServerSettings::Read accepts only a hexadecimal app key.
std::string ServerConnector::SignConnectUrl(std::string& url, const std::string& bodyJson) {
    std::string timestamp = GetTimeStamp();
    url += "?timestamp=" + timestamp + "&sign=" + GetSign(bodyJson, timestamp) + "&appkey=" + ServerSettings::Current().appKey;
    return bodyJson;
}

// Uses the wall clock because the value leaves the device; a steady clock counts from an arbitrary
// start. A fixed value of zero or below falls through to the clock.
std::string ServerConnector::GetTimeStamp() {
    if (fixedTimeStamp_ > 0) return std::to_string(fixedTimeStamp_);
    auto now = std::chrono::system_clock::now().time_since_epoch();
    return std::to_string(std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
}

std::string ServerConnector::GetSign(const std::string& first, const std::string& second) {
    return GetSign(first, second, ServerSettings::Current().signingString());
}

// Since GetSHA1 sorts the characters, the order in which the three pieces are joined does not
// affect the digest.
std::string ServerConnector::GetSign(const std::string& first, const std::string& second, const std::string& signingString) {
    return GetSHA1(first + second + signingString);
}

// Puts the text into a canonical order before hashing. The input "b a1" loses its space to become
// "ba1", is sorted to "1ab", and the digest is made from those three bytes.
std::string ServerConnector::GetSHA1(const std::string& input) {
    // Sorting 16-bit units moves a character such as é as a whole, whereas sorting the UTF-8 bytes
    // would scatter its two bytes.
    std::u16string units = engine::Utf8::ToUtf16(input);
    // Only the plain space is removed; tabs and line breaks stay and count towards the digest.
    units.erase(std::remove(units.begin(), units.end(), u' '), units.end());
    std::sort(units.begin(), units.end());
    std::string digest = engine::Hashes::Sha1Hex(engine::Utf8::FromUtf16(units));
    if (digest.empty()) PromotDebug::LogError("SHA1 Error:libcrypto could not make the digest");
    return digest;
}

std::string ServerConnector::BodyForTheLog(const std::string& bodyJson) {
    const std::string id = sdk::device::DeviceBridge::DeviceId();
    // Searching for an empty string succeeds at every position, so without this return the loop
    // below would keep inserting the mask and not end.
    if (id.empty()) return bodyJson;
    const std::string mask = "(device id)";
    std::string out = bodyJson;
    // The search resumes after the inserted mask, so an id that happened to occur inside the mask
    // text could not be replaced again and again.
    for (std::size_t at = out.find(id); at != std::string::npos; at = out.find(id, at + mask.size()))
        out.replace(at, id.size(), mask);
    return out;
}

// Cuts the query first, then everything before the path, so the full url of a broadcast request
// becomes "/game/broadcast". Text without a scheme, such as the bare path PostSigned leaves on
// failure, comes back with only its query removed.
std::string ServerConnector::CullURLAddress(const std::string& url) {
    std::string path = url.substr(0, url.find('?'));
    std::size_t scheme = path.find("://");
    if (scheme == std::string::npos) return path;
    // Starting three characters on skips the "://" itself, whose slashes would otherwise be taken
    // for the start of the path.
    std::size_t slash = path.find('/', scheme + 3);
    return slash == std::string::npos ? std::string("/") : path.substr(slash);
}

}  // namespace PromotSystem
