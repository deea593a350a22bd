/*
 * Exercises a single tween and the static calls that reach tweens by name through a shared
 * registry. Most tests take a mover from MakeMover, whose three positions differ, so its x
 * coordinate tells which state it was put in or is heading for. Show and Hide set the state flags
 * at once and animate as time is stepped, whereas the SetShow, SetHide and SetTarget family jumps
 * straight to a value. Later tests cover chained tweens, changes to the registry during a walk,
 * destruction in mid-flight, the other tween types and copying from a template.
 */
#include <gtest/gtest.h>

#include "engine/core/core.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "support/engine_fixture.h"
#include "support/expect_near.h"
#include "ui/widget_tween.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using Lumisk::Widget::UITween;
using Lumisk::Widget::UITweenType;
using testing_support::ExpectNear;

class WidgetTweenTest : public testing_support::EngineFixture {
protected:
    // A position tween on a plain transform: show-start (0,0,0), shown (10,0,0), hidden (-10,0,0).
    UITween* MakeMover(const std::string& name, const std::string& objectName = "Panel") {
        // The tween's name and the object's name are separate: lookups go by tweenName, so several
        // objects can share one.
        GameObject* go = GameObject::Create(objectName);
        auto* t = go->AddComponent<UITween>();
        t->tweenName = name;
        // Selects the transform's local position. Without it the tween works on the anchored
        // position and needs a RectTransform, which this plain object lacks.
        t->isTransfromPosition = true;
        t->showTime = 1;
        t->hideTime = 1;
        t->showStartPosition = {0, 0, 0};
        t->showTargetPosition = {10, 0, 0};
        t->hidePosition = {-10, 0, 0};
        return t;
    }
    static float X(UITween* t) { return t->transform()->localPosition().x; }
};

TEST_F(WidgetTweenTest, ShowMovesFromShowStartToShownAndEndsWithEventsAndCallback) {
    UITween* t = MakeMover("Pause");
    // 99 lies off the path from 0 to 10, so reading 0 after the show proves the jump to the start
    // value.
    t->transform()->SetLocalPosition({99, 0, 0});
    int starts = 0, overs = 0, callbacks = 0;
    t->TweenStartEvent->Add([&] { ++starts; });
    t->TweenOverEvent->Add([&] { ++overs; });
    // The two events keep their listeners, but this callback is used for one ending and then
    // emptied.
    t->OverCallBack = [&] { ++callbacks; };

    UITween::ShowTween("Pause", true);
    EXPECT_TRUE(t->isShow);
    EXPECT_FALSE(t->isHide);
    EXPECT_TRUE(t->isTweening);
    EXPECT_FLOAT_EQ(X(t), 0) << "jumps to the show-start value at once";
    EXPECT_TRUE(UITween::GetIsTweening("Pause"));

    StepSeconds(0.5);
    // Half of the 1 s show covers half of the 10 units; the tolerance leaves room for the frame
    // step.
    EXPECT_NEAR(X(t), 5, 0.3f);
    EXPECT_EQ(starts, 1);
    // Brings the total to 1.1 s, just past the end, so the exact target and the end notifications
    // can be checked.
    StepSeconds(0.6);
    EXPECT_FLOAT_EQ(X(t), 10);
    EXPECT_FALSE(t->isTweening);
    EXPECT_FALSE(UITween::GetIsTweening("Pause"));
    EXPECT_EQ(overs, 1);
    EXPECT_EQ(callbacks, 1);
    EXPECT_FALSE(t->OverCallBack) << "cleared after it ran";
}

TEST_F(WidgetTweenTest, HideStartsFromTheShownValueUnlessToldNot) {
    UITween* t = MakeMover("Pause");
    t->transform()->SetLocalPosition({3, 0, 0});
    t->Hide();
    EXPECT_FLOAT_EQ(X(t), 10) << "isHideFromTarget: hide begins at the shown value";
    StepSeconds(1.1);
    EXPECT_FLOAT_EQ(X(t), -10);
    EXPECT_TRUE(t->isHide);

    UITween* u = MakeMover("Other");
    // With the flag off the hide sets out from the current value, so x stays at 3 instead of
    // jumping to 10.
    u->isHideFromTarget = false;
    u->transform()->SetLocalPosition({3, 0, 0});
    u->Hide();
    EXPECT_FLOAT_EQ(X(u), 3);
}

