/*
 * Feeds an EventSystem with pointer positions and button states by hand and checks which objects
 * are told about it. Small recorder components append the events they get to one shared journal,
 * and a test takes its lines out and compares them in order. Later tests put real widgets such as
 * buttons, toggles and a scrolling list under the same pointer and look at their state or
 * callbacks. One helper call is one call of Process, so a tap is two of them, and no frame is
 * stepped in between.
 */
#include "engine/ui/event_system.h"

#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_handlers.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/toggle.h"
#include "engine/ui/toggle_group.h"
#include "ui_fixture.h"

namespace {
using namespace engine;

// The recorders are components with no link to the test object, so they reach the journal through
// this function. It is static and outlives a single test, which is why the fixture's SetUp empties
// it.
std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

// Writes the press, click and hover events it gets, as "name:event".
class PressRecorder : public Component,
                      public IPointerDownHandler,
                      public IPointerUpHandler,
                      public IPointerClickHandler,
                      public IPointerEnterHandler,
                      public IPointerExitHandler {
    ENGINE_COMPONENT(PressRecorder)
public:
    // Prefixes the event with the object's name, so one journal can show the order of events
    // across several objects.
    void Note(const char* what) { Journal().push_back(name() + ":" + what); }
    void OnPointerDown(PointerEventData&) override { Note("down"); }
    void OnPointerUp(PointerEventData&) override { Note("up"); }
    void OnPointerClick(PointerEventData&) override { Note("click"); }
    void OnPointerEnter(PointerEventData&) override { Note("enter"); }
    void OnPointerExit(PointerEventData&) override { Note("exit"); }
};
ENGINE_REGISTER_COMPONENT(PressRecorder, "PressRecorder", engine::Component)

// The drag events too.
class DragRecorder : public PressRecorder, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
    ENGINE_COMPONENT(DragRecorder)
public:
    void OnBeginDrag(PointerEventData&) override { Note("begin"); }
    void OnDrag(PointerEventData&) override { Note("drag"); }
    void OnEndDrag(PointerEventData&) override { Note("end"); }
};
ENGINE_REGISTER_COMPONENT(DragRecorder, "DragRecorder", PressRecorder)

// Only clicks: presses on it still count as its presses.
class ClickOnly : public Component, public IPointerClickHandler {
    ENGINE_COMPONENT(ClickOnly)
public:
    void OnPointerClick(PointerEventData&) override { Journal().push_back(name() + ":click"); }
};
ENGINE_REGISTER_COMPONENT(ClickOnly, "ClickOnly", engine::Component)

class EventSystemTest : public ui_testing::UiFixture {
protected:
    void SetUp() override {
        // The base set-up runs first, before game objects are created.
        UiFixture::SetUp();
        Journal().clear();
        events = GameObject::Create("EventSystem")->AddComponent<EventSystem>();
        canvas = MakeCanvas();
    }
    // An image of that size centred at 'screen' (overlay world units are screen pixels).
    Image* Box(const std::string& name, Transform* parent, Vector2 screen, Vector2 size = {100, 100}) {
        RectTransform* rt = MakeBox(name, parent, {}, size);
        // Sets the world position after parenting, so nested boxes are also given in screen
        // coordinates and the parent's place does not have to be subtracted.
        rt->SetPosition({screen.x, screen.y, 0});
        return rt->gameObject()->AddComponent<Image>();
    }
    // Passes on the remembered button state, so a move between Down and Up counts as a move with
    // the button held, which is what dragging needs.
    void Move(Vector2 p) { events->Process(p, false, false, held); }
    void Down(Vector2 p) {
        held = true;
        events->Process(p, true, false, true);
    }
    void Up(Vector2 p) {
        held = false;
        events->Process(p, false, true, false);
    }
    void Tap(Vector2 p) {
        Down(p);
        Up(p);
    }
    // Empties the journal as it returns it, so each expectation sees just the events since the
    // previous take.
    std::vector<std::string> Take() { return std::exchange(Journal(), {}); }

    EventSystem* events = nullptr;
    Canvas* canvas = nullptr;
    bool held = false;
};

using Lines = std::vector<std::string>;

