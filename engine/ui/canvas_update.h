#pragma once
// The UI's part of each frame, after LateUpdate: root canvases are placed for the screen, the
// automatic layout runs, scroll rects settle, and every visible graphic's quads go to the 2D draw
// list. It runs headless too, so layout and quads can be checked without a window.

#include <vector>

#include "engine/render/draw_2d.h"

namespace engine {

class Canvas;
class Graphic;
class RectTransform;

namespace CanvasUpdate {

struct DrawnGraphic {
    Graphic* graphic = nullptr;
    Canvas* canvas = nullptr;  // the root canvas
    bool visible = true;       // false for a mask's hidden graphic (it still catches the pointer)
    bool clipped = false;
    ScreenRect clip;
};

// Graphics of every root canvas in drawing order (back to front).
std::vector<DrawnGraphic> GraphicsBackToFront();
// Sizes along x, then y, for the tree under 'root'.
void RebuildLayout(RectTransform* root);
// Places, lays out and settles every canvas; with 'emit' the quads are submitted too.
void Run(float unscaledDeltaTime, bool emit);
// The screen rectangle a rect transform covers (the bounds of its corners).
ScreenRect ScreenBounds(const RectTransform* rect, const Canvas* canvas);

}  // namespace CanvasUpdate
}  // namespace engine
