// Day and night swaps, the template list, re-anchoring, renumbering and position scaling.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/core.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/rect_transform.h"
#include "support/engine_fixture.h"
#include "support/expect_near.h"
#include "tools/inspectors/rect_transform_info_viewer.h"
#include "tools/replacement/anchor_local_position.h"
#include "tools/replacement/material_replace.h"
#include "tools/replacement/name_by_sibling_index.h"
#include "tools/replacement/scene_object_prefab_list.h"

namespace {

using namespace engine;

// Without a parent the object stays at the root of the scene.
GameObject* Child(GameObject* parent, const std::string& name) {
    GameObject* go = GameObject::Create(name);
    if (parent) go->transform()->SetParent(parent->transform(), false);
    return go;
}

using ReplacementTest = testing_support::EngineFixture;

// For the key "Lamp", Head and Bulb count because they hang directly under StreetLamp_2. Deep also
// lies below the lamp, but three levels down, so its renderer must stay out of the list.
TEST_F(ReplacementTest, DayAndNightSwapPairedSlotsLeaveOthersAndWarnOfAMissingPartner) {
    GameObject* root = Child(nullptr, "City");
    GameObject* lamp = Child(root, "StreetLamp_2");
    GameObject* head = Child(lamp, "Head");
    GameObject* pole = Child(head, "Pole");
    Child(pole, "Deep")->AddComponent<MeshRenderer>();
    auto* r = head->AddComponent<MeshRenderer>();
    auto* light = Child(lamp, "Bulb")->AddComponent<Light>();
    light->SetType(Light::Type::Point);
    std::vector<std::shared_ptr<Material>> night, day;
    for (int i = 0; i < 3; ++i) {
        night.push_back(Material::Create());
        day.push_back(Material::Create());
    }
    auto other = Material::Create();
    // The night materials sit out of list order, with an unlisted one between them, so a swap has
    // to pair by index within the two lists, night[2] with day[2], and not by slot number.
    r->SetSharedMaterials({night[2], other, night[0]});

    auto* tool = Child(nullptr, "Tool")->AddComponent<MaterialReplace>();
    tool->root = Handle<GameObject>(root);
    tool->parentKeyStr = "Lamp";
    tool->nightMaterialList = night;
    tool->dayMaterialList = day;
    tool->SearchChildrenTargetType();
    tool->SearchChildrenPointLightTargetType();
    ASSERT_EQ(tool->mapRendererList.size(), 1u);  // not the one under Pole
    ASSERT_EQ(tool->mapPointLightList.size(), 1u);
    tool->ChangeToDay();
    EXPECT_EQ(r->sharedMaterials()[0], day[2]);
    EXPECT_EQ(r->sharedMaterials()[1], other);
    EXPECT_EQ(r->sharedMaterials()[2], day[0]);
    EXPECT_FALSE(light->gameObject()->activeSelf());
    tool->ChangeToNight();
    EXPECT_EQ(r->sharedMaterials()[0], night[2]);
    EXPECT_TRUE(light->gameObject()->activeSelf());

    // One day material is left, so night[2] has no partner while night[0] still has day[0]. The
    // swap is partial: slot 0 keeps its material and is counted in the warning, slot 2 changes all
    // the same.
    tool->dayMaterialList.resize(1);
    LogCapture log;
    tool->ChangeToDay();
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "1 material slot(s) have no partner"));
    EXPECT_EQ(r->sharedMaterials()[0], night[2]);
    EXPECT_EQ(r->sharedMaterials()[2], day[0]);
}

TEST_F(ReplacementTest, SortingTemplatesLogsEachNameConflictAndLookUpTakesTheLast) {
    // The tag tells apart templates that share a name.
    auto make = [](const std::string& name, int tag) {
        auto t = std::make_shared<Template>();
        t->name = name;
        nlohmann::json j = nlohmann::json::object();
        j["name"] = name;
        j["tag"] = tag;
        t->data = std::make_shared<const nlohmann::json>(j);
        return std::shared_ptr<const Template>(t);
    };
    auto* list = Child(nullptr, "Prefabs")->AddComponent<SceneObjectPrefabList>();
    // Sorting drops the null and gives A, A, B, so the clash is reported at the sorted indexes 0
    // and 1, not at the places 1 and 3 where the two stood before. The look-up returns the one
    // listed later, tag 2.
    list->prefabs = {make("B", 0), make("A", 1), nullptr, make("A", 2)};
    LogCapture log;
    list->SortPrefabList();
    ASSERT_EQ(list->prefabs.size(), 3u);
    EXPECT_EQ(list->prefabs[0]->name, "A");
    EXPECT_EQ(list->prefabs[2]->name, "B");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "PrefabsError name Conflict with element index 0 and 1"));
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_EQ(list->GetPrefab("A")->data->at("tag"), 2);
    EXPECT_EQ(list->GetPrefab("C"), nullptr);
}