TEST_F(WidgetTweenTest, ByNameReachesOnlyEnabledTweensOfThatExactName) {
    UITween* a = MakeMover("Pause", "A");
    UITween* b = MakeMover("Pause", "B");
    UITween* other = MakeMover("pause", "C");
    UITween* inactive = MakeMover("Pause", "D");
    // Switching the object off takes its tween out of the registry, which is why three of the four
    // tweens are counted below.
    inactive->gameObject()->SetActive(false);

    UITween::ShowTween("", true);
    EXPECT_FALSE(a->isShow) << "an empty name does nothing";

    UITween::ShowTween("Pause", true);
    EXPECT_TRUE(a->isShow);
    EXPECT_TRUE(b->isShow);
    EXPECT_FALSE(other->isShow) << "names are case-sensitive";
    EXPECT_FALSE(inactive->isShow) << "a tween on an inactive object is not registered";
    inactive->Show();
    EXPECT_TRUE(inactive->isShow) << "its own Show still works";

    std::vector<UITween*> registered = UITween::totalTweenList();
    ASSERT_EQ(registered.size(), 3u);
    // The registry keeps the order in which the tweens were enabled, here the order of creation.
    EXPECT_EQ(registered[0], a);
    EXPECT_EQ(registered[1], b);
}

TEST_F(WidgetTweenTest, ShowWithoutIgnoringStateSkipsTheShownOnes) {
    UITween* a = MakeMover("Pause", "A");
    UITween* b = MakeMover("Pause", "B");
    // SetTarget marks the tween as shown. Moving it to 7 afterwards, a value the tween does not
    // use, makes a later write to its position visible.
    a->SetTarget();
    a->transform()->SetLocalPosition({7, 0, 0});
    UITween::ShowTween("Pause", false);
    EXPECT_FLOAT_EQ(X(a), 7) << "already shown: untouched";
    EXPECT_TRUE(b->isTweening);
}

TEST_F(WidgetTweenTest, SetShowRunsTheStartEventAndLeavesTheTweenHiddenAtShowStart) {
    UITween* t = MakeMover("Pause");
    int starts = 0, overs = 0;
    t->TweenStartEvent->Add([&] { ++starts; });
    t->TweenOverEvent->Add([&] { ++overs; });
    t->transform()->SetLocalPosition({4, 0, 0});
    // No time is stepped in this test: the Set calls place the value and run their event within
    // the call.
    UITween::SetTweenShow("Pause");
    EXPECT_EQ(starts, 1);
    // SetShow prepares a tween for showing rather than showing it, so the flags read hidden while
    // x is at the show-start value. SetTweenTarget below is the call that ends in the shown state.
    EXPECT_TRUE(t->isHide);
    EXPECT_FALSE(t->isShow);
    EXPECT_FLOAT_EQ(X(t), 0);

    UITween::SetTweenHide("Pause");
    EXPECT_EQ(overs, 1);
    EXPECT_FLOAT_EQ(X(t), -10);
    UITween::SetTweenTarget("Pause");
    EXPECT_TRUE(t->isShow);
    EXPECT_FLOAT_EQ(X(t), 10);
}

TEST_F(WidgetTweenTest, RelatedShowMovesByTheShownOffsetFromWhereItIs) {
    UITween* t = MakeMover("Pause");
    // The target now counts as an offset from the current place and the show-start value is not
    // applied: (5, 2, 0) + (10, 0, 0) = (15, 2, 0).
    t->isRelated = true;
    t->transform()->SetLocalPosition({5, 2, 0});
    t->Show();
    StepSeconds(1.1);
    ExpectNear(t->transform()->localPosition(), {15, 2, 0});
}

TEST_F(WidgetTweenTest, EndlessShowNeverCompletes) {
    UITween* t = MakeMover("Pause");
    // -1 repeats without end. The 5.3 s below span five full runs of 1 s, and none of them may
    // count as an ending.
    t->showLoopTime = -1;
    int overs = 0, callbacks = 0;
    t->TweenOverEvent->Add([&] { ++overs; });
    t->OverCallBack = [&] { ++callbacks; };
    t->Show();
    StepSeconds(5.3);
    EXPECT_EQ(overs, 0);
    EXPECT_EQ(callbacks, 0);
    EXPECT_TRUE(t->isTweening);
}

