#pragma once
// Which colliders a query or a wheel's ray may meet, and Bullet callbacks that keep to it.
// Internal to engine/physics.

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <btBulletDynamicsCommon.h>

#include <vector>

namespace engine {

class Collider;
class Rigidbody;

struct QueryFilter {
    unsigned int layerMask = ~0u;
    bool hitTriggers = true;
    const Rigidbody* ignoreBody = nullptr;  // a car's own wheels do not see the car
    int fromLayer = -1;                     // when set, layers the matrix keeps from it are skipped

    // A first look at a whole collision object (a body's compound counts as one).
    bool MayHit(const btCollisionObject* object) const;
    // The collider hit, or null when the filter keeps it out.
    Collider* Resolve(const btCollisionObject* object, int childIndex) const;
};

struct QueryHit {
    Collider* collider = nullptr;
    btVector3 point, normal;
    btScalar fraction = 1;
};

// Static boxes (most of a city) are met by an exact slab test: Bullet's convex ray casts drift or
// miss on boxes hundreds of metres wide. True when 'object' is such a box; 'hit' is then set when
// the segment enters it (a segment starting inside does not count).
bool RayStaticBox(const btCollisionObject* object, const btVector3& from, const btVector3& to, btScalar& fraction,
                  btVector3& normal, bool& hit);

// The ray casts' common part: the filter, static boxes answered by RayStaticBox, and Bullet's hits
// turned into colliders. What to keep of each hit is the subclass's.
class RayQueryCallback : public btCollisionWorld::RayResultCallback {
public:
    RayQueryCallback(const QueryFilter& filter, const btVector3& from, const btVector3& to)
        : filter_(filter), from_(from), to_(to) {
        // Bullet's default cast drifts by decimetres on large shapes.
        m_flags |= btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
    }
    bool needsCollision(btBroadphaseProxy* proxy) const final;
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) final;

protected:
    // A hit of 'c' at 'fraction' along the ray; true when it is kept.
    virtual bool Offer(Collider* c, btScalar fraction, const btVector3& normal) = 0;
    QueryHit MakeHit(Collider* c, btScalar fraction, const btVector3& normal) const;

private:
    QueryFilter filter_;
    btVector3 from_, to_;
};

class ClosestRayCallback final : public RayQueryCallback {
public:
    using RayQueryCallback::RayQueryCallback;
    QueryHit hit;

private:
    bool Offer(Collider* c, btScalar fraction, const btVector3& normal) override;
};

class AllRayCallback final : public RayQueryCallback {
public:
    using RayQueryCallback::RayQueryCallback;
    std::vector<QueryHit> hits;

private:
    bool Offer(Collider* c, btScalar fraction, const btVector3& normal) override;
};

class ClosestSweepCallback : public btCollisionWorld::ConvexResultCallback {
public:
    explicit ClosestSweepCallback(const QueryFilter& filter) : filter_(filter) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override;
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override;
    QueryHit hit;

private:
    QueryFilter filter_;
};

class OverlapCallback : public btCollisionWorld::ContactResultCallback {
public:
    OverlapCallback(const QueryFilter& filter, const btCollisionObject* probe) : filter_(filter), probe_(probe) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override;
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int partA, int indexA,
                             const btCollisionObjectWrapper* b, int partB, int indexB) override;
    std::vector<Collider*> found;

private:
    QueryFilter filter_;
    const btCollisionObject* probe_;
};

}  // namespace engine
