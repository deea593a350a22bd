/*
 * Drives UIItem with a simulated mouse and checks which items react and in what order. PressAt,
 * MoveTo and Release set the input and then step a frame, and the handlers attached by Record
 * append to the shared events list, which the tests compare as a whole. A press over an item gives
 * down; a release still over it gives up, click and release. Later tests feed input from a
 * timeline, send messages by method name, and call HitTest directly without any pointer.
 */
#include <gtest/gtest.h>

#include "engine/core/component_type.h"
#include "engine/input/input_timeline.h"
#include "engine/physics/box_collider.h"
#include "engine/sprites/ui_pointer_dispatcher.h"
#include "support/expect_near.h"

using testing_support::ExpectNear;
#include "ui_test_scene.h"

using namespace engine;

// Registered here and not beside the class, because its header is included by more than one test
// file.
ENGINE_REGISTER_COMPONENT(InputFeeder, "SpriteTestInputFeeder", engine::Component)

namespace {

class ClickReceiver : public Component {
    ENGINE_COMPONENT(ClickReceiver)
public:
    int clicks = 0;
    void OnButton() { ++clicks; }
};
}  // namespace
// The method is listed so that it can be called through the string "OnButton". The unnamed
// namespace is closed around this line to keep the registration at global scope.
ENGINE_REGISTER_COMPONENT(ClickReceiver, "SpriteTestClickReceiver", engine::Component,
                          ENGINE_METHOD(ClickReceiver, OnButton))

