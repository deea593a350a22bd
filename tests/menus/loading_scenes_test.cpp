/*
 * Steps the engine through the two timed waiting scenes and reads the active scene's name to see
 * where each wait leads. A delay is pinned by stepping to just short of it, then past it. Stepped
 * times add up, so the order matters: 0.9 s is still "Loading", 0.9 + 0.5 = 1.4 s is the game
 * scene.
 */
#include <gtest/gtest.h>

#include "engine/core/core.h"
#include "engine/scene/scene_manager.h"
#include "game/props/city_building_scene.h"
#include "menus/leave_game_loading.h"
#include "support/engine_fixture.h"

namespace {

using engine::SceneManager;

class LoadingScenesTest : public testing_support::EngineFixture {
protected:
    std::string Active() { return SceneManager::GetActiveScene().name; }
};

TEST_F(LoadingScenesTest, LoadingWaitsASecondThenOpensTheGameSceneWithItsCity) {
    SceneManager::LoadSceneNow("Loading");
    StepSeconds(0.9);
    EXPECT_EQ(Active(), "Loading");
    StepSeconds(0.5);
    EXPECT_EQ(Active(), "Demo3_Mobile2");
    Step(3);
    EXPECT_TRUE(CityBuildingScene::IsCityPresent());
}

TEST_F(LoadingScenesTest, LeavingALevelWaitsTwoSecondsAndAnUnknownTargetIsAnErrorThatLeadsToTheTitle) {
    engine::LogCapture log;
    leaveGameLoading::LeaveGame("CarSelect");
    Step(2);
    EXPECT_EQ(Active(), "LeaveGameLoading");
    StepSeconds(1.9);
    EXPECT_EQ(Active(), "LeaveGameLoading");
    StepSeconds(0.3);
    EXPECT_EQ(Active(), "CarSelect");

    // The error is expected, so it is kept off stderr; the capture must still record it.
    engine::Log::SetEchoToStderr(false);
    leaveGameLoading::LeaveGame("NoSuchMenu");
    StepSeconds(2.3);
    engine::Log::SetEchoToStderr(true);
    EXPECT_EQ(Active(), "Cover");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "NoSuchMenu"));
}

}  // namespace
