#pragma once
// Draws a frame's DrawList with OpenGL 3.3: each camera's clear, its items (meshes uploaded once
// and again only when they change; particles streamed each frame) and its flares. Lives as long as
// the GL context.

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/draw_list.h"

namespace engine {

class GlTextureCache;

class SceneDrawer {
public:
    // Null, with the reason logged, when the shaders do not build. 'textures' outlives the drawer.
    static std::unique_ptr<SceneDrawer> Create(GlTextureCache& textures);
    ~SceneDrawer();
    SceneDrawer(const SceneDrawer&) = delete;
    SceneDrawer& operator=(const SceneDrawer&) = delete;

    // Onto the current framebuffer of 'width' x 'height' pixels; leaves the GL state as ImGui expects.
    void Draw(const DrawList& frame, int width, int height);

private:
    explicit SceneDrawer(GlTextureCache& textures) : textures_(textures) {}
    struct GpuMesh {
        std::weak_ptr<const Mesh> mesh;
        std::uint64_t version = 0;
        unsigned vao = 0, vbo = 0, ibo = 0;
        int indexCount = 0;
        bool valid = false;
    };
    bool Init();
    const GpuMesh* Upload(const std::shared_ptr<const Mesh>& mesh);
    // The white texture for none or a broken one.
    unsigned GlTexture(const std::shared_ptr<const Texture>& texture);
    void ForgetDeadMeshes();
    void DrawCamera(const DrawList& frame, const CameraDraw& camera, int width, int height);
    void DrawFlares(const DrawList& frame, const CameraDraw& camera, int width, int height);
    void UploadDynamic(const DrawList& frame);

    unsigned sceneProgram_ = 0, flareProgram_ = 0;
    unsigned whiteTexture_ = 0, sampler_ = 0;
    unsigned dynamicVao_ = 0, dynamicVbo_ = 0, dynamicIbo_ = 0;
    unsigned flareVao_ = 0, flareVbo_ = 0;
    std::unordered_map<const Mesh*, GpuMesh> meshes_;
    GlTextureCache& textures_;
    std::vector<float> scratch_;
    long framesSinceSweep_ = 0;
};

}  // namespace engine