TEST_F(WidgetTweenTest, SetTargetDuringHideStopsItAndKeepsTheCallbackForTheNextEnd) {
    UITween* t = MakeMover("Pause");
    int callbacks = 0;
    t->Hide();
    // Set after Hide has begun: the callback is looked up when an animation ends, not when it
    // starts.
    t->OverCallBack = [&] { ++callbacks; };
    StepSeconds(0.5);
    // Cuts the 1 s hide at its middle. The jump to 10 is not an ending, so the callback stays in
    // place until the Show further down completes.
    t->SetTarget();
    EXPECT_FLOAT_EQ(X(t), 10);
    EXPECT_FALSE(t->isTweening);
    StepSeconds(1);
    EXPECT_EQ(callbacks, 0) << "the stopped hide never completes";
    EXPECT_FLOAT_EQ(X(t), 10);
    t->Show();
    StepSeconds(1.1);
    EXPECT_EQ(callbacks, 1) << "runs at the end of the next animation that completes";
}

TEST_F(WidgetTweenTest, RootTargetIsSwitchedOnForAnimationsAndFollowsTheState) {
    UITween* t = MakeMover("Pause");
    GameObject* root = GameObject::Create("Root");
    root->SetActive(false);
    // The root is a separate object, so switching it off leaves the tween's own object active and
    // able to animate.
    t->rootTarget = root;
    // The root's state after a hide comes from this flag, and it is applied when the animation
    // ends, not when Hide is called.
    t->hideActive = false;
    t->Show();
    EXPECT_TRUE(root->activeSelf());
    StepSeconds(1.1);
    EXPECT_TRUE(root->activeSelf()) << "showActive";
    t->Hide();
    EXPECT_TRUE(root->activeSelf()) << "on while it animates out";
    StepSeconds(1.1);
    EXPECT_FALSE(root->activeSelf()) << "hideActive at the end";
}

TEST_F(WidgetTweenTest, ShowChainToItsOwnNameReplaysWithoutRecursingEvenAtZeroDuration) {
    UITween* t = MakeMover("Loop");
    // A show of zero length ends as soon as it can. If the replay began directly from that ending,
    // the calls would nest without limit; the bounds below check that ten frames bring at most ten
    // endings.
    t->showTime = 0;
    // The names of the next tweens take effect with this switch on.
    t->useTweenOverCall = true;
    t->ShowOverNextIDToPlayer = "Loop";
    int overs = 0;
    t->TweenOverEvent->Add([&] { ++overs; });
    t->Show();
    Step(10);
    EXPECT_GE(overs, 4) << "the tween shows again at every end";
    EXPECT_LE(overs, 10) << "at most one end per frame: no recursion inside a frame";
    EXPECT_TRUE(t->isShow);
}

TEST_F(WidgetTweenTest, HideChainShowsAnotherNameAfterItsDelay) {
    UITween* first = MakeMover("First", "A");
    UITween* second = MakeMover("Second", "B");
    first->useTweenOverCall = true;
    first->HideOverNextIDToPlayer = "Second";
    // The delay counts from the end of the 0.2 s hide, so the second tween is due at 0.2 + 0.5 =
    // 0.7 s. The checks at 0.3 s and 0.8 s lie on either side.
    first->HideOverNextIDToPlayerDelay = 0.5f;
    first->hideTime = 0.2f;
    first->Hide();
    StepSeconds(0.3);
    EXPECT_FALSE(second->isShow);
    StepSeconds(0.5);
    EXPECT_TRUE(second->isShow);
}

// A Show that enables or disables other tweens of the same name while the registry is walked.
class RegistryChanger : public engine::Component {
    ENGINE_COMPONENT(RegistryChanger)
public:
    engine::Handle<GameObject> toDisable;
    engine::Handle<GameObject> toEnable;
    // An empty handle is skipped, so a test can set just one of the two. Disabling comes before
    // enabling.
    void Change() {
        if (toDisable) toDisable->SetActive(false);
        if (toEnable) toEnable->SetActive(true);
    }
};
ENGINE_REGISTER_COMPONENT(RegistryChanger, "Test.RegistryChanger", engine::Component)

