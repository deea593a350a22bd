// The real game scene's HUD played by pointer clicks from the input timeline, as a player's taps
// reach it: each button is pressed at its screen point under the HUD camera, so a button that is
// hidden, covered, mis-sized or wired to the wrong method fails here.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/main_store.h"
#include "engine/audio/audio_object.h"
#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/input/input_timeline.h"
#include "engine/physics/rigidbody.h"
#include "engine/prefs/player_prefs.h"
#include "engine/runtime/engine_loop.h"
#include "engine/scene/scene_manager.h"
#include "engine/sprites/text_mesh.h"
#include "engine/sprites/ui_toggle_button.h"
#include "game/cars/police_car.h"
#include "game/criminals/criminal_car.h"
#include "game/hud/car_ui_ctrl.h"
#include "game/hud/in_game_ui.h"
#include "game/items/item_button.h"
#include "game/level/game_run_ctrl.h"
#include "game/results/lose_info.h"
#include "game/support/chase_driver.h"
#include "game/support/hud_input.h"
#include "menus/leave_game_loading.h"
#include "menus/shop_item_button.h"
#include "support/engine_fixture.h"

namespace {

using engine::Transform;
using engine::Vector2;
using engine::Vector3;

// A fixed step makes every wait a set number of frames: 0.5 s is 30 frames, on any machine.
constexpr double kFrame = 1.0 / 60.0;
// These are the values stored under the Ctrl preference. They decide which driving controls the
// HUD shows: the joystick under the first, pedals and steering buttons under the last.
constexpr int kSchemeJoystick = 0, kSchemeTilt = 1, kSchemeButtons = 2;
// The names are the keys of the item counts. Their order has to match the case table of the item
// button test, which pairs kItems[k] with cases[k].
const char* const kItems[] = {"Boost", "Oil", "Emp"};

// Each test calls StartLevel itself, because the control scheme and item counts differ from test
// to test. Input goes through the engine's timeline, and every helper that sends an event also
// runs the frame that receives it.
class HudSceneTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::Log::SetEchoToStderr(false);
    }
    void TearDown() override {
        // Keys can still be held when a test ends, as the up arrow is in the pause test, so the
        // input state is cleared before the next one.
        engine::Input::Reset();
        engine::Log::SetEchoToStderr(true);
        EngineFixture::TearDown();
    }

    // Level 1 with the first car under 'scheme', 'items' of each item, played from an empty
    // timeline that the clicks are added to, until the intro is over.
    void StartLevel(int scheme, int items = 3) {
        // The restart comes first because it supplies the empty timeline that the clicks are added
        // to. The preferences and item counts must then be written before the scene loads, since
        // the level starts from them.
        RestartWithTimeline(R"({"events": []})");
        engine::Input::Reset();
        engine::Random::InitState(20261226);
        engine::PlayerPrefs::SetInt("NowLevel", 1);
        engine::PlayerPrefs::SetString("NowCar", "Car1");
        engine::PlayerPrefs::SetInt("Ctrl", scheme);
        for (const char* item : kItems) ShopItemButton::SetItemCount(item, items);
        ASSERT_TRUE(engine::SceneManager::LoadSceneNow("Demo3_Mobile2").IsValid());
        ASSERT_NE(engine::EngineLoop::timeline(), nullptr);
        // The intro gets at most 12 s, or 720 frames. The police car's damageFlag marks the start
        // of play, and police() may be null until the level has a controller.
        for (int i = 0; i < 60 * 12 && !(police() && police()->damageFlag); ++i) Step(1, kFrame);
        ASSERT_TRUE(police() && police()->damageFlag) << "play never started";
        ASSERT_TRUE(run()->ui && run()->ui->uicamera) << "the scene's HUD has no camera";
    }

    GameRunCtrl* run() const { return GameRunCtrl::GetSingle(); }
    // Gives null instead of failing when there is no controller, which lets StartLevel poll it
    // from the first frame.
    PoliceCar* police() const { return run() ? run()->policeCar.Get() : nullptr; }
    InGameUI* hud() const { return run() ? run()->ui.Get() : nullptr; }
    // A HUD object by its path under the HUD root; fails the test when the content lacks it.
    Transform* Hud(const std::string& path) const {
        Transform* found = hud() ? hud()->transform()->Find(path) : nullptr;
        // A fatal ASSERT cannot be used in a function that returns a value, so a missing object is
        // recorded here and null goes back to the caller. Click accepts that null.
        EXPECT_NE(found, nullptr) << "no HUD object " << path;
        return found;
    }
    static std::string ActiveScene() { return engine::SceneManager::GetActiveScene().name; }

    static Vector2 ScreenPoint(const Transform* t, Vector3 offset = {}) { return game_testing::HudScreenPoint(t, offset); }

    void Pointer(engine::InputEvent::Kind kind, Vector2 at = {}) {
        // The event is stamped for the next frame, which is the one the Step below runs. One call
        // therefore costs exactly one frame, and the timeline must exist already.
        engine::InputEvent e = game_testing::TimelineEvent(kind, engine::Time::frameCount() + 1);
        e.position = at;
        engine::EngineLoop::timeline()->Add(e);
        Step(1, kFrame);
    }
    // The key stays down until a second call passes false for it.
    void Key(engine::KeyCode key, bool down) {
        engine::InputEvent e = game_testing::TimelineEvent(engine::InputEvent::Kind::Key, engine::Time::frameCount() + 1);
        e.key = key;
        e.down = down;
        engine::EngineLoop::timeline()->Add(e);
        Step(1, kFrame);
    }
    void Down(Vector2 at) { Pointer(engine::InputEvent::Kind::PointerDown, at); }
    void MoveTo(Vector2 at) { Pointer(engine::InputEvent::Kind::PointerMove, at); }
    void Up() { Pointer(engine::InputEvent::Kind::PointerUp); }
    // A press and its release take one frame each. The screen point is worked out at the moment of
    // the press, so a panel that is still popping open should be given time to settle first.
    void Click(const Transform* button) {
        if (!button) return;
        Down(ScreenPoint(button));
        Up();
    }

    // Real seconds of frames, which also run while the game is paused.
    void Wait(double seconds) { StepSeconds(seconds, kFrame); }
    template <typename Done>
    bool WaitFor(double maxSeconds, Done&& done) {
        // The condition is tested before each frame and once more after the last, so one that
        // comes true on the final frame still counts. If it already holds, no frame is run.
        for (int i = 0; i < static_cast<int>(maxSeconds / kFrame); ++i) {
            if (done()) return true;
            Step(1, kFrame);
        }
        return done();
    }
    // Panels open and close by scaling, so the limits leave room for the end of the animation. At
    // a scale of 0.5 a panel is neither Open nor Closed.
    static bool Open(const Transform* panel) {
        return panel && panel->gameObject()->activeInHierarchy() && panel->localScale().x > 0.95f;
    }
    // A null panel counts as closed, so this check alone does not show that the panel exists.
    static bool Closed(const Transform* panel) {
        return !panel || !panel->gameObject()->activeInHierarchy() || panel->localScale().x < 0.05f;
    }
    bool SirenPlaying() const {
        // All sound objects are searched by audio ID, so the result does not depend on which one
        // currently carries the siren.
        for (engine::AudioObject* sound : engine::FindObjectsOfType<engine::AudioObject>())
            if (sound->audioID() == "police" && sound->IsPlaying()) return true;
        return false;
    }
    float Speed() const { return police()->rigid()->velocity().Magnitude(); }

    // After a restart the level runs again from its scene: a new controller, the clock back at 0.
    void ExpectLevelRestarted(const engine::Handle<GameRunCtrl>& before) {
        // The Loading scene is awaited first because the old and new levels share a scene name.
        // Waiting for that name alone would succeed at once on the old level.
        ASSERT_TRUE(WaitFor(4, [] { return ActiveScene() == "Loading"; })) << "now in " << ActiveScene();
        ASSERT_TRUE(WaitFor(6, [] { return ActiveScene() == "Demo3_Mobile2" && GameRunCtrl::GetSingle(); }))
            << "now in " << ActiveScene();
        // A handle tests false once its object is destroyed, so this shows that the controller was
        // replaced and not reused.
        EXPECT_FALSE(before) << "the old level is gone";
        EXPECT_LT(run()->gametime, 1.0f);
        // A restart from the pause panel begins at time scale 0, which must not carry over into
        // the new level.
        EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    }
};

