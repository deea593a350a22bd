/*
 * Checks how store links are rewritten for a device, which links are refused, and how an installed
 * app is recognised from its link. Each test runs on overridden device settings that supply the
 * store hosts and installed packages, so the machine's own apps play no part. PromotPlatform
 * remembers findings for the run, so SetUp calls Forget after the override is in place.
 */
#include "promotion/data/promot_platform.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "sdk/device/device_settings.h"
#include "support/engine_fixture.h"
#include "promotion/views/promot_system_managers.h"

namespace {
using namespace PromotSystem;
using P = PromotPlatformType;

class PromotPlatformTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::Log::SetEchoToStderr(false);
        sdk::device::DeviceSettings device;
        device.launcher = "true";
        device.androidStoreHost = "play.test";
        device.appleStoreHost = "apps.test";
        device.installedPackages = {"com.maker.racer", "com.maker.plane"};
        sdk::device::DeviceSettings::Override(device);
        PromotPlatform::Forget();
    }
    void TearDown() override {
        // An empty optional takes the override away, so these hosts and packages do not reach
        // later tests.
        sdk::device::DeviceSettings::Override(std::nullopt);
        engine::Log::SetEchoToStderr(true);
        EngineFixture::TearDown();
    }
};

TEST_F(PromotPlatformTest, StoreLinksAreRewrittenForTheDevice) {
    // On Android a details link becomes a market link with its query kept, and a developer link
    // becomes a publisher search; matching ignores case. On iOS only the scheme changes. The
    // browser flag keeps the web form, and links of other hosts, other paths or TapTap pass
    // through unchanged.
    struct Case {
        const char* link;
        P platform;
        bool browser;
        const char* expected;
    } cases[] = {
        {"https://play.test/store/apps/details?id=com.maker.racer&hl=en", P::Android, false, "market://details?id=com.maker.racer&hl=en"},
        {"https://play.test/store/apps/details?id=com.maker.racer&hl=en", P::Android, true,
         "https://play.test/store/apps/details?id=com.maker.racer&hl=en"},
        {"https://play.test/store/apps/DETAILS?ID=com.up", P::Android, false, "market://details?id=com.up"},
        {"https://play.test/store/apps/developer?id=Lumisk", P::Android, false, "market://search?q=pub:Lumisk"},
        {"https://play.test/store/apps/dev?id=123", P::Android, false, "https://play.test/store/apps/dev?id=123"},
        {"https://example.test/page", P::Android, false, "https://example.test/page"},
        {"https://apps.test/app/id42", P::IOS, false, "itms://apps.test/app/id42"},
        {"https://apps.test/developer/id7", P::IOS, true, "https://apps.test/developer/id7"},
        {"https://anything.test/details?id=x", P::Android_TapTap, false, "https://anything.test/details?id=x"},
    };
    for (const auto& c : cases) EXPECT_EQ(PromotPlatform::CheckTargetUrl(c.link, c.platform, c.browser), c.expected) << c.link;
    EXPECT_EQ(PromotPlatform::GetTargetId("x", P::Unknown), "");
}

TEST_F(PromotPlatformTest, LinksOpenInTheBrowserFormThroughTheBridgeOnly) {
    auto* hub = PromotSystemManagers::Instance();
    EXPECT_EQ(PromotPlatform::GetTargetPromotPlatform(), P::Android);
    EXPECT_EQ(hub->platform, P::Android);
    // The return value is the link that was opened: the market form is turned back into a web
    // address on the configured host, with the rest of the query kept.
    EXPECT_EQ(PromotPlatform::OpenMarketPage("market://details?id=com.maker.racer&x=1", P::Android),
              "https://play.test/store/apps/details?id=com.maker.racer&x=1");
    EXPECT_FALSE(PromotPlatform::OpenMarketPage(""));
    // Has to exist before the refused calls, since it is asked afterwards for what they logged.
    engine::LogCapture log;
    for (const char* refused : {"file:///etc/passwd", "javascript:alert(1)", "mailto:a@b.test", "; rm -rf /"})
        EXPECT_EQ(PromotPlatform::OpenMarketPage(refused, P::Android), "") << refused;
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Refused to open a link"));
}

TEST_F(PromotPlatformTest, InstallChecksAskTheBridgeForThePackageTheLinkNames) {
    // The package name ends at &, #, / or ? and is compared whole, so com.maker.racerx does not
    // pass for com.maker.racer. An empty id counts as not installed.
    struct Case {
        const char* link;
        bool installed;
    } cases[] = {
        {"https://play.test/store/apps/details?id=com.maker.racer", true},
        {"https://play.test/store/apps/details?id=com.maker.racer&hl=en", true},
        {"market://details?id=com.maker.plane#top", true},
        {"https://play.test/store/apps/details?id=com.maker.plane/extra", true},
        {"https://play.test/store/apps/details?id=com.maker.plane?x", true},
        {"https://play.test/store/apps/details?id=com.maker.ship", false},
        {"https://play.test/store/apps/details?id=", false},
        {"https://play.test/store/apps/details?id=com.maker.racerx", false},
    };
    for (const auto& c : cases) EXPECT_EQ(PromotPlatform::IsInstalled(P::Android, c.link, 0), c.installed) << c.link;
    EXPECT_FALSE(PromotPlatform::IsInstalled(P::IOS, "https://apps.test/app/id42", 0));

    // Found once, remembered for the run even after the app goes.
    sdk::device::DeviceSettings none;
    none.launcher = "true";
    sdk::device::DeviceSettings::Override(none);
    EXPECT_TRUE(PromotPlatform::IsInstalled(P::Android, cases[0].link, 0));
    // The memory does not go by package: com.maker.plane was found above through other links, but
    // this spelling is new, so it is looked up again and the package is gone.
    EXPECT_FALSE(PromotPlatform::IsInstalled(P::Android, "https://play.test/store/apps/details?id=com.maker.plane&y", 0));
}

}  // namespace
