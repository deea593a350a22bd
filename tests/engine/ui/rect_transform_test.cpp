/*
 * Checks how anchors, pivot, anchored position and size delta turn into a rectangle and a place,
 * and how they are read back after a change. Most tests hang children under a 400x200 parent whose
 * bottom-left corner is the world origin, so world coordinates and distances from that corner are
 * the same numbers. The later tests cover reparenting, swapping a plain Transform for a
 * RectTransform, loading from scene data and copying. No frame is stepped, so results must be
 * right as soon as a setter returns.
 */
#include "engine/ui/rect_transform.h"

#include "engine/scene/object_tree.h"
#include "engine/scene/resources.h"
#include "ui_fixture.h"

namespace {
using namespace engine;
using ui_testing::ExpectRect;
using ui_testing::ExpectVec;

class RectTransformTest : public ui_testing::UiFixture {
protected:
    // A 400x200 parent whose pivot is its bottom left, at the world origin.
    void SetUp() override {
        UiFixture::SetUp();
        parent = MakeRect("Parent", nullptr, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {400, 200}, {0, 0});
    }
    RectTransform* parent = nullptr;
};

TEST_F(RectTransformTest, AnchorsPivotAndSizeGiveTheRectAndPlacement) {
    struct Case {
        const char* what;
        Vector2 anchorMin, anchorMax, pivot, anchored, sizeDelta;
        // Measured from the child's pivot, so a centred pivot gives a negative corner.
        UIRect rect;           // in the child's own plane
        Vector2 worldMin;      // its bottom-left corner in the parent's plane
    };
    // The size is the anchors' span plus sizeDelta, and the pivot sits at anchoredPosition from
    // the anchors. For the stretch with margins that is 400 - 20 by 200 - 40 = 380x160 around
    // (200, 100), so its corner is at (10, 20). The bottom strip's anchors span no height, so its
    // 30 comes from sizeDelta alone.
    const Case cases[] = {
        {"centred box", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {-50, -25, 100, 50}, {150, 75}},
        {"moved box", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, -20}, {100, 50}, {-50, -25, 100, 50}, {160, 55}},
        {"top-right corner, pivot top right", {1, 1}, {1, 1}, {1, 1}, {-5, -5}, {40, 30}, {-40, -30, 40, 30}, {355, 165}},
        {"full stretch", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {-200, -100, 400, 200}, {0, 0}},
        {"stretch with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40}, {-190, -80, 380, 160}, {10, 20}},
        {"bottom strip", {0, 0}, {1, 0}, {0.5f, 0}, {0, 10}, {0, 30}, {-200, 0, 400, 30}, {0, 10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RectTransform* child = MakeRect("Child", parent, c.anchorMin, c.anchorMax, c.anchored, c.sizeDelta, c.pivot);
        ExpectRect(child->rect(), c.rect);
        ExpectVec(child->anchoredPosition(), c.anchored);
        Vector3 corners[4];
        child->GetWorldCorners(corners);
        ExpectVec({corners[0].x, corners[0].y}, c.worldMin);
        // Corner 0 is the bottom left and corner 2 the top right. With no scale or rotation their
        // difference equals the rect's size.
        ExpectVec({corners[2].x - corners[0].x, corners[2].y - corners[0].y}, c.rect.size());
        // Removed at once, so the next case starts with a parent that has no children.
        DestroyImmediate(child->gameObject());
    }
}

TEST_F(RectTransformTest, OffsetsAreTheCornersFromTheAnchors) {
    // The size delta is offsetMax minus offsetMin. With a centred pivot, (-20, -40) is shared
    // evenly between the two corners.
    RectTransform* child = MakeRect("Child", parent, {0, 0}, {1, 1}, {0, 0}, {-20, -40});
    ExpectVec(child->offsetMin(), {10, 20});
    ExpectVec(child->offsetMax(), {-10, -20});
    child->SetOffsetMin({30, 5});
    ExpectVec(child->offsetMin(), {30, 5});
    ExpectVec(child->offsetMax(), {-10, -20});  // the other corner stays
    // The size delta is now (-40, -25), so the size is 360x175, still drawn around the centred
    // pivot.
    ExpectRect(child->rect(), {-180, -87.5f, 360, 175});
    child->SetOffsetMax({0, 0});
    ExpectVec(child->offsetMin(), {30, 5});
    ExpectVec(child->offsetMax(), {0, 0});
    Vector3 corners[4];
    child->GetWorldCorners(corners);
    ExpectVec({corners[0].x, corners[0].y}, {30, 5});
    ExpectVec({corners[2].x, corners[2].y}, {400, 200});
}

TEST_F(RectTransformTest, ResizingTheParentKeepsAnchoredPositionsAndMovesTheChildren) {
    RectTransform* corner = MakeRect("Corner", parent, {1, 1}, {1, 1}, {-10, -10}, {20, 20});
    // Anchored to its parent's bottom left with no offset, so it shows where that corner goes.
    RectTransform* grandchild = MakeRect("Dot", corner, {0, 0}, {0, 0}, {0, 0}, {2, 2});
    parent->SetSizeDelta({800, 600});
    ExpectVec(corner->anchoredPosition(), {-10, -10});
    // The anchor moved to (800, 600), and the kept offset of -10 puts the pivot at (790, 590).
    // Half of the 20x20 size lower lies the bottom-left corner, at (780, 580).
    ExpectVec({corner->localPosition().x, corner->localPosition().y}, {790, 590});
    // Down the tree too: the grandchild sits on the corner's bottom-left.
    ExpectVec({grandchild->position().x, grandchild->position().y}, {780, 580});
}

TEST_F(RectTransformTest, MovesThroughThePlainTransformReadBackAsAnchoredPosition) {
    RectTransform* child = MakeRect("Child", parent, {0, 0}, {0, 0}, {5, 5}, {10, 10});
    // The anchor is at the parent's bottom left, which is also the parent's pivot, so local and
    // anchored positions agree here.
    child->SetLocalPosition({50, 60, 3});
    ExpectVec(child->anchoredPosition(), {50, 60});
    EXPECT_FLOAT_EQ(child->anchoredPosition3D().z, 3);
    child->SetPosition({100, 100, 3});  // world; the parent sits at the origin
    ExpectVec(child->anchoredPosition(), {100, 100});
    // And the next parent resize keeps that position relative to the anchor.
    child->SetAnchorMin({1, 0});
    child->SetAnchorMax({1, 0});
    ExpectVec(child->anchoredPosition(), {100, 100});
    // Moving the anchors to the bottom right keeps the anchored position and moves the object: 400
    // + 100 = 500.
    EXPECT_NEAR(child->localPosition().x, 500, 1e-3f);
}

TEST_F(RectTransformTest, SetSizeWithCurrentAnchorsAndInsetFromEdges) {
    RectTransform* strip = MakeRect("Strip", parent, {0, 0}, {1, 0}, {0, 0}, {0, 10});
    strip->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 300);
    EXPECT_NEAR(strip->rect().width, 300, 1e-3f);
    // The width is reached through the size delta, 300 - 400 = -100, so the strip still follows
    // the parent's width later.
    EXPECT_NEAR(strip->sizeDelta().x, -100, 1e-3f);  // the anchors still span 400

    RectTransform* item = MakeBox("Item", parent, {}, {10, 10});
    // Each call places one axis. This one puts the top edge at 200 - 15 = 185, and the call for
    // the left edge must leave that alone.
    item->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 15, 40);
    item->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Left, 25, 60);
    Vector3 corners[4];
    item->GetWorldCorners(corners);
    ExpectVec({corners[1].x, corners[1].y}, {25, 185});  // top left: 15 below the top, 25 from the left
    ExpectRect(item->rect(), {-30, -20, 60, 40});
}