TEST_F(HudSceneTest, ThePauseButtonFreezesTheLevelAndContinueResumesIt) {
    // An ASSERT that fails inside StartLevel returns only from StartLevel. The wrapper ends the
    // test as well, so it does not go on without a level.
    ASSERT_NO_FATAL_FAILURE(StartLevel(kSchemeTilt));
    Key(engine::KeyCode::UpArrow, true);  // the car under way, so a freeze shows
    Wait(1.5);
    Transform* panel = Hud("PausePanel");
    ASSERT_TRUE(Closed(panel));

    Click(Hud("Pause/PauseButton"));
    Wait(0.6);
    EXPECT_TRUE(Open(panel)) << "the pause panel pops open in real time";
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_TRUE(Closed(hud()->inUI.Get())) << "the play HUD makes way";
    // The clock, its text and the car's position are noted while paused and compared after 1.5 s
    // of further frames. The clock is compared exactly, since not even one frame may be added to
    // it.
    const float clock = run()->gametime;
    const std::string shown = hud()->timeTxt->text();
    const Vector3 at = police()->transform()->position();
    Wait(1.5);
    EXPECT_EQ(run()->gametime, clock);
    EXPECT_EQ(hud()->timeTxt->text(), shown);
    EXPECT_LT(Vector3::Distance(police()->transform()->position(), at), 0.01f) << "the car stands still";

    Click(Hud("PausePanel/ContinueButton"));
    Wait(0.5);
    EXPECT_TRUE(Closed(panel));
    EXPECT_TRUE(Open(hud()->inUI.Get()));
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    Wait(1.5);
    EXPECT_GT(run()->gametime, clock + 1.0f);
    EXPECT_GT(Vector3::Distance(police()->transform()->position(), at), 1.0f) << "the car drives on";
}

