#pragma once
// Turns the frame's recorded GUI commands into ImGui draw-list shapes, uploading each texture's
// pixels to GL the first time it is drawn. Lives as long as the GL context.

#include <memory>
#include <vector>

#include "engine/render/draw_2d.h"
#include "engine/render/gui.h"

struct ImDrawList;
struct ImFont;

namespace engine {

class GuiDrawer {
public:
    GuiDrawer(ImFont* font, float fontSize) : font_(font), fontSize_(fontSize) {}
    ~GuiDrawer();
    GuiDrawer(const GuiDrawer&) = delete;
    GuiDrawer& operator=(const GuiDrawer&) = delete;

    // 'commands' back to front.
    void Draw(ImDrawList& list, const std::vector<GuiCommand>& commands);
    // 'quads' back to front, on a screen 'screenHeight' pixels high (quads count y up).
    void DrawQuads(ImDrawList& list, const std::vector<Quad2D>& quads, float screenHeight);

private:
    unsigned GlTexture(const std::shared_ptr<const Texture>& texture);
    void ForgetDeadTextures();

    struct Uploaded {
        std::weak_ptr<const Texture> texture;
        unsigned glId = 0;
    };
    std::vector<Uploaded> uploaded_;
    ImFont* font_;
    float fontSize_;
};

}  // namespace engine
