// The drop-down list: its layout in each direction, its value and builds, folding on the test
// clock, and the lift above the canvas and back.

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/core.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "support/engine_fixture.h"
#include "support/png_image.h"
#include "support/expect_near.h"
#include "ui/drop_down_item.h"

using Lumisk::Widget::DropDownItem;
using Lumisk::Widget::DropDownItemElement;
using Direction = DropDownItem::DropDownDirction;

namespace {

// Compares each component on its own, so a failure tells which axis is off.
void Near(engine::Vector2 a, engine::Vector2 b, float tolerance) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
}

enum class Fruit { Apple = 0, Pear = 1, Plum = 2 };

}  // namespace

// A specialization cannot be written inside the unnamed namespace, since it must stand in a
// namespace that encloses engine. It also has to come before the first use of EnumInfo<Fruit>,
// which is why the unnamed namespace is closed and opened again around it.
template <>
struct engine::EnumInfo<Fruit> {
    // This text turns up in the parse error that the enumeration test looks for.
    static constexpr std::string_view name = "Fruit";
    // Listed out of order: the names still come in value order.
    static constexpr std::array<std::pair<Fruit, std::string_view>, 3> members{
        {{Fruit::Plum, "Plum"}, {Fruit::Apple, "Apple"}, {Fruit::Pear, "Pear"}}};
};

namespace {

// A null parent leaves the object at the top of the scene, as for the canvas. The RectTransform is
// added before parenting, and the parent is set through it.
engine::RectTransform* UiObject(const std::string& name, engine::Transform* parent, engine::Vector2 size) {
    auto* go = engine::GameObject::Create(name);
    auto* rect = go->AddComponent<engine::RectTransform>();
    if (parent) rect->SetParent(parent, false);
    rect->SetSizeDelta(size);
    return rect;
}

// Builds one row and wires its label and tick by hand. It serves both for the select box and for
// the template that the entries are made from.
DropDownItemElement* Element(const std::string& name, engine::Transform* parent, engine::Vector2 size) {
    engine::RectTransform* rect = UiObject(name, parent, size);
    auto* element = rect->gameObject()->AddComponent<DropDownItemElement>();
    engine::RectTransform* label = UiObject("Label", rect, size);
    element->elementText = label->gameObject()->AddComponent<engine::Text>();
    engine::RectTransform* tick = UiObject("Tick", rect, {16, 16});
    element->checkImage = tick->gameObject()->AddComponent<engine::Image>();
    return element;
}

// The scene is Canvas, Panel, DropDown, with the list's parts below the last. The panel between
// canvas and list matters: lifting the list must change its parent, and folding must find the way
// back.
class DropDownTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Build();
    }
    // Kept apart from SetUp because the screenshot test restarts the engine and needs the whole
    // scene a second time. The recorded changes are cleared with it.
    void Build() {
        changes.clear();
        canvas = UiObject("Canvas", nullptr, {1280, 720});
        canvas->gameObject()->AddComponent<engine::Canvas>();
        panel = UiObject("Panel", canvas, {400, 400});
        engine::RectTransform* root = UiObject("DropDown", panel, {120, 40});
        drop = root->gameObject()->AddComponent<DropDownItem>();
        drop->menuBgMask = UiObject("Background", root, {10, 10});
        drop->menuBgMask->gameObject()->AddComponent<engine::Image>();
        drop->selectValue = Element("SelectBox", root, {120, 40});
        drop->foldArrowFlag = UiObject("Arrow", root, {20, 20});
        drop->itemButtonRoot = UiObject("Entries", root, {120, 10});
        // The template lives under the same parent as the entries, so whatever counts or walks
        // that parent's children has to leave it out.
        drop->itemPrefab = Element("Template", drop->itemButtonRoot.Get(), {120, 30});
        // Records the value as it stands when the event is raised, so the list shows both how
        // often it fired and what a listener would read.
        drop->ValueChangeEvent.Add([this](DropDownItem* d) { changes.push_back(d->Value()); });
        // A sibling behind the drop-down. Without it the drop-down would be the last child, and
        // putting it back at the end would pass for putting it back in its place.
        UiObject("After", panel, {10, 10});
    }
    std::vector<std::string> Texts() const {
        std::vector<std::string> texts;
        for (auto& e : drop->itemButtons) texts.push_back(e->text());
        return texts;
    }
    // Counts the children in the scene rather than the itemButtons list, so leftovers of an
    // earlier build would show. The template and objects already marked for destruction are not
    // counted.
    int Entries() const {
        int n = 0;
        for (engine::Transform* t : drop->itemButtonRoot->Children())
            if (t->gameObject() != drop->itemPrefab->gameObject() && !t->gameObject()->IsDestroyRequested()) ++n;
        return n;
    }
    engine::RectTransform* canvas = nullptr;
    engine::RectTransform* panel = nullptr;
    DropDownItem* drop = nullptr;
    std::vector<std::string> changes;
};