TEST_F(HudSceneTest, EachItemButtonSpendsItsItemAndShowsTheCount) {
    ASSERT_NO_FATAL_FAILURE(StartLevel(kSchemeJoystick, 3));
    struct Case {
        const char* path;
        const engine::Handle<ItemButton>& wired;
    };
    const Case cases[] = {{"InUI/ItemButtons/BoostButton", run()->boostButton},
                          {"InUI/ItemButtons/OilButton", run()->oliButton},
                          {"InUI/ItemButtons/EmpButton", run()->empButton}};
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(kItems[k]);
        Transform* t = Hud(cases[k].path);
        ASSERT_NE(t, nullptr);
        ItemButton* button = t->GetComponent<ItemButton>();
        // Comparing pointers shows that the button found by its path is the very one the
        // controller holds, not a second button that merely looks right.
        ASSERT_TRUE(button && cases[k].wired.Get() == button) << "the level controller holds this button";
        ASSERT_EQ(button->numbertext->text(), "x3");

        Click(t);
        EXPECT_EQ(ShopItemButton::GetItemCount(kItems[k]), 2);
        EXPECT_EQ(button->numbertext->text(), "x2");
        EXPECT_TRUE(button->isInCDWait) << "the cool-down starts";
        // The second click lands two frames after the first, well inside the cool-down, so the
        // count must stay at 2.
        Click(t);
        EXPECT_EQ(ShopItemButton::GetItemCount(kItems[k]), 2) << "nothing is spent while it cools down";
        // Items later in the order have not been clicked yet. After Boost, both Oil and Emp must
        // still be at 3; after Oil, only Emp is left to check.
        for (int later = k + 1; later < 3; ++later)
            EXPECT_EQ(ShopItemButton::GetItemCount(kItems[later]), 3) << kItems[later] << " is untouched";
    }
    EXPECT_TRUE(Closed(Hud("ItemBuyPanel"))) << "no panel while items are left";
}

