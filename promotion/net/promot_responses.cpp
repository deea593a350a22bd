/*
 * Fills the reply records from parsed JSON, repairs them and answers questions about them. Each
 * reply's FromJson first reads code and msg through the base overload, then its own lists. Parsing
 * alone repairs nothing: ExplainValues must follow, and it reaches the CheckAndFixNullError
 * overrides here, which clean up game names. The remaining methods pick resources, build display
 * texts and cache file names, and work out a broadcast's type and media on first use.
 */
#include "promotion/net/promot_responses.h"

#include <cstdio>

#include "engine/core/format.h"

namespace PromotSystem {

using JsonCustom::Json;
using JsonCustom::Read;

namespace {

// Called before the first Read of a record, so an array, text or number in place of an object
// throws std::runtime_error and not one field is filled.
void RequireObject(const Json& json, const char* type) {
    if (!json.is_object()) throw std::runtime_error(std::string(type) + " expects an object, not a " + json.type_name());
}

// The search resumes after the inserted text, so a replacement is never scanned again and the loop
// ends even if 'to' contains 'from'. 'from' must not be empty, since an empty text is found at
// every position.
std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// Blank text is caught first, because there would be no first character to cut from.
std::string TrimText(const std::string& text) {
    std::size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return "";
    std::size_t last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

void RepairGames(std::vector<PromotResponseGameInfoAndResource>& games) {
    for (auto& game : games) game.CheckAndFixNullError();
}

// Broadcasts carry only an address, so name and id are taken from it; size and md5 stay empty. A
// path ending in "promo.final.mp4" gives that name and the id "promo.final", and later the cache
// name "102_promo.final.mp4".
PromotResponseResourceInfo DeriveResource(const std::string& url, PromotResourceType type) {
    PromotResponseResourceInfo resource;
    resource.url = url;
    resource.resource_type = type;
    resource.name = BroadcastFileName(url);
    // Only the last dot splits off the extension; a name without one serves whole as the id.
    std::size_t dot = resource.name.rfind('.');
    resource.resource_id = dot == std::string::npos ? resource.name : resource.name.substr(0, dot);
    return resource;
}

}  // namespace

void FromJson(const Json& json, PromotResponseBodyBaseMessage& out) {
    RequireObject(json, "reply");
    Read(json, "code", out.code);
    Read(json, "msg", out.msg);
}

void FromJson(const Json& json, PromotResponseResourceInfo& out) {
    RequireObject(json, "resource");
    Read(json, "resource_id", out.resource_id);
    JsonCustom::ReadEnum(json, "resource_type", out.resource_type);
    Read(json, "name", out.name);
    Read(json, "size", out.size);
    Read(json, "md5", out.md5);
    Read(json, "url", out.url);
}

std::string PromotResponseResourceInfo::ToString() const {
    return "(" + resource_id + "," + std::string(EnumName(resource_type)) + "," + url + ")";
}

std::string PromotResponseResourceInfo::Info() const {
    return "(" + name + "," + size + "," + std::string(EnumName(resource_type)) + "," + GetCacheFileName() + "," + url + ")";
}

// With an id, only the extension of 'name' is kept: type 2, id "7" and "banner.v2.jpg" give
// "2_7.jpg". Without an id the whole name is kept to tell files apart, so an Icon named "a.png"
// gives "0_a.png". A name without a dot is appended whole after the id.
std::string PromotResponseResourceInfo::GetCacheFileName() const {
    if (name.empty()) return "";
    std::size_t dot = name.rfind('.');
    std::string tail = !resource_id.empty() && dot != std::string::npos ? name.substr(dot) : name;
    return std::to_string(static_cast<int>(resource_type)) + "_" + resource_id + tail;
}

void FromJson(const Json& json, PromotResponseGameTagInfo& out) {
    RequireObject(json, "tag");
    Read(json, "tag_id", out.tag_id);
    Read(json, "name", out.name);
}

// The result points into the caller's vector, so it is valid only until that vector is changed or
// destroyed.
const PromotResponseResourceInfo* GetResource(const std::vector<PromotResponseResourceInfo>& resources,
                                              PromotResourceType type, bool logTargetTypeError) {
    if (resources.empty()) {
        PromotDebug::PrintMessage(" Empty Resource List, Require " + std::string(EnumName(type)));
        return nullptr;
    }
    for (const auto& resource : resources)
        if (resource.resource_type == type) return &resource;
    // The flag lets a caller probe for an optional resource without a log line; the empty-list
    // message above ignores it.
    if (logTargetTypeError) PromotDebug::PrintMessage(" Not Find Target Resource type " + std::string(EnumName(type)));
    return nullptr;
}

std::string PromotResponseGameInfo::ToString() const {
    return "id:(" + game_id + "), name:(" + name + "), url:(" + url + "), interstitial:(" +
           (interstitial ? "True" : "False") + ")";
}

// One decimal, rounded: 4.56 shows as "(4.6)" and a missing rating as "(0.0)". snprintf bounds the
// text to the buffer and ends it with a null.
std::string PromotResponseGameInfo::GetRatingValueShowString() const {
    char text[32];
    std::snprintf(text, sizeof text, "(%.1f)", static_cast<double>(rating_value));
    return text;
}

std::string PromotResponseGameInfo::GetRatingCountShowString() const {
    return rating_count.empty() ? "" : "(" + rating_count + ")";
}

// Shows the lower end of a range: "1,000 - 5,000" becomes "(1,000)". Text without a dash is shown
// as it came, untrimmed.
std::string PromotResponseGameInfo::GetInstallCountShowString() const {
    if (install.empty()) return "";
    std::size_t dash = install.find('-');
    return "(" + (dash == std::string::npos ? install : TrimText(install.substr(0, dash))) + ")";
}

void FromJson(const Json& json, PromotResponseGameInfoAndResource& out) {
    RequireObject(json, "game");
    Read(json, "name", out.name);
    Read(json, "game_id", out.game_id);
    Read(json, "gtoken", out.gtoken);
    Read(json, "gtoken_desc", out.gtoken_desc);
    Read(json, "price", out.price);
    Read(json, "url", out.url);
    Read(json, "interstitial", out.interstitial);
    Read(json, "install", out.install);
    Read(json, "rating_value", out.rating_value);
    Read(json, "rating_count", out.rating_count);
    JsonCustom::ReadRecords(json, "resources", out.resources);
    JsonCustom::ReadRecords(json, "tags", out.tags);
}

std::string PromotResponseGameInfoAndResource::ToString() const {
    return PromotResponseGameInfo::ToString() + ", resourceCount:(" + std::to_string(resources.size()) + "), tagCount:(" +
           std::to_string(tags.size()) + ")";
}

std::vector<std::string> PromotResponseGameInfoAndResource::GetTagIds() const {
    std::vector<std::string> ids;
    ids.reserve(tags.size());
    for (const auto& tag : tags) ids.push_back(tag.tag_id);
    return ids;
}

// Decodes one level only: "&amp;amp;" becomes "&amp;", and a second run would turn that into "&".
// Repeating the repair can therefore change a name again.
void PromotResponseGameInfoAndResource::CheckAndFixNullError() {
    if (name.find("&amp;") != std::string::npos) name = ReplaceAll(name, "&amp;", "&");
}

void FromJson(const Json& json, PromotResponseGameIDResource& out) {
    RequireObject(json, "game resources");
    Read(json, "game_id", out.game_id);
    JsonCustom::ReadRecords(json, "resources", out.resources);
}

void FromJson(const Json& json, PromotResponseBroadcastInfo& out) {
    RequireObject(json, "broadcast");
    Read(json, "id", out.id);
    Read(json, "content", out.content);
    Read(json, "image", out.image);
    Read(json, "video", out.video);
    Read(json, "link", out.link);
    Read(json, "sort", out.sort);
    Read(json, "type", out.type);
    JsonValue game = json.find("game");
    // A null game counts as no game. hasGame is only ever set here, never cleared, so the record
    // passed in should be a fresh one.
    if (game.exists() && !game.is_null()) {
        FromJson(game, out.game);
        out.hasGame = true;
    }
}

std::string BroadcastFileName(const std::string& url) {
    // The query and fragment go first because they may contain slashes: "a/pic.png?from=x/y" must
    // give "pic.png", not "y". With neither present, find_first_of returns npos and substr keeps
    // the whole text.
    std::string path = url.substr(0, url.find_first_of("?#"));
    std::size_t slash = path.rfind('/');
    // An address ending in a slash gives an empty name, and with it an empty cache file name.
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

const PromotResponseResourceInfo* PromotResponseBroadcastInfo::imageResourceInfo() const {
    if (image.empty()) return nullptr;
    // Derived on the first call and kept, with the non-empty url marking it as done; a later
    // change of 'image' is not picked up. The pointer returned refers to this record and lives no
    // longer than it does.
    if (imageResource_.url.empty()) imageResource_ = DeriveResource(image, PromotResourceType::BroadcastImage);
    return &imageResource_;
}

const PromotResponseResourceInfo* PromotResponseBroadcastInfo::videoResourceInfo() const {
    if (video.empty()) return nullptr;
    if (videoResource_.url.empty()) videoResource_ = DeriveResource(video, PromotResourceType::BroadcastVideo);
    return &videoResource_;
}

// Picture and video count alike as media, so content plus a video gives TextAndMedia. The link and
// the game play no part. A result of None is worked out again on the next call, since None also
// means not yet computed.
PromotBroadcastType PromotResponseBroadcastInfo::CheckBroadcastType() const {
    if (cacheBroadcastType_ != PromotBroadcastType::None) return cacheBroadcastType_;
    bool text = !content.empty();
    bool media = !image.empty() || !video.empty();
    cacheBroadcastType_ = text && media ? PromotBroadcastType::TextAndMedia
                          : text        ? PromotBroadcastType::TextOnly
                          : media       ? PromotBroadcastType::MediaOnly
                                        : PromotBroadcastType::None;
    return cacheBroadcastType_;
}

bool PromotResponseBroadcastInfo::CheckContainInDisplayTypes(const std::vector<PromotBroadcastType>& displayTypes,
                                                             PromotBroadcastType type) {
    // No filter, or one that starts with None, accepts everything, including a broadcast whose own
    // type is None.
    if (displayTypes.empty() || displayTypes.front() == PromotBroadcastType::None) return true;
    // None acts as a wildcard wherever it stands: {TextOnly, None} accepts MediaOnly, while
    // {TextOnly} refuses it.
    for (PromotBroadcastType shown : displayTypes)
        if (shown == PromotBroadcastType::None || shown == type) return true;
    return false;
}

void FromJson(const Json& json, PromotResponseBodyOnPromotGames& out) {
    // The cast picks the base overload, which also rejects a reply that is not an object.
    FromJson(json, static_cast<PromotResponseBodyBaseMessage&>(out));
    JsonCustom::ReadRecords(json, "special_games", out.special_games);
    JsonCustom::ReadRecords(json, "inner_games", out.inner_games);
    JsonCustom::ReadRecords(json, "ext_games", out.ext_games);
}

void PromotResponseBodyOnPromotGames::CheckAndFixNullError() {
    RepairGames(special_games);
    RepairGames(inner_games);
    RepairGames(ext_games);
}

// Special games replace the others instead of joining them. With 2 inner and 3 ext games the
// result is 5, inner first; add 1 special game and it is 1. Entries are copies, so editing them
// leaves the reply alone, and duplicates between inner and ext stay. The target must not be one of
// this reply's own lists, as it is cleared first.
int PromotResponseBodyOnPromotGames::SetPromotGameList(std::vector<PromotResponseGameInfoAndResource>& promotGames) const {
    promotGames.clear();
    if (!special_games.empty()) {
        promotGames = special_games;
    } else {
        promotGames = inner_games;
        promotGames.insert(promotGames.end(), ext_games.begin(), ext_games.end());
    }
    return static_cast<int>(promotGames.size());
}

// Ids are compared exactly, including case.
bool PromotResponseBodyOnPromotGames::CheckIfInSpecialGameList(const std::string& game_id) const {
    for (const auto& game : special_games)
        if (game.game_id == game_id) return true;
    return false;
}

void FromJson(const Json& json, PromotResponseBodyUnPromotGames& out) {
    FromJson(json, static_cast<PromotResponseBodyBaseMessage&>(out));
    JsonCustom::ReadRecords(json, "games", out.games);
}

void PromotResponseBodyUnPromotGames::CheckAndFixNullError() { RepairGames(games); }

void FromJson(const Json& json, PromotResponseBodyPromotResources& out) {
    FromJson(json, static_cast<PromotResponseBodyBaseMessage&>(out));
    JsonCustom::ReadRecords(json, "results", out.results);
}

void FromJson(const Json& json, PromotResponseBodyGameBroadcasts& out) {
    FromJson(json, static_cast<PromotResponseBodyBaseMessage&>(out));
    JsonCustom::ReadRecords(json, "result", out.result);
}

void PromotResponseBodyGameBroadcasts::CheckAndFixNullError() {
    // Without a game in the reply, the game member holds only defaults and is passed over.
    for (auto& broadcast : result)
        if (broadcast.hasGame) broadcast.game.CheckAndFixNullError();
}

}  // namespace PromotSystem
