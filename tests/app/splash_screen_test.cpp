// The start-up splash: its logos on the test clock, the first-launch flag, which scene it opens
// and when it asks for the splash interstitial, and the real splash scene into the title.

#include "app/splash_screen.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "app/time_manager.h"
#include "engine/core/core.h"
#include "engine/core/log.h"
#include "engine/core/paths.h"
#include "engine/scene/resources.h"
#include "engine/prefs/player_prefs.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/image.h"
#include "promotion/views/promot_more_games_list.h"
#include "support/engine_fixture.h"
#include "support/outside_services.h"
#include "support/screen_clicks.h"

namespace {
using testing_support::ActiveScene;

class SplashScreenTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::Log::SetEchoToStderr(false);
        testing_support::QuietAds();
    }
    void TearDown() override {
        engine::Log::SetEchoToStderr(true);
        EngineFixture::TearDown();
    }
    // A splash in the test scene with 'logos' logos of the default timings; the template image is
    // hidden, as in the scene. Disabled, it plays only what the test calls.
    SplashScreen* MakeSplash(int logos, bool enabled) {
        engine::GameObject* go = engine::GameObject::Create("SplashScreen");
        if (!enabled) go->SetActive(false);
        auto* splash = go->AddComponent<SplashScreen>();
        engine::GameObject* logo = engine::GameObject::Create("Logo");
        splash->splashImage = engine::Handle<engine::Image>(logo->AddComponent<engine::Image>());
        logo->SetActive(false);
        splash->splashAnims.resize(static_cast<std::size_t>(logos));
        if (!enabled) {
            go->SetActive(true);
            splash->SetEnabled(false);
        }
        return splash;
    }
    static std::vector<engine::Image*> Logos() {
        std::vector<engine::Image*> out;
        for (engine::Image* image : engine::FindObjectsOfType<engine::Image>())
            if (image->gameObject()->name().starts_with("Logo") && image->gameObject()->activeSelf()) out.push_back(image);
        return out;
    }
    // Seconds until the logos are done, on frames of 1/60 s.
    double FinishTime(SplashScreen* splash, double limit = 8) {
        const double start = engine::Time::realtimeSinceStartup();
        while (!splash->hasFinishLogo && engine::Time::realtimeSinceStartup() - start < limit) Step();
        return engine::Time::realtimeSinceStartup() - start;
    }
    bool WaitForScene(const std::string& scene, double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60) && ActiveScene() != scene; ++i) Step();
        return ActiveScene() == scene;
    }
};

// One logo after another: each fades in, stays, fades out, except the last, which never fades.
TEST_F(SplashScreenTest, TheLogosPlayOneAfterAnotherAndTheLastNeverFades) {
    struct Case {
        const char* what;
        int logos;
        float middleHide;  // the second logo's fade-out
        double finishes;
    };
    for (const Case& c : {Case{"no logo", 0, 0.5f, 0}, Case{"one logo", 1, 0.5f, 1.0}, Case{"three logos", 3, 0.5f, 4.0},
                          Case{"three, the middle without fade-out", 3, 0, 3.5}}) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        SplashScreen* splash = MakeSplash(c.logos, false);
        if (c.logos > 1) splash->splashAnims[1].hideDuration = c.middleHide;
        splash->ShowLogo([splash] { splash->hasFinishLogo = true; });
        ASSERT_EQ(static_cast<int>(Logos().size()), c.logos) << "every copy made at once";
        for (engine::Image* logo : Logos()) EXPECT_EQ(logo->color().a, 0) << "all invisible before their turn";
        EXPECT_NEAR(FinishTime(splash), c.finishes, 1.5 / 60);
        StepSeconds(3);
        auto logos = Logos();
        // Faded out are those with a fade-out that are not last; a logo without one stays up.
        for (std::size_t i = 0; i < logos.size(); ++i) {
            const bool fades = i + 1 < logos.size() && splash->splashAnims[i].hideDuration > 0;
            EXPECT_EQ(logos[i]->color().a, fades ? 0.0f : 1.0f) << "logo " << i;
        }
    }
}

TEST_F(SplashScreenTest, OnlyTheStoredWholeNumberOneCountsAsStartedBefore) {
    struct Case {
        const char* what;
        std::function<void()> store;
        bool before;
    };
    const std::string key = "hasStartUpBefore";
    for (const Case& c : {Case{"missing", [] {}, false}, Case{"0", [&] { engine::PlayerPrefs::SetInt(key, 0); }, false},
                          Case{"2", [&] { engine::PlayerPrefs::SetInt(key, 2); }, false},
                          Case{"-1", [&] { engine::PlayerPrefs::SetInt(key, -1); }, false},
                          Case{"the float 1", [&] { engine::PlayerPrefs::SetFloat(key, 1.0f); }, false},
                          Case{"the text 1", [&] { engine::PlayerPrefs::SetString(key, "1"); }, false},
                          Case{"1", [&] { engine::PlayerPrefs::SetInt(key, 1); }, true}}) {
        engine::PlayerPrefs::DeleteAll();
        c.store();
        SplashScreen* splash = MakeSplash(0, false);
        EXPECT_EQ(splash->hasStartUpBefore(), c.before) << c.what;
        engine::DestroyImmediate(splash->gameObject());
    }
}

// The scene is loaded 1 s after the start with fewer than two logos, 0.1 s after with more; the
// load begins by counting the splash's display.
TEST_F(SplashScreenTest, TheLoadStartsAfterASecondOrATenthWithTwoLogosOrMore) {
    for (auto [logos, delay] : {std::pair{0, 1.0}, std::pair{1, 1.0}, std::pair{3, 0.1}}) {
        SCOPED_TRACE(logos);
        TearDown();
        SetUp();
        MakeSplash(logos, true);
        auto displays = [] { return engine::PlayerPrefs::GetInt("splashscreen display times {0}", 0); };
        StepSeconds(delay - 0.05);
        EXPECT_EQ(displays(), 0);
        StepSeconds(0.1);
        EXPECT_EQ(displays(), 1);
    }
}

