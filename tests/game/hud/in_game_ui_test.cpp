/*
 * Exercises InGameUI in three areas: the black mask and timer of a level, the placing of HUD
 * elements over scene points, and the typed detail text with its sound. Placement runs through
 * ShowSceneUI, which takes a target seen by the chase camera and moves an element to the matching
 * spot before the HUD camera; its results are read right after the call. The mask and the typing
 * need stepped time instead.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_source.h"
#include "game/support/level_scene.h"
#include "hud_cameras.h"
#include "menus/sound_setting.h"
#include "game/traffic/traffic_test.h"
#include "support/engine_fixture.h"
#include "ui/widget_tween.h"

namespace {

class InGameUITest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::Log::SetEchoToStderr(false);
    }
    void TearDown() override {
        // Echoing is a static switch on Log, so it is turned back on here or the tests that run
        // afterwards would stay silent.
        engine::Log::SetEchoToStderr(true);
        EngineFixture::TearDown();
    }
};

// The traffic manager asks for the mask by name when the level starts; the mask waits inactive.
TEST_F(InGameUITest, TheLevelStartShowsTheBlackMask) {
    auto s = game_testing::LevelScene::Make();
    auto* mask = engine::GameObject::Create("BlackMask")->AddComponent<Lumisk::Widget::UITween>();
    mask->tweenType = Lumisk::Widget::UITweenType::uiScale;
    mask->showStartScale = {1, 1, 1};
    mask->showTargetScale = {0, 0, 0};
    mask->showTime = 1;
    // Made inactive before the first step, so the mask can be found active later only if something
    // in the level start switched it on.
    mask->gameObject()->SetActive(false);
    s.ui->blackMask = mask;
    engine::GameObject::Create("TrafficTest")->AddComponent<TrafficTest>();
    Step();
    EXPECT_TRUE(mask->gameObject()->activeSelf());
    EXPECT_TRUE(mask->isTweening);
    // The tween lasts 1 s; the extra 0.1 s carries it past its end, where the scale must be
    // exactly the target.
    StepSeconds(1.1);
    EXPECT_FALSE(mask->isTweening);
    EXPECT_EQ(mask->transform()->localScale(), (engine::Vector3{0, 0, 0}));
}

TEST_F(InGameUITest, TheTimerShowsSecondsWithAnS) {
    auto s = game_testing::LevelScene::Make();
    s.ui->timeTxt = engine::GameObject::Create("Timer")->AddComponent<engine::TextMesh>();
    // 65 stays a plain count of seconds and is not split into minutes.
    s.ui->SetTime(65);
    EXPECT_EQ(s.ui->timeTxt->text(), "65s");
}

// A point straight ahead of the chase camera, at the height of the top of its view.
const float kTopAtTen = 10 * std::tan(30 * engine::Mathf::Deg2Rad);

class SceneUITest : public InGameUITest {
protected:
    void SetUp() override {
        InGameUITest::SetUp();
        cams = hud_testing::HudCameras::Make();
        ui = engine::GameObject::Create("HUD")->AddComponent<InGameUI>();
        ui->uicamera = cams.hud;
        target = engine::GameObject::Create("Criminal")->transform();
        element = engine::GameObject::Create("HpBar")->transform();
        // A tilt of 40 degrees to start with, so an upright element afterwards shows that
        // ShowSceneUI resets the rotation.
        element->SetEulerAngles({0, 0, 40});
    }
    hud_testing::HudCameras cams;
    InGameUI* ui = nullptr;
    engine::Transform* target = nullptr;
    engine::Transform* element = nullptr;
};

TEST_F(SceneUITest, TheElementSitsOnTheHudWhereTheChaseCameraSeesThePoint) {
    const engine::Vector3 eye = hud_testing::HudCameras::kHudEye;
    target->SetPosition({0, 0, 10});
    // The raised point is at the top edge of the chase view, and the top edge of the HUD is 5
    // units above its camera, hence eye.y + 5.
    ui->ShowSceneUI(target, element, {0, kTopAtTen, 0});
    EXPECT_NEAR(element->position().x, eye.x, 1e-3f);
    EXPECT_NEAR(element->position().y, eye.y + 5, 1e-3f) << "the offset lifts it to the top of the screen";
    EXPECT_NEAR(element->position().z, eye.z + InGameUI::kSceneUIDepth, 1e-3f);
    EXPECT_EQ(element->rotation(), engine::Quaternion::Identity());

    // The right edge of the chase view is the right edge of the HUD.
    target->SetPosition({kTopAtTen * cams.scene->aspect(), 0, 10});
    // Half the view's width is half its height times the aspect ratio, so this point lies on the
    // right edge and maps to 5 * aspect on the HUD.
    ui->ShowSceneUI(target, element, {});
    EXPECT_NEAR(element->position().x, eye.x + 5 * cams.hud->aspect(), 1e-2f);
    EXPECT_NEAR(element->position().y, eye.y, 1e-3f);
    EXPECT_TRUE(cams.HudSees(element->position()));
}

// Behind the chase camera the projection comes out mirrored: a point low behind would show at the top.
TEST_F(SceneUITest, APointBehindTheChaseCameraKeepsTheElementOutOfView) {
    target->SetPosition({0, 0, 10});
    ui->ShowSceneUI(target, element, {});
    const engine::Vector3 inFront = element->position();

    // Here y / z is -5.77 / -10 = 0.577, the same ratio as for a point at the top of the view in
    // front, so only the sign of the depth tells the two apart.
    target->SetPosition({0, -kTopAtTen, -10});
    ui->ShowSceneUI(target, element, {});
    EXPECT_FALSE(cams.HudSees(element->position()));
    // The depth is 0 here, so there is no perspective division to rely on; the element must be
    // kept out of view all the same.
    target->SetPosition({0, 0, 0});  // in the camera's own plane
    ui->ShowSceneUI(target, element, {});
    EXPECT_FALSE(cams.HudSees(element->position()));

    target->SetPosition({0, 0, 10});
    ui->ShowSceneUI(target, element, {});
    EXPECT_EQ(element->position(), inFront) << "back in place once the point is in front again";
}

// ShowSceneUI may be called every frame, so a missing camera must not fill the log: three calls,
// one of them with a null target, leave a single error.
TEST_F(SceneUITest, WithoutTheHudCameraNothingMovesAndItIsSaidOnce) {
    engine::LogCapture log;
    ui->uicamera = nullptr;
    element->SetPosition({1, 2, 3});
    target->SetPosition({0, 0, 10});
    ui->ShowSceneUI(target, element, {});
    ui->ShowSceneUI(target, element, {});
    ui->ShowSceneUI(nullptr, element, {});
    EXPECT_EQ(element->position(), (engine::Vector3{1, 2, 3}));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no uicamera"));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
}

TEST_F(InGameUITest, TheDetailTextTypesWithTheKeyboardSound) {
    auto* ui = engine::GameObject::Create("HUD")->AddComponent<InGameUI>();
    ui->overDetailInfo = engine::GameObject::Create("Detail")->AddComponent<engine::TextMesh>();
    // The text already in the TextMesh is what gets typed: the call takes it out, leaves the field
    // empty and brings it back letter by letter.
    ui->overDetailInfo->SetText("ABCDEFGHIJ");
    ui->overDetailInfoDelay = 0.5f;
    ui->overDetailInfoDuration = 1;
    auto* sound = engine::GameObject::Create("Keys")->AddComponent<engine::AudioSource>();
    sound->clip = "keyborad";
    ui->keyboardSound = sound;

    ui->ShowOverScreenDetailInfo();
    EXPECT_EQ(ui->overDetailInfo->text(), "");
    StepSeconds(0.45);
    EXPECT_EQ(ui->overDetailInfo->text(), "") << "waits out the delay";
    EXPECT_FALSE(sound->isPlaying());
    StepSeconds(0.55);
    EXPECT_TRUE(sound->isPlaying());
    EXPECT_TRUE(sound->loop) << "the clip is shorter than the typing";
    const auto& frozenMuted = SoundSetting::additionSoundMuteInTimeFreezeList;
    EXPECT_TRUE(std::any_of(frozenMuted.begin(), frozenMuted.end(), [sound](const auto& h) { return h.Get() == sound; }))
        << "the sound switch and a freeze mute it";
    // At 1.0 s, after a delay of 0.5 s, half of the typing time has gone, so about 5 of the 10
    // letters are due. The limits accept 3 to 7, and the text must be a prefix of the whole.
    const std::string halfway = ui->overDetailInfo->text();
    EXPECT_GT(halfway.size(), 2u);
    EXPECT_LT(halfway.size(), 8u);
    EXPECT_EQ(halfway, std::string("ABCDEFGHIJ").substr(0, halfway.size()));
    // Reaches 1.6 s, just past the end of the typing at 0.5 + 1 = 1.5 s.
    StepSeconds(0.6);
    EXPECT_EQ(ui->overDetailInfo->text(), "ABCDEFGHIJ");
    EXPECT_FALSE(sound->isPlaying()) << "stops with the typing";
}

// overDetailShown must be set even with no text or sound assigned, so code that waits for it is
// not held up.
TEST_F(InGameUITest, TheDetailTextWithoutItsPartsIsHarmless) {
    auto* ui = engine::GameObject::Create("HUD")->AddComponent<InGameUI>();
    ui->ShowOverScreenDetailInfo();
    ui->PlayKeyBoardSound();
    ui->StopKeyBoardSound();
    StepSeconds(0.5);
    EXPECT_TRUE(ui->overDetailShown);
}

}  // namespace
