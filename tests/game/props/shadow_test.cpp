// The blob shadow under a car: its darkness with the car's height, its fixed height and heading.

#include <gtest/gtest.h>

#include "engine/core/core.h"
#include "engine/sprites/sprite_2d.h"
#include "game/props/shadow.h"
#include "support/engine_fixture.h"
#include "support/expect_near.h"

namespace {
using namespace engine;

// The shadow object is a child of the car and carries both the sprite and the component under
// test. References and zeroy are set before the first Step, so the component's first update
// already sees them.
class ShadowTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        car = GameObject::Create("Car");
        GameObject* blob = GameObject::Create("Shadow");
        blob->transform()->SetParent(car->transform());
        sprite = blob->AddComponent<Sprite2D>();
        shadow = blob->AddComponent<Shadow>();
        shadow->shadow = sprite;
        shadow->zeroy = 2;
    }
    GameObject* car = nullptr;
    Sprite2D* sprite = nullptr;
    Shadow* shadow = nullptr;
};

TEST_F(ShadowTest, FadesOutAsTheCarRisesOneUnitAboveItsGroundHeight) {
    struct Case {
        float above;
        float alpha;
    };
    // Alpha is 1 minus the height above zeroy, held at 0 or more. With zeroy 2, a car at y 2.5
    // gives 0.5, and one at y 5 gives 0, not -2.
    for (Case c : {Case{0, 1}, Case{0.5f, 0.5f}, Case{1, 0}, Case{3, 0}}) {
        car->transform()->SetPosition({4, shadow->zeroy + c.above, -7});
        Step(1);
        Color seen = sprite->color();
        EXPECT_NEAR(seen.a, c.alpha, 1e-5f) << "car " << c.above << " above zeroy";
        EXPECT_EQ(seen.r + seen.g + seen.b, 0) << "always black";
    }
}

TEST_F(ShadowTest, LiesFlatAtItsFixedHeightUnderTheCarFacingItsHeading) {
    car->transform()->SetPosition({4, 3.5f, -7});
    // Nose up 30 degrees and rolled, heading 60 degrees.
    car->transform()->SetRotation(Quaternion::Euler(-30, 60, 15));
    Step(1);
    Transform* t = shadow->transform();
    // x and z come from the car, while y is the component's own oldy and ignores the car's 3.5.
    testing_support::ExpectNear(t->position(), {4, shadow->oldy, -7});
    Vector3 euler = t->eulerAngles();
    EXPECT_NEAR(euler.y, 60, 1e-3f);
    // An upright up vector shows that the parent's pitch and roll are cancelled; the yaw check
    // alone would miss them.
    testing_support::ExpectNear(t->up(), {0, 1, 0}, 1e-4f);
}

TEST_F(ShadowTest, AShadowWithoutACarOrSpriteDoesNothing) {
    shadow->shadow = nullptr;
    car->transform()->SetPosition({0, 2.5f, 0});
    Step(1);
    // At y 2.5 a written sprite would have alpha 0.5, so 1 means it was not touched.
    EXPECT_NEAR(sprite->color().a, 1, 1e-6f) << "its sprite is left alone";
    // The last step has no expectation: it only has to run without a parent.
    shadow->transform()->SetParent(nullptr);
    Step(1);
}

}  // namespace
