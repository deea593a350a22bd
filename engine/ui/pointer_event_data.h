#pragma once
// The state of the pointer as the event system sees it, handed to every pointer handler.

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/vector.h"

namespace engine {

class Camera;

struct PointerEventData {
    Vector2 position;       // screen pixels, origin at the bottom left
    Vector2 delta;          // since the last frame
    Vector2 pressPosition;  // where the press began
    Vector2 scrollDelta;
    bool dragging = false;
    bool eligibleForClick = false;
    bool useDragThreshold = true;
    int clickCount = 0;
    double clickTime = 0;  // unscaled seconds of the last press

    Handle<GameObject> pointerEnter;     // the object under the pointer that took the enter
    Handle<GameObject> pointerPress;     // the object that took the press (or would take the click)
    Handle<GameObject> rawPointerPress;  // the object hit at the press
    Handle<GameObject> pointerDrag;      // the object that takes the drag
    Handle<GameObject> pointerCurrentRaycast;  // the object hit now
    std::vector<Handle<GameObject>> hovered;   // every object the pointer is inside, innermost first
    // The camera of the canvas hit at the press and now (null for overlay canvases).
    const Camera* pressEventCamera = nullptr;
    const Camera* enterEventCamera = nullptr;
};

}  // namespace engine
