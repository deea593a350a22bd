#include "engine/platform/gui_drawer.h"

#include <cstdint>

#include <GL/glew.h>
#include <imgui.h>

namespace engine {
namespace {
ImU32 ToImColor(Color c) { return ImGui::ColorConvertFloat4ToU32(ImVec4(c.r, c.g, c.b, c.a)); }
}  // namespace

GuiDrawer::~GuiDrawer() {
    for (Uploaded& u : uploaded_) {
        glDeleteTextures(1, &u.glId);
        // A texture that outlives this context must upload again into the next one.
        if (auto texture = u.texture.lock()) texture->glId = 0;
    }
}

void GuiDrawer::Draw(ImDrawList& list, const std::vector<GuiCommand>& commands) {
    ForgetDeadTextures();
    for (const GuiCommand& c : commands) {
        ImVec2 min(c.rect.x, c.rect.y);
        ImVec2 max(c.rect.x + c.rect.width, c.rect.y + c.rect.height);
        if (c.kind == GuiCommand::Kind::Texture) {
            auto texture = c.texture.lock();
            if (!texture) continue;
            unsigned id = GlTexture(texture);
            if (id == 0) continue;
            list.AddImage(reinterpret_cast<ImTextureID>(static_cast<std::uintptr_t>(id)), min, max, ImVec2(0, 0),
                          ImVec2(1, 1), ToImColor(c.color));
        } else {
            ImVec4 clip(min.x, min.y, max.x, max.y);
            list.AddText(font_, fontSize_, min, ToImColor(c.color), c.text.data(), c.text.data() + c.text.size(),
                         c.rect.width, &clip);
        }
    }
}

void GuiDrawer::DrawQuads(ImDrawList& list, const std::vector<Quad2D>& quads, float screenHeight) {
    ForgetDeadTextures();
    auto flip = [screenHeight](Vector2 p) { return ImVec2(p.x, screenHeight - p.y); };
    for (const Quad2D& q : quads) {
        if (q.clipped) {
            if (q.clip.width() <= 0 || q.clip.height() <= 0) continue;
            list.PushClipRect(ImVec2(q.clip.xMin, screenHeight - q.clip.yMax), ImVec2(q.clip.xMax, screenHeight - q.clip.yMin),
                              true);
        }
        ImU32 color = ToImColor(q.color);
        unsigned id = q.texture ? GlTexture(q.texture) : 0;
        if (id != 0) {
            auto uv = [](Vector2 t) { return ImVec2(t.x, 1 - t.y); };  // pictures are stored top row first
            list.AddImageQuad(reinterpret_cast<ImTextureID>(static_cast<std::uintptr_t>(id)), flip(q.corners[0]),
                              flip(q.corners[1]), flip(q.corners[2]), flip(q.corners[3]), uv(q.uvs[0]), uv(q.uvs[1]),
                              uv(q.uvs[2]), uv(q.uvs[3]), color);
        } else if (!q.texture) {
            list.AddQuadFilled(flip(q.corners[0]), flip(q.corners[1]), flip(q.corners[2]), flip(q.corners[3]), color);
        }
        if (q.clipped) list.PopClipRect();
    }
}

unsigned GuiDrawer::GlTexture(const std::shared_ptr<const Texture>& texture) {
    if (texture->glId != 0) return texture->glId;
    if (texture->width <= 0 || texture->height <= 0 ||
        texture->rgba.size() != static_cast<std::size_t>(texture->width) * static_cast<std::size_t>(texture->height) * 4)
        return 0;
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture->width, texture->height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 texture->rgba.data());
    glBindTexture(GL_TEXTURE_2D, 0);
    texture->glId = id;
    uploaded_.push_back({texture, id});
    return id;
}

void GuiDrawer::ForgetDeadTextures() {
    std::erase_if(uploaded_, [](Uploaded& u) {
        if (!u.texture.expired()) return false;
        glDeleteTextures(1, &u.glId);
        return true;
    });
}

}  // namespace engine
