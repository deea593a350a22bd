/*
 * Builds the JSON values for the request and event bodies. Constructors turn enumerations and
 * numbers into decimal text once, so the ToJsonValue methods only arrange stored strings under
 * their keys. Derived bodies start from the value their base returns and append their own key,
 * while two helpers turn vectors of strings or of nested bodies into JSON arrays.
 */
#include "promotion/net/promot_request_bodies.h"

namespace PromotSystem {

using JsonCustom::OrderedJson;

namespace {
// Starting from array() keeps an empty vector an empty list in the output instead of a value with
// no type.
OrderedJson Texts(const std::vector<std::string>& texts) {
    OrderedJson list = OrderedJson::array();
    for (const auto& text : texts) list.push_back(text);
    return list;
}
// Works for any record type with a ToJsonValue method; no common base class is needed. Order and
// duplicates are kept.
template <typename T>
OrderedJson Records(const std::vector<T>& records) {
    OrderedJson list = OrderedJson::array();
    for (const auto& record : records) list.push_back(record.ToJsonValue());
    return list;
}
}  // namespace

// The enumerator goes out as its number in text, so IOS becomes "1" and Android_TapTap becomes
// "2".
PromotRequestBodyGameKey::PromotRequestBodyGameKey(std::string bundleName, PromotPlatformType platformType)
    : bundle(std::move(bundleName)), platform(std::to_string(static_cast<int>(platformType))) {}

OrderedJson PromotRequestBodyGameKey::ToJsonValue() const { return {{"bundle", bundle}, {"platform", platform}}; }

PromotRequestBodyResourceType::PromotRequestBodyResourceType(std::string bundleName, PromotPlatformType platformType,
                                                             const std::vector<PromotResourceType>& types)
    : PromotRequestBodyGameKey(std::move(bundleName), platformType) {
    // Runs after the base constructor has stored bundle and platform. An empty list of types
    // leaves resource_type empty.
    SetResourceTypesJson(resource_type, types);
}

void PromotRequestBodyResourceType::SetResourceTypesJson(std::vector<std::string>& texts,
                                                         const std::vector<PromotResourceType>& types) {
    texts = JsonCustom::EnumIntToString(types);
}

OrderedJson PromotRequestBodyResourceType::ToJsonValue() const {
    // The qualified name calls the base version directly; an unqualified call would dispatch back
    // to this override and never end.
    OrderedJson value = PromotRequestBodyGameKey::ToJsonValue();
    value["resource_type"] = Texts(resource_type);
    return value;
}

// Page 2 is stored as "2". The number is not range-checked, so zero or a negative page is sent as
// given.
PromotRequestBodyResourceTypeAndPage::PromotRequestBodyResourceTypeAndPage(std::string bundleName,
                                                                           PromotPlatformType platformType, int pageNumber,
                                                                           const std::vector<PromotResourceType>& types)
    : PromotRequestBodyResourceType(std::move(bundleName), platformType, types), page(std::to_string(pageNumber)) {}

OrderedJson PromotRequestBodyResourceTypeAndPage::ToJsonValue() const {
    // Builds on the middle class, so the keys come out as bundle, platform, resource_type, page.
    OrderedJson value = PromotRequestBodyResourceType::ToJsonValue();
    value["page"] = page;
    return value;
}

PromotRequestBodyGameIDResourceType::PromotRequestBodyGameIDResourceType(std::string id,
                                                                         const std::vector<PromotResourceType>& types)
    : game_id(std::move(id)), resource_type(JsonCustom::EnumIntToString(types)) {}

// For callers that already hold the types as text, such as those filled by SetResourceTypesJson;
// the strings are taken over unchanged, with no check that they are numbers.
PromotRequestBodyGameIDResourceType::PromotRequestBodyGameIDResourceType(std::string id, std::vector<std::string> typeTexts)
    : game_id(std::move(id)), resource_type(std::move(typeTexts)) {}

OrderedJson PromotRequestBodyGameIDResourceType::ToJsonValue() const {
    return {{"game_id", game_id}, {"resource_type", Texts(resource_type)}};
}

// Each element becomes an object with its own game_id and resource_type, so one request can ask
// for different types per game.
OrderedJson PromotRequestBodyGameResourceList::ToJsonValue() const { return {{"game_ids", Records(game_ids)}}; }

OrderedJson PromotRequestBodyGameBroadcast::ToJsonValue() const { return {{"game_id", game_id}, {"lang", lang}}; }

OrderedJson PromotEventBodyPromotIDs::ToJsonValue() const {
    return {{"game_id", game_id}, {"resource_ids", Texts(resource_ids)}};
}

// Nests two levels: info is an array of objects, each holding a game_id and its array of
// resource_ids.
OrderedJson PromotEventBodyDeviceAndPromotIds::ToJsonValue() const {
    return {{"device_id", device_id}, {"info", Records(info)}};
}

// deviceId is moved into the member after the base has been built, so the body owns its own copy
// of the text.
PromotEventBodyClientDevice::PromotEventBodyClientDevice(std::string bundleName, PromotPlatformType platformType,
                                                         std::string deviceId)
    : PromotRequestBodyGameKey(std::move(bundleName), platformType), device_id(std::move(deviceId)) {}

OrderedJson PromotEventBodyClientDevice::ToJsonValue() const {
    OrderedJson value = PromotRequestBodyGameKey::ToJsonValue();
    value["device_id"] = device_id;
    return value;
}

OrderedJson PromotEventBodyGameInstallStart::ToJsonValue() const {
    return {{"game_id", game_id}, {"country", country}, {"lang", lang}};
}

// game_id comes first and the three promot_ keys follow; empty fields are still written, as empty
// strings, and not left out.
OrderedJson PromotEventBodyGameInnerInstallClick::ToJsonValue() const {
    return {{"game_id", game_id},
            {"promot_account_id", promot_account_id},
            {"promot_game_id", promot_game_id},
            {"promot_broadcast_id", promot_broadcast_id}};
}

OrderedJson PromotEventBodyBroadcastDisplayIds::ToJsonValue() const {
    return {{"game_id", game_id}, {"promot_broadcast_id", promot_broadcast_id}};
}

OrderedJson PromotEventBodyGameFavorite::ToJsonValue() const { return {{"game_id", game_id}, {"tags", Texts(tags)}}; }

}  // namespace PromotSystem
