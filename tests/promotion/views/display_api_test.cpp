// The hub's display API: switches before and after the reply, the house ads made from their
// templates, the banner with its options and locks, the more-games window and a reset.

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/log.h"
#include "engine/core/paths.h"
#include "engine/scene/resources.h"
#include "promotion/views/promot_banner.h"
#include "promotion/views/promot_full_screen_interstital.h"
#include "promotion/views/promot_interstital.h"
#include "promotion/views/promot_moregames.h"
#include "promotion/views/promot_system_managers.h"
#include "support/engine_fixture.h"
#include "support/outside_services.h"

namespace {
using namespace PromotSystem;
using Hub = PromotSystemManagers;

// Tests fill the hub's switches and game lists by hand in place of server replies, then call the
// display API and look at the units it makes. The request for the banner (wanted or not, last
// options) is static state of the hub class, separate from the banner unit itself.
class DisplayApiTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::Log::SetEchoToStderr(false);
        hub = Hub::Instance();
        // A fatal failure here keeps the test body from running, and it guards the dereferences
        // that follow.
        ASSERT_NE(hub, nullptr);
        // The games here have nothing to download, whatever pictures the hub's template asks for.
        for (auto* types : {&hub->promotBannerResourceTypes, &hub->promotInterstitialResourceTypes,
                            &hub->promotFullScreenInterstitialResourceTypes, &hub->promotVideoResourceTypes})
            types->clear();
    }
    void TearDown() override {
        engine::Log::SetEchoToStderr(true);
        EngineFixture::TearDown();
    }
    // Every kind has one game with nothing to download, as a list reply leaves it.
    void AllReady() {
        // Turns on the master switch, without which ready games show nothing. The lists are
        // appended to and not emptied, so a second call would leave two games with the same id.
        hub->SetEnablePromot(true);
        for (auto* list : {&hub->promotGames, &hub->promotInterstitialGames, &hub->promotFullScreenInterstitialGames})
            list->emplace_back().game_id = "g";
    }
    // Asks about the banner object itself. Hub::IsInShowingBanner answers a different question and
    // can be true while the object is hidden, as the lock test shows.
    bool BannerOnScreen() const { return Hub::IsInDisplaying(hub->currentPromotBannerItem); }
    Hub* hub = nullptr;
};

TEST_F(DisplayApiTest, BeforeTheSwitchReplyOnlyThePaidAdsAreOnAndNothingShows) {
    EXPECT_FALSE(hub->enablePromot());
    EXPECT_FALSE(hub->enableOfferWall());
    EXPECT_FALSE(hub->enableMoreGameInsterstitial());
    EXPECT_TRUE(hub->enableCashAd_Banner());
    EXPECT_TRUE(hub->enableCashAd_Interstitial());
    EXPECT_TRUE(hub->enableCashAd_RewardVideo());
    // Walks the positions by number from 0, which relies on ExitDialog being the last enumerator;
    // a position added after it would go unchecked.
    for (int p = 0; p <= static_cast<int>(InterstitialAdPosition::ExitDialog); ++p)
        EXPECT_TRUE(hub->CheckAllowInterstitialAd(static_cast<InterstitialAdPosition>(p))) << p;

    // Games in the lists change nothing while the master switch is off.
    for (auto* list : {&hub->promotGames, &hub->promotInterstitialGames, &hub->promotFullScreenInterstitialGames})
        list->emplace_back().game_id = "g";
    hub->ShowInterstitialAds();
    hub->ShowFullScreenInterstitialAds();
    hub->ShowBannerAd();
    // The units differ here: a refused interstitial is not made at all, whereas the banner is made
    // and then hidden.
    EXPECT_FALSE(hub->InShowingInterstitalTypePromotItem());
    EXPECT_FALSE(hub->currentPromotInterstital);
    EXPECT_FALSE(BannerOnScreen()) << "made, but hidden again";
    EXPECT_FALSE(Hub::IsInShowingBanner());

    // The offer wall and the more-games interstitial follow the master switch; off texts win.
    hub->promotFlag.enable_offerwall = "off";
    // Only the offer wall has an "off" text, so the same switch turns on the more-games
    // interstitial and leaves the offer wall off.
    hub->SetEnablePromot(true);
    EXPECT_FALSE(hub->enableOfferWall());
    EXPECT_TRUE(hub->enableMoreGameInsterstitial());
}