TEST_F(EventSystemTest, AClickIsADownAndAnUpOnTheSameObject) {
    Image* a = Box("A", canvas->transform(), {300, 300});
    Image* b = Box("B", canvas->transform(), {600, 300});
    a->gameObject()->AddComponent<PressRecorder>();
    b->gameObject()->AddComponent<PressRecorder>();
    Tap({300, 300});
    // The enter comes first because the same Process call that presses also brings the pointer
    // onto A.
    EXPECT_EQ(Take(), (Lines{"A:enter", "A:down", "A:up", "A:click"}));
    // Released over another object: the press ends where it began, no click anywhere.
    Down({300, 300});
    // Hovering is updated before the release is handled: A is left and B entered, and after that
    // the up still goes to A, where the press began. There was no new enter for A at the start
    // because the pointer had stayed over it.
    Up({600, 300});
    EXPECT_EQ(Take(), (Lines{"A:down", "A:exit", "B:enter", "A:up"}));
    // Released off the press and back on it within the same press: a click.
    Down({600, 300});
    // B spans 550 to 650 across, so 620 is still on it and no exit is recorded. B has no drag
    // handlers, so moving 20 pixels does not spoil the click.
    Move({620, 300});
    Up({600, 300});
    EXPECT_EQ(Take(), (Lines{"B:down", "B:up", "B:click"}));
}

TEST_F(EventSystemTest, EventsGoUpToTheFirstObjectThatHandlesThem) {
    Image* parent = Box("Parent", canvas->transform(), {400, 400}, {300, 300});
    parent->gameObject()->AddComponent<ClickOnly>();
    // The child has no handler of its own. It is what the pointer hits, and the click is passed up
    // from it to the parent.
    Image* child = Box("Child", parent->transform(), {400, 400});
    (void)child;
    Tap({400, 400});
    EXPECT_EQ(Take(), (Lines{"Parent:click"}));
    // A graphic that is no ray target lets the pointer through to the one behind.
    Image* cover = Box("Cover", canvas->transform(), {400, 400});
    cover->gameObject()->AddComponent<ClickOnly>();
    Tap({400, 400});
    EXPECT_EQ(Take(), (Lines{"Cover:click"}));
    cover->SetRaycastTarget(false);
    Tap({400, 400});
    EXPECT_EQ(Take(), (Lines{"Parent:click"}));
}

TEST_F(EventSystemTest, EnterAndExitFollowThePointerAcrossNestedObjects) {
    Image* outer = Box("Outer", canvas->transform(), {400, 400}, {300, 300});
    Image* inner = Box("Inner", outer->transform(), {400, 400}, {50, 50});
    outer->gameObject()->AddComponent<PressRecorder>();
    inner->gameObject()->AddComponent<PressRecorder>();
    // Outer covers 250 to 550 and Inner 375 to 425 on both axes, so this point is on Outer alone.
    Move({300, 300});
    // Entering Inner does not exit Outer, because an ancestor of the hovered object counts as
    // hovered too. Going back out therefore gives no second enter for Outer.
    Move({400, 400});
    Move({300, 300});
    Move({10, 10});
    EXPECT_EQ(Take(), (Lines{"Outer:enter", "Inner:enter", "Inner:exit", "Outer:exit"}));
    EXPECT_FALSE(events->IsPointerOverGameObject());
}

TEST_F(EventSystemTest, DragsBeginPastTheThresholdAndEndAtRelease) {
    Image* a = Box("A", canvas->transform(), {300, 300});
    a->gameObject()->AddComponent<DragRecorder>();
    Move({300, 300});
    // Drops the enter event, so the lines compared below start with the press.
    Take();
    Down({300, 300});
    Move({305, 300});  // under the 10-pixel threshold
    // The pointer is now 15 pixels from the press, and the drag begins and delivers its first drag
    // event in the same call. The next move adds the second.
    Move({315, 300});
    Move({330, 300});
    Up({330, 300});
    // The object handles its own drags, so releasing over it still clicks, and the end of the drag
    // comes after the click.
    EXPECT_EQ(Take(), (Lines{"A:down", "A:begin", "A:drag", "A:drag", "A:up", "A:click", "A:end"}));
}

