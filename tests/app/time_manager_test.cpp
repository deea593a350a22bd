/*
 * Checks how TimeManager settles between a wanted time scale and the locks that game objects hold
 * on time. The cases set a scale or take a lock, read the manager's own scale at once, and call
 * Step so that the manager can carry its value to engine Time. With a lock involved the two values
 * may differ until that step, so the order of reads and steps matters. Other cases cover how the
 * single manager comes into being, refuses duplicates and limits the scale it is asked for.
 */
#include <gtest/gtest.h>

#include <limits>

#include "app/time_manager.h"
#include "engine/core/core.h"
#include "support/engine_fixture.h"

namespace {

using engine::GameObject;
using engine::Time;

class TimeManagerTest : public testing_support::EngineFixture {
protected:
    // Some cases switch the echo off and never switch it on again. TearDown also runs after a
    // failed ASSERT, so no later test is left quiet.
    void TearDown() override {
        engine::Log::SetEchoToStderr(true);
        EngineFixture::TearDown();
    }
};

TEST_F(TimeManagerTest, ALockFreezesAtTheNextStepAndTheWantedScaleComesBackAfterTheRelease) {
    TimeManager::SetScale(0.5f);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.5f) << "no lock: set at once";
    GameObject* pause = GameObject::Create("Pause");
    TimeManager::FreezeTime(pause);
    // While the lock holds, the 2 is only remembered: scale() reads 0 and gives the 2 back once
    // the lock is released.
    TimeManager::SetScale(2);
    EXPECT_FLOAT_EQ(TimeManager::scale(), 0);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.5f) << "the engine follows at the manager's next step";
    Step();
    EXPECT_FLOAT_EQ(Time::timeScale(), 0);

    TimeManager::UnFreezeTime(pause);
    EXPECT_FLOAT_EQ(TimeManager::scale(), 2);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0);
    Step();
    EXPECT_FLOAT_EQ(Time::timeScale(), 2);
}

TEST_F(TimeManagerTest, AnObjectHoldsAtMostOneLock) {
    GameObject* pause = GameObject::Create("Pause");
    TimeManager::FreezeTime(pause);
    // The second freeze by the same object adds no entry, so one release is enough; callers need
    // not balance repeated freezes.
    TimeManager::FreezeTime(pause);
    EXPECT_EQ(TimeManager::GetInstance()->lockTimeFreezeItemsCount(), 1);
    TimeManager::UnFreezeTime(pause);
    EXPECT_EQ(TimeManager::GetInstance()->lockTimeFreezeItemsCount(), 0);
    EXPECT_FLOAT_EQ(TimeManager::scale(), 1);
    EXPECT_FALSE(TimeManager::IsTimeFreeze());
}

TEST_F(TimeManagerTest, ADestroyedLockObjectDropsItsLockOneStepLater) {
    GameObject* window = GameObject::Create("Window");
    TimeManager::FreezeTime(window);
    // Engine time must really be at 0 before the object goes, or the later check that a frame
    // still runs frozen would prove nothing.
    Step();
    ASSERT_FLOAT_EQ(Time::timeScale(), 0);

    engine::DestroyImmediate(window);
    EXPECT_FLOAT_EQ(TimeManager::scale(), 0) << "its entry stays until the manager's step";
    // Recovery takes two steps. The first drops the dead object's entry, so the manager reads 1
    // while the engine keeps 0; the second carries the 1 over.
    Step();
    EXPECT_FLOAT_EQ(Time::timeScale(), 0) << "that frame still runs frozen";
    EXPECT_FLOAT_EQ(TimeManager::scale(), 1);
    Step();
    EXPECT_FLOAT_EQ(Time::timeScale(), 1);
}

TEST_F(TimeManagerTest, ReleasingBeforeAnyManagerExistsCreatesNone) {
    GameObject* item = GameObject::Create("Item");
    TimeManager::UnFreezeTime(item);
    // UnSafeInstance only looks, whereas GetInstance would make the manager whose absence is being
    // checked.
    EXPECT_EQ(TimeManager::UnSafeInstance(), nullptr);
    EXPECT_EQ(GameObject::Find("TimeManager"), nullptr);
}

