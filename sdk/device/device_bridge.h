#pragma once
// The device as the game's services see it: the location zone and language, a device id, the
// installed packages, the screen's sleep, and opening links.

#include <string>
#include <vector>

namespace sdk::device {

class DeviceBridge {
public:
    // The time-zone name: TZ, else the system's ("Europe/Paris"); empty when none is known.
    static std::string LocationZoneName();
    // The system language's English name ("English").
    static std::string Language();
    // A random id made on first use and kept in the data folder. It is never written to the log.
    static std::string DeviceId();
    static std::vector<std::string> InstalledPackages();
    static bool IsPackageInstalled(const std::string& package);

    // The platform's sleep timeouts.
    static constexpr int kNeverSleep = -1;
    static constexpr int kSystemSetting = -2;
    static void SetSleepTimeout(int timeout);
    static int sleepTimeout();

    // The link as the launcher gets it, or empty with 'error' saying why it is refused: only
    // http, https, mailto, market and itms links without blanks or control characters; market://
    // and itms:// become their store's web page.
    static std::string LinkToOpen(const std::string& link, std::string* error);
    // Runs the launcher with the link as its one argument (no shell). False, logged, when the
    // link is refused or the launcher cannot be started.
    static bool OpenLink(const std::string& link);
    // Opens an existing folder of this machine as its "file://" link, through the same launcher.
    // False, logged, when there is no such folder.
    static bool OpenFolder(const std::string& folder);

private:
    static bool Launch(const std::string& target);
};

}  // namespace sdk::device
