/*
 * Tests when TimeFreezer takes and releases its lock in TimeManager, which holds the time scale at
 * 0 while a lock exists. Flags or scene name keywords tie the lock to enabling and disabling, and
 * direct calls work without either. Locks() reads the shared lock count, so each case has to end
 * with its lock released.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/time_freezer.h"
#include "app/time_manager.h"
#include "engine/core/core.h"
#include "support/engine_fixture.h"

namespace {

using engine::GameObject;

class TimeFreezerTest : public testing_support::EngineFixture {
protected:
    // Set up while inactive, so the flags are in place before the first enable.
    static TimeFreezer* MakeFreezer(bool alwaysFreeze, bool alwaysUnFreeze, std::vector<std::string> keywords = {}) {
        GameObject* go = GameObject::Create("Freezer");
        go->SetActive(false);
        auto* freezer = go->AddComponent<TimeFreezer>();
        freezer->alwaysFreeze = alwaysFreeze;
        freezer->alwaysUnFreeze = alwaysUnFreeze;
        freezer->freezeTimeSceneKeywords = std::move(keywords);
        go->SetActive(true);
        return freezer;
    }
    static int Locks() {
        // The instance may be null, which counts as no locks.
        TimeManager* m = TimeManager::UnSafeInstance();
        return m ? m->lockTimeFreezeItemsCount() : 0;
    }
};

TEST_F(TimeFreezerTest, BothFlagsLockWhileEnabled) {
    TimeFreezer* freezer = MakeFreezer(true, true);
    EXPECT_EQ(Locks(), 1);
    EXPECT_FLOAT_EQ(TimeManager::scale(), 0);
    freezer->SetEnabled(false);
    EXPECT_EQ(Locks(), 0);
    freezer->SetEnabled(true);
    EXPECT_EQ(Locks(), 1);
}

TEST_F(TimeFreezerTest, AlwaysFreezeAloneKeepsTheLockUntilTheObjectIsDestroyed) {
    TimeFreezer* freezer = MakeFreezer(true, false);
    GameObject* go = freezer->gameObject();
    // Without alwaysUnFreeze, deactivating the object does not release the lock, so time stays
    // frozen with the freezer switched off.
    go->SetActive(false);
    EXPECT_EQ(Locks(), 1);
    Step();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0);
    engine::Destroy(go);
    // Destroy is deferred, so frames must pass before the lock is gone. One more Step then lets
    // the engine's time scale return to 1.
    Step(2);
    EXPECT_EQ(Locks(), 0);
    Step();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
}

TEST_F(TimeFreezerTest, SceneKeywordsActAsBothFlags) {
    // The active scene is "Test".
    const struct {
        std::vector<std::string> keywords;
        bool locks;
    } cases[] = {{{"es"}, true}, {{"Shop", "TEST"}, true}, {{""}, true}, {{"Shop", "Level"}, false}, {{}, false}};
    for (const auto& c : cases) {
        TimeFreezer* freezer = MakeFreezer(false, false, c.keywords);
        EXPECT_EQ(Locks(), c.locks ? 1 : 0) << testing::PrintToString(c.keywords);
        freezer->SetEnabled(false);
        EXPECT_EQ(Locks(), 0) << testing::PrintToString(c.keywords);
        // Removed at once, so that no earlier freezer is left to affect the next case's count.
        engine::DestroyImmediate(freezer->gameObject());
    }
}

TEST_F(TimeFreezerTest, DirectCallsIgnoreTheFlags) {
    TimeFreezer* freezer = MakeFreezer(false, false);
    EXPECT_EQ(Locks(), 0);
    freezer->FreezeTime();
    EXPECT_EQ(Locks(), 1);
    freezer->UnFreezeTime();
    EXPECT_EQ(Locks(), 0);

    GameObject* other = GameObject::Create("Other");
    // The static calls take any object as the lock's holder, even one without a TimeFreezer. The
    // release passes the same object.
    TimeFreezer::FreezeTime(other);
    EXPECT_FLOAT_EQ(TimeManager::scale(), 0);
    TimeFreezer::UnFreezeTime(other);
    EXPECT_FLOAT_EQ(TimeManager::scale(), 1);
}

}  // namespace
