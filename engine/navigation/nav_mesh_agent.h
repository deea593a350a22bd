#pragma once
// Steers its object along NavMesh paths towards a destination. Each Update it reads its
// transform's position (whoever moved it), keeps a path of corners to the destination, sets
// desiredVelocity towards the next corner and moves velocity towards it by 'acceleration'; with
// 'updatePosition' it moves the transform, with 'updateRotation' it turns it to face the motion.
// Off the mesh, or with no mesh built, it wants no motion; it warns once, when no mesh is built or
// it has been off the mesh for 3 s in a row.

#include <vector>

#include "engine/core/component.h"
#include "engine/core/vector.h"

namespace engine {

class NavMeshAgent : public Component {
    ENGINE_COMPONENT(NavMeshAgent)
public:
    float speed = 3.5f;
    float acceleration = 8.0f;
    float angularSpeed = 120.0f;  // degrees per second
    float stoppingDistance = 0.0f;
    float radius = 0.5f;
    float height = 2.0f;
    bool updatePosition = true;
    bool updateRotation = true;
    bool autoBraking = true;

    // False when there is no mesh or the agent or the destination is off it; the destination is
    // kept all the same and the path made once both are on the mesh.
    bool SetDestination(Vector3 target);
    Vector3 destination() const { return destination_; }
    Vector3 desiredVelocity() const { return desiredVelocity_; }
    Vector3 velocity() const { return velocity_; }
    // Used as this frame's velocity in place of the acceleration step.
    void SetVelocity(Vector3 v);
    bool hasPath() const { return !corners_.empty(); }
    bool isOnNavMesh() const;
    // Moves the agent (and its transform) to the mesh point nearest 'position'; false, unmoved, when
    // there is none near.
    bool Warp(Vector3 position);
    void ResetPath();
    // The simulated position after this frame's step.
    Vector3 nextPosition() const { return nextPosition_; }
    // Along the path's corners from the agent to the end; 0 without a path.
    float remainingDistance() const;
    // The path's corners, the agent's position at the time of planning first.
    const std::vector<Vector3>& pathCorners() const { return corners_; }
    // The corner the agent heads for; its own position without a path.
    Vector3 steeringTarget() const;

    void OnEnable() override;
    void Update() override;
    void VisitFields(FieldVisitor& v) override;

private:
    void Plan(Vector3 position);
    bool PathWanted(Vector3 position) const;
    void AdvanceCorners(Vector3 position);
    Vector3 Steer(Vector3 position) const;
    void WarnOffMesh();

    Vector3 position_;
    Vector3 destination_;
    Vector3 plannedDestination_;
    Vector3 desiredVelocity_;
    Vector3 velocity_;
    Vector3 nextPosition_;
    std::vector<Vector3> corners_;
    std::size_t nextCorner_ = 0;
    bool hasDestination_ = false;
    bool velocityOverride_ = false;
    bool warned_ = false;
    float offMeshSeconds_ = 0;
    int planGeneration_ = -1;
    double lastPlanTime_ = -1e9;
};

}  // namespace engine
