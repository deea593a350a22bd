#pragma once
// Tests start with an ad network that fills nothing and a device whose link launcher is "true",
// so no test opens a browser or is held up by an ad it did not ask for. Tests of those services
// ask for what they need.

#include <string>

namespace testing_support {

// Fill on, answers after 'latency' real seconds, videos of 'videoSeconds'.
void FillingAds(double latency = 0.1, double videoSeconds = 2);
void QuietAds();
// Links go to this launcher, run with the link as its one argument.
void LinksTo(const std::string& launcher);

}  // namespace testing_support