// Whether the splash interstitial is asked for, and which scene opens, on a first launch.
TEST_F(SplashScreenTest, TheInterstitialIsAskedForOnlyWhenOnAndNotOnAFirstLaunchIntoItsOwnScene) {
    struct Case {
        const char* what;
        bool showAd;
        const char* firstScene;
        const char* opens;
        bool asked;
        const char* logged;  // empty: nothing expected
    };
    const Case cases[] = {
        {"ad off", false, "", "Cover", false, ""},
        {"ad on", true, "", "Cover", true, "ignoreMoreGameList:(False)"},
        {"ad on, first launch into Help", true, "Help", "Help", false, "diable showSplashLoadingAd while directly enter Help"},
        {"a first scene not in the build", true, "NoSuchScene", "Cover", true, "\"NoSuchScene\" is not in the build list"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        engine::LogCapture log;
        SplashScreen* splash = MakeSplash(0, true);
        splash->showSplashLoadingAd = c.showAd;
        splash->firstStartUpScene = c.firstScene;
        ASSERT_TRUE(WaitForScene(c.opens, 4));
        EXPECT_EQ(log.Contains("ShowInterstitialAdWithoutAdPosition"), c.asked);
        if (*c.logged) {
            EXPECT_TRUE(log.Contains(c.logged));
        }
        EXPECT_EQ(engine::PlayerPrefs::GetInt("hasStartUpBefore", 0), 1);
        EXPECT_FALSE(PromotSystem::PromotMoreGamesList::InShowingPromotMoregameList());
    }
}

TEST_F(SplashScreenTest, APreloadSceneNotInTheBuildIsLoggedAndSkipped) {
    engine::LogCapture log;
    SplashScreen* splash = MakeSplash(0, true);
    splash->preloadScene = "NoSuchScene";
    ASSERT_TRUE(WaitForScene("Cover", 3));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "preloadScene \"NoSuchScene\" is not in the build list"));
}

// The real splash scene, launched twice with no promotion server: the first launch plays the
// logos into the title; the second waits out the list's 10 s window, shows nothing and never
// holds a frame up.
TEST_F(SplashScreenTest, TheRealSplashLeadsToTheTitleOnTheFirstLaunchAndAfterTheWindowOffline) {
    ASSERT_EQ(engine::SceneManager::SceneNameAtBuildIndex(0), "Splash");
    ASSERT_EQ(engine::SceneManager::SceneNameAtBuildIndex(1), "Cover");
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow("Splash").IsValid());
    ASSERT_TRUE(WaitForScene("Cover", 6));
    EXPECT_NEAR(engine::Time::realtimeSinceStartup(), 4.0, 0.1) << "three logos of the default timings";
    EXPECT_EQ(engine::PlayerPrefs::GetInt("hasStartUpBefore", 0), 1);

    // The next launch: a fresh engine on the same preferences.
    RestartWithTimeline(R"({"events": []})");
    engine::PlayerPrefs::SetInt("hasStartUpBefore", 1);
    testing_support::QuietAds();
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow("Splash").IsValid());
    double longestFrame = 0;
    bool everShown = false;
    for (int i = 0; i < 60 * 12 && ActiveScene() != "Cover"; ++i) {
        auto start = std::chrono::steady_clock::now();
        Step();
        longestFrame = std::max(longestFrame, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        everShown = everShown || PromotSystem::PromotMoreGamesList::InShowingPromotMoregameList();
    }
    ASSERT_EQ(ActiveScene(), "Cover");
    EXPECT_NEAR(engine::Time::realtimeSinceStartup(), 10.0, 0.1) << "when the list's window ends";
    EXPECT_FALSE(everShown);
    EXPECT_LT(longestFrame, 0.5);
    EXPECT_FALSE(TimeManager::IsTimeFreeze());
}

// Without the list's template a second launch does not wait for a list that cannot come: the
// missing template is named and the title appears once the logos are done.
TEST_F(SplashScreenTest, WithoutTheListsTemplateTheTitleAppearsAfterTheLogos) {
    namespace fs = std::filesystem;
    const fs::path assets = fs::path(dataDir) / "assets";
    const fs::path source = PROJECT_SOURCE_ASSETS;
    fs::create_directories(assets / "scenes");
    fs::create_directories(assets / "resources");
    fs::copy(source / "textures", assets / "textures");
    fs::copy(source / "scenes" / "Splash.json", assets / "scenes" / "Splash.json");
    std::ofstream(assets / "scenes" / "Cover.json") << R"({"objects": []})";
    std::ofstream(assets / "project.json") << R"({"buildScenes": ["Splash", "Cover"]})";
    engine::Paths::SetAssetsDir(assets.string());
    engine::Resources::ClearCache();
    ASSERT_TRUE(engine::SceneManager::LoadProjectSettings());
    engine::PlayerPrefs::SetInt("hasStartUpBefore", 1);
    engine::LogCapture log;
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow("Splash").IsValid());
    const bool reached = WaitForScene("Cover", 6);
    const double at = engine::Time::realtimeSinceStartup();
    engine::Paths::SetAssetsDir(PROJECT_SOURCE_ASSETS);
    engine::Resources::ClearCache();
    engine::SceneManager::LoadProjectSettings();
    ASSERT_TRUE(reached);
    EXPECT_NEAR(at, 4.0, 0.1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no usable template \"PromotMoreGamesList\""));
    EXPECT_TRUE(log.Contains("ignoreMoreGameList:(True)"));
}

}  // namespace
