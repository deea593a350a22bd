#pragma once
// The promotion server's client. Every exchange is one HTTPS POST of a JSON body to one path,
// signed with a timestamp and a SHA-1 signature in the query; the reply carries a result code,
// "0000" for success. Each operation returns a routine that sends nothing until it runs (a
// component starts it); the outcome comes only through the two callbacks.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/guarded.h"
#include "engine/core/routine.h"
#include "engine/net/web_request.h"
#include "promotion/net/promot_flag.h"
#include "promotion/net/promot_request_bodies.h"
#include "promotion/net/promot_responses.h"
#include "promotion/net/server_settings.h"

namespace PromotSystem {

class ServerConnector {
public:
    template <typename Reply>
    using Success = std::function<void(Reply&)>;
    using Fail = std::function<void(const std::string&)>;
    using BaseSuccess = Success<PromotResponseBodyBaseMessage>;

    // The busy flag shared by the switch request and the un-promoted list request.
    static bool inActioning() { return inActioning_; }
    static void SetInActioning(bool value) {
        inActioning_ = value;
        ++busyOwner_;  // whoever held it no longer does
    }

    static engine::Routine RequestGamePromotFlag(std::string bundle, PromotPlatformType platform,
                                                 Success<PromotResponseBodyPromotFlag> success, Fail fail);
    static engine::Routine RequestPromotGameList(std::string bundle, PromotPlatformType platform,
                                                 Success<PromotResponseBodyOnPromotGames> success, Fail fail,
                                                 std::vector<PromotResourceType> resourceTypes);
    static engine::Routine RequestUnPromotGameList(std::string bundle, PromotPlatformType platform, int page,
                                                   Success<PromotResponseBodyUnPromotGames> success, Fail fail,
                                                   std::vector<PromotResourceType> resourceTypes);
    static engine::Routine RequestGamePromotResources(Success<PromotResponseBodyPromotResources> success, Fail fail,
                                                      std::vector<PromotRequestBodyGameIDResourceType> gameIds);
    static engine::Routine RequestGameBroadcastList(std::string gameId, std::string lang,
                                                    Success<PromotResponseBodyGameBroadcasts> success, Fail fail);
    static engine::Routine SendDisplayedEvenst(BaseSuccess success, Fail fail, std::vector<PromotEventBodyPromotIDs> promotIds);
    static engine::Routine SendClickEvenst(BaseSuccess success, Fail fail, std::vector<PromotEventBodyPromotIDs> promotIds);
    static engine::Routine SendGameStartEvent(std::string bundle, PromotPlatformType platform, BaseSuccess success, Fail fail);
    static engine::Routine SendGameInstalledEvent(std::string game_id, std::string country, std::string lang,
                                                  BaseSuccess success, Fail fail);
    static engine::Routine SendGameInnerInstallOtherEvent(std::string game_id, std::string promot_account_id,
                                                          std::string promot_game_id, std::string promot_broadcast_id,
                                                          BaseSuccess success, Fail fail);
    static engine::Routine SendGameInnerFirstClickEvent(std::string game_id, std::string promot_account_id,
                                                        std::string promot_game_id, std::string promot_broadcast_id,
                                                        BaseSuccess success, Fail fail);
    static engine::Routine SendGameInnerEachClickEvent(std::string game_id, std::string promot_account_id,
                                                       std::string promot_game_id, std::string promot_broadcast_id,
                                                       BaseSuccess success, Fail fail);
    static engine::Routine SendBroadcastDisplayEvent(std::string game_Id, std::string promot_broadcast_id,
                                                     BaseSuccess success, Fail fail);
    static engine::Routine SendGameFavoriteTagEventEvent(std::string game_id, std::vector<std::string> tags,
                                                         BaseSuccess success, Fail fail);

    // The request routine behind every operation.
    template <typename Reply, typename Body>
    static engine::Routine Connect(std::string api, Body body, Success<Reply> success, Fail fail, bool checkActioning);

