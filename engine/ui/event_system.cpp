/*
 * Compares the pointer's state with that of the previous frame and sends the resulting events to
 * UI objects. Process is the whole frame in a fixed order: refresh the layout, ray cast, enter and
 * exit, press, drag, release, scroll. The steps share pointer_, which handlers receive, and
 * pressed_, which stays set from Press to Release. Objects are remembered through handles, since a
 * handler may destroy them between steps or frames. Enabled systems register in a static list, and
 * current() returns the first that is still alive.
 */
#include "engine/ui/event_system.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_update.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer_handlers.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(EventSystem, "EventSystem", Component)

namespace {
// A function-local static, so the list exists by the first use, whatever the order of static
// initialisation.
std::vector<Handle<EventSystem>>& Enabled() {
    static std::vector<Handle<EventSystem>> systems;
    return systems;
}

bool IsAncestorOrSelf(const GameObject* ancestor, const GameObject* go) {
    for (const GameObject* g = go; g; g = g->ParentObject())
        if (g == ancestor) return true;
    return false;
}
}  // namespace

EventSystem* EventSystem::current() {
    auto& systems = Enabled();
    // Drops handles whose system is gone, so that the front entry is a live one.
    std::erase_if(systems, [](const Handle<EventSystem>& h) { return !h; });
    return systems.empty() ? nullptr : systems.front().Get();
}

void EventSystem::EnsureOn(GameObject* owner) {
    if (owner && !current()) owner->AddComponent<EventSystem>();
}

void EventSystem::OnEnable() { Enabled().emplace_back(this); }

void EventSystem::OnDisable() {
    std::erase_if(Enabled(), [this](const Handle<EventSystem>& h) { return !h || h.Get() == this; });
    // Whatever the pointer was over hears that it left.
    HandleEnterExit(nullptr);
}

void EventSystem::SetSelectedGameObject(GameObject* go) {
    // Selecting the same object again sends no events.
    if (selected_.Get() == go) return;
    if (GameObject* old = selected_.Get()) ExecuteEvents::Execute<IDeselectHandler>(old, [](IDeselectHandler& h) { h.OnDeselect(); });
    // The old object hears OnDeselect while it is still the current selection; the new one hears
    // OnSelect once it has become it.
    selected_ = go;
    if (go) ExecuteEvents::Execute<ISelectHandler>(go, [](ISelectHandler& h) { h.OnSelect(); });
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screenPoint) {
    std::vector<RaycastResult> hits;
    std::vector<CanvasUpdate::DrawnGraphic> graphics = CanvasUpdate::GraphicsBackToFront();
    // The list is in drawing order, so reading it backwards puts the front-most graphic first.
    for (auto it = graphics.rbegin(); it != graphics.rend(); ++it) {
        Graphic* g = it->graphic;
        if (!g->raycastTarget()) continue;
        if (it->clipped && !it->clip.Contains(screenPoint)) continue;
        const Camera* camera = it->canvas->eventCamera();
        if (!g->Raycast(screenPoint, camera)) continue;
        if (!CanvasGroup::GroupsBlockRaycasts(g->gameObject())) continue;
        // The index is the number of hits found before this one, so the front-most gets 0.
        hits.push_back({Handle<GameObject>(g->gameObject()), g, camera, static_cast<int>(hits.size())});
    }
    return hits;
}

// Reads mouse button 0 only.
void EventSystem::Update() {
    Process(Input::mousePosition(), Input::GetMouseButtonDown(0), Input::GetMouseButtonUp(0), Input::GetMouseButton(0),
            Input::mouseScrollDelta());
}

