#pragma once
// The level's camera rig "CameraCtrl": follows a target from behind with damping (type 0), looks at
// a second object for a while with a narrower view (type 1, the cut-ins), or orbits (type 2, the
// end of the level). Its trigger sphere, sized by the preset in force, also drives the traffic.

#include <memory>

#include "engine/core/core.h"
#include "engine/render/texture.h"
#include "game/camera/smooth_follow_configure.h"

namespace engine {
class Camera;
}

class SmoothFollow : public engine::Component {
    ENGINE_COMPONENT(SmoothFollow)
public:
    static constexpr float kCutInFieldOfView = 35;
    static constexpr float kNormalFieldOfView = 68;
    static constexpr float kOrbitDegreesPerSecond = 20;

    engine::Handle<engine::Component> cameraBlur;  // a blur effect on the camera, if any
    engine::Handle<engine::Transform> target;
    engine::Handle<engine::Transform> target2;
    float distance = 10;
    float height = 5;
    float heightDamping = 2;
    float rotationDamping = 3;
    int cameraType = 0;  // 0 follow, 1 look at target2, 2 orbit
    engine::Handle<engine::Transform> scamera;
    float rotateAngle = 0;
    std::shared_ptr<engine::Texture> image;
    float nowalpha = 0;
    engine::Quaternion saveangle;
    engine::Quaternion saveangle2;
    float cameraRotateSpeed = 0;
    engine::Handle<engine::Transform> savetarget;
    SmoothFollowConfigure smallFollow;
    SmoothFollowConfigure largeFollow;
    SmoothFollowConfigure currentFigure;
    engine::Handle<engine::Transform> targetCamera;

    void FollowWithConfigure(engine::Transform* ntarget, const SmoothFollowConfigure& configure);
    void FollowWithLarge(engine::Transform* ntarget) { FollowWithConfigure(ntarget, largeFollow); }
    void FollowWithSmall(engine::Transform* ntarget) { FollowWithConfigure(ntarget, smallFollow); }
    void FollowOther(engine::Transform* other, float usetime, float speed);
    void FollowOver();
    void GameOverFollow(engine::Transform* other);
    void ChangeToGameOver();
    void SetNoBlak() { nowalpha = 0; }
    void SetBlur() {}
    void SetNoBlur();

    // The camera whose view the cut-ins narrow: on scamera, else the first under the rig.
    engine::Camera* ViewCamera() const;

    void Start() override;
    void FixedUpdate() override;
    void OnGUI() override;
    void VisitFields(engine::FieldVisitor& v) override;

private:
    void FollowStep(float headingAngle, float headingDamping, float dt);
    void BlendCameraStraight(float dt);
    void LookAtSecondTarget(float dt);
    void TestView();
    void TweenFieldOfView(float degrees);
    bool reportedNoImage_ = false;
};
