#pragma once
// Triangle meshes: the built-in primitives, meshes read from assets/meshes/NAME.obj, and meshes
// that components fill in code (sprites, text). Held by shared_ptr; a renderer draws whatever the
// arrays hold at draw time.
//
// Winding: a triangle's front is the side from which its corners run clockwise (left-handed world).

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/bounds.h"
#include "engine/core/vector.h"

namespace engine {

struct Mesh {
    std::string name;
    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;  // per vertex; empty is allowed (the lit shader needs none)
    std::vector<Vector2> uv;       // per vertex or empty
    std::vector<Color> colors;     // per vertex or empty (white)
    std::vector<int> triangles;    // three vertex indices per triangle
    Bounds bounds;                 // local; kept by RecalculateBounds

    // After editing the arrays call MarkChanged (RecalculateBounds and RecalculateNormals do), so the
    // GPU copy is refreshed at the next draw.
    void MarkChanged();
    std::uint64_t version() const { return version_; }

    void RecalculateBounds();
    // Area-weighted normals of the triangles around each vertex.
    void RecalculateNormals();
    void Clear();
    // False with a logged reason naming the mesh when an index is out of range, the index count is
    // not a multiple of 3 or a per-vertex array has the wrong length.
    bool IsValid() const;

    // Fresh meshes the caller may edit. Sizes follow the usual engine: a unit cube, a 10 x 10 plane
    // on xz facing up, a unit quad on xy facing -z, a sphere of diameter 1, a cylinder and capsule of
    // height 2 and diameter 1 along y.
    static std::shared_ptr<Mesh> Cube();
    static std::shared_ptr<Mesh> Plane();
    static std::shared_ptr<Mesh> Quad();
    static std::shared_ptr<Mesh> Sphere();
    static std::shared_ptr<Mesh> Cylinder();
    static std::shared_ptr<Mesh> Capsule();

private:
    static std::uint64_t NextVersion();
    std::uint64_t version_ = NextVersion();
};

namespace Meshes {
// A shared mesh by name: a primitive ("Cube", "Plane", "Quad", "Sphere", "Cylinder", "Capsule") or
// assets/meshes/NAME.obj. Null with a logged error naming the file and line when missing or broken.
std::shared_ptr<Mesh> Load(const std::string& name);
// An OBJ text (v, vt, vn, f with polygons and negative indices); its right-handed coordinates are
// mirrored on x into the left-handed world. Null with 'error' set on a bad line.
std::shared_ptr<Mesh> ParseObj(const std::string& text, const std::string& name, std::string* error);
// True when 'm' is the cached mesh of its name (scene files refer to it by name).
bool IsLoaded(const Mesh* m);
void ClearCache();
}  // namespace Meshes

}  // namespace engine
