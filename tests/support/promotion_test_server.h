#pragma once
// The promotion server on loopback for tests: every POST is checked as the client signs it (a bad
// query, key, body or signature answers code "2001"), the paths answer from scripts (by default
// code "0000"), and the client's settings point at it while it lives.

#include <map>
#include <string>

#include "support/loopback_https_server.h"

namespace testing_support {

class PromotionTestServer {
public:
    static constexpr const char* kAppKey = "0123456789abcdef0123456789abcdef";
    static constexpr const char* kAppSecretId = "fedcba9876543210fedcba9876543210";

    PromotionTestServer();
    ~PromotionTestServer();

    // The reply of one path, faults included.
    void Script(const std::string& path, ServedReply reply);
    // Serves a file at "/files/" + name (GET), faults included; FileUrl gives its address.
    void ServeFile(const std::string& name, ServedReply reply) { http_.Serve("/files/" + name, std::move(reply)); }
    std::string FileUrl(const std::string& name) const { return http_.Url("/files/" + name); }
    LoopbackHttpsServer& http() { return http_; }
    std::vector<RecordedRequest> Requests() const { return http_.Requests(); }
    int Count(const std::string& path) const { return http_.Count(path); }
    // Three games (ids 101 to 103) with a served icon each, promotion on with the more-games switch
    // and the interstitial positions given, and no other games.
    void ServeThreeIconGames(const std::string& moreGames = "1", const std::string& positions = "");
    // Bad signatures seen (answered "2001").
    int refused() const;

private:
    LoopbackHttpsServer http_;
    mutable std::mutex mutex_;
    std::map<std::string, ServedReply> scripts_;
    int refused_ = 0;
};

}  // namespace testing_support
