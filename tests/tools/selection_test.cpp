// The scene object selector and its conditions on small hierarchies built in code.

#include <gtest/gtest.h>

#include "engine/core/core.h"
#include "engine/render/material.h"
#include "engine/physics/box_collider.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/text.h"
#include "support/engine_fixture.h"
#include "tools/selection/scene_object_selector.h"
#include "tools/selection/selector_component_condition.h"
#include "tools/selection/selector_mesh_filter_condition.h"
#include "tools/selection/selector_name_condition.h"
#include "tools/selection/selector_renderer_condition.h"
#include "tools/selection/selector_tag_and_layer_condition.h"
#include "tools/selection/selector_text_condition.h"
#include "tools/selection/selector_transform_condition.h"

namespace {

using namespace engine;

// Passing false keeps the child's local values instead of its world pose. The rotation test relies
// on this: a child made under a World turned by 90 must still read a local yaw of 0.
GameObject* Child(GameObject* parent, const std::string& name) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetParent(parent->transform(), false);
    return go;
}

// Keeps the order and the repeats of the results, so the expected lists check both. A result whose
// object has been destroyed reads as "<gone>" instead of being dereferenced.
std::vector<std::string> Names(const SceneObjectSelector& s) {
    std::vector<std::string> out;
    for (const auto& h : s.results) out.push_back(h ? h->gameObject()->name() : "<gone>");
    return out;
}

// The selector sits on Tool, which is not under World, so a search rooted at World never lists the
// object that runs it. Conditions are added to the same Tool.
class SelectionTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        tool = GameObject::Create("Tool");
        selector = tool->AddComponent<SceneObjectSelector>();
        world = GameObject::Create("World");
    }
    GameObject* tool = nullptr;
    GameObject* world = nullptr;
    SceneObjectSelector* selector = nullptr;
};

// Each root is walked depth first, itself included, and the walks are simply joined: five objects
// from World plus two from Inner give seven results, with Inner and Leaf twice.
TEST_F(SelectionTest, NestedRootsGiveDuplicatesAndAnInactiveBranchGivesNothingWhenExcluded) {
    GameObject* inner = Child(world, "Inner");
    Child(inner, "Leaf");
    GameObject* off = Child(world, "Off");
    off->SetActive(false);
    Child(off, "UnderOff");
    selector->roots = {Handle<GameObject>(world), Handle<GameObject>(inner)};
    // No target type is set here, and the default gives one result for each object visited.
    selector->SearchType();
    EXPECT_EQ(Names(*selector), (std::vector<std::string>{"World", "Inner", "Leaf", "Off", "UnderOff", "Inner", "Leaf"}));
    // Off is the only object switched off, yet UnderOff must go as well: the walk stops at an
    // inactive object instead of testing each object's own flag. Three results from World and two
    // from Inner remain.
    selector->includeInactive = false;
    selector->SearchType();
    EXPECT_EQ(Names(*selector), (std::vector<std::string>{"World", "Inner", "Leaf", "Inner", "Leaf"}));
}

TEST_F(SelectionTest, AMissingRootIsLoggedByIndexAndSkipped) {
    GameObject* gone = Child(world, "Gone");
    // The handle is taken while Gone still exists, so after the destroy below the list keeps an
    // entry at index 0 that no longer resolves. The search has to go on to World after it.
    selector->roots = {Handle<GameObject>(gone), Handle<GameObject>(world)};
    DestroyImmediate(gone);
    LogCapture log;
    selector->SearchType();
    // The message is matched literally, so this text has to follow the selector's wording letter
    // by letter.
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Null Root Item Elemnt At Index0"));
    EXPECT_EQ(Names(*selector), (std::vector<std::string>{"World"}));
}

TEST_F(SelectionTest, ResetAddsItsOwnObjectAsARoot) {
    // The list starts empty, so the single root found afterwards can only come from Reset.
    selector->Reset();
    ASSERT_EQ(selector->roots.size(), 1u);
    EXPECT_EQ(selector->roots[0].Get(), tool);
}

// Only the part after the last colon decides. If it reads as a number it is replaced by the count,
// otherwise the count is appended: "A:1:B" ends in "B", so three children give "A:1:B:3". In "X:
// -4 " the spaces and the sign still count as a number, which gives "X:0".
TEST_F(SelectionTest, RenamingWithTheChildCountReplacesOnlyANumberMark) {
    struct Case {
        const char* name;
        int children;
        const char* expected;
    } cases[] = {{"Block:3", 12, "Block:12"}, {"A:B", 2, "A:B:2"}, {"Lamp", 1, "Lamp:1"}, {"X: -4 ", 0, "X:0"},
                 {"A:1:B", 3, "A:1:B:3"}};
    for (const auto& c : cases) {
        GameObject* go = GameObject::Create(c.name);
        for (int i = 0; i < c.children; ++i) Child(go, "c");
        SceneObjectSelector::RenameWithChildCount(go);
        EXPECT_EQ(go->name(), c.expected) << c.name;
    }
}

