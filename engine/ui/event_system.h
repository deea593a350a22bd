#pragma once
// Turns the pointer (the mouse, which stands in for the first touch) into UI events each frame:
// enter and exit as it moves over graphics, down, up and click (down and up on the same object),
// begin drag, drag and end drag once it moves past the drag threshold while pressed, scroll when the
// wheel turns. The object
// under the pointer is the front-most graphic that catches rays (raycastTarget, its canvas groups
// block rays) across all canvases, and each event goes to the first object from it upwards that
// handles it. One event system per scene; without one no pointer events are sent.

#include <vector>

#include "engine/core/component.h"
#include "engine/ui/pointer_event_data.h"

namespace engine {

class Graphic;

struct RaycastResult {
    Handle<GameObject> gameObject;
    Graphic* graphic = nullptr;  // valid during the call that returned it
    const Camera* eventCamera = nullptr;
    int index = 0;  // 0 is the front-most
};

class EventSystem : public Component {
    ENGINE_COMPONENT(EventSystem)
public:
    // The enabled event system, or null.
    static EventSystem* current();
    // For a UI object brought into a scene that may have no event system (a dialog's copy): one
    // is added on 'owner', and goes with it, when none is enabled.
    static void EnsureOn(GameObject* owner);

    int pixelDragThreshold() const { return pixelDragThreshold_; }
    void SetPixelDragThreshold(int pixels) { pixelDragThreshold_ = pixels < 0 ? 0 : pixels; }

    GameObject* currentSelectedGameObject() const { return selected_.Get(); }
    void SetSelectedGameObject(GameObject* go);

    // Every graphic under the screen point that catches rays, front-most first.
    static std::vector<RaycastResult> RaycastAll(Vector2 screenPoint);
    // Whether the pointer is over a UI object.
    bool IsPointerOverGameObject() const { return static_cast<bool>(pointer_.pointerEnter); }
    const PointerEventData& pointer() const { return pointer_; }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void VisitFields(FieldVisitor& v) override;

    // One frame of pointer handling with this state of the pointer and wheel; Update feeds it from Input.
    void Process(Vector2 position, bool pressedThisFrame, bool releasedThisFrame, bool held,
                 Vector2 scrollDelta = {});

private:
    void HandleEnterExit(GameObject* newEnter);
    void Press(GameObject* hit, const Camera* camera);
    void Drag();
    void Release(GameObject* hit);

    int pixelDragThreshold_ = 10;
    PointerEventData pointer_;
    bool pressed_ = false;
    Handle<GameObject> selected_;
};

}  // namespace engine
