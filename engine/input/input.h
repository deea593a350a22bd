#pragma once
// What the player does this frame: keys, the pointer (the mouse stands in for touches) and tilt.
// The platform or the input timeline feeds it; game code only reads it.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/vector.h"
#include "engine/input/key_code.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position;       // screen pixels, origin at the bottom left
    Vector2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
};

class Input {
public:
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);   // went down this frame
    static bool GetKeyUp(KeyCode key);     // went up this frame
    static bool anyKey();

    // Button 0 is the left mouse button or the first touch.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vector2 mousePosition();       // screen pixels, origin at the bottom left
    static Vector2 mouseDelta();          // pixels moved since the frame began

    // The mouse wheel this frame, in notches: y up is away from the player, x to the right.
    static Vector2 mouseScrollDelta();

    // Text typed this frame (UTF-8), as the keyboard layout and input method give it; no control
    // characters (Backspace and Return are keys).
    static const std::string& inputString();
    // A focused text field asks for typing each frame, so the platform turns its text input on only
    // while one is focused. The request holds until the next frame's BeginFrame.
    static void RequestTextInput();
    static bool textInputRequested();

    static int touchCount();
    static Touch GetTouch(int index);

    // Keyboard axes: "Horizontal" (Left or A, Right or D) and "Vertical" (Down or S, Up or W).
    // GetAxis eases towards the keys' direction and back to 0 at 3 per second, and jumps to 0
    // first when the direction reverses; GetAxisRaw is -1, 0 or 1. Unknown names read 0 and are
    // logged once.
    static float GetAxis(std::string_view axisName);
    static float GetAxisRaw(std::string_view axisName);

    // Device tilt as gravity in g, x to the right, y up, z out of the screen; (0, 0, -1) lies flat.
    // Set by the timeline; on a keyboard Q and E tip it left and right (x eases to -/+0.5 g).
    static Vector3 acceleration();

    // Feeding, by the platform and the timeline. BeginFrame clears the went-down and went-up marks.
    static void BeginFrame();
    static void SetKey(KeyCode key, bool down);
    static void SetMouseButton(int button, bool down);
    static void SetMousePosition(Vector2 position);
    static void SetAcceleration(Vector3 tilt);
    static void AddMouseScroll(Vector2 notches);
    static void AddInputString(std::string_view typed);
    static void Reset();  // everything up, pointer at 0, device flat, nothing typed or asked for
};

}  // namespace engine
