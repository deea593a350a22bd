#include "promotion/data/promot_platform.h"

#include "sdk/device/device_bridge.h"

namespace PromotSystem {

bool PromotPlatform::OpenMarketPage(const std::string& url) {
    if (url.empty()) return false;
    return sdk::device::DeviceBridge::OpenLink(url);
}

}  // namespace PromotSystem
