#include "ui/widget_event.h"

namespace Lumisk::Widget {

void WidgetEvent::Call::VisitFields(engine::FieldVisitor& v) {
    v.Field("target", target);
    v.Field("method", method);
}

void WidgetEvent::Invoke() {
    // A copy: a call may change the list.
    std::vector<Call> now = calls;
    for (const Call& call : now)
        if (engine::GameObject* go = call.target.Get()) go->SendMessage(call.method);
    listeners.Invoke();
}

}  // namespace Lumisk::Widget