TEST_F(DisplayApiTest, AHouseAdIsMadeOnceFromItsTemplateAndShowsItsGameAtOnce) {
    hub->SetEnablePromot(true);
    // The switch alone is not enough: the lists are still empty, so no unit is made until AllReady
    // adds a game.
    hub->ShowInterstitialAds();
    EXPECT_FALSE(hub->currentPromotInterstital) << "no game ready: nothing made";

    AllReady();
    hub->ShowInterstitialAds();
    PromotInterstital* unit = hub->currentPromotInterstital.Get();
    ASSERT_NE(unit, nullptr);
    EXPECT_TRUE(hub->InShowingInterstitalTypePromotItem());
    // Read without stepping a frame, so the show call itself must have filled the unit with its
    // game.
    ASSERT_TRUE(unit->detailItem->info());
    EXPECT_EQ(unit->detailItem->info()->game_id, "g");

    // Hiding keeps the object alive, which is why the next show can return the same pointer.
    PromotItem::Hide(hub->currentPromotInterstital);
    EXPECT_FALSE(hub->InShowingInterstitalTypePromotItem());
    hub->ShowInterstitialAds();
    EXPECT_EQ(hub->currentPromotInterstital.Get(), unit) << "shown again, not made again";
    EXPECT_TRUE(hub->InShowingInterstitalTypePromotItem());

    hub->ShowFullScreenInterstitialAds();
    EXPECT_TRUE(Hub::IsInDisplaying(hub->currentPromotFullScreenInterstital));
}

TEST_F(DisplayApiTest, ABannerShownUnderALockIsLoadedHiddenAndReleasingTheLastLockShowsItWithTheLastOptions) {
    AllReady();
    engine::GameObject* first = engine::GameObject::Create("LockA");
    engine::GameObject* second = engine::GameObject::Create("LockB");
    Hub::LockBanner(first);
    // Locking twice with one object takes one entry, so the single release further down is enough
    // to free it.
    Hub::LockBanner(first);
    Hub::LockBanner(second);
    EXPECT_EQ(hub->lockBannerItems.size(), 2u) << "one lock per object";

    const PromotBannerShowOptions bottom(PromotBannerPosition::Botton, PromotBannerType::SmartBanner);
    hub->ShowBannerAd(bottom);
    ASSERT_TRUE(hub->currentPromotBannerItem) << "made and loaded";
    EXPECT_FALSE(BannerOnScreen());
    EXPECT_FALSE(Hub::IsInShowingBanner());
    EXPECT_EQ(Hub::preBannerShowOptions, bottom);

    // Each release asks whether other locks remain: with the second object still holding one, the
    // banner stays hidden, and only the next release shows it, using the options given while it
    // was locked.
    Hub::UnLockBanner(first);
    EXPECT_FALSE(BannerOnScreen()) << "one lock is left";
    Hub::UnLockBanner(second);
    EXPECT_TRUE(BannerOnScreen());
    EXPECT_TRUE(Hub::IsInShowingBanner());
    EXPECT_EQ(hub->currentPromotBannerItem->nowPosition, PromotBannerPosition::Botton);
    EXPECT_EQ(hub->currentPromotBannerItem->nowType, PromotBannerType::SmartBanner);

    // A destroyed lock object frees its lock at the next check but shows nothing by itself.
    engine::GameObject* third = engine::GameObject::Create("LockC");
    // A lock also hides a banner that is already on screen.
    Hub::LockBanner(third);
    EXPECT_FALSE(BannerOnScreen());
    engine::DestroyImmediate(third);
    // The check itself throws out entries whose object is gone, so the list is empty afterwards
    // without any UnLockBanner call.
    EXPECT_FALSE(hub->CheckIsLockBanner());
    EXPECT_TRUE(hub->lockBannerItems.empty());
    EXPECT_FALSE(BannerOnScreen());
    EXPECT_TRUE(Hub::IsInShowingBanner()) << "wanted, loaded, unlocked and made: the next show brings it back";

    // Hidden by the caller: releasing a lock does not bring it back.
    Hub::LockBanner(first);
    // Withdraws the request while the lock is held. The release that follows finds no lock left
    // but also no wish to show, and both are needed.
    hub->HideBannerAd();
    Hub::UnLockBanner(first);
    EXPECT_FALSE(BannerOnScreen());
}

