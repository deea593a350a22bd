/*
 * Draws recorded GUI commands and 2D quads by appending images, text and filled shapes to an ImGui
 * draw list. Draw takes rectangles whose y grows downwards, as ImGui's does, while DrawQuads flips
 * its y-up input first. Both keep the order of their input, so later entries cover earlier ones,
 * and both get GL texture ids from the shared cache, where id 0 means there is nothing to sample.
 */
#include "engine/platform/gui_drawer.h"

#include <cfloat>
#include <cstdint>

#include <imgui.h>

#include "engine/platform/gl_texture_cache.h"

namespace engine {
namespace {
ImU32 ToImColor(Color c) { return ImGui::ColorConvertFloat4ToU32(ImVec4(c.r, c.g, c.b, c.a)); }
}  // namespace

void GuiDrawer::Draw(ImDrawList& list, const std::vector<GuiCommand>& commands) {
    for (const GuiCommand& c : commands) {
        ImVec2 min(c.rect.x, c.rect.y);
        ImVec2 max(c.rect.x + c.rect.width, c.rect.y + c.rect.height);
        if (c.kind == GuiCommand::Kind::Texture) {
            auto texture = c.texture.lock();
            // The command holds its texture weakly, so a texture released since the recording is
            // skipped.
            if (!texture) continue;
            unsigned id = textures_.Get(texture);
            if (id == 0) continue;
            list.AddImage(reinterpret_cast<ImTextureID>(static_cast<std::uintptr_t>(id)), min, max, ImVec2(0, 0),
                          ImVec2(1, 1), ToImColor(c.color));
        } else {
            // The clip is the command's own rectangle, so text that wraps to more lines than fit
            // is cut at its edge.
            ImVec4 clip(min.x, min.y, max.x, max.y);
            ImVec2 at = min;
            // Centring has to measure the text, which needs a font; without one the text starts at
            // the top left corner.
            if (c.centered && font_) {
                ImVec2 size = font_->CalcTextSizeA(fontSize_, FLT_MAX, c.rect.width, c.text.data(),
                                                   c.text.data() + c.text.size());
                // Half the spare room goes on either side: text 80 wide in a rectangle 200 wide
                // starts 60 in. Text taller than the rectangle gets a negative offset and is cut
                // at top and bottom alike.
                at = ImVec2(min.x + (c.rect.width - size.x) * 0.5f, min.y + (c.rect.height - size.y) * 0.5f);
            }
            list.AddText(font_, fontSize_, at, ToImColor(c.color), c.text.data(), c.text.data() + c.text.size(),
                         c.rect.width, &clip);
        }
    }
}

void GuiDrawer::DrawQuads(ImDrawList& list, const std::vector<Quad2D>& quads, float screenHeight) {
    auto flip = [screenHeight](Vector2 p) { return ImVec2(p.x, screenHeight - p.y); };
    for (const Quad2D& q : quads) {
        if (q.clipped) {
            // Leaves before the push, so the pop at the end of the loop stays paired with it.
            if (q.clip.width() <= 0 || q.clip.height() <= 0) continue;
            // Flipping swaps the vertical edges: on a screen 720 high, a clip from y 100 to 300
            // becomes 420 to 620, with yMax giving the top. The last argument intersects it with
            // the clip already in force.
            list.PushClipRect(ImVec2(q.clip.xMin, screenHeight - q.clip.yMax), ImVec2(q.clip.xMax, screenHeight - q.clip.yMin),
                              true);
        }
        ImU32 color = ToImColor(q.color);
        unsigned id = textures_.Get(q.texture);
        if (id != 0) {
            auto uv = [](Vector2 t) { return ImVec2(t.x, 1 - t.y); };  // pictures are stored top row first
            list.AddImageQuad(reinterpret_cast<ImTextureID>(static_cast<std::uintptr_t>(id)), flip(q.corners[0]),
                              flip(q.corners[1]), flip(q.corners[2]), flip(q.corners[3]), uv(q.uvs[0]), uv(q.uvs[1]),
                              uv(q.uvs[2]), uv(q.uvs[3]), color);
        } else if (!q.texture) {
            // Reached only by quads without a texture. A quad whose texture has no GL id draws
            // nothing, rather than a plain block of colour.
            list.AddQuadFilled(flip(q.corners[0]), flip(q.corners[1]), flip(q.corners[2]), flip(q.corners[3]), color);
        }
        if (q.clipped) list.PopClipRect();
    }
}

}  // namespace engine
