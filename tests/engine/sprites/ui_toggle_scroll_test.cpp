/*
 * Checks the controls built on top of UIItem: a toggle button, a scrollbar and a scrollable area.
 * Pointer steps from UITestScene reach the items, the control turns them into a state or a value
 * from 0 to 1, and the tests read that back along with what it moved: state objects, thumb or
 * content. Events are collected to show that a change is reported once and that setting the same
 * value again is silent. The last test ties a scrollbar to an area and drives each from the other.
 */
#include <gtest/gtest.h>

#include "engine/sprites/ui_pointer_dispatcher.h"
#include "engine/sprites/ui_scrollable_area.h"
#include "engine/sprites/ui_scrollbar.h"
#include "engine/sprites/ui_toggle_button.h"
#include "ui_test_scene.h"

using namespace engine;

namespace {

class UIControlsTest : public UITestScene {};

TEST_F(UIControlsTest, ToggleFlipsOnEachClickAndShowsItsStateObjects) {
    UIItem* item = MakeItem("light", {0, 0, 0});
    GameObject* on = GameObject::Create("on");
    GameObject* off = GameObject::Create("off");
    auto* toggle = item->gameObject()->AddComponent<UIToggleButton>();
    toggle->onStateObject = on;
    toggle->offStateObject = off;

    // Set before the handler is attached, as the level does at start: nothing is heard.
    toggle->SetIsOn(true);
    EXPECT_TRUE(on->activeSelf());
    EXPECT_FALSE(off->activeSelf());
    std::vector<bool> heard;
    // The handler reads the state through its argument, which shows that the flip is done before
    // the event is sent.
    toggle->onToggle.Add([&](UIToggleButton* t) { heard.push_back(t->isOn()); });
    toggle->SetIsOn(true);
    EXPECT_TRUE(heard.empty()) << "no change, no event";

    PressAt({0, 0, 0});
    Release();
    EXPECT_FALSE(toggle->isOn());
    EXPECT_FALSE(on->activeSelf());
    EXPECT_TRUE(off->activeSelf());
    PressAt({0, 0, 0});
    Release();
    // The toggle was on, so the first click reports false and the second true.
    EXPECT_EQ(heard, (std::vector<bool>{false, true}));

    // A press that slides off is no click.
    PressAt({0, 0, 0});
    MoveTo({3, 0, 0});
    Release();
    EXPECT_TRUE(toggle->isOn());
}

class ScrollbarTest : public UITestScene {
protected:
    // A vertical bar 4 units long at (0, 2) going down, with a 1-unit thumb.
    void SetUp() override {
        UITestScene::SetUp();
        // At z 1 the bar lies behind the thumb at z 0, so a press where both overlap goes to the
        // thumb and starts a drag, not a jump.
        barItem = MakeItem("bar", {0, 0, 1}, {0.5f, 4});
        auto* go = GameObject::Create("scrollbar");
        go->transform()->SetPosition({0, 2, 0});
        thumbItem = MakeItem("thumb", {0, 0, 0}, {0.5f, 1});
        thumbItem->transform()->SetParent(go->transform(), false);
        // This is the thumb's place at value 0: its centre sits half its length below the bar's
        // top, at y 1.5 in the world.
        thumbItem->transform()->SetLocalPosition({0, -0.5f, 0});
        bar = go->AddComponent<UIScrollbar>();
        bar->axis = ScrollAxis::Vertical;
        bar->scrollBarLength = 4;
        bar->thumbLength = 1;
        bar->thumb = thumbItem;
        bar->bar = barItem;
        bar->Awake();  // fields set in code, as a scene would before waking it
        // Attached last, so nothing sent during the setup ends up in the list.
        bar->onScroll.Add([this](UIScrollbar* b) { heard.push_back(b->value()); });
    }
    UIItem* barItem = nullptr;
    UIItem* thumbItem = nullptr;
    UIScrollbar* bar = nullptr;
    std::vector<float> heard;
};

TEST_F(ScrollbarTest, ValueIsClampedAndPlacesTheThumb) {
    // The travel is the bar's length less the thumb's, 4 - 1 = 3, so the thumb goes to -0.5 - 0.5
    // x 3 = -2.
    bar->SetValueWithoutEvent(0.5f);  // from the scene's place at 0 (-0.5), half of 3 units down
    EXPECT_FLOAT_EQ(thumbItem->transform()->localPosition().y, -2);
    EXPECT_FLOAT_EQ(thumbItem->transform()->localPosition().x, 0) << "only the axis moves";
    EXPECT_TRUE(heard.empty());
    bar->SetValue(7);
    EXPECT_FLOAT_EQ(bar->value(), 1);
    EXPECT_FLOAT_EQ(thumbItem->transform()->localPosition().y, -3.5f);
    // The value is already 1 after clamping 7, so this call must not be heard. The next one is
    // clamped to 0 and is.
    bar->SetValue(1);
    bar->SetValue(-2);
    EXPECT_EQ(heard, (std::vector<float>{1, 0}));
}

TEST_F(ScrollbarTest, DraggingTheThumbFollowsThePointerEvenOffTheBar) {
    PressAt({0, 1.5f, 0});  // the thumb's centre at value 0
    EXPECT_TRUE(bar->isDragging());
    MoveTo({0, 0, 0});  // 1.5 units down of 3 to travel
    EXPECT_NEAR(bar->value(), 0.5f, 1e-4f);
    // From 1.5 down to -0.75 is 2.25 units, and 2.25 / 3 = 0.75. The pointer has left both items,
    // yet the drag goes on until the release.
    MoveTo({5, -0.75f, 0});  // sideways does not count
    EXPECT_NEAR(bar->value(), 0.75f, 1e-4f);
    MoveTo({0, -10, 0});
    EXPECT_FLOAT_EQ(bar->value(), 1);
    Release();
    EXPECT_FALSE(bar->isDragging());
    // With the drag over, a move across the bar changes nothing.
    MoveTo({0, 1.5f, 0});
    EXPECT_FLOAT_EQ(bar->value(), 1);
}

TEST_F(ScrollbarTest, ClickingTheBarJumpsThere) {
    PressAt({0, -1, 0});  // 3 units below the bar's top, below the thumb
    Release();
    EXPECT_NEAR(bar->value(), (3 - 0.5f) / 3, 1e-4f) << "the thumb's middle goes to the click";
    // The jump is made once: letting go at the same spot must not send a second event.
    EXPECT_EQ(heard.size(), 1u);
}

class ScrollableAreaTest : public UITestScene {
protected:
    // A vertical list of 10 units shown through a 4-unit window, a background behind it and a
    // level button inside the content.
    void SetUp() override {
        UITestScene::SetUp();
        auto* go = GameObject::Create("list");
        content = GameObject::Create("content");
        content->transform()->SetParent(go->transform(), false);
        // Placed behind the button at z 0, so that a press on the button reaches the button and
        // one elsewhere reaches the background.
        background = MakeItem("background", {0, 0, 2}, {6, 4});
        button = MakeItem("level1", {2, 1, 0}, {1, 1});
        // Keeps its world position but moves with the content from here on, so its place changes
        // with every scroll.
        button->transform()->SetParent(content->transform(), true);
        area = go->AddComponent<UIScrollableArea>();
        area->contentContainer = content->transform();
        area->backgroundButton = background;
        area->SetContentLength(10);
        area->SetVisibleAreaLength(4);
        Record(button);
    }
    GameObject* content = nullptr;
    UIItem* background = nullptr;
    UIItem* button = nullptr;
    UIScrollableArea* area = nullptr;
};

TEST_F(ScrollableAreaTest, ValueMovesTheContentOverItsSpareLength) {
    area->SetValue(0.5f);
    // The spare length is 10 - 4 = 6 units, and half of it is 3. Content moves up as the value
    // grows, which brings its lower part into view.
    EXPECT_FLOAT_EQ(content->transform()->localPosition().y, 3);
    area->SetValueWithoutEvent(2);
    EXPECT_FLOAT_EQ(area->value(), 1);
    EXPECT_FLOAT_EQ(content->transform()->localPosition().y, 6);
    // Content shorter than the window stays put.
    area->SetContentLength(3);
    // With 3 units of content in a window of 4 the spare length is 0 and not -1, even though the
    // value was at its end.
    EXPECT_FLOAT_EQ(content->transform()->localPosition().y, 0);
}

TEST_F(ScrollableAreaTest, DraggingTheBackgroundScrolls) {
    // Clear of the button, which covers x 1.5..2.5 and y 0.5..1.5.
    PressAt({-2, -1, 0});
    EXPECT_TRUE(area->isBackgroundButtonDown());
    // A press alone is not a swipe; the pointer has to move first.
    EXPECT_FALSE(area->isSwipeScrollingInProgress());
    MoveTo({-2, 2, 0});  // 3 units up of 6 spare
    EXPECT_NEAR(area->value(), 0.5f, 1e-4f);
    EXPECT_TRUE(area->isSwipeScrollingInProgress());
    Release();
    EXPECT_FALSE(area->isBackgroundButtonDown());
    EXPECT_FALSE(area->isSwipeScrollingInProgress());
}

TEST_F(ScrollableAreaTest, ASwipeStartedOnAButtonScrollsAndCancelsItsClick) {
    PressAt({2, 1, 0});
    MoveTo({2, 1.05f, 0});  // within the threshold: still a press
    EXPECT_TRUE(button->isPressed());
    EXPECT_FLOAT_EQ(area->value(), 0);
    MoveTo({2, 2.5f, 0});
    EXPECT_TRUE(area->isSwipeScrollingInProgress());
    EXPECT_FALSE(area->isBackgroundButtonDown());
    // Measured from the press at y 1: 1.5 units of 6 spare make 0.25. The small first move is not
    // lost from the distance.
    EXPECT_NEAR(area->value(), 0.25f, 1e-4f) << "the content follows from where the finger went down";
    Release();
    // Neither click nor release follows, because the swipe takes the pointer away from the button.
    // An item that the pointer merely slides off does still get its release.
    EXPECT_EQ(events, (std::vector<std::string>{"level1:down", "level1:up"}));

    // A plain tap still clicks.
    events.clear();
    // Read only now, since the swipe has carried the button up with the content; a tap at its old
    // place would miss it.
    Vector3 at = button->transform()->position();
    PressAt(at);
    Release();
    EXPECT_EQ(events, (std::vector<std::string>{"level1:down", "level1:up", "level1:click", "level1:release"}));
}

TEST_F(ScrollableAreaTest, ALinkedScrollBarFollowsAndDrives) {
    auto* barObject = GameObject::Create("bar");
    auto* bar = barObject->AddComponent<UIScrollbar>();
    // This bar has no thumb or bar item, so only the values are linked. The field is set before
    // Awake is called, and both before any value changes.
    area->scrollBar = bar;
    area->Awake();
    int areaHeard = 0;
    area->onScroll.Add([&](UIScrollableArea*) { ++areaHeard; });
    area->SetValue(0.25f);
    EXPECT_FLOAT_EQ(bar->value(), 0.25f);
    bar->SetValue(0.75f);
    EXPECT_FLOAT_EQ(area->value(), 0.75f);
    // One event for each of the two changes. When the bar follows the area, it must not send the
    // value back as a further event.
    EXPECT_EQ(areaHeard, 2);
}

}  // namespace
