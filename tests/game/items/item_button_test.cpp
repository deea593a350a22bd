/*
 * Checks how an item button spends a count held in PlayerPrefs, covers itself with a shade during
 * a five-second cool-down and leads to the buy panel when nothing is left. MakeButton stores the
 * count and builds the button, SetNumber brings its look in line with the store, and Tap sends a
 * press through GameRunCtrl::OnCheckItemUsed. That call's two callbacks raise used and offered, so
 * a tap that is simply refused moves neither counter.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/core.h"
#include "engine/prefs/player_prefs.h"
#include "engine/sprites/dimensioned_sprite.h"
#include "engine/sprites/text_mesh.h"
#include "game/items/item_button.h"
#include "game/level/game_run_ctrl.h"
#include "support/engine_fixture.h"

namespace {

using engine::PlayerPrefs;

// Width and height differ so that a mix-up would show. The height of 60 runs down over five
// seconds, 12 per second: 48 after one second, 30 after two and a half.
constexpr float kShadeWidth = 80;
constexpr float kShadeHeight = 60;

// One item button with its shade, count text and unlimited marker, tapped through the level
// controller's check with counters in place of the police car's action and the item panel.
class ItemButtonTest : public testing_support::EngineFixture {
protected:
    ItemButton* MakeButton(const std::string& item, int count, bool unlimited = false) {
        // The count is stored under the item's name and the flag under that name plus "Unlimit",
        // as in "Emp" and "EmpUnlimit". Both are written before the button wakes.
        PlayerPrefs::SetInt(item, count);
        PlayerPrefs::SetInt(item + "Unlimit", unlimited ? 1 : 0);
        // Built inactive so that its parts are in place when it wakes, as in a loaded scene.
        auto* go = engine::GameObject::Create(item + "Button");
        go->SetActive(false);
        button = go->AddComponent<ItemButton>();
        button->itemname = item;
        button->mask = Child(go, "Mask")->AddComponent<engine::TiledSprite>();
        button->mask->SetDimensions({kShadeWidth, kShadeHeight});
        button->numbertext = Child(go, "Count")->AddComponent<engine::TextMesh>();
        button->unlimitFlag = Child(go, "Unlimited");
        go->SetActive(true);
        return button;
    }
    static engine::GameObject* Child(engine::GameObject* parent, const char* name) {
        auto* go = engine::GameObject::Create(name);
        go->transform()->SetParent(parent->transform(), false);
        return go;
    }
    // What the level does at its start and after each tap.
    void Tap() {
        GameRunCtrl::OnCheckItemUsed(button, [this] { ++used; }, [this] { ++offered; });
    }
    float Shade() const { return button->mask->dimensions().y; }
    // The default of -99 keeps a key that was never written from passing as a count of zero.
    int Stored() const { return PlayerPrefs::GetInt(button->itemname, -99); }
    bool CountShown() const { return button->numbertext->gameObject()->activeSelf(); }
    bool MarkerShown() const { return button->unlimitFlag->activeSelf(); }

    // The button made last; a test that builds several replaces it each time.
    ItemButton* button = nullptr;
    int used = 0;
    int offered = 0;
};

TEST_F(ItemButtonTest, TheLastBoostLeavesTheButtonUsedUpAndTheNextTapOffersThePanel) {
    MakeButton("Boost", 1);
    Step();
    button->SetNumber();
    EXPECT_EQ(button->numbertext->text(), "x1");
    EXPECT_FLOAT_EQ(Shade(), 0) << "ready";
    EXPECT_FLOAT_EQ(button->mask->dimensions().x, kShadeWidth);

    Tap();
    EXPECT_EQ(used, 1);
    EXPECT_EQ(Stored(), 0);
    EXPECT_EQ(button->numbertext->text(), "x0");
    EXPECT_FLOAT_EQ(Shade(), kShadeHeight);
    StepSeconds(2);
    EXPECT_FLOAT_EQ(Shade(), kShadeHeight) << "no cool-down runs down on a used-up button";

    // Only 2 s after the use the cool-down would still be running, but an empty stock takes
    // precedence and the panel is offered.
    Tap();
    EXPECT_EQ(offered, 1);
    EXPECT_EQ(used, 1);
    StepSeconds(3.5);  // past the cool-down: still nothing to spend
    EXPECT_FLOAT_EQ(Shade(), kShadeHeight);
    Tap();
    EXPECT_EQ(offered, 2);
    EXPECT_EQ(Stored(), 0) << "never below zero";
    button->UseItem();  // straight past the level's check
    EXPECT_EQ(Stored(), 0) << "not even when called directly";
}

TEST_F(ItemButtonTest, ATapDuringTheCoolDownSpendsNothingAndTheShadeRunsDownLinearly) {
    MakeButton("Oil", 3);
    Step();
    button->SetNumber();
    Tap();
    EXPECT_EQ(Stored(), 2);
    EXPECT_EQ(button->numbertext->text(), "x2");
    EXPECT_FLOAT_EQ(Shade(), kShadeHeight);

    StepSeconds(2.5);
    EXPECT_NEAR(Shade(), kShadeHeight / 2, 1.5f) << "half the cool-down, half the shade";
    // With two items left, a tap at half time is refused without spending or offering.
    Tap();
    EXPECT_EQ(used, 1);
    EXPECT_EQ(offered, 0) << "items are left: the panel is not offered while cooling down";
    EXPECT_EQ(Stored(), 2);

    // Makes 5.1 s since the tap, just past the end of the cool-down.
    StepSeconds(2.6);
    EXPECT_NEAR(Shade(), 0, 0.01f);
    Tap();
    EXPECT_EQ(used, 2);
    EXPECT_EQ(Stored(), 1);
}

// SetNumber compares the stored count with the one it knew. The same 2 leaves the cool-down
// running, while a rise from 2 to 5 ends it at once and clears the shade.
TEST_F(ItemButtonTest, OnlyARisingCountEndsTheCoolDown) {
    MakeButton("Oil", 3);
    Step();
    button->SetNumber();
    Tap();
    StepSeconds(1);
    button->SetNumber();  // the panel closed without a purchase: the same count
    EXPECT_FALSE(button->isCanUse());
    // One second of five has gone, so four fifths of the shade remain: 48 of 60.
    EXPECT_NEAR(Shade(), kShadeHeight * 0.8f, 1.5f);

    PlayerPrefs::SetInt("Oil", 5);
    button->SetNumber();
    EXPECT_TRUE(button->isCanUse());
    EXPECT_FLOAT_EQ(Shade(), 0);
    StepSeconds(0.5);
    EXPECT_FLOAT_EQ(Shade(), 0) << "the old shade tween must not come back";

    Tap();  // at 1.5 s; its cool-down ends at 6.5 s, not with the first one at 5 s
    EXPECT_EQ(Stored(), 4);
    EXPECT_FLOAT_EQ(Shade(), kShadeHeight);
    // Now at 5.5 s: an end still pending from the first use would have freed the button at 5 s.
    StepSeconds(4);
    EXPECT_FALSE(button->isCanUse()) << "the first use's pending end was cancelled";
    StepSeconds(1.2);
    EXPECT_TRUE(button->isCanUse());
}

TEST_F(ItemButtonTest, AnUnlimitedItemShowsItsMarkerAndIsNeverSpent) {
    MakeButton("Emp", 0, true);
    Step();
    button->SetNumber();
    EXPECT_TRUE(MarkerShown());
    EXPECT_FALSE(CountShown());
    EXPECT_FLOAT_EQ(Shade(), 0) << "a zero count does not make an unlimited item look used up";

    Tap();
    EXPECT_EQ(used, 1);
    EXPECT_EQ(Stored(), 0);
    EXPECT_FLOAT_EQ(Shade(), kShadeHeight) << "the cool-down still applies";
    Tap();
    EXPECT_EQ(used, 1);
    EXPECT_EQ(offered, 0);
    StepSeconds(5.1);
    Tap();
    EXPECT_EQ(used, 2);
    EXPECT_EQ(Stored(), 0);

    PlayerPrefs::SetInt("EmpUnlimit", 0);
    // The last tap's cool-down is over by now, so the full shade seen next comes from the zero
    // count, which matters again once the flag is off.
    StepSeconds(5.1);
    button->SetNumber();
    EXPECT_FALSE(MarkerShown());
    EXPECT_TRUE(CountShown());
    EXPECT_EQ(button->numbertext->text(), "x0");
    EXPECT_FLOAT_EQ(Shade(), kShadeHeight);
    Tap();
    EXPECT_EQ(offered, 1);
}

TEST_F(ItemButtonTest, ACountShownBeforeTheButtonsFirstFrameKeepsItsLook) {
    struct Case {
        int count;
        float shade;
    };
    for (Case c : {Case{0, kShadeHeight}, Case{4, 0}}) {
        MakeButton("Boost", c.count);
        // The first frame follows this call, so whatever the button does on starting must keep the
        // shade for a zero count and must not raise one for a count of four.
        button->SetNumber();  // the level controller may start first
        Step();
        EXPECT_FLOAT_EQ(Shade(), c.shade) << "count " << c.count;
        EXPECT_EQ(button->numbertext->text(), "x" + std::to_string(c.count));
        // Removed at once, so the next case does not share the scene with a second button of the
        // same name.
        engine::DestroyImmediate(button->gameObject());
    }
}

TEST_F(ItemButtonTest, AButtonWithoutItsPartsStillCountsAndSaysWhatIsMissing) {
    engine::LogCapture log;
    engine::Log::SetEchoToStderr(false);
    PlayerPrefs::SetInt("Boost", 2);
    // The mask, count text and marker stay unset here, so each step below has to manage without
    // them.
    button = engine::GameObject::Create("Bare")->AddComponent<ItemButton>();
    button->itemname = "Boost";
    Step();
    button->SetNumber();
    Tap();
    // The tap left one item. Writing zero makes SetNumber take the used-up path with no mask to
    // size.
    PlayerPrefs::SetInt("Boost", 0);
    button->SetNumber();
    engine::Log::SetEchoToStderr(true);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "mask"));
    EXPECT_EQ(used, 1);
    EXPECT_EQ(Stored(), 0);
}

}  // namespace
