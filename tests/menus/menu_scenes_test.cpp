// The control page, the shop and the dialog on the real menu scenes, played with clicks.

#include <gtest/gtest.h>

#include <string>

#include "app/change_scene.h"
#include "app/main_store.h"
#include "app/time_manager.h"
#include "engine/input/input.h"
#include "engine/prefs/player_prefs.h"
#include "engine/scene/scene_manager.h"
#include "game/cars/police_car.h"
#include "game/hud/car_ui_ctrl.h"
#include "game/hud/in_game_ui.h"
#include "game/level/game_run_ctrl.h"
#include "support/screen_clicks.h"
#include "menus/dialog.h"
#include "menus/setting.h"
#include "menus/shop.h"
#include "menu_fixture.h"
#include "support/engine_fixture.h"

// Counts the answers a dialog sends it by name.
class AnswerProbe : public engine::Component {
    ENGINE_COMPONENT(AnswerProbe)
public:
    int buys = 0, refusals = 0;
    void BuyCar() { ++buys; }
    void NotNow() { ++refusals; }
};
// A dialog is handed its answers as the strings "BuyCar" and "NotNow", so both methods are
// registered here under those names.
ENGINE_REGISTER_COMPONENT(AnswerProbe, "AnswerProbe", engine::Component, ENGINE_METHOD(AnswerProbe, BuyCar),
                          ENGINE_METHOD(AnswerProbe, NotNow))