TEST_F(DisplayApiTest, NewOptionsReloadTheBannerAndBecomeTheLastOptions) {
    AllReady();
    hub->ShowBannerAd(PromotBannerShowOptions(PromotBannerPosition::Top, PromotBannerType::Banner));
    PromotBanner* banner = hub->currentPromotBannerItem.Get();
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(banner->nowPosition, PromotBannerPosition::Top);

    // Only the position differs from the first call, so a change in one option must be enough to
    // lay the banner out again.
    const PromotBannerShowOptions bottom(PromotBannerPosition::Botton, PromotBannerType::Banner);
    hub->ShowBannerAd(bottom);
    EXPECT_EQ(hub->currentPromotBannerItem.Get(), banner) << "the unit is kept, only laid out again";
    EXPECT_EQ(banner->nowPosition, PromotBannerPosition::Botton);
    EXPECT_EQ(Hub::preBannerShowOptions, bottom);
    EXPECT_EQ(Hub::GetOptionsInfo(Hub::preBannerShowOptions), "Botton,Banner");

    // With the second argument true the banner takes the new options but ends up hidden, and the
    // request to show is cleared. The default options put it at the top, which proves that the
    // layout ran although nothing is visible.
    hub->LoadBanner(PromotBannerShowOptions(), true);
    EXPECT_FALSE(Hub::isBannerWantShowNow);
    EXPECT_FALSE(BannerOnScreen());
    EXPECT_EQ(banner->nowPosition, PromotBannerPosition::Top) << "loaded with the options, then hidden";

    hub->DestroyBannerAd();
    EXPECT_FALSE(hub->currentPromotBannerItem);
    EXPECT_FALSE(Hub::IsInShowingBanner());
}

TEST_F(DisplayApiTest, WithoutAHubTheBannerIsNeitherLoadedNorShownAndLocksDoNothing) {
    AllReady();
    hub->ShowBannerAd();
    ASSERT_TRUE(Hub::IsInShowingBanner());
    // The banner counted as showing just before, so losing the hub alone must turn both answers to
    // false.
    engine::DestroyImmediate(hub->gameObject());
    EXPECT_EQ(Hub::existing(), nullptr);
    EXPECT_FALSE(Hub::bannerLoaded());
    EXPECT_FALSE(Hub::IsInShowingBanner());
    // No expectation follows: the test passes if both calls return quietly without a hub.
    engine::GameObject* lock = engine::GameObject::Create("Lock");
    Hub::LockBanner(lock);
    Hub::UnLockBanner(lock);
}

TEST_F(DisplayApiTest, TheMoreGamesWindowIsMadeOnFirstOpenAndOnlyShownAfter) {
    // The argument picks the target: false opens the game's own window, true the publisher's page.
    // The window needs neither the master switch nor any games, as neither is set here.
    EXPECT_TRUE(hub->OpenPromotMoreGames(false));
    PromotMoregames* window = hub->currentPromotMoregames.Get();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(hub->InShowingPromotMoregames());
    window->Close();
    EXPECT_FALSE(hub->InShowingPromotMoregames());
    EXPECT_TRUE(hub->OpenPromotMoreGames(false));
    EXPECT_EQ(hub->currentPromotMoregames.Get(), window);
    EXPECT_TRUE(hub->InShowingPromotMoregames());

    // The publisher's page needs an address; the window is left as it is.
    window->Close();
    // No address is set yet, so the call reports failure. Once there is one it succeeds, and the
    // closed window stays closed in both cases.
    EXPECT_FALSE(hub->OpenPromotMoreGames(true));
    hub->promotFlag.account_url = "https://play.google.com/store/apps/developer?id=Lumisk";
    EXPECT_TRUE(hub->OpenPromotMoreGames(true));
    EXPECT_FALSE(hub->InShowingPromotMoregames());
    EXPECT_FALSE(hub->OpenGameMarketPage()) << "no page of the running game yet";
}

