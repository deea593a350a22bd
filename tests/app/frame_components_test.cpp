/*
 * Tests four small components by adding each to a fresh object, running frames with Step and
 * reading back the transform, the camera or the log. Settings go in between AddComponent and the
 * Step that applies them. The one exception is a component that acts as soon as its object is
 * activated, whose object is kept inactive while it is set up.
 */
#include <gtest/gtest.h>

#include "app/button_keep_rotation.h"
#include "app/camera_cull_by_distance_with_layer.h"
#include "app/dontdestroy.h"
#include "app/ortho_camera_setter.h"
#include "engine/core/core.h"
#include "engine/render/camera.h"
#include "support/engine_fixture.h"

namespace {

using engine::GameObject;
using engine::World;

class FrameComponentsTest : public testing_support::EngineFixture {
protected:
    void TearDown() override {
        // The echo switch is global to the log, so it is put back here, where it runs even after a
        // failed assertion.
        engine::Log::SetEchoToStderr(true);
        EngineFixture::TearDown();
    }
};

TEST_F(FrameComponentsTest, DontdestroyMarksAtCreationOrAtTheFirstFrame) {
    GameObject* early = GameObject::Create("Early");
    // On an active object the component would wake inside AddComponent, before initInAwake could
    // be set. No Step follows, so the mark must come from the activation itself.
    early->SetActive(false);
    early->AddComponent<Dontdestroy>()->initInAwake = true;
    early->SetActive(true);
    EXPECT_EQ(early->sceneHandle(), World::kDontDestroyOnLoadScene);

    GameObject* late = GameObject::Create("Late");
    late->AddComponent<Dontdestroy>();
    EXPECT_NE(late->sceneHandle(), World::kDontDestroyOnLoadScene);
    Step();
    EXPECT_EQ(late->sceneHandle(), World::kDontDestroyOnLoadScene);
}

TEST_F(FrameComponentsTest, ButtonKeepRotationStaysUprightOnATurningParent) {
    GameObject* wheel = GameObject::Create("Wheel");
    GameObject* button = GameObject::Create("Button");
    button->transform()->SetParent(wheel->transform());
    button->AddComponent<ButtonKeepRotation>();
    // One wheel is turned three times, so a correction made only once would fail at the second
    // angle. rotation() is the world rotation, which would follow the wheel if left alone.
    for (float angle : {30.0f, 135.0f, 270.0f}) {
        wheel->transform()->SetEulerAngles({0, 0, angle});
        Step();
        float tilt = engine::Quaternion::Angle(button->transform()->rotation(), engine::Quaternion::Identity());
        EXPECT_NEAR(tilt, 0, 0.01f) << angle;
    }
}

TEST_F(FrameComponentsTest, OrthoCameraSetterMapsWorldUnitsToDesignPixels) {
    GameObject* go = GameObject::Create("UICamera");
    auto* camera = go->AddComponent<engine::Camera>();
    auto* setter = go->AddComponent<OrthoCameraSetter>();
    setter->targetWidth = 800;
    setter->targetHeight = 600;
    Step();
    EXPECT_TRUE(camera->orthographic);
    EXPECT_FLOAT_EQ(camera->farClipPlane, 10000);
    // The size is half the visible height, 600 / 2 = 300, which makes one world unit one design
    // pixel. With the camera at (400, 300), the world origin falls on the lower left corner of the
    // view.
    EXPECT_FLOAT_EQ(camera->orthographicSize, 300);
    EXPECT_EQ(go->transform()->position(), (engine::Vector3{400, 300, -1500}));
    EXPECT_EQ(OrthoCameraSetter::screenSize(), (engine::Vector2{800, 600}));
    EXPECT_EQ(setter->camera.Get(), camera);
}

TEST_F(FrameComponentsTest, OrthoCameraSetterWithoutACameraOnlyLogs) {
    engine::Log::SetEchoToStderr(false);
    engine::LogCapture log;
    GameObject* go = GameObject::Create("NoCamera");
    go->AddComponent<OrthoCameraSetter>();
    Step();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no Camera"));
    // Without a camera the object is not moved, yet the shared screen size still takes the default
    // 1024 x 768.
    EXPECT_EQ(go->transform()->position(), engine::Vector3{});
    EXPECT_EQ(OrthoCameraSetter::screenSize(), (engine::Vector2{1024, 768})) << "the design resolution is still set";
}

TEST_F(FrameComponentsTest, CullDistancesReachTheCameraAndTheSetUpAidsFillFromTheFarClip) {
    GameObject* go = GameObject::Create("Camera");
    auto* camera = go->AddComponent<engine::Camera>();
    camera->farClipPlane = 700;
    auto* cull = go->AddComponent<CameraCullByDistanceWithLayer>();
    cull->cullDistance[8] = 50;
    cull->cullDistance[31] = 120;
    Step();
    EXPECT_FLOAT_EQ(camera->layerCullDistances[8], 50);
    EXPECT_FLOAT_EQ(camera->layerCullDistances[31], 120);
    EXPECT_FLOAT_EQ(camera->layerCullDistances[0], 0);

    // Zero and negative entries both count as unset: FreashData turns -5 and 0 into the far clip
    // distance 700 and keeps 50. DefaultData overwrites set entries too.
    cull->cullDistance[3] = -5;
    cull->FreashData();
    EXPECT_FLOAT_EQ(cull->cullDistance[3], 700);
    EXPECT_FLOAT_EQ(cull->cullDistance[0], 700);
    EXPECT_FLOAT_EQ(cull->cullDistance[8], 50) << "set distances stay";
    cull->DefaultData();
    for (float d : cull->cullDistance) EXPECT_FLOAT_EQ(d, 700);
}

}  // namespace