// The root grows by the entries along the open axis: 40 + 3 * 30 = 130 high, or 120 + 3 * 120 =
// 480 wide. The first entry starts one select box away from the edge, at 40 or 120, and the next
// ones follow by their own size. The folded scale is 0 on that axis only.
TEST_F(DropDownTest, EachDirectionLaysTheEntriesOutFromTheSelectBox) {
    struct Case {
        Direction direction;
        engine::Vector2 point;
        engine::Vector2 rootSize;
        std::vector<engine::Vector3> at;
        engine::Vector3 foldScale;
    };
    // The select box is 120 x 40, an entry 120 x 30 (and 120 wide along x for Left and Right).
    const Case cases[] = {
        {Direction::Down, {0.5f, 1}, {120, 130}, {{0, -40, 0}, {0, -70, 0}, {0, -100, 0}}, {1, 0, 1}},
        {Direction::Up, {0.5f, 0}, {120, 130}, {{0, 40, 0}, {0, 70, 0}, {0, 100, 0}}, {1, 0, 1}},
        {Direction::Left, {1, 0.5f}, {480, 40}, {{-120, 0, 0}, {-240, 0, 0}, {-360, 0, 0}}, {0, 1, 1}},
        {Direction::Right, {0, 0.5f}, {480, 40}, {{120, 0, 0}, {240, 0, 0}, {360, 0, 0}}, {0, 1, 1}},
    };
    // One drop-down is rebuilt for all cases, so pivots, anchors and positions from the previous
    // direction must be overwritten.
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.direction));
        drop->direction = c.direction;
        drop->Init({"a", "b", "c"}, "a");
        engine::RectTransform* root = drop->itemButtonRoot.Get();
        Near(root->sizeDelta(), c.rootSize, 1e-4);
        Near(root->pivot(), c.point, 1e-6);
        Near(root->anchorMin(), c.point, 1e-6);
        Near(drop->itemPrefab->elementRect()->pivot(), c.point, 1e-6);
        ASSERT_EQ(drop->itemButtons.size(), 3u);
        for (std::size_t i = 0; i < 3; ++i) {
            engine::RectTransform* entry = drop->itemButtons[i]->elementRect();
            testing_support::ExpectNear(entry->anchoredPosition3D(), c.at[i], 1e-4);
            Near(entry->anchorMax(), c.point, 1e-6);
            // The template is switched off by a build, so each entry made from it has to be
            // switched on.
            EXPECT_TRUE(entry->gameObject()->activeSelf());
        }
        testing_support::ExpectNear(drop->foldScale, c.foldScale, 1e-6);
    }
}

