#pragma once
// Turns the frame's recorded GUI commands and 2D quads into ImGui draw-list shapes.

#include <vector>

#include "engine/render/draw_2d.h"
#include "engine/render/gui.h"

struct ImDrawList;
struct ImFont;

namespace engine {

class GlTextureCache;

class GuiDrawer {
public:
    // 'textures' outlives the drawer.
    GuiDrawer(ImFont* font, float fontSize, GlTextureCache& textures)
        : font_(font), fontSize_(fontSize), textures_(textures) {}

    // 'commands' back to front.
    void Draw(ImDrawList& list, const std::vector<GuiCommand>& commands);
    // 'quads' back to front, on a screen 'screenHeight' pixels high (quads count y up).
    void DrawQuads(ImDrawList& list, const std::vector<Quad2D>& quads, float screenHeight);

private:
    ImFont* font_;
    float fontSize_;
    GlTextureCache& textures_;
};

}  // namespace engine
