// The ad-layer test scenes played as a developer plays them: clicks and typing go through the input
// timeline at the controls' screen rectangles, against the ad network and analytics stand-ins.

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <sqlite3.h>

#include "engine/core/core.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/prefs/player_prefs.h"
#include "engine/runtime/application.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/rect_transform_utility.h"
#include "promotion/views/promot_offer_wall_list.h"
#include "sdk/analytics/analytics_service.h"
#include "services/ad_layer_fixture.h"
#include "services/message_box.h"
#include "services/rateme_level_handler.h"
#include "tools/ad_panels/ads_test_demo.h"
#include "tools/ad_panels/sdk_bannar_test.h"
#include "tools/ad_panels/sdk_demo_scene.h"

namespace {

using engine::FindObjectOfType;
using engine::LogLevel;
using Lumisk::Widget::DropDownItem;
using sdk::ads::MediationSdk;
using sdk::ads::ShownPanel;

class AdPanelsTest : public ads_testing::AdLayerFixture {
protected:
    void SetUp() override {
        AdLayerFixture::SetUp();
        engine::Log::SetEchoToStderr(false);
        // Starts with no events of its own; the helpers add theirs to the running timeline.
        RestartWithTimeline(R"({"events": []})");
        engine::Application::SetDevelopmentMode(true);
        // The count is static, so a number typed in one test would otherwise show up in the next.
        SDKDemoScene::count = 0;
    }
    // Development mode, the quit request and the input state are global and would leak into later
    // tests. The log echo comes back last, so the base class tears down quietly too.
    void TearDown() override {
        engine::Application::SetDevelopmentMode(false);
        engine::Application::ClearQuit();
        engine::Input::Reset();
        AdLayerFixture::TearDown();
        engine::Log::SetEchoToStderr(true);
    }
    // The facade is made before the scene, so it exists when the scene's components start. A
    // failed assertion in a helper ends the helper and not the test that called it, which is why
    // tests check the objects they look up.
    void Open(const char* scene, bool fill = true) {
        MakeFacade(fill);
        ASSERT_TRUE(engine::SceneManager::LoadSceneNow(scene).IsValid()) << scene;
        Step(3);
    }
    // Corners 0 and 2 lie on a diagonal, so their average is the centre: (0, 0) and (100, 40) give
    // (50, 20). A transform that is not a RectTransform yields a default point.
    static engine::Vector2 Middle(engine::Transform* t) {
        auto* rect = dynamic_cast<engine::RectTransform*>(t);
        if (!rect) return {};
        engine::Vector3 corners[4];
        rect->GetWorldCorners(corners);
        return engine::RectTransformUtility::WorldToScreenPoint(nullptr, (corners[0] + corners[2]) * 0.5f);
    }
    void Press(engine::Transform* t) {
        ASSERT_NE(t, nullptr);
        TapAt(Middle(t));
        Step(3);
    }
    void Press(const std::string& name) {
        engine::GameObject* go = engine::GameObject::Find(name);
        ASSERT_NE(go, nullptr) << "nothing to click named " << name;
        Press(go->transform());
    }
    // Presses the field first to give it the focus. The text joins what the field already shows:
    // "x" typed into a field showing "0" makes "0x". Return then submits it, unless 'enter' is
    // false.
    void Type(const std::string& field, const std::string& typed, bool enter = true) {
        Press(field);
        engine::InputEvent e;
        e.kind = engine::InputEvent::Kind::Text;
        // The current frame has already been run, so events are stamped for the next one.
        e.frame = engine::Time::frameCount() + 1;
        e.text = typed;
        engine::EngineLoop::timeline()->Add(e);
        Step(2);
        if (!enter) return;
        // Down and up get a frame each: from frame 100 the key goes down in 101 and comes up in
        // 102.
        for (bool down : {true, false}) {
            engine::InputEvent key;
            key.kind = engine::InputEvent::Kind::Key;
            key.key = engine::KeyCode::Return;
            key.down = down;
            key.frame = engine::Time::frameCount() + 1;
            engine::EngineLoop::timeline()->Add(key);
            Step();
        }
        Step();
    }
    // Unfolds the drop-down, then clicks its entry of that text once the list has opened.
    void Choose(DropDownItem* drop, const std::string& entry) {
        ASSERT_NE(drop, nullptr);
        Press(drop->selectValue->transform());
        // Entries move while the list unfolds and Press works out its point once, so the tap waits
        // until the tween has ended.
        StepSeconds(DropDownItem::foldTweenTime + 0.1);
        for (auto& e : drop->itemButtons)
            if (e && e->text() == entry) {
                Press(e->transform());
                StepSeconds(DropDownItem::foldTweenTime + 0.1);
                return;
            }
        ADD_FAILURE() << "no entry " << entry;
    }
    // Null when the object is missing and also when it has no drop-down; Choose turns that into a
    // test failure.
    static DropDownItem* Drop(const char* name) {
        engine::GameObject* go = engine::GameObject::Find(name);
        return go ? go->GetComponent<DropDownItem>() : nullptr;
    }
    // The empty string also stands for no open dialog. The dialog button test relies on this for
    // the message that just closes.
    static std::string DialogText() {
        MessageBox* box = MessageBox::Current();
        return box && box->messageText ? box->messageText->text() : "";
    }
    // The condition is checked before each step, so one that already holds costs no frame, and
    // once more after the last. Time is counted in sixtieths: 3 seconds allow about 180 steps.
    template <typename F>
    bool StepUntil(F done, double seconds) {
        for (double t = 0; t < seconds; t += 1.0 / 60) {
            if (done()) return true;
            Step();
        }
        return done();
    }
};

TEST_F(AdPanelsTest, ARewardedVideoPaidByTheNetworkIsNumberedInTheConsole) {
    Open("AdsTest");
    auto* panel = FindObjectOfType<AdsTestDemo>();
    ASSERT_TRUE(panel && panel->console);
    ASSERT_TRUE(StepUntil([] { return MediationSdk::IsRewardedVideoAvailable(); }, 3));
    Press("RewardVideoButton");
    ASSERT_TRUE(StepUntil([] { return MediationSdk::shownPanel() == ShownPanel::RewardedVideo; }, 1));
    StepSeconds(2.5);
    TapAt(CloseButtonOnScreen());
    StepSeconds(0.5);
    const auto& lines = panel->console->messages;
    int completed = 0;
    // A console line carries its own index in 'messages', so the one at index 4 must contain
    // ">4--> OnRewardAdCompleted<". The count makes sure that the reward is reported once, not
    // again when the video closes.
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].find("OnRewardAdCompleted") == std::string::npos) continue;
        ++completed;
        EXPECT_NE(lines[i].find(">" + std::to_string(i) + "--> OnRewardAdCompleted<"), std::string::npos) << lines[i];
    }
    EXPECT_EQ(completed, 1);
    EXPECT_NE(panel->console->textCompoment->text().find("--> OnRewardAdCompleted"), std::string::npos);
}

