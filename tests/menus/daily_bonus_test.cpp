// The daily bonus window on the title, opened over set dates: the first day, the same day again,
// a streak of five and a sixth day, a gap, the year's turn, stored values out of range, and closing.

#include <gtest/gtest.h>

#include "app/main_store.h"
#include "engine/core/wall_clock.h"
#include "engine/prefs/player_prefs.h"
#include "engine/scene/scene_manager.h"
#include "menus/daily_bonus_ctrl.h"
#include "support/engine_fixture.h"

namespace {

using engine::PlayerPrefs;

constexpr double kFrame = 1.0 / 60.0;

class DailyBonusTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::Log::SetEchoToStderr(false);
    }
    void TearDown() override {
        // The set date is not tied to a scene, so it is cleared here or later tests would run on
        // it.
        engine::WallClock::Clear();
        engine::Log::SetEchoToStderr(true);
        EngineFixture::TearDown();
    }
    // The title on that date, a moment after the window has shown itself.
    DailyBonusCtrl* OpenOn(int day, int year = 2026) {
        // The date is a year, a day of that year and the seconds since midnight, here ten in the
        // morning.
        engine::WallClock::Set({year, day, 10 * 3600.0});
        EXPECT_TRUE(engine::SceneManager::LoadSceneNow("Cover").IsValid());
        // Just over the one second after which the window shows itself, so the bonus has been
        // handled but today's cell is still animating.
        StepSeconds(1.05, kFrame);
        return engine::FindObjectOfType<DailyBonusCtrl>();
    }
    // The default of -1 tells a missing key from a stored index of 0, the first cell.
    static int Index() { return PlayerPrefs::GetInt(DailyBonusCtrl::kIndexKey, -1); }
    static bool Today(DailyBonusCtrl* c, int cell) { return c->list[cell]->day->text() == "TODAY"; }
    static bool Taken(DailyBonusCtrl* c, int cell) { return c->list[cell]->hasImage->gameObject()->activeSelf(); }
    static int Coins() { return Main::Sington()->coins; }
};

TEST_F(DailyBonusTest, TheFirstDayAnimatesCellOneCreditsItOnceAndTheSameDayOnlyShowsItTaken) {
    DailyBonusCtrl* window = OpenOn(100);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->transform()->localScale().x, 1) << "shown a second after the title";
    EXPECT_EQ(Index(), 0);
    EXPECT_EQ(PlayerPrefs::GetInt(DailyBonusCtrl::kDayKey), 100);
    EXPECT_TRUE(DailyBonusCtrl::IsGot());
    EXPECT_TRUE(Today(window, 0));
    EXPECT_FALSE(Taken(window, 0));
    EXPECT_FALSE(window->closeButton->activeSelf());
    // The coins are in the balance before the cell looks taken. The image follows a second later,
    // so leaving the window early loses nothing.
    EXPECT_EQ(Coins(), window->list[0]->coins) << "today's coins, credited at the streak step";
    StepSeconds(1.05, kFrame);
    EXPECT_TRUE(window->closeButton->activeSelf()) << "a second after today's cell starts";
    EXPECT_TRUE(Taken(window, 0)) << "its coins shown taken";
    EXPECT_EQ(window->list[0]->money->text(), "+" + std::to_string(window->list[0]->coins));

    const int coins = Coins();
    // The same date with a fresh scene: the stored day equals today, so the window goes straight
    // to its final look with the close button out.
    window = OpenOn(100);
    EXPECT_TRUE(Taken(window, 0));
    EXPECT_FALSE(Today(window, 0)) << "nothing animates on the same day";
    EXPECT_TRUE(window->closeButton->activeSelf());
    EXPECT_EQ(Coins(), coins) << "never twice a day";
}

