#pragma once
// Opening store pages. Until the promotion client's link rewriting exists, a link goes to the
// device as it is.

#include <string>

namespace PromotSystem {

class PromotPlatform {
public:
    // False when the link is empty or the device refuses it.
    static bool OpenMarketPage(const std::string& url);
};

}  // namespace PromotSystem
