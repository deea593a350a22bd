// The rate-me prompt after completed levels, its dialog and the rating panel.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/core/core.h"
#include "engine/core/log.h"
#include "engine/prefs/player_prefs.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene_manager.h"
#include "engine/core/paths.h"
#include "sdk/analytics/analytics_service.h"
#include "services/message_box.h"
#include "services/rateme_level_handler.h"
#include "services/sdk_manager.h"
#include "services/star_handler.h"
#include "support/engine_fixture.h"

namespace {

class RatemeTest : public testing_support::EngineFixture {
protected:
    // Completes a level; true when it prompted. A prompt is answered "No" (closing it) so that
    // the next level starts from a closed dialog.
    bool Complete(const std::string& id) {
        // Reset for each level, so the checks below count the calls made for this level alone.
        closed = 0;
        // The callback runs either at once, when there is no prompt, or after the answer. The win
        // panel relies on it running exactly once in both cases.
        RatemeLevelHandler::GetInstance()->CompleteLevel(id, [this] { ++closed; });
        MessageBox* box = MessageBox::Current();
        if (!box) {
            EXPECT_EQ(closed, 1) << "no prompt: the callback runs at once";
            return false;
        }
        EXPECT_EQ(closed, 0) << "the callback waits for the answer";
        box->OnButtonClick(box->noButton.Get());
        EXPECT_EQ(closed, 1);
        Step();  // the dialog goes at the end of the frame
        EXPECT_EQ(MessageBox::Current(), nullptr);
        return true;
    }
    // A new start: the handler made again from its template, the preferences kept.
    void Restart() {
        // Destroyed immediately rather than at the end of the frame, because GetInstance() below
        // would otherwise find the old handler and make no new one.
        if (RatemeLevelHandler* old = RatemeLevelHandler::UnSafeInstance()) engine::DestroyImmediate(old->gameObject());
        ASSERT_EQ(RatemeLevelHandler::UnSafeInstance(), nullptr);
        RatemeLevelHandler::GetInstance();
    }
    int closed = 0;
};

TEST_F(RatemeTest, AFreshInstallPromptsAfterTheThirdAndSixthLevelsNotTheNinth) {
    std::vector<int> prompted;
    // A prompt needs three new levels since the last one and fewer than two prompts in this run.
    // Level 3 has 3 - 0 new ones and level 6 has 6 - 3. Level 9 has three again, but the two
    // prompts are used up.
    for (int level = 1; level <= 9; ++level)
        if (Complete(std::to_string(level))) prompted.push_back(level);
    EXPECT_EQ(prompted, (std::vector<int>{3, 6}));
    // Counts the prompts of this run, not of the whole installation.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Rateme_nowShowRateme", 0), 2);
    EXPECT_EQ(engine::PlayerPrefs::GetString("Rateme_nowLevel", ""), "1,2,3,4,5,6,7,8,9");
    // The list as it stood at the last prompt. The difference between its length and that of the
    // current list gives the new levels, so it stays at six while the other grows to nine.
    EXPECT_EQ(engine::PlayerPrefs::GetString("Rateme_preLevel", ""), "1,2,3,4,5,6");

    // The limit is per run: the next start may prompt at once, for a new level or a replayed one.
    Restart();
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Rateme_nowShowRateme", 0), 0);
    // Nine levels against a baseline of six leave three new ones, so the prompt is already due
    // when the handler starts.
    EXPECT_TRUE(RatemeLevelHandler::GetInstance()->canShowDialgoNow);
    EXPECT_TRUE(Complete("4")) << "a replayed level";
    // The prompt after level 4 moved the baseline to nine, so level 10 is just one new level.
    // Level 11 after the restart makes two, still short of three.
    EXPECT_FALSE(Complete("10"));
    Restart();
    EXPECT_FALSE(Complete("11")) << "only two new levels since the last prompt";
}

TEST_F(RatemeTest, ARepeatedIdCountsOnce) {
    engine::LogCapture log;
    EXPECT_FALSE(Complete("1"));
    EXPECT_FALSE(Complete("2"));
    // A known id is logged and not added, so the count stays at two and the prompt waits for the
    // next different level.
    EXPECT_FALSE(Complete("2"));
    EXPECT_EQ(RatemeLevelHandler::PlayedLevelCount(), 2);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, " Already have target ID : 2"));
    EXPECT_TRUE(Complete("3"));
}

