// What a position of the game shows: the paid interstitial, the more-games list or a house ad,
// the counted events, the fall-back between kinds and the random split of the house ads.

#include "ad_layer_fixture.h"

using PromotSystem::InterstitialAdPosition;
using sdk::ads::MediationSdk;
using sdk::ads::ShownPanel;
using Type = SDKManager::InterstitialAdsType;

namespace {

// Each case runs at each of these positions. A position added to the game is tested only once it
// is listed here.
constexpr InterstitialAdPosition kPositions[] = {InterstitialAdPosition::SplashScreen, InterstitialAdPosition::GamePlay,
                                                 InterstitialAdPosition::GamePause,   InterstitialAdPosition::GameComplete,
                                                 InterstitialAdPosition::GameFail,    InterstitialAdPosition::ExitDialog};

// One row of the table: the state to set up first, then what must happen. The rows are filled by
// position and most fields are bools, so a swapped pair would still compile; keep the field order
// and the rows in step.
struct PlacementCase {
    const char* what;
    bool paidReady;
    bool interstitialsOn;  // the stored switch
    bool promotion;
    bool listReady;
    bool houseReady;
    bool fullScreenReady;
    // An argument of the call under test, unlike the fields before it, which describe the state of
    // the game.
    bool ignoreList;
    bool serverAllowsPosition;
    // What happens:
    bool paidShown;
    bool listShown;
    int houseShown, fullScreenShown;
    // The named event must be counted exactly once and the other two not at all.
    const char* countedSuffix;  // empty: nothing counted
};

// The rows follow the order of choice: the paid ad, then the more-games list, then a house ad.
// Switching interstitials off hides a paid ad but still counts it, and the list ignores that
// switch. The ignored-list row has the list ready as well, so the house ad appears only because of
// the argument.
constexpr PlacementCase kCases[] = {
    {"paid ready", true, true, false, false, false, false, false, true, true, false, 0, 0, "_interstitial popup times {0}"},
    {"paid ready, interstitials off on the device: counted, not shown", true, false, false, false, false, false, false, true,
     false, false, 0, 0, "_interstitial popup times {0}"},
    {"paid ready but the position not in the server's list", true, true, false, false, false, false, false, false, false,
     false, 0, 0, ""},
    {"no paid ad, list ready: the list even with interstitials off", false, false, true, true, false, false, false, true, false,
     true, 0, 0, "_house-ad page popup times {0}"},
    {"no paid ad, list ready but ignored: the house ad", false, true, true, true, true, false, true, true, false, false, 1, 0,
     "_house interstitial popup times {0}"},
    {"no paid ad, only the full-screen house ad", false, true, true, false, false, true, false, true, false, false, 0, 1,
     "_house interstitial popup times {0}"},
    {"nothing ready: nothing counted", false, true, true, false, false, false, false, true, false, false, 0, 0, ""},
    {"house ads ready but promotion off", false, true, false, false, true, true, false, true, false, false, 0, 0, ""},
};

class PlacementTest : public ads_testing::AdLayerFixture, public testing::WithParamInterface<PlacementCase> {};

TEST_P(PlacementTest, EachPositionShowsAndCountsAsTheSwitchesAndReadinessSay) {
    const PlacementCase& c = GetParam();
    for (InterstitialAdPosition position : kPositions) {
        SCOPED_TRACE(std::string(PromotSystem::PositionName(position)));
        // A full restart for each position, so neither counts nor a shown ad carry over. The
        // framework's own SetUp came before the body and its TearDown follows it, so the pairs
        // stay balanced.
        TearDown();
        SetUp();
        SDKManager* facade = MakeFacade(c.paidReady);
        // Checks the setup itself, so that a failed load is not mistaken for a wrong choice.
        ASSERT_EQ(facade->IsInterstitialAdReady(), c.paidReady);
        if (!c.interstitialsOn) facade->CloseAdInterstitialAllTheTime();
        auto* hub = Hub();
        hub->SetEnablePromot(c.promotion);
        SetHouseReady(hub->promotInterstitialGames, hub->promotInterstitialResourceReadyGames, c.houseReady);
        SetHouseReady(hub->promotFullScreenInterstitialGames, hub->promotFullScreenInterstitialResourceReadyGames, c.fullScreenReady);
        auto* list = PromotSystem::PromotMoreGamesList::Instance();
        ASSERT_NE(list, nullptr);
        if (c.listReady) {
            // The list needs a game to offer as well as the ready flag.
            hub->promotGames.resize(1);
            list->SetReadyToShow(true);
        }
        if (!c.serverAllowsPosition) {
            // The server's list gets a single position that must differ from the tested one: "2"
            // serves for all but GamePlay, which gets "3".
            hub->promotFlag.enable_interstitial_pos = position == InterstitialAdPosition::GamePlay ? "3" : "2";
            // The text has no effect until it is parsed again.
            hub->promotFlag.ExplainValues();
        }
        SDKManager::houseAdRoll = [] { return 99; };  // the asked-for kind when it is ready

        SDKManager::ShowInterstitialAdByCheckAllAdTypes(position, c.ignoreList);
        Step(2);

        std::string name(PromotSystem::PositionName(position));
        EXPECT_EQ(MediationSdk::shownPanel() == ShownPanel::Interstitial, c.paidShown);
        // Only a paid ad suspends the game; the list and the house ads leave it running.
        EXPECT_EQ(engine::AppSuspension::suspended(), c.paidShown);
        EXPECT_EQ(PromotSystem::PromotMoreGamesList::InShowingPromotMoregameList(), c.listShown);
        // Reading the tally also clears it, so it is taken once and kept for both checks.
        const HouseShown shown = TakeHouseShown();
        EXPECT_EQ(shown.interstitial, c.houseShown);
        EXPECT_EQ(shown.fullScreen, c.fullScreenShown);
        for (const char* suffix : {"_interstitial popup times {0}", "_house-ad page popup times {0}", "_house interstitial popup times {0}"})
            EXPECT_EQ(Counted(name + suffix), std::string(suffix) == c.countedSuffix ? 1 : 0) << suffix;
    }
}

// Test names may hold only letters, digits and underscores, so the index is used and not the
// descriptive text.
INSTANTIATE_TEST_SUITE_P(Cases, PlacementTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<PlacementCase>& p) { return "Case" + std::to_string(p.index); });

