/*
 * Holds the data of each outgoing body as plain strings until ToJsonValue turns it into JSON.
 * Bodies that identify the game by bundle and platform share PromotRequestBodyGameKey and extend
 * its JSON through virtual overrides. The others are independent structs keyed by game_id or
 * device_id, filled directly or through a constructor.
 */
#pragma once
// What the client sends: request and event bodies. Enumerations and numbers travel as decimal
// texts. Each body gives its JSON value (members in the listed order, base members first).

#include <string>
#include <vector>

#include "promotion/net/json_custom.h"

namespace PromotSystem {

// The root of the bodies keyed by bundle. ToJsonValue is virtual, so code holding a reference to
// this type still gets the full JSON of a derived body.
struct PromotRequestBodyGameKey {
    std::string bundle;
    // The platform's number as text, not its name. A default-constructed body leaves it empty,
    // which differs from the "-1" of Unknown.
    std::string platform;
    PromotRequestBodyGameKey() = default;
    PromotRequestBodyGameKey(std::string bundle, PromotPlatformType platform);
    // Lets a derived body be deleted through a pointer to this type.
    virtual ~PromotRequestBodyGameKey() = default;
    virtual JsonCustom::OrderedJson ToJsonValue() const;
};

struct PromotRequestBodyResourceType : PromotRequestBodyGameKey {
    // Decimal numbers as text, in the order given: Icon and ShortVideo become "0" and "4".
    std::vector<std::string> resource_type;
    PromotRequestBodyResourceType() = default;
    PromotRequestBodyResourceType(std::string bundle, PromotPlatformType platform,
                                  const std::vector<PromotResourceType>& types);
    // Empties 'resource_type' and refills it with the decimal texts of 'types'.
    static void SetResourceTypesJson(std::vector<std::string>& resource_type, const std::vector<PromotResourceType>& types);
    JsonCustom::OrderedJson ToJsonValue() const override;
};

// Has no default constructor, unlike its base, so a page number must be supplied.
struct PromotRequestBodyResourceTypeAndPage : PromotRequestBodyResourceType {
    std::string page;
    PromotRequestBodyResourceTypeAndPage(std::string bundle, PromotPlatformType platform, int page,
                                         const std::vector<PromotResourceType>& types);
    JsonCustom::OrderedJson ToJsonValue() const override;
};

// One game and the resource types wanted for it. It serves as a body of its own and as an element
// of PromotRequestBodyGameResourceList.
struct PromotRequestBodyGameIDResourceType {
    std::string game_id;
    std::vector<std::string> resource_type;
    PromotRequestBodyGameIDResourceType() = default;
    PromotRequestBodyGameIDResourceType(std::string game_id, const std::vector<PromotResourceType>& types);
    PromotRequestBodyGameIDResourceType(std::string game_id, std::vector<std::string> typeTexts);
    JsonCustom::OrderedJson ToJsonValue() const;
};

struct PromotRequestBodyGameResourceList {
    std::vector<PromotRequestBodyGameIDResourceType> game_ids;
    // explicit keeps a bare vector from turning into a request body by accident.
    explicit PromotRequestBodyGameResourceList(std::vector<PromotRequestBodyGameIDResourceType> ids) : game_ids(std::move(ids)) {}
    JsonCustom::OrderedJson ToJsonValue() const;
};

struct PromotRequestBodyGameBroadcast {
    std::string game_id, lang;
    JsonCustom::OrderedJson ToJsonValue() const;
};

struct PromotEventBodyPromotIDs {
    std::string game_id;
    std::vector<std::string> resource_ids;
    JsonCustom::OrderedJson ToJsonValue() const;
};

// Groups reports from one device; each info entry pairs a game with its resource ids.
struct PromotEventBodyDeviceAndPromotIds {
    std::string device_id;
    std::vector<PromotEventBodyPromotIDs> info;
    JsonCustom::OrderedJson ToJsonValue() const;
};

// Adds a device to the bundle key, so it belongs to the virtual family although it is an event.
struct PromotEventBodyClientDevice : PromotRequestBodyGameKey {
    std::string device_id;
    PromotEventBodyClientDevice(std::string bundle, PromotPlatformType platform, std::string device_id);
    JsonCustom::OrderedJson ToJsonValue() const override;
};

struct PromotEventBodyGameInstallStart {
    std::string game_id, country, lang;
    JsonCustom::OrderedJson ToJsonValue() const;
};

// Two games appear here: game_id and promot_game_id are separate fields, both plain strings, so
// the compiler won't notice if they are swapped.
struct PromotEventBodyGameInnerInstallClick {
    std::string game_id, promot_account_id, promot_game_id, promot_broadcast_id;
    JsonCustom::OrderedJson ToJsonValue() const;
};

struct PromotEventBodyBroadcastDisplayIds {
    std::string game_id, promot_broadcast_id;
    JsonCustom::OrderedJson ToJsonValue() const;
};

// An empty tags vector is still sent, as an empty array.
struct PromotEventBodyGameFavorite {
    std::string game_id;
    std::vector<std::string> tags;
    JsonCustom::OrderedJson ToJsonValue() const;
};

}  // namespace PromotSystem