namespace {

using Events = std::vector<std::string>;

class UIItemTest : public UITestScene {};

TEST_F(UIItemTest, PressAndReleaseOverTheItemIsAClick) {
    UIItem* gas = MakeItem("gas", {3, -2, 0});
    Record(gas);
    PressAt({3.5f, -2.5f, 0});
    EXPECT_EQ(events, Events{"gas:down"});
    EXPECT_TRUE(gas->isPressed());
    // The mouse is pointer 0, and -1 means no pointer, so test for -1 and not for zero.
    EXPECT_EQ(gas->pointerId(), 0);
    // The item is 2 x 2 around (3, -2) and so covers x 2..4 and y -3..-1; this point is just
    // inside its upper right corner.
    MoveTo({3.9f, -1.2f, 0});
    EXPECT_TRUE(gas->isPressed()) << "still over the item";
    Release();
    EXPECT_EQ(events, (Events{"gas:down", "gas:up", "gas:click", "gas:release"}));
    EXPECT_FALSE(gas->isPressed());
    EXPECT_EQ(gas->pointerId(), -1);
}

TEST_F(UIItemTest, LeavingTheItemEndsThePressWithoutAClick) {
    UIItem* gas = MakeItem("gas", {0, 0, 0});
    Record(gas);
    PressAt({0, 0, 0});
    MoveTo({4, 0, 0});
    EXPECT_EQ(events, (Events{"gas:down", "gas:up"}));
    EXPECT_FALSE(gas->isPressed());
    EXPECT_EQ(gas->pointerId(), 0) << "the pointer stays tracked for drags";
    // Coming back with the button still held does not start a new press, so the release below
    // brings no click.
    MoveTo({0, 0, 0});
    Release();
    EXPECT_EQ(events, (Events{"gas:down", "gas:up", "gas:release"}));

    // Pressing next to the item does nothing to it.
    events.clear();
    PressAt({1.2f, 0, 0});
    Release();
    EXPECT_TRUE(events.empty());
}

TEST_F(UIItemTest, TheFrontMostItemTakesThePress) {
    // The camera looks along +z from z -10, so the item at z 1 is 11 units away and this one 15.
    // Being 6 x 6 it reaches 3 units out, which leaves (2, 2) to it alone.
    UIItem* back = MakeItem("back", {0, 0, 5}, {6, 6});
    UIItem* front = MakeItem("front", {0, 0, 1});
    Record(back);
    Record(front);
    PressAt({0, 0, 0});
    Release();
    EXPECT_EQ(events, (Events{"front:down", "front:up", "front:click", "front:release"}));
    events.clear();
    PressAt({2, 2, 0});  // only the back one is there
    Release();
    EXPECT_EQ(events, (Events{"back:down", "back:up", "back:click", "back:release"}));

    // Switched off, the front item lets the press through.
    events.clear();
    front->SetEnabled(false);
    PressAt({0, 0, 0});
    Release();
    EXPECT_EQ(events, (Events{"back:down", "back:up", "back:click", "back:release"}));
}

TEST_F(UIItemTest, AHigherCameraWinsOverANearerItemOfALowerOne) {
    const int menuLayer = 5;
    // The two masks share no layer, so each item is seen by exactly one camera.
    camera->cullingMask = LayerMask{~(1u << menuLayer)};
    Camera* menuCamera = MakeCamera("MenuCamera", 1, LayerMask{1u << menuLayer});
    menuCamera->transform()->SetPosition({100, 0, -10});  // it looks at a world of its own

    // This item is only 5 units from its camera and the menu is 60 from its own, so choosing by
    // distance alone would pick the wrong one.
    UIItem* scene = MakeItem("scene", {0, 0, -5});
    UIItem* menu = MakeItem("menu", {100, 0, 50});
    menu->gameObject()->SetLayer(menuLayer);
    Record(scene);
    Record(menu);
    EXPECT_EQ(menu->uiCamera(), menuCamera);
    EXPECT_EQ(scene->uiCamera(), camera);

    // The point is turned into a screen position by the HUD camera. It is the centre of the
    // screen, which the menu camera sees as (100, 0), where the menu item stands.
    PressAt({0, 0, 0});
    Release();
    EXPECT_EQ(events, (Events{"menu:down", "menu:up", "menu:click", "menu:release"}));

    // Where the menu camera hits nothing the lower camera's item is reached.
    events.clear();
    menu->gameObject()->SetActive(false);
    PressAt({0, 0, 0});
    Release();
    EXPECT_EQ(events, (Events{"scene:down", "scene:up", "scene:click", "scene:release"}));
}

TEST_F(UIItemTest, ItemsNoCameraSeesOrScaledToNothingTakeNoPress) {
    UIItem* unseen = MakeItem("unseen", {0, 0, 0});
    unseen->gameObject()->SetLayer(7);
    camera->cullingMask = LayerMask{1u};
    UIItem* hidden = MakeItem("hidden", {0, 0, 0});
    auto* hud = GameObject::Create("inUI");
    // Parented while the parent's scale is still 1, so the item regains its full size when the
    // scale is put back.
    hidden->transform()->SetParent(hud->transform());
    hud->transform()->SetLocalScale({0, 1, 1});  // the HUD root collapsed during the intro
    Record(unseen);
    Record(hidden);
    EXPECT_EQ(unseen->uiCamera(), nullptr);
    PressAt({0, 0, 0});
    Release();
    EXPECT_TRUE(events.empty());
    hud->transform()->SetLocalScale({1, 1, 1});
    PressAt({0, 0, 0});
    Release();
    // Four events are one full click of the hidden item; the unseen one lies at the same place and
    // must still add nothing.
    EXPECT_EQ(events.size(), 4u);
}

TEST_F(UIItemTest, TouchPositionIsReadInTheWorldOfItsCamera) {
    UIItem* zone = MakeItem("touchzone", {-5, -2, 3}, {4, 4});
    PressAt({-4, -1, 0});
    // The press was aimed at z 0 but is read back at z 3, the depth of the item.
    ExpectNear(zone->touchWorldPosition(), Vector3(-4, -1, 3));
    MoveTo({-9, 2, 0});  // off the zone: the press ends, the position is still followed
    // Half the screen is 5 x 1280/720 = 8.9 units wide, so x -9 lies just past the left edge; the
    // position is not clamped to the screen.
    ExpectNear(zone->touchWorldPosition(), Vector3(-9, 2, 3));
    EXPECT_EQ(zone->touchScreenPosition(), Screen({-9, 2, 0}));
    Release();
}

TEST_F(UIItemTest, ADownAndUpInOneFrameOfTheTimelineIsAClick) {
    UIItem* button = MakeItem("button", {0, 0, 0});
    Record(button);
    std::string error;
    auto timeline = InputTimeline::Parse(R"({"events": [
        {"frame": 3, "pointer": "down", "x": 640, "y": 360},
        {"frame": 3, "pointer": "up"},
        {"frame": 6, "pointer": "down", "x": 650, "y": 370},
        {"frame": 8, "pointer": "up"}]})",
                                         "test", &error);
    ASSERT_TRUE(timeline) << error;
    auto* feeder = GameObject::Create("feeder")->AddComponent<InputFeeder>();
    // The timeline is captured by reference and has to outlive the steps below. It is applied by
    // frame number, so the sizes of the steps matter: the first passes frame 3, the second reaches
    // the press of frame 6 but not the release of frame 8, and the third passes that.
    feeder->feed = [&] { timeline->Apply(Time::frameCount()); };
    Step(4);
    EXPECT_EQ(events, (Events{"button:down", "button:up", "button:click", "button:release"}));
    events.clear();
    Step(3);
    EXPECT_EQ(events, Events{"button:down"});
    Step(2);
    EXPECT_EQ(events, (Events{"button:down", "button:up", "button:click", "button:release"}));
}

