#pragma once
// The show-frequency gate of the house ads: an object is shown on one start after every
// showCount[i] hidden starts, i moving to the next threshold after each showing and staying at
// the last. The counts live in the preferences under prefix + "Timse" and prefix + "Index".

#include <functional>
#include <string>
#include <vector>

namespace HouseAdFrequency {

// The draw from 0 to 1 made at each start; tests may script it.
inline std::function<float()> roll;
float Roll();

enum class Outcome { NotConsulted, NoThresholds, Shown, Hidden };

// Counts one start against the thresholds (after a draw at or below 'chance').
Outcome CountStart(const std::string& prefix, const std::vector<int>& showCount, float chance);

}  // namespace HouseAdFrequency
