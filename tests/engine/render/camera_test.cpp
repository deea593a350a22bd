/*
 * Checks which camera counts as the main one and what a new camera starts with. Candidates are
 * added step by step, and the result must stay null until one meets every condition.
 */
#include <gtest/gtest.h>

#include "engine/core/core.h"
#include "engine/render/camera.h"
#include "support/engine_fixture.h"

namespace {

using engine::Camera;
using engine::GameObject;

class CameraTest : public testing_support::EngineFixture {};

TEST_F(CameraTest, MainIsTheFirstEnabledCameraTaggedMainCamera) {
    EXPECT_EQ(Camera::main(), nullptr);
    GameObject::Create("Untagged")->AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), nullptr);

    // Both of these carry the tag: one is ruled out by its component being off, the other by its
    // object being inactive.
    GameObject* disabledObject = GameObject::Create("Disabled");
    disabledObject->SetTag("MainCamera");
    disabledObject->AddComponent<Camera>()->SetEnabled(false);
    GameObject* hidden = GameObject::Create("Hidden");
    hidden->SetTag("MainCamera");
    hidden->AddComponent<Camera>();
    hidden->SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);

    GameObject* good = GameObject::Create("Good");
    good->SetTag("MainCamera");
    auto* camera = good->AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), camera);
    EXPECT_FLOAT_EQ(camera->fieldOfView, 60);
    EXPECT_FLOAT_EQ(camera->nearClipPlane, 0.3f);
    EXPECT_FLOAT_EQ(camera->farClipPlane, 1000);
    // 31 is the top bit of a 32-bit layer mask.
    EXPECT_TRUE(camera->cullingMask.Contains(31));
}

}  // namespace
