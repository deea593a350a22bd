/*
 * Puts a link through three steps, the scheme test, the bridge's check and the opening itself, and
 * stops at the first failure with its reason.
 */
#include "tools/promotion_panels/typed_link.h"

#include <algorithm>
#include <cctype>

#include "sdk/device/device_bridge.h"

namespace TypedLink {

bool Open(const std::string& link, std::string* refusal) {
    // Without a colon the whole text becomes the scheme, so a bare "http" would match; the
    // separate colon test below refuses it.
    std::string scheme = link.substr(0, link.find(':'));
    std::transform(scheme.begin(), scheme.end(), scheme.begin(), [](unsigned char c) { return std::tolower(c); });
    if (link.find(':') == std::string::npos || (scheme != "mailto" && scheme != "http" && scheme != "https")) {
        *refusal = "only mailto:, http: and https: links are opened, not '" + link + "'";
        return false;
    }
    std::string why;
    if (sdk::device::DeviceBridge::LinkToOpen(link, &why).empty()) {
        *refusal = why + " ('" + link + "')";
        return false;
    }
    if (!sdk::device::DeviceBridge::OpenLink(link)) {
        *refusal = "the device could not open '" + link + "'";
        return false;
    }
    return true;
}

}  // namespace TypedLink
