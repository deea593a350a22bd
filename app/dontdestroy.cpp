/*
 * Calls SetDontdestroy from either Awake or Start, never both, as initInAwake decides; by default
 * it is Start.
 */
#include "app/dontdestroy.h"

ENGINE_REGISTER_COMPONENT(Dontdestroy, "Dontdestroy", engine::Component, ENGINE_METHOD(Dontdestroy, SetDontdestroy))

void Dontdestroy::SetDontdestroy() { engine::DontDestroyOnLoad(gameObject()); }

void Dontdestroy::Awake() {
    if (initInAwake) SetDontdestroy();
}

void Dontdestroy::Start() {
    if (!initInAwake) SetDontdestroy();
}