TEST_F(RatemeTest, NeverOrAnyStarEndsThePromptsForGoodAndAStarOpensTheStorePage) {
    // "maybe" comes last on purpose: the preferences are cleared at the start of each turn, so the
    // tap count checked after the loop is the one from that turn.
    for (const char* answer : {"never", "star", "maybe"}) {
        SCOPED_TRACE(answer);
        // Cleared before Restart(), so that the new handler starts without the levels and the
        // answer of the turn before.
        engine::PlayerPrefs::DeleteAll();
        RatemeLevelHandler::ResetPlayerPrefs();
        Restart();
        engine::LogCapture log;
        for (const char* id : {"1", "2"}) Complete(id);
        closed = 0;
        RatemeLevelHandler::GetInstance()->CompleteLevel("3", [this] { ++closed; });
        MessageBox* box = MessageBox::Current();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->messageText->text(), "Are you enjoying Police Chase ?");
        box->OnButtonClick(box->yesButton.Get());
        // Yes only swaps the question for the star panel. The callback keeps waiting until a
        // choice is made there.
        EXPECT_FALSE(box->messageBoxRoot->activeSelf());
        ASSERT_TRUE(box->starRoot->activeSelf());
        EXPECT_EQ(box->rateText->text(), "Show your love by giving Police Chase 5 stars! Or tell us what do you think.");
        EXPECT_EQ(closed, 0);
        auto* stars = box->starRoot->GetComponent<StarHandler>();
        ASSERT_NE(stars, nullptr);
        if (std::string(answer) == "never") stars->NeverClicked();
        else if (std::string(answer) == "star") stars->StarClicked();
        else stars->MaybeClicked();
        EXPECT_EQ(closed, 1);
        Step();
        EXPECT_EQ(MessageBox::Current(), nullptr);
        // The opened page is recognised by the line the device writes to the log, and only the
        // star may cause it.
        const bool opened = log.Contains(engine::LogLevel::Info,
                                         "Device: opening https://play.google.com/store/apps/details?id=com.lumisk.policechase");
        EXPECT_EQ(opened, std::string(answer) == "star");
        const bool disabled = std::string(answer) != "maybe";
        EXPECT_EQ(SDKManager::Instance()->IsRatemeDisabled(), disabled);
        // A new run, so that the limit of prompts per run cannot be what keeps the prompt away in
        // the next check.
        Restart();
        // "Maybe later" only moves the baseline: three more levels prompt again.
        for (const char* id : {"4", "5", "6"}) EXPECT_EQ(Complete(id), !disabled && std::string(id) == "6") << id;
    }
    EXPECT_EQ(engine::PlayerPrefs::GetInt("rating maybelater tap times {0}", 0), 1);
}

TEST_F(RatemeTest, WithThePromptAfterTheNextSceneTheCallbackRunsAtOnceAndTheSceneLoadPrompts) {
    RatemeLevelHandler* handler = RatemeLevelHandler::GetInstance();
    // With this off, a due prompt is held for the next scene load. The callback then has nothing
    // to wait for, and Complete() returns false for the third level too.
    handler->onlyShowDiaglogAfterGameCompleteMenu = false;
    for (const char* id : {"1", "2", "3"}) EXPECT_FALSE(Complete(id));
    // Marks the prompt as due. The scene load uses it up, as the check further down shows, so one
    // due prompt is shown once.
    EXPECT_TRUE(handler->canShowDialgoNow);
    ASSERT_TRUE(engine::SceneManager::LoadScene("LevelSelect"));
    // The load is carried out by the frames that follow, not by the call itself.
    Step(2);
    MessageBox* box = MessageBox::Current();
    ASSERT_NE(box, nullptr) << "the loaded scene shows the prompt";
    EXPECT_TRUE(handler->sceneChangeFlagWhileDelay);
    EXPECT_FALSE(handler->canShowDialgoNow);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Rateme_nowShowRateme", 0), 1);
}

