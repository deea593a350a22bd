// The level select on its real scene, played with clicks: a fresh game's locks, stars after a win,
// the locked tip, the choice played; the entries' template reads and the skip-level reward.

#include <gtest/gtest.h>

#include <string>

#include "app/main_store.h"
#include "app/time_manager.h"
#include "engine/input/input.h"
#include "engine/prefs/player_prefs.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/template_fields.h"
#include "game/level/mission_ctrl.h"
#include "game/results/level_keys.h"
#include "support/screen_clicks.h"
#include "menus/dialog.h"
#include "menus/level_select_ctrl.h"
#include "menus/skip_level_button.h"
#include "services/watch_ad_button_with_two_states.h"
#include "menu_fixture.h"
#include "support/engine_fixture.h"

namespace {

using engine::PlayerPrefs;
using testing_support::ActiveScene;
using testing_support::Click;

constexpr double kFrame = 1.0 / 60.0;

class LevelSelectTest : public menu_testing::MenuFixture {
protected:
    LevelSelectCtrl* Open() {
        EXPECT_TRUE(engine::SceneManager::LoadSceneNow("LevelSelect").IsValid());
        // Half a second lets the entries read their keys and templates and the list settle before
        // anything is clicked.
        StepSeconds(0.5, kFrame);
        return engine::FindObjectOfType<LevelSelectCtrl>();
    }
    // Levels count from 1 and the list from 0, so level 1 is entry 0; the stars below are shifted
    // the same way.
    static LevelButton* Entry(LevelSelectCtrl* select, int level) { return select->levelButtonList[level - 1].Get(); }
    static bool Grey(LevelButton* entry, int star) { return entry->stars[star - 1]->color() == LevelButton::kGreyStar; }
};

TEST_F(LevelSelectTest, AFreshGameOpensLevelOneAndALockedEntryOnlyGivesItsTip) {
    LevelSelectCtrl* select = Open();
    ASSERT_NE(select, nullptr);
    ASSERT_EQ(select->levelButtonList.size(), 40u);
    EXPECT_EQ(Main::Sington()->TotalLevelCount, 40);
    EXPECT_EQ(PlayerPrefs::GetInt("Level1"), 1);
    EXPECT_FALSE(Entry(select, 1)->islock);
    EXPECT_TRUE(Entry(select, 2)->islock);
    // Lock signs and selection frames are shown by scale, 1 for visible and 0 for hidden.
    EXPECT_EQ(Entry(select, 2)->lockObj->localScale().x, 1);
    EXPECT_EQ(Entry(select, 1)->leveltxt->text(), "01");
    for (int k = 1; k <= 3; ++k) EXPECT_TRUE(Grey(Entry(select, 1), k)) << "no star earned yet";
    EXPECT_EQ(Entry(select, 1)->selectedFrame[0]->localScale().x, 1);
    EXPECT_EQ(Entry(select, 2)->selectedFrame[0]->localScale().x, 0);
    // Level 1's mission read from its template: its money and first criminal's photo.
    auto mission = engine::TemplateFields::Read<MissionCtrl>("Level1");
    ASSERT_TRUE(mission);
    // The expected values come from the template itself, so the test still holds when a level's
    // money or photo is changed.
    EXPECT_EQ(Entry(select, 1)->money, mission->money);
    EXPECT_EQ(select->targetpaper->money->text(), std::to_string(mission->money));
    EXPECT_EQ(select->targetpaper->photo->spriteName(), mission->missionList[0].photoname);

    // The entries carry two-digit names, so this clicks level 2, which is still locked.
    ASSERT_TRUE(Click("02"));
    StepSeconds(0.6, kFrame);
    ASSERT_TRUE(Dialog::sington);
    EXPECT_EQ(Dialog::sington->info->text(), LevelSelectCtrl::kLockedTip);
    EXPECT_EQ(select->nowLevel, 1) << "the choice is kept";
    Dialog::sington->OnNo();
    Step(2);

    ASSERT_TRUE(Click("PlayButton"));
    StepSeconds(2, kFrame);
    EXPECT_EQ(PlayerPrefs::GetInt("NowLevel"), 1);
    EXPECT_EQ(ActiveScene(), "Loading");
}

TEST_F(LevelSelectTest, AfterAWinItsEarnedStarsAreGoldTheNextLevelOpensAndPlayStoresTheChoice) {
    // The keys are written before the scene opens, because the entries take their state from them
    // while it loads.
    PlayerPrefs::SetInt(LevelKeys::Won(1), 1);
    PlayerPrefs::SetInt(LevelKeys::Star(1, 1), 1);
    // Stars 1 and 3 without 2: each star has its own key, so the gap must show and the gold ones
    // are not simply counted from the left.
    PlayerPrefs::SetInt(LevelKeys::Star(1, 3), 1);
    PlayerPrefs::SetInt(LevelKeys::Unlocked(2), 1);
    LevelSelectCtrl* select = Open();
    EXPECT_FALSE(Grey(Entry(select, 1), 1));
    EXPECT_TRUE(Grey(Entry(select, 1), 2));
    EXPECT_FALSE(Grey(Entry(select, 1), 3));
    EXPECT_FALSE(Entry(select, 2)->islock);
    // Winning level 1 opens level 2 and nothing beyond it.
    EXPECT_TRUE(Entry(select, 3)->islock);

    ASSERT_TRUE(Click("02"));
    StepSeconds(0.6, kFrame);
    EXPECT_FALSE(Dialog::sington);
    EXPECT_EQ(select->nowLevel, 2);
    // A click changes the choice in memory at once, on the screen and in Main, but leaves the
    // stored key alone.
    EXPECT_EQ(Main::Sington()->nowLevel, 2);
    // The key may be missing here, and the default of 1 covers that; a stored 2 would fail.
    EXPECT_EQ(PlayerPrefs::GetInt("NowLevel", 1), 1) << "stored only by play";
    EXPECT_EQ(select->targetpaper->money->text(), std::to_string(Entry(select, 2)->money));
    EXPECT_EQ(Entry(select, 2)->open->transform()->localScale().x, 1) << "the chosen envelope opens";
    EXPECT_EQ(Entry(select, 1)->open->transform()->localScale().x, 0);
    ASSERT_TRUE(Click("PlayButton"));
    StepSeconds(2, kFrame);
    EXPECT_EQ(PlayerPrefs::GetInt("NowLevel"), 2);
    EXPECT_EQ(ActiveScene(), "Loading");
}

// An entry whose level has no template, or one without a mission, keeps its own money and photo
// and still follows its key; scroll positions of an empty list are 0.
TEST_F(LevelSelectTest, AnEntryWithoutItsMissionKeepsItsDefaultsAndItsLock) {
    for (int level : {99, 0}) {
        auto* entry = engine::GameObject::Create("Entry")->AddComponent<LevelButton>();
        entry->level = level;
        // Called directly on a bare entry, which has none of the scene's children, so it must also
        // cope with unset references.
        entry->Init();
        EXPECT_EQ(entry->money, 1000) << level;
        EXPECT_EQ(entry->target, "c0");
        EXPECT_TRUE(entry->islock);
    }
    EXPECT_FALSE(engine::TemplateFields::Read<MissionCtrl>("Dialog")) << "a template without a mission";
    // An empty list has nothing to divide by and gives 0, level 50 of 40 is held at 1, and 10 of
    // 40 is a quarter.
    EXPECT_EQ(LevelSelectCtrl::ScrollFraction(3, 0), 0);
    EXPECT_EQ(LevelSelectCtrl::ScrollFraction(50, 40), 1);
    EXPECT_FLOAT_EQ(LevelSelectCtrl::ScrollFraction(10, 40), 0.25f);
}

// The last 'lockLevelCount' entries show but never react; the rest fix the game's level count.
TEST_F(LevelSelectTest, TheLockedTailOfTheListNeverReactsAndSetsTheLevelCount) {
    struct Case {
        // The total is the entries less the locked ones, never under 0: 7 - 3 leaves 4, while 5 -
        // 9 gives 0 and no entry reacts.
        int entries, locked, total, reacting;
    } cases[] = {{7, 3, 4, 4}, {5, 9, 0, 0}, {4, 0, 4, 4}};
    for (const Case& c : cases) {
        // Set back to 40 each time, so the count checked below was written by this case and not
        // left over from the last.
        Main::Sington()->TotalLevelCount = 40;
        auto* select = engine::GameObject::Create("Select")->AddComponent<LevelSelectCtrl>();
        select->lockLevelCount = c.locked;
        // The list is filled before the first step, so the component finds all its entries when it
        // starts.
        for (int i = 0; i < c.entries; ++i) {
            auto* entry = engine::GameObject::Create("Entry")->AddComponent<LevelButton>();
            entry->gameObject()->AddComponent<engine::UIItem>();
            select->levelButtonList.emplace_back(entry);
        }
        Step(2);
        StepSeconds(0.1, kFrame);
        EXPECT_EQ(Main::Sington()->TotalLevelCount, c.total) << c.entries << " entries, " << c.locked << " locked";
        int reacting = 0;
        // enabled() is a bool and adds 0 or 1, so the sum is the number of entries that react.
        for (const auto& entry : select->levelButtonList) reacting += entry->GetComponent<engine::UIItem>()->enabled();
        EXPECT_EQ(reacting, c.reacting);
        // Removes this case's component before the next one is made, so that two of them do not
        // set the level count in turn.
        engine::DestroyImmediate(select->gameObject());
    }
}

TEST_F(LevelSelectTest, TemplateFieldsAreReadOnceWithoutMakingObjects) {
    // The count of transforms stands for all objects in the scene, since each has one. It must be
    // the same after the read, so the fields come from the data and not from a made copy.
    const std::size_t objects = engine::FindObjectsOfType<engine::Transform>().size();
    auto first = engine::TemplateFields::Read<MissionCtrl>("Level2");
    ASSERT_TRUE(first);
    EXPECT_FALSE(first->missionList.empty());
    EXPECT_EQ(engine::FindObjectsOfType<engine::Transform>().size(), objects);
    EXPECT_EQ(engine::TemplateFields::Read<MissionCtrl>("Level2"), first) << "kept";
}

TEST_F(LevelSelectTest, SkippingALevelUnlocksAndStartsTheNextOnceAtFullSpeed) {
    Main* main = Main::Sington();
    main->nowLevel = 3;
    EXPECT_TRUE(SkipLevelButton::CanShowSkipLevelButton());
    PlayerPrefs::SetInt(LevelKeys::Unlocked(4), 1);
    EXPECT_FALSE(SkipLevelButton::CanShowSkipLevelButton()) << "the next level is open already";
    // Locks level 4 again, so that the unlock checked further down can only come from the reward.
    PlayerPrefs::DeleteKey(LevelKeys::Unlocked(4));

    auto* skip = engine::GameObject::Create("Skip")->AddComponent<SkipLevelButton>();
    // Time starts frozen, so the scale of 1 expected later has to be set by the skip itself.
    TimeManager::SetScale(0);
    skip->SkipLevelSuccess();
    // The reward arrives twice: the first call moves from 3 to 4, and without a guard the second
    // would go on to 5.
    skip->SkipLevelSuccess();
    EXPECT_EQ(main->nowLevel, 4) << "a second reward while the level loads skips nothing more";
    EXPECT_EQ(PlayerPrefs::GetInt(LevelKeys::Unlocked(4)), 1);
    EXPECT_EQ(TimeManager::scale(), 1);
    StepSeconds(1.5, kFrame);
    EXPECT_EQ(ActiveScene(), "Loading");

    main->nowLevel = main->TotalLevelCount;
    EXPECT_FALSE(SkipLevelButton::CanShowSkipLevelButton());
    // A new component, because the first one has already used its single skip and would refuse for
    // that reason instead.
    auto* last = engine::GameObject::Create("Skip")->AddComponent<SkipLevelButton>();
    last->SkipLevelSuccess();
    EXPECT_EQ(main->nowLevel, main->TotalLevelCount) << "nothing past the last level";
}

// The lose panel's offer in the real game scene: shown while the next level is locked, and its
// video's reward skips to that level.
TEST_F(LevelSelectTest, TheLosePanelsVideoSkipsToTheNextLevel) {
    for (bool nextOpen : {true, false}) {
        // Both passes write the key, so the order of the loop does not matter and the second
        // starts with level 2 locked again.
        PlayerPrefs::SetInt(LevelKeys::Unlocked(2), nextOpen ? 1 : 0);
        Main::Sington()->nowLevel = 1;
        ASSERT_TRUE(engine::SceneManager::LoadSceneNow("Demo3_Mobile2").IsValid());
        Step(3);
        SkipLevelButton* skip = engine::FindObjectOfType<SkipLevelButton>();
        // The search gives null for the hidden button, so a missing result must go exactly with an
        // open next level.
        EXPECT_EQ(skip == nullptr, nextOpen) << "hidden once the next level is open";
        if (nextOpen) continue;
        // Paid through the video button and not by calling the skip directly, so the link between
        // the two in the real scene is tested as well.
        skip->GetComponent<WatchAdButtonWithTwoStates>()->OnRewardAdCompleted();  // as the facade pays out
        EXPECT_EQ(PlayerPrefs::GetInt(LevelKeys::Unlocked(2)), 1);
        EXPECT_EQ(Main::Sington()->nowLevel, 2);
        StepSeconds(1.5, kFrame);
        EXPECT_EQ(ActiveScene(), "Loading");
    }
}

}  // namespace
