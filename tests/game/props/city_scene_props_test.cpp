// The city scene's own props, loaded from its file: they start without complaint and its road
// pieces share one material per whole length.

#include <gtest/gtest.h>

#include <map>

#include "engine/core/core.h"
#include "engine/scene/scene_manager.h"
#include "game/props/city_building_scene.h"
#include "game/props/road_loop_control.h"
#include "support/engine_fixture.h"

namespace {
using namespace engine;

using CityScenePropsTest = testing_support::EngineFixture;

TEST_F(CityScenePropsTest, RoadPiecesOfTheRealCityShareAMaterialPerLength) {
    LogCapture log;
    ASSERT_TRUE(SceneManager::LoadSceneNow(CityBuildingScene::kCitySceneName).IsValid());
    Step(30);
    for (const LogLine& line : log.Lines())
        EXPECT_NE(line.level, LogLevel::Error) << line.text;

    std::map<int, std::shared_ptr<Material>> byLength;
    int pieces = 0;
    for (RoadLoopControl* road : FindObjectsOfType<RoadLoopControl>()) {
        int length = RoadLoopControl::LoopCountOf(road->transform()->localScale().x);
        for (const auto& renderer : road->rendererList) {
            ASSERT_TRUE(renderer);
            auto material = renderer->sharedMaterial();
            ASSERT_NE(material, nullptr);
            EXPECT_FLOAT_EQ(material->mainTextureScale().y, static_cast<float>(length)) << road->name();
            auto [it, added] = byLength.emplace(length, material);
            if (!added) {
                EXPECT_EQ(it->second, material) << road->name();
            }
            ++pieces;
        }
    }
    EXPECT_GT(pieces, 0);
}

}  // namespace