TEST_F(RectTransformTest, ReparentingKeepsTheWorldPlaceAndTakesTheNewAnchors) {
    RectTransform* other = MakeRect("Other", nullptr, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {100, 100}, {0, 0});
    other->SetPosition({1000, 0, 0});
    RectTransform* child = MakeRect("Child", parent, {0, 0}, {0, 0}, {20, 30}, {10, 10});
    // The true asks to keep the world position. Measured from the new parent's corner at x = 1000,
    // the same place is 20 - 1000 = -980.
    child->SetParent(other, true);
    ExpectVec({child->position().x, child->position().y}, {20, 30});
    ExpectVec(child->anchoredPosition(), {-980, 30});
}

TEST_F(RectTransformTest, AddingOneSwapsTheTransformAndKeepsPlaceAndHierarchy) {
    GameObject* go = GameObject::Create("Plain");
    GameObject* kid = GameObject::Create("Kid");
    kid->transform()->SetParent(go->transform());
    go->transform()->SetLocalPosition({1, 2, 3});
    // Taken before the swap, to show that the GameObject itself survives when its transform is
    // replaced.
    Handle<GameObject> handle(go);
    auto* rt = go->AddComponent<RectTransform>();
    ASSERT_NE(rt, nullptr);
    EXPECT_EQ(go->transform(), rt);
    EXPECT_EQ(go->GetComponent<Transform>(), rt);
    // The count stays at one because the RectTransform takes the place of the Transform and is not
    // added beside it.
    EXPECT_EQ(go->Components().size(), 1u);
    EXPECT_EQ(rt->localPosition(), Vector3(1, 2, 3));
    // The links are checked from both ends: the kid's parent and the new transform's child list
    // must name each other.
    EXPECT_EQ(kid->transform()->parent(), rt);
    ASSERT_EQ(rt->childCount(), 1);
    EXPECT_EQ(rt->GetChild(0), kid->transform());
    // Asking again, or for a plain transform, changes nothing.
    EXPECT_EQ(go->AddComponent<RectTransform>(), rt);
    EXPECT_EQ(go->AddComponent<Transform>(), rt);
    EXPECT_TRUE(handle);
}

