/*
 * Loads the server address, keys and HTTP limits from a JSON file and keeps them in one cache for
 * the whole process. Current() fills the cache on first use and again when the data folder
 * changes, unless Set() supplied the settings. Read() reports trouble through the problem text,
 * which usable() tests.
 */
#include "promotion/net/server_settings.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <optional>

#include "engine/core/log.h"
#include "engine/files/files.h"
#include "engine/runtime/application.h"
#include "engine/runtime/engine_loop.h"

namespace PromotSystem {

namespace {

struct Cache {
    std::optional<ServerSettings> settings;
    std::string folder;
    bool given = false;
};

// A function-local static is built on first call, so it is ready even for code running during
// static initialisation.
Cache& TheCache() {
    static Cache cache;
    return cache;
}

// Initialising this constant registers the hook; its value is not needed.
[[maybe_unused]] const int kForget = engine::EngineLoop::AddHook(
    engine::EngineLoop::HookPoint::Shutdown, [](const engine::EngineLoop::HookContext&) { ServerSettings::Reset(); });

// Keys enter the digest as text, so letter case matters and "AB" is not accepted for "ab".
bool IsKey(const std::string& text) {
    return text.size() == 32 && std::all_of(text.begin(), text.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

}  // namespace

std::string ServerSettings::FilePath() { return engine::Application::persistentDataPath() + "/promotion-server.json"; }

ServerSettings ServerSettings::Read(const std::string& path) {
    ServerSettings settings;
    std::string text, error;
    if (!engine::Files::Read(path, text, &error)) {
        settings.problem = "no promotion server settings (" + path + ")";
        return settings;
    }
    try {
        auto json = nlohmann::json::parse(text);
        // A missing key gives an empty string, but a value of the wrong type throws and ends in
        // the catch below.
        auto textOf = [&](const char* key) { return json.contains(key) ? json.at(key).get<std::string>() : std::string(); };
        auto numberOf = [&](const char* key, double fallback) {
            return json.contains(key) ? json.at(key).get<double>() : fallback;
        };
        std::string host = textOf("host");
        settings.address = textOf("address");
        // A given address wins; the scheme and port are added only to a bare host.
        if (settings.address.empty() && !host.empty()) settings.address = "https://" + host + ":8090";
        settings.appKey = textOf("appKey");
        settings.appSecretId = textOf("appSecretId");
        std::string caFile = textOf("caFile");
        if (!caFile.empty() && caFile.front() != '/')
            caFile = engine::Application::persistentDataPath() + "/" + caFile;
        settings.http.caFile = caFile;
        settings.http.connectTimeoutSeconds = numberOf("connectTimeoutSeconds", 15);
        settings.http.timeoutSeconds = numberOf("timeoutSeconds", 30);
        settings.http.maxReplyBytes = static_cast<std::size_t>(numberOf("maxDownloadBytes", 64.0 * 1024 * 1024));
    } catch (const std::exception& e) {
        settings.problem = "unreadable promotion server settings (" + path + "): " + e.what();
        return settings;
    }
    if (settings.address.empty()) settings.problem = "the promotion server settings name no host or address";
    else if (!IsKey(settings.appKey) || !IsKey(settings.appSecretId))
        settings.problem = "the promotion server settings need an appKey and appSecretId of 32 lower-case hexadecimal digits";
    return settings;
}

// Failed reads are cached too, so a file added later is noticed only after Reset() or a folder
// change. The reference points into the cache, so don't keep it across those calls.
const ServerSettings& ServerSettings::Current() {
    Cache& cache = TheCache();
    std::string folder = engine::Application::persistentDataPath();
    if (!cache.settings || (!cache.given && cache.folder != folder)) {
        cache.settings = Read(FilePath());
        cache.folder = folder;
        if (!cache.settings->usable()) engine::Log::Warning("Promotion: " + cache.settings->problem + "; requests fail");
    }
    return *cache.settings;
}

void ServerSettings::Set(ServerSettings settings) {
    Cache& cache = TheCache();
    cache.settings = std::move(settings);
    // Stops a folder change from replacing these settings.
    cache.given = true;
}

void ServerSettings::Reset() { TheCache() = Cache(); }

}  // namespace PromotSystem