TEST_F(RatemeTest, TheOneStepPromptClosesOnEitherAnswerAndYesOpensTheRatePage) {
    RatemeLevelHandler* handler = RatemeLevelHandler::GetInstance();
    // Turns off the star panel: the question stands alone, and its answer closes the dialog and
    // runs the callback directly.
    handler->hasTwoLevel = false;
    for (const char* id : {"1", "2"}) Complete(id);
    engine::LogCapture log;
    closed = 0;
    handler->CompleteLevel("3", [this] { ++closed; });
    MessageBox* box = MessageBox::Current();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->messageText->text(), "Would you like to rate us?");
    box->OnButtonClick(box->yesButton.Get());
    EXPECT_EQ(closed, 1);
    // Opening the rate page from here counts as rated, so no more prompts follow.
    EXPECT_TRUE(SDKManager::Instance()->IsRatemeDisabled());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Device: opening https://play.google.com/store/apps/details"));
    Step();
    EXPECT_EQ(MessageBox::Current(), nullptr) << "closed after its action";
}

TEST_F(RatemeTest, TheRatingPanelsCountsReachTheAnalyticsLog) {
    SDKManager::Instance();
    // Opens the prompt directly, without completing levels first.
    RatemeLevelHandler::GetInstance()->ShowRatemeDialog();
    MessageBox* box = MessageBox::Current();
    ASSERT_NE(box, nullptr);
    box->OnButtonClick(box->yesButton.Get());
    box->starRoot->GetComponent<StarHandler>()->StarClicked();
    // Steps up to second 11.2 whatever time has already passed: at 0.2 it runs 11 more seconds.
    // Events from the early seconds are in the log by then.
    StepSeconds(11.2 - engine::Time::realtimeSinceStartup());
    std::ifstream in(sdk::analytics::AnalyticsService::LogPath());
    std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Looks for the text as written, with the count in the name. On a failure the first 300
    // characters of the log are shown.
    EXPECT_NE(all.find("\"name\":\"rating_display_times_1\""), std::string::npos) << all.substr(0, 300);
    EXPECT_NE(all.find("\"name\":\"rating_ok_tap_times_1\""), std::string::npos);
}

TEST(RatemeTexts, StoredListsReadBackAsWritten) {
    struct Case {
        const char* text;
        std::vector<std::string> list;
    };
    for (const Case& c : std::vector<Case>{{"", {}}, {"1", {"1"}}, {"1,2", {"1", "2"}}, {",1", {"1"}}}) {
        // The old entry has to disappear, as reading replaces the list instead of adding to it.
        std::vector<std::string> list{"stale"};
        RatemeLevelHandler::String2List(list, c.text);
        EXPECT_EQ(list, c.list) << c.text;
    }
    EXPECT_EQ(RatemeLevelHandler::List2String({}), "");
    EXPECT_EQ(RatemeLevelHandler::List2String({"1", "2"}), "1,2");
    // Unlike String2List, which drops the empty part of ",1", String2Array keeps it. An id list
    // read with the wrong one would count one level too many.
    EXPECT_EQ(RatemeLevelHandler::String2Array(",1"), (std::vector<std::string>{"", "1"}));
}

class MessageBoxTest : public testing_support::EngineFixture {};

