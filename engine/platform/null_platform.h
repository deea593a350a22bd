#pragma once
// No window and no GL: frames are counted, the GUI is recorded, input comes from the timeline.

#include "engine/platform/platform.h"

namespace engine {

class NullPlatform final : public Platform {
public:
    NullPlatform(int width, int height) : width_(width), height_(height) {}

    bool IsHeadless() const override { return true; }
    bool CanDraw() const override { return false; }
    int Width() const override { return width_; }
    int Height() const override { return height_; }

    bool PollEvents() override;
    void BeginFrame(bool draw, Color clear) override;
    void EndFrame() override {}
    bool SaveScreenshot(const std::string& path) override;

private:
    int width_;
    int height_;
};

}  // namespace engine
