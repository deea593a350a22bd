#pragma once
// What a component implements to receive pointer events, and how they are delivered: to the first
// object from the one hit upwards that has an enabled component handling that event.

#include <utility>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/guarded.h"
#include "engine/ui/pointer_event_data.h"

namespace engine {

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& e) = 0;
};
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& e) = 0;
};
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& e) = 0;
};
class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& e) = 0;
};
class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& e) = 0;
};
class IInitializePotentialDragHandler {
public:
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& e) = 0;
};
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& e) = 0;
};
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& e) = 0;
};
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& e) = 0;
};
class IScrollHandler {
public:
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(PointerEventData& e) = 0;
};
// Selection follows presses: the pressed selectable is selected, pressing elsewhere deselects it.
class ISelectHandler {
public:
    virtual ~ISelectHandler() = default;
    virtual void OnSelect() = 0;
};
class IDeselectHandler {
public:
    virtual ~IDeselectHandler() = default;
    virtual void OnDeselect() = 0;
};

namespace ExecuteEvents {

template <typename I>
bool Handles(const GameObject* go) {
    if (!go || !go->activeInHierarchy()) return false;
    for (const auto& c : go->Components())
        if (c->enabled() && !c->IsDestroyRequested() && ComponentCast<I>(c.get())) return true;
    return false;
}

// The first object from 'go' upwards with an enabled handler of I, or null.
template <typename I>
GameObject* GetEventHandler(GameObject* go) {
    for (GameObject* g = go; g; g = g->ParentObject())
        if (Handles<I>(g)) return g;
    return nullptr;
}

// Calls every enabled handler of I on 'go', each guarded; false when there was none.
template <typename I, typename F>
bool Execute(GameObject* go, F&& call) {
    if (!Handles<I>(go)) return false;
    std::vector<HandleBase> handlers;
    for (const auto& c : go->Components())
        if (c->enabled() && !c->IsDestroyRequested() && ComponentCast<I>(c.get())) handlers.emplace_back(c.get());
    for (auto& h : handlers) {
        auto* c = static_cast<Component*>(h.GetObject());
        if (!c || !c->enabled()) continue;
        Guarded("pointer event", c, [&] { call(*ComponentCast<I>(c)); });
    }
    return true;
}

// Execute on the first handler from 'go' upwards; returns the object that took it.
template <typename I, typename F>
GameObject* ExecuteHierarchy(GameObject* go, F&& call) {
    GameObject* target = GetEventHandler<I>(go);
    if (target) Execute<I>(target, std::forward<F>(call));
    return target;
}

}  // namespace ExecuteEvents
}  // namespace engine
