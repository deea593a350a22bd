/*
 * Supplies the device settings from device.json, with the struct's own defaults for what is absent
 * or of the wrong kind. Effective is the entry for normal use: an override wins, then the copy
 * kept in LastRead while the file looks unchanged, then a fresh Load. Both the override and that
 * copy live as long as the process.
 */
#include "sdk/device/device_settings.h"

#include <cstdint>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"

namespace sdk::device {
namespace {
std::optional<DeviceSettings>& Overridden() {
    static std::optional<DeviceSettings> settings;
    return settings;
}

// The last file read, by its time and size: the promotion views ask for the installed packages
// every frame, and a damaged file is then reported once, not at every frame.
struct ReadFile {
    std::string path;
    bool exists = false;
    std::filesystem::file_time_type time;
    std::uintmax_t size = 0;
    DeviceSettings settings;
};
std::optional<ReadFile>& LastRead() {
    static std::optional<ReadFile> last;
    return last;
}

// Leaves *out as it was, thus at its default, when the key is missing, and also, with a log line,
// when the value is not a text or is empty.
void ReadText(const nlohmann::json& j, const char* key, std::string* out, const std::string& file) {
    auto it = j.find(key);
    if (it == j.end()) return;
    if (!it->is_string() || it->get<std::string>().empty()) {
        engine::Log::Error(file + ": \"" + key + "\" must be a text that is not empty");
        return;
    }
    *out = it->get<std::string>();
}
}  // namespace

DeviceSettings DeviceSettings::Load(const std::string& dataDir) {
    DeviceSettings out;
    std::string file = (std::filesystem::path(dataDir) / "device.json").string();
    std::ifstream in(file);
    if (!in) return out;
    // The false argument turns parse exceptions off; broken text then gives a discarded value,
    // tested next.
    nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        engine::Log::Error(file + ": not a JSON object; the device keeps its defaults");
        return out;
    }
    ReadText(j, "launcher", &out.launcher, file);
    ReadText(j, "androidStoreHost", &out.androidStoreHost, file);
    ReadText(j, "appleStoreHost", &out.appleStoreHost, file);
    if (auto it = j.find("installedPackages"); it != j.end()) {
        if (!it->is_array()) {
            engine::Log::Error(file + ": \"installedPackages\" must be a list of package names");
        } else {
            for (const auto& p : *it)
                if (p.is_string()) out.installedPackages.push_back(p.get<std::string>());
                else engine::Log::Error(file + ": an entry of \"installedPackages\" is not a text: " + p.dump());
        }
    }
    return out;
}

// Passing nullopt ends the override and brings the file back into use.
void DeviceSettings::Override(std::optional<DeviceSettings> settings) { Overridden() = std::move(settings); }

DeviceSettings DeviceSettings::Effective(const std::string& dataDir) {
    if (Overridden()) return *Overridden();
    ReadFile now;
    now.path = (std::filesystem::path(dataDir) / "device.json").string();
    std::error_code ec;
    now.time = std::filesystem::last_write_time(now.path, ec);
    now.exists = !ec;
    if (now.exists) now.size = std::filesystem::file_size(now.path, ec);
    std::optional<ReadFile>& last = LastRead();
    // Time and size count only if the file exists, so a missing file is cached too. Deleting the
    // file flips 'exists' and brings back the defaults; an edit that keeps both time and size goes
    // unseen.
    if (last && last->path == now.path && last->exists == now.exists &&
        (!now.exists || (last->time == now.time && last->size == now.size)))
        return last->settings;
    now.settings = Load(dataDir);
    last = std::move(now);
    return last->settings;
}

}  // namespace sdk::device
