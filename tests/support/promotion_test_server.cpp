/*
 * Plays the promotion server on top of the loopback one. Files are plain routes, while all other
 * paths fall to a single handler that checks the request and then looks up a scripted reply.
 * Scripts and the refusal count have their own mutex, because the handler runs on server threads
 * while the test changes or reads them. The client's settings are global, so two of these objects
 * alive at once would overwrite each other's.
 */
#include "support/promotion_test_server.h"

#include <nlohmann/json.hpp>

#include "engine/core/paths.h"
#include "engine/files/files.h"

#include "promotion/net/server_connector.h"
#include "promotion/net/server_settings.h"

namespace testing_support {

PromotionTestServer::PromotionTestServer() {
    PromotSystem::ServerSettings settings;
    // The member server is already bound when this body runs, so its port is known. An empty path
    // leaves the address without a trailing slash.
    settings.address = http_.Url("");
    settings.appKey = kAppKey;
    settings.appSecretId = kAppSecretId;
    settings.http.caFile = http_.caFile();
    settings.http.connectTimeoutSeconds = 5;
    settings.http.timeoutSeconds = 10;
    PromotSystem::ServerSettings::Set(settings);

    http_.Fallback([this](const RecordedRequest& request) {
        const std::string refusal = R"({"code":"2001","msg":"sign error"})";
        // accept() comes first because parse() throws on malformed text; an empty body is refused
        // here as well.
        bool bodyIsObject = nlohmann::json::accept(request.body) && nlohmann::json::parse(request.body).is_object();
        std::string timestamp = request.Param("timestamp");
        // Exactly three parameters are allowed and three are looked up by name, so an extra one is
        // refused. The signature is worked out again by the client's own GetSign over the body as
        // received.
        bool signedWell = request.method == "POST" && request.params.size() == 3 && !timestamp.empty() &&
                          request.Param("appkey") == kAppKey && bodyIsObject &&
                          request.Param("sign") == PromotSystem::ServerConnector::GetSign(request.body, timestamp,
                                                                                          std::string(kAppSecretId) + kAppKey);
        std::lock_guard<std::mutex> lock(mutex_);
        if (!signedWell) {
            ++refused_;
            return ServedReply::Json(refusal);
        }
        auto found = scripts_.find(request.path);
        // An unscripted path still answers with success, so a test scripts only the paths it cares
        // about.
        return found == scripts_.end() ? ServedReply::Json(R"({"code":"0000","msg":"ok"})") : found->second;
    });
}

PromotionTestServer::~PromotionTestServer() {
    // Lets held replies finish first; http_ itself is destroyed only after this body.
    http_.Release();
    PromotSystem::ServerSettings::Reset();
}

void PromotionTestServer::ServeThreeIconGames(const std::string& moreGames, const std::string& positions) {
    std::string icon;
    engine::Files::Read(engine::Paths::Asset("textures/promot_badge.png"), icon);
    nlohmann::json games = nlohmann::json::array();
    for (const char* id : {"101", "102", "103"}) {
        const std::string name = std::string(id) + "_0.png";
        // Text() merely carries the bytes: a std::string holds binary data, zeros included. The
        // icon thus goes out as text/plain.
        ServeFile(name, ServedReply::Text(icon));
        // For "101" this gives the file "101_0.png", the resource id "1010" and a URL under
        // "/files/" on this server.
        games.push_back({{"name", std::string("Game ") + id},
                         {"game_id", id},
                         {"url", std::string("https://play.google.com/store/apps/details?id=com.lumisk.g") + id},
                         {"rating_value", "4.4"},
                         {"resources", {{{"resource_id", std::string(id) + "0"},
                                         {"resource_type", "0"},
                                         {"name", name},
                                         {"md5", ""},
                                         {"url", FileUrl(name)}}}}});
    }
    Script("/game/promote/enable", ServedReply::Json(nlohmann::json{{"code", "0000"},
                                                                    {"enable_promote_other", "1"},
                                                                    {"enable_moregame_interstitial", moreGames},
                                                                    {"enable_interstitial_pos", positions}}
                                                         .dump()));
    Script("/game/promote/active/list", ServedReply::Json(nlohmann::json{{"code", "0000"}, {"inner_games", games}}.dump()));
    Script("/game/promote/inactive/list", ServedReply::Json(nlohmann::json{{"code", "0000"}, {"games", {}}}.dump()));
}

void PromotionTestServer::Script(const std::string& path, ServedReply reply) {
    std::lock_guard<std::mutex> lock(mutex_);
    // A later script for the same path replaces the earlier one, so a test can change an answer
    // between requests.
    scripts_[path] = std::move(reply);
}

// Counts every refusal, not just a wrong signature: a GET for a file that was never served also
// ends in the fallback and adds one.
int PromotionTestServer::refused() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return refused_;
}

}  // namespace testing_support