TEST_F(EventSystemTest, AListDraggedFromAButtonCancelsTheButtonsClick) {
    RectTransform* viewport = MakeBox("List", canvas->transform(), {}, {400, 400});
    viewport->gameObject()->AddComponent<Image>();
    auto* scroll = viewport->gameObject()->AddComponent<ScrollRect>();
    // Stretched to the width of the list and hung from its top edge. At 1000 units high in a
    // 400-unit view it has 600 to scroll, so the movement below stays within range.
    RectTransform* content = MakeRect("Content", viewport, {0, 1}, {1, 1}, {0, 0}, {0, 1000}, {0.5f, 1});
    scroll->SetContent(content);
    scroll->SetHorizontal(false);
    Image* buttonImage = Box("Button", content, {640, 300});
    auto* button = buttonImage->gameObject()->AddComponent<Button>();
    int clicks = 0;
    button->onClick().Add([&] { ++clicks; });
    // A plain tap works first, which shows that the missing click later is due to the drag.
    Tap({640, 300});
    EXPECT_EQ(clicks, 1);
    Down({640, 300});
    Move({640, 340});  // the drag starts here
    Move({640, 380});
    // The list has carried the button up by 40 to span 290 to 390, so the release at 380 is still
    // on the button. The click is cancelled because the drag was taken over by the list above it,
    // not because the pointer left.
    Up({640, 380});
    EXPECT_EQ(clicks, 1);
    // The pointer travelled 80 pixels, but the first 40 were spent on starting the drag and do not
    // move the content.
    EXPECT_NEAR(content->anchoredPosition().y, 40, 1e-3f);  // the list follows the pointer once dragging
}

TEST_F(EventSystemTest, CanvasGroupsBlockRaysOrInteraction) {
    Image* back = Box("Back", canvas->transform(), {300, 300});
    back->gameObject()->AddComponent<ClickOnly>();
    Image* front = Box("Front", canvas->transform(), {300, 300});
    auto* button = front->gameObject()->AddComponent<Button>();
    int clicks = 0;
    button->onClick().Add([&] { ++clicks; });
    auto* group = front->gameObject()->AddComponent<CanvasGroup>();

    // Back is the one object here that writes to the journal, so an empty journal shows that the
    // tap did not fall through to it.
    group->SetInteractable(false);
    Tap({300, 300});
    EXPECT_EQ(clicks, 0);       // it still catches the pointer, but does nothing
    EXPECT_TRUE(Take().empty());
    EXPECT_EQ(button->currentSelectionState(), Selectable::SelectionState::Disabled);

    group->SetInteractable(true);
    // The button is usable again, but rays now pass through it and the click lands on Back.
    group->SetBlocksRaycasts(false);
    Tap({300, 300});
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(Take(), (Lines{"Back:click"}));

    group->SetBlocksRaycasts(true);
    Tap({300, 300});
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, TheFrontMostGraphicTakesThePointer) {
    Canvas* top = MakeCanvas("Top", 5);
    Image* low = Box("Low", canvas->transform(), {300, 300});
    low->gameObject()->AddComponent<ClickOnly>();
    Image* high = Box("High", top->transform(), {300, 300});
    high->gameObject()->AddComponent<ClickOnly>();
    Image* later = Box("Later", canvas->transform(), {300, 300});
    later->gameObject()->AddComponent<ClickOnly>();
    Tap({300, 300});
    EXPECT_EQ(Take(), (Lines{"High:click"}));
    // This drops the whole canvas behind the other one, so the contest is now between Low and
    // Later.
    top->SetSortingOrder(-1);
    Tap({300, 300});
    EXPECT_EQ(Take(), (Lines{"Later:click"}));  // later siblings lie over earlier ones
    // Becoming the first sibling puts Later behind Low, and the drawing order decides who is hit.
    later->transform()->SetAsFirstSibling();
    Tap({300, 300});
    EXPECT_EQ(Take(), (Lines{"Low:click"}));
}

// A panel waiting at scale 0 (as a window before it pops in) covers nothing, wherever its pivot.
TEST_F(EventSystemTest, APanelScaledFlatTakesNoPointer) {
    Image* below = Box("Below", canvas->transform(), {300, 300});
    below->gameObject()->AddComponent<ClickOnly>();
    // At full size it spans (140, 60) to (1140, 660) and so covers both tapped points. Below
    // reaches just from 250 to 350, so the tap at (640, 360) should find nothing.
    Image* flat = Box("Flat", canvas->transform(), {640, 360}, {1000, 600});
    flat->gameObject()->AddComponent<ClickOnly>();
    // Flattening a single axis is enough to leave no area. The centre is tapped as well, because
    // that is the point the rectangle shrinks to.
    for (Vector3 scale : {Vector3(0, 0, 0), Vector3(0, 1, 1), Vector3(1, 0, 1)}) {
        flat->transform()->SetLocalScale(scale);
        Tap({300, 300});
        Tap({640, 360});
        EXPECT_EQ(Take(), (Lines{"Below:click"})) << "scale " << scale.x << ", " << scale.y;
        EXPECT_TRUE(EventSystem::RaycastAll({640, 360}).empty());
    }
    flat->transform()->SetLocalScale({1, 1, 1});
    Tap({300, 300});
    EXPECT_EQ(Take(), (Lines{"Flat:click"})) << "at full size it lies over the other";
}