TEST_F(UIItemTest, ClicksSendTheirMessageAndClickHandlersGetTheItem) {
    UIItem* level = MakeItem("level3", {0, 0, 0});
    auto* receiver = GameObject::Create("LevelSelect")->AddComponent<ClickReceiver>();
    level->sendMessageTarget = receiver->gameObject();
    level->sendMessageOnClickMethodName = "OnButton";
    UIItem* clicked = nullptr;
    level->onClickUIItem.Add([&](UIItem* item) { clicked = item; });
    PressAt({0, 0, 0});
    // The message goes out on the click, so nothing may arrive while the button is only held.
    EXPECT_EQ(receiver->clicks, 0);
    Release();
    EXPECT_EQ(receiver->clicks, 1);
    EXPECT_EQ(clicked, level);
}

TEST_F(UIItemTest, SwitchingAPressedItemOffEndsItsPress) {
    UIItem* gas = MakeItem("gas", {0, 0, 0});
    Record(gas);
    PressAt({0, 0, 0});
    gas->SetEnabled(false);
    // No frame is stepped in between: up is sent from within SetEnabled. The item is then
    // forgotten, so the later release brings neither click nor release.
    EXPECT_EQ(events, (Events{"gas:down", "gas:up"})) << "a held pedal must let go";
    Release();
    EXPECT_EQ(events, (Events{"gas:down", "gas:up"}));
}

TEST_F(UIItemTest, TheMouseHovers) {
    UIItem* button = MakeItem("button", {0, 0, 0});
    int over = 0, out = 0;
    button->onHoverOver.Add([&] { ++over; });
    button->onHoverOut.Add([&] { ++out; });
    MoveTo({0.5f, 0, 0});
    // A second move inside the item must not count as entering it again.
    MoveTo({0.2f, 0, 0});
    EXPECT_TRUE(button->isHoverOver());
    MoveTo({3, 0, 0});
    EXPECT_FALSE(button->isHoverOver());
    EXPECT_EQ(over, 1);
    EXPECT_EQ(out, 1);
}

TEST_F(UIItemTest, ABoxColliderGivesTheItemsBox) {
    UIItem* item = MakeItem("boxed", {0, 0, 0}, {2, 2});
    // The quad drawn by MakeItem would otherwise be hit and hide what the collider does.
    item->GetComponent<MeshRenderer>()->SetEnabled(false);
    auto hits = [&](float x) { return item->HitTest(camera->ScreenPointToRay(Screen({x, 0, 0})), nullptr); };
    EXPECT_FALSE(hits(0.8f)) << "nothing drawn and no collider";
    auto* collider = item->gameObject()->AddComponent<BoxCollider>();
    ASSERT_NE(collider, nullptr);
    EXPECT_TRUE(hits(0.8f)) << "the default unit box, scaled by 2, reaches 1";
    EXPECT_FALSE(hits(1.2f));
    // The box's own centre and size count, in the object's scaled units.
    collider->SetCenter({1, 0, 0});
    collider->SetSize({1, 1, 1});
    // Centre 1 and size 1 span 0.5..1.5 in the object's space, which the scale of 2 turns into
    // 1..3. So 2.8 is inside and 0.8, a hit before, is now outside.
    EXPECT_TRUE(hits(2.8f));
    EXPECT_FALSE(hits(0.8f));
    collider->SetEnabled(false);
    EXPECT_FALSE(hits(2.8f)) << "a disabled collider gives no box";
}

}  // namespace