TEST_F(SelectionTest, StaticHelpers) {
    EXPECT_EQ(SceneObjectSelector::GetFilterStr(SceneObjectSelector::AssetType::All), "t:object");
    EXPECT_EQ(SceneObjectSelector::GetFilterStr(SceneObjectSelector::AssetType::Material), "t:Material");
    // The overload for type names drops everything up to the first dot and ends with a space,
    // unlike the enumeration overload above. Only the first part goes, so "Lumisk.Widget.UITween"
    // keeps "Widget.UITween", and GameObject is searched for as Prefab.
    EXPECT_EQ(SceneObjectSelector::GetFilterStr("engine.Material"), "t:Material ");
    EXPECT_EQ(SceneObjectSelector::GetFilterStr("engine.GameObject"), "t:Prefab ");
    EXPECT_EQ(SceneObjectSelector::GetFilterStr("Lumisk.Widget.UITween"), "t:Widget.UITween ");
    EXPECT_TRUE(SceneObjectSelector::IsSubAssetType("engine.Mesh"));
    EXPECT_FALSE(SceneObjectSelector::IsSubAssetType("engine.Material"));
    for (int i = 0; i < 5; ++i) Child(world, "c" + std::to_string(i));
    // The number picks an end of the child list, not an index: with five children 3 gives the last
    // and 2 the first. A parent without children gives null.
    EXPECT_EQ(SceneObjectSelector::FirstOrLastChildren(world->transform(), 3)->gameObject()->name(), "c4");
    EXPECT_EQ(SceneObjectSelector::FirstOrLastChildren(world->transform(), 2)->gameObject()->name(), "c0");
    EXPECT_EQ(SceneObjectSelector::FirstOrLastChildren(tool->transform(), 1), nullptr);
    // The leaf hangs under c1, two levels below World, so the checks that follow fail if only the
    // direct parent is looked at.
    GameObject* leaf = Child(world->transform()->Children()[1]->gameObject(), "leaf");
    EXPECT_EQ(SceneObjectSelector::GetRootParent(leaf->transform(), world->transform()), world->transform());
    EXPECT_EQ(SceneObjectSelector::GetRootParent(leaf->transform(), tool->transform()), nullptr);
    EXPECT_TRUE(SceneObjectSelector::IsParentContain({world->transform()}, leaf->transform()));
}

// Shared steps for the condition tests: fill World, search, then add a condition to Tool and cull.
// Where a test calls Reset it does not assign targetSelector, so Reset has to find the selector on
// the same object.
class ConditionTest : public SelectionTest {
protected:
    // Every slot gets a new material, so no two renderers share one unless a test sets it. Zero
    // slots give a renderer with an empty material list.
    MeshRenderer* RendererWith(const std::string& name, int slots, GameObject* parent = nullptr) {
        GameObject* go = Child(parent ? parent : world, name);
        auto* r = go->AddComponent<MeshRenderer>();
        std::vector<std::shared_ptr<Material>> m;
        for (int i = 0; i < slots; ++i) m.push_back(Material::Create());
        r->SetSharedMaterials(m);
        return r;
    }
    // Replaces roots, type and results together, so it also undoes what an earlier CullResult
    // removed.
    void Search(const char* type) {
        selector->roots = {Handle<GameObject>(world)};
        selector->targetTypeName = type;
        selector->SearchType();
    }
};

// With both flags set or neither, the filter does nothing. The two renderers with two slots are
// neighbours in the results, so a loop that skipped the item after a removal would leave "b"
// behind.
TEST_F(ConditionTest, TheMaterialCountFilterRemovesEveryTwoSlotRendererAndNeedsExactlyOneFlag) {
    RendererWith("a", 2);
    RendererWith("b", 2);
    RendererWith("c", 1);
    // The search accepts derived types: asking for Renderer finds the MeshRenderer components.
    Search("Renderer");
    auto* cond = tool->AddComponent<SelectorRendererCondition>();
    cond->Reset();
    EXPECT_EQ(selector->targetTypeName, "Renderer");
    for (auto flags : {std::pair{true, true}, std::pair{false, false}}) {
        cond->requireSingleMatetrial = flags.first;
        cond->requireMultiMatetrial = flags.second;
        cond->CullResultWithResearch();
        EXPECT_EQ(Names(*selector), (std::vector<std::string>{"a", "b", "c"}));
    }
    cond->requireSingleMatetrial = true;
    cond->requireMultiMatetrial = false;
    cond->CullResultWithResearch();
    EXPECT_EQ(Names(*selector), (std::vector<std::string>{"c"}));
}