// Follows one drop-down through a chain of values; each step starts from the value the last one
// left, so the order of the blocks matters.
TEST_F(DropDownTest, TheValueIsAChoiceOrEmptyAndOnlyAChangeRaisesTheEvent) {
    engine::LogCapture log;
    drop->Init({"a", "b", "c"}, "b");
    EXPECT_EQ(drop->Value(), "b");
    EXPECT_TRUE(changes.empty()) << "a valid selection raises nothing";
    EXPECT_EQ(drop->selectValue->text(), "b");
    EXPECT_EQ(Texts(), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_TRUE(drop->itemButtons[1]->isOn());
    EXPECT_FALSE(drop->itemButtons[0]->isOn());

    drop->SetValue("b");
    EXPECT_TRUE(changes.empty()) << "the same value";
    drop->SetValue("c");
    // A text that is not among the choices is logged and turns the value empty, which counts as a
    // change from "c".
    drop->SetValue("zzz");
    EXPECT_EQ(changes, (std::vector<std::string>{"c", ""}));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "DropDown didn't have a selection of Value(zzz)"));

    changes.clear();
    // The value is already empty at this point, and the failed selection still raises its one
    // event.
    drop->Init({"a", "b", "c"}, "nope");
    EXPECT_EQ(changes, (std::vector<std::string>{""})) << "an invalid selection raises one change, to empty";

    drop->SetValue("a");
    changes.clear();
    // Without a selection, Init goes by the current value: "a" stays because it is in the new
    // list, "y" is taken as the first of the next one, and an empty list leaves nothing. Only the
    // last step raises the event.
    drop->Init(std::vector<std::string>{"x", "a"});
    EXPECT_EQ(drop->Value(), "a") << "kept while still a choice";
    drop->Init(std::vector<std::string>{"y", "z"});
    EXPECT_EQ(drop->Value(), "y") << "else the first";
    drop->Init(std::vector<std::string>{});
    EXPECT_EQ(drop->Value(), "");
    EXPECT_EQ(changes, (std::vector<std::string>{""})) << "taking the first choice is no change; emptying is";
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "didn't have a selection of Value(y)"));

    drop->Init({"a", "b"}, "a");
    // A toggled entry becomes the value and the ticks follow it; passing null clears the value.
    drop->OnElementToggle(drop->itemButtons[1].Get());
    EXPECT_EQ(drop->Value(), "b");
    EXPECT_TRUE(drop->itemButtons[1]->isOn());
    EXPECT_FALSE(drop->itemButtons[0]->isOn());
    drop->OnElementToggle(nullptr);
    EXPECT_EQ(drop->Value(), "");
}

// Going from five choices to three has to keep the first three objects and destroy two. The
// pointer taken before the rebuild shows that the entry is the same object with a new text and
// name.
TEST_F(DropDownTest, ARebuildWithFewerChoicesKeepsAndRenamesTheFirstEntries) {
    drop->Init({"1", "2", "3", "4", "5"}, "1");
    Step();
    ASSERT_EQ(Entries(), 5);
    DropDownItemElement* first = drop->itemButtons[0].Get();
    drop->Init({"x", "y", "z"}, "x");
    // Gives the surplus entries a frame to go away before the children are counted.
    Step();
    EXPECT_EQ(Entries(), 3);
    EXPECT_EQ(drop->itemButtons[0].Get(), first) << "reused";
    EXPECT_EQ(Texts(), (std::vector<std::string>{"x", "y", "z"}));
    EXPECT_EQ(first->gameObject()->name(), "x");
    EXPECT_FALSE(drop->itemPrefab->gameObject()->activeSelf());
}

TEST_F(DropDownTest, AnEnumerationBindsByItsMemberNames) {
    EXPECT_EQ(DropDownItem::GetEnumStringList<Fruit>(), (std::vector<std::string>{"Apple", "Pear", "Plum"}));
    drop->Init(Fruit::Pear);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"Apple", "Pear", "Plum"}));
    // Starts on a different member than the expected one, so the check fails if the call returns
    // true without writing.
    Fruit f = Fruit::Apple;
    EXPECT_TRUE(drop->TryGetEnumValue(f));
    EXPECT_EQ(f, Fruit::Pear);
    EXPECT_EQ(drop->GetEnumValue<Fruit>(), Fruit::Pear);

    engine::LogCapture log;
    drop->SetValue("");
    // Neither the old value nor the first member, so it shows that a failed parse leaves the
    // argument untouched.
    f = Fruit::Plum;
    EXPECT_FALSE(drop->TryGetEnumValue(f));
    EXPECT_EQ(f, Fruit::Plum);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Parse Value() to  EnumType(Fruit) Exception :"));
    EXPECT_FALSE(engine::ParseEnum<Fruit>("pear").has_value()) << "case counts";
}

