#pragma once
// The server's switch reply. Until a reply arrives it is an empty record: promotion off, every
// other switch empty (read as on), no positions (every position allowed).

#include <string>
#include <vector>

#include "promotion/net/promot_responses.h"

namespace PromotSystem {

struct PromotResponseBodyPromotFlag : PromotResponseBodyBaseMessage {
    static constexpr const char* kTypeName = "PromotResponseBodyPromotFlag";
    bool enable_promote_other = false;
    std::string enable_cash_ad_banner;
    std::string enable_cash_ad_interstitial;
    std::string enable_cash_ad_rewardedvideo;
    std::string enable_offerwall;
    std::string enable_moregame_interstitial;
    std::string enable_interstitial_pos;  // comma-separated position numbers
    std::string account_id;
    std::string game_id;
    std::string account_url;
    std::string game_url;

    void CheckAndFixNullError() override;
    // True unless the explained reply names positions and this is not one of them.
    bool CheckAllowInterstitialAd(InterstitialAdPosition adPosition) const;
    const std::vector<int>& enable_interstitial_posList() const { return positions_; }

    // A text switch: empty is on.
    static bool ReadSwitch(const std::string& text, bool fallback = true) {
        return JsonCustom::StringForceToBool(text, fallback);
    }

private:
    std::vector<int> positions_;
};
void FromJson(const JsonCustom::Json& json, PromotResponseBodyPromotFlag& out);

}  // namespace PromotSystem
