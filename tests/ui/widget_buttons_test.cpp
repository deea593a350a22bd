/*
 * Clicks the push, back and cache buttons and reads the result from the widget stack, the tab
 * looks and the error log. WidgetButtonsTest builds button objects in code and invokes their click
 * event directly, while the inherited fixture supplies the canvas, the manager and the panel
 * templates. WidgetTabsTest puts a shop with two tabs and its own database rows in their place.
 * The back and cache buttons share the static cacheWidgets list, which the fixture clears before
 * and after a test. MakeScene must come before a push, and Settle lets the 0.5 s panel tweens end.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "ui/compositie_widget.h"
#include "ui/main_back_button.h"
#include "ui/widget_button.h"
#include "ui/widget_conflict_detect.h"
#include "ui/widget_fixture.h"
#include "ui/widget_pop_and_cache_button.h"

namespace {

using Lumisk::Widget::CompositieWidget;
using Lumisk::Widget::MainBackButton;
using Lumisk::Widget::ThreeStateButton;
using Lumisk::Widget::Widget;
using Lumisk::Widget::WidgetButton;
using Lumisk::Widget::WidgetConflictDetect;
using Lumisk::Widget::WidgetName;
using Lumisk::Widget::WidgetPopAndCacheButton;
using Lumisk::Widget::WidgetPushData;
using nlohmann::json;
using widget_testing::PanelLook;
using widget_testing::PanelTemplate;
using widget_testing::WidgetFixture;

// In the fixture's default rows A and D1 are pooled, B is made anew for a push, and D1 is a
// dialog. WidgetTabsTest writes other rows: there B is pooled and D1 has no row.
constexpr WidgetName A = WidgetName::TopBar;
constexpr WidgetName B = WidgetName::ShopPanle;
constexpr WidgetName D1 = WidgetName::DailyPanel;

class WidgetButtonsTest : public WidgetFixture {
protected:
    // A button object with a Button and, when given, a tab look with its two children.
    engine::GameObject* ButtonObject(const std::string& name, bool withLook = false) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->AddComponent<engine::RectTransform>();
        go->AddComponent<engine::Image>();
        go->AddComponent<engine::Button>();
        if (withLook) {
            // Both children are created before ThreeStateButton is added, because the toggle test
            // expects redPoint and selectedObj to be set before any engine frame has run. The
            // child names are what the look searches for.
            engine::GameObject* dot = engine::GameObject::Create("RedPoint");
            dot->transform()->SetParent(go->transform(), false);
            dot->AddComponent<engine::Image>();
            engine::GameObject* sel = engine::GameObject::Create("SelectedImage");
            sel->transform()->SetParent(go->transform(), false);
            go->AddComponent<ThreeStateButton>();
        }
        return go;
    }
    WidgetButton* PushButton(WidgetName id, bool withLook = false) {
        engine::GameObject* go = ButtonObject("Push " + Lumisk::Widget::ToString(id), withLook);
        auto* b = go->AddComponent<WidgetButton>();
        b->widgetData.id = id;
        if (withLook) b->widgetStateItem = go->GetComponent<ThreeStateButton>();
        return b;
    }
    // Invokes the event itself, so position, covering panels and interactability play no part. The
    // object must carry a Button. The tests that click run a Step first, which gives a new
    // component a frame before its click arrives.
    static void Click(engine::Component* on) { on->GetComponent<engine::Button>()->onClick().Invoke(); }
};

TEST_F(WidgetButtonsTest, AToggleButtonPushesThenPopsItsWidgetAndShowsWhetherItIsOnTop) {
    MakeScene();
    WidgetButton* button = PushButton(A, true);
    auto* look = button->GetComponent<ThreeStateButton>();
    ASSERT_TRUE(look->redPoint && look->selectedObj) << "the tab look finds its children";
    Step();
    Click(button);
    Step();
    EXPECT_EQ(Ids(), std::vector<WidgetName>{A});
    Step();
    EXPECT_TRUE(look->choosed);
    EXPECT_TRUE(look->selectedObj->activeSelf());
    EXPECT_FALSE(look->redPoint->enabled());

    // Past the 0.5 s show tween, so that the second click meets a panel at rest.
    Settle();
    Click(button);
    Step(2);
    EXPECT_TRUE(Ids().empty());
    EXPECT_FALSE(look->choosed);

    // The stack is empty here. With the toggle off the first click pushes A, and the second pushes
    // the panel that is already on top, which leaves one A; a toggle would have popped it.
    button->togglePushAndPopClick = false;
    Click(button);
    Step();
    Click(button);
    Step();
    EXPECT_EQ(Ids(), std::vector<WidgetName>{A}) << "without the toggle a click only pushes";
}

TEST_F(WidgetButtonsTest, TheActionDelayRunsInRealTimeWhileTheGameIsFrozen) {
    MakeScene();
    WidgetButton* button = PushButton(A);
    button->actionDelayTime = 0.5f;
    Step();
    engine::Time::SetTimeScale(0);
    Click(button);
    // 0.4 s is short of the 0.5 s delay and 0.6 s is past it. The time scale is 0, so a delay
    // counted in game time would never end.
    StepSeconds(0.4);
    EXPECT_TRUE(Ids().empty());
    StepSeconds(0.2);
    EXPECT_EQ(Ids(), std::vector<WidgetName>{A});
    engine::Time::SetTimeScale(1);
}

TEST_F(WidgetButtonsTest, ButtonsWithoutTheirFieldsAreReportedAndSkipped) {
    MakeScene();
    // The capture starts before the components are added, so it also holds what they report while
    // being added. The object names matter, as the expected messages quote them.
    engine::LogCapture log;
    engine::GameObject::Create("Bare")->AddComponent<WidgetButton>();
    engine::GameObject::Create("BareBack")->AddComponent<MainBackButton>();
    engine::GameObject::Create("BareCache")->AddComponent<WidgetPopAndCacheButton>();
    engine::GameObject::Create("BareLook")->AddComponent<ThreeStateButton>();
    Step(2);
    for (const char* what : {"WidgetButton on Bare", "MainBackButton on BareBack", "WidgetPopAndCacheButton on BareCache"})
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, what)) << what;
    EXPECT_TRUE(log.Contains("no child \"SelectedImage\""));
}

TEST_F(WidgetButtonsTest, TheBackButtonPopsIgnoresDoubleClicksAndRestoresTheCache) {
    MakeScene();
    auto* back = ButtonObject("Back")->AddComponent<MainBackButton>();
    Step();
    M()->Push(A);
    M()->Push(B, true, true, false, false, true);
    Settle();

    engine::LogCapture log;
    Click(back);
    EXPECT_EQ(Ids(), std::vector<WidgetName>{A});
    // The second click comes 0.5 s after the first and is ignored. The third comes 1.1 s after the
    // first and 0.6 s after the ignored one, and is accepted.
    StepSeconds(0.5);
    Click(back);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Ignore Double Click"));
    EXPECT_EQ(Ids(), std::vector<WidgetName>{A}) << "the second click did nothing";
    StepSeconds(0.6);
    Click(back);
    EXPECT_TRUE(Ids().empty());

    // The cache is filled by hand instead of through a cache button, so the restore is tested by
    // itself. The stack is empty at this point, and the 1.1 s wait keeps the click from counting
    // as a double click.
    WidgetPopAndCacheButton::cacheWidgets = {WidgetPushData(D1, false, true, false, false, true)};
    StepSeconds(1.1);
    Click(back);
    EXPECT_EQ(Ids(), std::vector<WidgetName>{D1}) << "an empty stack brings back the cache";
    EXPECT_TRUE(WidgetPopAndCacheButton::cacheWidgets.empty());

    // Takes off the restored D1, so that stack and cache are both empty. OnBackAction is called
    // directly because a click would not give its return value.
    M()->Pop(true);
    EXPECT_FALSE(MainBackButton::OnBackAction(back, "")) << "nothing to go back to";
}

TEST_F(WidgetButtonsTest, WithNothingToGoBackToTheBackButtonHidesAndItsStandInsShow) {
    MakeScene();
    auto* back = ButtonObject("Back")->AddComponent<MainBackButton>();
    back->checkifNeedItem = true;
    engine::GameObject* standIn = engine::GameObject::Create("StandIn");
    standIn->SetActive(false);
    back->conflitItems.emplace_back(standIn);
    Step(2);
    EXPECT_EQ(back->transform()->localScale(), (engine::Vector3{0, 0, 0}));
    EXPECT_TRUE(standIn->activeSelf());

    M()->Push(A);
    Step();
    EXPECT_EQ(back->transform()->localScale(), (engine::Vector3{1, 1, 1}));
    EXPECT_FALSE(standIn->activeSelf());

    // The pop and the scene name are set within the same frame. The button's next look therefore
    // finds an empty stack but a scene to return to, and it stays at scale 1.
    M()->Pop(true);
    back->backSceneName = "Cover";
    Step();
    EXPECT_EQ(back->transform()->localScale(), (engine::Vector3{1, 1, 1})) << "a back scene is something to go back to";
}

TEST_F(WidgetButtonsTest, ACachedStackOfThreeComesBackInItsOrderPlacesAndStates) {
    MakeScene();
    auto* cache = ButtonObject("Cache")->AddComponent<WidgetPopAndCacheButton>();
    Step();
    M()->Push(A);
    M()->Push(B, true, true, true, false, true);   // A stays interactable
    M()->Push(D1, true, true, false, true, true);  // B does not; D1 behind its siblings
    Settle();
    // Describes the stack as text, top first, because B is not pooled and comes back as a new
    // object that no pointer could be compared with. Before caching, the lines are "DailyPanel at
    // 0 interactable shown", "ShopPanle at 2 shown" and "TopBar at 1 interactable shown": D1 went
    // behind its siblings and moved A from 0 to 1 and B from 1 to 2.
    auto snapshot = [&] {
        std::vector<std::string> out;
        for (std::size_t i = 0; i < M()->nowStackSize(); ++i) {
            Widget* w = M()->GetWidget(i);
            out.push_back(Lumisk::Widget::ToString(w->Id()) + " at " + std::to_string(w->transform()->GetSiblingIndex()) +
                          (Interactable(w) ? " interactable" : "") + (Shown(w) ? " shown" : ""));
        }
        return out;
    };
    const std::vector<std::string> before = snapshot();
    ASSERT_EQ(before.size(), 3u);

    Click(cache);
    EXPECT_TRUE(Ids().empty());
    EXPECT_EQ(WidgetPopAndCacheButton::cacheWidgetCount(), 3u);
    EXPECT_EQ(WidgetPopAndCacheButton::cacheWidgets.front().id, A) << "bottom first";
    // With false the call only answers that a cache exists. Had it pushed the panels, the next
    // click would cache them again instead of restoring them.
    EXPECT_TRUE(WidgetPopAndCacheButton::CheckPushCacheWidgets(false));
    Settle();

    Click(cache);
    // Compared without a Settle, since Shown reads the active state and not the scale, which the
    // lower panels are still tweening.
    EXPECT_EQ(snapshot(), before);
    Widget* top = M()->GetTopWidget();
    EXPECT_FALSE(top->UITweens()->isTweening) << "the restored top shows at once";
    EXPECT_TRUE(M()->GetWidget(std::size_t{1})->UITweens()->isTweening);
    EXPECT_TRUE(WidgetPopAndCacheButton::cacheWidgets.empty());
}

TEST_F(WidgetButtonsTest, APanelBelowWithoutACanvasGroupIsCachedAsNotInteractable) {
    // Without a CanvasGroup on B there is no interactable state to read, although A is pushed with
    // the flag that keeps B interactable.
    PanelLook bare;
    bare.canvasGroup = false;
    WriteTemplate("Widgets/Shop", PanelTemplate("Shop", bare));
    MakeScene();
    M()->Push(B);
    M()->Push(A, true, true, true, false, true);
    engine::LogCapture log;
    WidgetPopAndCacheButton::CacheWidgets();
    ASSERT_EQ(WidgetPopAndCacheButton::cacheWidgetCount(), 2u);
    // The cache runs bottom first, so entry 0 is B and entry 1 is A. The flag stands in the entry
    // of the covering panel and tells about the one below it: A's entry records that B was not
    // interactable.
    EXPECT_FALSE(WidgetPopAndCacheButton::cacheWidgets[1].lastInteractive);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Attach a CanvasGroup"));
}

TEST_F(WidgetButtonsTest, CachingAgainBeforeTheRestoreIsReportedAndAddsToTheCache) {
    MakeScene();
    M()->Push(A);
    WidgetPopAndCacheButton::CacheWidgets();
    // A second push is needed because the first caching emptied the stack. The cache then holds A
    // from the first call and D1 from the second.
    M()->Push(D1);
    engine::LogCapture log;
    WidgetPopAndCacheButton::CacheWidgets();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Already Cache widgets before"));
    EXPECT_EQ(WidgetPopAndCacheButton::cacheWidgetCount(), 2u);
}

TEST_F(WidgetButtonsTest, ConflictDetectionSwitchesOnlyWhenTheAvailabilityChanges) {
    MakeScene();
    engine::GameObject* bar = engine::GameObject::Create("Bar");
    bar->AddComponent<engine::RectTransform>();
    engine::GameObject* hint = engine::GameObject::Create("Hint");
    // The detector sits on an object of its own, so it goes on running while the bar it controls
    // is inactive.
    auto* detect = engine::GameObject::Create("Detect")->AddComponent<WidgetConflictDetect>();
    detect->conflictWidgets = {D1};
    detect->setActiveItems.emplace_back(bar);
    detect->setInverseActiveItems.emplace_back(hint);
    detect->scaleItems.emplace_back(bar->GetComponent<engine::RectTransform>());
    detect->unAvailableStateScale = {0.5f, 0.5f, 0.5f};
    Step(2);
    EXPECT_TRUE(bar->activeSelf());
    EXPECT_FALSE(hint->activeSelf());

    M()->Push(A);
    M()->Push(D1, true, true, false, false, true);
    Step();
    EXPECT_FALSE(bar->activeSelf()) << "the dialog is on top";
    EXPECT_TRUE(hint->activeSelf());
    EXPECT_FLOAT_EQ(bar->transform()->localScale().x, 0.5f);

    // Changes the hint behind the detector's back. If the detector applied its state in each
    // frame, the hint would be active again after these three steps.
    hint->SetActive(false);
    Step(3);
    EXPECT_FALSE(hint->activeSelf()) << "no change, nothing applied";

    M()->Push(B, true, true, false, false, true);
    Step();
    EXPECT_TRUE(bar->activeSelf()) << "on top only: the dialog is covered";
    // The stack is B, D1, A from the top. D1 in the middle is no conflict while only the top
    // counts, and becomes one when the whole stack counts.
    detect->requireTopWidget = false;
    Step();
    EXPECT_FALSE(bar->activeSelf()) << "anywhere on the stack";
    // With B and D1 gone only A is left, which is not in conflictWidgets, so both the active state
    // and the scale of the bar return.
    M()->Pop(B, true);
    M()->Pop(D1, true);
    Step();
    EXPECT_TRUE(bar->activeSelf());
    EXPECT_FLOAT_EQ(bar->transform()->localScale().x, 1);
}

// The tab container: ShopPanle with the tabs SettingPanel and LevelSelectPanel, which have no
// rows of their own.
class WidgetTabsTest : public WidgetButtonsTest {
protected:
    void SetUp() override {
        WidgetButtonsTest::SetUp();
        // PanelTemplate gives its object the id 1 and points m_tween at 1. Inside the shop that id
        // belongs to the container, so a tab panel needs its own id in both places. With the
        // default look the components are RectTransform, CanvasGroup, UITween and the Widget, so
        // index 2 is the tween and back() the widget; another look would shift index 2.
        auto tabPanel = [](int id, const std::string& name) {
            json t = PanelTemplate(name);
            t["id"] = id;
            t["components"][2]["fields"]["hideTime"] = 0.5;
            t["components"].back()["fields"]["m_tween"] = {{"object", id}};
            return t;
        };
        // A tab button uses up three ids: its own and the next two for its children. Ids 20 and 30
        // thus take 20 to 22 and 30 to 32, clear of the panels 10 and 11.
        auto tabButton = [](int id, const std::string& name) {
            return json{{"id", id},
                        {"name", name},
                        {"components", json::array({{{"type", "RectTransform"}}, {{"type", "Image"}}, {{"type", "Button"}},
                                                    {{"type", "Lumisk.Widget.ThreeStateButton"}}})},
                        {"children", json::array({{{"id", id + 1}, {"name", "RedPoint"}, {"components", json::array({{{"type", "Image"}}})}},
                                                  {{"id", id + 2}, {"name", "SelectedImage"}}})}};
        };
        PanelLook look;
        look.widgetType = "Lumisk.Widget.CompositieWidget";
        // Ties a tab's widget id to its button and its panel by object id: 2 goes with button 20
        // and panel 10, 4 with button 30 and panel 11.
        look.extraFields = {{"tabWidgets",
                             json::array({{{"id", 2}, {"tabButton", {{"object", 20}}}, {"tabWidget", {{"object", 10}}}},
                                          {{"id", 4}, {"tabButton", {{"object", 30}}}, {"tabWidget", {{"object", 11}}}}})}};
        look.children = json::array({tabPanel(10, "Settings"), tabPanel(11, "Levels"), tabButton(20, "SettingsTab"),
                                     tabButton(30, "LevelsTab")});
        // Replaces the plain shop written by the base SetUp. The new rows leave the tab panels
        // out, so they can be reached only through the container.
        WriteTemplate("Widgets/Shop", PanelTemplate("Shop", look));
        WriteDatabase({{A, "Widgets/TopBar", true, false}, {B, "Widgets/Shop", true, false}});
    }
    // Null when B is neither on the stack nor a CompositieWidget.
    CompositieWidget* Tabs() const { return dynamic_cast<CompositieWidget*>(M()->GetWidget(B)); }
};

TEST_F(WidgetTabsTest, APushThroughTheContainerShowsThatTab) {
    MakeScene();
    Widget* pushed = WidgetPushData{}.Push();  // TopBar first, as any request
    ASSERT_NE(pushed, nullptr);
    // The third argument is false, so TopBar is not kept below and the stack ends as B alone. A
    // tab has no stack entry of its own, yet CheckTopWidget accepts the current tab as well as its
    // container.
    WidgetPushData toLevels(WidgetName::LevelSelectPanel, true, false, false, false, true);
    toLevels.compositieId = B;
    Widget* container = toLevels.Push();
    ASSERT_EQ(container, M()->GetWidget(B)) << "the container is what the push gives";
    Settle();
    CompositieWidget* tabs = Tabs();
    ASSERT_NE(tabs, nullptr);
    EXPECT_EQ(tabs->currentElement.id, WidgetName::LevelSelectPanel);
    EXPECT_TRUE(Shown(tabs->GetTabWidget(WidgetName::LevelSelectPanel)->tabWidget.Get()));
    EXPECT_FALSE(tabs->GetTabWidget(WidgetName::SettingPanel)->tabWidget->gameObject()->activeSelf());
    EXPECT_TRUE(tabs->GetTabWidget(WidgetName::LevelSelectPanel)->tabButton->choosed);
    EXPECT_TRUE(M()->CheckTopWidget(WidgetName::LevelSelectPanel));
    EXPECT_TRUE(M()->CheckTopWidget(B));
    EXPECT_FALSE(M()->CheckTopWidget(WidgetName::SettingPanel));
    EXPECT_EQ(Ids(), std::vector<WidgetName>{B});
}

TEST_F(WidgetTabsTest, SwitchingOffTheCurrentTabsButtonMovesToTheFirstActiveTab) {
    MakeScene();
    M()->Push(B, WidgetName::LevelSelectPanel, true, false, false, false, true);
    Settle();
    CompositieWidget* tabs = Tabs();
    Widget* levels = tabs->GetTabWidget(WidgetName::LevelSelectPanel)->tabWidget.Get();
    Widget* settings = tabs->GetTabWidget(WidgetName::SettingPanel)->tabWidget.Get();

    tabs->ToggleTabWidget(settings, false);
    EXPECT_EQ(tabs->currentElement.id, WidgetName::LevelSelectPanel) << "not the current tab: it stays";
    // Settings has to be switched on again first, or there would be no active tab to move to when
    // the levels tab goes.
    tabs->ToggleTabWidget(settings, true);
    tabs->ToggleTabWidget(levels, false);
    Settle();
    EXPECT_EQ(tabs->currentElement.id, WidgetName::SettingPanel);
    EXPECT_TRUE(Shown(settings));
    EXPECT_FALSE(levels->gameObject()->activeSelf());
    EXPECT_FALSE(tabs->GetTabWidget(WidgetName::LevelSelectPanel)->tabButton->gameObject()->activeSelf());

    engine::LogCapture log;
    // TopBar is a real widget but no tab of this container. The call must log that and leave the
    // current tab alone, as must the change to DailyPanel below.
    tabs->ToggleTabWidget(M()->Push(A, true, true, false, false, true), false);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "TopBar has no tab button here; ignored"));
    tabs->ChangeToWidget(WidgetName::DailyPanel, true, true);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "-> Didn't contain target widget :DailyPanel -> "));
    EXPECT_EQ(tabs->currentElement.id, WidgetName::SettingPanel);
}

}  // namespace
