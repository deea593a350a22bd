/*
 * Rewrites store links of promoted games, passes them to the device bridge to open, and asks it
 * whether a game's package is installed. The PromotPlatform methods look up a platform's row in a
 * table; the row splits a link into its kind and id, then joins them behind another start. The
 * table and the links known to be installed are static state shared by these methods. A shutdown
 * hook empties both through Forget.
 */
#include "promotion/data/promot_platform.h"

#include <algorithm>
#include <cctype>

#include "engine/runtime/application.h"
#include "engine/runtime/engine_loop.h"
#include "promotion/views/promot_system_managers.h"
#include "sdk/device/device_bridge.h"
#include "sdk/device/device_settings.h"

namespace PromotSystem {

using Keys = PromotPlatform::PromotUrlKeys;

namespace {

std::map<PromotPlatformType, std::vector<std::string>>& InstalledCache() {
    static std::map<PromotPlatformType, std::vector<std::string>> cache;
    return cache;
}

[[maybe_unused]] const int kForget = engine::EngineLoop::AddHook(
    engine::EngineLoop::HookPoint::Shutdown, [](const engine::EngineLoop::HookContext&) { PromotPlatform::Forget(); });

std::string Lower(std::string text) {
    // The unsigned char parameter matters because std::tolower is undefined for most negative
    // values, which bytes above 127 give where char is signed. Bytes change one for one, so
    // positions in the result also fit the original text.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

std::vector<Keys> MakeTable() {
    auto device = sdk::device::DeviceSettings::Effective(engine::Application::persistentDataPath());
    // The third and fourth arguments are the publisher name headers for the store app and the
    // browser, in that order, although the class declares the browser field first. The IOS row
    // leaves both empty, so links by publisher name are not recognised there.
    return {Keys(PromotPlatformType::Android, "details?id=", "dev?id=", "search?q=pub:", "developer?id=", "market://",
                 "https://" + device.androidStoreHost + "/store/apps/"),
            Keys(PromotPlatformType::IOS, "app/id", "developer/id", "", "", "itms://" + device.appleStoreHost + "/",
                 "https://" + device.appleStoreHost + "/")};
}

std::vector<Keys>& Table() {
    static std::vector<Keys> table;
    return table;
}

}  // namespace

Keys::PromotUrlKeys(PromotPlatformType platform, std::string appId, std::string publisherId, std::string publisherStoreName,
                    std::string publisherBrowserName, std::string storeStart, std::string browserStart)
    : appUrlIdHeader(std::move(appId)),
      publisherUrlIdHeader(std::move(publisherId)),
      publisherBrowerUrlNameHeader(std::move(publisherBrowserName)),
      publisherAppStoreUrlNameHeader(std::move(publisherStoreName)),
      appStoreUrlStart(std::move(storeStart)),
      browerUrlStart(std::move(browserStart)),
      platformType_(platform) {}

std::string Keys::ToString() const {
    return "[" + std::string(EnumName(platformType_)) + ", " + appUrlIdHeader + ", " + publisherUrlIdHeader + ", " +
           publisherAppStoreUrlNameHeader + ", " + appStoreUrlStart + ", " + browerUrlStart + "]";
}

bool Keys::ContainHeaderAndTrim(const std::string& url, std::string& resultId, std::size_t& index, bool& flag,
                                const std::string& idHeader) {
    // rfind would find an empty header at the end of any link and so report a false match.
    if (idHeader.empty()) return false;
    // The search ignores case, but the id is cut from the original link and keeps its own case.
    // Without a match the outputs stay untouched, which lets GetTargetId try several headers in
    // turn.
    std::size_t at = Lower(url).rfind(Lower(idHeader));
    if (at == std::string::npos) return false;
    flag = true;
    index = at;
    resultId = url.substr(at + idHeader.size());
    return true;
}

bool Keys::GetTargetId(const std::string& url, bool& isApp, bool& isPublisherName, bool& isPublisherId,
                       std::string& resultId) const {
    isApp = isPublisherName = isPublisherId = false;
    resultId.clear();
    if (url.empty()) {
        PromotDebug::LogError("Empty appOrPublisherUrl");
        return false;
    }
    std::size_t index = 0;
    // The first header found wins, so at most one flag is set; both name headers set the same
    // flag.
    if (ContainHeaderAndTrim(url, resultId, index, isApp, appUrlIdHeader) ||
        ContainHeaderAndTrim(url, resultId, index, isPublisherName, publisherBrowerUrlNameHeader) ||
        ContainHeaderAndTrim(url, resultId, index, isPublisherName, publisherAppStoreUrlNameHeader) ||
        ContainHeaderAndTrim(url, resultId, index, isPublisherId, publisherUrlIdHeader))
        return true;
    PromotDebug::PrintMessage("Unknown Type Url:  " + url + " --> with : " + ToString());
    // An unrecognised link is handed back whole, so the one-argument overload, which drops the
    // return value, yields the link itself rather than an empty string.
    resultId = url;
    return false;
}

std::string Keys::GetTargetId(const std::string& url) const {
    bool app = false, name = false, id = false;
    std::string result;
    GetTargetId(url, app, name, id, result);
    return result;
}

std::string Keys::CheckTargetUrl(const std::string& url, bool requireBrowerUrl) const {
    bool app = false, name = false, publisherId = false;
    std::string id;
    if (!GetTargetId(url, app, name, publisherId, id)) return url;
    // An Android link by publisher id takes the browser form even when the caller allows the store
    // form.
    bool browser = requireBrowerUrl || (publisherId && platformType_ == PromotPlatformType::Android);
    const std::string& start = browser ? browerUrlStart : appStoreUrlStart;
    const std::string& header = app           ? appUrlIdHeader
                                : publisherId ? publisherUrlIdHeader
                                : browser     ? publisherBrowerUrlNameHeader
                                              : publisherAppStoreUrlNameHeader;
    return start + header + id;
}

const Keys* Keys::GetPromotUrlKeys(PromotPlatformType platformType) {
    // The device settings are read when the table is empty: at first use and again after Forget.
    // The returned pointer refers into the table, so it must not be kept past Forget.
    if (Table().empty()) Table() = MakeTable();
    for (const auto& row : Table())
        if (row.platformType_ == platformType) return &row;
    PromotDebug::PrintMessage("Didn't find " + std::string(EnumName(platformType)) + " url keys configure");
    return nullptr;
}

PromotPlatformType PromotPlatform::GetTargetPromotPlatform() {
    PromotSystemManagers* hub = PromotSystemManagers::existing();
    if (hub && hub->platform != PromotPlatformType::Unknown) return hub->platform;
    // Settles an Unknown platform in the hub, so later calls return at the line above. Without a
    // hub the answer is Android too, but nothing is stored.
    if (hub) hub->platform = PromotPlatformType::Android;
    return PromotPlatformType::Android;
}

bool PromotPlatform::IsOpenableLink(const std::string& link) {
    // Without a colon, find gives npos and the whole link becomes the scheme. The colon test below
    // is what rejects a bare "http".
    std::string scheme = Lower(link.substr(0, link.find(':')));
    return link.find(':') != std::string::npos &&
           (scheme == "http" || scheme == "https" || scheme == "market" || scheme == "itms");
}

bool PromotPlatform::OpenMarketPage(const std::string& url) {
    return !OpenMarketPage(url, GetTargetPromotPlatform()).empty();
}

std::string PromotPlatform::OpenMarketPage(const std::string& url, PromotPlatformType platformType) {
    std::string target = CheckTargetUrl(url, platformType);
    if (target.empty()) return "";
    // The scheme is tested after the rewrite because CheckTargetUrl passes unrecognised links
    // through unchanged, whatever their scheme.
    if (!IsOpenableLink(target)) {
        PromotDebug::LogError("Refused to open a link that is not http, https, market or itms: " + target);
        return "";
    }
    PromotDebug::Log(target);
    return sdk::device::DeviceBridge::OpenLink(target) ? target : "";
}

std::string PromotPlatform::CheckTargetUrl(const std::string& url, PromotPlatformType platformType, bool requireBrowerUrl) {
    const Keys* keys = Keys::GetPromotUrlKeys(platformType);
    return keys ? keys->CheckTargetUrl(url, requireBrowerUrl) : url;
}

std::string PromotPlatform::GetTargetId(const std::string& url, PromotPlatformType platformType) {
    const Keys* keys = Keys::GetPromotUrlKeys(platformType);
    return keys ? keys->GetTargetId(url) : "";
}

std::string PromotPlatform::PackageId(const std::string& gameUrl) {
    std::string id = GetTargetId(gameUrl, PromotPlatformType::Android);
    return id.substr(0, id.find_first_of("&#?/ "));
}

bool PromotPlatform::IsInstalled(const PromotResponseGameInfo& gameInfo) {
    return IsInstalled(GetTargetPromotPlatform(), gameInfo.url, 0);
}

// Positive answers are remembered under the full link, not the package id, and hold until Forget.
// A negative answer is not stored, so the bridge is asked again at the next call. The float
// argument is ignored.
bool PromotPlatform::IsInstalled(PromotPlatformType runtimePlatform, const std::string& gameUrl, float) {
    auto& known = InstalledCache()[runtimePlatform];
    if (std::find(known.begin(), known.end(), gameUrl) != known.end()) return true;
    if (runtimePlatform != PromotPlatformType::Android) {
        PromotDebug::LogError("didn't integrate IsInstalled method of Platform:(" + std::string(EnumName(runtimePlatform)) + ")");
        return false;
    }
    std::string package = PackageId(gameUrl);
    if (package.empty()) {
        PromotDebug::LogError("Empty Bundle");
        return false;
    }
    if (!sdk::device::DeviceBridge::IsPackageInstalled(package)) return false;
    PromotDebug::PrintMessage(package + " has Installed");
    known.push_back(gameUrl);
    return true;
}

void PromotPlatform::ClearCacheInstalledInfos() {
    // On a device the positive answers stay for the whole run.
}

void PromotPlatform::Forget() {
    InstalledCache().clear();
    Table().clear();
}

}  // namespace PromotSystem