void EventSystem::Process(Vector2 position, bool pressedThisFrame, bool releasedThisFrame, bool held,
                          Vector2 scrollDelta) {
    // Elements made or moved since the last frame's layout are hit where they will be drawn.
    Canvas::ForceUpdateCanvases();
    // The delta needs the old position, so it is taken before the position is overwritten.
    pointer_.delta = position - pointer_.position;
    pointer_.position = position;
    std::vector<RaycastResult> hits = RaycastAll(position);
    GameObject* hit = hits.empty() ? nullptr : hits.front().gameObject.Get();
    const Camera* camera = hits.empty() ? nullptr : hits.front().eventCamera;
    pointer_.pointerCurrentRaycast = hit;
    pointer_.enterEventCamera = camera;

    // Hover is updated before the press, so an object hears that the pointer entered before it
    // hears the button go down.
    HandleEnterExit(hit);
    // Press runs before Release, so a button that goes down and up within one frame still gives a
    // down, an up and possibly a click.
    if (pressedThisFrame) Press(hit, camera);
    if (pressed_) Drag();
    // A button that went up, or one found up without the release seen (focus lost), ends the press.
    if (pressed_ && (releasedThisFrame || !held)) Release(hit);
    pointer_.scrollDelta = scrollDelta;
    if (scrollDelta.x != 0 || scrollDelta.y != 0)
        ExecuteEvents::ExecuteHierarchy<IScrollHandler>(hit, [&](IScrollHandler& h) { h.OnScroll(pointer_); });
}

// Moves the hover from the old target to newEnter; null means the pointer is over nothing.
void EventSystem::HandleEnterExit(GameObject* newEnter) {
    GameObject* old = pointer_.pointerEnter.Get();
    if (old == newEnter && newEnter) return;
    // With no new target, or with the old one destroyed, there is no common ancestor to look for,
    // so everything still in hovered gets its exit.
    if (!newEnter || !old) {
        for (auto& h : pointer_.hovered)
            if (GameObject* g = h.Get())
                ExecuteEvents::Execute<IPointerExitHandler>(g, [&](IPointerExitHandler& x) { x.OnPointerExit(pointer_); });
        pointer_.hovered.clear();
        pointer_.pointerEnter = nullptr;
        if (!newEnter) return;
    }
    // Objects both under the old and the new target stay entered.
    GameObject* common = nullptr;
    // Moving from one button to another in the same panel finds the panel: the first button exits,
    // the second enters, and the panel hears nothing. Moving from an object to its own child makes
    // the object itself the common one, so nothing exits.
    for (GameObject* g = old; g && !common; g = g->ParentObject())
        if (IsAncestorOrSelf(g, newEnter)) common = g;
    for (GameObject* g = old; g && g != common; g = g->ParentObject()) {
        ExecuteEvents::Execute<IPointerExitHandler>(g, [&](IPointerExitHandler& x) { x.OnPointerExit(pointer_); });
        std::erase_if(pointer_.hovered, [g](const Handle<GameObject>& h) { return !h || h.Get() == g; });
    }
    pointer_.pointerEnter = newEnter;
    std::vector<GameObject*> entered;
    // The chain is collected before the first handler runs, so a handler that reparents objects
    // can't change who is told. Enter events then go from the deepest object upwards.
    for (GameObject* g = newEnter; g && g != common; g = g->ParentObject()) entered.push_back(g);
    for (GameObject* g : entered) {
        ExecuteEvents::Execute<IPointerEnterHandler>(g, [&](IPointerEnterHandler& x) { x.OnPointerEnter(pointer_); });
        pointer_.hovered.emplace_back(g);
    }
}

// Starts a press: settles the selection, sends the down event and records which objects later get
// the up, click and drag events.
void EventSystem::Press(GameObject* hit, const Camera* camera) {
    pressed_ = true;
    pointer_.eligibleForClick = true;
    // Zeroed so that the Drag call later in this frame sees no movement; the jump that brought the
    // pointer here isn't part of a drag.
    pointer_.delta = {};
    pointer_.dragging = false;
    pointer_.pressPosition = pointer_.position;
    pointer_.pressEventCamera = camera;
    // Pressing anything but the selected object (or its parts) drops the selection.
    if (ExecuteEvents::GetEventHandler<ISelectHandler>(hit) != selected_.Get()) SetSelectedGameObject(nullptr);
    GameObject* pressed =
        ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(hit, [&](IPointerDownHandler& h) { h.OnPointerDown(pointer_); });
    // An object that handles clicks but not downs still becomes the press target; without this
    // Release would have nothing to click.
    if (!pressed) pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);
    double now = Time::unscaledTime();
    if (pressed && pressed == pointer_.pointerPress.Get() && now - pointer_.clickTime < 0.3)
        ++pointer_.clickCount;
    else
        pointer_.clickCount = 1;
    pointer_.clickTime = now;
    pointer_.pointerPress = pressed;
    pointer_.rawPointerPress = hit;
    // Comes after the down handlers, so the pressed selectable replaces a selection they made.
    if (GameObject* selectable = ExecuteEvents::GetEventHandler<ISelectHandler>(hit)) SetSelectedGameObject(selectable);
    // The drag target is looked up separately from the press target and may be a different object,
    // such as a scrolling list around a button.
    GameObject* drag = ExecuteEvents::GetEventHandler<IDragHandler>(hit);
    pointer_.pointerDrag = drag;
    if (drag)
        ExecuteEvents::Execute<IInitializePotentialDragHandler>(
            drag, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(pointer_); });
}

