/*
 * Emits, moves and removes particles. Play starts a cycle, and each Simulate step lets
 * AdvanceEmission turn elapsed time into a particle count for Spawn, then moves what lives and
 * drops what has expired. 'emitting_' says new particles are still coming, while 'playing_' lasts
 * until a one-shot's last particle is gone or Stop is called. Stop, Clear and Simulate all finish
 * in RunStopActionWhenDone, which acts once the system is idle and empty.
 */
#include "engine/render/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/mathf.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/particle_system_renderer.h"
#include "engine/render/render_pass.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(ParticleSystem, "ParticleSystem", Component, ENGINE_METHOD(ParticleSystem, Play),
                          ENGINE_METHOD(ParticleSystem, Stop), ENGINE_METHOD(ParticleSystem, Clear))

namespace {
constexpr float kGravity = 9.81f;

// Its own random source, so effects leave the game's seeded sequence alone.
float NextUnit(std::uint32_t& state) {
    // A xorshift step. A state of 0 would stay 0 for good, which is why Awake replaces it.
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    // The top 24 bits fit a float exactly, so the result lies in [0, 1) and never rounds up to 1.
    return static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
}
}  // namespace

void ParticleSystem::Burst::VisitFields(FieldVisitor& v) {
    v.Field("time", time);
    v.Field("count", count);
}

void ParticleSystem::Awake() {
    // Mixing in the instance id gives systems with the same settings different sequences.
    randomState_ ^= static_cast<std::uint32_t>(GetInstanceID()) * 2654435761u;
    if (randomState_ == 0) randomState_ = 1;
    if (!GetComponent<ParticleSystemRenderer>()) gameObject()->AddComponent<ParticleSystemRenderer>();
    if (main_.playOnAwake) Play();
}

// Also removed here, so the pass keeps no pointer to a system destroyed without OnDisable.
ParticleSystem::~ParticleSystem() { RenderPass::Remove(this); }
void ParticleSystem::OnEnable() { RenderPass::Add(this); }
void ParticleSystem::OnDisable() { RenderPass::Remove(this); }

// The clock, delay and carry restart only from a stopped system; calling this during play leaves
// them running. Each call arms the stop action anew.
void ParticleSystem::Play() {
    if (!playing_) {
        cycleTime_ = 0;
        delayLeft_ = std::max(0.0f, main_.startDelay);
        emitCarry_ = 0;
    }
    playing_ = true;
    emitting_ = true;
    stopActionDue_ = true;
}

// Living particles go on moving in Simulate after a plain stop, and the stop action waits for the
// last of them.
void ParticleSystem::Stop(StopBehavior behavior) {
    emitting_ = false;
    playing_ = false;
    if (behavior == StopBehavior::StopEmittingAndClear) particles_.clear();
    RunStopActionWhenDone();
}

void ParticleSystem::Clear() {
    particles_.clear();
    RunStopActionWhenDone();
}

void ParticleSystem::RunStopActionWhenDone() {
    if (!stopActionDue_ || playing_ || !particles_.empty()) return;
    // Cleared before acting, so the action runs once per Play even if it leads back here.
    stopActionDue_ = false;
    GameObject* go = gameObject();
    if (!go || go->IsDestroyRequested()) return;
    switch (main_.stopAction) {
        case StopAction::None: break;
        case StopAction::Disable: go->SetActive(false); break;
        case StopAction::Destroy: engine::Destroy(go); break;
    }
}

void ParticleSystem::Emit(int count) { Spawn(count); }

void ParticleSystem::Spawn(int count) {
    // Particles beyond the limit are dropped, not postponed: with a maximum of 1000 and 990 alive,
    // a request for 25 yields 10.
    const int room = std::max(0, main_.maxParticles) - static_cast<int>(particles_.size());
    count = std::min(count, room);
    if (count <= 0) return;
    const Transform* t = transform();
    const bool world = main_.simulationSpace == SimulationSpace::World;
    for (int i = 0; i < count; ++i) {
        Vector3 dir{0, 0, 1};
        Vector3 offset;
        if (shape_.enabled && shape_.shapeType == ShapeModule::Shape::Sphere) {
            // Uniform on the sphere: z uniform in [-1, 1], angle uniform.
            float z = NextUnit(randomState_) * 2 - 1, a = NextUnit(randomState_) * 2 * Mathf::PI;
            float r = std::sqrt(std::max(0.0f, 1 - z * z));
            dir = {r * std::cos(a), r * std::sin(a), z};
            offset = dir * (shape_.radius * NextUnit(randomState_));
        } else if (shape_.enabled) {
            float a = NextUnit(randomState_) * 2 * Mathf::PI;
            // The square root spreads points evenly over the disc, whose area grows with the
            // square of the radius: a draw of 0.25 lands at half the radius. The same factor sets
            // the tilt, so the centre shoots straight along z and the rim leans by the full angle.
            float spread = std::sqrt(NextUnit(randomState_));
            float tilt = shape_.angle * Mathf::Deg2Rad * spread;
            dir = {std::sin(tilt) * std::cos(a), std::sin(tilt) * std::sin(a), std::cos(tilt)};
            offset = Vector3{std::cos(a), std::sin(a), 0} * (shape_.radius * spread);
        }
        Particle p;
        // In world space the emitter's transform is applied once, at birth, so particles do not
        // follow it afterwards; local ones keep positions relative to it.
        p.position = world ? t->TransformPoint(offset) : offset;
        p.velocity = (world ? t->TransformDirection(dir) : dir) * main_.startSpeed;
        p.startLifetime = p.remainingLifetime = std::max(0.0f, main_.startLifetime);
        p.size = main_.startSize;
        p.color = main_.startColor;
        particles_.push_back(p);
    }
}

