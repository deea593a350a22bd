#include "game/camera/smooth_follow.h"

#include "engine/physics/physics.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/camera.h"
#include "engine/render/gui.h"
#include "engine/tween/tween.h"

using engine::Mathf::Clamp01;
using engine::Quaternion;
using engine::Vector3;

ENGINE_REGISTER_COMPONENT(SmoothFollow, "SmoothFollow", engine::Component, ENGINE_METHOD(SmoothFollow, FollowOver),
                          ENGINE_METHOD(SmoothFollow, ChangeToGameOver), ENGINE_METHOD(SmoothFollow, SetNoBlak),
                          ENGINE_METHOD(SmoothFollow, SetBlur), ENGINE_METHOD(SmoothFollow, SetNoBlur))

namespace {
constexpr float kFieldOfViewSeconds = 0.5f;
constexpr float kFlashHalfSeconds = 0.5f;
constexpr float kOrbitDelay = 0.3f;
constexpr float kOrbitDamping = 40;
constexpr float kClearCoverDelay = 0.3f;
constexpr int kFlashDepth = -1000;  // in front of every other GUI
}  // namespace

void SmoothFollow::FollowWithConfigure(engine::Transform* ntarget, const SmoothFollowConfigure& configure) {
    target = ntarget;
    if (auto* sphere = GetComponent<engine::SphereCollider>()) sphere->SetRadius(configure.radius);
    distance = configure.distance;
    height = configure.height;
    heightDamping = configure.heightDamping;
    rotationDamping = configure.rotationDamping;
    currentFigure = configure;
}

void SmoothFollow::FollowOther(engine::Transform* other, float usetime, float speed) {
    target2 = other;
    cameraRotateSpeed = speed;
    cameraType = 1;
    TweenFieldOfView(kCutInFieldOfView);
    // An earlier cut-in's end is kept: it still returns the rig to following at its own time.
    Invoke("FollowOver", usetime);
}

void SmoothFollow::FollowOver() {
    TweenFieldOfView(kNormalFieldOfView);
    cameraType = 0;
}

void SmoothFollow::GameOverFollow(engine::Transform* other) {
    savetarget = other;
    engine::Tweens::To([this] { return nowalpha; }, [this](float a) { nowalpha = a; }, 1, kFlashHalfSeconds)
        .SetLoops(2, engine::LoopType::Yoyo)
        .SetEase(engine::Ease::Linear)
        .SetLink(this);
    Invoke("ChangeToGameOver", kOrbitDelay);
}

void SmoothFollow::ChangeToGameOver() {
    FollowWithConfigure(savetarget.Get(), largeFollow);
    rotationDamping = kOrbitDamping;
    cameraType = 2;
}

void SmoothFollow::SetNoBlur() {
    if (cameraBlur) cameraBlur->SetEnabled(false);
}

engine::Camera* SmoothFollow::ViewCamera() const {
    if (scamera)
        if (auto* camera = scamera->GetComponent<engine::Camera>()) return camera;
    return gameObject()->GetComponentInChildren<engine::Camera>(true);
}

void SmoothFollow::TweenFieldOfView(float degrees) {
    engine::Camera* camera = ViewCamera();
    if (!camera) return;
    engine::Tweens::Kill(static_cast<const void*>(camera));
    engine::Tweens::FieldOfView(camera, degrees, kFieldOfViewSeconds).SetLink(this);
}

void SmoothFollow::Start() {
    engine::Handle<SmoothFollow> self(this);
    engine::Tweens::DelayedCall(
        kClearCoverDelay,
        [self] {
            if (self) self->SetNoBlak();
        },
        true)
        .SetLink(this);
}