// Called each frame while pressed. It sends nothing while the pointer rests, and OnBeginDrag once,
// before the first OnDrag.
void EventSystem::Drag() {
    GameObject* drag = pointer_.pointerDrag.Get();
    if (!drag) return;
    bool moving = pointer_.delta.x != 0 || pointer_.delta.y != 0;
    if (!moving) return;
    if (!pointer_.dragging) {
        float moved = (pointer_.position - pointer_.pressPosition).Magnitude();
        // Measured from the press position, not per frame. With a threshold of 10, a pointer
        // pressed at (100, 100) starts the drag at (106, 108), exactly 10 away, but not at (106,
        // 107).
        if (pointer_.useDragThreshold && moved < static_cast<float>(pixelDragThreshold_)) return;
        ExecuteEvents::Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(pointer_); });
        pointer_.dragging = true;
    }
    // A drag taken by another object than the press (a list under a button) cancels the click.
    if (GameObject* press = pointer_.pointerPress.Get(); press && press != drag) {
        // The pressed object gets its up event now; clearing pointerPress afterwards keeps Release
        // from sending a second one.
        ExecuteEvents::Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(pointer_); });
        pointer_.eligibleForClick = false;
        pointer_.pointerPress = nullptr;
        pointer_.rawPointerPress = nullptr;
    }
    // The handle is read again because the handlers called above may have destroyed the drag
    // target.
    if (GameObject* d = pointer_.pointerDrag.Get())
        ExecuteEvents::Execute<IDragHandler>(d, [&](IDragHandler& h) { h.OnDrag(pointer_); });
}

// Ends the press in the order up, click, end drag.
void EventSystem::Release(GameObject* hit) {
    pressed_ = false;
    GameObject* press = pointer_.pointerPress.Get();
    if (press) ExecuteEvents::Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(pointer_); });
    GameObject* clickTarget = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);
    // A click needs the release to resolve to the same object as the press. Pressing one button
    // and letting go over another sends the first its up event and neither a click.
    if (press && press == clickTarget && pointer_.eligibleForClick)
        ExecuteEvents::Execute<IPointerClickHandler>(press, [&](IPointerClickHandler& h) { h.OnPointerClick(pointer_); });
    // A press that never passed the threshold had no OnBeginDrag, so it gets no OnEndDrag.
    if (GameObject* drag = pointer_.pointerDrag.Get(); drag && pointer_.dragging)
        ExecuteEvents::Execute<IEndDragHandler>(drag, [&](IEndDragHandler& h) { h.OnEndDrag(pointer_); });
    // Cleared only after all handlers have run, since they are handed pointer_ and may read these
    // fields.
    pointer_.pointerPress = nullptr;
    pointer_.rawPointerPress = nullptr;
    pointer_.pointerDrag = nullptr;
    pointer_.dragging = false;
    pointer_.eligibleForClick = false;
}

void EventSystem::VisitFields(FieldVisitor& v) {
    v.Field("pixelDragThreshold", pixelDragThreshold_);
    // Loading bypasses SetPixelDragThreshold, so its lower limit of 0 is applied again here.
    if (pixelDragThreshold_ < 0) pixelDragThreshold_ = 0;
}

}  // namespace engine
