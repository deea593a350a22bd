// The panning camera: easing towards the axes' input and the bounds, plain and inverted.

#include <gtest/gtest.h>

#include "engine/core/core.h"
#include "game/props/camera_behaviors.h"
#include "support/engine_fixture.h"

namespace {
using namespace engine;

// Builds a bare camera in code, gives it bounds and checks where its panning takes it. One test
// sets the speeds by hand and calls UpdatePosition once, so each case is a single move without
// easing. The other feeds a key timeline and lets frames run, so the speed builds up and dies away
// by itself.
class CameraBehaviorsTest : public testing_support::EngineFixture {
protected:
    CameraBehaviors* Camera() {
        auto* cam = GameObject::Create("MapCamera")->AddComponent<CameraBehaviors>();
        cam->BoundLeft = -10;
        cam->BoundRight = 10;
        cam->BoundTop = -5;
        cam->BoundBottom = 5;
        return cam;
    }
};

TEST_F(CameraBehaviorsTest, PansWithinItsBoundsAndInversionSwapsThem) {
    struct Case {
        const char* what;
        bool invert;
        float left, right, from, speed, to;
    };
    const Case cases[] = {
        {"inside", false, -10, 10, 0, 2, 2},
        {"stops at the right", false, -10, 10, 9, 2, 10},
        {"stops at the left", false, -10, 10, -9, -2, -10},
        // An inverted camera is given its bounds the other way round: at most left, at least right.
        {"inverted moves against the input", true, 10, -10, 0, 2, -2},
        {"inverted stops at its right", true, 10, -10, -9, 2, -10},
        {"inverted stops at its left", true, 10, -10, 9, -2, 10},
        // Plain bounds on an inverted camera: the lower bound, right, is tested first and wins.
        {"inverted with plain bounds", true, -10, 10, 5, 0, 10},
    };
    for (const Case& c : cases) {
        CameraBehaviors* cam = Camera();
        cam->InvertX = c.invert;
        cam->InvertZ = c.invert;
        cam->BoundLeft = c.left;
        cam->BoundRight = c.right;
        // Z gets half of every X value, so one row checks both axes: from 9 at speed 2, x stops at
        // 10, while z goes from 4.5 by 1 and stops at 5.
        cam->BoundTop = c.left / 2;
        cam->BoundBottom = c.right / 2;
        cam->transform()->SetPosition({c.from, 30, c.from / 2});
        cam->speedX = c.speed;
        cam->speedZ = c.speed / 2;
        // The whole speed is applied in one call, with no frame time in it: from 0 at speed 2 the
        // camera ends at 2, or at -2 when inverted.
        cam->UpdatePosition();
        Vector3 p = cam->transform()->position();
        EXPECT_FLOAT_EQ(p.x, c.to) << c.what;
        EXPECT_FLOAT_EQ(p.z, c.to / 2) << c.what;
        EXPECT_FLOAT_EQ(p.y, 30) << c.what;
    }
}

TEST_F(CameraBehaviorsTest, EasesIntoTheAxisAndBackToRest) {
    RestartWithTimeline(R"({"events": [
        {"frame": 1, "key": "RightArrow", "down": true},
        {"frame": 40, "key": "RightArrow", "down": false}
    ]})");
    CameraBehaviors* cam = Camera();
    // Far enough out that the right bound cannot cut the distance short.
    cam->BoundRight = 1000;
    // Stops one frame before the key is released at frame 40, so the speed is read while the key
    // is still held.
    Step(39);
    EXPECT_GT(cam->speedX, 0.5f);
    EXPECT_LE(cam->speedX, 1);
    EXPECT_FLOAT_EQ(cam->speedZ, 0);
    float x = cam->transform()->position().x;
    EXPECT_GT(x, 5) << "per-frame distances add up";
    Step(200);
    EXPECT_NEAR(cam->speedX, 0, 1e-3f);
    EXPECT_GT(cam->transform()->position().x, x);
}

}  // namespace
