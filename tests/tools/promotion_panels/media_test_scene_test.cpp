// The video test scene played headless, clicked and typed into: the sample through the promotion
// video player with its state line, the speed steps, the mute, the end of each pass, the folder
// scan and the bad input a developer may type.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "engine/core/core.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/runtime/application.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/text.h"
#include "promotion/data/promot_cache.h"
#include "support/engine_fixture.h"
#include "panel_input.h"
#include "tools/promotion_panels/medai_player_test_demo.h"

namespace {
using namespace engine;

// Loads the scene afresh for each test and finds its demo component, which the tests then both
// click through and read directly. An empty timeline is running before the load, because clicks
// and typing are events added to it.
class MediaTestSceneTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The panel reports ordinary events, such as the end of a pass, at error level, so the
        // echo stays off for the whole test and captures do the checking.
        Log::SetEchoToStderr(false);
        RestartWithTimeline(R"({"events": []})");
        Application::SetDevelopmentMode(true);
        ASSERT_TRUE(SceneManager::LoadSceneNow("MediaTest").IsValid());
        Step(2);
        demo = FindObjectOfType<MedaiPlayerTestDemo>();
        ASSERT_TRUE(demo && demo->scrMedia && demo->videoPlayer && demo->stateInfoText);
    }
    void TearDown() override {
        Application::SetDevelopmentMode(false);
        Input::Reset();
        EngineFixture::TearDown();
        Log::SetEchoToStderr(true);
    }
    std::string State() const { return demo->stateInfoText->text(); }
    std::string ButtonText(int i) const { return demo->buttons[static_cast<std::size_t>(i)]->gameObject()->GetComponentInChildren<Text>()->text(); }
    // Reads the pictures shown out of the state text: "->Duration :(12 / 30)" gives 12, and a text
    // without that part gives -1.
    static long FramesShown(const std::string& state) {
        std::smatch m;
        static const std::regex duration(R"(->Duration :\((\d+) / (\d+)\))");
        return std::regex_search(state, m, duration) ? std::stol(m[1]) : -1;
    }
    MedaiPlayerTestDemo* demo = nullptr;
};

TEST_F(MediaTestSceneTest, TheSamplePlaysThroughThePromotionPlayerWithItsFramesAdvancingAndEachPassEnds) {
    LogCapture log;
    EXPECT_NE(State().find("isPlaying False"), std::string::npos) << State();
    ASSERT_TRUE(panel_input::Click("LoadButton"));
    Step(4);
    ASSERT_TRUE(demo->videoPlayer->isPlaying()) << demo->videoPlayer->videoFilePath;
    // The sample has thirty pictures in a pass of three seconds, ten a second, so each half second
    // of steps should move the count on by about five.
    Step(30);
    const std::string early = State();
    EXPECT_NE(early.find(" ->loop True ->Szie :(160 , 90) -> texture size 160.90 ->Speed :1"), std::string::npos) << early;
    EXPECT_NE(early.find("/ 30)"), std::string::npos) << "thirty pictures in the sample: " << early;
    EXPECT_NE(early.find(" \n->State :-> isPlaying True-> isPaused False-> isPrepared True"), std::string::npos) << early;
    Step(30);
    EXPECT_GT(FramesShown(State()), FramesShown(early)) << State();
    // About one second of the pass has gone by here, so its end must not be reported yet. The 2.5
    // seconds that follow bring it to some 3.5, past the end.
    EXPECT_FALSE(log.Contains(LogLevel::Error, "Play End:"));
    StepSeconds(2.5);  // three seconds a pass
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Play End: (" + demo->scrMedia->url + ")"));
}

TEST_F(MediaTestSceneTest, NextSpeedStepsThroughTheListAndWrapsFromTheLastOrAnUnlistedSpeed) {
    struct Case {
        float from, to;
    };
    // The first two cases step to the next entry, 4 wraps to 0.5, and 3, which is not in the list,
    // starts again at the first entry as well.
    for (const Case c : {Case{0.5f, 1}, Case{2, 4}, Case{4, 0.5f}, Case{3, 0.5f}}) {
        SCOPED_TRACE(c.from);
        demo->SetSpeed(c.from);
        ASSERT_TRUE(panel_input::Click("NextSpeedButton"));
        Step(3);
        EXPECT_EQ(demo->currentSpeed, c.to);
        EXPECT_EQ(demo->scrMedia->playbackSpeed, c.to);
    }
    // The last case left the speed at 0.5, so the button has something to change.
    ASSERT_TRUE(panel_input::Click("NormalSpeedButton"));
    Step(3);
    EXPECT_EQ(demo->scrMedia->playbackSpeed, 1);
}

TEST_F(MediaTestSceneTest, TheMuteToggleMutesThePlayerAndSaysSo) {
    auto* info = GameObject::Find("MuteInfo")->GetComponent<Text>();
    EXPECT_EQ(info->text(), " -> mute :False");
    LogCapture log;
    ASSERT_TRUE(panel_input::Click("MuteToggle"));
    Step(3);
    EXPECT_EQ(info->text(), " -> mute :True");
    // The label alone would show just what the panel believes, so the player's own mute state is
    // read as well.
    EXPECT_TRUE(PromotSystem::PromotVideoPlayer::GetMute(demo->scrMedia.Get()));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "ChangeMuteStateTrue -> "));
}