TEST_F(AdPanelsTest, AFullConsoleScrollsUnderTheWheel) {
    Open("AdsTest");
    auto* panel = FindObjectOfType<AdsTestDemo>();
    ASSERT_TRUE(panel && panel->console && panel->console->scrollbar);
    for (int i = 0; i < 60; ++i) panel->Append("line");
    Step(2);
    engine::Scrollbar* bar = panel->console->scrollbar.Get();
    // The bar's size is the visible share of the content, so less than 0.5 means that the log is
    // over twice as tall as its view.
    EXPECT_LT(bar->size(), 0.5f) << "the log is taller than its view";
    const float top = bar->value();
    engine::Vector2 over = Middle(engine::GameObject::Find("Console")->transform());
    // The wheel acts on whatever lies under the pointer, so the pointer moves over the console one
    // frame before the wheel turns.
    engine::InputEvent move;
    move.kind = engine::InputEvent::Kind::PointerMove;
    move.position = over;
    move.frame = engine::Time::frameCount() + 1;
    engine::EngineLoop::timeline()->Add(move);
    engine::InputEvent wheel;
    wheel.kind = engine::InputEvent::Kind::Scroll;
    wheel.scroll = {0, -3};
    wheel.frame = move.frame + 1;
    engine::EngineLoop::timeline()->Add(wheel);
    StepSeconds(0.5);
    EXPECT_LT(bar->value(), top) << "scrolled towards the latest lines";
}

