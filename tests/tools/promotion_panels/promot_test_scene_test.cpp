// The promotion test scene played headless against the loopback promotion server, clicked and
// typed into: another platform or bundle fetches everything again, the bundle list, the cull
// switch, the more-games tips, the mail link and the copy into the promotion cache.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <thread>

#include <nlohmann/json.hpp>

#include "engine/core/core.h"
#include "engine/core/log.h"
#include "engine/core/paths.h"
#include "engine/files/files.h"
#include "engine/input/input.h"
#include "engine/runtime/application.h"
#include "engine/scene/scene_manager.h"
#include "promotion/data/promot_cache.h"
#include "promotion/net/server_connector.h"
#include "promotion/views/promot_more_games_list.h"
#include "promotion/views/promot_system_managers.h"
#include "services/message_box.h"
#include "support/engine_fixture.h"
#include "support/outside_services.h"
#include "support/promotion_test_server.h"
#include "panel_input.h"
#include "tools/promotion_panels/log_application_path.h"
#include "tools/promotion_panels/promot_system_demo.h"

namespace {
using namespace engine;
using PromotSystem::PromotSystemDemo;
using PromotSystem::PromotSystemManagers;

// The bytes of a file, empty when it cannot be read.
std::string ReadFile(const std::string& path) {
    std::string bytes;
    Files::Read(path, bytes);
    return bytes;
}

// Sets up a loopback server, a recording link opener and the developer flag, but leaves the scene
// to Load, because a test first decides what the server offers, or stops it. The panel's requests
// and links can then be read back from the server and from the record file.
class PromotTestSceneTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Log::SetEchoToStderr(false);
        RestartWithTimeline(R"({"events": []})");
        server = std::make_unique<testing_support::PromotionTestServer>();
        testing_support::QuietAds();
        PromotSystem::ServerConnector::SetInActioning(false);
        recorder = dataDir + "/record-link.sh";
        record = dataDir + "/links.txt";
        // Stands in for the program that opens links. It appends the number of its arguments and
        // the first of them, so a line such as "1|mailto:..." shows that the link arrived whole,
        // as a single argument.
        std::ofstream(recorder) << "#!/bin/sh\nprintf '%s|%s\\n' \"$#\" \"$1\" >> '" << record << "'\n";
        // The script is started as a program, so it needs the right to be executed.
        std::filesystem::permissions(recorder, std::filesystem::perms::owner_all);
        testing_support::LinksTo(recorder);
        Application::SetDevelopmentMode(true);
    }
    void TearDown() override {
        Application::SetDevelopmentMode(false);
        // One of the caching tests points the assets folder at its own copy, so it is set back
        // here, even when that test stops half way.
        Paths::SetAssetsDir(PROJECT_SOURCE_ASSETS);
        // The command "true" does nothing, so a link opened after this leaves no trace.
        testing_support::LinksTo("true");
        Input::Reset();
        server.reset();
        EngineFixture::TearDown();
        Log::SetEchoToStderr(true);
    }
    // Three games with an icon each, every switch on.
    void Serve() { server->ServeThreeIconGames(); }
    // Call this once the server is in the state the test wants, since the scene starts its
    // requests while it loads and runs.
    void Load() {
        ASSERT_TRUE(SceneManager::LoadSceneNow("PromotTest").IsValid());
        demo = FindObjectOfType<PromotSystemDemo>();
        paths = FindObjectOfType<LogApplicationPath>();
        ASSERT_TRUE(demo && paths);
        StepSeconds(1.1);  // the controls are filled a second in
        ASSERT_TRUE(demo->platform && !demo->platform->itemButtons.empty());
    }
    // The limit is in real time, as the server answers by its own clock and not by the number of
    // frames stepped.
    bool StepUntil(const std::function<bool()>& done, double wallSeconds = 10) {
        return StepUntilWall(done, wallSeconds);
    }
    // The bodies the server was sent on 'path', read as JSON.
    std::vector<nlohmann::json> Bodies(const std::string& path) const {
        std::vector<nlohmann::json> out;
        // With exceptions switched off, a body that is not JSON becomes a discarded value instead
        // of throwing here.
        for (const auto& r : server->Requests())
            if (r.path == path) out.push_back(nlohmann::json::parse(r.body, nullptr, false));
        return out;
    }
    // A full refresh asks for the switches and for both lists, one request each, so tests wait for
    // this sum to rise by three.
    int Fetches() const {
        return server->Count("/game/promote/enable") + server->Count("/game/promote/active/list") +
               server->Count("/game/promote/inactive/list");
    }
    // Unfolds the drop-down and clicks the entry of that text.
    void Choose(Lumisk::Widget::DropDownItem* drop, const std::string& text) {
        ASSERT_TRUE(panel_input::Click(drop->selectValue->elementRect()));
        // The list needs time to unfold, and a click on an entry before that could miss it. A
        // false foldFlag means unfolded.
        StepSeconds(0.7);
        ASSERT_FALSE(drop->foldFlag) << "the list did not unfold";
        for (auto& entry : drop->itemButtons)
            if (entry && entry->text() == text) {
                ASSERT_TRUE(panel_input::Click(entry->elementRect()));
                // Folding back takes time as well, so a second drop-down can be used straight
                // after the call.
                StepSeconds(0.7);
                return;
            }
        FAIL() << "no entry " << text;
    }
    // Looks at the record up to a hundred times, ten milliseconds apart, and gives an empty list
    // after about a second without a link. It returns as soon as one line is there, so a test that
    // expects no further link has to pause before it calls.
    std::vector<std::string> Links() {
        std::vector<std::string> lines;
        for (int i = 0; i < 100; ++i) {  // the launcher runs on its own
            std::ifstream in(record);
            // Each try reads the file from its start, so lines from the try before must go.
            lines.clear();
            for (std::string l; std::getline(in, l);) lines.push_back(l);
            if (!lines.empty()) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return lines;
    }
    std::string Console() const { return paths->infoText->text(); }
    // Frames for a short while, for requests that must not come.
    void Settle() { StepUntil([] { return false; }, 0.25); }

    std::unique_ptr<testing_support::PromotionTestServer> server;
    std::string recorder, record;
    PromotSystemDemo* demo = nullptr;
    LogApplicationPath* paths = nullptr;
};