TEST_F(TimeManagerTest, IsTimeFreezeCountsTinyWantedScalesWithoutALock) {
    // No lock is taken, so the wanted scale alone decides. The limit lies at or above 0.001, which
    // counts as frozen, and below 0.002, which does not.
    const struct {
        float scale;
        bool frozen;
    } cases[] = {{0.001f, true}, {0.0005f, true}, {0, true}, {0.002f, false}, {1, false}};
    for (const auto& c : cases) {
        TimeManager::SetScale(c.scale);
        EXPECT_EQ(TimeManager::IsTimeFreeze(), c.frozen) << c.scale;
    }
}

TEST_F(TimeManagerTest, TheSingletonIsMadeOnceTakesTheEngineScaleAndSurvivesLoads) {
    // Has to come before the first GetInstance, because the manager takes over the engine's scale
    // when it is made.
    Time::SetTimeScale(0.25f);
    TimeManager* manager = TimeManager::GetInstance();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(TimeManager::Instance(), manager);
    EXPECT_EQ(TimeManager::UnSafeInstance(), manager);
    EXPECT_EQ(manager->gameObject()->name(), "TimeManager");
    EXPECT_FLOAT_EQ(TimeManager::scale(), 0.25f);
    EXPECT_EQ(manager->gameObject()->sceneHandle(), engine::World::kDontDestroyOnLoadScene);
    EXPECT_EQ(engine::FindObjectsOfType<TimeManager>().size(), 1u);
}

TEST_F(TimeManagerTest, ASceneManagerBecomesTheSingletonAndALaterOneRemovesItself) {
    GameObject* placed = GameObject::Create("Placed");
    // The parent shows that the root is moved to the surviving scene, not just the object holding
    // the manager.
    placed->transform()->SetParent(GameObject::Create("Root")->transform());
    auto* first = placed->AddComponent<TimeManager>();
    EXPECT_EQ(TimeManager::UnSafeInstance(), first);
    EXPECT_EQ(placed->name(), "TimeManager");
    EXPECT_EQ(placed->transform()->root()->gameObject()->sceneHandle(), engine::World::kDontDestroyOnLoadScene)
        << "the whole hierarchy survives loads";

    GameObject* extraObject = GameObject::Create("Extra");
    auto* extra = extraObject->AddComponent<TimeManager>();
    EXPECT_TRUE(extra->WillBeDestroyed());
    // The step destroys the object, so a handle, which then reads false, is used in place of the
    // raw pointer.
    engine::Handle<GameObject> extraHandle(extraObject);
    Step();
    EXPECT_FALSE(extraHandle);
    EXPECT_EQ(TimeManager::GetInstance(), first);
}

TEST_F(TimeManagerTest, AScaleSetBehindItsBackIsPutBackAtTheNextStep) {
    TimeManager::SetScale(1);
    // Bypasses the manager: the engine now has 3 while the manager still wants 1, and the step
    // writes the 1 back and logs it.
    Time::SetTimeScale(3);
    engine::LogCapture log;
    Step();
    EXPECT_FLOAT_EQ(Time::timeScale(), 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Fix TimeSale :1"));
}

TEST_F(TimeManagerTest, ScalesOutsideTheEngineRangeAreKeptInsideIt) {
    engine::Log::SetEchoToStderr(false);
    const struct {
        float asked;
        float kept;
    } cases[] = {{-1, 0}, {500, 100}, {std::numeric_limits<float>::quiet_NaN(), 0}};
    for (const auto& c : cases) {
        // A fresh capture each round keeps an earlier value's warning from satisfying this one's
        // check.
        engine::LogCapture log;
        TimeManager::SetScale(c.asked);
        EXPECT_FLOAT_EQ(TimeManager::scale(), c.kept) << c.asked;
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "outside [0, 100]")) << c.asked;
        // Had the manager kept 500 while the engine held 100, it would find a mismatch to correct
        // at its steps and log it.
        Step(2);
        EXPECT_FALSE(log.Contains("Fix TimeSale")) << "no fight with the engine's clamp, " << c.asked;
    }
}

TEST_F(TimeManagerTest, ALockNeedsAnObject) {
    engine::Log::SetEchoToStderr(false);
    engine::LogCapture log;
    TimeManager::FreezeTime(nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "needs an object"));
    EXPECT_EQ(TimeManager::GetInstance()->lockTimeFreezeItemsCount(), 0);
}

}  // namespace
