// The city scene's own props, loaded from its file: they start without complaint, its road
// pieces share one material per whole length, and its birds run their animators' states.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "engine/core/core.h"
#include "engine/animation/animator.h"
#include "engine/scene/scene_manager.h"
#include "game/props/bird.h"
#include "game/props/city_building_scene.h"
#include "game/props/road_loop_control.h"
#include "support/engine_fixture.h"

namespace {
using namespace engine;

using CityScenePropsTest = testing_support::EngineFixture;

// Loads the real city scene and checks its road pieces and its birds while it runs. The first test
// groups the road renderers by the loop count taken from each road's x scale and expects one
// shared material per group. The second samples every bird's animator each frame and judges the
// recorded sequence of states at the end.
TEST_F(CityScenePropsTest, RoadPiecesOfTheRealCityShareAMaterialPerLength) {
    // Capturing starts before the load, so errors logged while the scene is loading are caught
    // too.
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
            // emplace keeps the first material seen for a length. Later ones are compared with it
            // by pointer, so an equal-looking copy fails.
            auto [it, added] = byLength.emplace(length, material);
            if (!added) {
                EXPECT_EQ(it->second, material) << road->name();
            }
            ++pieces;
        }
    }
    // Without this a scene with no road pieces would pass, as the loops would check nothing.
    EXPECT_GT(pieces, 0);
}

TEST_F(CityScenePropsTest, TheCitysBirdsPickAnAnimationAndComeBackToPickAgain) {
    ASSERT_TRUE(SceneManager::LoadSceneNow(CityBuildingScene::kCitySceneName).IsValid());
    // The birds are collected after a step, so the swarm's copies are among them.
    Step(1);
    std::vector<Bird*> birds = FindObjectsOfType<Bird>();
    ASSERT_GT(birds.size(), 1u) << "the swarm copies its bird";
    std::map<Bird*, std::vector<std::string>> visits;  // each state entered, in order
    for (int frame = 0; frame < 600; ++frame) {
        Step(1);
        for (Bird* bird : birds) {
            ASSERT_TRUE(bird->anim) << "the scene's animator reference reaches the bird";
            std::string state = bird->anim->GetCurrentAnimatorStateInfo(0).name;
            auto& seen = visits[bird];
            // Only changes are stored: Flap, Flap, Glide, Flap becomes Flap, Glide, Flap. The
            // counts below are therefore visits, not frames.
            if (seen.empty() || seen.back() != state) seen.push_back(state);
            int picked = bird->anim->GetInteger(Bird::kAnimParameter);
            ASSERT_GE(picked, 0);
            ASSERT_LE(picked, bird->animCount);
        }
    }
    int flapped = 0;  // only a pick of 1 leads to "Flap"
    for (Bird* bird : birds) {
        const auto& seen = visits[bird];
        flapped += static_cast<int>(std::count(seen.begin(), seen.end(), std::string("Flap")));
        std::set<std::string> states(seen.begin(), seen.end());
        EXPECT_TRUE(states.count("Flap") || states.count("Glide")) << bird->name() << " never left NewAnim";
        // Repeats in a row are not stored, so two entries of the pick state prove that the bird
        // left it and came back.
        EXPECT_GE(std::count(seen.begin(), seen.end(), std::string(Bird::kPickState)), 2)
            << bird->name() << " never came back to pick again";
    }
    // Summed over all birds, because a single bird may happen to pick only other animations.
    EXPECT_GT(flapped, 0) << "the birds' picks never reached their animators";
}

}  // namespace
