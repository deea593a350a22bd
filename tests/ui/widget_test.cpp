/*
 * Builds small panels from a widget, an optional canvas group and scale tweens, steps the engine's
 * clock and checks which objects are on and what scale they have reached. Panel gives the widget's
 * object an optional main tween and puts a second tween on a child that is entered in the widget's
 * list, so the two roles can be told apart. Results depend on how much time is stepped between
 * Show and Hide, because a tween changes its object as frames pass. The last two tests need no
 * panel and cover the row table and the text form of a push request.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/core.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "support/engine_fixture.h"
#include "ui/widget.h"
#include "ui/widget_database.h"
#include "ui/widget_push_data.h"

namespace {

using Lumisk::Widget::UITween;
using Lumisk::Widget::UITweenType;
using Lumisk::Widget::Widget;
using Lumisk::Widget::WidgetData;
using Lumisk::Widget::WidgetDatabase;
using Lumisk::Widget::WidgetName;
using Lumisk::Widget::WidgetPushData;

class WidgetTest : public testing_support::EngineFixture {
protected:
    // The echo goes off because one test provokes an error on purpose. The setting is static, so
    // TearDown turns it on again for tests that follow in the same process.
    void SetUp() override {
        EngineFixture::SetUp();
        engine::Log::SetEchoToStderr(false);
    }
    void TearDown() override {
        EngineFixture::TearDown();
        engine::Log::SetEchoToStderr(true);
    }

    // A scale tween from 0 to 1 in 0.5 s of real time.
    static UITween* ScaleTween(engine::GameObject* go) {
        auto* t = go->AddComponent<UITween>();
        t->tweenType = UITweenType::uiScale;
        t->showStartScale = {0, 0, 0};
        t->showTargetScale = {1, 1, 1};
        t->hideScale = {0, 0, 0};
        return t;
    }
    // A panel; 'mainTween' on its own object, one more tween on a child in its list.
    Widget* Panel(bool mainTween, bool canvasGroup = true) {
        engine::GameObject* go = engine::GameObject::Create("Panel");
        go->AddComponent<engine::RectTransform>();
        if (canvasGroup) go->AddComponent<engine::CanvasGroup>();
        if (mainTween) ScaleTween(go);
        engine::GameObject* child = engine::GameObject::Create("Child");
        child->transform()->SetParent(go->transform(), false);
        listed = ScaleTween(child);
        auto* w = go->AddComponent<Widget>();
        w->uiTweenList.emplace_back(listed.Get());
        return w;
    }
    // The child tween of the latest Panel call; a second panel in the same test overwrites it.
    engine::Handle<UITween> listed;
};

TEST_F(WidgetTest, ShowWithoutTweenMidHidePutsEveryTweenAtItsShownValue) {
    Widget* w = Panel(true);
    EXPECT_EQ(w->UITweens(), w->GetComponent<UITween>()) << "the tween on its object is the main one";
    w->Show(true);
    // 0.7 s outlasts the 0.5 s show, while the 0.2 s after Hide stops partway, with the scale
    // between 1 and 0.
    StepSeconds(0.7);
    w->Hide(true);
    StepSeconds(0.2);
    ASSERT_LT(w->transform()->localScale().x, 1);
    w->Show(false);
    EXPECT_TRUE(w->gameObject()->activeSelf());
    EXPECT_TRUE(w->IsActive());
    EXPECT_FLOAT_EQ(w->transform()->localScale().x, 1);
    EXPECT_FLOAT_EQ(listed->transform()->localScale().x, 1);
    // Passes the moment the hide would have ended, 0.5 s after its start, when a leftover end step
    // would switch the object off.
    StepSeconds(0.7);
    EXPECT_TRUE(w->gameObject()->activeSelf()) << "the interrupted hide does not switch it off";
    EXPECT_FLOAT_EQ(w->transform()->localScale().x, 1);
}

TEST_F(WidgetTest, ATweenedHideSwitchesTheObjectOffWhenTheMainTweenEnds) {
    Widget* w = Panel(true);
    w->Show(true);
    StepSeconds(0.7);
    w->Hide(true);
    EXPECT_FALSE(w->IsActive()) << "follows the call, not the tween";
    // The hide lasts 0.5 s: at 0.3 s the object is still on, at 0.3 + 0.4 = 0.7 s it is off.
    StepSeconds(0.3);
    EXPECT_TRUE(w->gameObject()->activeSelf());
    StepSeconds(0.4);
    EXPECT_FALSE(w->gameObject()->activeSelf());

    Widget* bare = Panel(false);
    bare->Show(false);
    bare->Hide(true);
    StepSeconds(0.7);
    EXPECT_FLOAT_EQ(listed->transform()->localScale().x, 0) << "the listed tween hid";
    EXPECT_TRUE(bare->gameObject()->activeSelf()) << "only a main tween's end switches it off";

    // Without tweening there is no end to wait for, so the object goes off within the call, main
    // tween or not.
    bare->Hide(false);
    EXPECT_FALSE(bare->gameObject()->activeSelf());
}

TEST_F(WidgetTest, TheShowAndHideListenersRunFirst) {
    Widget* w = Panel(true);
    Widget* other = Panel(false);
    // Hidden first, so that finding it on after Show proves the bound SetShow call ran.
    other->SetHide();
    w->OnShow.calls.push_back({other->gameObject(), "SetShow"});
    std::vector<std::string> seen;
    w->OnShow.listeners.Add([&] { seen.push_back(std::string("show, active ") + (w->IsActive() ? "yes" : "no")); });
    w->OnHide.listeners.Add([&] { seen.push_back(std::string("hide, active ") + (w->IsActive() ? "yes" : "no")); });
    w->Show(false);
    EXPECT_TRUE(other->gameObject()->activeSelf()) << "the call bound by name ran";
    w->Hide(false);
    // The state flips after the listeners: show's listener still reads inactive, hide's still
    // reads active.
    EXPECT_EQ(seen, (std::vector<std::string>{"show, active no", "hide, active yes"}));
}

TEST_F(WidgetTest, WithoutACanvasGroupTheHintIsLoggedAndTheShowStillHappens) {
    Widget* w = Panel(true, false);
    engine::LogCapture log;
    w->Show(false);
    EXPECT_TRUE(w->IsActive());
    EXPECT_EQ(w->CanvasGroup(), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Attach a CanvasGroup to the widget's object"));
}

TEST_F(WidgetTest, TheDatabaseSortsByIdNameAndEditsItsRows) {
    WidgetDatabase db;
    for (WidgetName id : {WidgetName::TopBar, WidgetName::ShopPanle, WidgetName::SettingPanel, WidgetName::DailyPanel,
                          WidgetName::LevelSelectPanel})
        db.Add({id, "p" + Lumisk::Widget::ToString(id), false, false});
    db.SortAlphabeticallyAtoZ();
    std::vector<std::string> names;
    for (const WidgetData& row : db.GetDatabase()) names.push_back(Lumisk::Widget::ToString(row.Id));
    EXPECT_EQ(names, (std::vector<std::string>{"DailyPanel", "LevelSelectPanel", "SettingPanel", "ShopPanle", "TopBar"}));

    EXPECT_EQ(db.COUNT(), 5u);
    EXPECT_EQ(db.GameUI(1)->Id, WidgetName::LevelSelectPanel);
    // Five rows use indexes 0 to 4, so 5 is one past the end and gives null.
    EXPECT_EQ(db.GameUI(5), nullptr);
    // Remove leaves DailyPanel, LevelSelectPanel, ShopPanle and TopBar; RemoveAt(0) then drops
    // DailyPanel, and RemoveAt(9) is out of range and changes nothing, so three rows remain.
    db.Remove({WidgetName::SettingPanel, "pSettingPanel", false, false});
    db.RemoveAt(0);
    db.RemoveAt(9);
    EXPECT_EQ(db.COUNT(), 3u);
    EXPECT_EQ(db.GameUI(0)->Id, WidgetName::LevelSelectPanel);
}

TEST_F(WidgetTest, APushRequestReadsAsItsFiveLeadingFields) {
    WidgetPushData data(WidgetName::ShopPanle, false, true, false, true, false);
    EXPECT_EQ(data.compositieId, WidgetName::None);
    // The text holds compositieId, the id and the first three flags; the fourth flag is true here
    // and does not appear.
    EXPECT_EQ(data.ToString(), "None, ShopPanle, False, True, False");
    EXPECT_EQ(WidgetPushData().ToString(), "None, TopBar, True, False, False");
    EXPECT_EQ(Lumisk::Widget::ToString(static_cast<WidgetName>(7)), "7");
}

}  // namespace
