#pragma once
// Feeds the enabled UI items from engine/input once a frame, after Update: every touch (the mouse
// stands in for one) presses, drags and releases the front-most item under it, and the mouse
// hovers. Pointers stay tracked from press to release, so drags (scroll bars, scrollable areas,
// the joystick) read them here.

#include <vector>

#include "engine/core/object.h"
#include "engine/core/vector.h"

namespace engine {

class Camera;
class UIItem;

struct UIPointer {
    int id = 0;
    Vector2 position;       // screen pixels, bottom left origin
    Vector2 pressPosition;  // where it went down
    Handle<UIItem> item;    // pressed at the start; stays set after the press ends
    bool captured = false;  // a drag took it over: it presses and clicks nothing more
};

class UIPointerDispatcher {
public:
    // One frame of pointer work; the engine loop runs it, tests may call it.
    static void Update();
    // The front-most enabled item under a screen point, or null.
    static UIItem* ItemAt(Vector2 screen);
    // The front-most enabled camera whose culling mask holds 'layer'.
    static Camera* CameraForLayer(int layer);

    // Pointers held down; a released one is gone once its release is dispatched.
    static const std::vector<UIPointer>& pointers();
    static const UIPointer* FindPointer(int id);
    // Cancels the press of the pointer's item and keeps it for the caller's drag.
    static void Capture(int id);

    static void Register(UIItem* item);
    static void Unregister(UIItem* item);
    static void Reset();
};

}  // namespace engine