TEST_F(ConditionTest, MaterialAndShaderListsExceptAndExpect) {
    auto night = Material::Create("Unlit/Color");
    MeshRenderer* a = RendererWith("a", 1);
    MeshRenderer* b = RendererWith("b", 2);
    // The searched material is in the second slot, so a match in any slot has to count, not just
    // in the first.
    b->SetSharedMaterials({Material::Create(), night});
    RendererWith("c", 0);
    Search("Renderer");
    auto* cond = tool->AddComponent<SelectorRendererCondition>();
    cond->Reset();
    cond->expectMaterials = {night};
    cond->CullResultWithResearch();
    EXPECT_EQ(Names(*selector), (std::vector<std::string>{"b"}));
    // The lists apply together. Left in place, the expected material would keep only "b", which
    // the shader list then removes, and nothing would remain.
    cond->expectMaterials.clear();
    cond->exceptShaders = {"Unlit/Color"};
    cond->CullResultWithResearch();
    // placeholder
    EXPECT_EQ(Names(*selector), (std::vector<std::string>{"a", "c"}));
    (void)a;
}

// Five transforms are searched: World, the two parents and the two lamps. CullResult works on what
// is left from the call before, so the three culls narrow one list step by step.
TEST_F(ConditionTest, NameWordsIgnoreCaseAndAnEmptyExpectWordKeepsAll) {
    GameObject* road = Child(world, "MainRoad_01");
    Child(road, "Lamp_A");
    GameObject* park = Child(world, "Park");
    Child(park, "lamp_b");
    Search("Transform");
    auto* cond = tool->AddComponent<SelectorNameCondition>();
    cond->Reset();
    cond->selfExpectWords = {""};
    cond->CullResult();
    EXPECT_EQ(Names(*selector).size(), 5u);
    cond->selfExpectWords = {"LAMP"};
    cond->CullResult();
    EXPECT_EQ(Names(*selector), (std::vector<std::string>{"Lamp_A", "lamp_b"}));
    // The own-name word is still set, so both conditions must hold: Lamp_A lies under MainRoad_01,
    // while lamp_b lies under Park and drops out.
    cond->parentKeyWords = {"road"};
    cond->CullResult();
    EXPECT_EQ(Names(*selector), (std::vector<std::string>{"Lamp_A"}));
}

TEST_F(ConditionTest, TransformCommandsCompareOneAxisAndDropDestroyedResultsFirst) {
    GameObject* big = Child(world, "big");
    big->transform()->SetLocalScale({0.5f, 1, 2});
    GameObject* flat = Child(world, "flat");
    flat->transform()->SetLocalScale({3, 1, 1});
    GameObject* gone = Child(world, "gone");
    Search("Transform");
    // Destroyed after the search, so the results hold a dead handle when the cull starts; it has
    // to be dropped before any scale is read.
    DestroyImmediate(gone);
    auto* cond = tool->AddComponent<SelectorTransformCondition>();
    cond->Reset();
    cond->targetValue = 1;
    // Flag 1 keeps values above the target. The z scales are 1 for World, 2 for big and 1 for
    // flat, so only big passes and equal values do not.
    cond->flag = 1;
    cond->CullTranformLocalScaleZ();
    EXPECT_EQ(Names(*selector), (std::vector<std::string>{"big"}));

    Search("Transform");
    // The x scales are 1, 0.5 and 3, one equal to the target, one below and one above. None
    // passes, so flag 2 stands for no comparison and the list is emptied.
    cond->flag = 2;
    cond->CullTranformLocalScaleX();
    EXPECT_TRUE(selector->results.empty());
}

TEST_F(ConditionTest, TheRotationCommandsReadTheLocalRotation) {
    // Turning World gives its children world yaws of 100 and 90. Both are above 45, so a cull that
    // read world rotation would keep nothing.
    world->transform()->SetLocalEulerAngles({0, 90, 0});
    GameObject* turned = Child(world, "turned");
    turned->transform()->SetLocalEulerAngles({0, 10, 0});
    Child(world, "straight");
    Search("Transform");
    auto* cond = tool->AddComponent<SelectorTransformCondition>();
    cond->Reset();
    cond->targetValue = 45;
    cond->flag = -1;
    cond->CullTranformLocalRotationY();
    // World's own local yaw is 90; its children's are 10 and 0, whatever their world yaw.
    EXPECT_EQ(Names(*selector), (std::vector<std::string>{"turned", "straight"}));
}

