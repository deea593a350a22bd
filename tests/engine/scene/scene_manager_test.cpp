/*
 * Exercises SceneManager's immediate, end-of-frame and background loads against scene files
 * written to a temporary assets folder. SetUp writes a project file and two scenes, loads the
 * settings and subscribes listeners that append text to a shared events list, so a test can
 * compare the order of loads and unloads as well as their content. Deferred work moves on when a
 * test calls Step, so checks placed before a Step see the old state and checks after it see the
 * new one. The tests begin with a scene named "Test" active.
 */
#include "engine/scene/scene_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/core.h"
#include "support/engine_fixture.h"
#include "temp_assets.h"

namespace {
using namespace engine;

// A scene of one object with the given name.
std::string OneObject(const std::string& name) {
    // The name is pasted in without escaping, so it must hold no quotes or backslashes.
    // OneObject("A") gives {"objects": [{"id": 1, "name": "A"}]}.
    return R"({"objects": [{"id": 1, "name": ")" + name + R"("}]})";
}

class SceneWaiter : public Component {
    ENGINE_COMPONENT(SceneWaiter)
public:
    std::vector<std::string> seen;
    // The operation is taken by value so that the coroutine frame owns a reference while
    // suspended; one caller passes a temporary.
    Routine Await(std::shared_ptr<AsyncOperation> op) {
        seen.push_back("waiting");
        co_await WaitFor(op);
        // A failed load ends the wait too, so the outcome has to be asked for after resuming.
        seen.push_back(op->failed() ? "failed" : "done at " + std::to_string(Time::frameCount()));
    }
};
ENGINE_REGISTER_COMPONENT(SceneWaiter, "SceneWaiter", engine::Component)

class SceneManagerTest : public TempAssetsFixture {
protected:
    // The base SetUp comes first because it creates the assets folder written to here, and the
    // project file must exist before LoadProjectSettings reads it.
    void SetUp() override {
        TempAssetsFixture::SetUp();
        // The position in this list is the build index: Alpha is 0 and Beta is 1.
        assets->Write("project.json", R"({"buildScenes": ["Alpha", "Beta"]})");
        assets->Scene("Alpha", OneObject("AlphaObject"));
        assets->Scene("Beta", OneObject("BetaObject"));
        ASSERT_TRUE(SceneManager::LoadProjectSettings());
        SceneManager::sceneLoaded.Add([this](Scene s, LoadSceneMode m) {
            events.push_back("loaded " + s.name + (m == LoadSceneMode::Single ? " single" : " additive"));
        });
        SceneManager::sceneUnloaded.Add([this](Scene s) { events.push_back("unloaded " + s.name); });
    }
    std::vector<std::string> SceneNames() const {
        std::vector<std::string> names;
        for (int i = 0; i < SceneManager::sceneCount(); ++i) names.push_back(SceneManager::GetSceneAt(i).name);
        return names;
    }
    using Names = std::vector<std::string>;
    std::vector<std::string> events;
};

TEST_F(SceneManagerTest, ASingleLoadReplacesEveryLoadedSceneButKeepsSurvivors) {
    GameObject* doomed = GameObject::Create("OfTest");
    GameObject* survivor = GameObject::Create("Survivor");
    DontDestroyOnLoad(survivor);
    // Handles are used because a raw pointer to a destroyed object can't be tested; a handle turns
    // false once its object is gone.
    Handle<GameObject> doomedHandle(doomed), survivorHandle(survivor);

    Scene alpha = SceneManager::LoadSceneNow("Alpha");
    ASSERT_TRUE(alpha.IsValid());
    EXPECT_EQ(alpha.buildIndex, 0);
    EXPECT_EQ(SceneManager::GetActiveScene(), alpha);
    EXPECT_EQ(SceneNames(), (Names{"Alpha"}));
    EXPECT_FALSE(doomedHandle);
    EXPECT_TRUE(survivorHandle);
    ASSERT_NE(GameObject::Find("AlphaObject"), nullptr);
    EXPECT_EQ(GameObject::Find("AlphaObject")->sceneHandle(), alpha.handle);
    // The old scene's unload is reported before the new scene's load.
    EXPECT_EQ(events, (Names{"unloaded Test", "loaded Alpha single"}));
}

TEST_F(SceneManagerTest, LoadByBuildIndexHappensAtTheEndOfTheFrame) {
    EXPECT_EQ(SceneManager::sceneCountInBuildSettings(), 2);
    EXPECT_EQ(SceneManager::SceneNameAtBuildIndex(1), "Beta");
    // True means the request was accepted. The scene and its objects are still absent until the
    // frame ends, which the next two checks pin down.
    EXPECT_TRUE(SceneManager::LoadScene(1));
    EXPECT_FALSE(SceneManager::GetSceneByName("Beta").IsValid());
    EXPECT_EQ(GameObject::Find("BetaObject"), nullptr);
    Step();
    EXPECT_EQ(SceneManager::GetActiveScene().name, "Beta");
    EXPECT_NE(GameObject::Find("BetaObject"), nullptr);
}

TEST_F(SceneManagerTest, AnAdditiveLoadKeepsTheActiveSceneAndItsObjects) {
    GameObject* mine = GameObject::Create("OfTest");
    Scene test = SceneManager::GetActiveScene();
    SceneManager::LoadScene("Alpha", LoadSceneMode::Additive);
    Step();
    EXPECT_EQ(SceneNames(), (Names{"Test", "Alpha"}));
    EXPECT_EQ(SceneManager::GetActiveScene(), test);
    EXPECT_EQ(GameObject::Find("OfTest"), mine);
    EXPECT_NE(GameObject::Find("AlphaObject"), nullptr);
    // No unload event may appear here, since an additive load removes nothing.
    EXPECT_EQ(events, (Names{"loaded Alpha additive"}));
    // New objects still land in the active scene, not the one just added.
    EXPECT_EQ(GameObject::Create("After")->sceneHandle(), test.handle);

    auto op = SceneManager::UnloadSceneAsync("Alpha");
    Step();
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(SceneNames(), (Names{"Test"}));
    EXPECT_EQ(GameObject::Find("AlphaObject"), nullptr);
    EXPECT_EQ(events.back(), "unloaded Alpha");
}

TEST_F(SceneManagerTest, ABackgroundLoadHoldsAtNinetyPercentUntilActivationIsAllowed) {
    auto op = SceneManager::LoadSceneAsync("Beta");
    // Must be set before the first Step, or the load could activate in that frame.
    op->allowSceneActivation = false;
    int completions = 0;
    op->completed.Add([&](AsyncOperation&) { ++completions; });
    EXPECT_FALSE(op->isDone());
    // Several frames are run to show that progress stays at 0.9 and the scene isn't activated
    // merely because time passes.
    for (int i = 0; i < 5; ++i) {
        Step();
        EXPECT_FLOAT_EQ(op->progress(), 0.9f);
        EXPECT_FALSE(op->isDone());
    }
    EXPECT_EQ(GameObject::Find("BetaObject"), nullptr);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "Test");