TEST_F(HudSceneTest, AnEmptyItemOpensTheItemPanelAndEitherOfItsButtonsClosesIt) {
    ASSERT_NO_FATAL_FAILURE(StartLevel(kSchemeJoystick, 0));
    Transform* panel = Hud("ItemBuyPanel");
    ASSERT_TRUE(Closed(panel));
    // Two closing buttons and three items make six rounds. Each has to leave the panel closed,
    // because the next round begins by clicking an item button in the play HUD.
    for (const char* close : {"OkButton", "CloseButton"}) {
        for (const char* button : {"BoostButton", "OilButton", "EmpButton"}) {
            SCOPED_TRACE(std::string(button) + " then " + close);
            Transform* t = Hud(std::string("InUI/ItemButtons/") + button);
            ASSERT_NE(t, nullptr);
            EXPECT_EQ(t->GetComponent<ItemButton>()->numbertext->text(), "x0");
            Click(t);
            Wait(0.5);
            ASSERT_TRUE(Open(panel));
            Click(Hud(std::string("ItemBuyPanel/") + close));
            Wait(0.4);
            EXPECT_TRUE(Closed(panel));
        }
    }
    // Opening and closing the panel neither grants an item nor pushes a count below zero.
    for (const char* item : kItems) EXPECT_EQ(ShopItemButton::GetItemCount(item), 0);
}

TEST_F(HudSceneTest, TheLightButtonSwitchesTheSirenAndTheLightBar) {
    ASSERT_NO_FATAL_FAILURE(StartLevel(kSchemeTilt));
    Transform* button = Hud("InUI/LightButton");
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(police()->light);
    ASSERT_TRUE(hud()->lightButton->isOn());
    ASSERT_TRUE(police()->light->activeSelf());

    Click(button);
    Step(2, kFrame);
    EXPECT_FALSE(hud()->lightButton->isOn());
    EXPECT_FALSE(police()->light->activeSelf());
    EXPECT_FALSE(SirenPlaying());
    // The fallback is the opposite of the expected value, here and in the check after the second
    // click, so a preference that was not stored fails the test.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("IsLightOn", 1), 0) << "the choice is kept for the next level";

    Click(button);
    Step(2, kFrame);
    EXPECT_TRUE(hud()->lightButton->isOn());
    EXPECT_TRUE(police()->light->activeSelf());
    EXPECT_TRUE(SirenPlaying());
    EXPECT_EQ(engine::PlayerPrefs::GetInt("IsLightOn", 0), 1);
}

// The police car starts its 1.2 s siren and then tells it to loop: it must outlive its clip.
TEST_F(HudSceneTest, TheSirenKeepsSoundingWhileTheLightIsOn) {
    ASSERT_NO_FATAL_FAILURE(StartLevel(kSchemeTilt));
    EXPECT_TRUE(SirenPlaying()) << "switched on from the stored choice at the level start";
    Transform* button = Hud("InUI/LightButton");
    // The first click switches the siren off and the second starts it afresh, so the looping is
    // tested on a newly started sound.
    Click(button);
    Click(button);
    // Three seconds is two and a half times the length of the clip, so a siren that did not loop
    // would have ended.
    Wait(3);
    EXPECT_TRUE(SirenPlaying()) << "switched on again by the button";
}

