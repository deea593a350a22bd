#include "engine/navigation/nav_mesh_agent.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/navigation/nav_mesh.h"

ENGINE_REGISTER_COMPONENT(engine::NavMeshAgent, "NavMeshAgent", engine::Component,
                          ENGINE_METHOD(engine::NavMeshAgent, ResetPath))

namespace engine {

namespace {

// Plans are remade at most this often for a moved destination or a stray (3 agents at 50 Hz would
// otherwise search every frame).
constexpr double kReplanInterval = 0.2;
// A destination that moved less than this keeps the old path.
constexpr float kRepathDistance = 0.5f;
constexpr float kOffMeshWarnSeconds = 3;
// Closer than this to the final corner counts as arrived.
constexpr float kArrivedDistance = 0.05f;

Vector3 Flat(Vector3 v) { return {v.x, 0, v.z}; }
float FlatDistance(Vector3 a, Vector3 b) { return Flat(a - b).Magnitude(); }

// How far along segment a->b (0 at a, 1 at b) p lies on the ground plane, unclamped.
float Along(Vector3 a, Vector3 b, Vector3 p) {
    Vector3 ab = Flat(b - a);
    float len2 = ab.SqrMagnitude();
    return len2 > 1e-8f ? Vector3::Dot(Flat(p - a), ab) / len2 : 1.0f;
}

float FlatDistanceToSegment(Vector3 a, Vector3 b, Vector3 p) {
    float t = std::clamp(Along(a, b, p), 0.0f, 1.0f);
    return FlatDistance(a + (b - a) * t, p);
}

}  // namespace

bool NavMeshAgent::SetDestination(Vector3 target) {
    destination_ = target;
    hasDestination_ = true;
    position_ = transform()->position();
    if (PathWanted(position_)) Plan(position_);
    return NavMesh::IsNear(position_) && NavMesh::IsNear(target);
}

void NavMeshAgent::SetVelocity(Vector3 v) {
    velocity_ = v;
    velocityOverride_ = true;
}

bool NavMeshAgent::isOnNavMesh() const { return transform() && NavMesh::IsNear(transform()->position()); }

bool NavMeshAgent::Warp(Vector3 position) {
    Vector3 onMesh;
    if (!NavMesh::IsNear(position, &onMesh)) return false;
    transform()->SetPosition(onMesh);
    position_ = nextPosition_ = onMesh;
    velocity_ = desiredVelocity_ = Vector3::Zero();
    corners_.clear();
    lastPlanTime_ = -1e9;
    return true;
}

void NavMeshAgent::ResetPath() {
    corners_.clear();
    nextCorner_ = 0;
    hasDestination_ = false;
    desiredVelocity_ = Vector3::Zero();
}

float NavMeshAgent::remainingDistance() const {
    if (corners_.empty()) return 0;
    // The agent may ride above the mesh: its own leg is measured on the ground plane.
    float d = FlatDistance(position_, corners_[nextCorner_]);
    for (std::size_t i = nextCorner_ + 1; i < corners_.size(); ++i) d += Vector3::Distance(corners_[i - 1], corners_[i]);
    return d;
}

Vector3 NavMeshAgent::steeringTarget() const { return corners_.empty() ? position_ : corners_[nextCorner_]; }

void NavMeshAgent::OnEnable() { position_ = nextPosition_ = transform()->position(); }

void NavMeshAgent::Update() {
    const float dt = Time::deltaTime();
    Transform* t = transform();
    // Whoever moved the transform since the last frame wins over the simulated position.
    position_ = t->position();
    if (!NavMesh::IsNear(position_)) {
        offMeshSeconds_ += dt;
        // A car thrown into the air leaves the mesh for a moment; only a lasting absence is news.
        if (offMeshSeconds_ >= kOffMeshWarnSeconds || !NavMesh::IsBuilt()) WarnOffMesh();
        desiredVelocity_ = velocity_ = Vector3::Zero();
        velocityOverride_ = false;
        nextPosition_ = position_;
        return;
    }
    offMeshSeconds_ = 0;
    if (hasDestination_ && PathWanted(position_)) Plan(position_);
    AdvanceCorners(position_);
    desiredVelocity_ = Steer(position_);
    if (!velocityOverride_) velocity_ = Vector3::MoveTowards(velocity_, desiredVelocity_, acceleration * dt);
    velocityOverride_ = false;
    nextPosition_ = position_ + velocity_ * dt;
    if (updatePosition && velocity_.SqrMagnitude() > 0) t->SetPosition(nextPosition_);
    Vector3 heading = Flat(velocity_);
    if (updateRotation && heading.SqrMagnitude() > 1e-6f)
        t->SetRotation(Quaternion::RotateTowards(t->rotation(), Quaternion::LookRotation(heading), angularSpeed * dt));
}

bool NavMeshAgent::PathWanted(Vector3 position) const {
    if (!NavMesh::IsBuilt()) return false;
    if (planGeneration_ != NavMesh::generation()) return true;
    if (Time::time() - lastPlanTime_ < kReplanInterval) return false;
    if (corners_.empty()) return true;
    if (Vector3::Distance(destination_, plannedDestination_) > kRepathDistance) return true;
    // Strayed off the corridor between the last corner and the next.
    const Vector3 from = corners_[nextCorner_ > 0 ? nextCorner_ - 1 : 0];
    return FlatDistanceToSegment(from, corners_[nextCorner_], position) > radius + 2.0f;
}

void NavMeshAgent::Plan(Vector3 position) {
    planGeneration_ = NavMesh::generation();
    plannedDestination_ = destination_;
    lastPlanTime_ = Time::time();
    NavMesh::CalculatePath(position, destination_, &corners_);
    nextCorner_ = corners_.size() > 1 ? 1 : 0;
}

void NavMeshAgent::AdvanceCorners(Vector3 position) {
    const float reach = std::max(radius, 0.5f);
    while (nextCorner_ + 1 < corners_.size()) {
        const Vector3 corner = corners_[nextCorner_];
        const bool passed = nextCorner_ > 0 && Along(corners_[nextCorner_ - 1], corner, position) >= 1.0f;
        if (!passed && FlatDistance(position, corner) > reach) break;
        ++nextCorner_;
    }
}

Vector3 NavMeshAgent::Steer(Vector3 position) const {
    if (corners_.empty()) return Vector3::Zero();
    const bool last = nextCorner_ + 1 == corners_.size();
    const float remaining = remainingDistance();
    if (last && remaining <= std::max(stoppingDistance, kArrivedDistance)) return Vector3::Zero();
    Vector3 direction = Flat(corners_[nextCorner_] - position);
    if (direction.SqrMagnitude() < 1e-8f) return Vector3::Zero();
    float wanted = speed;
    // Slow down so that the acceleration can stop the agent at the stopping distance.
    if (autoBraking && acceleration > 0)
        wanted = std::min(wanted, std::sqrt(2.0f * acceleration * std::max(0.0f, remaining - stoppingDistance)));
    return direction.Normalized() * wanted;
}

void NavMeshAgent::WarnOffMesh() {
    if (warned_) return;
    warned_ = true;
    Log::Warning("NavMeshAgent on '" + gameObject()->name() + "': " +
                 (NavMesh::IsBuilt() ? "not on the navmesh" : "no navmesh is built") + "; it stands still");
}

void NavMeshAgent::VisitFields(FieldVisitor& v) {
    v.Field("speed", speed);
    v.Field("acceleration", acceleration);
    v.Field("angularSpeed", angularSpeed);
    v.Field("stoppingDistance", stoppingDistance);
    v.Field("radius", radius);
    v.Field("height", height);
    v.Field("updatePosition", updatePosition);
    v.Field("updateRotation", updateRotation);
    v.Field("autoBraking", autoBraking);
}

}  // namespace engine
