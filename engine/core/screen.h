#pragma once
// The size of the screen the game draws on, in pixels. The platform sets it when it starts and at
// every frame; before that it reads as the default window size.

namespace engine {

namespace Screen {
int width();
int height();
void SetSize(int width, int height);
}  // namespace Screen

}  // namespace engine
