/*
 * Loads a web banner and opens its link when clicked. Awake hides the object, counts the start and
 * begins Load, which asks the server for a reply, splits it into links, fetches the picture and
 * puts it in the Image. Two things must both happen before it can be seen: FreashData restores the
 * scale, and Load makes the colour opaque; they may come in either order. Load also leaves
 * bannerurl behind, which Click needs to ask for the final link.
 */
#include "services/houseadnew.h"

#include <cctype>

#include "engine/net/web_request.h"
#include "engine/render/picture_decoder.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite.h"
#include "sdk/device/device_bridge.h"
#include "services/house_ad_frequency.h"
#include "services/house_ad_settings.h"

ENGINE_REGISTER_COMPONENT(houseadnew, "houseadnew", SDKComponent, ENGINE_METHOD(houseadnew, OnClick),
                          ENGINE_METHOD(houseadnew, FreashData))

namespace {
// Cuts white space at both ends; text of nothing else becomes empty. The casts are needed because
// isspace is undefined for negative char values.
std::string Trimmed(const std::string& s) {
    std::size_t a = 0, b = s.size();
    while (a < b && std::isspace(static_cast<unsigned char>(s[a]))) ++a;
    while (b > a && std::isspace(static_cast<unsigned char>(s[b - 1]))) --b;
    return s.substr(a, b - a);
}

// Percent-encodes byte by byte, so a character of several UTF-8 bytes becomes several groups. "a
// b/c" gives "a%20b%2Fc": the space is 0x20, whose halves 2 and 0 pick the two digits.
std::string UrlEncoded(const std::string& s) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : s) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}
}  // namespace

houseadnew::houseadnew() : bannerid(HouseAdSettings::defaultBannerId), banneridIos(HouseAdSettings::defaultBannerId) {}

void houseadnew::VisitFields(engine::FieldVisitor& v) {
    v.Field("bannerid", bannerid);
    v.Field("banneridIos", banneridIos);
    v.Field("showChangce", showChangce);
    v.Field("showCount", showCount);
    v.Field("saveKey", saveKey);
}

std::string houseadnew::RequestUrl() const {
    // Only bannerid is encoded; host and oValue go in as they are and must already fit in a URL.
    return "http://" + HouseAdSettings::host + "/md.request.php?s=" + UrlEncoded(bannerid) + "&o=" + HouseAdSettings::oValue +
           "&rt=android_app&u=Mozilla&o2=null&t=0&connection_type=null&listads=&c.mraid=1&sdk=banner&u_wv=MozillaAndroid";
}

// Keeps empty parts and returns at least one part, even for an empty reply. "a-vg-b" is cut at 1
// and resumes at 5, giving "a" and "b"; "a-vg-" gives "a" and an empty part.
std::vector<std::string> houseadnew::SplitReply(const std::string& reply) {
    std::vector<std::string> parts;
    const std::string separator = kSeparator;
    std::size_t start = 0;
    while (true) {
        std::size_t at = reply.find(separator, start);
        parts.push_back(reply.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) return parts;
        start = at + separator.size();
    }
}

bool houseadnew::IsOpenableLink(const std::string& link) {
    const std::string lower = Lower(link);
    return lower.starts_with("http://") || lower.starts_with("https://") || lower.starts_with("market://");
}

void houseadnew::Awake() {
    gameObject()->SetName("housead");
    // White with zero alpha: the Image stays invisible even at full scale until Load has a picture
    // for it.
    if (auto* image = GetComponent<engine::Image>()) image->SetColor({1, 1, 1, 0});
    transform()->SetLocalScale(engine::Vector3::Zero());
    // The counter is kept as the banner's own; it is shown only by the facade's refresh.
    HouseAdFrequency::CountStart(bannerid + saveKey, showCount, showChangce);
    transform()->SetLocalScale(engine::Vector3::Zero());
    StartCoroutine(Load());
}

void houseadnew::OnDestroy() { engine::Log::Info("bye ads"); }

// Restores the scale only. Called before the picture has arrived, it shows nothing yet, as the
// colour is still transparent.
void houseadnew::FreashData() {
    transform()->SetLocalScale(engine::Vector3::Zero());
    transform()->SetLocalScale(engine::Vector3::One());
}

// Runs as a coroutine with two waits, one for the reply and one for the picture. Each failure logs
// and ends it before the colour is changed, which is what keeps the banner transparent.
engine::Routine houseadnew::Load() {
    if (HouseAdSettings::host.empty()) {
        engine::Log::Warning("houseadnew: no house-ad server is set; the banner stays transparent");
        co_return;
    }
    const std::string url = RequestUrl();
    engine::Log::Info(" load" + url);
    auto request = engine::WebRequest::Get(url);
    co_await request.SendWebRequest();
    if (request.hasError()) {
        engine::Log::Error("houseadnew: the banner request failed (" + request.error() + "); the banner stays transparent");
        co_return;
    }
    const std::vector<std::string> parts = SplitReply(request.text());
    // Parts 1 and 2 are read below, so three are needed; part 0 and those after the third are
    // ignored.
    if (parts.size() < 3) {
        engine::Log::Error("houseadnew: the banner reply has " + std::to_string(parts.size()) +
                           " parts, not a link and a picture; the banner stays transparent");
        co_return;
    }
    // Set before the picture is fetched, so OnClick can act from here on.
    bannerurl = Trimmed(parts[1]);
    const std::string pictureUrl = Trimmed(parts[2]);
    auto picture = engine::WebRequest::Get(pictureUrl);
    co_await picture.SendWebRequest();
    if (picture.hasError()) {
        engine::Log::Error("houseadnew: the banner picture could not be fetched (" + picture.error() +
                           "); the banner stays transparent");
        co_return;
    }
    std::string error;
    auto texture = engine::Pictures::Decode("housead", picture.text(), &error);
    if (!texture) {
        engine::Log::Error("houseadnew: the banner picture is unusable (" + error + "); the banner stays transparent");
        co_return;
    }
    bannerimg = texture;
    // Looked up after the waits instead of being kept across them, since the object can change in
    // between.
    auto* image = GetComponent<engine::Image>();
    if (!image) {
        engine::Log::Error("houseadnew on '" + name() + "': no Image on its object to show the picture in");
        co_return;
    }
    image->SetColor({1, 1, 1, 1});
    // The sprite covers the whole texture, with its pivot in the middle.
    image->SetSprite(engine::Sprite::Create(
        texture, {0, 0, static_cast<float>(texture->width), static_cast<float>(texture->height)}, {0.5f, 0.5f}));
    image->SetNativeSize();
}

void houseadnew::OnClick() {
    // Empty until Load has read a usable reply; earlier clicks do nothing.
    if (bannerurl.empty()) return;
    StartCoroutine(Click());
}

engine::Routine houseadnew::Click() {
    // The added text begins with "&", so bannerurl must already carry a query.
    auto request = engine::WebRequest::Get(bannerurl + "&givelink=1");
    co_await request.SendWebRequest();
    if (request.hasError()) {
        engine::Log::Error("houseadnew: the click link request failed (" + request.error() + ")");
        co_return;
    }
    const std::string link = Trimmed(request.text());
    // The reply is text from the network, so its scheme is checked before the device is asked to
    // open it.
    if (!IsOpenableLink(link)) {
        engine::Log::Error("houseadnew: the server's click link is not a web or store link; it is not opened");
        co_return;
    }
    sdk::device::DeviceBridge::OpenLink(link);
}
