/*
 * Checks the transform tree: how local placement combines with the parent chain, how world setters
 * work back through it, and how reparenting, sibling order and path lookup behave. Expected
 * positions are worked out by hand or by a round trip through the inverse operation. Several tests
 * share a parent that is moved, turned and unevenly scaled at once, so a wrong order of those
 * steps gives a different position.
 */
#include "engine/core/transform.h"

#include <gtest/gtest.h>

#include "support/expect_near.h"

#include "engine/core/core.h"
#include "support/engine_fixture.h"

namespace {
using namespace engine;

using testing_support::ExpectNear;

class TransformTest : public testing_support::EngineFixture {
protected:
    // A parent at (10, 0, 0), turned right by 90 degrees, scaled 2 along its own x.
    Transform* MakeParent() {
        Transform* p = GameObject::Create("Parent")->transform();
        p->SetLocalPosition({10, 0, 0});
        p->SetLocalRotation(Quaternion::Euler(0, 90, 0));
        p->SetLocalScale({2, 1, 1});
        return p;
    }
};

TEST_F(TransformTest, ChildPlacementGoesThroughParentScaleThenRotationThenPosition) {
    Transform* parent = MakeParent();
    Transform* child = GameObject::Create("Child")->transform();
    // Passing false keeps the local values as they are, so the child takes on the parent's
    // placement.
    child->SetParent(parent, false);
    child->SetLocalPosition({1, 0, 0});
    // (1,0,0) scaled to (2,0,0), turned right by 90 becomes (0,0,-2), moved by the parent.
    ExpectNear(child->position(), {10, 0, -2});
    child->SetLocalPosition({0, 0, 1});
    // The scale acts on x alone and leaves (0, 0, 1) as it is. The turn makes it (1, 0, 0), and
    // the parent's position brings it to (11, 0, 0).
    ExpectNear(child->position(), {11, 0, 0});
    ExpectNear(child->forward(), Vector3::Right());
    // The child's own scale is 1, so what it reports is the parent's.
    ExpectNear(child->lossyScale(), {2, 1, 1});
    // A turn about y leaves the height of 3 alone and carries z = 1 over to x, giving 10 + 1 = 11.
    ExpectNear(parent->TransformPoint({0, 3, 1}), {11, 3, 0});
}

TEST_F(TransformTest, WorldSettersAndInverseTransformPointUndoTheParentChain) {
    Transform* grand = GameObject::Create("Grand")->transform();
    grand->SetLocalPosition({0, 5, 0});
    grand->SetLocalRotation(Quaternion::Euler(90, 0, 0));
    grand->SetLocalScale({3, 3, 3});
    Transform* parent = MakeParent();
    parent->SetParent(grand, false);
    Transform* child = GameObject::Create("Child")->transform();
    child->SetParent(parent, false);

    Vector3 target{-4, 7, 2.5f};
    child->SetPosition(target);
    ExpectNear(child->position(), target);
    // The setter has to store a local position. Sending that value through the parent again must
    // give back the world target.
    ExpectNear(parent->TransformPoint(child->localPosition()), target);
    ExpectNear(parent->InverseTransformPoint(target), child->localPosition());
    ExpectNear(grand->InverseTransformPoint(grand->TransformPoint({1, 2, 3})), {1, 2, 3});

    Quaternion wanted = Quaternion::Euler(10, 20, 30);
    child->SetRotation(wanted);
    EXPECT_NEAR(Quaternion::Angle(child->rotation(), wanted), 0, 0.01f);
    ExpectNear(child->InverseTransformDirection(child->TransformDirection({0, 1, 2})), {0, 1, 2});
}

TEST_F(TransformTest, SetParentKeepsWorldPlacementOnlyWhenAsked) {
    Transform* parent = MakeParent();
    // An even scale replaces the uneven one on purpose: kept is turned 45 degrees against the
    // parent, and under a scale of (2, 1, 1) no local scale could cancel the resulting skew.
    parent->SetLocalScale({2, 2, 2});
    Transform* kept = GameObject::Create("Kept")->transform();
    Transform* moved = GameObject::Create("Moved")->transform();
    for (Transform* t : {kept, moved}) {
        t->SetPosition({1, 2, 3});
        t->SetRotation(Quaternion::Euler(0, 45, 0));
    }
    kept->SetParent(parent, true);
    moved->SetParent(parent, false);

    ExpectNear(kept->position(), {1, 2, 3});
    EXPECT_NEAR(Quaternion::Angle(kept->rotation(), Quaternion::Euler(0, 45, 0)), 0, 0.01f);
    ExpectNear(kept->lossyScale(), {1, 1, 1});
    // World scale 1 under a parent scaled by 2 needs a local scale of 1 / 2.
    ExpectNear(kept->localScale(), {0.5f, 0.5f, 0.5f});

    // The local numbers stay and are now read in the parent's space, so the object moves in the
    // world.
    ExpectNear(moved->localPosition(), {1, 2, 3});
    ExpectNear(moved->position(), parent->TransformPoint({1, 2, 3}));
    // The turns add up about the same axis: 90 from the parent and 45 of its own.
    EXPECT_NEAR(Quaternion::Angle(moved->rotation(), Quaternion::Euler(0, 135, 0)), 0, 0.01f);

    // And back to the root: a kept placement survives the way out as well.
    kept->SetParent(nullptr, true);
    EXPECT_EQ(kept->parent(), nullptr);
    ExpectNear(kept->position(), {1, 2, 3});
    // Leaving the parent folds its scale back in: 0.5 * 2 = 1.
    ExpectNear(kept->localScale(), {1, 1, 1});
    // Only moved is left, so kept was also taken off the parent's child list.
    EXPECT_EQ(parent->childCount(), 1);
}

TEST_F(TransformTest, RefusesToBecomeAChildOfItsOwnDescendant) {
    Transform* a = GameObject::Create("A")->transform();
    Transform* b = GameObject::Create("B")->transform();
    b->SetParent(a);
    LogCapture log;
    // Accepting this would close a loop, and a walk up the parents would never reach a root. The
    // call must leave both links as they were.
    a->SetParent(b);
    EXPECT_EQ(a->parent(), nullptr);
    EXPECT_EQ(b->parent(), a);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "descendant"));
    // Being its own parent is the shortest such loop and is refused as well.
    a->SetParent(a);
    EXPECT_EQ(a->parent(), nullptr);
}

