#pragma once
// Particles simulated on the CPU in game time and drawn as camera-facing quads by the
// ParticleSystemRenderer on the same object (added at Awake when missing; its sortingOrder and
// material apply). A system that is not playing and has no particles costs nothing.
//
//   auto* smoke = go->AddComponent<engine::ParticleSystem>();
//   smoke->main().startLifetime = 2;
//   smoke->emission().rateOverTime = 20;
//   smoke->Play();

#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/vector.h"

namespace engine {

class ParticleSystemRenderer;

class ParticleSystem : public Component {
    ENGINE_COMPONENT(ParticleSystem)
public:
    enum class SimulationSpace { Local, World };
    enum class StopBehavior { StopEmitting, StopEmittingAndClear };
    // What happens to the object once a played system has stopped and its last particle died:
    // one-shot effects tidy themselves away.
    enum class StopAction { None, Disable, Destroy };

    struct MainModule {
        float duration = 5;
        bool loop = true;
        bool playOnAwake = true;
        float startDelay = 0;
        float startLifetime = 5;
        float startSpeed = 5;
        float startSize = 1;
        Color startColor = Color::White();
        float gravityModifier = 0;
        int maxParticles = 1000;
        SimulationSpace simulationSpace = SimulationSpace::Local;
        StopAction stopAction = StopAction::None;
    };
    struct Burst {
        float time = 0;  // seconds into each cycle
        int count = 0;
        void VisitFields(FieldVisitor& v);
    };
    struct EmissionModule {
        bool enabled = true;
        float rateOverTime = 10;  // particles per second
        std::vector<Burst> bursts;
    };
    // Particles leave a cone along the object's forward (z) axis, or a sphere in every direction.
    struct ShapeModule {
        enum class Shape { Cone, Sphere };
        bool enabled = true;
        Shape shapeType = Shape::Cone;
        float angle = 25;  // cone half angle in degrees
        float radius = 1;
    };
    struct Particle {
        Vector3 position;  // in the simulation space
        Vector3 velocity;
        float startLifetime = 0;
        float remainingLifetime = 0;
        float size = 1;
        Color color;
    };

    MainModule& main() { return main_; }
    const MainModule& main() const { return main_; }
    EmissionModule& emission() { return emission_; }
    const EmissionModule& emission() const { return emission_; }
    ShapeModule& shape() { return shape_; }
    const ShapeModule& shape() const { return shape_; }

    void Play();
    void Stop(StopBehavior behavior = StopBehavior::StopEmitting);
    void Clear();
    // Emits 'count' particles at once, playing or not.
    void Emit(int count);
    // Playing: emitting, or a one-shot cycle whose particles still live.
    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return emitting_; }
    bool isStopped() const { return !playing_ && particles_.empty(); }
    // Playing or still holding particles.
    bool IsAlive() const { return playing_ || !particles_.empty(); }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    // Seconds into the current cycle.
    float time() const { return cycleTime_; }
    const std::vector<Particle>& particles() const { return particles_; }

    // One step of 'dt' game seconds; the engine calls it once a frame after LateUpdate.
    void Simulate(float dt);

    ~ParticleSystem() override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void VisitFields(FieldVisitor& v) override;

private:
    friend class RenderPass;
    void Spawn(int count);
    void AdvanceEmission(float dt);
    void RunStopActionWhenDone();

    MainModule main_;
    EmissionModule emission_;
    ShapeModule shape_;
    std::vector<Particle> particles_;
    bool playing_ = false;
    bool emitting_ = false;
    bool stopActionDue_ = false;  // played since the last stop action
    float cycleTime_ = 0;
    float delayLeft_ = 0;
    float emitCarry_ = 0;  // fractional particles owed by the rate
    std::uint32_t randomState_ = 0x9e3779b9u;
    std::size_t registryIndex_ = static_cast<std::size_t>(-1);
};

}  // namespace engine