void ParticleSystem::AdvanceEmission(float dt) {
    // Time left after the delay still emits: a delay of 0.03 and a step of 0.05 pass on 0.02.
    if (delayLeft_ > 0) {
        float used = std::min(delayLeft_, dt);
        delayLeft_ -= used;
        dt -= used;
        if (dt <= 0) return;
    }
    // The lower limit keeps the divisions and the cycle loop below from a step of zero.
    const float duration = std::max(main_.duration, 0.05f);
    float before = cycleTime_;
    float after = cycleTime_ + dt;
    int bursts = 0;
    // Bursts of every cycle crossed in this step.
    for (const Burst& b : emission_.bursts) {
        // With a duration of 5, a step from 4.9 to 5.1 visits the cycles starting at 0 and 5, so a
        // burst at time 0 fires at 5. The range includes its start but not its end, so a burst on
        // the border of two steps fires once.
        for (float cycle = std::floor(before / duration) * duration; cycle < after; cycle += duration) {
            float at = cycle + b.time;
            if (at >= before && at < after && (main_.loop || cycle < duration)) bursts += b.count;
        }
    }
    float emitting = dt;
    if (!main_.loop && after >= duration) emitting = std::max(0.0f, duration - before);
    // The fraction is carried over: at 10 per second and steps of 0.016, each adds 0.16, and the
    // seventh reaches 1.12, spawns one and keeps 0.12. Without the carry such a rate would never
    // emit.
    emitCarry_ += std::max(0.0f, emission_.rateOverTime) * emitting;
    int fromRate = static_cast<int>(emitCarry_);
    emitCarry_ -= static_cast<float>(fromRate);
    // With emission disabled the clock and the carry still advance; only the spawning is left out.
    if (emission_.enabled) Spawn(fromRate + bursts);

    if (main_.loop) {
        cycleTime_ = std::fmod(after, duration);
    } else {
        cycleTime_ = std::min(after, duration);
        if (after >= duration) emitting_ = false;
    }
}

void ParticleSystem::Simulate(float dt) {
    if (dt <= 0) return;
    // Emission comes first, so particles born in this step are also aged and moved by the full
    // 'dt'.
    if (emitting_) AdvanceEmission(dt);
    const Vector3 gravity = Vector3{0, -kGravity * main_.gravityModifier, 0} * dt;
    // Gravity points down in the world; local particles feel it turned into their space.
    const Vector3 pull = main_.simulationSpace == SimulationSpace::World || main_.gravityModifier == 0
                             ? gravity
                             : transform()->InverseTransformDirection(gravity);
    for (Particle& p : particles_) {
        p.remainingLifetime -= dt;
        p.velocity += pull;
        p.position += p.velocity * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.remainingLifetime <= 0; });
    // A one-shot cycle plays on until its last particle is gone.
    if (playing_ && !emitting_ && particles_.empty()) playing_ = false;
    RunStopActionWhenDone();
}

void ParticleSystem::VisitFields(FieldVisitor& v) {
    // EndRecord is called only for a record that BeginRecord opened; a refused one leaves its
    // settings as they were.
    if (v.BeginRecord("main")) {
        v.Field("duration", main_.duration);
        v.Field("loop", main_.loop);
        v.Field("playOnAwake", main_.playOnAwake);
        v.Field("startDelay", main_.startDelay);
        v.Field("startLifetime", main_.startLifetime);
        v.Field("startSpeed", main_.startSpeed);
        v.Field("startSize", main_.startSize);
        v.Field("startColor", main_.startColor);
        v.Field("gravityModifier", main_.gravityModifier);
        v.Field("maxParticles", main_.maxParticles);
        v.Field("simulationSpace", main_.simulationSpace);
        v.Field("stopAction", main_.stopAction);
        v.EndRecord();
    }
    if (v.BeginRecord("emission")) {
        v.Field("enabled", emission_.enabled);
        v.Field("rateOverTime", emission_.rateOverTime);
        v.Records("bursts", emission_.bursts);
        v.EndRecord();
    }
    if (v.BeginRecord("shape")) {
        v.Field("enabled", shape_.enabled);
        v.Field("shapeType", shape_.shapeType);
        v.Field("angle", shape_.angle);
        v.Field("radius", shape_.radius);
        v.EndRecord();
    }
}

}  // namespace engine