TEST_F(AdPanelsTest, LoadingAHiddenBannerLoadsItOffScreen) {
    Open("AdsTest");
    ASSERT_TRUE(StepUntil([] { return MediationSdk::bannerOnScreen(); }, 3)) << "the scene's banner comes up";
    // The scene shows a banner by itself. It has to go first, or the later checks could not tell a
    // hidden load from the banner already there.
    Press("DestroyBannerButton");
    StepSeconds(0.2);
    EXPECT_FALSE(MediationSdk::bannerOnScreen());
    Press("LoadHiddenBannerButton");
    EXPECT_TRUE(StepUntil([] { return MediationAdsManagers::bannerLoaded; }, 3));
    // Loaded is not yet proof of hidden: the extra time gives a banner that would wrongly appear
    // the chance to do so.
    StepSeconds(0.3);
    EXPECT_FALSE(MediationSdk::bannerOnScreen());
    Press("ShowBannerButton");
    EXPECT_TRUE(StepUntil([] { return MediationSdk::bannerOnScreen(); }, 1)) << "shown with the last options";
}

TEST_F(AdPanelsTest, EachToggleShowsAndSetsItsSwitch) {
    Open("AdsTest");
    auto* panel = FindObjectOfType<AdsTestDemo>();
    ASSERT_TRUE(panel && panel->manager);
    SDKManager* facade = SDKManager::Instance();
    // The flags are pointers to the live switches, so the loop sees what the toggle changed and
    // not a copy.
    struct Case {
        const char* toggle;
        bool* flag;
    } cases[] = {{"DebugLogToggle", &panel->manager->showDebugLog},
                 {"AutoRefetchToggle", &panel->manager->autoRefetchWhileFetchFail},
                 {"HouseAdToggle", &facade->showHouseAdWhileNoInterstitialAds}};
    for (const Case& c : cases) {
        engine::Toggle* toggle = engine::GameObject::Find(c.toggle)->GetComponent<engine::Toggle>();
        // The starting value is read, not assumed, so the test holds whichever way a switch is set
        // by default. The second press puts it back.
        const bool before = *c.flag;
        EXPECT_EQ(toggle->isOn(), before) << c.toggle << " shows its switch";
        Press(c.toggle);
        EXPECT_EQ(*c.flag, !before) << c.toggle;
        Press(c.toggle);
        EXPECT_EQ(*c.flag, before) << c.toggle;
    }
}

TEST_F(AdPanelsTest, WithPaidBannersOffChoosingNoneTipsAndFallsBackToTheForcedPromotionBanner) {
    Open("AdsTest");
    DropDownItem* options = Drop("OptionDropDown");
    auto* banner = FindObjectOfType<SDKBannerAdComponent>();
    ASSERT_TRUE(options && banner);
    EXPECT_EQ(options->Value(), "None");
    // This first choice is both the contrast, with paid banners still allowed, and the value the
    // drop-down must return to later.
    Choose(options, "ForcePromotBanner");
    EXPECT_EQ(MessageBox::Current(), nullptr) << "no tip while paid banners are allowed";
    EXPECT_EQ(banner->promotBannerOption, SDKBannerAdComponent::PromotBannerOption::ForcePromotBanner);
    // The flag is held as text, so it is switched off with the word "false".
    Hub()->promotFlag.enable_cash_ad_banner = "false";
    Step(2);
    Choose(options, "None");
    EXPECT_EQ(DialogText(), "变现横幅广告已关闭。只允许 使用 强制自宣横幅广告");
    // Choosing None is undone in the drop-down as well as kept from the banner, so the panel shows
    // what the banner really uses.
    EXPECT_EQ(options->Value(), "ForcePromotBanner");
    EXPECT_EQ(banner->promotBannerOption, SDKBannerAdComponent::PromotBannerOption::ForcePromotBanner);
    MessageBox* box = MessageBox::Current();
    ASSERT_TRUE(box && box->okButton);
    Press(box->okButton->transform());
    Step(2);
    EXPECT_EQ(MessageBox::Current(), nullptr) << "OK closes the tip";
}

TEST_F(AdPanelsTest, SizeAndEdgeChoicesReachTheBannerAndANonMemberIsLoggedAndIgnored) {
    Open("AdsTest");
    auto* banner = FindObjectOfType<SDKBannerAdComponent>();
    ASSERT_TRUE(banner);
    Choose(Drop("PositionDropDown"), "TOP");
    EXPECT_EQ(banner->ShowOption.Position, MediationBannerPosition::TOP);
    EXPECT_TRUE(StepUntil([] { return MediationSdk::bannerOnScreen() && MediationSdk::bannerPosition() == sdk::ads::BannerPosition::Top; }, 3));
    Choose(Drop("SizeDropDown"), "SmartBanner");
    EXPECT_EQ(banner->ShowOption.Size, PromotSystem::PromotBannerType::SmartBanner);

    engine::LogCapture log;
    // Setting the value directly gets past the list, which has no such entry to click. Two errors
    // are expected: one for the missing selection and one for the failed conversion to the enum.
    Drop("SizeDropDown")->SetValue("Huge");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "didn't have a selection of Value(Huge)"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "to  EnumType(PromotBannerType)"));
    EXPECT_EQ(banner->ShowOption.Size, PromotSystem::PromotBannerType::SmartBanner) << "the banner keeps its size";
    Choose(Drop("SizeDropDown"), "Banner");
    EXPECT_EQ(banner->ShowOption.Size, PromotSystem::PromotBannerType::Banner) << "the panel goes on";
}

