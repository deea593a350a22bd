/*
 * Builds the ad network's settings from the defaults, the JSON file and an optional override held
 * in memory. Effective is the entry point: a set override replaces the file as a whole, otherwise
 * Load reads the file afresh on each call. Load checks each key by itself, so one bad value
 * doesn't cost the others.
 */
#include "sdk/ads/ad_settings.h"

#include <cmath>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"

namespace sdk::ads {
namespace {
std::optional<AdSettings>& Overridden() {
    static std::optional<AdSettings> settings;
    return settings;
}

// 'out' comes in holding the default and is written only after the type and range checks pass, so
// an absent or refused key leaves it as it was. Both bounds are allowed values.
void ReadNumber(const nlohmann::json& j, const char* key, double min, double max, double* out, const std::string& file) {
    auto it = j.find(key);
    if (it == j.end()) return;
    if (!it->is_number() || !(it->get<double>() >= min && it->get<double>() <= max)) {
        engine::Log::Error(file + ": \"" + key + "\" must be a number from " + std::to_string(min) + " to " +
                           std::to_string(max) + "; kept at " + std::to_string(*out));
        return;
    }
    *out = it->get<double>();
}

void ReadFlag(const nlohmann::json& j, const char* key, bool* out, const std::string& file) {
    auto it = j.find(key);
    if (it == j.end()) return;
    if (!it->is_boolean()) {
        engine::Log::Error(file + ": \"" + key + "\" must be true or false");
        return;
    }
    *out = it->get<bool>();
}
}  // namespace

AdSettings AdSettings::Load(const std::string& dataDir) {
    AdSettings out;
    std::string file = (std::filesystem::path(dataDir) / "ads.json").string();
    std::ifstream in(file);
    if (!in) return out;
    // With exceptions switched off, bad JSON comes back as a discarded value, which the next test
    // catches.
    nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        engine::Log::Error(file + ": not a JSON object; the ad network keeps its defaults");
        return out;
    }
    // The one key with two forms: true becomes 1, false becomes 0, and a number such as 0.7 goes
    // through the range check.
    if (auto it = j.find("fill"); it != j.end()) {
        if (it->is_boolean())
            out.fillRate = it->get<bool>() ? 1 : 0;
        else
            ReadNumber(j, "fill", 0, 1, &out.fillRate, file);
    }
    // Goes through a double because ReadNumber writes one; a double holds every 32-bit integer
    // exactly. The upper bound keeps the cast in range, and a fraction is cut off: 3.7 gives seed
    // 3.
    double seed = out.seed;
    ReadNumber(j, "seed", 0, 4294967295.0, &seed, file);
    out.seed = static_cast<unsigned>(seed);
    ReadNumber(j, "latencySeconds", 0, 3600, &out.latencySeconds, file);
    ReadNumber(j, "videoSeconds", 0.1, 3600, &out.videoSeconds, file);
    ReadFlag(j, "failLoads", &out.failLoads, file);
    ReadFlag(j, "failShows", &out.failShows, file);
    return out;
}

void AdSettings::Override(std::optional<AdSettings> settings) { Overridden() = std::move(settings); }
const std::optional<AdSettings>& AdSettings::override() { return Overridden(); }

AdSettings AdSettings::Effective(const std::string& dataDir) {
    return Overridden() ? *Overridden() : Load(dataDir);
}

}  // namespace sdk::ads