// A full fold takes 0.5 s: at 0.25 s the list is still on its way, and at 0.55 s it has arrived.
TEST_F(DropDownTest, FoldingTakesTimeInProportionToTheWayLeft) {
    drop->Init({"a", "b", "c"}, "a");
    // Lets the list settle in its folded state first, so that the next toggle covers the whole
    // way.
    Step(40);
    testing_support::ExpectNear(drop->itemButtonRoot->localScale(), engine::Vector3(1, 0, 1), 1e-5);
    drop->ToggleFold(false);
    EXPECT_FALSE(drop->foldFlag);
    StepSeconds(0.25);
    EXPECT_GT(drop->itemButtonRoot->localScale().y, 0.05f);
    EXPECT_LT(drop->itemButtonRoot->localScale().y, 0.999f);
    StepSeconds(0.3);
    testing_support::ExpectNear(drop->itemButtonRoot->localScale(), engine::Vector3(1, 1, 1), 1e-4);
    testing_support::ExpectNear(drop->foldArrowFlag->localEulerAngles(), engine::Vector3(0, 0, 0), 1e-2);

    // Half way closed, opening again takes half as long.
    drop->ToggleFold(true);
    StepSeconds(0.25);
    drop->ToggleFold(false);
    const float y = drop->itemButtonRoot->localScale().y;
    EXPECT_LT(y, 0.999f);
    // The wait is computed from the scale actually reached, plus a margin of 0.05 s. At a scale of
    // 0.5 that is 0.5 * 0.5 + 0.05 = 0.3 s, too short for a full-length opening.
    StepSeconds(0.5 * (1 - y) + 0.05);
    EXPECT_NEAR(drop->itemButtonRoot->localScale().y, 1, 1e-3);

    // Equal arrow rotations turn in a short fixed time, never dividing by zero.
    drop->unfoldArrowRotation = drop->foldArrowRotation;
    // With equal rotations there is no span to measure the way left against. Placing the arrow at
    // 45 gives it a visible turn to make, up to the shared 90.
    drop->foldArrowFlag->SetLocalEulerAngles({0, 0, 45});
    drop->ToggleFold(true);
    StepSeconds(0.3);
    testing_support::ExpectNear(drop->foldArrowFlag->localEulerAngles(), engine::Vector3(0, 0, 90), 1e-2);
}

// No frame is stepped between a toggle and its checks, so both the lift and the return must happen
// inside ToggleFold and not at the end of the animation.
TEST_F(DropDownTest, UnfoldingLiftsTheListAboveTheCanvasAndFoldingPutsBothPartsBackWhereTheyWere) {
    drop->Init({"a", "b"}, "a");
    engine::Transform* dropObject = drop->transform();
    // Place and world position are noted before the lift, as the return is measured against them.
    const int index = dropObject->GetSiblingIndex();
    const engine::Vector3 world = dropObject->position();
    ASSERT_EQ(drop->menuBgMask->parent(), dropObject);

    drop->ToggleFold(false);
    EXPECT_EQ(dropObject->parent(), canvas);
    EXPECT_EQ(drop->menuBgMask->parent(), canvas);
    EXPECT_EQ(dropObject->GetSiblingIndex(), canvas->childCount() - 1) << "drawn last";
    EXPECT_EQ(drop->menuBgMask->GetSiblingIndex(), canvas->childCount() - 2) << "under the list";
    EXPECT_TRUE(drop->menuBgMask->gameObject()->activeSelf());
    // The background had a size of 10 x 10; its upper anchor at (1, 1) now ties it to the canvas's
    // far corner.
    Near(drop->menuBgMask->anchorMax(), engine::Vector2(1, 1), 1e-6);
    testing_support::ExpectNear(dropObject->position(), world, 1e-3);

    drop->ToggleFold(true);
    EXPECT_EQ(dropObject->parent(), panel);
    EXPECT_EQ(dropObject->GetSiblingIndex(), index);
    EXPECT_EQ(drop->menuBgMask->parent(), dropObject);
    EXPECT_FALSE(drop->menuBgMask->gameObject()->activeSelf());
    testing_support::ExpectNear(dropObject->position(), world, 1e-3);
}