// Keeps the lines of the analytics log that are events, in file order. The match is on the exact
// text, with no space after the colon. A file that cannot be opened gives an empty list.
std::vector<std::string> AnalyticsRecords() {
    std::ifstream in(sdk::analytics::AnalyticsService::LogPath());
    std::vector<std::string> lines;
    for (std::string l; std::getline(in, l);)
        if (l.find("\"kind\":\"event\"") != std::string::npos) lines.push_back(l);
    return lines;
}

TEST_F(AdPanelsTest, TheDemoSendsChangeSceneAtStartAndAnEventOfSpacesSendsNothing) {
    Open("SDKDemo");
    engine::LogCapture log;
    Type("LevelInput", "   ");
    Press("AnalyticsButton");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Error Empty Event Name."));
    StepSeconds(11.5, 0.1);  // the analytics stand-in takes events only after its start-up wait
    const std::vector<std::string> records = AnalyticsRecords();
    // A single record proves both halves of the test: the scene change was sent and the blank
    // event was not. Its value is 0 because SetUp resets the count.
    ASSERT_EQ(records.size(), 1u) << (records.empty() ? "" : records.back());
    EXPECT_NE(records[0].find("\"name\":\"Change_Scene\""), std::string::npos) << records[0];
    EXPECT_NE(records[0].find("\"parameter\":\"Count:\""), std::string::npos) << records[0];
    EXPECT_NE(records[0].find("\"value\":0"), std::string::npos) << records[0];
}

TEST_F(AdPanelsTest, APositionChosenAsGameFailIsRequestedAtFive) {
    Open("SDKDemo");
    DropDownItem* positions = Drop("PositionDropDown");
    ASSERT_TRUE(positions);
    EXPECT_EQ(positions->Value(), "SplashScreen");
    Choose(positions, "GameFail");
    EXPECT_EQ(FindObjectOfType<SDKDemoScene>()->adPosition, PromotSystem::InterstitialAdPosition::GameFail);
    // The press asks at once, so an interstitial has to be ready beforehand or there would be
    // nothing to show.
    ASSERT_TRUE(StepUntil([] { return MediationSdk::IsInterstitialReady(); }, 3));
    engine::LogCapture log;
    Press("ShowAdByPositionButton");
    EXPECT_TRUE(log.Contains("AdPosition:(GameFail:5)"));
    EXPECT_TRUE(StepUntil([] { return MediationSdk::shownPanel() == ShownPanel::Interstitial; }, 1));
    EXPECT_EQ(Counted("GameFail_interstitial popup times {0}"), 1);
}

TEST_F(AdPanelsTest, OnlyTheGameSceneAsksForAnInterstitialWhenItOpens) {
    // The facade is made here and not through Open, so that an interstitial is ready before the
    // scene loads. Otherwise an empty screen might just mean that none had arrived yet.
    MakeFacade(true);
    ASSERT_TRUE(StepUntil([] { return MediationSdk::IsInterstitialReady(); }, 3));
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow("SDKDemo").IsValid());
    StepSeconds(0.5);
    EXPECT_EQ(MediationSdk::shownPanel(), ShownPanel::None);
    Press("GameButton");
    EXPECT_TRUE(StepUntil([] { return testing_support::ActiveScene() == "SDKDemoGame"; }, 2));
    EXPECT_TRUE(StepUntil([] { return MediationSdk::shownPanel() == ShownPanel::Interstitial; }, 1));
}

