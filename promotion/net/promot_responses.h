/*
 * Defines the reply records and the small queries on them. Replies derive from
 * PromotResponseBodyBaseMessage, whose ExplainValues marks the reply as explained and runs the
 * virtual repair hook; games, resources, tags and broadcasts are the plain records they contain. A
 * FromJson overload per type fills the fields, so the order is parse, explain, then query. Lookups
 * return pointers into the records, which must outlive their use.
 */
#pragma once
// What the server answers. Members absent from a reply keep their defaults, undeclared keys are
// skipped; ExplainValues repairs a parsed reply once so no user meets a half-filled record.

#include <string>
#include <vector>

#include "promotion/net/json_custom.h"

namespace PromotSystem {

// The part shared by the replies: a status code and message, kept as text, plus the explained
// mark. Both texts start empty, so a reply that never arrived prints as "{,}".
struct PromotResponseBodyBaseMessage {
    static constexpr const char* kTypeName = "PromotResponseBodyBaseMessage";
    std::string code;
    std::string msg;

    virtual ~PromotResponseBodyBaseMessage() = default;
    virtual std::string ToString() const { return ResponeState(); }
    // The hook a reply overrides to repair or prepare its own data. It does nothing by default and
    // does not set the explained flag, so callers should go through ExplainValues.
    virtual void CheckAndFixNullError() {}
    virtual void ExplainValues() {
        // Set before the hook runs, so code called from an override already sees the reply as
        // explained.
        explainedValueFlag_ = true;
        CheckAndFixNullError();
    }
    std::string ResponeState() const { return "{" + code + "," + msg + "}"; }
    bool ExplainedValueFlag() const { return explainedValueFlag_; }
    // Changes the mark alone; no repair runs, and values derived in CheckAndFixNullError stay as
    // they were.
    void SetExplainedValueFlag(bool flag) { explainedValueFlag_ = flag; }

private:
    bool explainedValueFlag_ = false;
};
void FromJson(const JsonCustom::Json& json, PromotResponseBodyBaseMessage& out);

struct PromotResponseResourceInfo {
    std::string resource_id;
    // A resource whose type is absent counts as an Icon and can be returned by a lookup for one.
    PromotResourceType resource_type = PromotResourceType::Icon;
    std::string name;
    // Kept as text, as received; nothing here converts it to a number.
    std::string size;
    std::string md5;
    std::string url;

    std::string ToString() const;
    std::string Info() const;
    // The cache file's name: type number, "_", id, extension; empty when 'name' is.
    std::string GetCacheFileName() const;
};
void FromJson(const JsonCustom::Json& json, PromotResponseResourceInfo& out);

struct PromotResponseGameTagInfo {
    std::string tag_id;
    std::string name;
};
void FromJson(const JsonCustom::Json& json, PromotResponseGameTagInfo& out);

// The first resource of 'type' in the list, or null (logged when the list is empty, and when
// 'logTargetTypeError' is set and no resource has the type).
const PromotResponseResourceInfo* GetResource(const std::vector<PromotResponseResourceInfo>& resources,
                                              PromotResourceType type, bool logTargetTypeError);

// The descriptive part of a game, without its resources or tags. Most values are display texts,
// and only the rating is a number.
struct PromotResponseGameInfo {
    std::string name, game_id, gtoken, gtoken_desc, price, url;
    bool interstitial = false;
    std::string install;
    float rating_value = 0;
    std::string rating_count;

    virtual ~PromotResponseGameInfo() = default;
    virtual std::string ToString() const;
    // A game without an id counts as missing, whatever its other fields hold. The null test comes
    // first, so a null pointer may be passed.
    static bool IsNullOrEmpty(const PromotResponseGameInfo* gameInfo) { return !gameInfo || gameInfo->game_id.empty(); }
    // Only an empty price means free; a text such as "0" does not.
    bool IsFreeDownload() const { return price.empty(); }
    std::string GetRatingValueShowString() const;
    std::string GetRatingCountShowString() const;
    std::string GetInstallCountShowString() const;
};

struct PromotResponseGameInfoAndResource : PromotResponseGameInfo {
    std::vector<PromotResponseResourceInfo> resources;
    std::vector<PromotResponseGameTagInfo> tags;

