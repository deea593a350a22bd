// A promoted game's short video from the loopback promotion server to the screen: downloaded,
// checked, cached under its cache name and played by the video unit made from its template.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/crypto/hashes.h"
#include "engine/core/paths.h"
#include "engine/files/files.h"
#include "engine/scene/resources.h"
#include "engine/ui/raw_image.h"
#include "promotion/data/promot_cache.h"
#include "promotion/views/promot_broadcast.h"
#include "promotion/views/promot_video.h"
#include "promotion/views/promot_video_player.h"
#include "promotion/views/hub_fixture.h"
#include "support/test_clip.h"

namespace {
using namespace PromotSystem;
using testing_support::ServedReply;

// The fixture supplies the loopback server, the hub and the data directory that both tests use.
class PromotVideoEndToEndTest : public HubFixture {};

TEST_F(PromotVideoEndToEndTest, TheServedClipIsCachedAndPlayedInTheVideoUnitUntilItsRowIsCleared) {
    std::string clipPath = dataDir + "/served.mp4", error, clip;
    // The clip is made on the spot and read back as bytes, so the served file, its MD5 and the
    // cached copy can all be compared with the same data.
    ASSERT_TRUE(testing_support::MakeTestClip(clipPath, {{0xff0000, 0x0000ff}}, error)) << error;
    ASSERT_TRUE(engine::Files::Read(clipPath, clip));
    server.ServeFile("v9.mp4", ServedReply::Text(clip));
    nlohmann::json video = {{"resource_id", "v9"}, {"resource_type", "4"}, {"name", "v9.mp4"},
                            {"md5", engine::Hashes::Md5Hex(clip)}, {"url", server.FileUrl("v9.mp4")}};
    // The replies are in place before Init, since Init starts the requests that fetch them.
    server.Script("/game/promote/enable", ServedReply::Json(R"({"code":"0000","enable_promote_other":"1","game_id":"self"})"));
    server.Script("/game/promote/active/list",
                  ServedReply::Json(nlohmann::json{{"code", "0000"},
                                                   {"inner_games", {{{"game_id", "g9"},
                                                                     {"name", "Harbour Patrol"},
                                                                     {"interstitial", "1"},
                                                                     {"url", "https://play.google.com/store/apps/details?id=com.other.g9"},
                                                                     {"resources", {video}}}}}}
                                        .dump()));
    ASSERT_TRUE(hub);
    hub->Init("Europe/Paris", "English");

    engine::Handle<PromotVideo> unit;
    ASSERT_TRUE(PromotItem::Display(unit));
    // Passing true includes inactive objects, so the player is found even while its object is
    // still hidden.
    auto* player = unit->gameObject()->GetComponentInChildren<PromotVideoPlayer>(true);
    ASSERT_TRUE(player);
    // Download, check and decoding are spread over many frames, so the test steps until playback
    // starts and does not count frames.
    ASSERT_TRUE(StepUntil([&] { return player->isPlaying(); }));

    // The cache name is the resource type, an underscore and the resource's name: "4" and "v9.mp4"
    // give "4_v9.mp4".
    std::string cached = PromotCache::CachesDir() + "4_v9.mp4";
    EXPECT_EQ(player->videoFilePath, cached);  // in the temporary cache: played as it lies
    std::string bytes;
    ASSERT_TRUE(engine::Files::Read(cached, bytes));
    EXPECT_EQ(bytes, clip);
    // Exactly one request shows that playback uses the cached file and does not fetch the clip
    // again.
    EXPECT_EQ(server.Count("/files/v9.mp4"), 1);
    Step(2);
    EXPECT_EQ(player->videoRawImage->texture(), player->videoCtrl->texture());
    EXPECT_EQ(unit->detailItem->resource_ids, std::vector<std::string>{"v9"});

    // Clearing the row is all that tells the video to stop. The path must be emptied and the image
    // turned black, or the last frame would stay on screen.
    unit->detailItem->ClearInfo();
    Step(2);
    EXPECT_FALSE(player->isPlaying());
    EXPECT_EQ(player->videoFilePath, "");
    EXPECT_EQ(player->videoRawImage->texture(), engine::Textures::Black());
}

TEST_F(PromotVideoEndToEndTest, TheBroadcastPanelPlaysAVideoBroadcastAndKeepsItsVideoHiddenForAPictureOne) {
    std::string clipPath = dataDir + "/news.mp4", error, clip, png;
    ASSERT_TRUE(testing_support::MakeTestClip(clipPath, {{0x00ff00, 0xffffff}}, error)) << error;
    ASSERT_TRUE(engine::Files::Read(clipPath, clip));
    ASSERT_TRUE(engine::Files::Read(engine::Paths::Asset("textures/star_selected.png"), png));
    server.ServeFile("news.mp4", ServedReply::Text(clip));
    server.ServeFile("news.png", ServedReply::Text(png));
    ASSERT_TRUE(hub);
    // Promotion is switched on directly and Init is not called, so the broadcasts come only from
    // the replies built below.
    hub->SetEnablePromot(true);
    // Builds one broadcast that has either a video or a picture, gives it to the hub and then
    // creates the panel, in that order, so the panel finds it. ASSERT macros cannot be used in a
    // lambda that returns a value, so failures give null and the caller asserts on that.
    auto panelFor = [&](const std::string& id, bool video) {
        PromotResponseBodyGameBroadcasts reply;
        auto& b = reply.result.emplace_back();
        b.id = id;
        b.content = "news " + id;
        (video ? b.video : b.image) = server.FileUrl(video ? "news.mp4" : "news.png");
        reply.ExplainValues();
        hub->SetPromotBroadcasts(reply);
        auto original = engine::Resources::Load("PromotBroadcast");
        EXPECT_TRUE(original);
        engine::GameObject* panel = original ? engine::Instantiate(*original) : nullptr;
        return panel ? panel->GetComponentInChildren<PromotVideoPlayer>(true) : nullptr;
    };

    PromotVideoPlayer* player = panelFor("v", true);
    ASSERT_TRUE(player);
    ASSERT_TRUE(StepUntil([&] { return player->isPlaying(); }));
    EXPECT_TRUE(player->videoFilePath.starts_with(PromotCache::CachesDir()));
    EXPECT_TRUE(player->videoRawImage->enabled());
    // Destroys the panel from its root, because the player is only a child of it, and Forget then
    // clears the shared broadcast state before the second panel is made.
    engine::Destroy(player->gameObject()->transform()->root()->gameObject());
    PromotBroadcast::Forget();

    PromotVideoPlayer* still = panelFor("p", false);
    ASSERT_TRUE(still);
    auto* panel = still->gameObject()->GetComponentInParent<PromotBroadcast>();
    ASSERT_TRUE(panel);
    // Waits until the panel has its broadcast. Without this, the checks below could pass merely
    // because nothing had arrived yet.
    ASSERT_TRUE(StepUntil([&] { return panel->broadcastInfo.has_value(); }));
    // Five more frames give a wrongly started video time to show itself.
    Step(5);
    EXPECT_FALSE(still->isPlaying());
    EXPECT_FALSE(still->videoRawImage->enabled());  // the picture underneath stays in sight
}

}  // namespace