class InterstitialChoiceTest : public ads_testing::AdLayerFixture {};

TEST_F(InterstitialChoiceTest, TheFallBackPicksTheFirstReadyKindInItsOrder) {
    struct Row {
        Type source;
        bool p, h, f;
        Type expected;
    };
    // A missing paid ad falls back to the house ad, then to the full-screen one. Each house kind
    // tries the other house kind first and the paid ad last, so a house request with paid and full
    // screen ready gives full screen. With nothing ready the asked kind comes back unchanged.
    const Row rows[] = {
        {Type::InterstitialAd, true, true, true, Type::InterstitialAd},
        {Type::InterstitialAd, false, true, true, Type::InterstitialHouseAd},
        {Type::InterstitialAd, false, false, true, Type::FullScreenInterstitialHouseAd},
        {Type::InterstitialAd, false, false, false, Type::InterstitialAd},
        {Type::InterstitialHouseAd, true, false, true, Type::FullScreenInterstitialHouseAd},
        {Type::InterstitialHouseAd, true, false, false, Type::InterstitialAd},
        {Type::InterstitialHouseAd, false, true, false, Type::InterstitialHouseAd},
        {Type::FullScreenInterstitialHouseAd, true, true, false, Type::InterstitialHouseAd},
        {Type::FullScreenInterstitialHouseAd, true, false, false, Type::InterstitialAd},
        {Type::FullScreenInterstitialHouseAd, false, false, false, Type::FullScreenInterstitialHouseAd},
    };
    // Paid readiness is fixed when the facade is made, while the house ads can be switched at any
    // time. The rows are therefore run in two groups, and each group skips the rows of the other.
    for (bool paid : {false, true}) {
        TearDown();
        SetUp();
        SDKManager* facade = MakeFacade(paid);
        SDKManager::houseAdRoll = [] { return 99; };
        for (const Row& r : rows) {
            if (r.p != paid) continue;
            Hub()->SetEnablePromot(true);
            SetHouseReady(Hub()->promotInterstitialGames, Hub()->promotInterstitialResourceReadyGames, r.h);
            SetHouseReady(Hub()->promotFullScreenInterstitialGames, Hub()->promotFullScreenInterstitialResourceReadyGames, r.f);
            EXPECT_EQ(facade->DetectTargetAdType(r.source), r.expected)
                << Name(r.source) << " with paid " << r.p << ", house " << r.h << ", full screen " << r.f;
        }
    }
}

