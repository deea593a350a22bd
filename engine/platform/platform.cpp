/*
 * Chooses the platform by trying the richest one first: a window, then an offscreen context if
 * pixels are needed, then the null platform, which cannot fail. Each step that fails adds a line
 * to the caller's note.
 */
#include "engine/platform/platform.h"

#include <cstdlib>

#include "engine/core/log.h"
#include "engine/platform/null_platform.h"
#include "engine/platform/sdl_platform.h"

namespace engine {
namespace {
bool HasDisplay() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) {
        const char* value = std::getenv(name);
        // A variable that is set but empty counts as no display.
        if (value && *value) return true;
    }
    return false;
}

// The caller shows the note; it is not logged twice here.
void AddNote(std::string* note, const std::string& line) {
    if (!note) return;
    if (!note->empty()) *note += '\n';
    *note += line;
}
}  // namespace

std::unique_ptr<Platform> CreatePlatform(const PlatformOptions& options, std::string* note) {
    if (note) note->clear();
    if (!options.headless) {
        // Stands as the reason when no window is even tried; otherwise Create is given the string
        // to explain its own failure.
        std::string reason = "there is no display (DISPLAY and WAYLAND_DISPLAY are not set)";
        if (HasDisplay()) {
            if (auto windowed = SdlPlatform::Create(options, false, &reason)) return windowed;
        }
        AddNote(note, "Running headless: " + reason + ".");
    }
    // Also reached by a windowed request that fell through, so it can still end with an offscreen
    // context.
    if (options.needsPixels) {
        std::string reason;
        if (auto offscreen = SdlPlatform::Create(options, true, &reason)) return offscreen;
        Log::Error("no offscreen OpenGL context (" + reason + "); frames cannot be photographed");
        AddNote(note, "No offscreen OpenGL context: " + reason + "; screenshots will fail.");
    }
    return CreateNullPlatform(options.width, options.height);
}

std::unique_ptr<Platform> CreateNullPlatform(int width, int height) {
    return std::make_unique<NullPlatform>(width, height);
}

}  // namespace engine
