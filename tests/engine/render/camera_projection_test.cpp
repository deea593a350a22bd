/*
 * Checks the mapping between world and screen points, the order of the camera list, and the matrix
 * and box mathematics. The camera tests set the screen size where pixels matter, place a camera by
 * position and Euler angles, then compare results. Screen points count from the bottom left and
 * carry the distance along the view in z.
 */
#include <gtest/gtest.h>

#include "engine/core/bounds.h"
#include "engine/core/core.h"
#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "support/engine_fixture.h"
#include "support/expect_near.h"

namespace {

using engine::Camera;
using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;
using testing_support::ExpectNear;

class CameraProjectionTest : public testing_support::EngineFixture {
protected:
    Camera* MakeCamera(Vector3 position, Vector3 euler) {
        GameObject* go = GameObject::Create("Camera");
        go->transform()->SetPosition(position);
        go->transform()->SetEulerAngles(euler);
        return go->AddComponent<Camera>();
    }
};

TEST_F(CameraProjectionTest, PointsAheadLandOnTheScreenAndBackAgain) {
    engine::Screen::SetSize(800, 600);
    Camera* camera = MakeCamera({1, 2, 3}, {10, 30, 0});
    for (bool ortho : {false, true}) {
        camera->orthographic = ortho;
        // The points take in the centre, two opposite corners and an off-centre pixel, each at its
        // own depth z.
        for (Vector3 screen : {Vector3{400, 300, 10}, Vector3{0, 0, 5}, Vector3{800, 600, 50}, Vector3{123, 456, 7}}) {
            Vector3 world = camera->ScreenToWorldPoint(screen);
            ExpectNear(camera->WorldToScreenPoint(world), screen, 2e-3f);
        }
    }
}

TEST_F(CameraProjectionTest, ScreenCentreLooksAlongForwardAndEdgesFollowTheFieldOfView) {
    engine::Screen::SetSize(1000, 500);
    Camera* camera = MakeCamera({0, 0, 0}, {0, 0, 0});
    camera->fieldOfView = 90;
    ExpectNear(camera->WorldToScreenPoint({0, 0, 10}), {500, 250, 10});
    // At 90 degrees the top edge is as high as the point is far; the aspect is 2.
    ExpectNear(camera->WorldToScreenPoint({0, 10, 10}), {500, 500, 10});
    // Half the height at depth 10 is 10, so half the width is 10 * 2 = 20 and x = -20 falls on the
    // left edge.
    ExpectNear(camera->WorldToScreenPoint({-20, 0, 10}), {0, 250, 10});
    EXPECT_LT(camera->WorldToScreenPoint({0, 0, -10}).z, 0) << "behind the camera";

    engine::Ray ray = camera->ScreenPointToRay({500, 250});
    ExpectNear(ray.direction, {0, 0, 1});
    // The ray starts on the near plane, not at the camera's own position.
    EXPECT_NEAR(ray.origin.z, camera->nearClipPlane, 1e-4f);
}

TEST_F(CameraProjectionTest, TurnedCameraSeesWhatIsOnItsRight) {
    engine::Screen::SetSize(800, 600);
    Camera* camera = MakeCamera({0, 0, 0}, {0, 90, 0});  // facing +x
    ExpectNear(camera->WorldToScreenPoint({10, 0, 0}), {400, 300, 10});
}

TEST_F(CameraProjectionTest, AllCamerasAreInDepthOrder) {
    Camera* a = MakeCamera({}, {});
    Camera* b = MakeCamera({}, {});
    Camera* c = MakeCamera({}, {});
    a->depth = 5;
    b->depth = -1;
    c->depth = 2;
    // Its depth 2 would put it between b and a, so a disabled camera must be left out, not just
    // sorted.
    c->SetEnabled(false);
    std::vector<Camera*> cameras = Camera::allCameras();
    ASSERT_EQ(cameras.size(), 2u);
    EXPECT_EQ(cameras[0], b);
    EXPECT_EQ(cameras[1], a);
}

TEST(MatrixTest, InverseUndoesPlacementAndTransformMatrixMatchesTransformPoint) {
    engine::Matrix4x4 m = engine::Matrix4x4::TRS({1, 2, 3}, Quaternion::Euler(20, 40, 60), {2, 3, 4});
    Vector3 p{5, -6, 7};
    ExpectNear(m.Inverse().MultiplyPoint(m.MultiplyPoint(p)), p, 1e-3f);
    // A default matrix acts as the identity, so the product keeps the element exactly.
    EXPECT_EQ((engine::Matrix4x4{} * m).m[5], m.m[5]);
}

TEST(BoundsTest, RayHitsAndMissesAndTransformedBoxHoldsItsCorners) {
    engine::Bounds box({0, 0, 10}, {2, 2, 2});
    float d = -1;
    EXPECT_TRUE(box.IntersectRay(engine::Ray({0, 0, 0}, {0, 0, 1}), &d));
    // The second argument is the full size: the box spans z 9 to 11 and the ray enters at 10 - 1 =
    // 9.
    EXPECT_NEAR(d, 9, 1e-5f);
    EXPECT_FALSE(box.IntersectRay(engine::Ray({0, 0, 0}, {0, 0, -1})));
    EXPECT_FALSE(box.IntersectRay(engine::Ray({3, 0, 0}, {0, 0, 1})));
    // d still holds 9 from the first hit, so the 0 has to be written by this call.
    EXPECT_TRUE(box.IntersectRay(engine::Ray({0, 0, 10}, {1, 0, 0}), &d));
    EXPECT_EQ(d, 0) << "origin inside";

    engine::Bounds turned = engine::Bounds({}, {2, 2, 2}).Transformed(
        engine::Matrix4x4::TRS({0, 0, 0}, Quaternion::Euler(0, 45, 0), {1, 1, 1}));
    // Turned 45 degrees about y, the half size 1 reaches cos 45 + sin 45 = 1.414 along x.
    EXPECT_NEAR(turned.extents.x, std::sqrt(2.0f), 1e-4f);
    EXPECT_NEAR(turned.extents.y, 1, 1e-4f);
}

}  // namespace