TEST_F(InterstitialChoiceTest, AHouseKindWithPromotionOffFallsBackToAReadyPaidAdElseShowsNothing) {
    SDKManager* facade = MakeFacade(true);
    facade->ShowInterstitialAds(Type::InterstitialHouseAd, false);
    Step(2);
    EXPECT_EQ(MediationSdk::shownPanel(), ShownPanel::Interstitial);

    // The restart removes the paid ad shown above, which would otherwise still count as the shown
    // panel.
    TearDown();
    SetUp();
    facade = MakeFacade(false);
    facade->ShowInterstitialAds(Type::InterstitialHouseAd, false);
    Step(2);
    EXPECT_EQ(MediationSdk::shownPanel(), ShownPanel::None);
    // The paid check alone would miss a house ad shown in spite of the switch.
    EXPECT_FALSE(Hub()->InShowingInterstitalTypePromotItem());
}

TEST_F(InterstitialChoiceTest, ThePaidKindWithNothingLoadedShowsNothingAndStartsALoad) {
    testing_support::FillingAds(0.5, 2);
    SDKManager* facade = SDKManager::Instance();
    Step(1);
    // The test means something only if nothing has loaded yet after this first frame.
    ASSERT_FALSE(facade->IsInterstitialAdReady());
    facade->ShowInterstitialAds(Type::InterstitialAd, false);
    StepSeconds(0.7);
    // The ad that finishes loading meanwhile must wait for the next request and not pop up by
    // itself.
    EXPECT_EQ(MediationSdk::shownPanel(), ShownPanel::None);
    EXPECT_TRUE(facade->IsInterstitialAdReady()) << "the request started a load";
}

TEST_F(InterstitialChoiceTest, TheSplitSwitchesBelow51AndKeepsTheAskedKindFrom51) {
    struct Row {
        int roll;
        bool h, f;
        Type expected;
    };
    // 50 switches to the other house kind and 51 keeps the asked one, but readiness comes first:
    // at 50 without a full-screen ad the kind stays, and at 51 without a house ad it switches.
    // With neither ready it is left as it was.
    const Row rows[] = {{50, true, true, Type::FullScreenInterstitialHouseAd}, {51, true, true, Type::InterstitialHouseAd},
                        {50, true, false, Type::InterstitialHouseAd},          {51, false, true, Type::FullScreenInterstitialHouseAd},
                        {0, false, false, Type::InterstitialHouseAd}};
    for (const Row& r : rows) {
        SDKManager::houseAdRoll = [roll = r.roll] { return roll; };
        // The kind is passed in and changed in place, so it is set anew for each row.
        Type kind = Type::InterstitialHouseAd;
        SDKManager::CheckRandomHouseAdType(kind, r.h, r.f);
        EXPECT_EQ(kind, r.expected) << "roll " << r.roll << " house " << r.h << " full screen " << r.f;
    }
    int draws = 0;
    // The comma expression counts the draw and returns 0, a value that would switch a house kind.
    SDKManager::houseAdRoll = [&] { return ++draws, 0; };
    Type paid = Type::InterstitialAd;
    SDKManager::CheckRandomHouseAdType(paid, true, true);
    EXPECT_EQ(paid, Type::InterstitialAd);
    EXPECT_EQ(draws, 0) << "a paid kind draws no number";
}

TEST_F(InterstitialChoiceTest, AThousandSeededPositionRequestsShowTheFullScreenAdAbout51PercentOfTimes) {
    MakeFacade(false);
    Hub()->SetEnablePromot(true);
    SetHouseReady(Hub()->promotInterstitialGames, Hub()->promotInterstitialResourceReadyGames, true);
    SetHouseReady(Hub()->promotFullScreenInterstitialGames, Hub()->promotFullScreenInterstitialResourceReadyGames, true);
    int interstitials = 0, fullScreens = 0;
    for (int i = 0; i < 1000; ++i) {
        // No frame is stepped between requests, as the tally is already filled when the call
        // returns.
        SDKManager::ShowInterstitialAdByCheckAllAdTypes(InterstitialAdPosition::GameFail, false);
        const HouseShown shown = TakeHouseShown();
        interstitials += shown.interstitial;
        fullScreens += shown.fullScreen;
    }
    // Each request must show exactly one house ad, never both and never none.
    EXPECT_EQ(interstitials + fullScreens, 1000);
    // Draws of 0 to 50 switch, which is 51 values in a hundred, so about 510 of 1000. The standard
    // deviation is about 16, so a margin of 50 is roughly three of them.
    EXPECT_NEAR(fullScreens, 510, 50);
    EXPECT_EQ(Counted("GameFail_house interstitial popup times {0}"), 1000);
}

}  // namespace
