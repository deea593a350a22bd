#pragma once
// Components that want to hear of contacts and trigger overlaps derive from this as well as from
// Component:
//   class PoliceCar : public engine::Component, public engine::PhysicsListener { ... };
// The calls come after each physics step, to the components of both objects involved and of the
// rigid body's object when the collider sits on a child. Like the usual engine, disabled components
// on active objects hear them too. Exits come at once when either side is disabled, deactivated or
// destroyed.

namespace engine {

class Collider;
struct Collision;

class PhysicsListener {
public:
    virtual ~PhysicsListener() = default;
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionStay(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}
    virtual void OnTriggerEnter(Collider* /*other*/) {}
    virtual void OnTriggerStay(Collider* /*other*/) {}
    virtual void OnTriggerExit(Collider* /*other*/) {}
};

}  // namespace engine
