#pragma once
// Small scenes for the physics tests: boxes, spheres and a listener that writes down what it hears.

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/core.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/physics_listener.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "support/engine_fixture.h"

namespace physics_testing {

// Writes "Enter Other" etc. for triggers and "CollisionEnter Other" for contacts; keeps the last
// collision seen. 'onEvent' lets a test act from inside a callback.
class ContactLog : public engine::Component, public engine::PhysicsListener {
public:
    // Registered here rather than by macro so the header serves every test file.
    static const engine::ComponentType& StaticType() {
        static const engine::ComponentType& type = engine::ComponentRegistry::Add(
            "PhysicsTestContactLog", &engine::Component::StaticType(), engine::FactoryOf<ContactLog>(), {});
        return type;
    }
    const engine::ComponentType& GetType() const override { return StaticType(); }

    std::vector<std::string> events;
    engine::Collision lastCollision;
    std::function<void(const std::string&)> onEvent;

    void OnTriggerEnter(engine::Collider* other) override { Note("Enter " + other->name()); }
    void OnTriggerStay(engine::Collider* other) override { Note("Stay " + other->name()); }
    void OnTriggerExit(engine::Collider* other) override { Note("Exit " + other->name()); }
    void OnCollisionEnter(const engine::Collision& c) override { Heard("CollisionEnter", c); }
    void OnCollisionStay(const engine::Collision& c) override { Heard("CollisionStay", c); }
    void OnCollisionExit(const engine::Collision& c) override { Heard("CollisionExit", c); }

    int Count(const std::string& event) const {
        return static_cast<int>(std::count(events.begin(), events.end(), event));
    }
    void Clear() { events.clear(); }

private:
    void Heard(const std::string& what, const engine::Collision& c) {
        lastCollision = c;
        Note(what + " " + (c.gameObject ? c.gameObject->name() : std::string("?")));
    }
    void Note(const std::string& e) {
        events.push_back(e);
        if (onEvent) onEvent(e);
    }
};

class PhysicsTest : public testing_support::EngineFixture {
protected:
    // Physics steps of 0.02 s, one per frame.
    void Steps(int n) { Step(n, 0.02); }

    static engine::GameObject* Box(const std::string& name, engine::Vector3 position, engine::Vector3 size = {1, 1, 1}) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->transform()->SetPosition(position);
        go->AddComponent<engine::BoxCollider>()->SetSize(size);
        return go;
    }
    static engine::GameObject* Sphere(const std::string& name, engine::Vector3 position, float radius = 0.5f) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->transform()->SetPosition(position);
        go->AddComponent<engine::SphereCollider>()->SetRadius(radius);
        return go;
    }
    static engine::Rigidbody* Body(engine::GameObject* go, float mass = 1, bool kinematic = false) {
        auto* rb = go->AddComponent<engine::Rigidbody>();
        rb->SetMass(mass);
        rb->SetIsKinematic(kinematic);
        return rb;
    }
    ContactLog* Log(engine::GameObject* go) { return go->AddComponent<ContactLog>(); }
};

}  // namespace physics_testing
