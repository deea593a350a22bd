#pragma once
// A parameterless event of a widget: the calls a scene binds (an operation by name on an object,
// as SendMessage reaches it) and the listeners code adds, run in that order.

#include <string>
#include <vector>

#include "engine/core/core.h"
#include "engine/core/event.h"

namespace Lumisk::Widget {

class WidgetEvent {
public:
    struct Call {
        engine::Handle<engine::GameObject> target;
        std::string method;
        void VisitFields(engine::FieldVisitor& v);
    };

    std::vector<Call> calls;
    engine::Event<> listeners;

    // Calls whose object is gone are skipped.
    void Invoke();
    void VisitFields(engine::FieldVisitor& v) { v.Records("calls", calls); }
};

}  // namespace Lumisk::Widget