TEST_F(EventSystemTest, ButtonsTintTheirGraphicByState) {
    Image* image = Box("Button", canvas->transform(), {300, 300});
    auto* button = image->gameObject()->AddComponent<Button>();
    ColorBlock colors;
    colors.highlightedColor = {0.9f, 0.9f, 0.9f, 1};
    colors.pressedColor = {0.5f, 0.5f, 0.5f, 1};
    colors.disabledColor = {1, 1, 1, 0.25f};
    button->SetColors(colors);
    Move({300, 300});
    // The tint is already in place when Process returns; no frame is needed for a fade.
    EXPECT_EQ(image->tint(), colors.highlightedColor);
    Down({300, 300});
    EXPECT_EQ(image->tint(), colors.pressedColor);
    // The release happens off the button, yet the button stays selected from having been pressed.
    Move({10, 10});
    Up({10, 10});
    EXPECT_EQ(button->currentSelectionState(), Selectable::SelectionState::Selected);
    // Being disabled takes precedence over being selected.
    button->SetInteractable(false);
    EXPECT_EQ(image->tint(), colors.disabledColor);
}

TEST_F(EventSystemTest, TogglesFlipAndAGroupKeepsOneOn) {
    auto* groupHolder = GameObject::Create("Group")->AddComponent<ToggleGroup>();
    std::vector<Toggle*> toggles;
    std::vector<Image*> marks;
    for (int i = 0; i < 3; ++i) {
        Image* box = Box("T" + std::to_string(i), canvas->transform(), {200.0f + 200.0f * static_cast<float>(i), 300});
        Image* mark = Box("Mark", box->transform(), {200.0f + 200.0f * static_cast<float>(i), 300}, {20, 20});
        // The mark lies over the middle of its box and would otherwise be the graphic hit by the
        // taps.
        mark->SetRaycastTarget(false);
        auto* t = box->gameObject()->AddComponent<Toggle>();
        // The first toggle alone starts on, set before it joins the group, so the group begins
        // with exactly one on and there is no conflict to resolve.
        t->SetIsOnWithoutNotify(i == 0);
        t->SetGraphic(mark);
        t->SetGroup(groupHolder);
        toggles.push_back(t);
        marks.push_back(mark);
    }
    std::vector<std::string> changes;
    // The listeners are added after the set-up, so the list holds changes caused by taps alone.
    // The index is captured by value because the loop variable is gone when they run.
    for (int i = 0; i < 3; ++i)
        toggles[static_cast<std::size_t>(i)]->onValueChanged().Add(
            [&changes, i](bool on) { changes.push_back(std::to_string(i) + (on ? "+" : "-")); });
    Tap({600, 300});
    EXPECT_FALSE(toggles[0]->isOn());
    EXPECT_TRUE(toggles[2]->isOn());
    // The toggle that was on reports going off before the tapped one reports going on.
    EXPECT_EQ(changes, (std::vector<std::string>{"0-", "2+"}));
    // The mark of a toggle that is off is hidden by a tint with zero alpha; its object is not
    // deactivated.
    EXPECT_FLOAT_EQ(marks[0]->tint().a, 0);
    EXPECT_FLOAT_EQ(marks[2]->tint().a, 1);
    // The only one on cannot be switched off in a group that does not allow it.
    Tap({600, 300});
    EXPECT_TRUE(toggles[2]->isOn());
    groupHolder->SetAllowSwitchOff(true);
    // With switching off allowed, the same tap now clears the last toggle and leaves the group
    // with none on.
    Tap({600, 300});
    EXPECT_FALSE(groupHolder->AnyTogglesOn());
}

}  // namespace