TEST_F(PromotTestSceneTest, ANewPlatformOrBundleFetchesTheSwitchesListsAndBroadcastsAgain) {
    Serve();
    Load();
    PromotSystemManagers* hub = PromotSystemManagers::Instance();
    // The scene's own opening requests have to arrive first, or they could be taken for the
    // refresh that the new platform should cause.
    ASSERT_TRUE(StepUntil([&] { return server->Count("/game/promote/active/list") >= 1 && server->Count("/game/broadcast") >= 1; }));
    EXPECT_EQ(demo->platform->Value(), "Android");
    EXPECT_EQ(demo->bundleDrowDown->Value(), hub->bundle());

    int before = Fetches();
    int broadcasts = server->Count("/game/broadcast");
    Choose(demo->platform.Get(), "IOS");
    EXPECT_EQ(hub->platform, PromotSystem::PromotPlatformType::IOS);
    // Both the fetches and the broadcast must come again; each is compared with its count from
    // just before the choice.
    ASSERT_TRUE(StepUntil([&] { return Fetches() >= before + 3 && server->Count("/game/broadcast") > broadcasts; }));
    // The last body is the one sent after the change. IOS goes out as the text "1".
    EXPECT_EQ(Bodies("/game/promote/enable").back().value("platform", ""), "1");

    // A typed bundle joins the list once, then chosen it is the one the server hears of.
    ASSERT_TRUE(panel_input::Type("BundleInput", "com.example.newgame"));
    Step(8);
    // The second press offers a bundle that is already listed, and the count of 1 below shows that
    // it is not added twice.
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(panel_input::Click("AddBundleButton"));
        Step(3);
    }
    const auto& list = demo->bundleDrowDown->itemList;
    EXPECT_EQ(std::count(list.begin(), list.end(), "com.example.newgame"), 1);
    EXPECT_EQ(demo->bundleDrowDown->Value(), hub->bundle()) << "adding keeps the choice";
    before = Fetches();
    broadcasts = server->Count("/game/broadcast");
    Choose(demo->bundleDrowDown.Get(), "com.example.newgame");
    EXPECT_EQ(hub->bundle(), "com.example.newgame");
    ASSERT_TRUE(StepUntil([&] { return Fetches() >= before + 3 && server->Count("/game/broadcast") > broadcasts; }));
    // The three requests are checked separately, because one of them still carrying the old bundle
    // would give lists that do not belong together.
    for (const char* path : {"/game/promote/enable", "/game/promote/active/list", "/game/promote/inactive/list"})
        EXPECT_EQ(Bodies(path).back().value("bundle", ""), "com.example.newgame") << path;
}

