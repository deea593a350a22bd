#pragma once
// Base of everything that lives in a scene, and the weak handles that keep references to it.
// A handle reads as null once its object has been destroyed; no raw pointer outlives a call.

#include <cstdint>
#include <memory>
#include <string>

namespace engine {

class Object;
class GameObject;
class Component;

// Shared between an object and the handles to it; cleared when the object goes.
struct Liveness {
    Object* object = nullptr;
};

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    std::int64_t GetInstanceID() const { return instanceId_; }
    const std::shared_ptr<Liveness>& LivenessToken() const { return liveness_; }
    // Set once destruction has been asked for (Destroy); the object still exists until it runs.
    bool IsDestroyRequested() const { return destroyRequested_; }
    // Which of the two kinds this is, without RTTI on the destroy path.
    virtual GameObject* AsGameObject() { return nullptr; }
    virtual Component* AsComponent() { return nullptr; }

protected:
    void MarkDead() { liveness_->object = nullptr; }

private:
    friend class World;
    std::int64_t instanceId_;
    std::shared_ptr<Liveness> liveness_;
    bool destroyRequested_ = false;
};

class HandleBase {
public:
    HandleBase() = default;
    explicit HandleBase(const Object* o) : token_(o ? o->LivenessToken() : nullptr) {}
    Object* GetObject() const { return token_ ? token_->object : nullptr; }
    explicit operator bool() const { return GetObject() != nullptr; }
    void Reset() { token_.reset(); }
    bool Refers(const Object* o) const { return o && GetObject() == o; }
    // It was set to an object that has since been destroyed.
    bool WasDestroyed() const { return token_ && !token_->object; }

protected:
    std::shared_ptr<Liveness> token_;
};

template <typename T>
class Handle : public HandleBase {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(const T* o) : HandleBase(o) {}
    template <typename U>
        requires std::is_base_of_v<T, U>
    Handle(const Handle<U>& o) : HandleBase(o.Get()) {}

    T* Get() const { return static_cast<T*>(GetObject()); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    bool operator==(const Handle& o) const { return Get() == o.Get(); }
    bool operator==(const T* o) const { return Get() == o; }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
};

}  // namespace engine