TEST_F(DisplayApiTest, AResetDestroysTheUnitsAndForgetsTheBannerRequest) {
    AllReady();
    hub->ShowInterstitialAds();
    hub->ShowFullScreenInterstitialAds();
    // Options other than the defaults are used on purpose, so that the comparison after the reset
    // can tell whether they were forgotten.
    hub->ShowBannerAd(PromotBannerShowOptions(PromotBannerPosition::Botton, PromotBannerType::SmartBanner));
    hub->OpenPromotMoreGames(false);
    Hub::LockBanner(engine::GameObject::Create("Lock"));
    // A handle of the test's own, taken before the reset. The hub's handles would be empty even if
    // it had merely let go of the units; this one empties only when the object is destroyed.
    engine::Handle<engine::GameObject> interstitial(hub->currentPromotInterstital->gameObject());

    hub->Init(false);
    Step();
    EXPECT_FALSE(hub->currentPromotInterstital);
    EXPECT_FALSE(hub->currentPromotFullScreenInterstital);
    EXPECT_FALSE(hub->currentPromotBannerItem);
    EXPECT_FALSE(hub->currentPromotMoregames);
    EXPECT_FALSE(interstitial) << "the object is gone, not only forgotten";
    EXPECT_TRUE(hub->lockBannerItems.empty());
    EXPECT_FALSE(Hub::isBannerWantShowNow);
    EXPECT_EQ(Hub::preBannerShowOptions, PromotBannerShowOptions());
}

TEST_F(DisplayApiTest, WithoutTheTemplatesEachShowIsLoggedAndMakesNothing) {
    // The new assets directory holds project.json and no templates. The hub was already made in
    // SetUp from the real assets, so only the units it makes on request are affected.
    std::filesystem::path assets = std::filesystem::path(dataDir) / "assets";
    std::filesystem::create_directories(assets / "resources");
    std::filesystem::copy(std::filesystem::path(PROJECT_SOURCE_ASSETS) / "project.json", assets / "project.json");
    engine::Paths::SetAssetsDir(assets.string());
    // The cache is emptied after the switch of directory, since a template loaded earlier could
    // otherwise still be found.
    engine::Resources::ClearCache();
    AllReady();
    engine::LogCapture log;

    hub->ShowInterstitialAds();
    hub->ShowFullScreenInterstitialAds();
    hub->ShowBannerAd();
    EXPECT_FALSE(hub->OpenPromotMoreGames(false)) << "no window was opened";
    for (const char* name : {"PromotInterstital", "PromotFullScreenInterstital", "PromotBanner", "PromotMoregames"})
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, std::string("Can't find target item:(") + name + ")")) << name;
    EXPECT_FALSE(hub->currentPromotInterstital);
    EXPECT_FALSE(hub->currentPromotBannerItem);
    EXPECT_FALSE(hub->InShowingInterstitalTypePromotItem());
    EXPECT_FALSE(Hub::IsInShowingBanner());
    // The assets directory is global state and has to be put back for what follows. The checks
    // above are all EXPECTs, which do not leave the test, so a failed one cannot skip this.
    engine::Paths::SetAssetsDir(PROJECT_SOURCE_ASSETS);
    engine::Resources::ClearCache();

    // The templates back again: the next request makes the unit.
    hub->ShowInterstitialAds();
    EXPECT_TRUE(hub->InShowingInterstitalTypePromotItem());
}

}  // namespace
