/*
 * Turns the particles of the ParticleSystem on the same object into a world-space box for culling
 * and, for each camera, into one draw item made of quads. Both methods read the system's current
 * particle list and produce nothing when there is no system or the list is empty. The quads go
 * into the DrawList's shared dynamic arrays, so the item carries only a range of indices. The
 * simulation space decides in both places whether positions must first pass through the object's
 * matrix.
 */
#include "engine/render/particle_system_renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/particle_system.h"
#include "engine/render/texture.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(ParticleSystemRenderer, "ParticleSystemRenderer", Renderer)

namespace {
// A soft round dot, white, its alpha falling off to the rim.
std::shared_ptr<Material> DefaultMaterial() {
    // Built on the first call and then shared by every renderer without a material, so a change to
    // it shows in all of them.
    static std::shared_ptr<Material> material = [] {
        constexpr int kSize = 32;
        auto dot = std::make_shared<Texture>();
        dot->name = "Default-Particle";
        dot->width = dot->height = kSize;
        dot->rgba.resize(kSize * kSize * 4);
        for (int y = 0; y < kSize; ++y) {
            for (int x = 0; x < kSize; ++x) {
                // Texel centres are mapped to -1..1: x = 0 gives -0.96875 and x = 31 gives
                // 0.96875, which keeps the dot symmetric.
                float dx = (static_cast<float>(x) + 0.5f) / kSize * 2 - 1, dy = (static_cast<float>(y) + 0.5f) / kSize * 2 - 1;
                // Corner texels lie about 1.37 from the centre, so the clamp is what keeps their
                // alpha at 0 instead of negative.
                float a = std::clamp(1 - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
                std::uint8_t* p = &dot->rgba[static_cast<std::size_t>((y * kSize + x) * 4)];
                p[0] = p[1] = p[2] = 255;
                // Squaring softens the edge: halfway out a is 0.5, which stores 63 rather than
                // 127.
                p[3] = static_cast<std::uint8_t>(a * a * 255);
            }
        }
        auto m = Material::Create("Particles/Alpha Blended");
        m->SetName("Default-Particle");
        m->SetMainTexture(dot);
        return m;
    }();
    return material;
}
}  // namespace

bool ParticleSystemRenderer::ComputeWorldBounds(Bounds& out) const {
    const auto* system = GetComponent<ParticleSystem>();
    if (!system || system->particles().empty()) return false;
    const auto& particles = system->particles();
    // Starting from a real particle matters: a box begun at zero would always stretch to the
    // origin.
    Vector3 lo = particles.front().position, hi = lo;
    float largest = 0;
    for (const auto& p : particles) {
        lo = {std::min(lo.x, p.position.x), std::min(lo.y, p.position.y), std::min(lo.z, p.position.z)};
        hi = {std::max(hi.x, p.position.x), std::max(hi.y, p.position.y), std::max(hi.z, p.position.z)};
        largest = std::max(largest, p.size);
    }
    Vector3 pad = Vector3::One() * (largest * 0.5f);
    Bounds b;
    b.SetMinMax(lo - pad, hi + pad);
    if (system->main().simulationSpace == ParticleSystem::SimulationSpace::Local)
        b = b.Transformed(transform()->localToWorldMatrix());
    // 'out' is written only on success; on a false return the caller's value is untouched.
    out = b;
    return true;
}

void ParticleSystemRenderer::SubmitDraws(DrawList& list, const Camera& camera) const {
    const auto* system = GetComponent<ParticleSystem>();
    if (!system || system->particles().empty()) return;
    std::shared_ptr<Material> material = sharedMaterial();
    if (!material) material = DefaultMaterial();
    const Transform* eye = camera.transform();
    const Vector3 right = eye->right(), up = eye->up();
    const bool local = system->main().simulationSpace == ParticleSystem::SimulationSpace::Local;
    const Matrix4x4 toWorld = local ? transform()->localToWorldMatrix() : Matrix4x4::Identity();
    // Only the x scale sizes the quads. An object scaled (2, 1, 1) spreads its particles along x
    // but doubles both sides of each quad.
    const float scale = local ? transform()->lossyScale().x : 1.0f;

    DrawItem item;
    item.material = material;
    item.queue = material->renderQueue();
    item.firstIndex = static_cast<std::uint32_t>(list.dynamicIndices.size());
    for (const auto& p : system->particles()) {
        Vector3 center = local ? toWorld.MultiplyPoint3x4(p.position) : p.position;
        float half = p.size * 0.5f * scale;
        Vector3 r = right * half, u = up * half;
        // Indices count from the start of the shared vertex array, so this must be read before the
        // four corners are pushed.
        auto first = static_cast<std::uint32_t>(list.dynamicVertices.size());
        list.dynamicVertices.push_back({center - r + u, {0, 1}, p.color});
        list.dynamicVertices.push_back({center + r + u, {1, 1}, p.color});
        list.dynamicVertices.push_back({center + r - u, {1, 0}, p.color});
        list.dynamicVertices.push_back({center - r - u, {0, 0}, p.color});
        // The corners run top left, top right, bottom right, bottom left, and the two triangles
        // share the first and third. 100 particles make 400 vertices and 600 indices.
        list.dynamicIndices.insert(list.dynamicIndices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
    item.indexCount = static_cast<std::uint32_t>(list.dynamicIndices.size()) - item.firstIndex;
    // The sorting order and depth are stamped on by RenderPass::Run afterwards. The whole system
    // sorts as one item; inside it particles keep their list order.
    list.items.push_back(std::move(item));
}

}  // namespace engine