namespace {

using engine::PlayerPrefs;
using testing_support::ActiveScene;
using testing_support::Click;

constexpr double kFrame = 1.0 / 60.0;

// Adds no SetUp of its own, so a test begins with the fixture's empty input timeline and has to
// call Open or StartLevel for the scene it needs.
class MenuScenesTest : public menu_testing::MenuFixture {
protected:
    void Open(const std::string& scene) {
        // A failed ASSERT leaves only this helper, not the test that called it, and it needs a
        // function returning void.
        ASSERT_TRUE(engine::SceneManager::LoadSceneNow(scene).IsValid());
        Step(2);
    }
    // The game scene until the intro cards are over and play, with its scheme, has begun.
    void StartLevel() {
        Open("Demo3_Mobile2");
        // The pointers are tested before the flag, so this can be asked on frames when the
        // controller or its car does not exist yet.
        auto playing = [] {
            GameRunCtrl* run = GameRunCtrl::GetSingle();
            return run && run->policeCar && run->policeCar->damageFlag;
        };
        // Gives up after 60 * 12 = 720 steps; the assert that follows turns running out of steps
        // into a failure.
        for (int i = 0; i < 60 * 12 && !playing(); ++i) Step();
        ASSERT_TRUE(playing());
    }
    // The marks of the control page that are switched on, as "1", "13" and so on.
    static std::string Marks() {
        // Marks are appended in the fixed order 1, 2, 3, so comparing with "3" also proves that
        // the other two are off. The result is empty when there is no page or no mark is on.
        Setting* page = Setting::GetInstance();
        std::string on;
        if (page && page->ctrl1 && page->ctrl1->gameObject()->activeSelf()) on += "1";
        if (page && page->ctrl2 && page->ctrl2->gameObject()->activeSelf()) on += "2";
        if (page && page->ctrl3 && page->ctrl3->gameObject()->activeSelf()) on += "3";
        return on;
    }
    // The x is relative to the panel's parent: the panel on show rests at 0, the other one more
    // than 20 units to either side. The panel must exist in the open scene.
    static float PanelX(const char* panel) { return engine::GameObject::Find(panel)->transform()->localPosition().x; }
};

TEST_F(MenuScenesTest, TheControlPageStoresTwoWhenNothingWasStoredAndATiltChoiceReachesTheNextLevel) {
    // Shows that the store starts without a choice, so the 2 read below was written by opening the
    // page.
    ASSERT_FALSE(PlayerPrefs::HasKey("Ctrl"));
    Open("Setting");
    EXPECT_EQ(PlayerPrefs::GetInt("Ctrl"), 2) << "opening it stores what it shows";
    // The stored number is not the mark's number: 2 goes with mark 3, and 1 with mark 1.
    EXPECT_EQ(Marks(), "3") << "the buttons scheme";

    ASSERT_TRUE(Click("TILTButton"));
    Step(3);
    EXPECT_EQ(PlayerPrefs::GetInt("Ctrl"), 1);
    EXPECT_EQ(Marks(), "1") << "tilt";

    // The page's sound switch, a UI toggle on its canvas (1280 x 720: 200 pixels left of the
    // middle, 250 below it).
    ASSERT_TRUE(Main::Sington()->isSoundOn());
    // The middle is (640, 360), so 640 - 200 = 440 and 360 - 250 = 110: screen y grows upward from
    // the bottom edge.
    ASSERT_TRUE(testing_support::ClickAt({440, 110}));
    Step(3);
    EXPECT_FALSE(Main::Sington()->isSoundOn());
    EXPECT_EQ(PlayerPrefs::GetString("isSoundOn"), "False");

    // The level is a different scene, so the tilt choice has to outlast the page it was made on.
    StartLevel();
    EXPECT_EQ(GameRunCtrl::GetSingle()->contrlType, 1) << "the level plays tilt";
}

// A control page's component placed in the running level switches its HUD at once.
TEST_F(MenuScenesTest, ASettingInTheRunningLevelSwitchesItsHudAtOnce) {
    StartLevel();
    GameRunCtrl* run = GameRunCtrl::GetSingle();
    ASSERT_TRUE(run && run->ui);
    // The component goes on a plain new object, without the control page's scene around it.
    auto* setting = engine::GameObject::Create("Setting")->AddComponent<Setting>();
    EXPECT_EQ(Setting::GetInstance(), setting);
    setting->SetCtrl3();
    // The method's number differs from the scheme it sets: SetCtrl3 gives 2, SetCtrl2 gives 0.
    EXPECT_EQ(run->contrlType, 2);
    EXPECT_TRUE(run->ui->leftButton->activeSelf()) << "the steering buttons";
    setting->SetCtrl2();
    EXPECT_EQ(run->contrlType, 0);
    EXPECT_FALSE(run->ui->gasButton->activeSelf()) << "the joystick replaces the pedals";
    EXPECT_TRUE(run->ui->carDir->gameObject()->activeSelf());
}

TEST_F(MenuScenesTest, ShopOpensOnItsCoinsOrOnceOnItsItemsAndGoesBackWhereItCameFromAtSpeedThree) {
    Open("CarSelect");
    // Entering by the button, not by Open, gives the shop a scene to go back to, which the
    // loadName check below relies on.
    ASSERT_TRUE(Click("ShopButton"));
    ASSERT_TRUE(WaitFor("Shop"));
    StepSeconds(1.5);
    EXPECT_NEAR(PanelX("CoinsPanel"), 0, 0.01f);
    EXPECT_GT(PanelX("ItemsPanel"), 20) << "the items panel is away";
    ASSERT_TRUE(Click("ItemsButton"));
    StepSeconds(0.6);
    EXPECT_NEAR(PanelX("ItemsPanel"), 0, 0.01f) << "the items button switches the panels";
    EXPECT_LT(PanelX("CoinsPanel"), -20);

    ASSERT_TRUE(Click("BackButton"));
    Step(3);
    // The changer is looked at a few steps after the click, while the change is still under way
    // and before WaitFor lets it finish.
    ChangeScene* changer = engine::FindObjectOfType<ChangeScene>();
    ASSERT_NE(changer, nullptr);
    EXPECT_FLOAT_EQ(changer->addtime, 3);
    EXPECT_EQ(changer->loadName, "CarSelect");
    ASSERT_TRUE(WaitFor("CarSelect"));

    // The flag is static and outlives scene loads, so it is set before the shop opens. The first
    // Open uses it and clears it; the second Open finds it false and shows the coins again.
    Shop::showItemFirst = true;
    Open("Shop");
    StepSeconds(0.6);
    EXPECT_NEAR(PanelX("ItemsPanel"), 0, 0.01f) << "entered from the items display";
    EXPECT_FALSE(Shop::showItemFirst) << "once";
    Open("Shop");
    StepSeconds(0.6);
    EXPECT_NEAR(PanelX("CoinsPanel"), 0, 0.01f);
}

// Opened with no scene to return to (from the command line), back leads to the title rather than
// to a refused change.
TEST_F(MenuScenesTest, ShopBackWithNoSceneToReturnToGoesToTheTitle) {
    // This name is static too, so it is emptied by hand here instead of relying on what ran
    // before.
    ChangeScene::lastSceneName.clear();
    Open("Shop");
    engine::Log::SetEchoToStderr(false);
    ASSERT_TRUE(Click("BackButton"));
    EXPECT_TRUE(WaitFor("Cover"));
}

TEST_F(MenuScenesTest, OneDialogAtATimeAnsweringByNameAndPoppingInWhileTimeIsFrozen) {
    Open("CarSelect");
    auto* probe = engine::GameObject::Create("Garage")->AddComponent<AnswerProbe>();
    TimeManager::FreezeTime(probe->gameObject());
    Step();
    // With the time scale at 0, the pop-in checked further down can finish only if it does not run
    // on scaled time.
    ASSERT_EQ(engine::Time::timeScale(), 0.0f);

    Dialog* first = Dialog::AddInfo(probe->gameObject(), "Not enough coins.", "", 0.3f, true, "");
    ASSERT_NE(first, nullptr);
    Step();
    // The false makes this a question with a Yes button instead of a lone Ok, and the two names
    // are the messages for its answers.
    Dialog* second = Dialog::AddInfo(probe->gameObject(), "Do you want to unlock \nthis police car?", "BuyCar", 0.3f,
                                     false, "NotNow");
    ASSERT_NE(second, nullptr);
    Step();
    ASSERT_EQ(engine::FindObjectsOfType<Dialog>().size(), 1u) << "the second replaced the first";
    // The count shows that the first dialog is gone; this shows that the shared reference moved on
    // to the second.
    EXPECT_EQ(Dialog::sington.Get(), second);
    EXPECT_EQ(second->info->text(), "Do you want to unlock \nthis police car?");
    EXPECT_FLOAT_EQ(second->info->characterSize(), 0.3f);
    EXPECT_TRUE(second->yes->gameObject()->activeSelf());
    EXPECT_FALSE(second->ok->gameObject()->activeSelf());
    engine::Vector3 camera = engine::GameObject::Find(Dialog::kMenuCameraName)->transform()->position();
    // Compared with the camera's own z instead of a fixed number, so the check holds wherever the
    // scene puts its camera.
    EXPECT_FLOAT_EQ(second->transform()->position().z, camera.z + 1);
    StepSeconds(0.6);
    EXPECT_NEAR(second->body->localScale().x, 1, 0.01f) << "it popped in while time is frozen";
    // The sum covers both answers at once, so neither a yes nor a refusal may have been sent.
    EXPECT_EQ(probe->buys + probe->refusals, 0) << "the replaced one answered nothing";

    ASSERT_TRUE(Click("Yes"));
    Step(3);
    EXPECT_EQ(probe->buys, 1) << "yes sends its message to the target";
    EXPECT_EQ(probe->refusals, 0);
    EXPECT_TRUE(engine::FindObjectsOfType<Dialog>().empty());

    Dialog::AddNoAdInfo(probe->gameObject());
    Step(2);
    // A fatal check, because the next line reads through this reference.
    ASSERT_TRUE(Dialog::sington);
    EXPECT_FALSE(Dialog::sington->yes->gameObject()->activeSelf()) << "a tip has only its OK button";
    ASSERT_TRUE(Click("Ok"));
    Step(3);
    // The counters are never reset, so the 1 is the earlier yes; a message sent by this OK would
    // make it 2.
    EXPECT_EQ(probe->buys + probe->refusals, 1) << "a tip's OK sends nothing";
    EXPECT_TRUE(engine::FindObjectsOfType<Dialog>().empty());
}

// A target destroyed while its dialog is open drops the answer, and the dialog still closes; with
// no menu camera the dialog stands 1 unit before the main camera.
TEST_F(MenuScenesTest, DialogWithoutItsTargetOrMenuCameraStillWorks) {
    engine::Log::SetEchoToStderr(false);
    // Capturing starts before the dialog is made, since the error about the absent menu camera is
    // logged while AddInfo runs.
    engine::LogCapture log;
    auto* cameraObject = engine::GameObject::Create("Camera");
    // No scene is opened in this test, so the main camera is built by hand and given the tag that
    // marks it as such.
    cameraObject->SetTag("MainCamera");
    cameraObject->AddComponent<engine::Camera>();
    cameraObject->transform()->SetPosition({2, 3, -10});
    auto* probe = engine::GameObject::Create("Garage")->AddComponent<AnswerProbe>();
    Dialog* dialog = Dialog::AddInfo(probe->gameObject(), "Do you want to unlock \nthis police car?", "BuyCar", 0.3f,
                                     false, "NotNow");
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, Dialog::kMenuCameraName));
    EXPECT_FLOAT_EQ(dialog->transform()->position().x, 2);
    // The camera's z of -10 plus 1 gives -9, while x is taken over unchanged as 2.
    EXPECT_FLOAT_EQ(dialog->transform()->position().z, -9);
    Step();
    // Destroyed at once, so the target is already gone when OnYes runs, with no step in between.
    engine::DestroyImmediate(probe->gameObject());
    dialog->OnYes();
    Step();
    // Searches by type instead of using the dialog pointer, whose object should be destroyed by
    // now.
    EXPECT_TRUE(engine::FindObjectsOfType<Dialog>().empty());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "dropped"));
}

}  // namespace
