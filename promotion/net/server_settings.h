#pragma once
// Where the promotion server is and how the app proves itself to it. Read from
// "promotion-server.json" in the data folder, never built in:
//   {"host": "promo.example.org"}  or  {"address": "https://127.0.0.1:8443"},
//   "appKey", "appSecretId" (32 lower-case hexadecimal digits each), and optionally "caFile"
//   (relative to the data folder), "connectTimeoutSeconds" (15), "timeoutSeconds" (30),
//   "maxDownloadBytes" (64 MiB).
// Without a usable file every request fails at once, with the reason.

#include <string>

#include "engine/net/http_options.h"

namespace PromotSystem {

struct ServerSettings {
    std::string address;  // "https://" + host + ":8090", or the whole address given
    std::string appKey;
    std::string appSecretId;
    engine::HttpOptions http;
    std::string problem;  // empty when the settings can be used

    bool usable() const { return problem.empty(); }
    std::string signingString() const { return appSecretId + appKey; }

    // The settings of the current data folder, read once per folder.
    static const ServerSettings& Current();
    // Tests and tools give their own; Reset() reads the file again on next use.
    static void Set(ServerSettings settings);
    static void Reset();
    static ServerSettings Read(const std::string& path);
    static std::string FilePath();
};

}  // namespace PromotSystem