TEST_F(MessageBoxTest, ATipShowsOnlyOkAndOptionsShowYesNoAndCancelEachRunningItsOwnAction) {
    std::string ran;
    ASSERT_TRUE(MessageBox::ShowTip("Saved", "OK", [&] { ran += "ok "; }));
    MessageBox* box = MessageBox::Current();
    ASSERT_NE(box, nullptr);
    // Writes the four buttons as digits in the order ok, yes, no, cancel, so "1000" means that ok
    // alone is visible.
    auto shown = [box] {
        std::string s;
        for (auto* b : {&box->okButton, &box->yesButton, &box->noButton, &box->cancelButton})
            s += (*b)->gameObject()->activeSelf() ? "1" : "0";
        return s;
    };
    EXPECT_EQ(shown(), "1000");
    EXPECT_EQ(box->okButtonText->text(), "OK");
    EXPECT_EQ(box->messageText->text(), "Saved");

    // No Step has run since the tip, and the same dialog is filled again. Its old ok action has to
    // be cleared, or it would run for a question it does not belong to.
    ASSERT_TRUE(MessageBox::ShowOptions("Pick", "A", [&] { ran += "a "; }, "B", [&] { ran += "b "; }, [&] { ran += "cancel "; }));
    EXPECT_EQ(MessageBox::Current(), box) << "the open dialog is reused";
    EXPECT_EQ(shown(), "0111");
    EXPECT_EQ(box->yesButtonText->text(), "A");
    EXPECT_EQ(box->noButtonText->text(), "B");
    // Clicks the hidden ok as well. Its action from the tip would have added "ok " to the text.
    for (auto* b : {&box->okButton, &box->yesButton, &box->noButton, &box->cancelButton}) box->OnButtonClick(b->Get());
    EXPECT_EQ(ran, "a b cancel ") << "the hidden ok has no action left";

    ASSERT_TRUE(MessageBox::ShowYesNoDialog("Sure?", "Yes", nullptr, "No", nullptr));
    EXPECT_EQ(shown(), "0110");
    // Yes without an action, and a click from no button at all, both have to pass without a crash
    // or any effect.
    box->OnButtonClick(box->yesButton.Get());  // no action: nothing
    box->OnButtonClick(nullptr);
    EXPECT_EQ(ran, "a b cancel ");
    EXPECT_EQ(MessageBox::Current(), box) << "an action does not close the dialog by itself";

    // The template's ok also closes the dialog after its action.
    MessageBox::ShowTip("Done", "OK", [&] { ran += "ok"; });
    // The button has two lists of calls, and a real click would run both. The text grows by a
    // single "ok", so the action is not run twice.
    box->okButton->onClickCalls.Invoke();
    box->okButton->onClick().Invoke();
    EXPECT_EQ(ran, "a b cancel ok");
    Step();
    EXPECT_EQ(MessageBox::Current(), nullptr);
}

TEST_F(MessageBoxTest, WithoutTemplatesTheHandlerIsBareAndAPromptThatCannotBeShownClosesAtOnce) {
    // An assets folder that holds just project.json: the engine can read its project, but there is
    // no template to find.
    std::filesystem::path assets = std::filesystem::path(dataDir) / "assets";
    std::filesystem::create_directories(assets / "resources");
    std::filesystem::copy(std::filesystem::path(PROJECT_SOURCE_ASSETS) / "project.json", assets / "project.json");
    engine::Paths::SetAssetsDir(assets.string());
    // Without this, templates loaded earlier could still come from the cache and hide that they
    // are gone.
    engine::Resources::ClearCache();
    engine::LogCapture log;
    RatemeLevelHandler* handler = RatemeLevelHandler::GetInstance();
    ASSERT_NE(handler, nullptr);
    // With no template to set it, the handler falls back on the interval in its code, which is
    // also three.
    EXPECT_EQ(handler->showRatemeLevelInterval, 3);
    EXPECT_EQ(handler->gameObject()->name(), "RatemeLevelHandler");
    int closed = 0;
    // The third level is the one that would prompt. Since the dialog cannot be made, its callback
    // runs at once like those of the first two.
    for (const char* id : {"1", "2", "3"}) handler->CompleteLevel(id, [&] { ++closed; });
    EXPECT_EQ(closed, 3) << "the win panel never waits for a dialog that is not there";
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no template \"MessageBox\""));
    EXPECT_FALSE(MessageBox::ShowTip("x", "OK", nullptr));
    // The assets folder is a setting shared by the whole process, so it is put back for the tests
    // that follow.
    engine::Paths::SetAssetsDir(PROJECT_SOURCE_ASSETS);
}

}  // namespace
