/*
 * Keeps the input and GUI recorders running frame by frame with nothing to draw on: polling never
 * asks to quit, and BeginFrame ignores its draw flag and colour.
 */
#include "engine/platform/null_platform.h"

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/render/gui.h"

namespace engine {

bool NullPlatform::PollEvents() {
    Input::BeginFrame();
    return true;
}

void NullPlatform::BeginFrame(bool, Color) {
    Gui::BeginFrame(static_cast<float>(width_), static_cast<float>(height_));
}

bool NullPlatform::SaveScreenshot(const std::string& path) {
    Log::Error("screenshot " + path + " not written: this headless run has no GL context (ask for pixels)");
    return false;
}

}  // namespace engine