    // Appends "?timestamp=..&sign=..&appkey=.." to 'url' and gives the body text that was signed.
    static std::string SignConnectUrl(std::string& url, const std::string& bodyJson);
    static std::string GetTimeStamp();
    static std::string GetSign(const std::string& first, const std::string& second);
    // The same with a given signing string (the server's side of the check).
    static std::string GetSign(const std::string& first, const std::string& second, const std::string& signingString);
    // Spaces dropped, the rest sorted by UTF-16 code unit, SHA-1 of the UTF-8 bytes in hex.
    static std::string GetSHA1(const std::string& input);
    // The address as logs show it: path only, no host and no query (which holds the app key).
    static std::string CullURLAddress(const std::string& url);
    // A request body as logs show it: the device id, which is never logged, masked.
    static std::string BodyForTheLog(const std::string& bodyJson);

    // Milliseconds since 1970 to sign with; tests may fix it (0 gives the clock again).
    static void SetTimeStampForTests(long long milliseconds) { fixedTimeStamp_ = milliseconds; }

private:
    struct Outcome;
    static void Finish(const std::string& api, const std::string& url, const std::string& bodyJson,
                       const engine::WebRequest& request, Outcome& outcome);
    static bool TakeBusyFlag(bool checkActioning, unsigned long long& owner, const Fail& fail);
    static void ReleaseBusyFlag(unsigned long long owner);
    static void CallFail(const Fail& fail, const std::string& text, const std::string& url);
    static engine::WebRequest PostSigned(const std::string& api, const std::string& bodyJson, std::string& url,
                                         std::string& failure);

    static inline bool inActioning_ = false;
    static inline unsigned long long busyOwner_ = 0;
    static inline long long fixedTimeStamp_ = 0;

    struct Outcome {
        bool transportError = false;
        std::string failText;
    };
    // Releases the busy flag however the routine ends: done, thrown or stopped.
    struct BusyGuard {
        unsigned long long owner = 0;
        ~BusyGuard() { ReleaseBusyFlag(owner); }
    };
};

template <typename Reply, typename Body>
engine::Routine ServerConnector::Connect(std::string api, Body body, Success<Reply> success, Fail fail,
                                         bool checkActioning) {
    BusyGuard guard;
    if (!TakeBusyFlag(checkActioning, guard.owner, fail)) co_return;
    std::string bodyJson = JsonCustom::WriteBody(body.ToJsonValue());
    std::string url;
    std::string failure;
    engine::WebRequest request = PostSigned(api, bodyJson, url, failure);
    if (!failure.empty()) {
        ReleaseBusyFlag(std::exchange(guard.owner, 0));
        CallFail(fail, failure, url);
        co_return;
    }
    co_await request.SendWebRequest();
    try {
        if (request.hasError()) {
            ReleaseBusyFlag(std::exchange(guard.owner, 0));
            CallFail(fail, "www.Error:" + request.error() + " www.Text " + request.text(), url);
            co_return;
        }
        Reply reply;
        bool parsed = JsonCustom::ToObject(request.text(), reply, Reply::kTypeName);
        ReleaseBusyFlag(std::exchange(guard.owner, 0));
        if (parsed && reply.code == "0000") {
            try {
                reply.ExplainValues();
                if (success) success(reply);
            } catch (const std::exception& e) {
                PromotDebug::LogError("End Connect:" + api + " success callback Error:" + e.what());
            } catch (...) {
                PromotDebug::LogError("End Connect:" + api + " success callback Error:unknown exception");
            }
            co_return;
        }
        PromotDebug::LogError("Fail Request:\n json:(" + BodyForTheLog(bodyJson) + "). \nignoreSSLCertificate:(False). \n error:(" +
                              request.error() + "). \n Text:(" + request.text() + ")\n");
        CallFail(fail, " www.Text " + request.text(), url);
    } catch (const std::exception& e) {
        PromotDebug::LogError("Connect " + CullURLAddress(url) + ", Exception:" + e.what());
    }
}

}  // namespace PromotSystem
