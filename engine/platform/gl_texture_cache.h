#pragma once
// The GL copies of the pictures both drawers show, made on first use and kept in Texture::glId, so
// a texture drawn by the scene and by the GUI is uploaded once. Lives as long as the GL context.

#include <memory>
#include <vector>

#include "engine/render/texture.h"

namespace engine {

class GlTextureCache {
public:
    GlTextureCache() = default;
    ~GlTextureCache();
    GlTextureCache(const GlTextureCache&) = delete;
    GlTextureCache& operator=(const GlTextureCache&) = delete;

    // The GL name of the texture, uploaded now if needed; 0 when its pixels do not match its size.
    unsigned Get(const std::shared_ptr<const Texture>& texture);
    // Frees the GL copies of textures nobody holds any more.
    void ForgetDead();

private:
    struct Uploaded {
        std::weak_ptr<const Texture> texture;
        unsigned glId = 0;
    };
    std::vector<Uploaded> uploaded_;
};

}  // namespace engine
