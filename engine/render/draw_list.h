#pragma once
// What a drawn frame shows, worked out by the render pass and drawn by the platform: each camera's
// view and clearing, its items sorted for drawing, and the screen-space flares it sees. Kept from
// frame to frame so its storage is reused.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/matrix4x4.h"
#include "engine/core/vector.h"
#include "engine/render/camera_clear_flags.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace engine {

struct DynamicVertex {
    Vector3 position;  // world space
    Vector2 uv;
    Color color;
};

struct DrawItem {
    // A mesh drawn with 'model'; or, when null, the frame's dynamic triangles
    // [firstIndex, firstIndex + indexCount) in world space.
    std::shared_ptr<const Mesh> mesh;
    std::shared_ptr<const Material> material;
    Matrix4x4 model;
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
    int queue = 2000;
    int sortingOrder = 0;
    float viewDepth = 0;  // of the bounds' centre, for back-to-front order
};

// A sprite over the scene at a screen point (pixels, bottom left origin), added onto what is there.
struct FlareSprite {
    Vector2 position;
    float size = 0;  // pixels across
    Color color;
};

struct CameraDraw {
    Matrix4x4 view;
    Matrix4x4 projection;
    Vector3 position;
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    Color clearColor;
    float viewport[4] = {0, 0, 1, 1};  // x, y, width, height as parts of the screen, from the bottom left
    std::size_t firstItem = 0, itemCount = 0;
    std::size_t firstFlare = 0, flareCount = 0;
};

struct DrawList {
    std::vector<CameraDraw> cameras;
    std::vector<DrawItem> items;
    std::vector<DynamicVertex> dynamicVertices;
    std::vector<std::uint32_t> dynamicIndices;
    std::vector<FlareSprite> flares;
    Vector3 lightDirection{0, -1, 0};  // the way the light travels
    Color lightColor = Color::White();
    Color ambient;
    bool drawn = false;   // filled for drawing
    long frameCount = 0;  // the frame it was filled in

    // Empties it and keeps the storage.
    void Clear() {
        cameras.clear();
        items.clear();
        dynamicVertices.clear();
        dynamicIndices.clear();
        flares.clear();
        drawn = false;
    }
};

}  // namespace engine
