#pragma once
// Takes the whole stack off into a cache of push requests, and puts it back: the same panels in
// the same order and sibling places, with the interactable states they had. The cache is kept
// for the whole run.

#include <cstddef>
#include <vector>

#include "engine/core/core.h"
#include "ui/widget_push_data.h"

namespace engine {
class Button;
}

namespace Lumisk::Widget {

class WidgetPopAndCacheButton : public engine::Component {
    ENGINE_COMPONENT(WidgetPopAndCacheButton)
public:
    static inline std::vector<WidgetPushData> cacheWidgets;  // bottom of the stack first
    engine::Handle<engine::Button> button;

    static std::size_t cacheWidgetCount() { return cacheWidgets.size(); }
    void OnButtonClick();
    static void CacheWidgets();
    // Whether the cache waits for an empty stack; with 'pushCache' the cache is pushed anyway.
    static bool CheckPushCacheWidgets(bool pushCache);
    static void PushCacheWidgets();

    void Awake() override;
    void Start() override;
    void VisitFields(engine::FieldVisitor& v) override;
};

}  // namespace Lumisk::Widget
