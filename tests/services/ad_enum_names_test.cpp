// The drop-downs of the ad and promotion test panels bind to these enumerations by name.

#include <gtest/gtest.h>

#include "promotion/net/promot_enums.h"
#include "services/sdk_banner_ad_component.h"

using engine::EnumMemberNames;
using engine::ParseEnum;
using PromotSystem::InterstitialAdPosition;
using PromotSystem::PromotBannerType;
using PromotSystem::PromotPlatformType;

// Whole lists are compared, so a member that is renamed, added, removed or moved fails the test.
// The panels offer the names in this order.
TEST(AdEnumNames, ListMembersInValueOrder) {
    EXPECT_EQ(EnumMemberNames<PromotBannerType>(), (std::vector<std::string>{"SmartBanner", "Banner"}));
    EXPECT_EQ(EnumMemberNames<MediationBannerPosition>(), (std::vector<std::string>{"TOP", "BOTTOM"}));
    EXPECT_EQ(EnumMemberNames<SDKBannerAdComponent::PromotBannerOption>(),
              (std::vector<std::string>{"None", "ForcePromotBanner"}));
    EXPECT_EQ(EnumMemberNames<InterstitialAdPosition>(),
              (std::vector<std::string>{"SplashScreen", "GamePlay", "GamePause", "GameComplete", "GameFail",
                                        "ExitDialog"}));
    EXPECT_EQ(EnumMemberNames<PromotPlatformType>(),
              (std::vector<std::string>{"Unknown", "Android", "IOS", "Android_TapTap"}));
}

// The promotion library's wire tables and the drop-down tables must name each number alike.
template <typename E>
void ExpectSameAsWireTable() {
    // Each wire name has to parse to the number in its own table, which catches a swapped pair
    // that a comparison of names alone would miss.
    for (const auto& [name, number] : PromotSystem::EnumMembers<E>::list) {
        auto parsed = ParseEnum<E>(name);
        ASSERT_TRUE(parsed.has_value()) << name;
        EXPECT_EQ(static_cast<int>(*parsed), number) << name;
    }
    // The loop walks the wire table only; the equal counts show that the drop-down table has no
    // member beyond those.
    EXPECT_EQ(EnumMemberNames<E>().size(), PromotSystem::EnumMembers<E>::list.size());
}

TEST(AdEnumNames, AgreeWithTheWireTables) {
    ExpectSameAsWireTable<InterstitialAdPosition>();
    ExpectSameAsWireTable<PromotPlatformType>();
}

TEST(AdEnumNames, ParseRefusesNonMembersWithTheReason) {
    // The match is exact: wrong case, empty text, a leading blank and a number are all refused,
    // with nothing trimmed or converted.
    struct Case {
        const char* text;
    } cases[] = {{"none"}, {""}, {" None"}, {"2"}};
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(ParseEnum<SDKBannerAdComponent::PromotBannerOption>(c.text, &error)) << c.text;
        // The message quotes the text as given, so a stray blank can be seen, and names the
        // enumeration without its enclosing class.
        EXPECT_EQ(error, "'" + std::string(c.text) + "' is not a member of PromotBannerOption");
    }
    // The error argument may be left out, as in this call.
    EXPECT_EQ(ParseEnum<MediationBannerPosition>("BOTTOM"), MediationBannerPosition::BOTTOM);
}
