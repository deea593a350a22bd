#pragma once
// Where a sprite or a text puts what it makes: its own mesh in the object's MeshFilter and its
// material on the object's MeshRenderer (both added when missing), so the renderer needs to know
// nothing of sprites.

#include <memory>

namespace engine {

class GameObject;
class Material;
class MeshRenderer;
struct Mesh;

class SpriteMeshOutput {
public:
    SpriteMeshOutput();

    Mesh& mesh() { return *mesh_; }
    const std::shared_ptr<Mesh>& sharedMesh() const { return mesh_; }
    // Hooks the mesh into the object's MeshFilter; the renderer, or null without an object.
    MeshRenderer* Attach(GameObject* object);
    // Sets the material only when it differs from the one set last, so a copy the game took with
    // Renderer::material() survives rebuilds that keep the picture.
    void SetMaterial(GameObject* object, const std::shared_ptr<Material>& material);

private:
    std::shared_ptr<Mesh> mesh_;
    std::shared_ptr<Material> lastMaterial_;
};

}  // namespace engine
