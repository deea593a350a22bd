/*
 * Tests the scene change from request to clean-up by stepping engine frames and reading what was
 * drawn, which scene is active and whether the "changer" object still exists. A speed is opacity
 * per second, so speed 1 covers the screen in one second, loads, and uncovers it in another. The
 * step lengths are chosen to land clearly before or after those moments, so changing a speed means
 * working them out again. Requests that must fail are checked through the log and the absence of a
 * changer.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>

#include "app/change_scene.h"
#include "engine/core/core.h"
#include "engine/core/paths.h"
#include "engine/render/gui.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene_manager.h"
#include "support/engine_fixture.h"

namespace {

using engine::GameObject;
using engine::SceneManager;

// "Cover" is a scene of the project, so the real "changer" template and scene loading are used.
constexpr const char* kTarget = "Cover";

class ChangeSceneTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // This is static and outlives a test; a name left by an earlier one would break the check
        // that it is empty until a change completes.
        ChangeScene::lastSceneName.clear();
    }
    void TearDown() override {
        // Turns the echo back on for every test, even when one that called Quiet stops early at a
        // failed ASSERT.
        engine::Log::SetEchoToStderr(true);
        EngineFixture::TearDown();
    }
    void Quiet() { engine::Log::SetEchoToStderr(false); }

    static ChangeScene* Changer() {
        // Looks the object up afresh each time, so a test never holds a pointer to a changer that
        // has since been destroyed.
        GameObject* go = GameObject::Find("changer");
        return go ? go->GetComponent<ChangeScene>() : nullptr;
    }
    // The fade picture's opacity as drawn in the last frame; -1 when not drawn.
    static float DrawnAlpha() {
        for (const auto& c : engine::Gui::Commands())
            if (c.kind == engine::GuiCommand::Kind::Texture && c.textureName == "fade") return c.color.a;
        return -1;
    }
};

TEST_F(ChangeSceneTest, FadesOutLoadsAndFadesInAtTheGivenSpeed) {
    ChangeScene::StartChange(kTarget, 1);
    ChangeScene* changer = Changer();
    ASSERT_NE(changer, nullptr);
    ASSERT_NE(changer->image, nullptr) << "the template's picture";
    EXPECT_EQ(changer->image->name, "fade");
    EXPECT_FLOAT_EQ(changer->addtime, 1);
    EXPECT_EQ(changer->loadName, kTarget);
    EXPECT_EQ(changer->gameObject()->sceneHandle(), engine::World::kDontDestroyOnLoadScene);

    // Half a second at speed 1 gives opacity 0.5, with the old scene still active.
    StepSeconds(0.5);
    EXPECT_NEAR(DrawnAlpha(), 0.5f, 0.05f);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "Test");
    EXPECT_TRUE(ChangeScene::lastSceneName.empty()) << "empty until a change completes";

    // Brings the total to 1.05 s, just past full cover at 1 s.
    StepSeconds(0.55);
    EXPECT_EQ(SceneManager::GetActiveScene().name, kTarget) << "covered after 1 s, loaded in that frame";
    EXPECT_EQ(ChangeScene::lastSceneName, "Test");
    ASSERT_NE(Changer(), nullptr) << "the changer survives the load";
    EXPECT_FALSE(Changer()->isOut);

    // The load came about 0.05 s before this step, so the opacity is nearer 0.45 than 0.5, hence
    // the wider tolerance.
    StepSeconds(0.5);
    EXPECT_NEAR(DrawnAlpha(), 0.5f, 0.1f);
    // About 1.15 s after the load, past the one second the uncovering takes.
    StepSeconds(0.6);
    EXPECT_EQ(Changer(), nullptr) << "gone about 1 s after the load";
}

TEST_F(ChangeSceneTest, DrawsTheFullScreenInFrontAndRestoresTheColour) {
    ChangeScene::StartChange(kTarget, 2);
    Step(10);
    // Points into the Gui's own command list, so no frame may be stepped before the checks below.
    const engine::GuiCommand* fade = nullptr;
    for (const auto& c : engine::Gui::Commands())
        if (c.textureName == "fade") fade = &c;
    ASSERT_NE(fade, nullptr);
    EXPECT_EQ(fade->depth, 0);
    EXPECT_EQ(fade->rect, engine::Rect(0, 0, engine::Gui::ScreenWidth(), engine::Gui::ScreenHeight()));
    // The fade tints the Gui colour; leaving it changed would tint whatever is drawn next.
    EXPECT_EQ(engine::Gui::GetColor(), engine::Color::White());
}

TEST_F(ChangeSceneTest, OnlyTheFirstOfSeveralRequestsTakesEffect) {
    ChangeScene::StartChange(kTarget, 1);
    // Differs in both scene and speed, so a takeover would show in loadName or addtime.
    ChangeScene::StartChange("Elsewhere", 3);
    StepSeconds(0.3);
    ChangeScene::StartChange("Elsewhere", 3);
    // Counts over all objects, since a lookup by name returns one object and would hide a
    // duplicate.
    std::size_t changers = 0;
    engine::World::Instance().ForEachObject(
        [&](GameObject* go) { changers += go->GetComponent<ChangeScene>() ? 1 : 0; });
    EXPECT_EQ(changers, 1u);
    ASSERT_NE(Changer(), nullptr);
    EXPECT_EQ(Changer()->loadName, kTarget);
    EXPECT_FLOAT_EQ(Changer()->addtime, 1);

    // 1.3 s in all: loaded at 1 s, and the changer stays until about 2 s.
    StepSeconds(1.0);  // now arriving over the new scene: still ignored
    ChangeScene::StartChange("Test", 5);
    EXPECT_EQ(Changer()->loadName, kTarget);
}

TEST_F(ChangeSceneTest, RunsInRealTimeWhileTheGameIsFrozen) {
    // With the time scale at 0 scaled time stands still, so the fade can only advance on real
    // time. Speed 2 covers in 0.5 s and is done by 1 s, inside the two steps of 0.6 s.
    engine::Time::SetTimeScale(0);
    ChangeScene::StartChange(kTarget, 2);
    StepSeconds(0.6);
    EXPECT_EQ(SceneManager::GetActiveScene().name, kTarget);
    StepSeconds(0.6);
    EXPECT_EQ(Changer(), nullptr);
}

TEST_F(ChangeSceneTest, ARefusedRequestCreatesNothingAndBlocksNothing) {
    Quiet();
    // NaN is listed because every ordered comparison with it is false, so a plain "speed <= 0"
    // test would let it through.
    const float badSpeeds[] = {0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN()};
    for (float speed : badSpeeds) {
        // A fresh capture for each speed, so an earlier message cannot satisfy a later check.
        engine::LogCapture log;
        ChangeScene::StartChange(kTarget, speed);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "must be above 0")) << speed;
        EXPECT_EQ(GameObject::Find("changer"), nullptr) << speed;
    }
    engine::LogCapture log;
    ChangeScene::StartChange("NoSuchScene", 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no scene named \"NoSuchScene\""));
    EXPECT_EQ(GameObject::Find("changer"), nullptr);

    // Speed 5 covers in 0.2 s, so 0.3 s is enough to show that the refused requests left nothing
    // in the way.
    ChangeScene::StartChange(kTarget, 5);
    StepSeconds(0.3);
    EXPECT_EQ(SceneManager::GetActiveScene().name, kTarget);
}

TEST_F(ChangeSceneTest, AMissingTemplateIsReportedAndLaterChangesStillWork) {
    // Assets holding the scene but no "changer" template.
    std::filesystem::path assets = std::filesystem::path(dataDir) / "assets";
    std::filesystem::create_directories(assets / "scenes");
    std::filesystem::copy_file(engine::Paths::Asset("scenes/Cover.json"), assets / "scenes" / "Cover.json");
    std::string realAssets = engine::Paths::AssetsDir();
    engine::Paths::SetAssetsDir(assets.string());
    // Drops what is already loaded; a cached template would otherwise still be found.
    engine::Resources::ClearCache();

    Quiet();
    engine::LogCapture log;
    ChangeScene::StartChange(kTarget, 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no \"changer\" template"));
    EXPECT_EQ(GameObject::Find("changer"), nullptr);

    // Only EXPECT checks stand between the swap and this line, so a failed check still gets here
    // and later tests find the real assets.
    engine::Paths::SetAssetsDir(realAssets);
    // Cleared again so that nothing looked up in the temporary folder is used with the real one.
    engine::Resources::ClearCache();
    ChangeScene::StartChange(kTarget, 1);
    EXPECT_NE(Changer(), nullptr);
}

}  // namespace
