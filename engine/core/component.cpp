/*
 * Forwards a component's requests to its GameObject or to the World singleton. Delayed calls and
 * coroutines are handed over together with 'this', which tells World whose they are, so no timer
 * or routine is kept in the component itself.
 */
#include "engine/core/component.h"

#include "engine/core/world.h"

namespace engine {

// With void as base TypeOf gives null, which makes Component a root of the type tree; being
// abstract, it gets an empty factory.
ENGINE_REGISTER_COMPONENT(Component, "Component", void)

Transform* Component::transform() const { return gameObject_ ? gameObject_->transform() : nullptr; }
// Unlike transform(), the name and tag calls need an attached object.
const std::string& Component::name() const { return gameObject_->name(); }
const std::string& Component::tag() const { return gameObject_->tag(); }
bool Component::CompareTag(std::string_view t) const { return gameObject_->CompareTag(t); }

void Component::SetEnabled(bool e) { World::Instance().SetEnabled(this, e); }
bool Component::isActiveAndEnabled() const {
    return enabled_ && gameObject_ && gameObject_->activeInHierarchy();
}

void Component::Invoke(std::string_view method, float delay) { World::Instance().Invoke(this, method, delay, 0); }
// A repeatRate of 0 makes the same request as Invoke.
void Component::InvokeRepeating(std::string_view method, float delay, float repeatRate) {
    World::Instance().Invoke(this, method, delay, repeatRate);
}
void Component::CancelInvoke() { World::Instance().CancelInvoke(this, ""); }
void Component::CancelInvoke(std::string_view method) { World::Instance().CancelInvoke(this, method); }
bool Component::IsInvoking() const { return World::Instance().IsInvoking(this, ""); }
bool Component::IsInvoking(std::string_view method) const { return World::Instance().IsInvoking(this, method); }

RoutineId Component::StartCoroutine(Routine routine) { return World::Instance().StartRoutine(this, std::move(routine)); }
void Component::StopCoroutine(RoutineId id) {
    // StopRoutine takes 0 to mean all of the component's routines, as StopAllCoroutines uses it,
    // so an id that was never set must not get through.
    if (id != 0) World::Instance().StopRoutine(this, id);
}
void Component::StopAllCoroutines() { World::Instance().StopRoutine(this, 0); }

void Component::SendMessage(std::string_view method) const { World::Instance().SendMessage(gameObject_, method, false); }

}  // namespace engine