void SmoothFollow::FixedUpdate() {
    if (!target) return;
    float dt = engine::Time::deltaTime();
    switch (cameraType) {
        case 1:
            FollowStep(target->eulerAngles().y, rotationDamping, dt);
            if (target2)
                LookAtSecondTarget(dt);
            else
                BlendCameraStraight(dt);
            break;
        case 2:
            rotateAngle += kOrbitDegreesPerSecond * dt;
            FollowStep(rotateAngle, rotationDamping, dt);
            BlendCameraStraight(dt);
            break;
        default:
            FollowStep(target->eulerAngles().y, rotationDamping, dt);
            BlendCameraStraight(dt);
            TestView();
            break;
    }
}

void SmoothFollow::FollowStep(float headingAngle, float headingDamping, float dt) {
    engine::Transform* rig = transform();
    Vector3 targetPosition = target->position();
    float heading = engine::Mathf::LerpAngle(rig->eulerAngles().y, headingAngle, headingDamping * dt);
    float y = engine::Mathf::Lerp(rig->position().y, targetPosition.y + height, heightDamping * dt);
    Vector3 position = targetPosition - Quaternion::Euler(0, heading, 0) * Vector3::Forward() * distance;
    position.y = y;
    rig->SetPosition(position);
    rig->LookAt(targetPosition);
}

void SmoothFollow::BlendCameraStraight(float dt) {
    if (!scamera) return;
    scamera->SetLocalRotation(Quaternion::Slerp(scamera->localRotation(), Quaternion::Identity(), cameraRotateSpeed * dt));
}

void SmoothFollow::LookAtSecondTarget(float dt) {
    if (!scamera) return;
    Vector3 look = target2->position() - scamera->position();
    scamera->SetRotation(Quaternion::Slerp(scamera->rotation(), Quaternion::LookRotation(look), cameraRotateSpeed * dt));
}

void SmoothFollow::TestView() {
    if (!targetCamera) return;
    Vector3 goal;
    if (currentFigure.dectCameraView) {
        engine::RaycastHit hit;
        if (engine::Physics::Linecast(target->position(), transform()->position(), hit, currentFigure.dectLayer.value) &&
            hit.collider && !hit.collider->isTrigger())
            goal = transform()->InverseTransformPoint(hit.point);
    }
    float blend = Clamp01(currentFigure.cameraLerpSpeed * engine::Time::fixedDeltaTime());
    targetCamera->SetLocalPosition(Vector3::Lerp(targetCamera->localPosition(), goal, blend));
}

void SmoothFollow::OnGUI() {
    if (nowalpha == 0) return;
    if (!image) {
        if (!reportedNoImage_)
            engine::Log::Warning("SmoothFollow on \"" + gameObject()->name() + "\": no flash picture set; no flash shown");
        reportedNoImage_ = true;
        return;
    }
    engine::Color previousColor = engine::Gui::GetColor();
    int previousDepth = engine::Gui::GetDepth();
    engine::Gui::SetColor({1, 1, 1, nowalpha});
    engine::Gui::SetDepth(kFlashDepth);
    engine::Gui::DrawTexture({0, 0, engine::Gui::ScreenWidth(), engine::Gui::ScreenHeight()}, image.get());
    engine::Gui::SetColor(previousColor);
    engine::Gui::SetDepth(previousDepth);
}

void SmoothFollow::VisitFields(engine::FieldVisitor& v) {
    v.Field("cameraBlur", cameraBlur);
    v.Field("target", target);
    v.Field("target2", target2);
    v.Field("distance", distance);
    v.Field("height", height);
    v.Field("heightDamping", heightDamping);
    v.Field("rotationDamping", rotationDamping);
    v.Field("cameraType", cameraType);
    v.Field("scamera", scamera);
    v.Field("rotateAngle", rotateAngle);
    v.Field("image", image);
    v.Field("nowalpha", nowalpha);
    v.Field("cameraRotateSpeed", cameraRotateSpeed);
    v.Field("savetarget", savetarget);
    v.Record("smallFollow", smallFollow);
    v.Record("largeFollow", largeFollow);
    v.Field("targetCamera", targetCamera);
}