TEST_F(DropDownTest, WithoutACanvasOrItsPartsNothingIsLiftedOrBuilt) {
    engine::LogCapture log;
    // This one has none of its parts assigned, so Init must log and stop before it makes any
    // entry.
    auto* loose = UiObject("Loose", nullptr, {100, 40})->gameObject()->AddComponent<DropDownItem>();
    loose->Init({"a"}, "a");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "the list is not built"));
    EXPECT_TRUE(loose->itemButtons.empty());

    canvas->gameObject()->GetComponent<engine::Canvas>()->SetEnabled(false);
    // Only the component goes; the object and the panel below it stay, so the drop-down keeps its
    // parent and simply finds no canvas on the way up.
    engine::DestroyImmediate(canvas->gameObject()->GetComponent<engine::Canvas>());
    drop->Init({"a"}, "a");
    drop->ToggleFold(false);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no canvas above or under its root; the list is not lifted"));
    EXPECT_EQ(drop->transform()->parent(), panel);
}

TEST_F(DropDownTest, AnAutomaticBuildWaitsItsDelayInRealTime) {
    drop->itemList = {"p", "q"};
    drop->AutoInit = true;
    drop->autoInitDelayTime = 0.5f;
    // At a time scale of 0 a delay in scaled time would never end, so a finished build shows that
    // the 0.5 s run on unscaled time. The first step comes too early, and the 0.6 s after it are
    // enough.
    engine::Time::SetTimeScale(0);
    Step();
    EXPECT_TRUE(drop->itemButtons.empty());
    StepSeconds(0.6);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"p", "q"}));
    EXPECT_EQ(drop->Value(), "p");
}

// Unfolded above its background, photographed on an offscreen GL context.
TEST_F(DropDownTest, AnUnfoldedListIsDrawnAboveItsBackground) {
    const std::string path = std::string(TEST_BINARY_DIR) + "/drop-down-unfolded.png";
    // A picture left by an earlier run would otherwise be read if this run wrote none.
    std::filesystem::remove(path);
    if (!RestartWithScreenshot(path, 40)) GTEST_SKIP() << "no offscreen GL context here";
    // The pointers set by SetUp belong to the session before the restart and must not be used
    // until this call has replaced them.
    Build();  // the scene again, in the photographed session
    engine::GameObject::Create("Camera")->AddComponent<engine::Camera>();
    panel->gameObject()->AddComponent<engine::Image>()->SetColor({0.2f, 0.45f, 0.8f, 1});
    panel->SetSizeDelta({600, 500});
    drop->menuBgMask->GetComponent<engine::Image>()->SetColor({0, 0, 0, 0.6f});
    drop->selectValue->gameObject()->AddComponent<engine::Image>()->SetColor({0.95f, 0.95f, 0.95f, 1});
    // Coloured before Init because the entries are made from the template. Its full red also sets
    // them apart from the panel, whose red is 0.2.
    drop->itemPrefab->gameObject()->AddComponent<engine::Image>()->SetColor({1, 0.85f, 0.3f, 1});
    drop->Init({"Cover", "LevelSelect", "Shop"}, "Cover");
    Step(5);
    drop->ToggleFold(false);
    Step(40);
    auto picture = testing_support::PngImage::Read(path);
    ASSERT_TRUE(picture) << path;
    // Positions count from the centre, with y growing downwards. The select box ends at 20, and 45
    // more is one and a half entries of 30, the middle of the second. At x + 50 the point is
    // inside the entry's half width of 60; x + 200 is outside it but within the panel's 300.
    const int cx = picture->width() / 2, cy = picture->height() / 2;
    // Below the select box (40 high, centred) the second entry; beside it the shaded panel.
    auto entry = picture->At(cx + 50, cy + 20 + 45), shaded = picture->At(cx + 200, cy + 65);
    ASSERT_TRUE(entry && shaded);
    EXPECT_GT(entry->r, 200) << "the entries are drawn above the background";
    // The panel's blue is 0.8 * 255 = 204 uncovered and about 82 under black at 0.6 opacity. The
    // limit of about 122 lies between the two.
    EXPECT_LT(shaded->b, 0.8 * 255 * 0.6) << "the panel lies under the background's shade";
}

}  // namespace
