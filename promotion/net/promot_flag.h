#pragma once
// The promotion server's switch reply as the ad layer reads it. Until a reply arrives it is an
// empty record: promotion off, every other switch empty (read as its default), no positions.

#include <string>
#include <vector>

namespace PromotSystem {

struct PromotResponseBodyPromotFlag {
    bool enable_promote_other = false;
    std::string enable_cash_ad_banner;
    std::string enable_cash_ad_interstitial;
    std::string enable_cash_ad_rewardedvideo;
    std::string enable_moregame_interstitial;
    std::string game_url;
    std::string account_url;
    std::vector<int> enable_interstitial_pos;  // empty: every position

    // A switch text: "on", "1" and "true" (trimmed, any case) are on, empty is 'fallback',
    // anything else off.
    static bool ReadSwitch(const std::string& text, bool fallback);
};

}  // namespace PromotSystem
