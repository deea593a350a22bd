// The hub's life: made once from its template or adopted from a scene, and its check for games
// installed while the player was in another scene.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/paths.h"
#include "engine/core/world.h"
#include "engine/runtime/application.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene_manager.h"
#include "promotion/data/promot_orientation_manager.h"
#include "promotion/data/promot_platform.h"
#include "promotion/views/hub_fixture.h"
#include "sdk/device/device_settings.h"

namespace {
using namespace PromotSystem;
using testing_support::ServedReply;
using T = PromotResourceType;

using HubCreationTest = testing_support::EngineFixture;

// Uses the bare engine fixture, since HubFixture would already have asked for a hub in SetUp. Here
// the first Instance call is itself under test: it makes the hub, and the second must return the
// same object.
TEST_F(HubCreationTest, TheHubIsMadeOnceFromItsTemplateAndKeptAcrossSceneLoads) {
    PromotSystemManagers* hub = PromotSystemManagers::Instance();
    ASSERT_NE(hub, nullptr);
    EXPECT_EQ(PromotSystemManagers::Instance(), hub);
    EXPECT_EQ(hub->gameObject()->name(), "PromotSystemManagers");
    EXPECT_EQ(hub->gameObject()->sceneHandle(), engine::World::kDontDestroyOnLoadScene);
    // Making the hub must bring an orientation manager with it, though the test never asks for
    // one.
    EXPECT_NE(PromotOrientationManager::existing(), nullptr);
    // The template names what each unit kind shows.
    EXPECT_EQ(hub->maxExpiresResourceUrlCount, 3);
    EXPECT_EQ(hub->promotInterstitialResourceTypes, std::vector<T>{T::InterstitialHouseAd});
    EXPECT_EQ(hub->promotFullScreenInterstitialResourceTypes, std::vector<T>{T::FullScreenHouseAd});
    EXPECT_EQ(hub->promotVideoResourceTypes, std::vector<T>{T::ShortVideo});
    EXPECT_FALSE(hub->promotListResourceTypes.empty());
    EXPECT_FALSE(hub->promotListReplaceRequireResourceTypes.empty());

    // Gone is gone: no second hub is made this run.
    engine::Destroy(hub->gameObject());
    // The frame lets the destruction finish before Instance is asked again.
    Step();
    EXPECT_EQ(PromotSystemManagers::Instance(), nullptr);
}

// A hub in the scene is looked for before one is made. The adopted object is renamed from "Hub",
// and firstInit goes false, so the single chance to build one from the template is spent.
TEST_F(HubCreationTest, AHubPlacedInASceneIsAdoptedAndNoneIsMade) {
    auto* placed = engine::GameObject::Create("Hub")->AddComponent<PromotSystemManagers>();
    EXPECT_EQ(PromotSystemManagers::Instance(), placed);
    EXPECT_EQ(placed->gameObject()->name(), "PromotSystemManagers");
    EXPECT_FALSE(PromotSystemManagers::firstInit);
    EXPECT_EQ(engine::FindObjectsOfType<PromotSystemManagers>().size(), 1u);
}

TEST_F(HubCreationTest, TheTemplateDecidesWhetherThereIsAHub) {
    // A private assets folder below the test's data directory, so templates can be written and
    // removed without touching the project's own.
    const std::filesystem::path assets = std::filesystem::path(dataDir) / "assets";
    std::filesystem::create_directories(assets / "resources");
    std::filesystem::copy(std::filesystem::path(PROJECT_SOURCE_ASSETS) / "project.json", assets / "project.json");
    engine::Paths::SetAssetsDir(assets.string());
    // Both values are chosen to tell sources apart: 7 instead of the project template's 3 proves
    // that the field was read, while the saved _bundle must lose to the application's identifier.
    const nlohmann::json hubComponent{{"type", "PromotSystem.PromotSystemManagers"},
                                      {"fields", {{"_bundle", "com.saved.elsewhere"}, {"maxExpiresResourceUrlCount", 7}}}};
    // Without components no template file is written; an empty array writes one that lacks the
    // hub. A null 'logged' marks the case in which a hub is expected.
    struct Case {
        const char* name;
        std::optional<nlohmann::json> components;
        const char* logged;
    } cases[] = {
        {"no template", std::nullopt, "no template \"PromotSystemManagers\""},
        {"a template without the hub", nlohmann::json::array(), "holds no PromotSystemManagers"},
        {"a template with a saved bundle", nlohmann::json::array({hubComponent}), nullptr},
    };
    // The successful case has to stay last: it leaves a living hub, which Instance would return to
    // any case after it.
    for (const auto& c : cases) {
        std::filesystem::remove(assets / "resources" / "PromotSystemManagers.json");
        if (c.components) {
            nlohmann::json doc{{"objects", {{{"id", 1}, {"name", "PromotSystemManagers"}, {"components", *c.components}}}}};
            // The stream is a temporary, so the file is flushed and closed at the end of this
            // statement, before Instance reads it.
            std::ofstream(assets / "resources" / "PromotSystemManagers.json") << doc.dump();
        }
        // Makes the next load read the file just written or removed instead of a cached template.
        engine::Resources::ClearCache();
        // Gives Instance its one try back; otherwise the second and third cases would get null
        // without their template being read.
        PromotSystemManagers::firstInit = true;
        engine::LogCapture log;
        PromotSystemManagers* hub = PromotSystemManagers::Instance();
        if (c.logged) {
            EXPECT_EQ(hub, nullptr) << c.name;
            EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.logged)) << c.name;
            // The second call must return null without trying again, so the error count taken here
            // has to stay as it is.
            const int errors = log.Count(engine::LogLevel::Error);
            EXPECT_EQ(PromotSystemManagers::Instance(), nullptr) << c.name;
            EXPECT_EQ(log.Count(engine::LogLevel::Error), errors) << c.name << ": tried once";
        } else {
            ASSERT_NE(hub, nullptr) << c.name;
            EXPECT_EQ(hub->maxExpiresResourceUrlCount, 7);
            EXPECT_EQ(hub->bundle(), engine::Application::identifier()) << "the application's own identifier";
        }
    }
    // The assets folder and the resource cache are global, so both go back to the project's state
    // for the tests that follow.
    engine::Paths::SetAssetsDir(PROJECT_SOURCE_ASSETS);
    engine::Resources::ClearCache();
}

