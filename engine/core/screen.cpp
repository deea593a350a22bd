/*
 * Holds the size in two integers; a side that is not positive keeps its old value, so SetSize(0,
 * 600) changes only the height.
 */
#include "engine/core/screen.h"

namespace engine::Screen {
namespace {
int gWidth = 1280;
int gHeight = 720;
}  // namespace

int width() { return gWidth; }
int height() { return gHeight; }

void SetSize(int w, int h) {
    if (w > 0) gWidth = w;
    if (h > 0) gHeight = h;
}

}  // namespace engine::Screen
