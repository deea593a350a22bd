/*
 * Runs a timed lock-on that ends in one strike. Start launches linear tweens that share lockTime,
 * one of which calls HitCar when it completes, and a chain of beeps that read the tweened interval
 * and pitch. Meanwhile the trigger callbacks set and clear target, and Update shows or hides the
 * reticles by it. HitCar acts on whatever target holds at that moment and then destroys the
 * object.
 */
#include "game/items/emp.h"

#include "app/main_store.h"
#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "engine/tween/tween.h"
#include "game/camera/smooth_follow.h"
#include "game/criminals/criminal_car.h"
#include "game/hud/in_game_ui.h"
#include "game/level/game_run_ctrl.h"

// Invoke and CancelInvoke refer to PlaySound by this name, so a rename has to reach their strings
// too.
ENGINE_REGISTER_COMPONENT(EMP, "EMP", engine::Component, ENGINE_METHOD(EMP, HitCar), ENGINE_METHOD(EMP, PlaySound))

namespace {
constexpr const char* kCriminalLayer = "Criminal";

// The criminal car a collider belongs to, if it is one of a criminal's colliders.
CriminalCar* CriminalOf(engine::Collider* collider) {
    if (!collider) return nullptr;
    engine::GameObject* go = collider->gameObject();
    // A collider on another layer gives null even if it hangs under a criminal car, and its
    // parents are not searched.
    if (go->layer() != engine::Layers::NameToLayer(kCriminalLayer)) return nullptr;
    return go->GetComponentInParent<CriminalCar>();
}

void SetRendererOn(engine::Transform* part, bool on) {
    if (!part) return;
    // Only the renderer is switched; the reticle's object stays active while it is hidden.
    if (auto* renderer = part->gameObject()->GetComponent<engine::Renderer>()) renderer->SetEnabled(on);
}
}  // namespace

void EMP::Start() {
    const engine::Vector3 reticleEnd{kReticleEndScale, kReticleEndScale, kReticleEndScale};
    if (uitarget2)
        engine::Tweens::LocalRotate(uitarget2.Get(), {0, 0, 0}, lockTime).SetEase(engine::Ease::Linear).SetLink(this);
    if (uitarget) engine::Tweens::Scale(uitarget.Get(), reticleEnd, lockTime).SetEase(engine::Ease::Linear).SetLink(this);
    // With the defaults the interval falls from 0.5 s to 0.2 s, so halfway through the 5 s lock it
    // is 0.35 s.
    TweenOwn(&EMP::playtime, targetTime);
    // The strike is tied to the pitch reaching its end, so it lands exactly at lockTime.
    TweenOwn(&EMP::pitch, targetpitch).OnComplete([self = engine::Handle<EMP>(this)] {
        if (self) self->HitCar();
    });
    Invoke("PlaySound", playtime);
}

// Works on any float member through a member pointer. Both closures hold a handle instead of a
// bare pointer, so a step that runs after the object is gone reads 0 and writes nothing.
engine::Tween EMP::TweenOwn(float EMP::*field, float endValue) {
    engine::Handle<EMP> self(this);
    return engine::Tweens::To([self, field] { return self ? (*self).*field : 0.0f; },
                              [self, field](float v) {
                                  if (self) (*self).*field = v;
                              },
                              endValue, lockTime)
        .SetEase(engine::Ease::Linear)
        .SetTarget(static_cast<const engine::Object*>(this));
}

void EMP::PlaySound() {
    Main::Sington()->Play2DSound("EmpBeep", 1, pitch);
    // Scheduled anew with the interval as it stands now, which is how the beeps speed up while
    // playtime falls.
    Invoke("PlaySound", playtime);
}

void EMP::Update() {
    engine::Transform* t = transform();
    // Pitch and roll taken over from the carrier are zeroed each frame; only the heading is kept.
    t->SetEulerAngles({0, t->eulerAngles().y, 0});
    engine::Vector3 at = t->position();
    t->SetPosition({at.x, kRideHeight, at.z});

    // Comes before the target test, so that losing the lock also hides the reticles.
    ShowReticles(bool(target));
    if (!target) return;
    GameRunCtrl* level = GameRunCtrl::GetSingle();
    if (level && level->ui) level->ui->ShowSceneUI(target.Get(), uitarget.Get(), {0, 0, 0});
}

void EMP::HitCar() {
    if (gameObject()->IsDestroyRequested()) return;  // struck already
    CancelInvoke("PlaySound");
    if (target) {
        GameRunCtrl* level = GameRunCtrl::GetSingle();
        if (level && level->mainCamera) level->mainCamera->FollowOther(target.Get(), kCameraCutSeconds, kCameraCutSpeed);
        if (auto* car = target->gameObject()->GetComponent<CriminalCar>()) car->EMP();
        Main::Sington()->Play2DSound("EmpHit");
    } else {
        Main::Sington()->Play2DSound("EmpFail");
    }
    engine::Destroy(gameObject());
}

void EMP::OnTriggerEnter(engine::Collider* other) {
    if (target) return;  // the first lock holds until its car leaves
    if (CriminalCar* car = CriminalOf(other)) target = car->transform();
}

void EMP::OnTriggerExit(engine::Collider* other) {
    if (!target) return;
    CriminalCar* car = CriminalOf(other);
    // Another criminal leaving does not release the lock. Once it is released, the next enter
    // event can set a new one.
    if (car && car->transform() == target.Get()) target = nullptr;
}

void EMP::OnDestroy() {
    // The reticles may live on the HUD, outside this object.
    ShowReticles(false);
}

void EMP::ShowReticles(bool show) {
    SetRendererOn(uitarget.Get(), show);
    SetRendererOn(uitarget2.Get(), show);
}

void EMP::VisitFields(engine::FieldVisitor& v) {
    v.Field("lockTime", lockTime);
    v.Field("playtime", playtime);
    v.Field("pitch", pitch);
    v.Field("targetTime", targetTime);
    v.Field("targetpitch", targetpitch);
    v.Field("target", target);
    v.Field("uitarget", uitarget);
    v.Field("uitarget2", uitarget2);
}