class HubSceneChangeTest : public HubFixture {
protected:
    void SetUp() override {
        HubFixture::SetUp();
        Install({});
        PromotPlatform::Forget();
    }
    void TearDown() override {
        sdk::device::DeviceSettings::Override(std::nullopt);
        HubFixture::TearDown();
    }
    // Does not clear the store check's answers, which is enough because packages are only ever
    // added after SetUp: the kept answers are positive ones, so a new install is still noticed.
    static void Install(std::vector<std::string> packages) {
        sdk::device::DeviceSettings device;
        device.androidStoreHost = "play.test";
        device.installedPackages = std::move(packages);
        sdk::device::DeviceSettings::Override(device);
    }
    static std::string GameJson(const std::string& id) {
        return nlohmann::json{{"game_id", id}, {"url", "https://play.test/store/apps/details?id=com.other." + id}}.dump();
    }
};

// Starts with g1, g2 and a broadcast about g2, then installs the games one after the other. The
// first scene change shortens the lists, the second empties them and so leads to a new fetch.
TEST_F(HubSceneChangeTest, GamesInstalledMeanwhileLeaveAfterASceneChangeAndAnEmptiedListStartsOverFromTheGameList) {
    server.Script("/game/promote/enable", ServedReply::Json(R"({"code":"0000","enable_promote_other":1,"game_id":"self"})"));
    server.Script("/game/promote/active/list",
                  ServedReply::Json(R"({"code":"0000","inner_games":[)" + GameJson("g1") + "," + GameJson("g2") + "]}"));
    server.Script("/game/broadcast",
                  ServedReply::Json(R"({"code":"0000","result":[{"id":"b","type":"1","game":)" + GameJson("g2") + "}]}"));
    // Games without pictures stay candidates of every unit kind.
    hub->promotInterstitialResourceTypes.clear();
    hub->promotFullScreenInterstitialResourceTypes.clear();
    hub->promotVideoResourceTypes.clear();
    hub->Init("Zone", "English");
    ASSERT_TRUE(StepUntil([&] { return hub->promotGames.size() == 2 && hub->promotBroadcasts().result.size() == 1; }));
    // Filled by hand, so that the check has a g2 to remove from this list too.
    hub->promotBannerResourceReadyGames = hub->promotGames;
    EXPECT_EQ(hub->nowLoadScene, "Test");

    // Installed in another scene: gone from every list once the player is back.
    Install({"com.other.g2"});
    engine::LogCapture log;
    ASSERT_TRUE(engine::SceneManager::SetActiveScene(engine::SceneManager::CreateScene("Garage")));
    // One frame is enough for the hub to notice the new active scene and check its lists.
    Step();
    EXPECT_EQ(hub->nowLoadScene, "Garage");
    for (const auto* list : {&hub->promotGames, &hub->promotBannerResourceReadyGames, &hub->promotInterstitialGames,
                             &hub->promotFullScreenInterstitialGames, &hub->promotVideoGames}) {
        ASSERT_EQ(list->size(), 1u);
        EXPECT_EQ(list->front().game_id, "g1");
    }
    // The broadcast goes because the game it is about, g2, is installed.
    EXPECT_TRUE(hub->promotBroadcasts().result.empty());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Cull installed Broadcast Game "));
    Step(3);
    EXPECT_EQ(server.Count("/game/promote/active/list"), 1) << "the same scene: no second check";

    // Every game installed: the list is fetched again, with the switches kept.
    Install({"com.other.g1", "com.other.g2"});
    // Going back to the first scene is a change like any other: this check removes g1 as well and
    // leaves the list empty.
    ASSERT_TRUE(engine::SceneManager::SetActiveScene(engine::SceneManager::GetSceneByName("Test")));
    ASSERT_TRUE(StepUntil([&] { return hub->promotGames_Installed.size() == 2; }));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "CheckAndRemoveInstallGames : Empty Game List -->  Init :"));
    // One list request came from Init and one from the emptied list, while the enable request was
    // not repeated. Both fetched games are installed, so they end up in promotGames_Installed and
    // promotGames stays empty.
    EXPECT_EQ(server.Count("/game/promote/active/list"), 2);
    EXPECT_EQ(server.Count("/game/promote/enable"), 1);
    EXPECT_TRUE(hub->promotGames.empty());
}

// The game is installed in both cases, so only the switch that is off can keep it listed. The
// check is called directly, without a scene change.
TEST_F(HubSceneChangeTest, WithoutTheCullOrWithoutPromotionTheCheckRemovesNothing) {
    Install({"com.other.g1"});
    PromotResponseGameInfoAndResource game;
    game.game_id = "g1";
    game.url = "https://play.test/store/apps/details?id=com.other.g1";
    struct Case {
        bool promote, cull;
    } cases[] = {{true, false}, {false, true}};
    for (const auto& c : cases) {
        hub->SetEnablePromot(c.promote);
        hub->SetCullInstalledGames(c.cull);
        hub->promotGames = {game};
        hub->CheckAndRemoveInstallGames();
        EXPECT_EQ(hub->promotGames.size(), 1u) << c.promote << c.cull;
    }
}

}  // namespace
