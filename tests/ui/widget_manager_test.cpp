/*
 * Pushes and pops panels through the widget manager and checks the stack, what is on screen, what
 * can be clicked and which objects live on. A parameterised table runs short push and pop
 * sequences and compares the state after the tweens have ended. Single tests then look at the
 * moments in between: tweens under way, pooling, destruction, parents and sibling order. A second
 * table runs calls that must fail and leave the stack as it was. Handles stand in for raw pointers
 * where a panel may be destroyed, since a handle turns false when its object goes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "ui/widget_fixture.h"

namespace {

using Lumisk::Widget::UITween;
using Lumisk::Widget::Widget;
using Lumisk::Widget::WidgetName;
using Lumisk::Widget::WidgetPushData;
using nlohmann::json;
using widget_testing::WidgetFixture;

constexpr WidgetName A = WidgetName::TopBar;             // pooled
constexpr WidgetName B = WidgetName::ShopPanle;          // made anew
constexpr WidgetName D1 = WidgetName::DailyPanel;        // pooled dialog
constexpr WidgetName D2 = WidgetName::LevelSelectPanel;  // dialog made anew
constexpr WidgetName C = WidgetName::SettingPanel;       // own canvas

// One step of a sequence: a push with its flags, or a pop.
struct Op {
    bool pop = false;
    WidgetName id = A;
    // Keeps the panel below shown and on the stack. Without it a push takes that panel off, so a
    // later pop does not bring it back.
    bool lastActive = false;
    // Keeps the panel below interactable; it matters only when that panel is kept at all.
    bool lastInteractive = false;
};
Op Push(WidgetName id, bool lastActive = false, bool lastInteractive = false) { return {false, id, lastActive, lastInteractive}; }
Op Pop() { return {true}; }

// One row of the table: the steps and the state they must end in. The sets have no order;
// interactable may be smaller than shown, as a covered panel can be seen but not clicked.
struct StackCase {
    const char* name;
    std::vector<Op> ops;
    std::vector<WidgetName> stack;  // top first
    std::set<WidgetName> shown;
    std::set<WidgetName> interactable;
};

class WidgetStackTable : public WidgetFixture, public testing::WithParamInterface<StackCase> {
protected:
    // The panels the player sees, each once all tweens have ended.
    std::set<WidgetName> ShownIds() const {
        // Searches the whole scene and not the stack, so a panel that left the stack but stayed on
        // screen is caught. Objects already marked for destruction are left out, because they can
        // still be found for a while.
        std::set<WidgetName> out;
        for (Widget* w : engine::FindObjectsOfType<Widget>())
            if (!w->IsDestroyRequested() && Shown(w)) out.insert(w->Id());
        return out;
    }
    std::set<WidgetName> InteractableIds() const {
        std::set<WidgetName> out;
        for (Widget* w : engine::FindObjectsOfType<Widget>())
            if (!w->IsDestroyRequested() && Interactable(w)) out.insert(w->Id());
        return out;
    }
};

TEST_P(WidgetStackTable, EndsWithThisStackOnScreen) {
    const StackCase& c = GetParam();
    MakeScene();
    for (const Op& op : c.ops) {
        if (op.pop)
            M()->Pop(true);
        else
            M()->Push(op.id, true, op.lastActive, op.lastInteractive, false, true);
        // Lets the tweens of one step end before the next, so the table covers settled states
        // only. Overlapping tweens have tests of their own below.
        Settle();
    }
    EXPECT_EQ(Ids(), c.stack);
    EXPECT_EQ(ShownIds(), c.shown);
    EXPECT_EQ(InteractableIds(), c.interactable);
}

// In ACoveredThenBackOnPop the push of B does not keep A, so A leaves the stack and the pop leaves
// nothing. In DialogOverDialogReplacesIt D1 goes although the push asks to keep it, because both
// are dialogs; over the plain panel A the dialog D1 does keep it. In
// APooledPanelPushedAgainFromBelowMovesUp the stack B, A becomes A, B: the one pooled A moves up
// and is not listed twice.
INSTANTIATE_TEST_SUITE_P(
    Sequences, WidgetStackTable,
    testing::Values(
        StackCase{"OnePanel", {Push(A)}, {A}, {A}, {A}},
        StackCase{"TheTopPushedAgain", {Push(A), Push(A, true, true)}, {A}, {A}, {A}},
        StackCase{"ACoveredAndHidden", {Push(A), Push(B)}, {B}, {B}, {B}},
        StackCase{"AKeptShownNotInteractable", {Push(A), Push(B, true)}, {B, A}, {A, B}, {B}},
        StackCase{"AKeptShownAndInteractable", {Push(A), Push(B, true, true)}, {B, A}, {A, B}, {A, B}},
        StackCase{"APoppedBackToInteractable", {Push(A), Push(B, true), Pop()}, {A}, {A}, {A}},
        StackCase{"ACoveredThenBackOnPop", {Push(A), Push(B), Pop()}, {}, {}, {}},
        StackCase{"DialogOverDialogReplacesIt", {Push(D1), Push(D2, true)}, {D2}, {D2}, {D2}},
        StackCase{"DialogOverDialogPoppedLeavesNothing", {Push(D1), Push(D2, true), Pop()}, {}, {}, {}},
        StackCase{"DialogOverAPanelKeepsIt", {Push(A), Push(D1, true)}, {D1, A}, {A, D1}, {D1}},
        StackCase{"ThreeDeepPoppedTwice", {Push(A), Push(B, true), Push(D1, true), Pop(), Pop()}, {A}, {A}, {A}},
        StackCase{"APooledPanelPushedAgainFromBelowMovesUp", {Push(A), Push(B, true), Push(A, true)}, {A, B}, {A, B}, {A}},
        StackCase{"PopOnAnEmptyStack", {Pop()}, {}, {}, {}}),
    [](const testing::TestParamInfo<StackCase>& param) { return std::string(param.param.name); });

class WidgetManagerTest : public WidgetFixture {};

TEST_F(WidgetManagerTest, TheTopPushedAgainIsReturnedWithoutATweenOrAnyFlagApplied) {
    MakeScene();
    Widget* a = M()->Push(A);
    Settle();
    auto* group = a->GetComponent<engine::CanvasGroup>();
    // Serves as a marker: a push that applied its flags to the panel would switch the group on
    // again. The Settle before it ends the first show tween, so a tween seen afterwards could come
    // only from the second push.
    group->SetInteractable(false);
    EXPECT_EQ(M()->Push(A, true, true, true, true, true), a);
    EXPECT_FALSE(a->UITweens()->isTweening);
    EXPECT_FALSE(group->interactable()) << "no flag is applied";
    EXPECT_EQ(M()->nowStackSize(), 1u);
}

TEST_F(WidgetManagerTest, APopShowsTheCoveredPanelAtOnceWhileTheTopHidesWithItsTween) {
    MakeScene();
    Widget* a = M()->Push(A);
    Widget* b = M()->Push(B, true, true, false, false, true);
    Settle();
    // B was pushed without the flag that keeps A interactable. The pop below has to give that
    // back, so the starting state is made certain here.
    ASSERT_FALSE(Interactable(a));
    // B is destroyed during the test. The handle turns false then, where the raw pointer would
    // dangle.
    engine::Handle<Widget> bh(b);

    M()->Pop(true);
    EXPECT_FLOAT_EQ(Scale(a), 1);
    EXPECT_TRUE(Interactable(a));
    EXPECT_FALSE(a->UITweens()->isTweening) << "A is no dialog: shown at once";
    EXPECT_TRUE(bh->UITweens()->isTweening) << "B hides with its tween";
    EXPECT_TRUE(bh->gameObject()->activeSelf());
    Settle();
    EXPECT_FALSE(bh) << "B is not pooled: destroyed once hidden";
    // A alone remains, as the entry of B goes with its object.
    EXPECT_EQ(M()->m_pooledWidgets.size(), 1u);
}

TEST_F(WidgetManagerTest, PushWidgetsTweensAllButTheLastRequest) {
    for (bool requests : {false, true}) {
        SCOPED_TRACE(requests ? "push requests" : "ids");
        // Gives the second overload an engine without the panels and tweens of the first round.
        Restart();
        MakeScene();
        Widget* last;
        if (requests)
            last = M()->PushWidgets(std::vector<WidgetPushData>{{A, false, true, false, false, true},
                                                                {B, false, true, false, false, true},
                                                                {D1, false, true, false, false, true}});
        else
            last = M()->PushWidgets({A, B, D1});
        ASSERT_NE(last, nullptr);
        EXPECT_EQ(Ids(), (std::vector<WidgetName>{D1, B, A}));
        // Read without a Step in between, so these are the tweens the call itself has started. The
        // last panel is at full scale at once and has none.
        EXPECT_TRUE(M()->GetWidget(A)->UITweens()->isTweening);
        EXPECT_TRUE(M()->GetWidget(B)->UITweens()->isTweening);
        EXPECT_FALSE(last->UITweens()->isTweening);
        EXPECT_FLOAT_EQ(Scale(last), 1);
        EXPECT_EQ(M()->PushWidgets(std::vector<WidgetName>{}), nullptr);
    }
}

TEST_F(WidgetManagerTest, APooledPanelComesBackAsTheSameObjectAndOneMadeAnewDoesNot) {
    MakeScene();
    engine::Handle<Widget> a(M()->Push(A));
    M()->Pop(true);
    Settle();
    ASSERT_TRUE(a);
    EXPECT_FALSE(a->gameObject()->activeSelf()) << "kept, hidden";
    // The same pointer, because a pooled panel is only switched off by its pop.
    EXPECT_EQ(M()->Push(A), a.Get());

    engine::Handle<Widget> b(M()->Push(B));
    Settle();
    EXPECT_FALSE(a->gameObject()->activeSelf());
    M()->Pop(true);
    Settle();
    // The destroyed object is recognised by its handle. Comparing the new pointer with the old one
    // would prove nothing, as an address can be used again.
    EXPECT_FALSE(b);
    Widget* again = M()->Push(B);
    EXPECT_NE(again, nullptr);
    EXPECT_EQ(M()->GetPooledWidget(B), again);
}

TEST_F(WidgetManagerTest, APanelMadeAnewThatAPushTakesOffIsDestroyedOnceHidden) {
    MakeScene();
    engine::Handle<Widget> b(M()->Push(B));
    // Push without flags does not keep B. It is the push and not a pop that removes it, and B must
    // still finish its 0.5 s hide before it is destroyed.
    M()->Push(A);
    EXPECT_TRUE(b) << "still hiding";
    Settle();
    EXPECT_FALSE(b);
    EXPECT_EQ(M()->m_pooledWidgets.size(), 1u);
    engine::Handle<Widget> d2(M()->Push(D2));
    M()->SetPushOver(D1, true, false, false);  // a dialog over it, at once
    // Two frames are far shorter than a 0.5 s hide tween, so D2 can be gone only if SetPushOver
    // removed it without one.
    Step(2);
    EXPECT_FALSE(d2);
}

TEST_F(WidgetManagerTest, APooledPanelPoppedAndPushedAtOnceStaysOnScreen) {
    MakeScene();
    Widget* a = M()->Push(A);
    Settle();
    M()->Pop(true);
    // The hide is 0.1 s into its 0.5 s when A is pushed again. Settle then runs 0.7 s, well past
    // the 0.4 s the old hide had left, so a leftover end of that hide would show up as an inactive
    // panel.
    StepSeconds(0.1);
    EXPECT_EQ(M()->Push(A), a);
    Settle();
    EXPECT_TRUE(Shown(a)) << "the hide it interrupted no longer switches it off";
    EXPECT_FLOAT_EQ(Scale(a), 1);
}

TEST_F(WidgetManagerTest, APanelGoneBeforeItsHideEndsIsNotDestroyedAgain) {
    MakeScene();
    // The main tween on an object of its own outlives the panel.
    engine::GameObject* elsewhere = engine::GameObject::Create("Elsewhere");
    elsewhere->AddComponent<engine::RectTransform>();
    auto* tween = elsewhere->AddComponent<UITween>();
    tween->tweenType = Lumisk::Widget::UITweenType::uiScale;
    tween->hideTime = 0.5f;
    engine::Handle<Widget> b(M()->Push(B));
    // Has to come before the pop, which starts the hide on the tween the widget names at that
    // time.
    b->SetUITweens(tween);
    M()->Pop(true);
    // Removes the panel while its hide tween goes on running on the other object, so the end of
    // the hide finds no panel to destroy.
    engine::DestroyImmediate(b->gameObject());
    Settle();
    EXPECT_TRUE(M()->m_pooledWidgets.empty());
    EXPECT_EQ(M()->_UITween.Get(), tween);
    EXPECT_NE(M()->Push(B), nullptr) << "the manager goes on";
}

TEST_F(WidgetManagerTest, PanelsGoUnderTheParentInFrontOrBehindTheirSiblings) {
    MakeScene();
    engine::GameObject* other = engine::GameObject::Create("Background");
    other->transform()->SetParent(parent.Get(), false);
    Widget* a = M()->Push(A);
    EXPECT_EQ(a->transform()->parent(), parent.Get());
    // Background has index 0 and A 1. B goes in at 0 and moves the others up, so Background gets 1
    // and A 2.
    EXPECT_EQ(a->transform()->GetSiblingIndex(), 1) << "in front";
    Widget* b = M()->Push(B, true, true, false, true, true);
    EXPECT_EQ(b->transform()->GetSiblingIndex(), 0) << "firstChild: behind";
    EXPECT_EQ(a->transform()->GetSiblingIndex(), 2);
}

TEST_F(WidgetManagerTest, APanelWithItsOwnCanvasParentsLaterPanelsWhileItIsActive) {
    MakeScene();
    Widget* c = M()->Push(C);
    EXPECT_EQ(c->transform()->parent(), nullptr) << "keeps its place";
    ASSERT_EQ(M()->additionParent.size(), 1u);
    Widget* a = M()->Push(A, true, true, false, false, true);
    EXPECT_EQ(a->transform()->parent(), c->transform());

    // Takes off A and then C. C is pooled, so it stays in additionParent as an inactive object,
    // which TopAvailableParent must pass over.
    M()->Pop(true);
    M()->Pop(true);
    Settle();
    EXPECT_EQ(M()->TopAvailableParent(), parent.Get()) << "the inactive canvas gives no parent";
    M()->Push(C);
    EXPECT_EQ(M()->additionParent.size(), 1u) << "listed once however often it is pushed";
}

TEST_F(WidgetManagerTest, QueriesOnTheStack) {
    MakeScene();
    EXPECT_EQ(M()->GetTopWidget(), nullptr);
    EXPECT_FALSE(M()->CheckTopWidget(A));
    Widget* a = M()->Push(A);
    Widget* b = M()->Push(B, true, true, false, false, true);
    EXPECT_EQ(M()->GetTopWidget(), b);
    // std::size_t picks the overload that counts from the top, so 0 is B and 1 is A; an index past
    // the end gives null. The overload taking a WidgetName searches by id.
    EXPECT_EQ(M()->GetWidget(std::size_t{1}), a);
    EXPECT_EQ(M()->GetWidget(std::size_t{2}), nullptr);
    EXPECT_EQ(M()->GetWidget(A), a);
    EXPECT_TRUE(M()->CheckWidget(A));
    EXPECT_FALSE(M()->CheckTopWidget(A));
    EXPECT_TRUE(M()->CheckTopWidget(B));
    EXPECT_EQ(M()->GetWidgetData(D1)->perfabPath, "Widgets/Daily");
    EXPECT_EQ(M()->GetWidgetData(WidgetName::None), nullptr);

    // Empties the stack, while pooled panels may still exist. UnWindStack clears those as well,
    // and the Step lets the destruction take place before the scene is searched.
    M()->PopAllWidgets();
    EXPECT_EQ(M()->nowStackSize(), 0u);
    M()->UnWindStack();
    Step();
    EXPECT_TRUE(M()->m_pooledWidgets.empty());
    EXPECT_TRUE(engine::FindObjectsOfType<Widget>().empty());
}

TEST_F(WidgetManagerTest, SetPopOverTakesAPanelOffAtOnceWithoutShowingAnother) {
    MakeScene();
    Widget* a = M()->Push(A);
    engine::Handle<Widget> b(M()->Push(B, true, true, false, false, true));
    M()->Push(D1, true, true, false, false, true);
    Settle();
    M()->SetPopOver(B);
    // B leaves from the middle and the order of the others holds.
    EXPECT_EQ(Ids(), (std::vector<WidgetName>{D1, A}));
    // Two frames leave no time for a hide tween, so B must have been removed directly. A stays not
    // interactable, where a pop that uncovers a panel would switch it on.
    Step(2);
    EXPECT_FALSE(b);
    EXPECT_FALSE(Interactable(a));
}

// One failing call and a part of the message it must log. The member act is a plain function
// pointer, so its lambdas cannot capture; they use the constants of this namespace and the manager
// they are given.
struct Failure {
    const char* name;
    void (*act)(Lumisk::Widget::WidgetManager&);
    const char* logged;
};

class WidgetManagerFailures : public WidgetFixture, public testing::WithParamInterface<Failure> {};

// Each starts from A kept shown under B and not interactable, and must leave exactly that.
TEST_P(WidgetManagerFailures, AreLoggedAndChangeNothing) {
    MakeScene();
    // Prepares the broken cases: D2 points to a template without components, D1 to a path that is
    // never written, and SettingPanel has no row. A and B stay usable for the starting stack.
    WriteTemplate("Widgets/NoWidget", {{"id", 1}, {"name", "Plain"}, {"components", json::array()}});
    WriteDatabase({{A, "Widgets/TopBar", true, false},
                   {B, "Widgets/Shop", false, false},
                   {D1, "Widgets/Missing", true, true},
                   {D2, "Widgets/NoWidget", false, true}});
    Widget* a = M()->Push(A);
    Widget* b = M()->Push(B, true, true, false, false, true);
    Settle();
    // Starts after the setup, so only messages from the failing call and the frames after it can
    // match.
    engine::LogCapture log;
    GetParam().act(*M());
    Settle();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, GetParam().logged)) << GetParam().logged;
    EXPECT_EQ(Ids(), (std::vector<WidgetName>{B, A}));
    EXPECT_TRUE(Shown(a));
    EXPECT_TRUE(Shown(b));
    EXPECT_FALSE(Interactable(a));
    EXPECT_TRUE(Interactable(b));
}

// The last case names a tab of B, but the shop template used here is a plain Widget. B is already
// on top, and the call must neither push it again nor disturb A.
INSTANTIATE_TEST_SUITE_P(
    Cases, WidgetManagerFailures,
    testing::Values(
        Failure{"NoRow", [](Lumisk::Widget::WidgetManager& m) { m.Push(WidgetName::SettingPanel); },
                "no row for SettingPanel"},
        Failure{"NoTemplate", [](Lumisk::Widget::WidgetManager& m) { m.Push(D1); }, "DailyPanel: its template"},
        Failure{"ATemplateWithoutWidget", [](Lumisk::Widget::WidgetManager& m) { m.Push(D2); }, "holds no Widget"},
        Failure{"PopOfAnIdNotOnTheStack", [](Lumisk::Widget::WidgetManager& m) { m.Pop(D1, true); },
                "There is no Active Widget by this Id:</color> DailyPanel"},
        Failure{"SetPopOverOfAnIdNotOnTheStack", [](Lumisk::Widget::WidgetManager& m) { m.SetPopOver(D1); },
                "There is no Active Widget by this Id:</color> DailyPanel"},
        Failure{"ATabOfAPanelThatHasNoTabs",
                [](Lumisk::Widget::WidgetManager& m) { m.Push(B, WidgetName::SettingPanel, true, true, false, false, true); },
                "ShopPanle is no tab container"}),
    [](const testing::TestParamInfo<Failure>& param) { return std::string(param.param.name); });

TEST_F(WidgetManagerTest, EmptyStackAndMissingSceneParts) {
    MakeScene();
    engine::LogCapture log;
    M()->Pop(true);
    // Popping by id reports an empty stack with a message of its own, so the two calls are matched
    // separately.
    M()->Pop(A, true);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "There is no more Widget in stack:</color> -> "));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "There is no more item in stack:"));

    Restart();
    // Drops the messages of the first part, so the checks below can be met only by the restarted
    // engine, which has neither a manager nor a tagged canvas.
    log.Clear();
    EXPECT_EQ(WidgetPushData(A, true, false, false, false, true).Push(), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "No WidgetManager"));

    // Added without MakeScene, so no object is tagged "Parent". The manager reports that as soon
    // as it is added and still works.
    engine::GameObject::Create("WidgetManager")->AddComponent<Lumisk::Widget::WidgetManager>();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Create new tag Parent & assign it to Canvas(parent):"));
    Widget* a = WidgetPushData(A, true, false, false, false, true).Push();
    ASSERT_NE(a, nullptr) << "without a parent a panel still shows, at the root";
    EXPECT_EQ(a->transform()->parent(), nullptr);
}

TEST_F(WidgetManagerTest, ASecondManagerGoesAndTheFirstStays) {
    MakeScene();
    engine::GameObject* second = engine::GameObject::Create("Second");
    second->AddComponent<Lumisk::Widget::WidgetManager>();
    // Gives the engine a frame to carry out the removal before the managers are counted.
    Step();
    EXPECT_EQ(Lumisk::Widget::WidgetManager::Instance(), M());
    EXPECT_EQ(engine::FindObjectsOfType<Lumisk::Widget::WidgetManager>().size(), 1u);
}

}  // namespace