    op->allowSceneActivation = true;
    Step();
    EXPECT_TRUE(op->isDone());
    EXPECT_FALSE(op->failed());
    EXPECT_FLOAT_EQ(op->progress(), 1.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "Beta");
    EXPECT_NE(GameObject::Find("BetaObject"), nullptr);
}

TEST_F(SceneManagerTest, AnUnknownSceneFailsAtOnceWithAnError) {
    LogCapture log;
    Log::SetEchoToStderr(false);
    // Clears the log before running the call, so the count belongs to that call alone and not to
    // earlier ones.
    auto errorsOf = [&](auto call) {
        log.Clear();
        call();
        return log.Count(LogLevel::Error);
    };
    std::shared_ptr<AsyncOperation> op;
    // The operation is assigned through a reference capture, so it can be inspected after the
    // lambda returns. It is already done and failed with no Step in between.
    EXPECT_EQ(errorsOf([&] { op = SceneManager::LoadSceneAsync("Nowhere"); }), 1);
    EXPECT_TRUE(op->isDone());
    EXPECT_TRUE(op->failed());
    EXPECT_NE(op->error().find("Nowhere"), std::string::npos);
    EXPECT_EQ(errorsOf([] { EXPECT_FALSE(SceneManager::LoadScene("Nowhere")); }), 1);
    EXPECT_EQ(errorsOf([] { EXPECT_FALSE(SceneManager::LoadSceneNow("Nowhere").IsValid()); }), 1);
    // Two build scenes exist, at 0 and 1, so 2 is the first index past the end.
    EXPECT_EQ(errorsOf([] { EXPECT_FALSE(SceneManager::LoadScene(2)); }), 1);
    EXPECT_EQ(errorsOf([&] { op = SceneManager::LoadSceneAsync(-1); }), 1);
    EXPECT_TRUE(op->isDone() && op->failed());
    // A name that tries to leave the scenes folder is refused as well.
    EXPECT_GE(errorsOf([&] { op = SceneManager::LoadSceneAsync("../scenes/Alpha"); }), 1);
    EXPECT_TRUE(op->isDone() && op->failed());
    Log::SetEchoToStderr(true);
    // Gives a wrongly queued load its chance to run before the scene list and events are checked.
    Step();
    EXPECT_EQ(SceneNames(), (Names{"Test"}));
    EXPECT_TRUE(events.empty());
}

