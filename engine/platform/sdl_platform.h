#pragma once
// An SDL2 window with an OpenGL 3.3 core context and Dear ImGui, either on the desktop or on SDL's
// offscreen driver (Mesa's software GL through EGL), which needs no display.

#include <memory>
#include <string>

#include "engine/platform/platform.h"

struct SDL_Window;

namespace engine {

class GlTextureCache;
class GuiDrawer;
class SceneDrawer;
class ImageEffectDrawer;

class SdlPlatform final : public Platform {
public:
    // Null with 'reason' filled when the window or its GL context cannot be made.
    static std::unique_ptr<SdlPlatform> Create(const PlatformOptions& options, bool offscreen, std::string* reason);
    ~SdlPlatform() override;
    SdlPlatform(const SdlPlatform&) = delete;
    SdlPlatform& operator=(const SdlPlatform&) = delete;

    bool IsHeadless() const override { return offscreen_; }
    bool CanDraw() const override { return true; }
    int Width() const override { return width_; }
    int Height() const override { return height_; }

    bool PollEvents() override;
    void BeginFrame(bool draw, Color clear) override;
    void EndFrame() override;
    bool SaveScreenshot(const std::string& path) override;

private:
    explicit SdlPlatform(bool offscreen);
    bool Init(const PlatformOptions& options, std::string* reason);
    void HandleWindowEvent(int event);
    void PresentPending();
    void FollowTextInputRequest();

    bool offscreen_;
    bool videoStarted_ = false;
    SDL_Window* window_ = nullptr;
    void* glContext_ = nullptr;
    bool imguiStarted_ = false;
    std::unique_ptr<GlTextureCache> textures_;  // shared by both drawers
    std::unique_ptr<GuiDrawer> guiDrawer_;
    std::unique_ptr<SceneDrawer> sceneDrawer_;
    std::unique_ptr<ImageEffectDrawer> imageEffects_;
    int width_ = 0;
    int height_ = 0;
    bool quit_ = false;
    bool minimised_ = false;
    bool frameOpen_ = false;
    bool drawing_ = false;
    bool typing_ = false;  // SDL's text input is on
    bool presentPending_ = false;  // drawn by EndFrame, not yet swapped: what SaveScreenshot reads
};

}  // namespace engine
