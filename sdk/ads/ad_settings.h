#pragma once
// How the stand-in ad network behaves: whether requests are filled, how long loads take, which
// calls fail, how long a video runs. Read from "ads.json" in the data folder when the network
// starts; tests set them directly.
//
//   {"fill": true | false | 0.7, "seed": 3, "latencySeconds": 0.5,
//    "failLoads": false, "failShows": false, "videoSeconds": 15}

#include <optional>
#include <string>

namespace sdk::ads {

struct AdSettings {
    double fillRate = 1;          // 1: every load is filled, 0: none, between: that chance per load
    unsigned seed = 1;            // of the fill draws, a stream of their own
    double latencySeconds = 0.5;  // real seconds from a load request to its answer
    bool failLoads = false;       // every load fails with an error (not a no-fill)
    bool failShows = false;       // every show fails
    double videoSeconds = 15;     // length of a rewarded video

    // The file's values over the defaults. A missing file is no error; a damaged one or a bad
    // value is logged and the defaults stand for what it got wrong.
    static AdSettings Load(const std::string& dataDir);

    // Set: used in place of the file (tests, benchmarks). Cleared: the file again.
    static void Override(std::optional<AdSettings> settings);
    static const std::optional<AdSettings>& override();
    // What the network would start with now.
    static AdSettings Effective(const std::string& dataDir);
};

}  // namespace sdk::ads
