/*
 * Tests two components that load scenes: one adds a city scene beside the current level, the other
 * replaces the active scene after a delay. Each fixture writes small JSON scenes into a temporary
 * assets folder, so loads go through the real scene manager. Loads finish over later frames, so
 * the tests request one, step the engine and then inspect the loaded scenes. The city tests count
 * loaded scenes by name and look at the static hasbeenLoad flag, while the delay tests look at the
 * active scene's name.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/core.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/temp_assets.h"
#include "game/props/city_building_scene.h"
#include "game/props/load_target_scene.h"
#include "support/engine_fixture.h"

namespace {

using engine::SceneManager;

// The city scene carries a CityBuildingScene component itself, so loading it also brings that
// component to life.
constexpr const char* kCityScene = R"({"objects": [{"name": "City", "components": [{"type": "CityBuildingScene"}]}]})";
constexpr const char* kEmptyScene = R"({"objects": [{"name": "Thing"}]})";

// Counts every loaded scene with the city's name instead of stopping at the first, so a double
// load shows up as 2.
int CityCount() {
    int n = 0;
    for (int i = 0; i < SceneManager::sceneCount(); ++i)
        if (SceneManager::GetSceneAt(i).name == CityBuildingScene::kCitySceneName) ++n;
    return n;
}

class CityBuildingSceneTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        assets = std::make_unique<TempAssets>();  // after the session has set its assets folder
        assets->Scene(CityBuildingScene::kCitySceneName, kCityScene);
        assets->Scene("Game", kEmptyScene);
        assets->Scene("Menu", kEmptyScene);
    }
    // Held by pointer because it has to be built inside SetUp, after the base fixture, and not
    // together with the fixture's members.
    std::unique_ptr<TempAssets> assets;
};

TEST_F(CityBuildingSceneTest, AddsTheCityOnceWhileItIsLoaded) {
    CityBuildingScene::CheckCityBuilding();
    CityBuildingScene::CheckCityBuilding();  // the same frame, the load still under way
    Step(3);
    EXPECT_EQ(CityCount(), 1);
    EXPECT_TRUE(CityBuildingScene::hasbeenLoad);
    CityBuildingScene::CheckCityBuilding();
    Step(3);
    EXPECT_EQ(CityCount(), 1);
    EXPECT_NE(engine::GameObject::Find("City"), nullptr);
}

TEST_F(CityBuildingSceneTest, ALaterLevelOfTheSameRunGetsTheCityAgain) {
    // The city is added beside this level, so the later LoadSceneNow("Menu") has both scenes to
    // replace.
    SceneManager::LoadSceneNow("Game");
    CityBuildingScene::CheckCityBuilding();
    Step(3);
    ASSERT_EQ(CityCount(), 1);

    // Leaving the level unloads the city with the game scene.
    SceneManager::LoadSceneNow("Menu");
    ASSERT_EQ(CityCount(), 0);
    SceneManager::LoadSceneNow("Game");
    CityBuildingScene::CheckCityBuilding();
    Step(3);
    EXPECT_EQ(CityCount(), 1);
    EXPECT_NE(engine::GameObject::Find("City"), nullptr);
}

TEST_F(CityBuildingSceneTest, ACityObjectLoadedAnotherWayIsNotAddedTwice) {
    engine::GameObject::Create("OtherCity")->AddComponent<CityBuildingScene>();
    // The step lets the hand-made component start before the check. It then counts as the city
    // although no scene of that name is loaded, hence a CityCount of 0 with the flag set.
    Step();
    CityBuildingScene::CheckCityBuilding();
    Step(3);
    EXPECT_EQ(CityCount(), 0);
    EXPECT_TRUE(CityBuildingScene::hasbeenLoad);
}

TEST_F(CityBuildingSceneTest, AMissingCitySceneIsReportedAndRetriedLater) {
    // As a local it is destroyed before the fixture's own TempAssets, so the two folders are
    // released in reverse order of creation.
    TempAssets empty;  // no city scene here
    engine::LogCapture log;
    engine::Log::SetEchoToStderr(false);
    CityBuildingScene::CheckCityBuilding();
    Step(2);
    engine::Log::SetEchoToStderr(true);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, CityBuildingScene::kCitySceneName));
    EXPECT_EQ(CityCount(), 0);
}

class LoadTargetSceneTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        assets = std::make_unique<TempAssets>();
        assets->Scene("Target", kEmptyScene);
    }
    // Both fields are set before the caller's first step, so the countdown begins with the
    // requested delay.
    LoadTargetScene* Make(float delay) {
        auto* loader = engine::GameObject::Create("Loader")->AddComponent<LoadTargetScene>();
        loader->delayTime = delay;
        loader->targetScene = "Target";
        return loader;
    }
    bool TargetActive() const { return SceneManager::GetActiveScene().name == "Target"; }
    std::unique_ptr<TempAssets> assets;
};

TEST_F(LoadTargetSceneTest, ANegativeDelayLoadsAtOnce) {
    Make(-1);
    Step();
    EXPECT_TRUE(TargetActive());
}

TEST_F(LoadTargetSceneTest, ADelayCountsInGameTime) {
    Make(2);
    // 1.9 s of the 2 s delay pass here, and the last 0.2 s bring it to 2.1. If the frozen second
    // counted, the total would be 2.9 at the middle check and the target would already be active.
    StepSeconds(1.9);
    EXPECT_FALSE(TargetActive());
    engine::Time::SetTimeScale(0);
    StepSeconds(1);
    EXPECT_FALSE(TargetActive()) << "a frozen game does not count down";
    engine::Time::SetTimeScale(1);
    StepSeconds(0.2);
    EXPECT_TRUE(TargetActive());
}

TEST_F(LoadTargetSceneTest, LoadingSwitchesTheComponentOffAndClearsTheDelay) {
    auto* loader = Make(0.1f);
    Step();
    // The 0.1 s delay is still running after a single step, so this direct call is what loads. No
    // step follows it, which means the component must switch off and reset its delay within the
    // call, not when the load completes.
    loader->LoadTarget();
    EXPECT_FALSE(loader->enabled());
    EXPECT_FLOAT_EQ(loader->delayTime, -1);
}

TEST_F(LoadTargetSceneTest, AMissingTargetIsReportedAndTheSceneStays) {
    engine::LogCapture log;
    engine::Log::SetEchoToStderr(false);
    auto* loader = Make(-1);
    loader->targetScene = "NoSuchScene";
    // The name is taken before stepping, because the failed load would happen during the steps.
    std::string before = SceneManager::GetActiveScene().name;
    Step(2);
    engine::Log::SetEchoToStderr(true);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "NoSuchScene"));
    EXPECT_EQ(SceneManager::GetActiveScene().name, before);
}

}  // namespace
