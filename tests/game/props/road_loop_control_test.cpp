// Road pieces share one tiled material per whole length; lengths below one, mirrored pieces and
// missing seed materials are reported rather than crashing, and the cache ends with the session.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "engine/core/core.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "game/props/road_loop_control.h"
#include "support/engine_fixture.h"

namespace {
using namespace engine;

class RoadLoopControlTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        seed = Material::Create("Diffuse");
        seed->SetName("Road");
        // X and Y tiling differ on purpose, so a test can see that a longer copy keeps X at 2 and
        // changes Y alone.
        seed->SetMainTextureScale({2, 1});
    }
    // A piece of X scale 'x' whose one renderer starts with its own placeholder material.
    MeshRenderer* Piece(float x, std::vector<std::shared_ptr<Material>> seeds) {
        GameObject* go = GameObject::Create("scp_road_part_" + std::to_string(x));
        go->transform()->SetLocalScale({x, 1, 1});
        auto* renderer = go->AddComponent<MeshRenderer>();
        // The placeholder is a separate instance from the seeds, so a test can tell a renderer
        // that was given a material from one that was left alone.
        renderer->SetSharedMaterial(Material::Create());
        auto* road = go->AddComponent<RoadLoopControl>();
        road->scaleMaterialList = std::move(seeds);
        road->rendererList = {renderer};
        return renderer;
    }
    std::shared_ptr<Material> seed;
};

TEST_F(RoadLoopControlTest, PiecesOfTheSameWholeLengthShareOneMaterialTiledToThatLength) {
    MeshRenderer* a = Piece(3, {seed});
    MeshRenderer* b = Piece(3.9f, {seed});
    MeshRenderer* c = Piece(1, {seed});
    MeshRenderer* d = Piece(5, {seed});
    Step(1);
    // These checks compare pointers, not tiling: pieces of equal whole length must hold the very
    // same instance, not equal copies.
    EXPECT_EQ(a->sharedMaterial(), b->sharedMaterial()) << "3.9 counts as 3";
    EXPECT_EQ(c->sharedMaterial(), seed) << "length 1 is the seed itself";
    EXPECT_NE(d->sharedMaterial(), a->sharedMaterial());
    EXPECT_FLOAT_EQ(a->sharedMaterial()->mainTextureScale().y, 3);
    EXPECT_FLOAT_EQ(d->sharedMaterial()->mainTextureScale().y, 5);
    EXPECT_FLOAT_EQ(d->sharedMaterial()->mainTextureScale().x, 2) << "only Y tiling changes";
    EXPECT_FLOAT_EQ(seed->mainTextureScale().y, 1) << "the seed is not touched";
    EXPECT_EQ(d->sharedMaterial()->shader(), "Diffuse");
}

TEST_F(RoadLoopControlTest, ShortAndMirroredPiecesCountByTheirSizeAndAtLeastOne) {
    struct Case {
        float x;
        int loops;
    };
    // The sign is dropped, the fraction is cut off and the result is raised to at least 1: -3.7
    // becomes 3.7 and then 3, while -0.2 becomes 0 and then 1.
    for (Case c : {Case{0.5f, 1}, Case{0, 1}, Case{-3.7f, 3}, Case{-0.2f, 1}, Case{2, 2}})
        EXPECT_EQ(RoadLoopControl::LoopCountOf(c.x), c.loops) << "X scale " << c.x;

    MeshRenderer* small = Piece(0.5f, {seed});
    MeshRenderer* mirrored = Piece(-3, {seed});
    MeshRenderer* three = Piece(3, {seed});
    Step(1);
    EXPECT_EQ(small->sharedMaterial(), seed);
    EXPECT_EQ(mirrored->sharedMaterial(), three->sharedMaterial());
}

