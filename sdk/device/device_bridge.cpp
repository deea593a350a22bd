/*
 * Answers questions about the machine and hands links to an external program. Settings are asked
 * for at each use, so a changed device.json takes effect without a restart. A link goes from
 * OpenLink through LinkToOpen, which checks or rewrites it, to Launch, which starts the launcher
 * as a child process; OpenFolder builds its own link and joins at Launch. The started pids and the
 * sleep timeout are shared by the whole process, and a shutdown hook goes over both.
 */
#include "sdk/device/device_bridge.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>

#include "engine/core/log.h"
#include "engine/runtime/application.h"
#include "engine/runtime/engine_loop.h"
#include "sdk/device/device_settings.h"

extern char** environ;

namespace sdk::device {
namespace {
int gSleepTimeout = DeviceBridge::kSystemSetting;
std::vector<pid_t>& Launched() {
    static std::vector<pid_t> pids;
    return pids;
}
// waitpid gives 0 while a child still runs, its pid once it has ended and -1 on an error; the last
// two both drop the entry. WNOHANG keeps the game from waiting for a running launcher. Without
// this call ended children would stay as zombies.
void ReapLaunched() {
    std::erase_if(Launched(), [](pid_t pid) { return waitpid(pid, nullptr, WNOHANG) != 0; });
}
// The constant exists so that its initializer registers the hook during static initialization.
[[maybe_unused]] const int kForget =
    engine::EngineLoop::AddHook(engine::EngineLoop::HookPoint::Shutdown, [](const engine::EngineLoop::HookContext&) {
        ReapLaunched();
        gSleepTimeout = DeviceBridge::kSystemSetting;
    });

DeviceSettings Settings() { return DeviceSettings::Effective(engine::Application::persistentDataPath()); }

std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// Tries the first line of /etc/timezone, then the target of the /etc/localtime link:
// "/usr/share/zoneinfo/Europe/Paris" is cut after the 9 characters of "zoneinfo/" to
// "Europe/Paris". A localtime that is a plain file sets ec and gives an empty name.
std::string ZoneFromSystem() {
    std::ifstream timezone("/etc/timezone");
    std::string zone;
    if (timezone && std::getline(timezone, zone) && !zone.empty()) return zone;
    std::error_code ec;
    auto target = std::filesystem::read_symlink("/etc/localtime", ec);
    if (ec) return "";
    std::string path = target.string();
    auto at = path.find("zoneinfo/");
    return at == std::string::npos ? "" : path.substr(at + 9);
}
}  // namespace

std::string DeviceBridge::LocationZoneName() {
    // An empty TZ counts as unset. The leading colon that POSIX allows is dropped: ":Europe/Paris"
    // gives "Europe/Paris".
    if (const char* tz = std::getenv("TZ"); tz && *tz) return *tz == ':' ? std::string(tz + 1) : std::string(tz);
    return ZoneFromSystem();
}

std::string DeviceBridge::Language() { return engine::Application::systemLanguage(); }

std::string DeviceBridge::DeviceId() {
    std::filesystem::path file = std::filesystem::path(engine::Application::persistentDataPath()) / "device-id";
    std::string id;
    // A stored id is taken only as exactly 32 hex digits; a missing, short or damaged first line
    // leads to a new id that replaces the file.
    if (std::ifstream in(file); in && std::getline(in, id) && id.size() == 32 &&
                                std::all_of(id.begin(), id.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); }))
        return id;
    std::random_device source;
    static constexpr char kHex[] = "0123456789abcdef";
    id.clear();
    for (int i = 0; i < 32; ++i) id += kHex[source() % 16];
    std::ofstream out(file, std::ios::trunc);
    out << id << '\n';
    if (!out) engine::Log::Error("Device: cannot keep the device id in " + file.string() + "; a new one is made each run");
    return id;
}

std::vector<std::string> DeviceBridge::InstalledPackages() { return Settings().installedPackages; }

bool DeviceBridge::IsPackageInstalled(const std::string& package) {
    auto packages = InstalledPackages();
    return !package.empty() && std::find(packages.begin(), packages.end(), package) != packages.end();
}

void DeviceBridge::SetSleepTimeout(int timeout) {
    // Stored before the SDL test, so sleepTimeout() reports the value even when video is not
    // running.
    gSleepTimeout = timeout;
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return;
    if (timeout == kNeverSleep)
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
}

