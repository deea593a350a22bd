#pragma once
// The frame's rendering work, run at the engine loop's Draw point whether or not pixels are made:
// every enabled camera, lowest depth first, tests every enabled renderer's world bounds against its
// frustum, culling mask and per-layer cull distance. Renderers in view get OnWillRenderObject once
// per camera, and OnBecameVisible / OnBecameInvisible when that changes. On drawn frames it also
// fills the frame's DrawList for the platform. Undrawn frames test only the renderers that have
// listeners; the others are tested when their isVisible() is asked.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class Camera;
class Renderer;
class ParticleSystem;
class LensFlare;
class VisibilityListener;
struct DrawList;

class RenderPass {
public:
    static void Run(bool draw);
    // What the last drawn frame holds (drawn false when the last frame was not drawn).
    static const DrawList& Frame();
    // Enabled renderers on active objects.
    static std::size_t RendererCount();
    // Whether the last pass left the renderer out (undrawn, nobody listening), and whether it would
    // have been seen by that pass's cameras.
    static bool SkippedInLastPass(const Renderer& r);
    static bool SeenByLastPass(const Renderer& r);

    // Kept by the renderers and particle systems themselves as they are enabled and disabled.
    static void Add(Camera* c);
    static void Remove(Camera* c);
    // Enabled cameras on active objects, lowest depth first, into 'out' (its storage reused).
    static void CamerasByDepth(std::vector<Camera*>& out);
    static void Add(Renderer* r);
    static void Remove(Renderer* r);
    static void Add(ParticleSystem* p);
    static void Remove(ParticleSystem* p);
    static void Add(LensFlare* f);
    static void Remove(LensFlare* f);
    // Steps every live particle system; run after LateUpdate.
    static void SimulateParticles(float dt);
    static void Reset();

    // Calls 'call' on every component of the renderer's object that listens, each guarded.
    static void Notify(Renderer& r, void (VisibilityListener::*call)());
};

}  // namespace engine
