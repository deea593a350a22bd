// The unlock panel on a panel built in code: the ways each unlock type offers, locked and
// unlocked; its price texts; and the order of a coin unlock's analytics, payment and success.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "app/main_store.h"
#include "engine/ui/text.h"
#include "menus/dialog.h"
#include "menus/unlock_type_panel.h"
#include "support/engine_fixture.h"

namespace {

// Works on a panel put together from bare objects, without a scene. The tests can then read the
// state of each way and mask directly.
class UnlockPanelTest : public testing_support::EngineFixture {
protected:
    // Creates the engine first, then the panel and an object for every field the tests use. The
    // log echo is off because one test makes a callback fail on purpose.
    void SetUp() override {
        EngineFixture::SetUp();
        engine::Log::SetEchoToStderr(false);
        panel = engine::GameObject::Create("Panel")->AddComponent<UnlockTypePanel>();
        // Hangs each part directly under the panel. The ways are thus not children of
        // unlockTypesRoot, and hiding that root leaves their own active flags alone.
        auto make = [this](const char* name) {
            engine::GameObject* go = engine::GameObject::Create(name);
            go->transform()->SetParent(panel->transform());
            return go;
        };
        panel->unlockTypesRoot = make("Ways");
        panel->unlockTypeMaskRoot = make("Owned");
        panel->coinUnlockRoot = make("Coin");
        panel->coinUnlockMaskRoot = make("CoinMask");
        panel->watchUnlockRoot = make("Watch");
        panel->watchUnlockMaskRoot = make("WatchMask");
        panel->giftUnlockRoot = make("Gift");
        panel->giftUnlockMaskRoot = make("GiftMask");
        panel->coinPriceText = make("PriceText")->AddComponent<engine::Text>();
        panel->coinPriceMeshText = make("PriceMesh")->AddComponent<engine::TextMesh>();
    }
    // Turns the echo back on before the base fixture goes, so later tests log as usual.
    void TearDown() override {
        engine::Log::SetEchoToStderr(true);
        EngineFixture::TearDown();
    }
    // Which of the ways and masks are on, as "coin watch" or "coinmask" and so on.
    std::string Shown() const {
        std::string on;
        // Reads the object's own flag, regardless of its parents. The parts are added in a fixed
        // order, ways before masks, so the result can be compared as one exact string.
        auto add = [&on](const engine::Handle<engine::GameObject>& go, const char* what) {
            if (go->activeSelf()) on += std::string(on.empty() ? "" : " ") + what;
        };
        add(panel->coinUnlockRoot, "coin");
        add(panel->watchUnlockRoot, "watch");
        add(panel->giftUnlockRoot, "gift");
        add(panel->coinUnlockMaskRoot, "coinmask");
        add(panel->watchUnlockMaskRoot, "watchmask");
        add(panel->giftUnlockMaskRoot, "giftmask");
        return on;
    }
    UnlockTypePanel* panel = nullptr;
};

TEST_F(UnlockPanelTest, EachUnlockTypeShowsItsWaysWhileLockedAndTheirMasksOnceUnlocked) {
    // Here available means that the item can still be unlocked, so true is the locked state. An
    // empty type offers all three ways, while "None" offers none.
    struct Case {
        std::string type;
        bool available;
        std::string shown;
    } cases[] = {
        {"CoinAndWatchAd", true, "coin watch"}, {"CoinAndWatchAd", false, "coinmask watchmask"},
        {"Coin", true, "coin"},                 {"WatchAd", true, "watch"},
        {"Gift", false, "giftmask"},            {"", true, "coin watch gift"},
        {"None", true, ""},
    };
    for (const Case& c : cases) {
        // The same panel serves all the cases, so a way or mask left on by the previous case would
        // show up in the next one's string.
        panel->SetUnlockData(c.type, c.available, 1000, [] {});
        EXPECT_EQ(Shown(), c.shown) << c.type << (c.available ? " locked" : " unlocked");
        EXPECT_EQ(panel->unlockTypesRoot->activeSelf(), c.available) << c.type;
        EXPECT_EQ(panel->unlockTypeMaskRoot->activeSelf(), !c.available) << c.type;
    }
    // The price is formatted with a thousands separator in both kinds of text, even though the
    // last case, "None", shows no way to pay it.
    EXPECT_EQ(panel->coinPriceText->text(), "1,000");
    EXPECT_EQ(panel->coinPriceMeshText->text(), "1,000");
    EXPECT_TRUE(UnlockTypePanel::GetIcon("ad_close"));
    EXPECT_FALSE(UnlockTypePanel::GetIcon("no such picture"));
    EXPECT_TRUE(UnlockTypePanel::OnlyCoinUnlockAvailable(UnlockTypeDataKeys::Coin));
    EXPECT_FALSE(UnlockTypePanel::OnlyCoinUnlockAvailable(UnlockTypeDataKeys::CoinAndWatchAd));
}

TEST_F(UnlockPanelTest, ACoinUnlockLogsItsClickBeforeTheBalanceAndItsSuccessOnlyAfterPaying) {
    // All callbacks append to this one list, so comparing it checks their order as well as how
    // often they ran.
    std::vector<std::string> seen;
    panel->SetUnlockData("Coin", true, 500, [&seen] { seen.push_back("unlocked"); });
    // The first two callbacks are the coin way's click and success; the other two are null, as
    // this test takes no other way.
    panel->SetUnlockAnalyticsAction([&seen] { seen.push_back("click"); }, [&seen] { seen.push_back("success"); }, nullptr,
                                    nullptr);
    Main* main = Main::Sington();
    // One coin short of the price of 500: the click is logged, the tip appears, and neither
    // success nor unlock follows.
    main->ChangeCoin(499 - main->coins);
    panel->UnLockByCashBuy();
    EXPECT_EQ(seen, std::vector<std::string>({"click"}));
    ASSERT_TRUE(Dialog::sington);
    EXPECT_EQ(Dialog::sington->info->text(), UnlockTypePanel::kNotEnoughCoins);
    EXPECT_EQ(main->coins, 499);

    // Brings the balance to exactly 500, which has to be enough and leaves 0.
    main->ChangeCoin(1);
    seen.clear();
    panel->UnLockByCashBuy();
    EXPECT_EQ(seen, std::vector<std::string>({"click", "success", "unlocked"}));
    EXPECT_EQ(main->coins, 0);

    // A failing click callback is logged and the way goes on.
    main->ChangeCoin(500);
    // Replaces the click callback alone. The success entry, the unlock and the emptied balance
    // show that the exception stopped neither the payment nor what comes after it.
    panel->coinClickAnalyticsAction = [] { throw std::runtime_error("analytics down"); };
    seen.clear();
    panel->UnLockByCashBuy();
    EXPECT_EQ(seen, std::vector<std::string>({"success", "unlocked"}));
    EXPECT_EQ(main->coins, 0);
}

}  // namespace
