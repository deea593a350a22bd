/*
 * Uploads textures on first request and hands back the same GL name afterwards, refreshing the
 * pixels when the revision moves on. The name lives in the texture itself, while uploaded_ records
 * each one so it can be freed later. Every method that touches GL, the destructor included, needs
 * the owning context current.
 */
#include "engine/platform/gl_texture_cache.h"

#include <GL/glew.h>

namespace engine {

GlTextureCache::~GlTextureCache() {
    for (Uploaded& u : uploaded_) {
        glDeleteTextures(1, &u.glId);
        // A texture that outlives this context must upload again into the next one.
        if (auto texture = u.texture.lock()) texture->glId = 0;
    }
}

unsigned GlTextureCache::Get(const std::shared_ptr<const Texture>& texture) {
    if (!texture) return 0;
    // Four bytes per pixel: a 2x2 texture needs 16. Widening before multiplying avoids int
    // overflow.
    bool pixelsFit = texture->width > 0 && texture->height > 0 &&
                     texture->rgba.size() ==
                         static_cast<std::size_t>(texture->width) * static_cast<std::size_t>(texture->height) * 4;
    if (texture->glId != 0) {
        // An update rewrites the existing storage, so the GL name stays the same. If the new
        // pixels don't fit, the older copy is still returned.
        if (texture->uploadedRevision != texture->revision && pixelsFit) {
            glBindTexture(GL_TEXTURE_2D, texture->glId);
            glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, texture->width, texture->height, GL_RGBA, GL_UNSIGNED_BYTE,
                            texture->rgba.data());
            glBindTexture(GL_TEXTURE_2D, 0);
            texture->uploadedRevision = texture->revision;
        }
        return texture->glId;
    }
    if (!pixelsFit) return 0;
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    // The scene pass tiles through its own sampler; the GUI's quads clamp.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture->width, texture->height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 texture->rgba.data());
    glBindTexture(GL_TEXTURE_2D, 0);
    texture->glId = id;
    texture->uploadedRevision = texture->revision;
    // The weak reference doesn't keep the texture alive, and the id is stored beside it because
    // Texture::glId is gone once the texture dies.
    uploaded_.push_back({texture, id});
    return id;
}

void GlTextureCache::ForgetDead() {
    std::erase_if(uploaded_, [](Uploaded& u) {
        // For an expired entry there is no glId left to reset, unlike in the destructor.
        if (!u.texture.expired()) return false;
        glDeleteTextures(1, &u.glId);
        return true;
    });
}

}  // namespace engine
