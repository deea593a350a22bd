#pragma once
// Draws its ParticleSystem's particles as quads facing the camera, with its first material
// (a soft round dot, alpha blended, when it has none).

#include "engine/render/renderer.h"

namespace engine {

class ParticleSystemRenderer : public Renderer {
    ENGINE_COMPONENT(ParticleSystemRenderer)
public:
    bool ComputeWorldBounds(Bounds& out) const override;
    void SubmitDraws(DrawList& list, const Camera& camera) const override;
};

}  // namespace engine
