#pragma once
// What the stand-in device reports and how it opens links: the launcher that opens a link (one
// argument, the link), the packages it reports installed, and the store web hosts that market://
// and itms:// links open on a desktop. Read from "device.json" in the data folder; tests set them.
//
//   {"launcher": "xdg-open", "installedPackages": ["com.example.game"],
//    "androidStoreHost": "play.google.com", "appleStoreHost": "apps.apple.com"}

#include <optional>
#include <string>
#include <vector>

namespace sdk::device {

struct DeviceSettings {
    std::string launcher = "xdg-open";
    std::vector<std::string> installedPackages;
    std::string androidStoreHost = "play.google.com";
    std::string appleStoreHost = "apps.apple.com";

    static DeviceSettings Load(const std::string& dataDir);
    static void Override(std::optional<DeviceSettings> settings);
    static DeviceSettings Effective(const std::string& dataDir);
};

}  // namespace sdk::device