TEST_F(RectTransformTest, SceneFilesAndCopiesKeepRectTransforms) {
    auto objects = nlohmann::json::parse(R"([{
        "name": "Panel",
        "components": [{"type": "RectTransform", "fields": {"sizeDelta": [300, 100], "pivot": [0, 0]}}],
        "children": [{
            "name": "Label",
            "components": [{"type": "RectTransform", "fields": {
                "anchorMin": [1, 1], "anchorMax": [1, 1], "sizeDelta": [50, 20], "anchoredPosition": [-5, -6]}}]
        }]
    }])");
    auto roots = ObjectTree::Build(objects, "test", World::Instance().activeScene());
    ASSERT_EQ(roots.size(), 1u);
    // The cast also proves that loading made a RectTransform and not a plain Transform.
    auto* panel = dynamic_cast<RectTransform*>(roots[0]->transform());
    ASSERT_NE(panel, nullptr);
    auto* label = dynamic_cast<RectTransform*>(panel->GetChild(0));
    ASSERT_NE(label, nullptr);
    ExpectVec(label->anchoredPosition(), {-5, -6});
    // The anchor is the panel's top right, (300, 100), and the offset (-5, -6) leads to (295, 94).
    ExpectVec({label->localPosition().x, label->localPosition().y}, {295, 94});

    // Copies the root with its children, and the checks below read the fields from the copy, not
    // from the loaded tree.
    GameObject* copy = Instantiate(roots[0]);
    auto* copiedLabel = dynamic_cast<RectTransform*>(copy->transform()->GetChild(0));
    ASSERT_NE(copiedLabel, nullptr);
    ExpectVec(copiedLabel->anchoredPosition(), {-5, -6});
    ExpectVec(copiedLabel->sizeDelta(), {50, 20});
    ExpectVec(dynamic_cast<RectTransform*>(copy->transform())->pivot(), {0, 0});
}

}  // namespace
