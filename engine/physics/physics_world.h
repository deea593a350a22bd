#pragma once
// The Bullet scene behind the physics components: made when the first collider or body is enabled,
// stepped once per physics step after the components' FixedUpdate, dropped at engine shutdown.
// Internal to engine/physics; game code uses the components and Physics.

#include <btBulletDynamicsCommon.h>

#include <memory>
#include <vector>

#include "engine/core/vector.h"
#include "engine/physics/contact_tracker.h"

namespace engine {

class Collider;
class Rigidbody;
class WheelCollider;

// What a Bullet collision object stands for; kept in its user index.
enum class PhysicsObjectKind { Collider = 1, Body = 2 };

class PhysicsWorld {
public:
    // The world, made on first use.
    static PhysicsWorld& Get();
    // Null while no world exists.
    static PhysicsWorld* Current();
    static void Drop();

    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    void AddCollider(Collider* c);
    enum class Removal {
        Notify,   // the pairs it is in end now, with exit calls
        Rebuild,  // it comes straight back: pairs are kept for the next comparison
        Silent,   // it is being freed: pairs are dropped without calls
    };
    void RemoveCollider(Collider* c, Removal how = Removal::Notify);
    void RebuildCollider(Collider* c);
    void AddBody(Rigidbody* b);
    void RemoveBody(Rigidbody* b);
    // The body's kind changed.
    void RebuildBody(Rigidbody* b);
    // Moves the centre of mass without taking the body out of the world.
    void SetCenterOfMass(Rigidbody* b, Vector3 local);
    // Where the automatic centre of mass lies (the solid shapes' volume-weighted middle).
    static Vector3 AutomaticCenterOfMass(const Rigidbody* b);
    // The layer matrix changed: every pair is looked at again.
    void Refilter();

    void Step(float dt);

    btDiscreteDynamicsWorld& bullet() { return *world_; }
    // The collider a collision object (and compound child index) stands for; null for none.
    static Collider* ColliderOf(const btCollisionObject* object, int childIndex);
    static Rigidbody* BodyOf(const btCollisionObject* object);
    // The collider's pose in the world: its transform with the centre offset applied.
    static btTransform ColliderPose(const Collider* c);
    // Stands in for the shape of a body without solid colliders; such a body touches nothing.
    static btCollisionShape* EmptyBodyShape();

private:
    PhysicsWorld();
    void AddStandalone(Collider* c);
    void BuildCompound(Rigidbody* b);
    void SyncBeforeStep();
    void WriteBackAfterStep();
    void SetBodyFromTransform(Rigidbody* b);
    // A solid collider's place in its body's compound: body space, the centre of mass at the origin.
    static btTransform CompoundChildPose(const Rigidbody* b, const Collider* c);
    // Swap-remove lists: each item keeps its index.
    template <typename T>
    static void RegistryAdd(std::vector<T*>& list, T* item);
    template <typename T>
    static void RegistryRemove(std::vector<T*>& list, T* item);

    std::unique_ptr<btDefaultCollisionConfiguration> config_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btBroadphaseInterface> broadphase_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<btOverlapFilterCallback> filter_;
    std::unique_ptr<btDiscreteDynamicsWorld> world_;

    std::vector<Collider*> colliders_;  // registered, with or without a body
    std::vector<Rigidbody*> bodies_;
    std::vector<Collider*> wheels_;  // wheel colliders, stepped before the bodies
    ContactTracker contacts_;
    bool stepping_ = false;

    friend class ContactTracker;
};

}  // namespace engine