TEST_F(ReplacementTest, InParentAnchorIsThePivotsPlaceAsAFraction) {
    using V = Vector2;
    // The offset is added to the pivot's place between the anchors and divided by the parent's
    // size: the third case gives (200 - 20) / 200 = 0.9 across. A width of zero cannot be divided
    // by, so the fourth case expects 0.5 on that axis, while the other still gives 5 / 100 = 0.05.
    struct Case {
        V a, parent, min, max, pivot, expected;
    } cases[] = {
        {{0, 0}, {200, 100}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}},
        {{50, 25}, {200, 100}, {0, 0}, {0, 0}, {0, 0}, {0.25f, 0.25f}},
        {{-20, 0}, {200, 100}, {1, 1}, {1, 1}, {1, 1}, {0.9f, 1}},
        {{5, 5}, {0, 100}, {0, 0}, {0, 0}, {0, 0}, {0.5f, 0.05f}},
    };
    for (const auto& c : cases) {
        V got = RectTransformInfoViewer::CaculateAnchorPosition(c.a, c.parent, c.min, c.max, c.pivot);
        EXPECT_NEAR(got.x, c.expected.x, 1e-5f);
        EXPECT_NEAR(got.y, c.expected.y, 1e-5f);
    }
}

TEST_F(ReplacementTest, ReAnchoringKeepsTheRectangleWhereItIsAndEachAxisCommandActsOnItsAxis) {
    auto* parent = Child(nullptr, "Panel")->AddComponent<RectTransform>();
    parent->SetSizeDelta({400, 200});
    GameObject* go = Child(parent->gameObject(), "Button");
    auto* rect = go->AddComponent<RectTransform>();
    // Anchors stretched across the parent make the width 400 - 100 = 300 and put the pivot at 200
    // + 10 = 210, so the button spans 60 to 360. With both anchors at 210 / 400 = 0.525 the size
    // delta has to become 300, or the corners would move.
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 0});
    rect->SetPivot({0.5f, 0});
    rect->SetAnchoredPosition({10, 30});
    rect->SetSizeDelta({-100, 40});
    auto* viewer = go->AddComponent<RectTransformInfoViewer>();
    viewer->Reset();
    Vector3 corners[4], after[4];
    rect->GetWorldCorners(corners);

    viewer->Update();
    viewer->SetHorizontalToParentAnchor();
    EXPECT_EQ(rect->anchorMin().x, rect->anchorMax().x);
    EXPECT_EQ(rect->anchorMin().y, 0);  // the vertical axis is untouched
    rect->GetWorldCorners(after);
    for (int i = 0; i < 4; ++i) testing_support::ExpectNear(after[i], corners[i], 1e-3f);

    viewer->Update();
    viewer->SetVerticalToParentAnchor();
    EXPECT_EQ(rect->anchorMin(), rect->anchorMax());
    rect->GetWorldCorners(after);
    for (int i = 0; i < 4; ++i) testing_support::ExpectNear(after[i], corners[i], 1e-3f);

    LogCapture log;
    // A null target must end in a logged error, not a crash.
    RectTransformInfoViewer::SetToParentAnchorBothAxis(nullptr, {0, 0});
    EXPECT_TRUE(log.Contains(LogLevel::Error, "SetToParentAnchorByAxis Null targetRect value"));
}

TEST_F(ReplacementTest, ChildrenAreNumberedAndKeepTheirPlaceWhenTheirParentMoves) {
    GameObject* parent = Child(nullptr, "Cars");
    for (int i = 0; i < 3; ++i) Child(parent, "x");
    auto* namer = parent->AddComponent<NameBySiblingIndex>();
    namer->nameHead = "Car_";
    namer->startIndex = 1;
    // The number is startIndex plus the sibling index: 1 + 0 for the first child, 1 + 2 for the
    // third.
    namer->ReNameChild();
    EXPECT_EQ(parent->ChildAt(0)->name(), "Car_1");
    EXPECT_EQ(parent->ChildAt(2)->name(), "Car_3");

    GameObject* base = Child(nullptr, "Base");
    // Base stands off the origin so that local and world positions differ; scaling the world x of
    // 7 would miss the expected 1.
    base->transform()->SetPosition({5, 0, 0});
    GameObject* mover = Child(base, "Mover");
    mover->transform()->SetLocalPosition({2, 4, 6});
    GameObject* kid = Child(mover, "Kid");
    kid->transform()->SetLocalPosition({1, 1, 1});
    Vector3 kidBefore = kid->transform()->position();
    auto* anchor = mover->AddComponent<AnchorLocalPosition>();
    // Each axis of the local position is multiplied by its own factor, so (2, 4, 6) becomes (1, 0,
    // 6). The kid stood at (8, 5, 7) in the world, and its local position has to turn into (2, 5,
    // 1) to keep it there.
    anchor->anchorValue = {0.5f, 0, 1};
    anchor->SetToAnchorPositionWithoutChangeChildren();
    testing_support::ExpectNear(mover->transform()->localPosition(), Vector3{1, 0, 6}, 1e-5f);
    testing_support::ExpectNear(kid->transform()->position(), kidBefore, 1e-4f);
}

}  // namespace
