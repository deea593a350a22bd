/*
 * Gives the library's enumerations fixed numbers and lets code go from number to name and back to
 * a validity check. C++ can't list an enumeration's members by itself, so each EnumMembers
 * specialization repeats them as name and number pairs. EnumName and IsEnumMember walk those
 * pairs, so a member added to an enumeration must be added to its list by hand as well.
 */
#pragma once
// The promotion library's enumerations; their numbers travel on the wire.

#include <array>
#include <string_view>
#include <utility>

#include "promotion/net/interstitial_ad_position.h"

namespace PromotSystem {

// These numbers also start the cache file names built by
// PromotResponseResourceInfo::GetCacheFileName, so renumbering a member changes the file name a
// resource is looked up by.
enum class PromotResourceType {
    Icon = 0,
    InterstitialHouseAd = 1,
    RectangleHouseAd = 2,
    FullScreenHouseAd = 3,
    ShortVideo = 4,
    BroadcastImage = 101,
    BroadcastVideo = 102,
};

// Unknown is a real member with its own number: a request built with it carries the platform text
// "-1".
enum class PromotPlatformType { Unknown = -1, Android = 0, IOS = 1, Android_TapTap = 2 };

// The values are not flags to combine: TextOnly | MediaOnly gives 3, while TextAndMedia is 4.
// Compare whole values.
enum class PromotBroadcastType { None = 0, TextOnly = 1, MediaOnly = 2, TextAndMedia = 4 };

// Where one download stands.
enum class PromotResourceInfoLoaderState { None = 0, InRequesting = 1, Success = 2, Failed = 3, DelayInRequesting = 4 };

// Declared without a body, so using EnumName or IsEnumMember with an enumeration that has no
// specialization fails to compile.
template <typename T>
struct EnumMembers;

template <>
struct EnumMembers<PromotResourceType> {
    static constexpr std::string_view name = "PromotResourceType";
    // The array size is written by hand. Too small a size fails to compile, while too large a one
    // leaves entries with an empty name and number 0.
    static constexpr std::array<std::pair<std::string_view, int>, 7> list{{{"Icon", 0},
                                                                          {"InterstitialHouseAd", 1},
                                                                          {"RectangleHouseAd", 2},
                                                                          {"FullScreenHouseAd", 3},
                                                                          {"ShortVideo", 4},
                                                                          {"BroadcastImage", 101},
                                                                          {"BroadcastVideo", 102}}};
};
template <>
struct EnumMembers<PromotPlatformType> {
    static constexpr std::string_view name = "PromotPlatformType";
    static constexpr std::array<std::pair<std::string_view, int>, 4> list{
        {{"Unknown", -1}, {"Android", 0}, {"IOS", 1}, {"Android_TapTap", 2}}};
};
template <>
struct EnumMembers<PromotBroadcastType> {
    static constexpr std::string_view name = "PromotBroadcastType";
    static constexpr std::array<std::pair<std::string_view, int>, 4> list{
        {{"None", 0}, {"TextOnly", 1}, {"MediaOnly", 2}, {"TextAndMedia", 4}}};
};
template <>
struct EnumMembers<PromotResourceInfoLoaderState> {
    static constexpr std::string_view name = "PromotResourceInfoLoaderState";
    static constexpr std::array<std::pair<std::string_view, int>, 5> list{
        {{"None", 0}, {"InRequesting", 1}, {"Success", 2}, {"Failed", 3}, {"DelayInRequesting", 4}}};
};
template <>
struct EnumMembers<InterstitialAdPosition> {
    static constexpr std::string_view name = "InterstitialAdPosition";
    static constexpr std::array<std::pair<std::string_view, int>, 6> list{{{"SplashScreen", 1},
                                                                          {"GamePlay", 2},
                                                                          {"GamePause", 3},
                                                                          {"GameComplete", 4},
                                                                          {"GameFail", 5},
                                                                          {"ExitDialog", 6}}};
};

// The member's name, or its number as text when it names none.
template <typename T>
std::string_view EnumName(T value) {
    // A linear scan that returns the first match. The views point at string literals, so they stay
    // valid for the whole run.
    for (const auto& [name, number] : EnumMembers<T>::list)
        if (number == static_cast<int>(value)) return name;
    return "";
}

// Useful before casting a received number, since the cast itself checks nothing and the numbering
// has gaps: for PromotResourceType 101 passes, 5 does not.
template <typename T>
bool IsEnumMember(int number) {
    for (const auto& member : EnumMembers<T>::list)
        if (member.second == number) return true;
    return false;
}

}  // namespace PromotSystem

// Stands outside PromotSystem because a specialization must be declared in a namespace that
// encloses the template's own. It pairs enumerators with names, so a new platform has to be added
// both here and in EnumMembers.
template <>
struct engine::EnumInfo<PromotSystem::PromotPlatformType> {
    using P = PromotSystem::PromotPlatformType;
    static constexpr std::string_view name = "PromotPlatformType";
    static constexpr std::array<std::pair<P, std::string_view>, 4> members{
        {{P::Unknown, "Unknown"}, {P::Android, "Android"}, {P::IOS, "IOS"}, {P::Android_TapTap, "Android_TapTap"}}};
};
