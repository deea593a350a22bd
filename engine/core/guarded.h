#pragma once
// Callbacks into other components run guarded: an exception is logged ("Callback Excute Error:")
// and dropped, so one failing callback leaves the rest running.

#include "engine/core/object.h"

namespace engine {

// Logs the exception being handled; call only inside a catch block. An empty 'what' logs the
// exception's text alone.
void LogCallbackException(const char* what, const Object* source);

template <typename F>
bool Guarded(const char* what, const Object* source, F&& f) {
    try {
        f();
        return true;
    } catch (...) {
        LogCallbackException(what, source);
        return false;
    }
}

}  // namespace engine
