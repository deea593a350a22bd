/*
 * Checks when a tween list starts each of its groups, by filling the list with one-tween groups
 * and watching their isShow and isHide flags as time is stepped. SetUp creates the list, Group
 * appends to it, and the calls under test return the planned length while later frames start the
 * groups that are not yet due. The final test leaves the list's own methods aside and drives a
 * tween by name through pointer events on a button.
 */
#include <gtest/gtest.h>

#include "engine/core/core.h"
#include "support/engine_fixture.h"
#include "ui/widget_tween.h"
#include "ui/widget_tween_button_trigger.h"
#include "ui/widget_tween_list.h"

namespace {

using engine::GameObject;
using Lumisk::Widget::UITBtnTrigger;
using Lumisk::Widget::UITween;
using Lumisk::Widget::UITweenList;

class WidgetTweenListTest : public testing_support::EngineFixture {
protected:
    UITween* Group(float delay, const std::string& name) {
        GameObject* go = GameObject::Create(name);
        auto* t = go->AddComponent<UITween>();
        t->tweenName = name;
        t->isTransfromPosition = true;
        t->showTargetPosition = {1, 0, 0};
        // An element is a delay and the tweens that start together after it; here each holds a
        // single tween. Groups play in the order of these calls.
        list->elementList.push_back({delay, {engine::Handle<UITween>(t)}});
        return t;
    }
    // Real seconds until each tween's show started, sampled once a frame.
    std::vector<double> StartTimes(const std::vector<UITween*>& tweens, double seconds) {
        // -1 stands for "not started", so a group that was skipped keeps a negative time.
        std::vector<double> at(tweens.size(), -1);
        const double dt = 1.0 / 100;
        for (double t = 0; t < seconds; t += dt) {
            // Sampling comes before the step, so a tween started inside the ShowTweens call reads
            // 0. Later starts are seen to within a 0.01 s frame, which the 0.02 tolerances allow
            // for.
            for (std::size_t i = 0; i < tweens.size(); ++i)
                if (at[i] < 0 && tweens[i]->isShow) at[i] = t;
            Step(1, dt);
        }
        return at;
    }
    void SetUp() override {
        EngineFixture::SetUp();
        list = GameObject::Create("List")->AddComponent<UITweenList>();
    }
    UITweenList* list = nullptr;
};

TEST_F(WidgetTweenListTest, GroupsPlayAfterTheirDelaysPlusIntervalsAndTheLengthIsReturned) {
    std::vector<UITween*> t = {Group(0, "A"), Group(0.2f, "B"), Group(0, "C")};
    list->showInterval = 0.3f;
    // A starts at 0, B at 0 + 0.3 + 0.2 = 0.5, C at 0.5 + 0.3 = 0.8. The interval after the last
    // group counts too, which gives 1.1.
    EXPECT_FLOAT_EQ(list->ShowTweens(), 1.1f);
    auto at = StartTimes(t, 1.2);
    EXPECT_NEAR(at[0], 0, 0.001);
    EXPECT_NEAR(at[1], 0.5, 0.02);
    EXPECT_NEAR(at[2], 0.8, 0.02);
}

TEST_F(WidgetTweenListTest, InactiveGroupsAreSkippedWithTheirTimingAndNegativeIntervalsCountAsZero) {
    std::vector<UITween*> t = {Group(0, "A"), Group(0.2f, "B"), Group(0, "C")};
    t[1]->gameObject()->SetActive(false);
    list->showInterval = 0.3f;
    // B drops out with both its 0.2 delay and its interval, so two groups at 0.3 each make 0.6.
    EXPECT_FLOAT_EQ(list->ShowTweens(), 0.6f);
    auto at = StartTimes(t, 1);
    EXPECT_NEAR(at[2], 0.3, 0.02) << "the third starts where the second would have";
    EXPECT_LT(at[1], 0) << "skipped";

    list->hideInterval = -1;
    EXPECT_FLOAT_EQ(list->HideTweens(), 0);
}

TEST_F(WidgetTweenListTest, HideRunsInReverseOrder) {
    std::vector<UITween*> t = {Group(0, "A"), Group(0, "B"), Group(0, "C")};
    list->hideInterval = 0.3f;
    list->HideTweens();
    // The first hidden group starts inside the call, before a frame is stepped: C at 0, B at 0.3,
    // A at 0.6, which the 0.7 s below covers.
    ASSERT_EQ(list->elementHideList.size(), 3u);
    EXPECT_EQ(list->elementHideList[0].items[0].Get(), t[2]);
    EXPECT_TRUE(t[2]->isHide);
    EXPECT_FALSE(t[0]->isHide);
    StepSeconds(0.7);
    EXPECT_TRUE(t[0]->isHide);
}

TEST_F(WidgetTweenListTest, ALaterDelayedRequestReplacesThePendingOne) {
    UITween* a = Group(0, "A");
    list->ShowTweens(1);
    StepSeconds(0.2);
    // The show was due at 1 s. This hide, asked for at 0.2 s, is due at 0.7 s, so the checks fall
    // at 0.6 s and 0.75 s, and the last one well after 1 s.
    list->HideTweens(0.5f);
    StepSeconds(0.4);
    EXPECT_FALSE(a->isHide);
    StepSeconds(0.15);
    EXPECT_TRUE(a->isHide);
    StepSeconds(1);
    EXPECT_FALSE(a->isShow) << "the replaced show never runs";
    // -1 means no request is waiting.
    EXPECT_FLOAT_EQ(list->delayLeft, -1);
}

TEST_F(WidgetTweenListTest, TriggerShowsItsNamesOnItsEventAndTheDefaultDoesNothing) {
    UITween* a = Group(0, "A");
    GameObject* button = GameObject::Create("Button");
    auto* trigger = button->AddComponent<UITBtnTrigger>();
    engine::PointerEventData e;
    trigger->OnPointerClick(e);
    EXPECT_FALSE(a->isShow) << "one empty name by default";

    trigger->ids = {"A"};
    trigger->type = UITBtnTrigger::UITweenButtonEventType::OnDown;
    trigger->OnPointerClick(e);
    EXPECT_FALSE(a->isShow) << "not its event";
    trigger->OnPointerDown(e);
    EXPECT_TRUE(a->isShow);
    // With useShow off the same names are hidden instead of shown.
    trigger->useShow = false;
    trigger->type = UITBtnTrigger::UITweenButtonEventType::OnUp;
    trigger->OnPointerUp(e);
    EXPECT_TRUE(a->isHide);
}

}  // namespace