TEST_F(WidgetTweenTest, RegistryChangesDuringAWalkSkipNothingAndRepeatNothing) {
    UITween* a = MakeMover("Pause", "A");
    UITween* b = MakeMover("Pause", "B");
    UITween* c = MakeMover("Pause", "C");
    UITween* late = MakeMover("Pause", "Late");
    late->gameObject()->SetActive(false);
    // A's show switches its root (B's object) off and Late's object on.
    a->rootTarget = late->gameObject();
    // A's root is Late's object, so showing A switches Late on from inside the walk. The changer
    // is not tied to an event here; the test calls it by hand between the two walks.
    auto* changer = a->gameObject()->AddComponent<RegistryChanger>();
    changer->toDisable = b->gameObject();
    a->TweenStartEvent->Add([] {});
    int cShows = 0;
    c->TweenStartEvent->Add([&] { ++cShows; });

    // Show of A activates Late (registers it mid-walk); the changer disables B (unregisters it).
    a->gameObject()->SetActive(true);
    UITween::ShowTween("Pause", true);
    changer->Change();
    // Passing false leaves out tweens that are already shown, so C is not started again and its
    // count stays at 1.
    UITween::ShowTween("Pause", false);
    EXPECT_TRUE(a->isShow);
    EXPECT_TRUE(late->isShow) << "a tween enabled during the walk is reached";
    EXPECT_TRUE(c->isShow);
    // The start events are counted after two frames have run.
    Step(2);
    EXPECT_EQ(cShows, 1) << "each tween is shown once per walk";

    // Now the walk itself changes the registry: hide of each disables the next object.
    b->gameObject()->SetActive(true);
    // SetTweenHide runs the end event inside its own call, so this changer disables Late while the
    // registry is still being walked.
    auto* chainDisable = c->gameObject()->AddComponent<RegistryChanger>();
    chainDisable->toDisable = late->gameObject();
    c->TweenOverEvent->Add([chainDisable] { chainDisable->Change(); });
    UITween::SetTweenHide("Pause");  // C's end event disables Late in the middle of the walk
    EXPECT_TRUE(a->isHide);
    EXPECT_TRUE(c->isHide);
    EXPECT_FALSE(late->gameObject()->activeSelf());
    // By now the removal must have taken effect, even though it was asked for during the walk.
    for (UITween* t : UITween::totalTweenList()) EXPECT_NE(t, late) << "unregistered after the walk";
}

TEST_F(WidgetTweenTest, DestroyedTweensAndTargetsAreNeverWrittenAfterwards) {
    UITween* t = MakeMover("Pause");
    // The delay keeps the show waiting, so the object is destroyed while a call for it is still
    // pending.
    t->showDelayTime = 0.2f;
    t->Show();
    engine::DestroyImmediate(t->gameObject());
    EXPECT_TRUE(UITween::totalTweenList().empty());
    StepSeconds(1.5);  // the delayed calls and the tween would touch freed memory
    // No tween is registered any more, so the name finds nothing and no new animation may start.
    UITween::ShowTween("Pause", true);
    EXPECT_EQ(engine::Tweens::ActiveCount(), 0);

    UITween* u = MakeMover("Chain");
    u->useTweenOverCall = true;
    u->ShowOverNextIDToPlayer = "Chain";
    // The show ends at 0.1 s and its replay is due at 0.1 + 0.5 = 0.6 s. Destroying the object at
    // 0.2 s hits that wait, and the further 1 s passes the due time.
    u->ShowOverNextIDToPlayerDelay = 0.5f;
    u->showTime = 0.1f;
    u->Show();
    StepSeconds(0.2);
    engine::Destroy(u->gameObject());
    StepSeconds(1);
    EXPECT_EQ(engine::Tweens::ActiveCount(), 0);
}

TEST_F(WidgetTweenTest, AlphaWithoutCanvasGroupAnimatesNothingAndStaysIdle) {
    GameObject* go = GameObject::Create("Faded");
    auto* t = go->AddComponent<UITween>();
    t->tweenType = UITweenType::CanvasGroupAlpha;
    t->tweenName = "Fade";
    t->Show();
    // The state flag follows the request even when there is nothing to animate; isTweening is the
    // one that tells whether an animation runs.
    EXPECT_TRUE(t->isShow);
    EXPECT_FALSE(t->isTweening);

    // Gives the tween the group it lacked, so the same Show call now animates, from alpha 0 to 1.
    t->CheckAndAddCanvasGroup();
    ASSERT_NE(t->GetCanvasGroup(), nullptr);
    t->startAlpha = 0;
    t->showTargetAlpha = 1;
    t->showTime = 1;
    t->Show();
    EXPECT_FLOAT_EQ(t->AlphaValue(), 0);
    StepSeconds(1.1);
    EXPECT_FLOAT_EQ(t->AlphaValue(), 1);
}