TEST_F(HudSceneTest, TheJoystickDrivesTheCarAndTheHiddenPedalsDoNot) {
    ASSERT_NO_FATAL_FAILURE(StartLevel(kSchemeJoystick));
    ASSERT_TRUE(hud()->gasButton && hud()->carDir);
    // The pedals exist under this scheme but are inactive, so they still have a screen point to
    // press.
    EXPECT_FALSE(hud()->gasButton->activeInHierarchy());
    EXPECT_FALSE(hud()->leftButton->activeInHierarchy());
    ASSERT_TRUE(hud()->carDir->gameObject()->activeInHierarchy());

    // A press where the pedal would be gives nothing.
    Down(ScreenPoint(hud()->gasButton->transform()));
    Wait(0.5);
    EXPECT_EQ(police()->motorInput(), 0.0f);
    Up();

    // Pushed up, the car speeds up; pushed to the right, it steers right; let go, it coasts.
    Transform* stick = hud()->carDir->transform();
    // The press lands one unit above the centre of the stick, which gives nearly full throttle.
    // Steering only has to stay under 0.2, because a stick is graded.
    Down(ScreenPoint(stick, {0, 1.0f, 0}));
    Wait(2);
    EXPECT_GT(police()->motorInput(), 0.8f);
    EXPECT_LT(std::fabs(police()->targetSteer()), 0.2f);
    EXPECT_GT(Speed(), 3.0f);
    // The pointer moves without being released, so one touch goes from throttle to steering.
    MoveTo(ScreenPoint(stick, {1.0f, 0.2f, 0}));
    Wait(0.3);
    EXPECT_GT(police()->targetSteer(), 0.8f);
    Up();
    Step(2, kFrame);
    // Letting go must clear the input entirely, so zero is compared exactly.
    EXPECT_EQ(police()->motorInput(), 0.0f);
    EXPECT_FALSE(hud()->carDir->isTouch);
}