int DeviceBridge::sleepTimeout() { return gSleepTimeout; }

// 'error' must not be null: each refusal writes through it and returns an empty text, which
// OpenLink takes as the sign of refusal.
std::string DeviceBridge::LinkToOpen(const std::string& link, std::string* error) {
    if (link.empty()) {
        *error = "the link is empty";
        return "";
    }
    for (unsigned char c : link)
        if (c < 0x20 || c == 0x7f || c == ' ') {
            *error = "the link holds a blank or a control character";
            return "";
        }
    auto colon = link.find(':');
    // The scheme is compared in lower case, but web and mail links go out as written. Without a
    // colon both parts stay empty and the link ends in the last refusal.
    std::string scheme = colon == std::string::npos ? "" : Lower(link.substr(0, colon));
    std::string rest = colon == std::string::npos ? "" : link.substr(colon + 1);
    if (scheme == "http" || scheme == "https") {
        if (!rest.starts_with("//") || rest.size() <= 2) {
            *error = "a web link needs a host";
            return "";
        }
        return link;
    }
    if (scheme == "mailto") {
        if (rest.empty()) {
            *error = "a mail link needs an address";
            return "";
        }
        return link;
    }
    DeviceSettings settings = Settings();
    if (scheme == "market") {
        // No store app on a desktop: its web pages.
        std::string path = rest.starts_with("//") ? rest.substr(2) : rest;
        std::string base = "https://" + settings.androidStoreHost + "/store/";
        // A path "search?q=car" opens store/search?q=car, while "details?id=com.example.game"
        // opens store/apps/details?id=com.example.game.
        if (path.starts_with("search")) return base + path;
        return base + "apps/" + path;
    }
    if (scheme == "itms") {
        std::string path = rest.starts_with("//") ? rest.substr(2) : rest;
        // The host written in the link gives way to the configured one: "host/app/id1" keeps only
        // "/app/id1", and a link without a slash there opens the start page.
        auto slash = path.find('/');
        return "https://" + settings.appleStoreHost + (slash == std::string::npos ? "/" : path.substr(slash));
    }
    *error = "links of the kind '" + (scheme.empty() ? link : scheme + ":") + "' are not opened";
    return "";
}

bool DeviceBridge::OpenLink(const std::string& link) {
    std::string error;
    std::string target = LinkToOpen(link, &error);
    if (target.empty()) {
        engine::Log::Error("Device: link refused: " + error);
        return false;
    }
    return Launch(target);
}

bool DeviceBridge::OpenFolder(const std::string& folder) {
    std::error_code code;
    if (folder.empty() || !std::filesystem::is_directory(folder, code)) {
        engine::Log::Error("Device: no folder to open at '" + folder + "'");
        return false;
    }
    const std::string path = std::filesystem::weakly_canonical(std::filesystem::absolute(folder, code), code).string();
    // Percent escapes keep blanks and the like out of the one argument's link.
    std::string link = "file://";
    const char* hex = "0123456789ABCDEF";
    // unsigned char keeps bytes above 0x7f positive, so c >> 4 stays within 0 to 15 as an index. A
    // blank, 0x20, becomes "%20".
    for (unsigned char c : path) {
        if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
            link += static_cast<char>(c);
        } else {
            link += '%';
            link += hex[c >> 4];
            link += hex[c & 15];
        }
    }
    return Launch(link);
}

bool DeviceBridge::Launch(const std::string& link) {
    std::string target = link;
    ReapLaunched();
    std::string launcher = Settings().launcher;
    char* argv[] = {launcher.data(), target.data(), nullptr};
    pid_t pid = 0;
    // posix_spawnp searches PATH and returns the error number itself, hence strerror(rc) and not
    // errno. The launcher is one program name: arguments written into the setting would be taken
    // as part of that name.
    int rc = posix_spawnp(&pid, launcher.c_str(), nullptr, nullptr, argv, environ);
    if (rc != 0) {
        engine::Log::Error("Device: cannot start '" + launcher + "' to open " + target + ": " + std::strerror(rc));
        return false;
    }
    Launched().push_back(pid);
    engine::Log::Info("Device: opening " + target);
    return true;
}

}  // namespace sdk::device