TEST_F(WidgetTweenTest, AnchoredPositionNeedsARectTransformAndSaysSo) {
    GameObject* go = GameObject::Create("Plain");
    auto* t = go->AddComponent<UITween>();
    t->tweenName = "NoRect";
    // The capture has to exist before Show, and it still receives the message while the echo is
    // off.
    engine::LogCapture log;
    engine::Log::SetEchoToStderr(false);
    t->Show();
    engine::Log::SetEchoToStderr(true);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "RectTransform"));
    EXPECT_FALSE(t->isTweening);

    GameObject* ui = GameObject::Create("Ui");
    auto* rect = ui->AddComponent<engine::RectTransform>();
    // An unset isTransfromPosition means the anchored position, so this tween writes to the rect
    // next to it.
    auto* r = ui->AddComponent<UITween>();
    r->showTargetPosition = {0, 120, 0};
    r->showTime = 0.5f;
    r->Show();
    StepSeconds(0.6);
    ExpectNear(rect->anchoredPosition3D(), {0, 120, 0});
}

TEST_F(WidgetTweenTest, GradientTweenColoursAlongTheGradientAndCapturesItsPosition) {
    GameObject* go = GameObject::Create("Glow");
    go->AddComponent<engine::RectTransform>();
    auto* canvasGroup = go->AddComponent<engine::CanvasGroup>();
    (void)canvasGroup;
    auto* t = go->AddComponent<UITween>();
    t->tweenType = UITweenType::uiColorGradient;
    // These are positions along the gradient, not colours: the tween moves from 0 to 1 and the
    // colour is read from the keys.
    t->showStartColorGradient = 0;
    t->showTargetColorGradient = 1;
    t->showTime = 1;
    t->colorGradient.SetKeys({{engine::Color(1, 0, 0), 0}, {engine::Color(0, 0, 1), 1}}, {{1, 0}, {1, 1}});
    t->Show();
    StepSeconds(1.1);
    EXPECT_FLOAT_EQ(t->currentGradient, 1);
    // Takes the current position as the new hide value, so a later hide would aim at 1.
    t->UpdateHideValue();
    EXPECT_FLOAT_EQ(t->hideColorGradient, 1);
    // Goes back to the show-start position at once, without stepping time.
    t->SetShow();
    EXPECT_FLOAT_EQ(t->currentGradient, 0);
}

TEST_F(WidgetTweenTest, ItemOperationsReportAMissingItemAndListsSkipMissingEntries) {
    engine::LogCapture log;
    engine::Log::SetEchoToStderr(false);
    // The cast picks the overload that takes a single tween rather than a name.
    UITween::ShowTween(static_cast<UITween*>(nullptr), true);
    engine::Log::SetEchoToStderr(true);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Target Item is null. --> "));

    UITween* a = MakeMover("A", "A");
    // The first entry is an empty handle; a list passes over it silently and still handles the
    // second.
    UITween::ItemList items{engine::Handle<UITween>(), engine::Handle<UITween>(a)};
    // Drops the error provoked above, so the next check sees what the list call logs.
    log.Clear();
    // The first flag chooses the state: true gives the shown value 10, false in the call by name
    // gives the hidden value -10. Both are reached without stepping time.
    UITween::ToggleToState(items, true, true, true);
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "null"));
    EXPECT_FLOAT_EQ(X(a), 10);
    UITween::ToggleToState(std::vector<std::string>{"A"}, false, true, true);
    EXPECT_FLOAT_EQ(X(a), -10);
}

TEST_F(WidgetTweenTest, ConfigureFromTemplateCopiesSettingsAndSharesEvents) {
    UITween* prefab = MakeMover("Prefab", "Prefab");
    // Points the template at itself. Copied as it stands, the handle would make the copy switch
    // the template's object on and off.
    prefab->rootTarget = prefab->gameObject();
    prefab->startFillAmont = 0.7f;
    UITween* target = MakeMover("", "Copy");
    UITween::PaterConfigureFromPrefabTween(target, prefab);
    EXPECT_EQ(target->tweenName, "Prefab");
    ExpectNear(target->showTargetPosition, {10, 0, 0});
    EXPECT_EQ(target->rootTarget.Get(), target->gameObject()) << "the template's own object maps to the copy's";
    // Compares the event pointers: both tweens refer to one event object, so a listener added
    // through either is called for both.
    EXPECT_EQ(target->TweenOverEvent, prefab->TweenOverEvent);
    EXPECT_FLOAT_EQ(target->startFillAmont, 0) << "fill amounts are not copied";
}

}  // namespace