TEST_F(TransformTest, FindsChildrenByPathAndOrdersSiblings) {
    Transform* root = GameObject::Create("Root")->transform();
    Transform* a = GameObject::Create("A")->transform();
    Transform* b = GameObject::Create("B")->transform();
    Transform* deep = GameObject::Create("Deep")->transform();
    a->SetParent(root);
    b->SetParent(root);
    deep->SetParent(b);
    // Each part between slashes goes down one level.
    EXPECT_EQ(root->Find("B/Deep"), deep);
    EXPECT_EQ(root->Find("A"), a);
    EXPECT_EQ(root->Find("Deep"), nullptr);  // direct children only
    EXPECT_EQ(root->Find("B/Nothing"), nullptr);
    EXPECT_EQ(deep->root(), root);
    EXPECT_TRUE(deep->IsChildOf(root));
    EXPECT_FALSE(root->IsChildOf(deep));

    b->SetAsFirstSibling();
    EXPECT_EQ(root->GetChild(0), b);
    // Moving b to the front pushes a from index 0 to 1.
    EXPECT_EQ(a->GetSiblingIndex(), 1);
    LogCapture log;
    // With two children, index 2 is one past the last. It gives null and logs an error.
    EXPECT_EQ(root->GetChild(2), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

TEST_F(TransformTest, TranslateRotateAndLookAtWorkInTheRightSpace) {
    Transform* t = GameObject::Create("Mover")->transform();
    t->SetRotation(Quaternion::Euler(0, 90, 0));
    t->Translate({0, 0, 2});  // own forward is world right
    ExpectNear(t->position(), {2, 0, 0});
    // Passing false moves along the world axes, so z grows although the object faces +x.
    t->Translate({0, 0, 2}, false);
    ExpectNear(t->position(), {2, 0, 2});
    t->Rotate({0, 90, 0});
    // The turn adds to the earlier one, 90 + 90 = 180, which faces backwards.
    ExpectNear(t->forward(), {0, 0, -1});
    // The argument is a point and not a direction: from (2, 0, 2) to (2, 0, 10) is straight along
    // +z.
    t->LookAt({2, 0, 10});
    ExpectNear(t->forward(), Vector3::Forward());
    unsigned long before = t->changeCount();
    t->SetLocalScale({1, 1, 2});
    // A change of scale alone must raise the counter. By how much is left open.
    EXPECT_GT(t->changeCount(), before);
}

}  // namespace

namespace {

TEST_F(TransformTest, LocalToWorldMatrixAgreesWithTransformPoint) {
    engine::GameObject* parent = engine::GameObject::Create("Parent");
    engine::GameObject* child = engine::GameObject::Create("Child");
    child->transform()->SetParent(parent->transform());
    parent->transform()->SetLocalPosition({1, 2, 3});
    parent->transform()->SetLocalEulerAngles({0, 90, 0});
    parent->transform()->SetLocalScale({2, 2, 2});
    child->transform()->SetLocalPosition({0, 0, 1});
    child->transform()->SetLocalEulerAngles({30, 0, 0});
    // The three coordinates differ, so a mix-up of axes would show.
    engine::Vector3 p{1, -1, 2};
    testing_support::ExpectNear(child->transform()->localToWorldMatrix().MultiplyPoint(p),
                                child->transform()->TransformPoint(p), 1e-4f);
    // The point goes out to the world and back through the inverse matrix, so rounding adds up and
    // the tolerance is wider than above.
    testing_support::ExpectNear(child->transform()->worldToLocalMatrix().MultiplyPoint(child->transform()->TransformPoint(p)), p,
                                1e-3f);
}

}  // namespace
