/*
 * Builds the log line for an exception caught by a guarded callback, naming the component or
 * object it came from when one is given.
 */
#include "engine/core/guarded.h"

#include <exception>
#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace engine {

void LogCallbackException(const char* what, const Object* source) {
    std::string who;
    if (auto* c = dynamic_cast<const Component*>(source))
        who = " of " + c->GetType().name + " on '" + c->name() + "'";
    else if (auto* g = dynamic_cast<const GameObject*>(source))
        who = " of '" + g->name() + "'";
    std::string reason = "unknown exception";
    try {
        // Rethrowing recovers the exception's type and text; with no exception in flight, this
        // would end the program.
        throw;
    } catch (const std::exception& e) {
        reason = e.what();
    } catch (...) {
    }
    std::string where = *what ? std::string(what) + who + ": " : std::string();
    Log::Error("Callback Excute Error: " + where + reason);
}

}  // namespace engine
