/*
 * Feeds level results to a win panel and checks both what ShowInfo does at once and what follows
 * over the next seconds. Saved flags, coins and summary texts are read straight after the call;
 * typed lines, stars, sounds, the stamp and the buttons are read as time runs. Build has to come
 * before Win, which writes the result into the level and calls ShowInfo. Run then advances in
 * short frames, and Listen notes the first sight of each sound or stage with its time, so a test
 * can compare a whole timeline.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "app/main_store.h"
#include "engine/audio/audio_controller.h"
#include "engine/prefs/player_prefs.h"
#include "engine/sprites/sprite_2d.h"
#include "engine/sprites/text_mesh.h"
#include "game/results/win_menu.h"
#include "game/support/level_scene.h"
#include "support/engine_fixture.h"
#include "ui/tween_scale2.h"
#include "ui/ui_scale_tween.h"
#include "ui/widget_tween.h"

namespace {

using engine::PlayerPrefs;
using engine::Vector3;

constexpr Vector3 kFull{1, 1, 1};
constexpr Vector3 kNone{0, 0, 0};
// A row that has something to pay waits with zero width until the stamp grows it, while an unpaid
// row is kNone on all axes.
constexpr Vector3 kRowBeforeStamp{0, 1, 1};
// A scale other than 1 shows that a star returns to its own size after the pulse and is not simply
// reset to 1.
constexpr Vector3 kStarScale{0.8f, 0.8f, 0.8f};
const engine::Color kRed{1, 0, 0, 1};
const engine::Color kGrey{0.3f, 0.3f, 0.3f, 1};
// The padding is part of the expected text, because lines are compared character by character.
const std::string kTimeHead = "TIME:" + std::string(20, ' ');
const std::string kAccidentHead = "ACCIDENT:" + std::string(12, ' ');
const std::string kDamageHead = "DAMAGE:" + std::string(15, ' ');

// One level's result: the police car loses MaxHP 100, so 'lostHp' is also the damage in percent.
struct Result {
    float seconds;
    int accidents;
    float lostHp;
};
constexpr Result kFirstWin{42, 3, 25};  // well inside the default limits 100 s, 20 and 0.7

// A chase level with a fully wired win panel, the two alternative placements and sounds that
// last long enough to be seen. Every sound and stage is recorded with its time since ShowInfo.
class WinMenuTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::Log::SetEchoToStderr(false);  // the level looks for templates these scenes lack
    }
    void TearDown() override {
        // The echo switch is static and would outlast this test, so it is turned on again here.
        engine::Log::SetEchoToStderr(true);
        EngineFixture::TearDown();
    }

    static engine::TextMesh* Text(const std::string& name, engine::Transform* parent = nullptr) {
        auto* go = engine::GameObject::Create(name);
        if (parent) go->transform()->SetParent(parent, false);
        return go->AddComponent<engine::TextMesh>();
    }

    // Builds the scene and panel, runs one frame so that the components start, and only then sets
    // the level number and notes the coins. Preferences a test wants to exist beforehand are
    // written after this and before Win.
    void Build(int level) {
        s = game_testing::LevelScene::Make();
        auto* controller = engine::GameObject::Create("AudioController")->AddComponent<engine::AudioController>();
        for (const char* sound : {"wintext", "start1", "start2", "start3"})
            controller->sounds.push_back({sound, "music", 1});

        menu = engine::GameObject::Create("WinPanel")->AddComponent<WinMenu>();
        for (int i = 0; i < 3; ++i) {
            menu->levelinfotxt[i] = Text("Line" + std::to_string(i + 1));
            auto* star = engine::GameObject::Create("Star" + std::to_string(i + 1));
            menu->stars[i] = star->AddComponent<engine::Sprite2D>();
            menu->stars[i]->SetScale(kStarScale);
        }
        moneyRow = engine::GameObject::Create("MoneyRow")->transform();
        menu->rewardtxt = Text("Money", moneyRow);
        menu->starBonusParent = engine::GameObject::Create("StarBonusRow")->transform();
        menu->starGradeCounttxt = Text("StarCount", menu->starBonusParent.Get());
        menu->starGradeRatiotxt = Text("StarRatio", menu->starBonusParent.Get());
        menu->starGradeTotalBonustxt = Text("StarBonus", menu->starBonusParent.Get());
        menu->totalBouns = Text("Total");
        menu->hit = engine::GameObject::Create("Stamp")->transform();
        for (const char* name : {"NextButton", "AgainButton"}) {
            auto* button = engine::GameObject::Create(name)->AddComponent<TweenScale2>();
            // The buttons must not open by themselves; the timeline test expects them at zero
            // scale until the panel plays them.
            button->autoPlay = false;
            menu->rateOverObj.push_back(button);
        }
        auto* offer = engine::GameObject::Create("WatchAdOffer")->AddComponent<Lumisk::Widget::UITween>();
        offer->tweenType = Lumisk::Widget::UITweenType::uiScale;
        offer->showStartScale = kNone;
        offer->showTargetScale = kFull;
        offer->showTime = 0.3f;
        menu->watchAdRewardTween = offer;
        // Neither placement is assigned to the menu. The pointers are kept so that tests can see
        // whether they are shown.
        noMoneyPlacement = game_testing::MakePanel("WinPosition1");
        noBonusPlacement = game_testing::MakePanel("WinPosition2");
        Step();
        // The level number selects the saved keys: level 3 writes "Level3haswin" and unlocks
        // "Level4".
        Main::Sington()->nowLevel = level;
        coinsBefore = Main::Sington()->coins;
    }

    // Each case of a table in an empty engine with empty preferences.
    void Restart() {
        // An empty event list restarts the engine without scripted input. The recorder fields are
        // cleared with it, or a stage noted in one case would not be noted in the next.
        RestartWithTimeline(R"({"events": []})");
        events.clear();
        heard_.clear();
        line2_ = line3_ = stamp_ = rateOver_ = false;
    }

    void Win(Result r) {
        s.level->gametime = r.seconds;
        s.level->hircarTims = r.accidents;
        s.police->MaxHP = 100;
        // With MaxHP 100, losing 25 leaves 75 HP, which the panel shows as 0.25.
        s.police->HP = 100 - r.lostHp;
        // The clock is zeroed before ShowInfo, and Listen runs right after it, so the first sound
        // is recorded at time 0 and not one frame late.
        clock = 0;
        menu->ShowInfo();
        Listen();
    }

    // Polls the scene for sounds and stages not yet recorded. Within one call sounds are added
    // before stages, which fixes the order of events that share a time.
    void Listen() {
        for (engine::AudioObject* sound : engine::FindObjectsOfType<engine::AudioObject>()) {
            bool known = false;
            for (const auto& old : heard_)
                if (old.Get() == sound) known = true;
            // Sounds are told apart by object and not by id, so "wintext" played three times gives
            // three events.
            if (known) continue;
            heard_.emplace_back(sound);
            events.emplace_back(clock, sound->audioID());
        }
        // A single space counts as blank, just like an empty text, so the stage starts with the
        // first visible text.
        Note(menu->levelinfotxt[1]->text() != " " && menu->levelinfotxt[1]->text() != "", "line 2", line2_);
        Note(menu->levelinfotxt[2]->text() != " " && menu->levelinfotxt[2]->text() != "", "line 3", line3_);
        // The stamp ends at scale 1, so only its enlarged appearance passes 1.5.
        Note(menu->hit->localScale().x > 1.5f, "stamp", stamp_);
        Note(log.Contains(engine::LogLevel::Info, "rateOver"), "rate-me over", rateOver_);
    }

    void Run(double seconds) {
        // Frames of about 8 ms keep the polling error far below the 0.05 s allowed for event
        // times.
        const double dt = 1.0 / 120.0;
        // The small margin stops rounding in the summed t from adding a frame: 3 s should be 360
        // frames, not 361.
        for (double t = 0; t < seconds - 1e-9; t += dt) {
            Step(1, dt);
            clock += dt;
            Listen();
        }
    }

    // Keeps the panel's sounds in the order they were heard and drops the stage notes that share
    // the list.
    std::vector<std::string> Sounds() const {
        std::vector<std::string> names;
        for (const auto& [at, name] : events)
            if (name.rfind("start", 0) == 0 || name == "wintext") names.push_back(name);
        return names;
    }

    std::string Line(int i) const { return menu->levelinfotxt[i]->text(); }
    // Counts only what was paid since Build, whatever balance the store had.
    int Coins() const { return Main::Sington()->coins - coinsBefore; }

    game_testing::LevelScene s;
    WinMenu* menu = nullptr;
    engine::Transform* moneyRow = nullptr;
    UIScaleTween* noMoneyPlacement = nullptr;
    UIScaleTween* noBonusPlacement = nullptr;
    int coinsBefore = 0;
    double clock = 0;
    std::vector<std::pair<double, std::string>> events;
    engine::LogCapture log;

private:
    // The flag latches, because conditions such as a typed line stay true for many frames and must
    // give one event.
    void Note(bool happened, const char* what, bool& noted) {
        if (!happened || noted) return;
        noted = true;
        events.emplace_back(clock, what);
    }
    std::vector<engine::Handle<engine::AudioObject>> heard_;
    bool line2_ = false, line3_ = false, stamp_ = false, rateOver_ = false;
};

TEST_F(WinMenuTest, FirstWinOfLevelThreeRecordsAndPaysEverything) {
    Build(3);
    Win(kFirstWin);

    EXPECT_EQ(PlayerPrefs::GetInt("Level4"), 1) << "the next level is unlocked";
    EXPECT_EQ(PlayerPrefs::GetInt("Level3haswin"), 1);
    for (const char* key : {"Level3Star1", "Level3Star2", "Level3Star3"}) EXPECT_EQ(PlayerPrefs::GetInt(key), 1) << key;
    EXPECT_FALSE(PlayerPrefs::HasKey("Level3")) << "its own unlock is not the win's to write";

    EXPECT_EQ(menu->rewardtxt->text(), "+1000");
    EXPECT_EQ(moneyRow->localScale(), kRowBeforeStamp);
    EXPECT_EQ(menu->starGradeCounttxt->text(), "x3");
    EXPECT_EQ(menu->starGradeRatiotxt->text(), "x15000");
    EXPECT_EQ(menu->starGradeTotalBonustxt->text(), "+45000");
    EXPECT_EQ(menu->starBonusParent->localScale(), kRowBeforeStamp);
    // Three stars at 15000 make 45000, and the first win adds 1000.
    EXPECT_EQ(menu->totalBouns->text(), "46000");
    EXPECT_EQ(Coins(), 46000) << "paid before the lines are typed";
    EXPECT_TRUE(noMoneyPlacement->isTweening) << "hidden again: a hide tween runs";
    // The hide tween is still running, yet the scale is already zero, so the placement cannot
    // flash up in the first frame.
    EXPECT_EQ(noMoneyPlacement->transform()->localScale(), kNone);
    EXPECT_EQ(noBonusPlacement->transform()->localScale(), kNone);

    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(menu->levelinfotxt[i]->color(), engine::Color::White()) << "line " << i + 1 << " keeps its colour";
        EXPECT_EQ(menu->stars[i]->color(), kGrey) << "star " << i + 1 << " waits for its line";
    }

    // Three seconds cover the third star at 2.4 s and stop before the stamp at 3.4 s.
    Run(3);
    EXPECT_EQ(Line(0), kTimeHead + "42s/100s");
    EXPECT_EQ(Line(1), kAccidentHead + "3/20");
    EXPECT_EQ(Line(2), kDamageHead + "0.25/0.70");
    EXPECT_EQ(menu->info, Line(2)) << "the last typed line";
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(menu->stars[i]->color(), engine::Color::White());
        EXPECT_EQ(menu->stars[i]->scale(), kStarScale) << "back from its pulse";
    }
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"wintext", "wintext", "start1", "wintext", "start2", "start3"}));
}

// A crash right after the win must not lose it: the store's main file alone, without the
// journal beside it, already holds the win.
TEST_F(WinMenuTest, TheWinIsOnDiskAsSoonAsItIsRecorded) {
    Build(3);
    Win(kFirstWin);
    const int coins = Main::Sington()->coins;

    namespace fs = std::filesystem;
    const fs::path copy = fs::path(dataDir) / "after-crash";
    fs::create_directories(copy);
    fs::copy_file(PlayerPrefs::Path(), copy / "prefs.sqlite");
    // Opening the copy replaces the current store, so the reads below see only what the copied
    // file holds. The file keeps its name because Open takes the directory.
    ASSERT_TRUE(PlayerPrefs::Open(copy.string()));
    EXPECT_EQ(PlayerPrefs::GetInt("Level4"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("Level3haswin"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("Level3Star1"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("Level3Star2"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("Level3Star3"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("Coin"), coins);
    // The original store is opened again so that the code after this test body works on the test's
    // own directory.
    EXPECT_TRUE(PlayerPrefs::Open(dataDir));
}

TEST_F(WinMenuTest, ASecondWinWithTheSameResultPaysNothing) {
    Build(3);
    // These keys stand for an earlier win with all stars and must be saved before ShowInfo
    // compares the new result with them.
    for (const char* key : {"Level4", "Level3haswin", "Level3Star1", "Level3Star2", "Level3Star3"})
        PlayerPrefs::SetInt(key, 1);
    Win(kFirstWin);

    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(moneyRow->localScale(), kNone);
    EXPECT_EQ(menu->starBonusParent->localScale(), kNone);
    EXPECT_EQ(menu->totalBouns->text(), "0");
    EXPECT_EQ(menu->newStarsGrade, 0);

    // The stamp comes at 3.4 s, so by 3.6 s it would already have begun to widen a row that was
    // wrongly left open.
    Run(3.6);
    EXPECT_EQ(noMoneyPlacement->transform()->localScale(), kFull) << "\"WinPosition1\" shown";
    EXPECT_EQ(noBonusPlacement->transform()->localScale(), kFull) << "\"WinPosition2\" shown";
    EXPECT_EQ(moneyRow->localScale(), kNone) << "the stamp does not grow an empty row";
    EXPECT_EQ(menu->starBonusParent->localScale(), kNone);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(menu->stars[i]->color(), engine::Color::White()) << "stars are still shown";
    // The sounds follow the stars earned in this result, even when none of them is new.
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"wintext", "wintext", "start1", "wintext", "start2", "start3"}));
}

TEST_F(WinMenuTest, ALaterWinEarningANewStarPaysOnlyThatStar) {
    Build(3);
    // Only star 2 is absent from the saved keys, so it alone is new: one star at 15000 and no
    // first-win money.
    for (const char* key : {"Level4", "Level3haswin", "Level3Star1", "Level3Star3"}) PlayerPrefs::SetInt(key, 1);
    Win(kFirstWin);

    EXPECT_EQ(Coins(), 15000);
    EXPECT_EQ(moneyRow->localScale(), kNone);
    EXPECT_EQ(menu->starGradeCounttxt->text(), "x1");
    EXPECT_EQ(menu->starGradeTotalBonustxt->text(), "+15000");
    EXPECT_EQ(menu->totalBouns->text(), "15000");
    EXPECT_EQ(PlayerPrefs::GetInt("Level3Star2"), 1);

    Run(4);
    EXPECT_EQ(noMoneyPlacement->transform()->localScale(), kFull);
    // A star bonus is due, so its replacement stays hidden, while the one for the missing win
    // money is shown.
    EXPECT_EQ(noBonusPlacement->transform()->localScale(), kNone);
    EXPECT_EQ(menu->starBonusParent->localScale(), kFull) << "grown by the stamp";
}

// Each star against its limit (100 s, 20 accidents, 0.7 lost HP) at and just past the edge.
TEST_F(WinMenuTest, StarsAtTheEdgesOfTheirLimits) {
    struct Case {
        const char* what;
        Result result;
        int earned[3];
        const char* timeLine;
    };
    const Case cases[] = {
        {"100.9 s counts as 100", {100.9f, 0, 0}, {1, 1, 1}, "100s/100s"},
        {"101.0 s is over", {101.0f, 0, 0}, {0, 1, 1}, "101s/100s"},
        {"accidents equal to the limit", {10, 20, 0}, {1, 1, 1}, "10s/100s"},
        {"one accident too many", {10, 21, 0}, {1, 0, 1}, "10s/100s"},
        {"damage equal to the limit", {10, 0, 70}, {1, 1, 1}, "10s/100s"},
        {"damage past the limit", {10, 0, 71}, {1, 1, 0}, "10s/100s"},
    };
    // Each case restarts with empty preferences; otherwise the stars of one case would count as
    // already paid in the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Restart();
        Build(5);
        Win(c.result);
        for (int k = 0; k < 3; ++k) {
            // The result is checked in memory, in the saved key and in the line's colour, all
            // before a frame has run.
            EXPECT_EQ(menu->iss[k], c.earned[k]) << "star " << k + 1;
            EXPECT_EQ(PlayerPrefs::GetInt("Level5Star" + std::to_string(k + 1)), c.earned[k]) << "star " << k + 1;
            EXPECT_EQ(menu->levelinfotxt[k]->color(), c.earned[k] ? engine::Color::White() : kRed) << "line " << k + 1;
        }
        int stars = c.earned[0] + c.earned[1] + c.earned[2];
        // Three stars give 46000 and two give 31000; the 1000 for the win does not depend on the
        // stars.
        EXPECT_EQ(Coins(), 1000 + 15000 * stars);
        Run(0.6);
        EXPECT_EQ(Line(0), kTimeHead + c.timeLine);
    }
}

// The damage line's "0.00": halves go up, also where the float sits just under the half.
TEST_F(WinMenuTest, TheDamageLineRoundsHalvesAwayFromZero) {
    const std::pair<float, const char*> cases[] = {
        {0.125f, "0.13"}, {0.375f, "0.38"}, {0.625f, "0.63"}, {0.7f, "0.70"},   {0.0f, "0.00"},
        {0.005f, "0.01"}, {0.0049f, "0.00"}, {1.0f, "1.00"},  {12.345f, "12.35"}, {-0.125f, "-0.13"},
        {0.145f, "0.15"},  // stored as 0.14499999...
    };
    // 0.005 is also stored just under its half and still goes up, while 0.0049 goes down, so the
    // tolerance has to be very small.
    for (const auto& [value, text] : cases) EXPECT_EQ(WinMenu::TwoDecimals(value), text) << value;

    Build(3);
    // 12.5 HP lost of 100 is 0.125, an exact half that has to show as 0.13.
    Win({42, 3, 12.5f});
    Run(2.2);  // line 3 is typed from 1.6 s for 0.5 s
    EXPECT_EQ(Line(2), kDamageHead + "0.13/0.70");
}

TEST_F(WinMenuTest, StarSoundsCountTheStarsEarnedNotTheirNumbers) {
    Build(2);
    Win({150, 3, 25});  // too slow: stars 2 and 3 only
    Run(3);
    EXPECT_EQ(menu->stars[0]->color(), kGrey);
    EXPECT_EQ(menu->stars[1]->color(), engine::Color::White());
    std::vector<std::pair<double, std::string>> stars;
    for (const auto& e : events)
        if (e.second.rfind("start", 0) == 0) stars.push_back(e);
    ASSERT_EQ(stars.size(), 2u);
    // Star 2 keeps its own place in the timeline at 1.6 s but plays the first sound, because the
    // sound number counts stars earned so far.
    EXPECT_EQ(stars[0].second, "start1") << "star 2, the first one earned";
    EXPECT_NEAR(stars[0].first, 1.6, 0.05);
    EXPECT_EQ(stars[1].second, "start2");
    EXPECT_NEAR(stars[1].first, 2.4, 0.05);
}

TEST_F(WinMenuTest, ALastLevelWinUnlocksNothing) {
    Build(Main::Sington()->TotalLevelCount);
    const int last = Main::Sington()->TotalLevelCount;
    Win(kFirstWin);
    // The key after the last level must not exist at all; reading it as an integer would not tell
    // a missing key from a stored 0.
    EXPECT_FALSE(PlayerPrefs::HasKey("Level" + std::to_string(last + 1)));
    EXPECT_EQ(PlayerPrefs::GetInt("Level" + std::to_string(last) + "haswin"), 1);
    EXPECT_EQ(Coins(), 46000);
}

TEST_F(WinMenuTest, ThePanelFollowsItsTimeline) {
    Build(3);
    Win(kFirstWin);
    EXPECT_EQ(menu->watchAdRewardTween->transform()->localScale(), kNone) << "the offer waits at its show start";
    for (const auto& button : menu->rateOverObj) EXPECT_EQ(button->transform()->localScale(), kNone);

    // This stops 0.1 s before the stamp, where the offer must still be hidden. The next two
    // seconds go past the last event at 4.4 s.
    Run(3.3);
    EXPECT_EQ(menu->watchAdRewardTween->transform()->localScale(), kNone);
    Run(2);

    // Lines start 0.8 s apart, and a star lights as the next line begins. Entries with equal times
    // follow the order in which Listen adds them.
    const std::vector<std::pair<double, std::string>> expected = {
        {0, "wintext"},   {0.8, "wintext"}, {0.8, "start1"}, {0.8, "line 2"}, {1.6, "wintext"},
        {1.6, "start2"},  {1.6, "line 3"},  {2.4, "start3"}, {3.4, "stamp"},  {4.4, "rate-me over"},
    };
    // The sizes must match before the loop, which indexes events by the length of the expected
    // list.
    ASSERT_EQ(events.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(events[i].second, expected[i].second) << "event " << i;
        EXPECT_NEAR(events[i].first, expected[i].first, 0.05) << expected[i].second;
    }
    EXPECT_EQ(menu->hit->localScale(), kFull) << "the stamp has landed";
    EXPECT_EQ(moneyRow->localScale(), kFull);
    EXPECT_EQ(menu->starBonusParent->localScale(), kFull);
    EXPECT_EQ(menu->watchAdRewardTween->transform()->localScale(), kFull);
    for (const auto& button : menu->rateOverObj) EXPECT_EQ(button->transform()->localScale(), kFull);
}

// The win is worth keeping even when the scene forgot parts of the panel.
TEST_F(WinMenuTest, ABarePanelStillRecordsTheWin) {
    game_testing::LevelScene::Make();
    // The panel is made without Build, so the fixture's menu stays null. Time is advanced with
    // StepSeconds, because Run calls Listen, which reads menu.
    auto* bare = engine::GameObject::Create("BarePanel")->AddComponent<WinMenu>();
    Step();
    Main::Sington()->nowLevel = 7;
    bare->ShowInfo();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "levelinfotxt[0]"));
    EXPECT_EQ(PlayerPrefs::GetInt("Level8"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("Level7haswin"), 1);
    StepSeconds(5);
    // Reaching the last stage shows that the missing parts do not stop the timeline.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "rateOver"));
}

TEST_F(WinMenuTest, WithoutALevelNothingIsRecorded) {
    auto* orphan = engine::GameObject::Create("WinPanel")->AddComponent<WinMenu>();
    Step();
    orphan->ShowInfo();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "the win is not recorded"));
    // These are the keys a win of level 1 would write; neither may appear when the scene has no
    // level.
    EXPECT_FALSE(PlayerPrefs::HasKey("Level2"));
    EXPECT_FALSE(PlayerPrefs::HasKey("Level1haswin"));
    // A normal run logs the last stage at about 4.4 s, so its absence after 5 s means the timeline
    // did not run to its end.
    StepSeconds(5);
    EXPECT_FALSE(log.Contains(engine::LogLevel::Info, "rateOver"));
}

}  // namespace
