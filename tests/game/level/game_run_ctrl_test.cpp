/*
 * Runs the level controller in a built scene and checks its control schemes, timer, win, loss and
 * pause sequences, item taps, and the return to the garage when a template cannot be found. Start
 * builds the scene and steps one frame; a test that must attach widgets or store settings first
 * does so before that frame. Inputs then go in through s.ui, Input or PlayerPrefs, and a stored
 * "Ctrl" scheme is applied by calling FreshControlType. Main's nowLevel and nowCar choose the
 * templates, so the tests for missing ones set them before the scene is made.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "app/main_store.h"
#include "app/time_manager.h"
#include "engine/input/input.h"
#include "engine/prefs/player_prefs.h"
#include "engine/scene/scene_manager.h"
#include "engine/tween/tweens.h"
#include "engine/vehicle/vehicle_controller.h"
#include "game/hud/car_ui_ctrl.h"
#include "game/items/item_button.h"
#include "game/results/level_keys.h"
#include "game/results/lose_info.h"
#include "game/results/win_menu.h"
#include "game/support/level_scene.h"
#include "menus/leave_game_loading.h"
#include "services/message_box.h"
#include "support/engine_fixture.h"
#include "ui/ui_tween_ctrl.h"
#include "ui/widget_tween.h"

namespace {

using engine::PlayerPrefs;

class GameRunCtrlTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::Log::SetEchoToStderr(false);  // no audio toolkit in these scenes
    }
    void TearDown() override {
        // The echo is a static switch that outlives the fixture, so it is turned back on for the
        // tests that follow.
        engine::Log::SetEchoToStderr(true);
        EngineFixture::TearDown();
    }
    // The single frame lets the level's start code run. Tests that need something wired in
    // beforehand call Make and Step themselves.
    void Start() {
        s = game_testing::LevelScene::Make();
        Step();
    }
    bool Shown(const engine::Handle<engine::GameObject>& go) const { return go->activeSelf(); }
    static engine::Vector3 Scale(const engine::Component* c) { return c->transform()->localScale(); }
    // The scales of a fully open and a fully closed panel.
    static constexpr engine::Vector3 kFull{1, 1, 1};
    static constexpr engine::Vector3 kNone{0, 0, 0};
    game_testing::LevelScene s;
};

// With no "Ctrl" key stored, FreshControlType settles on 1: pedals are shown, steering buttons are
// not, and the car steers by the accelerometer.
TEST_F(GameRunCtrlTest, WithNoStoredSchemeTheLevelPlaysWithTilt) {
    Start();
    EXPECT_EQ(s.level->contrlType, 0) << "the joystick scheme until play starts";
    s.level->FreshControlType();
    EXPECT_EQ(s.level->contrlType, 1);
    EXPECT_FALSE(s.ui->carDir->gameObject()->activeSelf());
    EXPECT_TRUE(Shown(s.ui->gasButton));
    EXPECT_FALSE(Shown(s.ui->leftButton));
    EXPECT_TRUE(s.police->useAccelerometerForSteer());
}

TEST_F(GameRunCtrlTest, EachSchemeShowsItsControlsAndPlacesTheItemButtons) {
    s = game_testing::LevelScene::Make();
    auto* group = engine::GameObject::Create("ItemButtons")->AddComponent<Lumisk::Widget::UITween>();
    group->tweenType = Lumisk::Widget::UITweenType::uiPosition;
    group->isTransfromPosition = true;
    // Three different positions, so the place of the group tells which of the tween's poses was
    // applied: start for the joystick, target for tilt, hide for the buttons.
    group->showStartPosition = {-300, 0, 0};
    group->showTargetPosition = {300, 0, 0};
    group->hidePosition = {0, 200, 0};
    // Assigned before the first Step, so the level has the group from its first frame.
    s.level->itemButtonParentUITween = group;
    Step();
    struct Row {
        int ctrl;
        bool joystick, pedals, steering;
        engine::Vector3 items;
    };
    for (Row row : {Row{0, true, false, false, {-300, 0, 0}}, Row{1, false, true, false, {300, 0, 0}},
                    Row{2, false, true, true, {0, 200, 0}}}) {
        PlayerPrefs::SetInt("Ctrl", row.ctrl);
        s.level->FreshControlType();
        EXPECT_EQ(s.ui->carDir->gameObject()->activeSelf(), row.joystick) << row.ctrl;
        EXPECT_EQ(Shown(s.ui->gasButton), row.pedals) << row.ctrl;
        EXPECT_EQ(Shown(s.ui->breakButton), row.pedals) << row.ctrl;
        EXPECT_EQ(Shown(s.ui->rightButton), row.steering) << row.ctrl;
        EXPECT_EQ(group->transform()->localPosition(), row.items) << row.ctrl;
    }
}

TEST_F(GameRunCtrlTest, AnUnknownSchemeChangesNoControlsAndFeedsNoInput) {
    Start();
    // Scheme 2 is applied first to give the unknown 7 something to leave alone: the steering
    // buttons must stay as they were, while the pressed pedal no longer reaches the car.
    PlayerPrefs::SetInt("Ctrl", 2);
    s.level->FreshControlType();
    PlayerPrefs::SetInt("Ctrl", 7);
    s.level->FreshControlType();
    EXPECT_TRUE(Shown(s.ui->rightButton));
    s.ui->motodir = 1;
    Step();
    EXPECT_FLOAT_EQ(s.police->motorInput(), 0);
}

TEST_F(GameRunCtrlTest, JoystickDeadZoneAndRelease) {
    Start();
    CarUICtrl* stick = s.ui->carDir.Get();
    stick->isTouch = true;
    stick->yinput = 0.8f;
    struct Case {
        float x, steer;
    };
    // The dead zone includes its edge: 0.1 gives no steering, 0.11 passes through unscaled. The
    // throttle is not affected by it.
    for (Case c : {Case{0.1f, 0}, Case{-0.1f, 0}, Case{0.11f, 0.11f}, Case{-0.5f, -0.5f}}) {
        stick->xinput = c.x;
        Step();
        EXPECT_FLOAT_EQ(s.police->targetSteer(), c.steer) << "x " << c.x;
        EXPECT_FLOAT_EQ(s.police->motorInput(), 0.8f);
    }
    // A current steering of 0.4 is put in by hand, so that its zeroing on release can be seen.
    s.police->car()->SetSteerInput(0.4f);
    stick->isTouch = false;
    Step();
    EXPECT_FLOAT_EQ(s.police->motorInput(), 0);
    // The last case left the target at -0.5, and letting go does not write a new one.
    EXPECT_FLOAT_EQ(s.police->targetSteer(), -0.5f) << "the target steering stays";
    EXPECT_NEAR(s.police->steerInput(), 0, 0.1f) << "the current steering is zeroed";
}

// FreshControlType is not called, so the level remains in scheme 0 and reads the untouched stick.
TEST_F(GameRunCtrlTest, DuringTheIntroTheHiddenJoystickGivesNoThrottle) {
    Start();
    s.ui->motodir = 1;  // a pedal pressed: not read in the joystick scheme
    Step(3);
    EXPECT_FLOAT_EQ(s.police->motorInput(), 0);
}

TEST_F(GameRunCtrlTest, ButtonsSteerScaledAndClamped) {
    Start();
    PlayerPrefs::SetInt("Ctrl", 2);
    s.level->FreshControlType();
    // A full press times 1.5 would be 1.5, and is held at 1. With 0.5 below, a full press the
    // other way gives -0.5.
    s.level->buttonTurnScaleValue = 1.5f;
    s.ui->motodir = -1;
    s.ui->steerdir = 1;
    Step();
    EXPECT_FLOAT_EQ(s.police->motorInput(), -1);
    EXPECT_FLOAT_EQ(s.police->targetSteer(), 1);
    s.level->buttonTurnScaleValue = 0.5f;
    s.ui->steerdir = -1;
    Step();
    EXPECT_FLOAT_EQ(s.police->targetSteer(), -0.5f);
}

TEST_F(GameRunCtrlTest, TiltSteeringMovesTowardsItsTargetAtItsSpeed) {
    Start();
    PlayerPrefs::SetInt("Ctrl", 1);
    s.level->FreshControlType();
    s.police->car()->SetUseAccelerometerForSteer(false);  // the level's own tilt path only
    s.level->accelerationTurnScaleValue = 10;               // the target is at once far away
    // On the desktop the keyboard's axes stand in for the tilt and the pedals.
    engine::Input::SetKey(engine::KeyCode::RightArrow, true);
    engine::Input::SetKey(engine::KeyCode::UpArrow, true);
    float last = s.police->targetSteer();
    // Six frames of at most 5 / 60 add up to 0.5, short of the limit of 1, so the steering has to
    // grow in each of them.
    for (int frame = 0; frame < 6; ++frame) {
        Step();
        float now = s.police->targetSteer();
        EXPECT_GT(now, last);
        EXPECT_LE(now - last, 5.0f / 60.0f + 1e-4f) << "at most 5 per second";
        last = now;
    }
    // The scale of 10 puts the raw target far beyond the range, yet the steering settles at
    // exactly 1.
    StepSeconds(1);
    EXPECT_NEAR(s.police->targetSteer(), 1.0f, 1e-4f);
    EXPECT_GT(s.police->motorInput(), 0.9f) << "Vertical drives the throttle";
}

TEST_F(GameRunCtrlTest, TheTimerShowsWholeSeconds) {
    s = game_testing::LevelScene::Make();
    s.ui->timeTxt = engine::GameObject::Create("Timer")->AddComponent<engine::TextMesh>();
    Step();
    EXPECT_EQ(s.ui->timeTxt->text(), "0s");
    // With the first frame that makes about 0.92 s, which still shows 0: the seconds are cut off,
    // not rounded.
    StepSeconds(0.9);
    EXPECT_EQ(s.ui->timeTxt->text(), "0s");
    StepSeconds(0.2);
    EXPECT_EQ(s.ui->timeTxt->text(), "1s");
}

TEST_F(GameRunCtrlTest, LossStartsOnceAndShowsThePanelFiveSecondsLater) {
    Start();
    s.police->damageFlag = true;
    // The loss is noticed by the next frame's update, not by this assignment.
    s.police->HP = 0;
    Step();
    EXPECT_TRUE(s.police->hasOver);
    EXPECT_FLOAT_EQ(s.police->HP, s.police->MaxHP) << "refilled";
    EXPECT_TRUE(engine::Tweens::IsTweening(s.ui->loseinfo->transform())) << "the lose caption pops open";
    EXPECT_EQ(s.ui->inUI->localScale(), (engine::Vector3{0, 0, 0}));
    EXPECT_EQ(s.camera->savetarget.Get(), s.police->transform());

    // The refilled HP is driven below zero again. With hasOver already set this must not start
    // another loss or restart the five-second wait.
    s.police->HP = -10;  // a second time: no second loss
    // The steps add up to 4.8 s, 5.1 s and 5.75 s after the loss: before the panel, while it
    // opens, and after both of its tweens have ended.
    StepSeconds(4.8);
    EXPECT_FALSE(s.gameOverPanel->isTweening);
    EXPECT_EQ(Scale(s.gameOverPanel), kNone);
    StepSeconds(0.3);
    EXPECT_TRUE(UITweenCtrl::SingTon()->GetIsTweening("GameOver"));
    EXPECT_TRUE(s.gameOverSlide->isTweening) << "both tweens of the name";
    EXPECT_FALSE(s.gameWinPanel->isTweening);
    // The caption has closed by losing its height only; width and depth stay at 1.
    EXPECT_EQ(s.ui->loseinfo->transform()->localScale(), (engine::Vector3{1, 0, 1}));
    EXPECT_FALSE(s.ui->overDetailShown);
    StepSeconds(0.65);
    EXPECT_TRUE(s.ui->overDetailShown);
    EXPECT_FALSE(UITweenCtrl::SingTon()->GetIsTweening("GameOver"));
    EXPECT_EQ(Scale(s.gameOverPanel), kFull);
    EXPECT_EQ(s.gameOverPanel->transform()->localPosition(), (engine::Vector3{0, 0, 0}));
}

TEST_F(GameRunCtrlTest, NoLossOnceTheLevelIsWon) {
    Start();
    // The flag is set directly, without GameWin, so nothing but iswin stands between the zero HP
    // and a loss.
    s.level->iswin = true;
    s.police->HP = 0;
    Step(3);
    EXPECT_FALSE(s.police->hasOver);
    EXPECT_FALSE(engine::Tweens::IsTweening(s.ui->loseinfo->transform()));
}

TEST_F(GameRunCtrlTest, TheWinSequenceRunsOnce) {
    Start();
    s.police->damageFlag = true;
    s.level->GameWin();
    // The repeated call must change nothing. The panel follows three seconds after the first, so
    // the samples at 2.9 s and 3.1 s lie either side of its opening.
    s.level->GameWin();
    EXPECT_FALSE(s.police->damageFlag);
    StepSeconds(2.9);
    EXPECT_FALSE(s.gameWinPanel->isTweening);
    StepSeconds(0.2);
    EXPECT_TRUE(s.gameWinPanel->isTweening);
    EXPECT_EQ(PlayerPrefs::GetInt(LevelKeys::Won(Main::Sington()->nowLevel)), 1) << "the win panel recorded the win";
    StepSeconds(0.5);
    EXPECT_EQ(Scale(s.gameWinPanel), kFull);
    EXPECT_EQ(Scale(s.gameOverPanel), kNone);
}

TEST_F(GameRunCtrlTest, PauseStopsTheTimedStepsButNotTheRealTimeDetail) {
    s = game_testing::LevelScene::Make();
    s.pausePanel->updateType = LegacyUpdateType::TimeScaleIndependent;  // it opens while time stands
    Step();
    // The loss comes in the same frame as the pause, so hardly any of its five-second wait has
    // passed when time stops.
    s.level->GameOver();
    s.level->Pause();
    EXPECT_FLOAT_EQ(TimeManager::scale(), 0);
    // Six seconds of frames at time scale zero would be enough to bring up the loss panel if its
    // wait ignored the scale. The pause panel does ignore it and opens fully.
    StepSeconds(6);
    EXPECT_EQ(Scale(s.pausePanel), kFull);
    EXPECT_FALSE(s.gameOverPanel->isTweening) << "the loss panel waits for the time scale";
    s.level->Continue();
    EXPECT_TRUE(s.pausePanel->isTweening);
    EXPECT_EQ(s.ui->inUI->localScale(), (engine::Vector3{1, 1, 1}));
    // The wait goes on after Continue and needs its five seconds from here.
    StepSeconds(5.1);
    EXPECT_EQ(Scale(s.pausePanel), kNone);
    EXPECT_TRUE(s.gameOverPanel->isTweening);
}

TEST_F(GameRunCtrlTest, NextLevelGoesToTheGarageOrAfterTheLastToTheTitle) {
    Start();
    Main::Sington()->nowLevel = 5;
    s.level->NextLevel();
    EXPECT_EQ(Main::Sington()->nowLevel, 6);
    // The default of 1 comes back because NextLevel raises only the number in Main and writes no
    // key.
    EXPECT_EQ(PlayerPrefs::GetInt("NowLevel", 1), 1) << "stored by the garage, not here";
    EXPECT_EQ(leaveGameLoading::targetLoadScene, "CarSelect");
    // Level 40 is the last: the number stays put and the title scene is loaded instead of the
    // garage.
    Main::Sington()->nowLevel = 40;
    s.level->NextLevel();
    EXPECT_EQ(Main::Sington()->nowLevel, 40);
    EXPECT_EQ(leaveGameLoading::targetLoadScene, "Cover");
}

TEST_F(GameRunCtrlTest, TheStoredLightSwitchDecidesTheSiren) {
    // Stored before Start, since the level reads the switch as it starts. OnLight later changes
    // both the key and the siren.
    PlayerPrefs::SetInt("IsLightOn", 0);
    Start();
    EXPECT_FALSE(s.police->light->activeSelf());
    s.level->OnLight(true);
    EXPECT_EQ(PlayerPrefs::GetInt("IsLightOn", 0), 1);
    EXPECT_TRUE(s.police->light->activeSelf());
}

TEST_F(GameRunCtrlTest, AnItemIsSpentOnceDuringItsCoolDownAndAnEmptyOneOffersThePanel) {
    s = game_testing::LevelScene::Make();
    auto* button = engine::GameObject::Create("BoostButton")->AddComponent<ItemButton>();
    button->itemname = "Boost";
    s.level->boostButton = button;
    auto* panel = engine::GameObject::Create("ItemBuyPanel")->AddComponent<Lumisk::Widget::UITween>();
    panel->tweenType = Lumisk::Widget::UITweenType::uiScale;
    // The opening, shown and hidden scales all differ, so each check below can tell which pose the
    // panel is in.
    panel->showStartScale = {0.2f, 0.2f, 1};
    panel->showTargetScale = kFull;
    panel->hideScale = kNone;
    s.level->itemBuyPanel = panel;
    PlayerPrefs::SetInt("Boost", 1);
    Step();
    EXPECT_FALSE(panel->gameObject()->activeSelf()) << "closed at start";
    EXPECT_EQ(Scale(panel), kNone);
    s.level->OnBoost();
    EXPECT_EQ(PlayerPrefs::GetInt("Boost", -1), 0);
    // The cool-down from the first tap is still running, but with a count of zero the panel is
    // offered rather than the tap ignored.
    s.level->OnBoost();
    EXPECT_TRUE(panel->gameObject()->activeSelf()) << "none left: the panel is offered";
    EXPECT_TRUE(panel->isTweening);
    // Read before any further frame, while the panel is still exactly at its starting pose.
    EXPECT_EQ(Scale(panel), (engine::Vector3{0.2f, 0.2f, 1})) << "from its show-start pose";
    StepSeconds(0.6);
    EXPECT_EQ(Scale(panel), kFull);

    PlayerPrefs::SetInt("Boost", 3);
    // Closing the panel makes the button read its count again. The rise from 0 to 3 frees it only
    // about 0.6 s into the cool-down, so the next tap spends one and leaves 2.
    s.level->CloseItemBuyPanel();  // the count rose: the cool-down ends
    s.level->OnBoost();
    s.level->OnBoost();
    EXPECT_EQ(PlayerPrefs::GetInt("Boost", -1), 2) << "the second tap falls in the cool-down";
    EXPECT_FALSE(panel->gameObject()->activeSelf());
    EXPECT_EQ(Scale(panel), kNone);
}

// Adds a way to answer the tip for levels whose car or level template is not there.
class MissingTemplates : public GameRunCtrlTest {
protected:
    // The tip saying the level cannot be loaded waits for its OK.
    static void PressOk() {
        MessageBox* tip = MessageBox::Current();
        // A failed ASSERT leaves this helper only, not the test that called it, so the checks
        // after PressOk still run.
        ASSERT_NE(tip, nullptr);
        ASSERT_TRUE(tip->okButton && tip->okButton->gameObject()->activeSelf());
        tip->OnButtonClick(tip->okButton.Get());
    }
};

TEST_F(MissingTemplates, AMissingLevelTemplateIsNamedAndLeadsBackToTheGarage) {
    Main::Sington()->nowLevel = 77;
    engine::LogCapture log;
    // The first argument provides the car template and the second the level's; here only the car
    // can be found.
    s = game_testing::LevelScene::Make(true, false);
    Step();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "\"Level77\""));
    EXPECT_EQ(s.level->mission.Get(), nullptr);
    // Two seconds would be ample for the scene change, as the same wait after PressOk shows, so
    // staying here proves that the tip holds it back.
    StepSeconds(2);
    EXPECT_NE(engine::SceneManager::GetActiveScene().name, "CarSelect") << "the tip waits for its OK";
    PressOk();
    StepSeconds(2);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "CarSelect");
}

TEST_F(MissingTemplates, BothMissingAreNamedAndTheWayBackIsOfferedOnce) {
    Main::Sington()->nowLevel = 77;
    Main::Sington()->nowCar = "Car99";
    engine::LogCapture log;
    s = game_testing::LevelScene::Make(false, false);
    Step();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "\"Level77\""));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "\"Car99\""));
    // Counts the log lines that mark a message box. Two templates are missing and both are named
    // as errors, but only one tip may appear.
    auto tips = std::count_if(log.Lines().begin(), log.Lines().end(),
                              [](const engine::LogLine& line) { return line.text.find("MessageBox:") != std::string::npos; });
    EXPECT_EQ(tips, 1);
    PressOk();
    StepSeconds(2);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "CarSelect");
}

TEST_F(MissingTemplates, AMissingCarTemplateIsNamedAndNothingBreaksOnTheWayBack) {
    Main::Sington()->nowCar = "Car99";
    engine::LogCapture log;
    s = game_testing::LevelScene::Make(false, true);
    Step();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "\"Car99\""));
    // There is no police car to set up, so the call has to report that in the log and return.
    s.level->FreshControlType();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "policeCar is null"));
    // None of these calls has a car to act on. They and the five frames after them must run
    // through while the level is still loaded.
    s.level->GameWin();
    s.level->OnBoost();
    s.level->AddTestHp();
    Step(5);
    EXPECT_TRUE(s.ui->winmenu) << "still in the level while the fade runs";
    // Only this answer lets the level go; the two seconds after it cover the change to the garage.
    PressOk();
    StepSeconds(2);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "CarSelect");
}

}  // namespace
