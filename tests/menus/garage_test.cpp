// The garage on its real scene, played with clicks: the keys of a fresh game, the rail and its
// arrows, the stat bars, a locked car's look, the dialog and panel unlocks and the unlock-all offer.

#include <gtest/gtest.h>

#include <string>

#include "app/main_store.h"
#include "engine/input/input.h"
#include "engine/prefs/player_prefs.h"
#include "engine/scene/scene_manager.h"
#include "engine/sprites/dimensioned_sprite.h"
#include "engine/tween/tweens.h"
#include "support/screen_clicks.h"
#include "menus/car_select.h"
#include "menus/dialog.h"
#include "menus/unlock_all_items_cars.h"
#include "menus/unlock_type_panel.h"
#include "menu_fixture.h"
#include "support/engine_fixture.h"

namespace {

using engine::PlayerPrefs;
using testing_support::ActiveScene;
using testing_support::Click;

constexpr double kFrame = 1.0 / 60.0;

class GarageTest : public menu_testing::MenuFixture {
protected:
    CarSelect* Open(int coins = 0) {
        Main* main = Main::Sington();
        // ChangeCoin takes a difference, so this sets the balance to exactly 'coins' whatever an
        // earlier visit left.
        main->ChangeCoin(coins - main->coins);
        EXPECT_TRUE(engine::SceneManager::LoadSceneNow("CarSelect").IsValid());
        Step(2);
        return engine::FindObjectOfType<CarSelect>();
    }
    // Clicks and lets the press, the release and what they start play out.
    void ClickAndSettle(const std::string& object, double seconds = 0.7) {
        // A failed ASSERT leaves this helper only, so the missed click is reported and the calling
        // test goes on.
        ASSERT_TRUE(Click(object)) << object;
        StepSeconds(seconds, kFrame);
    }
    // Shows car 'index' with the arrows, as a player would.
    void ShowCar(CarSelect* garage, int index) {
        while (garage->nowIndex < index) ClickAndSettle("RightButton");
    }
    // The garage hides its buttons and lock signs by scaling them to 0 while they stay active, so
    // Find still reaches them and the scale tells whether they show.
    static float ScaleOf(const char* object) { return engine::GameObject::Find(object)->transform()->localScale().x; }
    // With no dialog open this gives an empty text, so a comparison fails instead of reading
    // through null.
    static std::string DialogText() { return Dialog::sington ? Dialog::sington->info->text() : ""; }
};

TEST_F(GarageTest, AFreshGameStoresTheLocksAndTheArrowsStepTheRailOneCarAtATime) {
    CarSelect* garage = Open();
    ASSERT_NE(garage, nullptr);
    ASSERT_EQ(garage->carLists.size(), 4u);
    // The default of -1 shows that the keys were really written: a missing key would not pass for
    // the 0 of a locked car.
    EXPECT_EQ(PlayerPrefs::GetInt("Car1", -1), 1);
    for (const char* car : {"Car2", "Car3", "Car4"}) EXPECT_EQ(PlayerPrefs::GetInt(car, -1), 0) << car;
    EXPECT_EQ(ScaleOf("LeftButton"), 0) << "no way left of the first car";
    // Called directly because the hidden arrow cannot be clicked. At the first car it must not
    // even start a tween.
    garage->OnLeft();
    EXPECT_FALSE(engine::Tweens::IsTweening(CarSelect::kRailTweenId));

    // Two quick clicks: the second cancels the first tween and the rail ends two cars along.
    ASSERT_TRUE(Click("RightButton"));
    // Four frames are enough for the click to count but not for the rail to arrive, so the next
    // click lands in mid-tween.
    Step(4);
    EXPECT_EQ(garage->nowIndex, 1);
    ASSERT_TRUE(Click("RightButton"));
    StepSeconds(1.5, kFrame);
    EXPECT_EQ(garage->nowIndex, 2);
    // The rail's goal comes from the index, -2 offsets for the third car, and not from wherever
    // the first tween was cut off. Otherwise the cars would end up out of line.
    EXPECT_FLOAT_EQ(garage->cars->localPosition().x, -2 * garage->carOffset.x);
    ShowCar(garage, 3);
    EXPECT_EQ(ScaleOf("RightButton"), 0);
    garage->OnRight();
    EXPECT_EQ(garage->nowIndex, 3) << "none past the last";
    EXPECT_FALSE(engine::Tweens::IsTweening(CarSelect::kRailTweenId));
}

TEST_F(GarageTest, StatBarsAreWholeUnitsAndALockedCarIsBlackWithItsPriceAndNoNextButton) {
    CarSelect* garage = Open();
    // 0.37 * 200 is 74, which holds three whole units of 20, so the bar is 60 wide and not rounded
    // up to 80.
    EXPECT_FLOAT_EQ(garage->GetUnitDimension(0.37f * 200), 60);
    // Two seconds, so that the bars and the lock signs have reached their final size before they
    // are measured.
    ClickAndSettle("RightButton", 2);
    CarSelectButton* car = garage->ShownCar();
    ASSERT_TRUE(car->islock);
    const float stats[] = {car->speed, car->deFense, car->hp};
    for (int i = 0; i < 3; ++i) {
        float width = garage->carinfobar[i]->GetComponent<engine::TiledSprite>()->dimensions().x;
        EXPECT_FLOAT_EQ(width, garage->GetUnitDimension(stats[i] * 200)) << "bar " << i;
        EXPECT_EQ(static_cast<int>(width) % 20, 0);
    }
    EXPECT_EQ(car->carModelRender->material()->GetColor("_Color"), CarSelectButton::lockStateColor);
    EXPECT_FLOAT_EQ(car->carlights[0]->brightness(), 0);
    EXPECT_NEAR(ScaleOf("Lock"), 1, 1e-3);
    EXPECT_NEAR(ScaleOf("LockCoin"), 1, 1e-3);
    EXPECT_EQ(engine::GameObject::Find("LockCoin")->transform()->Find("Price")->GetComponent<engine::TextMesh>()->text(),
              "5,000");
    EXPECT_EQ(ScaleOf("NextButton"), 0);
    // Called directly, past the hidden button: the refusal has to sit in OnNext itself.
    garage->OnNext();
    Step(5);
    EXPECT_EQ(ActiveScene(), "CarSelect") << "a locked car cannot be taken";
}

TEST_F(GarageTest, TheDialogUnlockPaysThePriceAndNextTakesTheNewCarToTheLevelSelect) {
    // Exactly the price of Car2, the edge at which the purchase must still go through and leave 0.
    CarSelect* garage = Open(5000);
    ShowCar(garage, 1);
    ClickAndSettle("UnlockButton");
    EXPECT_EQ(DialogText(), CarSelect::kAskUnlock);
    // A longer wait than usual, so that the lights finish their tween to 0.3 and the lock sign has
    // shrunk away.
    ClickAndSettle("Yes", 1);
    CarSelectButton* car = garage->ShownCar();
    EXPECT_EQ(Main::Sington()->coins, 0) << "the whole balance, when it equals the price";
    EXPECT_EQ(PlayerPrefs::GetInt("Car2"), 1);
    EXPECT_FALSE(car->islock);
    EXPECT_EQ(car->carModelRender->material()->GetColor("_Color"), CarSelectButton::unLockStateColor);
    EXPECT_NEAR(car->carlights[0]->brightness(), 0.3f, 1e-3) << "lit by its tween";
    EXPECT_NEAR(ScaleOf("Lock"), 0, 1e-3);
    EXPECT_EQ(ScaleOf("NextButton"), 1);
    engine::Vector3 before = car->carModel->transform()->localEulerAngles();
    StepSeconds(0.5, kFrame);
    EXPECT_NE(car->carModel->transform()->localEulerAngles(), before) << "an unlocked car turns";

    // The balance is filled up again first, so only the car's unlocked state can stop this second
    // purchase, not a lack of coins.
    Main::Sington()->ChangeCoin(5000);
    garage->BuyCar();
    EXPECT_EQ(Main::Sington()->coins, 5000) << "a late second answer pays nothing";

    // The car is stored under NowCar on the way out, and the wait covers the change of scene.
    ClickAndSettle("NextButton", 2.5);
    EXPECT_EQ(PlayerPrefs::GetString("NowCar"), "Car2");
    EXPECT_EQ(ActiveScene(), "LevelSelect");
}

TEST_F(GarageTest, ShortOfCoinsTheSecondDialogLeadsToTheShopAndNothingIsTaken) {
    // One coin under the price of 5000, so the purchase has to be refused.
    CarSelect* garage = Open(4999);
    ShowCar(garage, 1);
    ClickAndSettle("UnlockButton");
    // The first Yes accepts the purchase, which fails and opens the second dialog. The Yes further
    // down answers that one and leads to the shop.
    ClickAndSettle("Yes");
    EXPECT_EQ(DialogText(), CarSelect::kNotEnoughCoins);
    EXPECT_EQ(Main::Sington()->coins, 4999);
    EXPECT_EQ(PlayerPrefs::GetInt("Car2"), 0);
    ClickAndSettle("Yes", 2.5);
    EXPECT_EQ(ActiveScene(), "Shop");
}

TEST_F(GarageTest, ThePanelUnlocksEachCarTheOfferHidesWithTheLastLockAndUnlocksSurviveAReload) {
    CarSelect* garage = Open(100000);
    engine::GameObject* offer = engine::GameObject::Find("UnlockAllCars");
    ASSERT_TRUE(offer->activeSelf());
    UnlockTypePanel* panel = garage->unlockTypes.Get();
    // For an owned car the panel shows its coin mask and hides the root with the ways to unlock.
    EXPECT_TRUE(panel->coinUnlockMaskRoot->activeInHierarchy()) << "the first car is owned";
    EXPECT_FALSE(panel->unlockTypesRoot->activeSelf());

    ShowCar(garage, 2);
    EXPECT_TRUE(panel->coinUnlockRoot->activeInHierarchy()) << "Car3 offers coins and a video";
    EXPECT_TRUE(panel->watchUnlockRoot->activeInHierarchy());
    ClickAndSettle("WatchUnlockButton");
    EXPECT_EQ(DialogText(), Dialog::kNoAdText) << "no video is ready";
    Dialog::sington->OnNo();
    panel->OnRewardAdCompleted();  // as the facade pays out a watched video
    Step(2);
    EXPECT_EQ(PlayerPrefs::GetInt("Car3"), 1);
    EXPECT_TRUE(panel->unlockTypeMaskRoot->activeSelf());
    EXPECT_TRUE(panel->watchUnlockMaskRoot->activeInHierarchy());
    int coins = Main::Sington()->coins;
    // Both ways of unlocking are tried again on the car just opened, and neither may take coins.
    panel->UnLockByCashBuy();
    panel->OnRewardAdCompleted();
    EXPECT_EQ(Main::Sington()->coins, coins) << "an unlocked car is refused";

    // Car3 at index 2 is on show, so the rail first goes left to 1 and then right to 3. With Car1
    // owned from the start, this opens the last two locks.
    for (int index : {1, 3}) {
        while (garage->nowIndex > index) ClickAndSettle("LeftButton");
        ShowCar(garage, index);
        int before = Main::Sington()->coins;
        ClickAndSettle("CoinUnlockButton");
        EXPECT_EQ(Main::Sington()->coins, before - garage->ShownCar()->needMoney);
        EXPECT_FALSE(garage->ShownCar()->islock);
    }
    EXPECT_FALSE(offer->activeSelf()) << "no locked car is left";

    // A restart: the stored keys read back from disk.
    PlayerPrefs::Save();
    // Closing and opening again drops the values held in memory, so the locks below come from the
    // saved file.
    PlayerPrefs::Close();
    ASSERT_TRUE(PlayerPrefs::Open(dataDir));
    garage = Open(0);
    for (const auto& car : garage->carLists) EXPECT_FALSE(car->islock) << car->carName;
    EXPECT_FALSE(engine::GameObject::Find("UnlockAllCars"));
    // On a visit where the car is already unlocked the light is at 0.5 from the start, unlike the
    // 0.3 its tween reaches after a purchase.
    EXPECT_FLOAT_EQ(garage->carLists[1]->carlights[0]->brightness(), 0.5f) << "lit without tween on a new visit";
}

TEST_F(GarageTest, TheStoredCarIsShownUnlockedWithoutItsKeyChanging) {
    PlayerPrefs::SetString("NowCar", "Car3");
    // Main is already running and keeps its own copy of the chosen car, so the stored key alone
    // would not be enough here.
    Main::Sington()->nowCar = "Car3";
    CarSelect* garage = Open();
    EXPECT_EQ(garage->nowIndex, 2);
    EXPECT_FALSE(garage->ShownCar()->islock);
    // The chosen car is treated as unlocked on screen only. Its key stays 0, so showing it does
    // not give it away for good.
    EXPECT_EQ(PlayerPrefs::GetInt("Car3"), 0);
    EXPECT_FLOAT_EQ(garage->cars->localPosition().x, -2 * garage->carOffset.x) << "placed at once";
    EXPECT_EQ(ScaleOf("NextButton"), 1);
}

TEST_F(GarageTest, TheUnlockAllOfferUnlocksEveryCarAtItsPrice) {
    // The price of the whole offer, which leaves a balance of 0.
    CarSelect* garage = Open(40000);
    ClickAndSettle("UnlockAllButton");
    EXPECT_EQ(Main::Sington()->coins, 0);
    // The stored keys and the cars on show are checked apart, since the offer has to update both
    // without a reload.
    for (const char* car : {"Car1", "Car2", "Car3", "Car4"}) EXPECT_EQ(PlayerPrefs::GetInt(car), 1) << car;
    for (const auto& car : garage->carLists) EXPECT_FALSE(car->islock);
    EXPECT_EQ(ScaleOf("NextButton"), 1);

    Open(100);
    EXPECT_FALSE(engine::GameObject::Find("UnlockAllCars")) << "hidden on the next visit";
}

}  // namespace