TEST_F(PromotTestSceneTest, TheBannerDropDownsReloadTheBannerAndATextThatIsNoMemberChangesNothing) {
    Serve();
    Load();
    auto* banner = demo->bannerAdItem.Get();
    ASSERT_TRUE(banner);
    EXPECT_EQ(demo->bannerType->Value(), "SmartBanner");
    EXPECT_EQ(demo->bannerPosition->Value(), "TOP");
    LogCapture log;
    // The choices differ from the starting SmartBanner and TOP, so both options have to change
    // before the expected log line can appear.
    Choose(demo->bannerType.Get(), "Banner");
    Choose(demo->bannerPosition.Get(), "BOTTOM");
    EXPECT_EQ(banner->ShowOption.Size, PromotSystem::PromotBannerType::Banner);
    EXPECT_EQ(banner->ShowOption.Position, MediationBannerPosition::BOTTOM);
    EXPECT_TRUE(log.Contains("Show Banner Ad:BOTTOM,Banner")) << "the banner is loaded again with its new options";

    // A text that is no member: the drop-down falls to no value, the panel logs it and goes on.
    PromotSystemManagers* hub = PromotSystemManagers::Instance();
    const auto platform = hub->platform;
    const int fetches = Fetches();
    for (Lumisk::Widget::DropDownItem* drop : {demo->platform.Get(), demo->bannerType.Get()}) {
        SCOPED_TRACE(drop->gameObject()->name());
        LogCapture bad;
        // "Windows" is in neither list. Two errors follow: the drop-down has no such entry, and
        // the panel cannot turn the resulting value into a member of its enumeration.
        drop->SetValue("Windows");
        EXPECT_TRUE(bad.Contains(LogLevel::Error, "didn't have a selection of Value(Windows)"));
        EXPECT_TRUE(bad.Contains(LogLevel::Error, "Parse Value() to  EnumType("));
    }
    // A request that should not come can be ruled out only after some time has passed, so frames
    // run for a quarter of a second before the counts are compared.
    Settle();
    EXPECT_EQ(hub->platform, platform);
    EXPECT_EQ(Fetches(), fetches) << "the hub was not initialised again";
    EXPECT_EQ(banner->ShowOption.Size, PromotSystem::PromotBannerType::Banner);
    // Sending a mail serves as a sign of life: the one link shows that clicks are still handled
    // after the bad values.
    ASSERT_TRUE(panel_input::Click("SendEmailButton"));
    Step(3);
    EXPECT_EQ(Links().size(), 1u) << "the panel still answers";
}

TEST_F(PromotTestSceneTest, TheCullToggleReachesTheHubAndTheMoreGamesButtonsTellSuccess) {
    Serve();
    Load();
    PromotSystemManagers* hub = PromotSystemManagers::Instance();
    auto* toggle = demo->CullInstallFlagToggle.Get();
    EXPECT_EQ(toggle->isOn(), hub->cullInstalledGames());
    // The test does not presume how the switch starts; it expects the opposite of what was found.
    const bool was = hub->cullInstalledGames();
    ASSERT_TRUE(panel_input::Click("CullInstallToggle"));
    Step(3);
    EXPECT_EQ(hub->cullInstalledGames(), !was);

    ASSERT_TRUE(StepUntil([&] { return server->Count("/files/103_0.png") >= 1; }));
    // The wait above ends when the icon has been asked for, so half a second more is given for the
    // reply to be taken in before the list is opened.
    StepUntil([] { return false; }, 0.5);
    ASSERT_TRUE(panel_input::Click("MoreGamesNowButton"));
    ASSERT_TRUE(StepUntil([] { return PromotSystem::PromotMoreGamesList::InShowingPromotMoregameList(); }, 5));
    // The list answers once it is closed.
    ASSERT_TRUE(testing_support::ClickAt({1232, 672}));
    // The message appears after the list has closed, and its text object may come later than the
    // box, so both are waited for.
    ASSERT_TRUE(StepUntil([] { return MessageBox::Current() && MessageBox::Current()->messageText; }, 5));
    EXPECT_EQ(MessageBox::Current()->messageText->text(), "Show MoreGameList With forceTimeOut:True Success");
}