TEST_F(SceneManagerTest, ARoutineWaitingForALoadGoesOnWhenItIsDone) {
    auto* waiter = GameObject::Create("Waiter")->AddComponent<SceneWaiter>();
    // Without this, the load of Alpha would destroy the waiter together with the routine that is
    // waiting for it.
    DontDestroyOnLoad(waiter->gameObject());
    auto op = SceneManager::LoadSceneAsync("Alpha");
    waiter->StartCoroutine(waiter->Await(op));
    LogCapture log;
    Log::SetEchoToStderr(false);
    waiter->StartCoroutine(waiter->Await(SceneManager::LoadSceneAsync("Missing")));
    Log::SetEchoToStderr(true);
    Step(3);
    // Both routines record "waiting" when started. The missing scene's operation is over at once,
    // so its routine reports before the one waiting for Alpha, which resumes when the frame count
    // is 3.
    EXPECT_EQ(waiter->seen, (Names{"waiting", "waiting", "failed", "done at 3"}));
    EXPECT_EQ(SceneManager::GetActiveScene().name, "Alpha");
}

TEST_F(SceneManagerTest, ADamagedSceneFileGivesOneErrorNamingTheFileAndChangesNothing) {
    // The JSON stops before its closing brackets, so the file is found but can't be parsed. The
    // returned path is kept to look for in the error text.
    std::string path = assets->Scene("Broken", R"({"objects": [ {"name": "Half")");
    GameObject* mine = GameObject::Create("OfTest");
    LogCapture log;
    Log::SetEchoToStderr(false);
    EXPECT_FALSE(SceneManager::LoadSceneNow("Broken").IsValid());
    auto op = SceneManager::LoadSceneAsync("Broken");
    Step(2);
    Log::SetEchoToStderr(true);
    EXPECT_TRUE(op->isDone());
    EXPECT_TRUE(op->failed());
    ASSERT_EQ(log.Count(LogLevel::Error), 2);  // one for each attempt
    EXPECT_NE(log.Lines()[0].text.find(path), std::string::npos);
    EXPECT_NE(op->error().find(path), std::string::npos);
    EXPECT_EQ(SceneNames(), (Names{"Test"}));
    EXPECT_EQ(GameObject::Find("OfTest"), mine);
    // No unload event either: the failure must come before the current scene is touched.
    EXPECT_TRUE(events.empty());
}

}  // namespace
