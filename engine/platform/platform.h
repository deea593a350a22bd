#pragma once
// The window the game runs in, or none. Windowed: an SDL2 window with an OpenGL 3.3 core context
// and Dear ImGui. Offscreen: the same on SDL2's offscreen driver, so a headless run can photograph a
// frame. Null: nothing is drawn and nothing is read but the input timeline.

#include <functional>
#include <memory>
#include <string>

#include "engine/core/vector.h"

namespace engine {

struct PlatformOptions {
    std::string title = "Police Chase";
    int width = 1280;
    int height = 720;
    bool headless = false;
    // Headless runs that must photograph a frame need a real (offscreen) GL context.
    bool needsPixels = false;
};

class Platform {
public:
    virtual ~Platform() = default;

    virtual bool IsHeadless() const = 0;
    virtual bool CanDraw() const = 0;  // has a GL context
    virtual int Width() const = 0;
    virtual int Height() const = 0;

    // Starts the input frame (Input::BeginFrame) and reads the window's events into Input; false once
    // the player closed the window. A timeline is applied after it.
    virtual bool PollEvents() = 0;
    // Starts a frame's drawing: starts the GUI record (Gui::BeginFrame), clears to the colour and
    // opens the ImGui frame. With draw false nothing is drawn (the GUI calls are still recorded).
    virtual void BeginFrame(bool draw, Color clear) = 0;
    // Draws the GUI. The frame is presented at the next PollEvents or BeginFrame, so that
    // SaveScreenshot can still read it.
    virtual void EndFrame() = 0;
    // Writes the frame EndFrame just drew as PNG. False with a logged reason (no GL, the frame was not
    // drawn, or the file cannot be written).
    virtual bool SaveScreenshot(const std::string& path) = 0;

    // Focus and pause changes of the window (minimised = paused).
    std::function<void(bool)> onFocus;
    std::function<void(bool)> onPause;
};

// Picks windowed, offscreen or null. Without a display a windowed request falls back to headless
// and 'note' says so.
std::unique_ptr<Platform> CreatePlatform(const PlatformOptions& options, std::string* note);
std::unique_ptr<Platform> CreateNullPlatform(int width = 1280, int height = 720);

}  // namespace engine