    std::string ToString() const override;
    const PromotResponseResourceInfo* GetResource(PromotResourceType type, bool logTargetTypeError) const {
        // The namespace qualifier is needed because this member hides the free function of the
        // same name.
        return PromotSystem::GetResource(resources, type, logTargetTypeError);
    }
    std::vector<std::string> GetTagIds() const;
    // Not virtual and not part of ExplainValues; the reply that holds the game calls it from its
    // own hook.
    void CheckAndFixNullError();
};
void FromJson(const JsonCustom::Json& json, PromotResponseGameInfoAndResource& out);

// A base for records that own a resource list, giving them the same lookup that games have.
struct PromotResponseResourceInfoList {
    std::vector<PromotResponseResourceInfo> resources;
    virtual ~PromotResponseResourceInfoList() = default;
    virtual std::string ToString() const { return "PromotResponseResourceInfoList"; }
    const PromotResponseResourceInfo* GetResource(PromotResourceType type, bool logTargetTypeError) const {
        return PromotSystem::GetResource(resources, type, logTargetTypeError);
    }
};

struct PromotResponseGameIDResource : PromotResponseResourceInfoList {
    std::string game_id;
    std::string ToString() const override { return "game_id: " + game_id + " " + std::to_string(resources.size()); }
};
void FromJson(const JsonCustom::Json& json, PromotResponseGameIDResource& out);

// One broadcast: text, media addresses, a link and optionally a game. Its type and resources are
// not read from the reply but derived on demand from content, image and video.
struct PromotResponseBroadcastInfo {
    std::string id, content, image, video, link;
    int sort = 0;
    std::string type;
    // Tells a game that was sent from the default-constructed one; test it before using 'game'.
    bool hasGame = false;
    PromotResponseGameInfoAndResource game;

    // The picture or video as a downloadable resource, derived from its address; null when none.
    const PromotResponseResourceInfo* imageResourceInfo() const;
    const PromotResponseResourceInfo* videoResourceInfo() const;
    // An empty type is given false as its fallback, unlike the switches in the flag reply, which
    // fall back to true.
    bool type_bool() const { return JsonCustom::StringForceToBool(type, false); }
    PromotBroadcastType CheckBroadcastType() const;
    static bool CheckContainInDisplayTypes(const std::vector<PromotBroadcastType>& displayTypes, PromotBroadcastType type);

private:
    // Caches filled by const methods, hence mutable. Copying a broadcast copies them too, so set
    // image, video and content before the first query. Since a const call may write here, threads
    // sharing one record need their own locking.
    mutable PromotResponseResourceInfo imageResource_, videoResource_;
    mutable PromotBroadcastType cacheBroadcastType_ = PromotBroadcastType::None;
};
void FromJson(const JsonCustom::Json& json, PromotResponseBroadcastInfo& out);

// The file name a broadcast address names: its last path segment, without query or fragment.
std::string BroadcastFileName(const std::string& url);

// Three separate lists as received; SetPromotGameList decides which of them are used and returns
// the count.
struct PromotResponseBodyOnPromotGames : PromotResponseBodyBaseMessage {
    static constexpr const char* kTypeName = "PromotResponseBodyOnPromotGames";
    std::vector<PromotResponseGameInfoAndResource> special_games, inner_games, ext_games;
    void CheckAndFixNullError() override;
    int SetPromotGameList(std::vector<PromotResponseGameInfoAndResource>& promotGames) const;
    bool CheckIfInSpecialGameList(const std::string& game_id) const;
};
void FromJson(const JsonCustom::Json& json, PromotResponseBodyOnPromotGames& out);

struct PromotResponseBodyUnPromotGames : PromotResponseBodyBaseMessage {
    static constexpr const char* kTypeName = "PromotResponseBodyUnPromotGames";
    std::vector<PromotResponseGameInfoAndResource> games;
    void CheckAndFixNullError() override;
};
void FromJson(const JsonCustom::Json& json, PromotResponseBodyUnPromotGames& out);

// Has no repair hook of its own, so ExplainValues only sets the mark. Each entry pairs a game_id
// with its resources.
struct PromotResponseBodyPromotResources : PromotResponseBodyBaseMessage {
    static constexpr const char* kTypeName = "PromotResponseBodyPromotResources";
    std::vector<PromotResponseGameIDResource> results;
};
void FromJson(const JsonCustom::Json& json, PromotResponseBodyPromotResources& out);

// Its hook repairs the games inside the broadcasts; the broadcasts' own texts and addresses stay
// as received.
struct PromotResponseBodyGameBroadcasts : PromotResponseBodyBaseMessage {
    static constexpr const char* kTypeName = "PromotResponseBodyGameBroadcasts";
    std::vector<PromotResponseBroadcastInfo> result;
    void CheckAndFixNullError() override;
};
void FromJson(const JsonCustom::Json& json, PromotResponseBodyGameBroadcasts& out);

}  // namespace PromotSystem
