/*
 * Reads the switch reply and decides whether an interstitial may show at a given position.
 * FromJson stores the position list as plain text; ExplainValues then calls CheckAndFixNullError,
 * which turns it into numbers for CheckAllowInterstitialAd to search.
 */
#include "promotion/net/promot_flag.h"

#include <algorithm>

namespace PromotSystem {

void FromJson(const JsonCustom::Json& json, PromotResponseBodyPromotFlag& out) {
    // The cast selects the base overload, which reads code and msg; without it the call would
    // recurse into itself.
    FromJson(json, static_cast<PromotResponseBodyBaseMessage&>(out));
    using JsonCustom::Read;
    Read(json, "enable_promote_other", out.enable_promote_other);
    Read(json, "enable_cash_ad_banner", out.enable_cash_ad_banner);
    Read(json, "enable_cash_ad_interstitial", out.enable_cash_ad_interstitial);
    Read(json, "enable_cash_ad_rewardedvideo", out.enable_cash_ad_rewardedvideo);
    Read(json, "enable_offerwall", out.enable_offerwall);
    Read(json, "enable_moregame_interstitial", out.enable_moregame_interstitial);
    Read(json, "enable_interstitial_pos", out.enable_interstitial_pos);
    Read(json, "account_id", out.account_id);
    Read(json, "game_id", out.game_id);
    Read(json, "account_url", out.account_url);
    Read(json, "game_url", out.game_url);
}

void PromotResponseBodyPromotFlag::CheckAndFixNullError() {
    // Must run again if enable_interstitial_pos changes, because the check searches only the
    // parsed numbers.
    positions_ = JsonCustom::StringForceToListInt(enable_interstitial_pos);
}

bool PromotResponseBodyPromotFlag::CheckAllowInterstitialAd(InterstitialAdPosition adPosition) const {
    int number = static_cast<int>(adPosition);
    bool result = true;
    // The list restricts only when it yields numbers. With positions 1 and 3, GamePause (3) is
    // allowed and GamePlay (2) refused; with an empty list both are allowed.
    if (ExplainedValueFlag() && !enable_interstitial_pos.empty() && !positions_.empty())
        result = std::find(positions_.begin(), positions_.end(), number) != positions_.end();
    std::string listed;
    for (int position : positions_) listed += std::to_string(position);
    // Logged as a warning on every call, even with the debug switch off.
    PromotDebug::LogToDoTestInfo("CheckAllowInterstitialAd. result:(" + std::string(result ? "True" : "False") +
                                 ") AdPosition:(" + std::string(EnumName(adPosition)) + ":" + std::to_string(number) +
                                 ")   ExplainedValueFlag:(" + (ExplainedValueFlag() ? "True" : "False") +
                                 "), enable_interstitial_pos:(" + enable_interstitial_pos +
                                 ")\n    enable_interstitial_posList. Count:(" + std::to_string(positions_.size()) + "):(" +
                                 listed + ")");
    return result;
}

}  // namespace PromotSystem
