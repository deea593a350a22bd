/*
 * Works out one store link for the publisher from whichever fields are filled in, and opens it
 * through the promotion platform; the social links go straight to the device bridge. In both cases
 * an empty link ends in a logged warning and nothing is opened.
 */
#include "services/publisher_infos.h"

#include "promotion/data/promot_platform.h"
#include "engine/runtime/application.h"
#include "sdk/device/device_bridge.h"
#include "sdk/device/device_settings.h"

ENGINE_REGISTER_COMPONENT(PublisherInfos, "PublisherInfos", engine::Component, ENGINE_METHOD(PublisherInfos, GoToPublisherPage),
                          ENGINE_METHOD(PublisherInfos, OpenFacebookWebsite), ENGINE_METHOD(PublisherInfos, OpenTwitterWebsite))

namespace {
void OpenSocial(const std::string& link, const char* what) {
    if (link.empty()) {
        engine::Log::Warning(std::string("PublisherInfos: no ") + what + " link is set; nothing to open");
        return;
    }
    sdk::device::DeviceBridge::OpenLink(link);
}
}  // namespace

void PublisherInfos::VisitFields(engine::FieldVisitor& v) {
    v.Field("publisherSupportEmail", publisherSupportEmail);
    v.Field("publisherMarkDetailUrl", publisherMarkDetailUrl);
    v.Field("AndroidPublisherID", AndroidPublisherID);
    v.Field("AndroidPublisherName", AndroidPublisherName);
    v.Field("iOSPubliserID", iOSPubliserID);
    v.Field("facebookWebsiteLink", facebookWebsiteLink);
    v.Field("twitterWebsiteLink", twitterWebsiteLink);
}

// The first filled field wins: the explicit page, then the id, then the name as a store search.
// With none of them the result is empty, which GoToPublisherPage takes as nothing to open.
std::string PublisherInfos::PublisherPageUrl() const {
    if (!publisherMarkDetailUrl.empty()) return publisherMarkDetailUrl;
    if (AndroidPublisherID.empty()) return AndroidPublisherName.empty() ? "" : "market://search?q=pub:" + AndroidPublisherName;
    // The store's web page of a developer, on the store host the device is set to.
    std::string host = sdk::device::DeviceSettings::Effective(engine::Application::persistentDataPath()).androidStoreHost;
    return "https://" + host + "/store/apps/dev?id=" + AndroidPublisherID;
}

void PublisherInfos::GoToPublisherPage() {
    std::string link = PublisherPageUrl();
    // Logged before the empty check, so a press leaves a trace even with nothing set.
    engine::Log::Info("Publisher Page:" + link);
    if (link.empty()) {
        engine::Log::Warning("PublisherInfos: no publisher page, id or name is set; nothing to open");
        return;
    }
    PromotSystem::PromotPlatform::OpenMarketPage(link);
}

void PublisherInfos::OpenFacebookWebsite() { OpenSocial(facebookWebsiteLink, "Facebook"); }
void PublisherInfos::OpenTwitterWebsite() { OpenSocial(twitterWebsiteLink, "Twitter"); }