TEST_F(DailyBonusTest, FiveDaysInARowWalkTheCellsAndTheSixthStartsAgain) {
    int expected = 0;
    for (int day = 0; day < 5; ++day) {
        // Days 200 to 204 give indexes 0 to 4. Each pass reloads the scene while the stored keys
        // and the balance carry on, which is why the expected coins add up.
        DailyBonusCtrl* window = OpenOn(200 + day);
        EXPECT_EQ(Index(), day);
        EXPECT_TRUE(Today(window, day)) << "day " << day;
        for (int before = 0; before < day; ++before) EXPECT_TRUE(Taken(window, before));
        expected += window->list[day]->coins;
        EXPECT_EQ(Coins(), expected);
    }
    // Day 205 does follow day 204, but index 4 was the last cell, so the streak wraps to 0 and the
    // second cell is no longer shown as taken.
    DailyBonusCtrl* sixth = OpenOn(205);
    EXPECT_EQ(Index(), 0);
    EXPECT_TRUE(Today(sixth, 0));
    EXPECT_FALSE(Taken(sixth, 1));
}

TEST_F(DailyBonusTest, AGapOrTheYearsTurnStartsTheStreakAgain) {
    struct Case {
        const char* what;
        // In the first case days 10, 11 and 12 build index 2 and day 14 leaves out 13. In the
        // second, days 363 to 365 build it and day 1 of 2027 counts as a gap, because it is not
        // 366.
        int firstDay, firstYear, secondDay, secondYear;
    } cases[] = {{"a skipped day after day 3", 12, 2026, 14, 2026}, {"the year's turn", 365, 2026, 1, 2027}};
    for (const Case& c : cases) {
        // Wipes the streak of the case before, so each one climbs from index 0 to 2 by itself.
        PlayerPrefs::DeleteAll();
        OpenOn(c.firstDay - 2, c.firstYear);
        OpenOn(c.firstDay - 1, c.firstYear);
        OpenOn(c.firstDay, c.firstYear);
        ASSERT_EQ(Index(), 2) << c.what;
        DailyBonusCtrl* window = OpenOn(c.secondDay, c.secondYear);
        EXPECT_EQ(Index(), 0) << c.what;
        EXPECT_TRUE(Today(window, 0)) << c.what;
        EXPECT_FALSE(Taken(window, 1)) << c.what;
    }
}

TEST_F(DailyBonusTest, StoredValuesPastTheCellsNeverReadBeyondThem) {
    // There are five cells, so index 7 is past the end. With the stored day equal to today the
    // window marks cells as taken up to that index and has to stop at the fifth.
    PlayerPrefs::SetInt(DailyBonusCtrl::kIndexKey, 7);
    PlayerPrefs::SetInt(DailyBonusCtrl::kDayKey, 49);
    DailyBonusCtrl* window = OpenOn(49);
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(Taken(window, i)) << "the same day: every cell there is";
    // Day 50 follows the stored 49, so this takes the next-day path, where 7 + 1 would also lie
    // past the cells.
    window = OpenOn(50);
    EXPECT_EQ(Index(), 0) << "an index past the streak starts again";
    EXPECT_TRUE(Today(window, 0));

    // More days than cells: the streak is as long as the cells.
    window->days = 9;
    PlayerPrefs::SetInt(DailyBonusCtrl::kIndexKey, 4);
    PlayerPrefs::SetInt(DailyBonusCtrl::kDayKey, 50);
    // The clock moves on without a scene load, because a reload would bring a new window without
    // the changed day count. FreashData then works on this one: index 4 would go on to 5 if nine
    // days were believed, but there is no such cell.
    engine::WallClock::Set({2026, 51, 0});
    window->FreashData();
    EXPECT_EQ(Index(), 0);
}

TEST_F(DailyBonusTest, ClosingRemovesTheWindowWithItsRootOrAloneWithoutOne) {
    DailyBonusCtrl* window = OpenOn(300);
    // A handle reads as empty once its object is destroyed, so it can still be tested after the
    // close, when the raw window pointer no longer can.
    engine::Handle<engine::GameObject> root(window->transform()->parent()->gameObject());
    window->Close();
    Step(2);
    EXPECT_FALSE(root);
    EXPECT_FALSE(engine::FindObjectOfType<DailyBonusCtrl>());

    // This window has no parent, so there is no root to remove and its own object has to go.
    auto* alone = engine::GameObject::Create("Window")->AddComponent<DailyBonusCtrl>();
    engine::Handle<engine::GameObject> self(alone->gameObject());
    alone->Close();
    Step(2);
    EXPECT_FALSE(self);
}

}  // namespace
