// The shop on its real scene: items bought for coins up to their maximum, the tips of a full
// store and a short balance, the video ways with no video, the coin offers paying through their
// reward, the counter and the item display, and the way in from the item display.

#include <gtest/gtest.h>

#include <string>

#include "app/main_store.h"
#include "engine/input/input.h"
#include "engine/prefs/player_prefs.h"
#include "engine/scene/scene_manager.h"
#include "support/screen_clicks.h"
#include "menus/coins.h"
#include "menus/dialog.h"
#include "menus/items_info.h"
#include "menus/shop_item_button.h"
#include "services/watch_ad_get_reward.h"
#include "menu_fixture.h"
#include "support/engine_fixture.h"

namespace {

using engine::PlayerPrefs;
using testing_support::ActiveScene;
using testing_support::Click;

// Frame length in seconds, passed to the stepping calls so that 60 steps make one second.
constexpr double kFrame = 1.0 / 60.0;

// Coins and item counts live outside the scenes, in Main and in the saved preferences. Tests
// therefore set them first and then load a scene that shows them.
class ShopTest : public menu_testing::MenuFixture {
protected:
    // ChangeCoin takes a difference, so the wanted balance is reached from whatever is held: with
    // 250 held and 1000 asked, it adds 750. This comes before the load so that the scene starts
    // with the right balance. The 0.6 seconds let it settle before any click.
    void Open(const std::string& scene, int coins) {
        Main* main = Main::Sington();
        main->ChangeCoin(coins - main->coins);
        ASSERT_TRUE(engine::SceneManager::LoadSceneNow(scene).IsValid());
        StepSeconds(0.6, kFrame);
    }
    // Returns null when no entry sells the item, so an entry's itemname has to match exactly.
    static ShopItemButton* Entry(const std::string& item) {
        for (ShopItemButton* e : engine::FindObjectsOfType<ShopItemButton>())
            if (e->itemname == item) return e;
        return nullptr;
    }
    // Reads the text before OnNo() dismisses the dialog, so one tip can't be mistaken for the
    // next. With no dialog open it gives an empty string, and the comparison in the test fails
    // instead of a null being followed.
    static std::string TipAndClose() {
        std::string text = Dialog::sington ? Dialog::sington->info->text() : "";
        if (Dialog::sington) Dialog::sington->OnNo();
        return text;
    }
    // Follows the results of Find and GetComponent unchecked, so the name must be that of a
    // findable object with a TextMesh.
    static std::string Shown(const char* object) {
        return engine::GameObject::Find(object)->GetComponent<engine::TextMesh>()->text();
    }
};

TEST_F(ShopTest, TheLastBoostBoughtFillsTheStoreAndBothWaysThenSayItIsFull) {
    Main::Sington();
    // One below the maximum of 9, so a single purchase fills the store.
    ShopItemButton::SetItemCount("Boost", 8);
    Open("Shop", 1000);
    ASSERT_TRUE(Click("ItemsButton"));
    StepSeconds(0.8, kFrame);
    ShopItemButton* boost = Entry("Boost");
    ASSERT_NE(boost, nullptr);
    EXPECT_EQ(boost->text->text(), " 1000");
    EXPECT_FALSE(boost->watchAdButtonMask->activeSelf());
    EXPECT_EQ(Shown("CoinText"), "1000");
    ASSERT_TRUE(Click("BuyBoost"));
    StepSeconds(0.3, kFrame);
    EXPECT_EQ(ShopItemButton::GetItemCount("Boost"), 9);
    EXPECT_EQ(Main::Sington()->coins, 0) << "exactly the price";
    EXPECT_EQ(Shown("CoinText"), "0");
    EXPECT_EQ(Shown("boostCount"), "9");
    EXPECT_TRUE(boost->watchAdButtonMask->activeSelf());
    // The balance is 0 by now as well, so getting the full-store tip shows that fullness is
    // reported ahead of a lack of coins.
    boost->BuyItem_ByCoin();
    EXPECT_EQ(TipAndClose(), ShopItemButton::kItemMax);
    boost->Click_ByWatchAd();
    EXPECT_EQ(TipAndClose(), ShopItemButton::kItemMax);
    EXPECT_EQ(ShopItemButton::GetItemCount("Boost"), 9);
    EXPECT_FALSE(engine::GameObject::Find("AddCoinsButton")) << "no way to the shop inside the shop";
}

TEST_F(ShopTest, ShortOfCoinsNothingIsBoughtAndAVideoAddsOneWhenItHasPaid) {
    Main::Sington();
    ShopItemButton::SetItemCount("Oil", 3);
    // The balance is set below Oil's price; finding all 799 afterwards shows that a refused
    // purchase takes nothing.
    Open("Shop", 799);
    ShopItemButton* oil = Entry("Oil");
    oil->BuyItem_ByCoin();
    EXPECT_EQ(TipAndClose(), ShopItemButton::kNotEnoughCoins);
    EXPECT_EQ(ShopItemButton::GetItemCount("Oil"), 3);
    EXPECT_EQ(Main::Sington()->coins, 799);
    // Asking for a video adds nothing by itself. The count goes from 3 to 4 on the reward
    // callback, which is called directly below.
    oil->Click_ByWatchAd();
    EXPECT_EQ(TipAndClose(), Dialog::kNoAdText) << "no video is ready";
    oil->OnRewardAdCompleted();  // as the facade pays out a watched video
    EXPECT_EQ(ShopItemButton::GetItemCount("Oil"), 4);
}

// The store's edges: availability means the count differs from the maximum; unlimited is never sold.
TEST_F(ShopTest, TheStoreSellsWhileTheCountDiffersFromTheMaximumAndNeverAnUnlimitedItem) {
    Main::Sington();
    Open("Shop", 0);
    ShopItemButton* emp = Entry("Emp");
    struct Case {
        int count, max, unlimited;
        bool available;
    } cases[] = {{9, 9, 0, false}, {0, 0, 0, false}, {12, 9, 0, true}, {3, 9, 1, false}};
    for (const Case& c : cases) {
        // Written straight to the three preference keys of the item, its name alone and with "Max"
        // and "Unlimit" added, to reach states such as 12 of 9 that buying would not produce.
        PlayerPrefs::SetInt("Emp", c.count);
        PlayerPrefs::SetInt("EmpMax", c.max);
        PlayerPrefs::SetInt("EmpUnlimit", c.unlimited);
        EXPECT_EQ(emp->CheckBuyItemAvailable(), c.available) << c.count << " of " << c.max << ", unlimited " << c.unlimited;
    }
    // Relies on the last case of the table, which leaves the item unlimited. Reordering the cases
    // would change what the display shows here.
    Step(2);
    EXPECT_TRUE(engine::GameObject::Find("empUnlimit")) << "the unlimited mark stands in for the count";
    EXPECT_FALSE(engine::GameObject::Find("empCount"));
}

TEST_F(ShopTest, ACoinOfferPaysItsCoinsAfterTheirFlyUpAndWithoutAVideoItsButtonGivesTheTip) {
    Open("Shop", 0);
    // An offer shows one of two buttons, depending on whether a video is ready.
    ASSERT_TRUE(engine::GameObject::Find("NoVideoButton0"));
    EXPECT_FALSE(engine::GameObject::Find("WatchButton0")) << "no video is ready";
    ASSERT_TRUE(Click("NoVideoButton0"));
    StepSeconds(0.5, kFrame);
    EXPECT_EQ(TipAndClose(), Dialog::kNoAdText);

    WatchAdGetReward* offer = engine::GameObject::Find("CoinOffer1")->GetComponent<WatchAdGetReward>();
    offer->OnRewardAdCompleted();  // as the facade pays out a watched video
    // The coins are still missing 1.5 seconds after the reward and present at 2.2, so the payment
    // has to fall between the two checks.
    StepSeconds(1.5, kFrame);
    EXPECT_EQ(Main::Sington()->coins, 0);
    StepSeconds(0.7, kFrame);
    EXPECT_EQ(Main::Sington()->coins, 1000);
}

TEST_F(ShopTest, TheItemDisplayOpensTheShopOnItsItems) {
    Open("CarSelect", 0);
    ASSERT_TRUE(Click("ItemsInfo"));
    // Waits up to 240 frames, or four seconds, for the scene change and stops as soon as it
    // happens. The assert after it turns a timeout into a failure.
    for (int i = 0; i < 60 * 4 && ActiveScene() != "Shop"; ++i) Step(1, kFrame);
    ASSERT_EQ(ActiveScene(), "Shop");
    StepSeconds(1, kFrame);
    // The items panel rests at the centre while the coins panel is more than 10 units away; taking
    // the absolute value leaves open on which side.
    EXPECT_NEAR(engine::GameObject::Find("ItemsPanel")->transform()->localPosition().x, 0, 1e-3);
    EXPECT_GT(std::abs(engine::GameObject::Find("CoinsPanel")->transform()->localPosition().x), 10);
}

}  // namespace
