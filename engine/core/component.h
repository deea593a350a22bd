#pragma once
// A component on a scene object: the unit of game logic. The engine calls the lifecycle operations
// in this order: Awake and OnEnable at creation (or when the object first becomes active), Start
// before its first frame, then FixedUpdate per physics step, Update and LateUpdate per frame,
// OnGUI per GUI pass, OnDisable and OnDestroy at the end.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/component_type.h"
#include "engine/core/field_visitor.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace engine {

class GameObject;
class Transform;

class Component : public Object {
public:
    Component() = default;
    ~Component() override = default;
    Component* AsComponent() override { return this; }

    virtual const ComponentType& GetType() const = 0;
    static const ComponentType& StaticType();

    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;
    const std::string& name() const;
    const std::string& tag() const;
    bool CompareTag(std::string_view tag) const;

    // Enabling matters for behaviours; a Transform is always enabled.
    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    template <typename T>
    T* GetComponent() const;

    virtual void VisitFields(FieldVisitor&) {}
    // Run by the developer tools when the component is added to an object (or reset there).
    virtual void Reset() {}

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnGUI() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool) {}
    virtual void OnApplicationFocus(bool) {}
    virtual void OnApplicationQuit() {}

    // Calls of an operation registered by name, in game time (they wait while the time scale is 0)
    // and gone with the component.
    void Invoke(std::string_view method, float delay);
    void InvokeRepeating(std::string_view method, float delay, float repeatRate);
    void CancelInvoke();
    void CancelInvoke(std::string_view method);
    bool IsInvoking() const;
    bool IsInvoking(std::string_view method) const;

    // Runs the routine at once up to its first wait; it then resumes once a frame until done. It
    // stops with the component's destruction or its object's deactivation.
    RoutineId StartCoroutine(Routine routine);
    void StopCoroutine(RoutineId id);
    void StopAllCoroutines();

    // Calls 'method' on every component of this object that has it; none is not an error.
    void SendMessage(std::string_view method) const;

private:
    friend class GameObject;
    friend class World;
    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;  // OnEnable ran without a matching OnDisable
    std::size_t behaviourIndex_ = static_cast<std::size_t>(-1);
    std::uint64_t serial_ = 0;  // attach order, which keeps an object's components in their order
};

}  // namespace engine

// Component::GetComponent is defined in game_object.h, which every user of it includes.

// Every user of components can test their types.
#include "engine/core/component_cast.h"
