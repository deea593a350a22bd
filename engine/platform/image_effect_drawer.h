#pragma once
// Draws the frame's image chain with OpenGL: the rendered frame (colour and depth) is copied into
// offscreen textures, each step draws it through its shader's passes into the other texture, and
// the last pass lands back in the frame. Lives as long as the GL context.

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/image_effect.h"

namespace engine {

class ImageEffectDrawer {
public:
    // Null, with the reason logged, when the effect shaders do not build.
    static std::unique_ptr<ImageEffectDrawer> Create();
    ~ImageEffectDrawer();
    ImageEffectDrawer(const ImageEffectDrawer&) = delete;
    ImageEffectDrawer& operator=(const ImageEffectDrawer&) = delete;

    // Over the current framebuffer of 'width' x 'height' pixels; leaves the GL state as ImGui expects.
    void Apply(const std::vector<ImageStep>& steps, int width, int height);

private:
    ImageEffectDrawer() = default;
    bool Init();
    void Resize(int width, int height);
    unsigned ProgramFor(const Material* material, int pass) const;
    void SetUniforms(unsigned program, const Material* material, int width, int height) const;

    unsigned copyProgram_ = 0;
    std::unordered_map<std::string, std::vector<unsigned>> programs_;  // by shader name, one per pass
    unsigned vao_ = 0, fbo_ = 0, depthFbo_ = 0;
    unsigned color_[2] = {0, 0};
    unsigned depth_ = 0;
    int width_ = 0, height_ = 0;
};

}  // namespace engine
