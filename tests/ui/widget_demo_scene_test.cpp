// The widget demo scene played by mouse clicks from the input timeline: each button is pressed at
// its screen point, so a button that is covered, mis-placed or wired to the wrong push fails here.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/change_scene.h"
#include "engine/core/core.h"
#include "engine/input/input.h"
#include "engine/input/input_timeline.h"
#include "engine/runtime/engine_loop.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/rect_transform_utility.h"
#include "support/engine_fixture.h"
#include "ui/compositie_widget.h"
#include "ui/widget_manager.h"
#include "ui/widget_pop_and_cache_button.h"

namespace {

using Lumisk::Widget::CompositieWidget;
using Lumisk::Widget::WidgetManager;
using Lumisk::Widget::WidgetName;
using Lumisk::Widget::WidgetPopAndCacheButton;

// Runs the WidgetDemo scene with the panels and buttons it brings along. A test presses objects by
// name through Click, which feeds pointer events to the engine loop, and then reads the stack
// through M and Ids.
class WidgetDemoSceneTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::Log::SetEchoToStderr(false);
        WidgetPopAndCacheButton::cacheWidgets.clear();
        // The empty timeline is what Pointer later adds its events to. The restart comes before
        // the scene is loaded, so that the scene lives in the restarted engine.
        RestartWithTimeline(R"({"events": []})");
        ASSERT_TRUE(engine::SceneManager::LoadSceneNow("WidgetDemo").IsValid());
        Step(2);
        ASSERT_NE(M(), nullptr);
    }
    void TearDown() override {
        // The cache is static and outlives the scene, so panels left in it would turn up in the
        // next test.
        WidgetPopAndCacheButton::cacheWidgets.clear();
        engine::Input::Reset();
        EngineFixture::TearDown();
        engine::Log::SetEchoToStderr(true);
    }

    static WidgetManager* M() { return WidgetManager::Instance(); }
    static std::vector<WidgetName> Ids() {
        std::vector<WidgetName> out;
        // M() is asked again on each round and may be null, for instance once the scene with the
        // manager has been left. The result is then empty.
        for (std::size_t i = 0; M() && i < M()->nowStackSize(); ++i) out.push_back(M()->GetWidget(i)->Id());
        return out;
    }
    // Relies on Find passing over inactive objects: false means switched off or not there at all.
    static bool Active(const char* name) { return engine::GameObject::Find(name) != nullptr; }

    void Pointer(engine::InputEvent::Kind kind, engine::Vector2 at = {}) {
        engine::InputEvent e;
        e.kind = kind;
        // Dated one frame ahead, because the Step below starts the next frame and plays it there.
        e.frame = engine::Time::frameCount() + 1;
        e.position = at;
        engine::EngineLoop::timeline()->Add(e);
        Step();
    }
    // A click at the middle of the named object, then the frames its tweens take.
    void Click(const char* name) {
        engine::GameObject* go = engine::GameObject::Find(name);
        // The assertion ends only this helper, and the calling test goes on.
        ASSERT_NE(go, nullptr) << "nothing to click named " << name;
        engine::Vector2 at = engine::RectTransformUtility::WorldToScreenPoint(nullptr, go->transform()->position());
        Pointer(engine::InputEvent::Kind::PointerDown, at);
        Pointer(engine::InputEvent::Kind::PointerUp);
        // Two clicks in a row are thus a little over 0.5 s apart. That is near enough for the back
        // button to ignore the second, so the back test adds 0.6 s where a click has to count.
        StepSeconds(0.5);
    }
};

TEST_F(WidgetDemoSceneTest, TheButtonsStackTabAndCachePanels) {
    EXPECT_TRUE(Ids().empty());
    Click("TopBarButton");
    EXPECT_EQ(Ids(), std::vector<WidgetName>{WidgetName::TopBar});
    Click("ShopButton");
    EXPECT_EQ(Ids(), (std::vector<WidgetName>{WidgetName::ShopPanle, WidgetName::TopBar}));
    EXPECT_TRUE(M()->GetWidget(WidgetName::TopBar)->gameObject()->activeInHierarchy()) << "kept shown below";
    EXPECT_TRUE(M()->CheckTopWidget(WidgetName::SettingPanel)) << "the shop opens on its settings tab";

    Click("LevelTab");
    auto* shop = dynamic_cast<CompositieWidget*>(M()->GetTopWidget());
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->currentElement.id, WidgetName::LevelSelectPanel);
    EXPECT_TRUE(Active("LevelSelectPanel"));
    EXPECT_FALSE(Active("SettingPanel"));

    // The dialog goes on top of the shop and TopBar, which makes three. The same button pops it
    // again because it toggles.
    Click("DailyButton");
    EXPECT_EQ(Ids().front(), WidgetName::DailyPanel);
    EXPECT_EQ(Ids().size(), 3u);
    EXPECT_FALSE(Active("Bar")) << "the bar gives way to the dialog";
    Click("LevelTab");
    EXPECT_EQ(shop->currentElement.id, WidgetName::LevelSelectPanel) << "the shop below is not interactable";
    Click("DailyButton");
    EXPECT_EQ(Ids().size(), 2u) << "a second click pops it";
    EXPECT_TRUE(Active("Bar"));

    // The first click moves both panels into the cache and the second restores them in the same
    // order, with TopBar at the bottom.
    Click("CacheButton");
    EXPECT_TRUE(Ids().empty());
    EXPECT_EQ(WidgetPopAndCacheButton::cacheWidgetCount(), 2u);
    Click("CacheButton");
    EXPECT_EQ(Ids(), (std::vector<WidgetName>{WidgetName::ShopPanle, WidgetName::TopBar}));
}

TEST_F(WidgetDemoSceneTest, BackPopsThenRestoresThenLeavesForTheCover) {
    Click("TopBarButton");
    Click("DailyButton");
    ASSERT_EQ(Ids().size(), 2u);

    engine::LogCapture log;
    // Pops the dialog. The next click follows after about 0.5 s and changes nothing but the log.
    Click("BackButton");
    EXPECT_EQ(Ids(), std::vector<WidgetName>{WidgetName::TopBar});
    Click("BackButton");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Ignore Double Click"));
    EXPECT_EQ(Ids(), std::vector<WidgetName>{WidgetName::TopBar});

    StepSeconds(0.6);
    Click("CacheButton");
    ASSERT_TRUE(Ids().empty());
    StepSeconds(0.6);
    // The stack is empty but the cache holds TopBar, so back restores it. Only when a later click
    // finds both empty does the button leave the scene.
    Click("BackButton");
    EXPECT_EQ(Ids(), std::vector<WidgetName>{WidgetName::TopBar}) << "back brings the cache back first";
    StepSeconds(0.6);
    Click("BackButton");
    EXPECT_TRUE(Ids().empty());

    StepSeconds(0.6);
    Click("BackButton");
    auto* changer = engine::FindObjectOfType<ChangeScene>();
    ASSERT_NE(changer, nullptr) << "an empty stack leaves for the back scene";
    EXPECT_EQ(changer->loadName, "Cover");
    EXPECT_FLOAT_EQ(changer->addtime, 2);
    // Click has already run 0.5 s, so Cover must be the active scene about 2 s after the press.
    StepSeconds(1.5);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "Cover");
}

}  // namespace
