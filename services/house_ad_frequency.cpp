/*
 * Decides from stored counters whether a start shows its house ad. A draw above the chance, or an
 * empty threshold list, leaves the counters untouched.
 */
#include "services/house_ad_frequency.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/prefs/player_prefs.h"

namespace HouseAdFrequency {

// A scripted draw, when set, replaces the random one.
float Roll() { return roll ? roll() : engine::Random::value(); }

Outcome CountStart(const std::string& prefix, const std::vector<int>& showCount, float chance) {
    // With chance 1, a draw from 0 to 1 never stops here.
    if (Roll() > chance) return Outcome::NotConsulted;
    if (showCount.empty()) return Outcome::NoThresholds;
    const std::string timesKey = prefix + "Timse", indexKey = prefix + "Index";
    const int times = engine::PlayerPrefs::GetInt(timesKey, 0);
    // A stored index outside the thresholds (an older build's, or edited) reads as the nearest one.
    const int last = static_cast<int>(showCount.size()) - 1;
    const int stored = engine::PlayerPrefs::GetInt(indexKey, 0);
    const int index = std::clamp(stored, 0, last);
    if (index != stored) engine::PlayerPrefs::SetInt(indexKey, index);
    // With showCount {2, 3}, two starts are hidden while times goes from 0 to 2, and the third is
    // shown. The next showing follows three more hidden starts, and so on at 3.
    if (times >= showCount[static_cast<std::size_t>(index)]) {
        engine::PlayerPrefs::SetInt(timesKey, 0);
        if (index + 1 <= last) engine::PlayerPrefs::SetInt(indexKey, index + 1);
        return Outcome::Shown;
    }
    engine::PlayerPrefs::SetInt(timesKey, times + 1);
    return Outcome::Hidden;
}

}  // namespace HouseAdFrequency