TEST_F(AdPanelsTest, TheMarkerFollowsTheLastClickInGameTimeAndTheScaleIsShown) {
    Open("SDKDemo");
    auto* panel = FindObjectOfType<SDKDemoScene>();
    ASSERT_TRUE(panel && panel->dot && panel->timeScaleText);
    Press("FreezeButton");  // moves the marker until the release freezes time
    // Taken after the press, since the marker still moves while the button is being clicked.
    const engine::Vector3 start = panel->dot->position();
    StepSeconds(1);
    EXPECT_EQ(panel->timeScaleText->text(), "0");
    EXPECT_EQ((panel->dot->position() - start).Magnitude(), 0) << "frozen time holds the marker";
    // The click's own screen point is the target the marker should head for, so it is noted before
    // the press.
    engine::Vector2 normal = Middle(engine::GameObject::Find("NormalButton")->transform());
    Press("NormalButton");
    const engine::Vector3 before = panel->dot->position();
    StepSeconds(1);
    EXPECT_EQ(panel->timeScaleText->text(), "1");
    const engine::Vector3 moved = panel->dot->position() - before;
    // One second at scale 1 should cover 'speed' units; the tolerance leaves room for a frame more
    // or less.
    EXPECT_NEAR(moved.Magnitude(), panel->speed, 1.5f) << "speed units per second of game time";
    // The target takes the marker's own z, so depth plays no part in the direction.
    const engine::Vector3 toClick = engine::Vector3(normal.x, normal.y, before.z) - before;
    // The dot product of two vectors is the product of their lengths times the cosine of the angle
    // between them. Above 0.99 the marker's path is within about 8 degrees of the line to the
    // click.
    EXPECT_GT(moved.x * toClick.x + moved.y * toClick.y, 0.99f * moved.Magnitude() * toClick.Magnitude()) << "towards the click";
}

// The component sits on a bare object with its default fields, and no scene is loaded by the test.
// As in the game scene test, the interstitial is ready first, so the request can be met at once.
TEST_F(AdPanelsTest, APanelWithoutAGameSceneNameAsksForAnInterstitialWherever) {
    MakeFacade(true);
    ASSERT_TRUE(StepUntil([] { return MediationSdk::IsInterstitialReady(); }, 3));
    engine::GameObject::Create("Panel")->AddComponent<SDKDemoScene>();  // every name holds the empty one
    EXPECT_TRUE(StepUntil([] { return MediationSdk::shownPanel() == ShownPanel::Interstitial; }, 1));
}

TEST_F(AdPanelsTest, ATypedCountThatIsNoWholeNumberIsLoggedAndKept) {
    Open("SDKDemo");
    engine::LogCapture log;
    Type("CountInput", "x");  // after the shown "0"
    EXPECT_TRUE(log.Contains(LogLevel::Error, "'0x' is not a whole number; the count stays 0"));
    EXPECT_EQ(SDKDemoScene::count, 0);
    Type("CountInput", "");  // the field still edits
    engine::InputField* field = engine::GameObject::Find("CountInput")->GetComponent<engine::InputField>();
    // Typing adds to the field's text, so it is emptied first; otherwise "41" would follow the
    // leftover characters and not parse as 41.
    field->SetText("");
    Type("CountInput", "41");
    EXPECT_EQ(SDKDemoScene::count, 41);
    // The count is static and outlives the scene, so the newly loaded field shows 41 again.
    Press("ReloadButton");  // the active scene again, by its name
    Step(3);
    EXPECT_EQ(testing_support::ActiveScene(), "SDKDemo");
    EXPECT_EQ(engine::GameObject::Find("CountInput")->GetComponent<engine::InputField>()->text(), "41");
}

TEST_F(AdPanelsTest, CompletingATypedLevelRecordsItAndEndsInTheWinMenuStep) {
    Open("SDKDemo");
    engine::LogCapture log;
    Type("LevelInput", "7");
    Press("CompleteButton");
    EXPECT_TRUE(StepUntil([&] { return log.Contains("Show Winmenu Buttons"); }, 3));
    // Checks just that the stored text holds a 7, not its whole format.
    EXPECT_NE(engine::PlayerPrefs::GetString(RatemeLevelHandler::nowLevelPrefsKey, "").find('7'), std::string::npos);
}