TEST_F(PromotTestSceneTest, WithTheServerStoppedTheMoreGamesButtonTellsFailure) {
    // The server goes before the scene loads, so no game data can arrive and the list has nothing
    // to show.
    server.reset();
    Load();
    LogCapture log;
    ASSERT_TRUE(panel_input::Click("MoreGamesNowButton"));
    ASSERT_TRUE(StepUntil([] { return MessageBox::Current() && MessageBox::Current()->messageText; }, 5));
    EXPECT_EQ(MessageBox::Current()->messageText->text(), "Show MoreGameList With forceTimeOut:True Fail");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "MoreGameList_ShowAndCheck,  forceTimeOutTrue"));
}

TEST_F(PromotTestSceneTest, SendEmailGivesTheOpenerOneMailLinkAndRefusesOtherKinds) {
    Load();
    ASSERT_TRUE(panel_input::Click("SendEmailButton"));
    Step(3);
    EXPECT_EQ(Links(), std::vector<std::string>{"1|mailto:support@example.com"});

    // The panel puts this head in front of the rest of its link. The "#" and "//" endings turn
    // that rest into a fragment or a comment, so the link would still work as its scheme intends.
    // The scheme is therefore what has to be checked.
    for (const char* head : {"file:///etc/passwd#", "javascript:alert(1)//", "market://details?id="}) {
        SCOPED_TRACE(head);
        LogCapture log;
        demo->startHead->SetText(head);
        ASSERT_TRUE(panel_input::Click("SendEmailButton"));
        Step(3);
        EXPECT_TRUE(log.Contains(LogLevel::Error, "SendEmail: not opened: only mailto:, http: and https: links are opened"));
    }
    // The opener runs on its own and the first link is already on record, so Links would return at
    // once. The pause gives a wrongly opened link time to show up.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(Links().size(), 1u) << "nothing else reached the opener";
}

TEST_F(PromotTestSceneTest, OpenCacheFolderOpensOnlyThatFolderAsAFileLink) {
    Load();
    // The folder has to exist for the first half of the test; the second half removes it to see
    // the refusal.
    std::filesystem::create_directories(LogApplicationPath::CachesDir());
    ASSERT_TRUE(panel_input::Click("OpenCacheButton"));
    Step(3);
    std::string folder = LogApplicationPath::CachesDir();
    // Resolves symbolic links and relative parts, so that the name compared is the real one.
    folder = std::filesystem::weakly_canonical(folder).string();
    ASSERT_EQ(Links().size(), 1u);
    // The nine characters are the argument count, the separator and the file scheme.
    EXPECT_EQ(Links()[0].substr(0, 9), "1|file://");
    // Compares the last folder name alone. The search for a slash starts two characters from the
    // end, which skips one that closes the path: "/a/b/" gives "/b/", and "/a/b" gives "/b".
    EXPECT_NE(Links()[0].find(folder.substr(folder.rfind('/', folder.size() - 2))), std::string::npos) << Links()[0];

    // Without the folder nothing is opened, and the console says so.
    std::filesystem::remove_all(LogApplicationPath::CachesDir());
    LogCapture log;
    ASSERT_TRUE(panel_input::Click("OpenCacheButton"));
    Step(3);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Device: no folder to open at"));
    EXPECT_NE(Console().find("OpenCacheFolder: cannot open " + LogApplicationPath::CachesDir()), std::string::npos);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    // The one link is still that of the first click, so the second opened nothing.
    EXPECT_EQ(Links().size(), 1u);
}