TEST_F(MediaTestSceneTest, AScanFindsTheVideosDirectlyInTheFolderByExtensionInAnyCase) {
    const std::string folder = dataDir + "/videos";
    std::filesystem::create_directories(folder + "/sub");
    // Upper case must match too. The file named "mp4" has no extension, and sub/d.mp4 lies one
    // folder down, so neither belongs to a scan of the top folder.
    for (const char* name : {"a.mp4", "B.MP4", "c.avi", "notes.txt", "mp4", "sub/d.mp4"}) std::ofstream(folder + "/" + name) << "x";
    struct Case {
        std::string folder;
        std::vector<std::string> formats;
        std::vector<std::string> found;
        std::string shown;  // the folder as it is left
    };
    // The names come sorted by byte, which puts "B.MP4" before "a.mp4". A slash at the end of the
    // folder is dropped, and a folder that does not exist gives an empty list.
    const Case cases[] = {
        {folder, {"mp4"}, {"B.MP4", "a.mp4"}, folder},
        {folder + "/", {"mp4"}, {"B.MP4", "a.mp4"}, folder},
        {folder, {"mp4", "avi"}, {"B.MP4", "a.mp4", "c.avi"}, folder},
        {folder + "/sub", {"mp4"}, {"d.mp4"}, folder + "/sub"},
        {dataDir + "/nowhere/", {"mp4"}, {}, dataDir + "/nowhere"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder);
        // The list starts with an old entry to show that a scan replaces the contents and does not
        // add to them, also when nothing is found. The folder is a copy because the scan rewrites
        // it in place.
        std::vector<std::string> files{"left over"};
        std::string scanned = c.folder;
        MedaiPlayerTestDemo::ScanVideoFiles(files, scanned, c.formats);
        EXPECT_EQ(files, c.found);
        EXPECT_EQ(scanned, c.shown);
    }

    // Through the panel: the buttons show the files, "Null" past them, and the folder its name.
    demo->ScanVideoFile(folder + "/", false);
    EXPECT_EQ(ButtonText(0), "B.MP4");
    EXPECT_EQ(ButtonText(1), "a.mp4");
    EXPECT_EQ(ButtonText(2), "Null");
    EXPECT_EQ(demo->folderInputField->text(), folder);
    LogCapture log;
    // Two files were found, so button 7 has no file behind it. The press is logged with the index
    // and the count, 7/2, and nothing is loaded.
    ASSERT_TRUE(panel_input::Click("FileButton7"));
    Step(3);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "OnPlayVideoButtonClick. error button Index:(7/2): "));
    // Names from the earlier scan must not stay on the buttons, so each of the eight goes back to
    // "Null".
    demo->ScanVideoFile(dataDir + "/nowhere", false);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(ButtonText(i), "Null") << i;
}

TEST_F(MediaTestSceneTest, AFileButtonPlaysItsVideoAndTypedNamesThatAreNotThereLeaveThePanelWorking) {
    demo->ChangeToStreamFolder();
    ASSERT_EQ(demo->videoFiles, std::vector<std::string>{"sample.mp4"});
    ASSERT_TRUE(panel_input::Click("FileButton0"));
    Step(5);
    EXPECT_EQ(demo->currentVideoName, Application::streamingAssetsPath() + "/sample.mp4");
    ASSERT_TRUE(demo->videoPlayer->isPlaying());
    // Kept so that the failed load further down can be shown to leave the playing video in place.
    const std::string playing = demo->scrMedia->url;

    LogCapture log;
    // The typed text goes after what the field already holds, so the folder becomes the streaming
    // folder followed by "/nowhere".
    ASSERT_TRUE(panel_input::Type("FolderInput", "/nowhere"));
    // The Return key is released five frames after the typing is queued; eight steps see it
    // through and leave the panel time to answer.
    Step(8);
    EXPECT_EQ(demo->videoFolder, Application::streamingAssetsPath() + "/nowhere");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "FoldEndEditor: no folder at '" + demo->videoFolder + "'"));
    ASSERT_TRUE(panel_input::Click("ScanButton"));
    Step(3);
    EXPECT_EQ(ButtonText(0), "Null");

    ASSERT_TRUE(panel_input::Type("FileInput", ".missing"));
    Step(8);
    // The name now points to no file. The panel has to find that out before it touches the player,
    // or the running video would be lost.
    ASSERT_TRUE(panel_input::Click("LoadButton"));
    Step(3);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "LoadVideo: no video file at '" + demo->currentVideoName + "'"));
    EXPECT_EQ(demo->scrMedia->url, playing) << "the video playing goes on";
    EXPECT_TRUE(demo->videoPlayer->isPlaying());
}

}  // namespace
