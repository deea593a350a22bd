#pragma once
// Store links of promoted games: rewritten to the form the device opens (store app or browser),
// opened through the device bridge, and checked for an installed app. The desktop is an Android
// device without a store app, so its links take the browser form.

#include <map>
#include <string>
#include <vector>

#include "promotion/net/promot_responses.h"

namespace PromotSystem {

class PromotPlatform {
public:
    class PromotUrlKeys {
    public:
        PromotUrlKeys(PromotPlatformType platform, std::string appUrlIdHeader, std::string publisherUrlIdHeader,
                      std::string publisherAppStoreUrlNameHeader, std::string publisherBrowerUrlNameHeader,
                      std::string appStoreUrlStart, std::string browerUrlStart);

        std::string appUrlIdHeader, publisherUrlIdHeader, publisherBrowerUrlNameHeader, publisherAppStoreUrlNameHeader;
        std::string appStoreUrlStart, browerUrlStart;

        PromotPlatformType platformType() const { return platformType_; }
        std::string ToString() const;
        std::string GetTargetId(const std::string& url) const;
        bool GetTargetId(const std::string& url, bool& isApp, bool& isPublisherName, bool& isPublisherId,
                         std::string& resultId) const;
        std::string CheckTargetUrl(const std::string& url) const { return CheckTargetUrl(url, kRequireBrowerUrl); }
        std::string CheckTargetUrl(const std::string& url, bool requireBrowerUrl) const;
        // The rest of 'url' after the last occurrence of 'idHeader' (any case).
        static bool ContainHeaderAndTrim(const std::string& url, std::string& resultId, std::size_t& index, bool& flag,
                                         const std::string& idHeader);
        // The row of the platform, or null (logged).
        static const PromotUrlKeys* GetPromotUrlKeys(PromotPlatformType platformType);

    private:
        PromotPlatformType platformType_;
    };

    // No store app on this device.
    static constexpr bool kRequireBrowerUrl = true;

    static PromotPlatformType GetTargetPromotPlatform();
    static bool OpenMarketPage(const std::string& url);
    static std::string OpenMarketPage(const std::string& url, PromotPlatformType platformType);
    static std::string CheckTargetUrl(const std::string& url, PromotPlatformType platformType) {
        return CheckTargetUrl(url, platformType, kRequireBrowerUrl);
    }
    static std::string CheckTargetUrl(const std::string& url, PromotPlatformType platformType, bool requireBrowerUrl);
    static std::string GetTargetId(const std::string& url, PromotPlatformType platformType);
    // The package id a store link names, up to the first "&", "#", "?", "/" or space.
    static std::string PackageId(const std::string& gameUrl);
    static bool IsInstalled(const PromotResponseGameInfo& gameInfo);
    static bool IsInstalled(PromotPlatformType runtimePlatform, const std::string& gameUrl, float simulateInstallPercent);
    static void ClearCacheInstalledInfos();
    // Links open only with these schemes, and only through the device bridge.
    static bool IsOpenableLink(const std::string& link);
    static void Forget();
};

}  // namespace PromotSystem