// Rows of every table in the preferences file, so no key can hide in a table the test does not name.
sqlite3_int64 StoredRows(const std::string& path) {
    sqlite3* db = nullptr;
    // Read-only, so that a missing file is an error and is not created empty. SQLite can hand back
    // a connection even when opening fails, so it is closed in that case too. The -1 cannot be
    // mistaken for an empty file.
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return -1;
    }
    std::vector<std::string> tables;
    sqlite3_stmt* list = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT name FROM sqlite_master WHERE type='table'", -1, &list, nullptr) == SQLITE_OK)
        while (sqlite3_step(list) == SQLITE_ROW) tables.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(list, 0)));
    sqlite3_finalize(list);
    sqlite3_int64 rows = 0;
    for (const std::string& table : tables) {
        sqlite3_stmt* count = nullptr;
        // A table name cannot be bound as a parameter, so it is put into the statement in quotes.
        if (sqlite3_prepare_v2(db, ("SELECT count(*) FROM \"" + table + "\"").c_str(), -1, &count, nullptr) == SQLITE_OK &&
            sqlite3_step(count) == SQLITE_ROW)
            rows += sqlite3_column_int64(count, 0);
        // Each statement is finalized before the connection closes; sqlite3_close refuses while
        // one is still open.
        sqlite3_finalize(count);
    }
    sqlite3_close(db);
    return rows;
}

TEST_F(AdPanelsTest, DeletingThePreferencesEmptiesTheFileAsksAndYesQuits) {
    Open("SDKDemo");
    for (const char* key : {"Level1haswin", "TotalCoins", "RatemeHasRated", SDKManager::kBannerKey, "Cover display times {0}"})
        engine::PlayerPrefs::SetInt(key, 3);
    engine::PlayerPrefs::Save();
    // Without rows in the file beforehand, the zero below would prove nothing. Save is what puts
    // them there.
    ASSERT_GT(StoredRows(engine::PlayerPrefs::Path()), 0);
    Press("DeletePrefsButton");
    // Read while the dialog is still open: the deletion does not wait for the answer, which
    // decides just about quitting.
    EXPECT_EQ(StoredRows(engine::PlayerPrefs::Path()), 0);
    EXPECT_EQ(DialogText(), "Has Delete all playerprefs data. quit to restart now");
    MessageBox* box = MessageBox::Current();
    ASSERT_TRUE(box && box->yesButton && box->noButton);
    EXPECT_EQ(box->yesButtonText->text(), "Yes");
    EXPECT_EQ(box->noButtonText->text(), "No");
    EXPECT_FALSE(engine::Application::quitRequested());
    Press(box->yesButton->transform());
    EXPECT_TRUE(engine::Application::quitRequested());
}

TEST_F(AdPanelsTest, TheDialogButtonsGiveTheirTexts) {
    Open("SDKDemo");
    enum class Answer { Ok, Yes, No, Cancel };
    // One row is one click path: the panel's button, the question it must ask, the answer to click
    // and the text of the dialog that follows. A button with several answers has a row for each.
    struct Case {
        const char* button;
        const char* question;
        Answer answer;
        const char* shown;
    } cases[] = {{"TipButton", "this is a tip!", Answer::Ok, "You click Ok"},
                 {"YesNoButton", "Do you want to have a test!", Answer::Yes, "You click Yes"},
                 {"YesNoButton", "Do you want to have a test!", Answer::No, "You click No"},
                 {"OptionButton", "Which one would you choose?", Answer::Yes, "You choose Die"},
                 {"OptionButton", "Which one would you choose?", Answer::No, "You choose Live"},
                 {"OptionButton", "Which one would you choose?", Answer::Cancel, "You just give up!"},
                 {"MessageButton", "Just a message", Answer::Ok, ""}};  // no action: the dialog just closes
    for (const Case& c : cases) {
        Press(c.button);
        Step(2);
        EXPECT_EQ(DialogText(), c.question) << c.button;
        MessageBox* box = MessageBox::Current();
        ASSERT_TRUE(box) << c.button;
        engine::Button* answer = c.answer == Answer::Ok    ? box->okButton.Get()
                                 : c.answer == Answer::Yes ? box->yesButton.Get()
                                 : c.answer == Answer::No  ? box->noButton.Get()
                                                           : box->cancelButton.Get();
        ASSERT_TRUE(answer) << c.button;
        Press(answer->transform());
        Step(2);
        EXPECT_EQ(DialogText(), c.shown) << c.button;
        // The answer opens a second dialog in most rows. It is closed here so that the next row
        // starts from the bare panel.
        MessageBox::CloseCurrent();
        Step(2);
    }
}

TEST_F(AdPanelsTest, TheOfferWallRewardShowsItsTip) {
    Open("SDKDemo");
    // The reward event is raised directly, so the tip is tested without opening an offer wall.
    PromotSystem::PromotOfferWallList::OnOfferWallReward.Invoke(30);
    Step(2);
    EXPECT_EQ(DialogText(), "Offer Wall Reward (30)");
    EXPECT_EQ(MessageBox::Current()->okButtonText->text(), "OK");
}

}  // namespace
