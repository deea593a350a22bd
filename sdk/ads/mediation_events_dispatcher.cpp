/*
 * Keeps the one set of ad events and tracks the dispatcher component that lets them through.
 * Posted calls wait in the main loop queue and are checked against the current dispatcher when
 * they run, not when they are posted.
 */
#include "sdk/ads/mediation_events_dispatcher.h"

#include "engine/runtime/engine_loop.h"

namespace sdk::ads {
namespace {
engine::Handle<MediationEventsDispatcher>& Current() {
    static engine::Handle<MediationEventsDispatcher> current;
    return current;
}

// Handlers belong to the session's objects; a new session starts with none.
[[maybe_unused]] const int kForgetOnShutdown =
    engine::EngineLoop::AddHook(engine::EngineLoop::HookPoint::Shutdown, [](const engine::EngineLoop::HookContext&) {
        // Assigning a fresh set drops all subscriptions at once.
        MediationEventsDispatcher::Events() = MediationEvents();
    });
}  // namespace

ENGINE_REGISTER_COMPONENT(MediationEventsDispatcher, "MediationEventsDispatcher", engine::Component)

MediationEvents& MediationEventsDispatcher::Events() {
    static MediationEvents events;
    return events;
}

void MediationEventsDispatcher::Post(void (*raise)(MediationEvents&)) {
    PostWith([raise](MediationEvents& e) { raise(e); });
}

bool MediationEventsDispatcher::present() { return static_cast<bool>(Current()); }

void MediationEventsDispatcher::Awake() {
    // The first dispatcher to wake stays current; a later copy doesn't displace it.
    if (!Current()) Current() = engine::Handle<MediationEventsDispatcher>(this);
}

void MediationEventsDispatcher::OnDestroy() {
    // Only the current dispatcher clears the handle, so destroying an extra copy doesn't silence
    // the events.
    if (Current().Get() == this) Current() = {};
}

}  // namespace sdk::ads
