/*
 * Drives one PromotDetailFillItem row through filling, display reports, clicks and clearing, and
 * reads the outcome back from the engine objects and hub lists it touches. SetUp builds the row by
 * hand, and the hub's loaders are the state that row and tests share. A test therefore puts its
 * loaders in place before the FillInfo that refers to them, either already holding their bytes or
 * marked as downloading, to be completed or failed later by the test. Results that need frames,
 * such as late pictures and the timed impression, are read after Step or StepSeconds.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/core/log.h"
#include "engine/core/paths.h"
#include "engine/crypto/hashes.h"
#include "promotion/views/promot_detail_fill_item.h"
#include "promotion/views/promot_system_managers.h"
#include "support/engine_fixture.h"

namespace {
using namespace PromotSystem;
using State = PromotResourceInfoLoaderState;
using engine::GameObject;
using engine::Handle;

// Binary mode keeps the bytes exactly as stored, since they are both hashed and decoded as a
// picture. A file that cannot be opened yields an empty string and no error, so the caller has to
// check for that.
std::string ReadAsset(const std::string& relative) {
    std::ifstream in(engine::Paths::Asset(relative), std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// A row with two of each button kind, free badges, platform badges, texts and the rating bar, on a
// hub whose loaders the test puts in place (none is downloaded).
class DetailRowTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::Log::SetEchoToStderr(false);
        hub = PromotSystemManagers::Instance();
        // Fixed before any fill, because the platform badges are chosen by comparing with it:
        // entry 0 of platformFlags matches, entry 1 does not.
        hub->platform = PromotPlatformType::Android;
        // Must come before the first Child call, which hangs its object under the row.
        row = GameObject::Create("Row")->AddComponent<PromotDetailFillItem>();
        for (int i = 0; i < 2; ++i) {
            row->freeDownLoadButtons.emplace_back(Child("Free"));
            row->payforDownLoadButtons.emplace_back(Child("Paid"));
            row->freeFlags.emplace_back(Child("FreeBadge"));
        }
        row->platformFlags = {{PromotPlatformType::Android, {Handle<GameObject>(Child("Android"))}},
                              {PromotPlatformType::IOS, {Handle<GameObject>(Child("IOS"))}}};
        row->rating_value = Handle<engine::Image>(Child("Bar")->AddComponent<engine::Image>());
        row->gameName = Handle<engine::Text>(Child("Name")->AddComponent<engine::Text>());
        row->price = Handle<engine::Text>(Child("Price")->AddComponent<engine::Text>());
    }
    void TearDown() override {
        engine::Log::SetEchoToStderr(true);
        EngineFixture::TearDown();
    }
    GameObject* Child(const std::string& name) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetParent(row->transform());
        return go;
    }
    // Counts each object's own switch, whatever its parents' state. Every handle in the list must
    // be live, as it is dereferenced unchecked.
    static int ActiveCount(const std::vector<Handle<GameObject>>& list) {
        int n = 0;
        for (const auto& item : list) n += item->activeSelf() ? 1 : 0;
        return n;
    }
    // Price and rating keep their defaults, so a game is free unless the test sets a price.
    static PromotResponseGameInfoAndResource Game(const std::string& id, std::vector<PromotResponseResourceInfo> resources = {}) {
        PromotResponseGameInfoAndResource game;
        game.game_id = id;
        game.name = "Game " + id;
        game.resources = std::move(resources);
        return game;
    }
    // The MD5 is taken from the given bytes, so handing the same bytes to the loader later matches
    // the record. The extension follows the type: "v" as a short video becomes "v.mp4", "icon-a"
    // as an icon "icon-a.png". The host uses a reserved top-level name that never resolves, so a
    // stray request could not fetch anything.
    static PromotResponseResourceInfo Resource(const std::string& id, PromotResourceType type, const std::string& bytes) {
        PromotResponseResourceInfo r;
        r.resource_id = id;
        r.resource_type = type;
        r.name = id + (type == PromotResourceType::ShortVideo ? ".mp4" : ".png");
        r.md5 = engine::Hashes::Md5Hex(bytes);
        r.url = "https://files.invalid/" + r.name;
        return r;
    }
    // Files the loader in the hub's list for its type, where FindLoader finds it by type and id.
    // The returned reference is meant for immediate use; tests that need the loader later look it
    // up again with LoaderOf.
    PromotResourceInfoLoader& AddLoader(const PromotResponseResourceInfo& r) {
        auto& loaders = PromotResourceInfoLoaderArray::GetLoaders(hub->items, r.resource_type);
        loaders.emplace_back(r);
        return loaders.back();
    }
    void Loaded(const PromotResponseResourceInfo& r, const std::string& bytes) { AddLoader(r).SetData(&bytes); }
    // Counts as downloading, so the row's lookup starts nothing.
    void Downloading(const PromotResponseResourceInfo& r) {
        // A running download is recorded twice, in the loader's state and in the hub's request
        // list, and both entries carry the same type and id.
        AddLoader(r).state = State::InRequesting;
        hub->inRequestingInfoLoaderList.push_back({r.resource_type, r.resource_id});
    }
    PromotResourceInfoLoader* LoaderOf(const PromotResponseResourceInfo& r) { return hub->FindLoader({r.resource_type, r.resource_id}); }

    PromotSystemManagers* hub = nullptr;
    PromotDetailFillItem* row = nullptr;
};

TEST_F(DetailRowTest, FreeAndPaidGamesShowOneButtonOfTheirKindAndTheirBadges) {
    struct Case {
        const char* price;
        int free, paid, badges;
    } cases[] = {{"", 1, 0, 2}, {"$1.99", 0, 1, 0}, {"", 1, 0, 2}};
    // The same row is filled again and again, so the third case also proves that a paid fill
    // leaves nothing behind: both badges and one free button come back.
    for (const auto& c : cases) {
        auto game = Game("a");
        game.price = c.price;
        row->FillInfo(game);
        EXPECT_EQ(ActiveCount(row->freeDownLoadButtons), c.free) << "price '" << c.price << "'";
        EXPECT_EQ(ActiveCount(row->payforDownLoadButtons), c.paid) << "price '" << c.price << "'";
        EXPECT_EQ(ActiveCount(row->freeFlags), c.badges) << "price '" << c.price << "'";
        EXPECT_EQ(row->price->text(), c.price);
    }
    EXPECT_TRUE(row->platformFlags[0].platformFlags[0]->activeSelf());
    EXPECT_FALSE(row->platformFlags[1].platformFlags[0]->activeSelf());
    EXPECT_EQ(row->gameName->text(), "Game a");

    // Game "b" has no price and so wants a free button, but the list is now empty. The paid
    // buttons must not step in for it.
    row->freeDownLoadButtons.clear();
    row->FillInfo(Game("b"));
    EXPECT_EQ(ActiveCount(row->payforDownLoadButtons), 0) << "no free button to show: none shown";
}

TEST_F(DetailRowTest, RatingBarIsTheRatingOutOfFiveKeptWithinTheBar) {
    struct Case {
        float rating, fill;
    } cases[] = {{4.5f, 0.9f}, {0, 0}, {5, 1}, {7, 1}, {-2, 0}};
    // The fill is rating / 5 limited to 0..1: 4.5 gives 0.9, 7 would give 1.4 and stops at 1, and
    // -2 stops at 0.
    for (const auto& c : cases) {
        auto game = Game("a");
        game.rating_value = c.rating;
        row->FillInfo(game);
        EXPECT_FLOAT_EQ(row->rating_value->fillAmount(), c.fill) << "rating " << c.rating;
    }
}

TEST_F(DetailRowTest, ARefusedFillKeepsTheDisplayButNoRecord) {
    row->FillInfo(Game("a"));
    // No frame is stepped in this test, so the report stays pending until something drops it.
    row->SendDisplayedPromotEvent(true);
    ASSERT_TRUE(row->hasPendingDisplayReport());

    // Starts capturing only now, so the two errors counted below come from the two refused fills,
    // one for a record without an id and one for null.
    engine::LogCapture log;
    PromotResponseGameInfoAndResource nameless;
    row->FillInfo(nameless);
    row->FillInfo(nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Null Game Info"));
    EXPECT_FALSE(row->gameInfo.has_value());
    EXPECT_EQ(row->gameName->text(), "Game a") << "the old display stays";

    // The report left waiting by game "a" must be gone as well: with no record in the row, nothing
    // may be sent under the old game's id, even though its name is still displayed.
    row->SendDisplayedPromotEvent(true);
    EXPECT_FALSE(row->hasPendingDisplayReport());
    row->SendClickPromotEvent();
    row->OpenPromotItem();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "impression is not reported"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "click is not reported"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no store page to open"));

    // A valid fill makes the row reportable again, which gives ClearInfo a pending report to drop.
    row->FillInfo(Game("b"));
    row->SendDisplayedPromotEvent(true);
    row->ClearInfo();
    EXPECT_FALSE(row->hasPendingDisplayReport()) << "clearing drops the report waiting for the row";
}

TEST_F(DetailRowTest, TheImpressionWaitsForTheRowToBeSeenAndOnlyTheLastFillReports) {
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<engine::Canvas>();
    row->transform()->SetParent(canvas->transform());
    engine::Transform* corner = Child("Corner")->transform();
    corner->SetPosition(engine::Vector3(-10, 10, 0));  // off screen
    auto* checker = row->gameObject()->AddComponent<PromotInScreenChecker>();
    // The row's visibility hangs on this single point, so moving the corner alone takes the row on
    // or off the screen.
    checker->checkPointList = {Handle<engine::Transform>(corner)};
    row->inScreenChecker = Handle<PromotInScreenChecker>(checker);

    const auto iconA = Resource("icon-a", PromotResourceType::Icon, "a");
    const auto iconB = Resource("icon-b", PromotResourceType::Icon, "b");
    // Both icons are loaded beforehand, so that only the time on screen holds the report back.
    Loaded(iconA, "a");
    Loaded(iconB, "b");
    // The slot gets no Image object, yet its icon still counts among the reported resource ids.
    row->imageInfos.resize(1);

    row->FillInfo(Game("a", {iconA}));
    row->SendDisplayedPromotEvent(false);
    StepSeconds(3);
    EXPECT_TRUE(row->hasPendingDisplayReport()) << "a row never seen reports nothing";
    EXPECT_TRUE(hub->currentDisplayedEventIds.empty());

    corner->SetPosition(engine::Vector3(10, 10, 0));
    // Game "a" is seen for 1.5 s, short of the 2 s needed. The refill starts from zero, so another
    // 1.5 s is still too little although the row has been visible for 3 s; 0.6 s more makes 2.1 s
    // for game "b" and sends its report.
    StepSeconds(1.5);
    row->FillInfo(Game("b", {iconB}));
    row->SendDisplayedPromotEvent(false);
    StepSeconds(1.5);
    EXPECT_TRUE(row->hasPendingDisplayReport()) << "the new fill restarts the 2 s on screen";
    StepSeconds(0.6);
    EXPECT_FALSE(row->hasPendingDisplayReport());
    ASSERT_EQ(hub->currentDisplayedEventIds.size(), 1u) << "one impression, for the second game";
    EXPECT_EQ(hub->currentDisplayedEventIds[0].game_id, "b");
    EXPECT_EQ(hub->currentDisplayedEventIds[0].resource_ids, std::vector<std::string>{"icon-b"});
    StepSeconds(3);
    EXPECT_EQ(hub->currentDisplayedEventIds.size(), 1u) << "and only once";

    row->SendClickPromotEvent();
    // A click may still be waiting or may already be on its way out, so both lists are joined
    // before counting.
    std::vector<PromotEventBodyPromotIDs> clicks = hub->currentClickEventIds;
    clicks.insert(clicks.end(), hub->inSendingClickEventIds.begin(), hub->inSendingClickEventIds.end());
    ASSERT_EQ(clicks.size(), 1u);
    EXPECT_EQ(clicks[0].game_id, "b");
}

TEST_F(DetailRowTest, PicturesShowTheirLoadersPictureOnceLoadedAndFailedOnesAreRetried) {
    // A real picture is needed, because the loaders have to make sprites from it. All three
    // resources share its bytes and differ only by id.
    const std::string png = ReadAsset("textures/star_selected.png");
    ASSERT_FALSE(png.empty());
    const auto icon = Resource("icon-a", PromotResourceType::Icon, png);
    const auto late = Resource("icon-b", PromotResourceType::Icon, png);
    const auto broken = Resource("icon-c", PromotResourceType::Icon, png);
    Loaded(icon, png);
    Downloading(late);
    Downloading(broken);
    auto* image = Child("Icon")->AddComponent<engine::Image>();
    row->imageInfos.resize(1);
    row->imageInfos[0].image = Handle<engine::Image>(image);

    // The loader already has its picture, so the fill shows it at once, without a frame in
    // between.
    row->FillInfo(Game("a", {icon}));
    ASSERT_TRUE(image->sprite());
    EXPECT_EQ(image->sprite(), LoaderOf(icon)->GetSprite());

    row->FillInfo(Game("b", {late}));
    EXPECT_FALSE(image->sprite()) << "no picture until the new one has loaded";
    const std::string bytes = png;
    LoaderOf(late)->SetData(&bytes);
    // The row picks up a picture that arrives after the fill during a frame, not inside SetData.
    Step();
    EXPECT_EQ(image->sprite(), LoaderOf(late)->GetSprite());

    row->FillInfo(Game("c", {broken}));
    LoaderOf(broken)->state = State::Failed;
    Step();
    EXPECT_EQ(LoaderOf(broken)->state, State::DelayInRequesting) << "a failed picture is asked for again later";
    EXPECT_FALSE(image->sprite());

    // Puts a picture back first; the slot is empty after the failed one, and clearing it would
    // prove nothing.
    row->FillInfo(Game("a", {icon}));
    row->ClearInfo();
    EXPECT_FALSE(image->sprite()) << "clearing the row clears its pictures";
}

TEST_F(DetailRowTest, ARowWithAVideoReportsTheVideoAndTheIconNotTheLargePictures) {
    const auto video = Resource("v", PromotResourceType::ShortVideo, "video");
    const auto icon = Resource("i", PromotResourceType::Icon, "icon");
    const auto large = Resource("h", PromotResourceType::InterstitialHouseAd, "large");
    for (const auto& r : {video, icon, large}) Downloading(r);
    row->videoInfos.resize(1);
    row->videoInfos[0].resourceType = PromotResourceType::ShortVideo;
    row->imageInfos.resize(2);
    row->imageInfos[0].resourceType = PromotResourceType::InterstitialHouseAd;
    row->imageInfos[1].resourceType = PromotResourceType::Icon;

    // The ids follow the order of the row's slots, video slots first, and not the order of the
    // game's resources: here the icon comes first in the game but last in the result. The large
    // picture has a slot too, and is left out only because a video is present.
    row->FillInfo(Game("a", {icon, large, video}));
    EXPECT_EQ(row->resource_ids, (std::vector<std::string>{"v", "i"}));
    row->FillInfo(Game("b", {icon, large}));
    EXPECT_EQ(row->resource_ids, (std::vector<std::string>{"h", "i"})) << "without a video the pictures count";
}

TEST_F(DetailRowTest, AVideoSlotReportsItsFileOnceLoadedAndNoneOnceCleared) {
    const auto video = Resource("v", PromotResourceType::ShortVideo, "video bytes");
    Downloading(video);
    row->videoInfos.resize(1);
    row->videoInfos[0].resourceType = PromotResourceType::ShortVideo;
    std::vector<std::string> reported;
    row->videoInfos[0].stateChangeEvent.AddListener([&](const std::string& file) { reported.push_back(file); });

    row->FillInfo(Game("a", {video}));
    // Three frames pass but one event is expected, since the slot reports changes and not every
    // frame. An empty name stands for nothing to play.
    Step(3);
    ASSERT_EQ(reported, std::vector<std::string>{""}) << "nothing to play yet";

    const std::string bytes = "video bytes";
    LoaderOf(video)->SetData(&bytes);
    Step(3);
    ASSERT_EQ(reported.size(), 2u);
    EXPECT_FALSE(reported[1].empty());
    EXPECT_EQ(reported[1], LoaderOf(video)->GetFilePath());

    row->ClearInfo();
    Step(3);
    // Clearing is a change like any other: the third event carries the empty name, so a listener
    // knows to stop using the file.
    EXPECT_EQ(reported.size(), 3u);
    EXPECT_EQ(reported.back(), "");
}

}  // namespace