TEST_F(HudSceneTest, UnderTheButtonsSchemeThePedalsAndSteeringButtonsDrive) {
    ASSERT_NO_FATAL_FAILURE(StartLevel(kSchemeButtons));
    EXPECT_FALSE(hud()->carDir->gameObject()->activeInHierarchy());
    struct Case {
        // A pointer to member names the button without tying the table to one HUD object. It is
        // resolved against the current HUD inside the loop.
        engine::Handle<engine::GameObject> InGameUI::*button;
        const char* name;
        float motor, steer;
    };
    const Case cases[] = {{&InGameUI::gasButton, "gas", 1, 0},
                          {&InGameUI::breakButton, "brake", -1, 0},
                          {&InGameUI::leftButton, "left", 0, -1},
                          {&InGameUI::rightButton, "right", 0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::GameObject* button = (hud()->*c.button).Get();
        ASSERT_TRUE(button && button->activeInHierarchy());
        Down(ScreenPoint(button->transform()));
        Wait(0.2);
        // The buttons are either on or off, so the inputs are exactly 1, -1 or 0 and need no
        // tolerance, unlike those of the joystick.
        EXPECT_EQ(police()->motorInput(), c.motor);
        EXPECT_EQ(police()->targetSteer(), c.steer);
        Up();
        Step(2, kFrame);
        EXPECT_EQ(police()->motorInput(), 0.0f) << "released";
        EXPECT_EQ(police()->targetSteer(), 0.0f) << "released";
    }
    // Gas held with the right button: the car drives off and turns.
    const float heading = police()->transform()->eulerAngles().y;
    Down(ScreenPoint(hud()->gasButton->transform()));
    Wait(2.5);
    EXPECT_GT(Speed(), 3.0f);
    Up();
    // DeltaAngle measures across the wrap at 360 degrees: headings of 359.5 and 0.3 differ by 0.8,
    // where a plain subtraction would give 359.2.
    EXPECT_LT(std::fabs(engine::Mathf::DeltaAngle(heading, police()->transform()->eulerAngles().y)), 1.0f)
        << "no turning without a steering button";
}

TEST_F(HudSceneTest, AWreckedPoliceCarOpensTheLosePanelWhoseRestartRestartsTheLevel) {
    ASSERT_NO_FATAL_FAILURE(StartLevel(kSchemeTilt));
    // The HP is set directly and no method is called, so the loss has to be noticed during the
    // frames that follow.
    police()->HP = 0;
    Transform* panel = Hud("LosePanel");
    ASSERT_TRUE(WaitFor(1, [this] { return police()->hasOver; }));
    EXPECT_TRUE(Closed(hud()->inUI.Get()));
    EXPECT_TRUE(Closed(hud()->pause.Get())) << "no pausing a lost level";
    Wait(4);
    ASSERT_TRUE(hud()->loseinfo && hud()->loseinfo->txt);
    EXPECT_EQ(hud()->loseinfo->txt->text(), LoseInfo::kCaption);
    ASSERT_TRUE(WaitFor(2.5, [&] { return Open(panel); })) << "the panel follows the caption";

    // The handle is taken before the click, while the old controller still exists. It can be
    // tested after that object is gone, which a raw pointer could not.
    const engine::Handle<GameRunCtrl> before(run());
    Click(Hud("LosePanel/RestartButton"));
    ExpectLevelRestarted(before);
}

// Every way out of the level its panels offer, each from a fresh level.
TEST_F(HudSceneTest, ThePanelButtonsLeaveTheLevelAsTheControllerSays) {
    enum class Panel { Pause, Win };
    enum class Then { Restart, Menu, Next };
    struct Case {
        Panel panel;
        const char* button;
        Then then;
    };
    // The result buttons sit deep inside the win panel, so the cases hold just their names and
    // this prefix is added when the win panel is under test.
    const char* const winButtons = "WinPanel/Content/BelowMoney/BelowStarBonus/";
    const Case cases[] = {{Panel::Pause, "PausePanel/RestartButton", Then::Restart},
                          {Panel::Pause, "PausePanel/MenuButton", Then::Menu},
                          {Panel::Win, "RestartButton", Then::Restart},
                          {Panel::Win, "MenuButton", Then::Menu},
                          {Panel::Win, "NextButton", Then::Next}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.panel == Panel::Win ? "win " : "") + c.button);
        ASSERT_NO_FATAL_FAILURE(StartLevel(kSchemeTilt));
        std::string path = c.button;
        if (c.panel == Panel::Pause) {
            Click(Hud("Pause/PauseButton"));
            Wait(0.6);
            ASSERT_TRUE(Open(Hud("PausePanel")));
        } else {
            std::vector<CriminalCar*> criminals = game_testing::ChaseDriver::Criminals();
            ASSERT_FALSE(criminals.empty());
            // Every criminal is brought down by hand, which wins the level at once without playing
            // out a chase.
            for (CriminalCar* criminal : criminals) {
                criminal->HP = -1;
                criminal->CheckCriminalDeath();
            }
            ASSERT_TRUE(run()->iswin);
            path = winButtons + path;
            Transform* button = Hud(path);
            ASSERT_NE(button, nullptr);
            // The button's own scale is checked as well as the panel's, because the buttons appear
            // later than the panel that holds them.
            ASSERT_TRUE(WaitFor(20, [&] { return Open(Hud("WinPanel")) && button->localScale().x > 0.95f; }))
                << "the win panel offers its buttons once the result is typed";
        }
        const engine::Handle<GameRunCtrl> before(run());
        const int level = Main::Sington()->nowLevel;
        // The target is static and keeps the value of the case before. Without clearing it, a
        // button that set nothing would still pass the CarSelect check.
        leaveGameLoading::targetLoadScene.clear();
        Click(Hud(path));
        if (c.then == Then::Restart) {
            ExpectLevelRestarted(before);
            EXPECT_EQ(Main::Sington()->nowLevel, level);
            // A restart stays on the same level and skips the checks below, which are for leaving
            // it.
            continue;
        }
        EXPECT_TRUE(WaitFor(0.5, [] { return ActiveScene() == leaveGameLoading::kSceneName; })) << ActiveScene();
        EXPECT_EQ(leaveGameLoading::targetLoadScene, "CarSelect");
        EXPECT_EQ(engine::Time::timeScale(), 1.0f);
        // Only Next moves on: starting from level 1 it gives 2, while Menu leaves the number at 1
        // even after a win.
        EXPECT_EQ(Main::Sington()->nowLevel, c.then == Then::Next ? level + 1 : level);
    }
}

}  // namespace
