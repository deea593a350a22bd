/*
 * Replaces the process-wide ad and device settings. Each call starts from default settings, so
 * nothing of an earlier override lingers.
 */
#include "support/outside_services.h"

#include "sdk/ads/ad_settings.h"
#include "sdk/device/device_settings.h"

namespace testing_support {

void FillingAds(double latency, double videoSeconds) {
    sdk::ads::AdSettings s;
    s.fillRate = 1;
    s.latencySeconds = latency;
    s.videoSeconds = videoSeconds;
    sdk::ads::AdSettings::Override(s);
}

void QuietAds() {
    sdk::ads::AdSettings s;
    s.fillRate = 0;
    sdk::ads::AdSettings::Override(s);
}

void LinksTo(const std::string& launcher) {
    sdk::device::DeviceSettings d;
    d.launcher = launcher;
    sdk::device::DeviceSettings::Override(d);
}

namespace {
// The initialiser runs at program start-up, which puts the quiet settings in place without any
// test asking. The command "true" ignores its argument and succeeds.
[[maybe_unused]] const bool kQuietByDefault = [] {
    QuietAds();
    LinksTo("true");
    return true;
}();
}  // namespace

}  // namespace testing_support
