// The scene loader: its progress display and the held background load.

#include <gtest/gtest.h>

#include "engine/core/core.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/rect_transform.h"
#include "services/scene_loading.h"
#include "support/engine_fixture.h"

namespace {

// Wires a loader by hand to its display: the text sits on the root that is switched on and off,
// the fill image on an object of its own. Tests then plant an operation or start a load, step
// frames and read the display back.
class SceneLoadingTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        // The base set-up starts the session, so it has to run before any object is created.
        EngineFixture::SetUp();
        loader = engine::GameObject::Create("SceneLoading")->AddComponent<SceneLoading>();
        auto* root = engine::GameObject::Create("Progress");
        root->AddComponent<engine::RectTransform>();
        text = root->AddComponent<engine::Text>();
        auto* bar = engine::GameObject::Create("Bar");
        bar->AddComponent<engine::RectTransform>();
        fill = bar->AddComponent<engine::Image>();
        loader->loadingProcessInfoRoot = root;
        loader->loadingPercentText = text;
        loader->loadingSprite = fill;
    }
    SceneLoading* loader = nullptr;
    engine::Text* text = nullptr;
    engine::Image* fill = nullptr;
};

TEST_F(SceneLoadingTest, ThePendingLoadsProgressIsShownWithTwoDecimals) {
    Step();
    EXPECT_FALSE(loader->loadingProcessInfoRoot->activeSelf()) << "nothing loading";
    EXPECT_EQ(fill->fillAmount(), 0);
    // The operation is planted in the loader and no scene is loaded, so the progress is exactly
    // what the test sets.
    loader->loadingAsync = std::make_shared<engine::AsyncOperation>();
    loader->loadingAsync->SetProgress(0.45f);
    Step();
    EXPECT_TRUE(loader->loadingProcessInfoRoot->activeSelf());
    EXPECT_EQ(text->text(), "45.00%");
    EXPECT_FLOAT_EQ(fill->fillAmount(), 0.45f);
    loader->loadingAsync = nullptr;
    Step();
    EXPECT_EQ(text->text(), "");
    EXPECT_FALSE(loader->loadingProcessInfoRoot->activeSelf());
    EXPECT_EQ(SceneLoading::PercentText(1), "100.00%");
}

TEST_F(SceneLoadingTest, ABackgroundLoadAppearsAfterOneSecondOfRealTimeAlsoWithTimeStopped) {
    // With scaled time stopped, only a hold counted in unscaled time can ever end.
    engine::Time::SetTimeScale(0);
    loader->LoadScene("LevelSelect");
    ASSERT_NE(loader->loadingAsync, nullptr);
    // At 1/60 s a frame this is 54 frames, short of the one second; the 18 frames further down
    // bring the total to 72, or 1.2 s.
    StepSeconds(0.9);
    EXPECT_EQ(SceneLoading::GetCurrentSceneName(), "Test") << "held back";
    EXPECT_TRUE(loader->loadingProcessInfoRoot->activeSelf());
    StepSeconds(0.3);
    EXPECT_EQ(SceneLoading::GetCurrentSceneName(), "LevelSelect");
}

TEST_F(SceneLoadingTest, WithoutAProgressDisplayTheSceneLoadsAtOnceAndAnEmptyNameIsTheFirstScene) {
    // Without a root asyncFlag() turns false, so LoadScene leaves loadingAsync null and the new
    // scene is active after a single frame.
    loader->loadingProcessInfoRoot = {};
    EXPECT_FALSE(loader->asyncFlag());
    loader->LoadScene("");
    EXPECT_EQ(loader->loadingAsync, nullptr);
    Step();
    EXPECT_EQ(SceneLoading::GetCurrentSceneName(), engine::SceneManager::SceneNameAtBuildIndex(0));
}

}  // namespace