TEST_F(PromotTestSceneTest, CachingCopiesBothFilesByteForByte) {
    Load();
    ASSERT_TRUE(panel_input::Click("CacheItemsButton"));
    Step(12);
    ASSERT_NE(Console().find("End ToCache Item Count:2"), std::string::npos) << Console();
    EXPECT_NE(Console().find("Start ToCache Item Count:2"), std::string::npos);
    for (const std::string& item : paths->ItemPaths) {
        SCOPED_TRACE(item);
        // CachesDir ends with a slash, so the item name is joined to it directly.
        const std::string copy = LogApplicationPath::CachesDir() + item;
        EXPECT_NE(Console().find("Write ToCache File :" + copy), std::string::npos) << Console();
        const std::string original = ReadFile(Application::streamingAssetsPath() + "/" + item);
        // ReadFile gives an empty text on failure, so without this check two unreadable files
        // would pass as equal copies.
        EXPECT_FALSE(original.empty());
        EXPECT_EQ(ReadFile(copy), original);
    }
}

TEST_F(PromotTestSceneTest, CachingLogsAReadErrorWritesNothingOutsideTheCacheAndGoesOn) {
    Load();
    // A copy of the assets whose streaming folder has a sub-folder and a file beside it.
    const std::string assets = dataDir + "/assets";
    std::filesystem::create_directories(assets + "/StreamingAssets/sub");
    std::ofstream(assets + "/x") << "outside";
    std::ofstream(assets + "/StreamingAssets/sub/n.txt") << "nested";
    std::ofstream(assets + "/StreamingAssets/last.txt") << "last";
    // From here on the streaming folder is the one just made, and the items below are looked up in
    // it.
    Paths::SetAssetsDir(assets);
    // Each of the first three items fails in its own way: no such file, a path that climbs out of
    // the folder, and a path into a sub-folder. The plain one comes last, so its copy shows that
    // the run goes on after errors.
    paths->ItemPaths = {"missing.mp4", "../x", "sub/n.txt", "last.txt"};
    const std::string cache = LogApplicationPath::CachesDir();
    // The cache path ends with a slash, so the first parent_path just removes that and the second
    // goes up: "/d/Caches/" becomes "/d/Caches", then "/d". That is where "../x" would land.
    const std::string above = std::filesystem::path(cache).parent_path().parent_path().string();
    ASSERT_TRUE(panel_input::Click("CacheItemsButton"));
    Step(20);
    const std::string console = Console();
    ASSERT_NE(console.find("End ToCache Item Count:4"), std::string::npos) << console;
    EXPECT_NE(console.find("WriteItemToCache Error:  no file at " + assets + "/StreamingAssets/missing.mp4"), std::string::npos)
        << console;
    EXPECT_NE(console.find("Write ToCache File Error:'../x' is not one plain file name"), std::string::npos) << console;
    EXPECT_NE(console.find("Write ToCache File Error:'sub/n.txt' is not one plain file name"), std::string::npos) << console;
    std::size_t saves = 0;
    // The space before the colon keeps the error lines out of the count, as they read "File
    // Error:". Moving on by one character finds the next occurrence.
    for (std::size_t at = console.find("Write ToCache File :"); at != std::string::npos; at = console.find("Write ToCache File :", at + 1))
        ++saves;
    EXPECT_EQ(saves, 1u) << "the only save is the plain name";
    EXPECT_NE(console.find("Write ToCache File :" + cache + "last.txt"), std::string::npos);
    EXPECT_EQ(ReadFile(cache + "last.txt"), "last");
    // These are the places where a refused item could have ended up: above the cache, flattened
    // into it, or in a sub-folder made for it.
    EXPECT_FALSE(std::filesystem::exists(above + "/x"));
    EXPECT_FALSE(std::filesystem::exists(cache + "x"));
    EXPECT_FALSE(std::filesystem::exists(cache + "n.txt"));
    EXPECT_FALSE(std::filesystem::exists(cache + "sub"));
}

TEST_F(PromotTestSceneTest, TheConsoleListsTheApplicationsFolders) {
    Load();
    ASSERT_TRUE(panel_input::Click("PathsButton"));
    Step(3);
    const std::string console = Console();
    // Searching backwards from position 0 can match only at the very start, so this asks whether
    // the console begins with the cache line.
    EXPECT_EQ(console.rfind("CachesDir:             \n  " + LogApplicationPath::CachesDir() + " ->Time  ", 0), 0u) << console;
    EXPECT_NE(console.find("\nstreamingAssetsPath:\n  " + Application::streamingAssetsPath() + " ->Time  "), std::string::npos);
    EXPECT_NE(console.find("\npersistentDataPath: \n  " + Application::persistentDataPath()), std::string::npos);
}

}  // namespace
