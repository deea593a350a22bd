/*
 * Turns a stored push request into one call on the scene's WidgetManager, and also gives the
 * request as text and as named fields for the engine's visitor. It keeps no stack state of its
 * own, so the same request can be pushed repeatedly.
 */
#include "ui/widget_push_data.h"

#include "engine/core/log.h"
#include "ui/widget_manager.h"

namespace Lumisk::Widget {

// compositieId is not a parameter: it stays None until the caller assigns it.
WidgetPushData::WidgetPushData(WidgetName id_, bool isPlayHideTween_, bool lastActive_, bool lastInteractive_,
                               bool firstChild_, bool isPlayShowTween_)
    : id(id_),
      isPlayHideTween(isPlayHideTween_),
      lastActive(lastActive_),
      lastInteractive(lastInteractive_),
      firstChild(firstChild_),
      isPlayShowTween(isPlayShowTween_) {}

Widget* WidgetPushData::Push() const {
    WidgetManager* manager = WidgetManager::Instance();
    if (!manager) {
        engine::Log::Error("No WidgetManager in the loaded scenes to push " + Lumisk::Widget::ToString(id));
        return nullptr;
    }
    return manager->Push(compositieId, id, isPlayHideTween, lastActive, lastInteractive, firstChild, isPlayShowTween);
}

// firstChild and isPlayShowTween are left out, so two requests that differ just in those give the
// same text.
std::string WidgetPushData::ToString() const {
    auto flag = [](bool b) { return std::string(b ? "True" : "False"); };
    return Lumisk::Widget::ToString(compositieId) + ", " + Lumisk::Widget::ToString(id) + ", " + flag(isPlayHideTween) +
           ", " + flag(lastActive) + ", " + flag(lastInteractive);
}

void WidgetPushData::VisitFields(engine::FieldVisitor& v) {
    v.Field("compositieId", compositieId);
    v.Field("id", id);
    v.Field("isPlayHideTween", isPlayHideTween);
    v.Field("lastActive", lastActive);
    v.Field("lastInteractive", lastInteractive);
    v.Field("firstChild", firstChild);
    v.Field("isPlayShowTween", isPlayShowTween);
}

}  // namespace Lumisk::Widget
