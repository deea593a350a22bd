/*
 * Tests the helper library in groups: number formatting without the engine, then list clean-up,
 * sorting, component search, layer masks and destruction on live objects from the fixture. Results
 * are mostly compared as lists of object names, so one check covers content and order together.
 * Many cases rest on a handle reading as empty once its object is destroyed. Tests that provoke
 * errors silence the echo and check the captured log instead.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/extensity_method.h"
#include "engine/core/core.h"
#include "engine/render/camera.h"
#include "support/engine_fixture.h"

namespace {

using engine::GameObject;
using engine::Handle;
using ExtensityMethodLibrary::ExtensityMethod;

class ExtensityMethodTest : public testing_support::EngineFixture {
protected:
    void TearDown() override {
        // Restores the echo for the next test even if this one stopped at a failed ASSERT.
        engine::Log::SetEchoToStderr(true);
        EngineFixture::TearDown();
    }
    void Quiet() { engine::Log::SetEchoToStderr(false); }

    static std::vector<std::string> Names(const std::vector<Handle<GameObject>>& list) {
        std::vector<std::string> out;
        // Empty handles become "<null>", so their place in a list can be checked like any name.
        for (const auto& h : list) out.push_back(h ? h->name() : "<null>");
        return out;
    }
    static std::vector<std::string> Names(const std::vector<engine::Component*>& list) {
        std::vector<std::string> out;
        for (const auto* c : list) out.push_back(c->name());
        return out;
    }
};

TEST(ToSeparatedNumber, GroupsTheIntegerPartFromThePointLeftwards) {
    // Groups are counted from the right: "1234567" by 3 gives 1,234,567. A full leading group gets
    // no separator, so "123" stays as it is, and a sign does not count as a digit, so "-123" must
    // not become "-,123". Digits after the point are never grouped, and the separator may be
    // longer than one character.
    const struct {
        const char* text;
        int group;
        const char* separator;
        const char* expected;
    } cases[] = {
        {"1234567", 3, ",", "1,234,567"}, {"1234.5678", 3, ",", "1,234.5678"}, {"123", 3, ",", "123"},
        {"1000", 3, ",", "1,000"},        {"100000", 3, ",", "100,000"},      {"", 3, ",", ""},
        {".5", 3, ",", ".5"},             {"12345678", 4, " ", "1234 5678"},  {"123", 1, ",", "1,2,3"},
        {"1234567", 3, "..", "1..234..567"}, {"1.2.3456", 3, ",", "1.2.3456"}, {"-1234567", 3, ",", "-1,234,567"},
        {"-123", 3, ",", "-123"},         {"+1000", 3, ",", "+1,000"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ExtensityMethod::ToSeparatedNumber(c.text, c.group, c.separator), c.expected)
            << '"' << c.text << "\" by " << c.group;
}

TEST(ToSeparatedNumber, AGroupBelowOneLeavesTheTextUnchanged) {
    // A plain TEST has no fixture to restore the echo, so this one switches it off and on itself.
    // It uses only EXPECT, so the last line is reached after a failure too.
    engine::Log::SetEchoToStderr(false);
    // Covers zero and a negative group; both must return the text as given and log a warning.
    for (int group : {0, -3}) {
        engine::LogCapture log;
        EXPECT_EQ(ExtensityMethod::ToSeparatedNumber("1234567", group, ","), "1234567");
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "below 1")) << group;
    }
    engine::Log::SetEchoToStderr(true);
}

TEST_F(ExtensityMethodTest, ClearNullItemRemovesNeighbouringDestroyedObjectsAndKeepsOrder) {
    std::vector<Handle<GameObject>> list;
    for (const char* name : {"a", "gone1", "gone2", "b", "gone3", "c"}) list.emplace_back(GameObject::Create(name));
    // A handle that was empty from the start, beside those emptied by destruction.
    list.emplace_back(nullptr);
    // Destroys gone1, gone2 and gone3. The first two are neighbours, so a loop that steps on after
    // each removal would miss gone2.
    for (std::size_t i : {1u, 2u, 4u}) engine::DestroyImmediate(list[i].Get());
    ExtensityMethod::ClearNullItem(list);
    EXPECT_EQ(Names(list), (std::vector<std::string>{"a", "b", "c"}));
}

TEST_F(ExtensityMethodTest, SortByNameComparesLettersBeforeCaseAndPutsEmptyEntriesLast) {
    std::vector<Handle<GameObject>> list;
    // "a" and "A" differ only in case, which decides only between equal letters, lower case first.
    // "Car10" comes before "car2" because '1' sorts before '2'; digits are not read as numbers.
    for (const char* name : {"b", "A", "Car10", "a", "C", "car2"}) list.emplace_back(GameObject::Create(name));
    engine::Handle<GameObject> gone(GameObject::Create("gone"));
    // Put in the middle and destroyed afterwards, so the sort has to move an empty entry to the
    // end.
    list.insert(list.begin() + 2, gone);
    engine::DestroyImmediate(gone.Get());

    ExtensityMethod::SortByName(list, false);
    EXPECT_EQ(Names(list), (std::vector<std::string>{"a", "A", "b", "C", "Car10", "car2", "<null>"}));
    // Descending order turns the names round, but the empty entry still stays last.
    ExtensityMethod::SortByName(list, true);
    EXPECT_EQ(Names(list), (std::vector<std::string>{"car2", "Car10", "C", "b", "A", "a", "<null>"}));

    std::vector<engine::Camera*> cameras;
    // Components sort by their object's name. Plain byte order would give Back, Side, main, so
    // this also checks that case is ignored.
    for (const char* name : {"Side", "main", "Back"})
        cameras.push_back(GameObject::Create(name)->AddComponent<engine::Camera>());
    ExtensityMethod::SortByName(cameras, false);
    EXPECT_EQ(cameras[0]->name(), "Back");
    EXPECT_EQ(cameras[1]->name(), "main");
    EXPECT_EQ(cameras[2]->name(), "Side");
}

// root(Camera) -> [off(Camera, inactive) -> [deep(Camera)], on -> [leaf(Camera)]], second(Camera)
class ComponentSearchTest : public ExtensityMethodTest {
protected:
    void SetUp() override {
        ExtensityMethodTest::SetUp();
        root = Make("root", nullptr, true);
        GameObject* off = Make("off", root, true);
        Make("deep", off, true);
        // Has no camera, so the search must go on through an object that does not match to reach
        // "leaf".
        GameObject* on = Make("on", root, false);
        Make("leaf", on, true);
        Make("second", root, true);
        // Only "off" is switched off; "deep" stays active in itself and is hidden by its parent
        // alone.
        off->SetActive(false);
    }
    static GameObject* Make(const char* name, GameObject* parent, bool withCamera) {
        GameObject* go = GameObject::Create(name);
        if (parent) go->transform()->SetParent(parent->transform());
        if (withCamera) go->AddComponent<engine::Camera>();
        return go;
    }
    GameObject* root = nullptr;
};

TEST_F(ComponentSearchTest, FindsByTypeNameInPreOrderSkippingInactiveSubtrees) {
    using Expected = std::vector<std::string>;
    // "off" has a camera but is inactive, so it drops out together with "deep" below it.
    EXPECT_EQ(Names(ExtensityMethod::GetComponentsInChildren(root, "Camera", false)),
              (Expected{"root", "leaf", "second"}));
    EXPECT_EQ(Names(ExtensityMethod::GetComponentsInChildren(root, "Camera", true)),
              (Expected{"root", "off", "deep", "leaf", "second"}));
    // No object here has this component; the result is an empty list.
    EXPECT_TRUE(ExtensityMethod::GetComponentsInChildren(root, "TimeManager", true).empty());

    // Starts at the object without a camera, so the first match has to come from its child.
    GameObject* on = root->transform()->Find("on")->gameObject();
    engine::Component* first = ExtensityMethod::GetComponentInChildren(on, "Camera", false);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->name(), "leaf");
}

TEST_F(ComponentSearchTest, AnInactiveRootGivesNothingUnlessInactiveObjectsAreIncluded) {
    root->SetActive(false);
    EXPECT_TRUE(ExtensityMethod::GetComponentsInChildren(root, "Camera", false).empty());
    EXPECT_EQ(ExtensityMethod::GetComponentInChildren(root, "Camera", false), nullptr);
    // All five cameras: root, off, deep, leaf and second.
    EXPECT_EQ(ExtensityMethod::GetComponentsInChildren(root, "Camera", true).size(), 5u);
    ASSERT_NE(ExtensityMethod::GetComponentInChildren(root, "Camera", true), nullptr);
    // The search includes the starting object, which comes before its children.
    EXPECT_EQ(ExtensityMethod::GetComponentInChildren(root, "Camera", true)->name(), "root");
}

TEST_F(ComponentSearchTest, AnEmptyTypeNameOrNoRootIsLoggedAndGivesNothing) {
    Quiet();
    engine::LogCapture log;
    EXPECT_TRUE(ExtensityMethod::GetComponentsInChildren(root, "", true).empty());
    EXPECT_EQ(ExtensityMethod::GetComponentInChildren(root, "", true), nullptr);
    // One error from each of the two calls with an empty name; the null root below adds the third.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2);
    // Must match the logged text letter for letter, capitals included.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "is NUll"));
    EXPECT_TRUE(ExtensityMethod::GetComponentsInChildren(nullptr, "Camera", true).empty());
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 3);
}

TEST_F(ExtensityMethodTest, IsInLayerMaskCountsEveryLayerIncludingThirtyOne) {
    GameObject* go = GameObject::Create("Car");
    const struct {
        // Layer n is inside when bit n of the mask is set: layer 8 matches 1 << 8 but not 1 << 9.
        // Layer 31 needs the top bit, which 0x7fffffff leaves out, so the masks are unsigned. A
        // mask of 0 contains no layer.
        int layer;
        unsigned int mask;
        bool inside;
    } cases[] = {{0, 1u, true}, {8, 1u << 8, true}, {8, 1u << 9, false}, {31, 1u << 31, true},
                 {31, 0x7fffffffu, false}, {30, 0xffffffffu, true}, {5, 0, false}};
    for (const auto& c : cases) {
        go->SetLayer(c.layer);
        EXPECT_EQ(ExtensityMethod::IsInLayerMask(go, engine::LayerMask{c.mask}), c.inside)
            << "layer " << c.layer << " mask " << c.mask;
    }
    Quiet();
    // Even a mask of every layer gives false when there is no object.
    EXPECT_FALSE(ExtensityMethod::IsInLayerMask(nullptr, engine::LayerMask::Everything()));
}

TEST_F(ExtensityMethodTest, DestroyObjectEndsTheObjectAtTheEndOfTheFrameAndOnlyLogsAMissingOne) {
    Quiet();
    engine::LogCapture log;
    // The cast picks the overload that takes a pointer; the call on "gone" below covers the one
    // that takes a handle.
    ExtensityMethod::DestroyObject(static_cast<engine::Object*>(nullptr));
    Handle<GameObject> gone(GameObject::Create("gone"));
    engine::DestroyImmediate(gone.Get());
    ExtensityMethod::DestroyObject(gone);
    // One error for the null pointer and one for the handle whose object was already destroyed.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Destroy Target Object is NULL"));

    // Held by handle because it reads as empty once the object is gone, where a raw pointer would
    // dangle.
    Handle<GameObject> target(GameObject::Create("target"));
    ExtensityMethod::DestroyObject(target.Get());
    EXPECT_TRUE(target) << "not before the end of the frame";
    Step();
    EXPECT_FALSE(target);
}

}  // namespace
