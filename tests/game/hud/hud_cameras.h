#pragma once
// The two cameras ShowSceneUI works between: the chase camera ("MainCamera") at the origin looking
// along +z with a 60 degree view, and the HUD's orthographic camera far below, 5 units from its
// centre to the top of the screen. Header-only: the test program compiles only *_test.cpp files.

#include "engine/core/core.h"
#include "engine/render/camera.h"

namespace hud_testing {

struct HudCameras {
    engine::Camera* scene = nullptr;
    engine::Camera* hud = nullptr;

    static constexpr engine::Vector3 kHudEye{0, -1000, -50};

    static HudCameras Make() {
        HudCameras c;
        auto* eye = engine::GameObject::Create("Main Camera");
        eye->SetTag("MainCamera");
        c.scene = eye->AddComponent<engine::Camera>();
        c.scene->fieldOfView = 60;
        auto* hudEye = engine::GameObject::Create("HUDCamera");
        hudEye->transform()->SetPosition(kHudEye);
        c.hud = hudEye->AddComponent<engine::Camera>();
        c.hud->orthographic = true;
        c.hud->orthographicSize = 5;
        c.hud->nearClipPlane = 1;
        c.hud->farClipPlane = 200;
        c.hud->depth = 1;
        return c;
    }

    // Whether the HUD camera would draw a point (inside its view box).
    bool HudSees(engine::Vector3 world) const {
        engine::Vector3 v = hud->WorldToViewportPoint(world);
        return v.x >= 0 && v.x <= 1 && v.y >= 0 && v.y <= 1 && v.z >= hud->nearClipPlane && v.z <= hud->farClipPlane;
    }
};

}  // namespace hud_testing