TEST_F(ConditionTest, ResultsOfAnotherTypeAreLeftAloneWithAWarning) {
    RendererWith("r", 2);
    Child(world, "plain");
    Search("Transform");
    auto* cond = tool->AddComponent<SelectorRendererCondition>();
    // The selector is assigned by hand and Reset is not called, so the target type stays Transform
    // and does not fit the condition.
    cond->targetSelector = Handle<SceneObjectSelector>(selector);
    // "r" has two slots and would fail this requirement, so finding it in the results shows that
    // the cull did not run at all.
    cond->requireSingleMatetrial = true;
    LogCapture log;
    cond->CullResult();
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "of another type than Renderer"));
    EXPECT_EQ(Names(*selector), (std::vector<std::string>{"World", "r", "plain"}));
}

// The conditions share one selector, so the results are searched anew before each new check;
// otherwise a cull would start from the leftovers of the last one.
TEST_F(ConditionTest, ComponentTagLayerMeshAndTextConditions) {
    GameObject* wall = Child(world, "Wall");
    wall->AddComponent<BoxCollider>();
    wall->SetTag("Street");
    wall->SetLayer(9);
    auto* mesh = wall->AddComponent<MeshFilter>();
    mesh->SetSharedMesh(Meshes::Load("Cube"));
    GameObject* sign = Child(world, "Sign");
    sign->SetTag("Untagged");
    auto* text = sign->AddComponent<Text>();
    text->SetFontStyle(FontStyle::Bold);

    Search("Transform");
    auto* components = tool->AddComponent<SelectorComponentCondition>();
    components->Reset();
    components->CullResult();  // by default: no colliders
    EXPECT_EQ(Names(*selector), (std::vector<std::string>{"World", "Sign"}));

    Search("Transform");
    auto* tags = tool->AddComponent<SelectorTagAndLayerCondition>();
    tags->Reset();
    // A part of the tag is enough: "Stre" matches "Street".
    tags->expectTags = {"Stre"};
    tags->CullResult();
    EXPECT_EQ(Names(*selector), (std::vector<std::string>{"Wall"}));
    Search("Transform");
    tags->expectTags.clear();
    // Layers are given as a bit mask, so layer 9 is bit 9, the value 512. The expected tag is
    // cleared first, or World and Sign would fail on it.
    tags->exceptLayers.value = 1u << 9;
    tags->CullResult();
    EXPECT_EQ(Names(*selector), (std::vector<std::string>{"World", "Sign"}));

    auto* meshes = tool->AddComponent<SelectorMeshFilterCondition>();
    // Reset switches the selector's type, but the results still hold transforms. The cull below
    // therefore has to be the one that searches again.
    meshes->Reset();
    EXPECT_EQ(selector->targetTypeName, "MeshFilter");
    meshes->selfExpectWords = {"Cu"};
    meshes->requireSingleSubMesh = true;
    meshes->CullResultWithResearch();
    EXPECT_EQ(Names(*selector), (std::vector<std::string>{"Wall"}));
    // The word "be" occurs in "Cube", so Wall is dropped although the expected word "Cu" still
    // matches.
    meshes->selfExceptWords = {"", "be"};
    meshes->CullResultWithResearch();
    EXPECT_TRUE(selector->results.empty());

    auto* texts = tool->AddComponent<SelectorTextCondition>();
    texts->Reset();
    texts->expectFontsStyle = {static_cast<int>(FontStyle::Bold)};
    texts->CullResultWithResearch();
    EXPECT_EQ(Names(*selector), (std::vector<std::string>{"Sign"}));
    // Sign was given no font, so its default font is the one this name has to match. The bold
    // style is still required as well.
    texts->exceptFonts = {"DejaVuSans"};
    texts->CullResultWithResearch();
    EXPECT_TRUE(selector->results.empty());
}

// Of equal entries the last one stays: A, B, D, A, C with D destroyed becomes B, A, C. Keeping the
// first instead would give A, B, C.
TEST_F(SelectionTest, CullDuplicateItemsKeepsTheLastOccurrenceInOrderAndDropsMissingOnes) {
    GameObject* a = Child(world, "A");
    GameObject* b = Child(world, "B");
    GameObject* c = Child(world, "C");
    GameObject* d = Child(world, "D");
    std::vector<Handle<GameObject>> list = {Handle<GameObject>(a), Handle<GameObject>(b), Handle<GameObject>(d),
                                            Handle<GameObject>(a), Handle<GameObject>(c)};
    DestroyImmediate(d);
    SelectorCondition::CullDuplicateItems(list);
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].Get(), b);
    EXPECT_EQ(list[1].Get(), a);
    EXPECT_EQ(list[2].Get(), c);
}

}  // namespace
