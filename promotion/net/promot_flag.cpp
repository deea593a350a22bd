#include "promotion/net/promot_flag.h"

#include <algorithm>
#include <cctype>

namespace PromotSystem {

bool PromotResponseBodyPromotFlag::ReadSwitch(const std::string& text, bool fallback) {
    auto first = std::find_if_not(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); });
    auto last = std::find_if_not(text.rbegin(), text.rend(), [](unsigned char c) { return std::isspace(c); }).base();
    if (first >= last) return fallback;
    std::string word(first, last);
    std::transform(word.begin(), word.end(), word.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return word == "on" || word == "1" || word == "true";
}

}  // namespace PromotSystem