TEST_F(RoadLoopControlTest, BadLengthsAndMissingSeedsAreReportedNotIndexed) {
    LogCapture log;
    Log::SetEchoToStderr(false);
    // Both calls need the shared cache to be still empty, so they come before any call with a
    // usable seed. The check that follows them shows that a failed request leaves no null entry
    // behind to be handed out later.
    EXPECT_EQ(RoadLoopControl::GetTargetScaleMaterial(3, {}), nullptr) << "nothing to seed from";
    EXPECT_EQ(RoadLoopControl::GetTargetScaleMaterial(2, {nullptr}), nullptr);
    EXPECT_TRUE(RoadLoopControl::allScaleMaterialList.empty());
    EXPECT_GE(log.Count(LogLevel::Error), 2);

    // A length below one asked for directly is taken as one.
    log.Clear();
    // This is the first call with a usable seed, so the cache is filled from here on. Lengths 0
    // and -4 both give the entry for length 1, and each logs one error, which makes the 2 counted
    // below.
    EXPECT_EQ(RoadLoopControl::GetTargetScaleMaterial(0, {seed}), seed);
    EXPECT_EQ(RoadLoopControl::GetTargetScaleMaterial(-4, {seed}), seed);
    EXPECT_EQ(log.Count(LogLevel::Error), 2);

    // Absurd scales neither hang nor fill memory.
    EXPECT_EQ(RoadLoopControl::LoopCountOf(std::numeric_limits<float>::quiet_NaN()), 1);
    // 1e12 is beyond the range of a 32-bit int, so the limit has to be applied before the
    // conversion to a whole number.
    EXPECT_EQ(RoadLoopControl::LoopCountOf(1e12f), RoadLoopControl::kMaxLoopCount);
    Log::SetEchoToStderr(true);

    // A piece with no seeds keeps its own material.
    RoadLoopControl::allScaleMaterialList.clear();
    Log::SetEchoToStderr(false);
    // The cache was cleared just above because a seed left in it would serve this piece too, and
    // it would then not keep its own material.
    MeshRenderer* bare = Piece(2, {});
    auto own = bare->sharedMaterial();
    Step(1);
    Log::SetEchoToStderr(true);
    EXPECT_EQ(bare->sharedMaterial(), own);
}

TEST_F(RoadLoopControlTest, AGapInTheSeedsIsReportedAndTheLaterSeedsKeepTheirLengths) {
    auto three = Material::Create("Diffuse");
    three->SetMainTextureScale({2, 3});
    LogCapture log;
    Log::SetEchoToStderr(false);
    // Position in the list stands for length: index 0 is length 1, the null at index 1 is length 2
    // and index 2 is length 3. Dropping the null would move the last seed down to length 2.
    MeshRenderer* two = Piece(2, {seed, nullptr, three});
    auto own = two->sharedMaterial();
    // This piece and the next bring no seeds and live off the cache filled by the first piece, so
    // the test depends on pieces starting in the order they were created.
    MeshRenderer* threeLong = Piece(3, {});
    MeshRenderer* fourLong = Piece(4, {});
    Step(1);
    Log::SetEchoToStderr(true);
    EXPECT_EQ(two->sharedMaterial(), own) << "not the neighbouring length's material";
    EXPECT_TRUE(log.Contains(LogLevel::Error, "length 2"));
    EXPECT_EQ(threeLong->sharedMaterial(), three);
    ASSERT_NE(fourLong->sharedMaterial(), nullptr);
    // Length 4 is one past the last seed, so a new material is made with Y tiling 4.
    EXPECT_FLOAT_EQ(fourLong->sharedMaterial()->mainTextureScale().y, 4);
    EXPECT_FLOAT_EQ(fourLong->sharedMaterial()->mainTextureScale().x, 2) << "copied from the last seed";
}

TEST_F(RoadLoopControlTest, TheFirstPiecesSeedsServeEveryLaterPieceUntilTheSessionEnds) {
    // This is a separate instance with X tiling 1, where a copy made from the seed would have 2,
    // so the pointer check below tells the authored material from a generated one.
    auto authoredTwo = Material::Create();
    authoredTwo->SetMainTextureScale({1, 2});
    MeshRenderer* first = Piece(2, {seed, authoredTwo});
    auto other = Material::Create();
    // The later piece asks for length 1 and offers a seed of its own for it, yet gets the first
    // piece's seed, because a filled cache ignores further lists.
    MeshRenderer* later = Piece(1, {other});
    Step(1);
    EXPECT_EQ(first->sharedMaterial(), authoredTwo) << "authored seeds are used for their lengths";
    EXPECT_EQ(later->sharedMaterial(), seed) << "the cache is seeded once";

    // The cache is static and would outlive the objects of a session; restarting with an empty
    // timeline shows that it is emptied along with them.
    RestartWithTimeline(R"({"events": []})");
    EXPECT_TRUE(RoadLoopControl::allScaleMaterialList.empty()) << "materials belong to their session";
}

}  // namespace
