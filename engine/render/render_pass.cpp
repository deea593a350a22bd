/*
 * Keeps the lists of enabled cameras, renderers, particle systems and flares, and works through
 * them each frame to find what is in view. All of it shares one PassState, reached through S().
 * Run measures the bounds once, tests them against each camera, fills the draw list on drawn
 * frames, then compares the result with the previous visibility and calls the listeners last. The
 * camera views it saves let SeenByLastPass answer later for renderers that an undrawn pass left
 * out. The hooks at the end tie stepping, drawing and shutdown to the engine loop.
 */
#include "engine/render/render_pass.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/core/guarded.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/render/asset_reference.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/lens_flare.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_settings.h"
#include "engine/render/renderer.h"
#include "engine/render/visibility_listener.h"
#include "engine/runtime/engine_loop.h"

namespace engine {
namespace {
// A point is on the inner side when Distance is zero or more: with normal (0, 0, 1) and d = -2, a
// point at z = 5 gives 3.
struct Plane {
    Vector3 normal;  // inward
    float d = 0;
    float Distance(Vector3 p) const { return Vector3::Dot(normal, p) + d; }
};

// The far side is not among the planes because its distance differs by layer; the caller passes it
// to Sees.
struct Frustum {
    Plane sides[5];  // left, right, bottom, top, near
    Vector3 eye, forward;
    float farClip = 0;

    // 'reach' is the box's half width along a plane's normal, so a box is rejected only when all
    // of it lies behind one plane. With reach 1 and a centre 0.5 outside, it still counts as seen.
    // A box near a corner of the frustum can pass while being just outside, which errs towards
    // drawing.
    bool Sees(const Bounds& b, float farDistance) const {
        for (const Plane& p : sides) {
            float reach = std::fabs(p.normal.x) * b.extents.x + std::fabs(p.normal.y) * b.extents.y +
                          std::fabs(p.normal.z) * b.extents.z;
            if (p.Distance(b.center) + reach < 0) return false;
        }
        float reach = std::fabs(forward.x) * b.extents.x + std::fabs(forward.y) * b.extents.y +
                      std::fabs(forward.z) * b.extents.z;
        // Compares the nearest part of the box, not its centre: a centre 105 ahead with reach 10
        // gives 95 and passes a limit of 100.
        return Vector3::Dot(forward, b.center - eye) - reach <= farDistance;
    }
};

// The side planes of clip space (-w <= x, y, z <= w) in world space.
Frustum MakeFrustum(const Camera& camera, const Matrix4x4& viewProjection) {
    const Matrix4x4& m = viewProjection;
    auto row = [&](int r) { return std::array<float, 4>{m(r, 0), m(r, 1), m(r, 2), m(r, 3)}; };
    auto r0 = row(0), r1 = row(1), r2 = row(2), r3 = row(3);
    // Row 3 yields w and row 0 yields x, so their sum is the plane w + x >= 0 (left) and their
    // difference w - x >= 0 (right); the other pairs work alike. Dividing by the length makes
    // Distance a world distance, and the test for zero avoids dividing by it.
    auto plane = [](const std::array<float, 4>& a, const std::array<float, 4>& b, float sign) {
        Vector3 n{a[0] + sign * b[0], a[1] + sign * b[1], a[2] + sign * b[2]};
        float d = a[3] + sign * b[3];
        float len = n.Magnitude();
        if (len > 0) {
            n = n / len;
            d /= len;
        }
        return Plane{n, d};
    };
    Frustum f;
    f.sides[0] = plane(r3, r0, 1);
    f.sides[1] = plane(r3, r0, -1);
    f.sides[2] = plane(r3, r1, 1);
    f.sides[3] = plane(r3, r1, -1);
    f.sides[4] = plane(r3, r2, 1);
    const Transform* t = camera.transform();
    f.eye = t->position();
    f.forward = t->forward();
    f.farClip = camera.farClipPlane;
    return f;
}

// What one camera of the last pass saw: enough to answer a skipped renderer's isVisible().
struct CameraView {
    Frustum frustum;
    LayerMask mask;
    float farDistance[Camera::kLayerCount] = {};
};

// Bounds are computed once per pass and reused for every camera. The pointers serve only the Run
// that stored them; the next one clears the list before use.
struct Evaluated {
    Renderer* renderer;
    Bounds bounds;
    bool listened;
};

// The component pointers here own nothing, so a component has to be removed from its list before
// it is destroyed.
struct PassState {
    std::vector<Camera*> enabledCameras;
    std::vector<Renderer*> renderers;
    std::vector<ParticleSystem*> particleSystems;
    std::vector<LensFlare*> flares;
    DrawList frame;
    // Reused each frame so the pass allocates nothing once warm.
    std::vector<HandleBase> willRender;
    std::vector<HandleBase> becameVisible;
    std::vector<HandleBase> becameInvisible;
    std::vector<Camera*> cameras;
    std::vector<Evaluated> evaluated;
    // Kept after Run ends, for SeenByLastPass.
    std::vector<CameraView> lastViews;
    std::uint64_t passCount = 0;
    bool lastPassDrawn = false;
    // The renderers that have listeners, found again when renderers or components come or go.
    std::vector<Renderer*> listened;
    bool listenedStale = true;
    // The world's components version at the last rebuild of 'listened'; a different version forces
    // another.
    std::uint64_t listenedComponents = 0;
};

// Built on first use, so callers need not care about the order in which source files initialise
// their statics.
PassState& S() {
    static PassState s;
    return s;
}

constexpr std::size_t kUnlisted = static_cast<std::size_t>(-1);

// Each item keeps its place in the list, so removal is a swap with the last.
template <typename T>
void AddTo(std::vector<T*>& list, T* item, std::size_t T::*index) {
    // Adding an item that is already listed does nothing, so no item appears twice.
    if (item->*index != kUnlisted) return;
    item->*index = list.size();
    list.push_back(item);
}

template <typename T>
void RemoveFrom(std::vector<T*>& list, T* item, std::size_t T::*index) {
    std::size_t at = item->*index;
    if (at == kUnlisted || at >= list.size() || list[at] != item) return;
    // Removing B from [A, B, C, D] leaves [A, D, C], with D's index now 1. When the item is itself
    // the last, the line below writes its own index back, so marking it unlisted has to come at
    // the end.
    list[at] = list.back();
    list[at]->*index = at;
    list.pop_back();
    item->*index = kUnlisted;
}

// 'scanSize' and 'has' are the renderer's own cached fields; the components are scanned again only
// when their number differs from the last scan.
bool HasListeners(Renderer& r, std::size_t& scanSize, bool& has) {
    const auto& components = r.gameObject()->Components();
    if (components.size() != scanSize) {
        scanSize = components.size();
        has = std::any_of(components.begin(), components.end(),
                          [](const auto& c) { return ComponentCast<VisibilityListener>(c.get()) != nullptr; });
    }
    return has;
}

// Sorts from 'first' on only, leaving the items of cameras handled earlier in place.
void SortItems(std::vector<DrawItem>& items, std::size_t first) {
    std::sort(items.begin() + static_cast<std::ptrdiff_t>(first), items.end(), [](const DrawItem& a, const DrawItem& b) {
        if (a.queue != b.queue) return a.queue < b.queue;
        // Queues below 2500 ignore sorting order and depth. From 2500 up, the sorting order
        // decides first, then the farther item goes first so that nearer ones blend over it. Both
        // items have the same queue here, so they always take the same branch.
        if (a.queue < 2500) {
            // Opaque: grouped by material and mesh so the drawer switches state rarely.
            if (a.material != b.material) return a.material < b.material;
            return a.mesh < b.mesh;
        }
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
        return a.viewDepth > b.viewDepth;
    });
}

// Each handle is resolved just before its call, and one that no longer yields an object is
// skipped. The cast relies on these lists being filled with renderers only.
void DispatchAll(std::vector<HandleBase>& list, void (VisibilityListener::*call)()) {
    for (const HandleBase& h : list)
        if (auto* r = static_cast<Renderer*>(h.GetObject())) RenderPass::Notify(*r, call);
    list.clear();
}

// Where a flare at 'p' shows on the screen, in pixels from the bottom left.
Vector2 FlareScreenPoint(Vector3 p, const Matrix4x4& viewProjection, const CameraDraw& view) {
    // The viewport is held as fractions of the screen. A flare in the middle of a view with left
    // 0.5 and width 0.5 lands at x = (0.5 * 0.5 + 0.5) * 1920 = 1440 on a screen 1920 wide.
    Vector3 ndc = viewProjection.MultiplyPoint(p);
    float sw = static_cast<float>(Screen::width()), sh = static_cast<float>(Screen::height());
    return {((ndc.x * 0.5f + 0.5f) * view.viewport[2] + view.viewport[0]) * sw,
            ((ndc.y * 0.5f + 0.5f) * view.viewport[3] + view.viewport[1]) * sh};
}
}  // namespace

void RenderPass::Add(Camera* c) { AddTo(S().enabledCameras, c, &Camera::registryIndex_); }
void RenderPass::Remove(Camera* c) { RemoveFrom(S().enabledCameras, c, &Camera::registryIndex_); }

void RenderPass::CamerasByDepth(std::vector<Camera*>& out) {
    const auto& cameras = S().enabledCameras;
    out.assign(cameras.begin(), cameras.end());
    // Few cameras; ties keep creation order (instance ids grow), which the list's swaps lose.
    for (std::size_t i = 1; i < out.size(); ++i) {
        Camera* c = out[i];
        // Insertion sort: cameras that belong after c shift one place right until its slot is
        // free. It works on the copy, so the registry and its stored indices stay as they are.
        std::size_t j = i;
        auto before = [](const Camera* a, const Camera* b) {
            return a->depth < b->depth || (a->depth == b->depth && a->GetInstanceID() < b->GetInstanceID());
        };
        for (; j > 0 && before(c, out[j - 1]); --j) out[j] = out[j - 1];
        out[j] = c;
    }
}

void RenderPass::Add(Renderer* r) {
    AddTo(S().renderers, r, &Renderer::registryIndex_);
    // Remembers how many passes had run, so that SkippedInLastPass does not count a renderer as
    // skipped by a pass it was not yet listed for. One added after pass 7 can be reported only
    // once pass 8 has run.
    r->listedPass_ = S().passCount;
    S().listenedStale = true;
}
void RenderPass::Remove(Renderer* r) {
    RemoveFrom(S().renderers, r, &Renderer::registryIndex_);
    S().listenedStale = true;
}
void RenderPass::Add(ParticleSystem* p) { AddTo(S().particleSystems, p, &ParticleSystem::registryIndex_); }
void RenderPass::Remove(ParticleSystem* p) { RemoveFrom(S().particleSystems, p, &ParticleSystem::registryIndex_); }
void RenderPass::Add(LensFlare* f) { AddTo(S().flares, f, &LensFlare::registryIndex_); }
void RenderPass::Remove(LensFlare* f) { RemoveFrom(S().flares, f, &LensFlare::registryIndex_); }
std::size_t RenderPass::RendererCount() { return S().renderers.size(); }
bool RenderPass::SkippedInLastPass(const Renderer& r) {
    const PassState& s = S();
    return !s.lastPassDrawn && r.registryIndex_ != kUnlisted && r.listedPass_ < s.passCount && !r.hasListeners_;
}

// Uses the renderer's bounds as they are now against the cameras as they were in the last pass.
bool RenderPass::SeenByLastPass(const Renderer& r) {
    Bounds b;
    if (!r.ComputeWorldBounds(b)) return false;
    int layer = r.gameObject()->layer();
    for (const CameraView& view : S().lastViews)
        if (view.mask.Contains(layer) && view.frustum.Sees(b, view.farDistance[layer])) return true;
    return false;
}
const DrawList& RenderPass::Frame() { return S().frame; }

void RenderPass::Notify(Renderer& r, void (VisibilityListener::*call)()) {
    GameObject* go = r.gameObject();
    if (!go) return;
    // By index: a listener may add components while it runs.
    for (std::size_t i = 0; i < go->Components().size(); ++i) {
        Component* c = go->Components()[i].get();
        // A component already marked for destruction gets no more callbacks.
        if (c->IsDestroyRequested()) continue;
        auto* listener = ComponentCast<VisibilityListener>(c);
        if (!listener) continue;
        Guarded("visibility callback", c, [&] { (listener->*call)(); });
    }
}

void RenderPass::SimulateParticles(float dt) {
    auto& systems = S().particleSystems;
    // By index: a system may leave the list while it runs (its stop action hides or removes it),
    // and leaving swaps the last system into its slot, which must not be skipped.
    for (std::size_t i = 0; i < systems.size();) {
        ParticleSystem* p = systems[i];
        if (p->IsAlive()) p->Simulate(dt);
        // Moves on only if the system still holds its slot. If A leaves [A, B, C] during its step,
        // the list becomes [C, B] and C runs next at the same index. The pointer is only compared
        // here, not read through, as the system may be gone.
        if (i < systems.size() && systems[i] == p) ++i;
    }
}

void RenderPass::Run(bool draw) {
    PassState& s = S();
    DrawList& frame = s.frame;
    frame.Clear();
    frame.drawn = draw;
    frame.frameCount = Time::frameCount();
    if (draw) {
        Light::Sun sun = Light::CurrentSun();
        frame.lightDirection = sun.direction;
        frame.lightColor = sun.color;
        frame.ambient = RenderSettings::ambientLight;
    }
    // Counted before any callback runs, so a renderer enabled by one is listed under this pass and
    // not taken for skipped.
    ++s.passCount;
    s.lastPassDrawn = draw;
    // Undrawn, only renderers someone listens to take part; the others answer isVisible() from the
    // cameras of this pass when asked.
    const std::uint64_t components = World::Instance().ComponentsVersion();
    if (s.listenedStale || s.listenedComponents != components) {
        s.listened.clear();
        for (Renderer* r : s.renderers) {
            // Must be read first, because HasListeners overwrites hasListeners_ through its
            // reference.
            bool had = r->hasListeners_;
            if (!HasListeners(*r, r->listenerScanSize_, r->hasListeners_)) continue;
            // Untested while nobody listened: its first listener hears it come into view.
            if (!had && !s.lastPassDrawn) r->visible_ = false;
            s.listened.push_back(r);
        }
        s.listenedStale = false;
        s.listenedComponents = components;
    }
    s.evaluated.clear();
    for (Renderer* r : draw ? s.renderers : s.listened) {
        r->seenThisPass_ = false;
        Bounds b;
        if (r->ComputeWorldBounds(b)) s.evaluated.push_back({r, b, r->hasListeners_});
    }
    // Cleared once before the camera loop, so being seen by any one camera is enough.
    for (LensFlare* f : s.flares) f->seen_ = false;
    s.lastViews.clear();

    CamerasByDepth(s.cameras);
    for (Camera* camera : s.cameras) {
        Matrix4x4 view = camera->worldToCameraMatrix();
        Matrix4x4 projection = camera->projectionMatrix();
        Matrix4x4 viewProjection = projection * view;
        Frustum frustum = MakeFrustum(*camera, viewProjection);
        CameraDraw cameraDraw;
        if (draw) {
            cameraDraw.view = view;
            cameraDraw.projection = projection;
            cameraDraw.position = frustum.eye;
            cameraDraw.clearFlags = camera->clearFlags;
            cameraDraw.clearColor = cameraDraw.clearFlags == CameraClearFlags::Skybox ? RenderSettings::skyColor
                                                                                      : camera->clearColor;
            cameraDraw.viewport[0] = camera->rect.x;
            cameraDraw.viewport[1] = camera->rect.y;
            cameraDraw.viewport[2] = camera->rect.width;
            cameraDraw.viewport[3] = camera->rect.height;
            cameraDraw.firstItem = frame.items.size();
            cameraDraw.firstFlare = frame.flares.size();
        }
        const LayerMask mask = camera->cullingMask;
        // The reference stays valid through this iteration because the loop appends the next view
        // only for the next camera.
        CameraView& seen = s.lastViews.emplace_back();
        seen.frustum = frustum;
        seen.mask = mask;
        for (int layer = 0; layer < Camera::kLayerCount; ++layer) {
            float layerFar = camera->layerCullDistances[layer];
            // A layer distance can only shorten the view. With a far clip of 1000, a layer value
            // of 50 gives 50, 2000 gives 1000, and 0 means no limit of its own and gives 1000.
            seen.farDistance[layer] = layerFar > 0 ? std::min(layerFar, camera->farClipPlane) : camera->farClipPlane;
        }
        for (const Evaluated& e : s.evaluated) {
            Renderer* r = e.renderer;
            int layer = r->gameObject()->layer();
            if (!mask.Contains(layer)) continue;
            const Bounds& b = e.bounds;
            if (!frustum.Sees(b, seen.farDistance[layer])) continue;
            r->seenThisPass_ = true;
            // Only queued here; calling listeners inside the loop could change the lists being
            // walked.
            if (e.listened) s.willRender.emplace_back(r);
            if (!draw) continue;
            // A renderer may submit no items or several. All those added since this mark get the
            // same sorting order and the depth of its bounds' centre.
            std::size_t before = frame.items.size();
            r->SubmitDraws(frame, *camera);
            float depth = Vector3::Dot(b.center - frustum.eye, frustum.forward);
            for (std::size_t i = before; i < frame.items.size(); ++i) {
                frame.items[i].sortingOrder = r->sortingOrder();
                frame.items[i].viewDepth = depth;
            }
        }
        for (LensFlare* flare : s.flares) {
            if (!mask.Contains(flare->gameObject()->layer())) continue;
            Vector3 p = flare->transform()->position();
            // A flare is tested as a box without extent, against the full far clip rather than its
            // layer's distance.
            if (!frustum.Sees(Bounds(p, {}), camera->farClipPlane)) continue;
            flare->seen_ = true;
            // seen_ is set before this exit so that a fully faded flare can start to fade in; it
            // is drawn from a later pass, once its fade is above 0.
            if (!draw || flare->fade_ <= 0) continue;
            float viewHeight = static_cast<float>(Screen::height()) * cameraDraw.viewport[3];
            Color c = flare->color_;
            // The size follows the height of the view: brightness 1 at full fade gives 256 pixels
            // in a view 720 high and 384 in one 1080 high.
            frame.flares.push_back({FlareScreenPoint(p, viewProjection, cameraDraw),
                                    256.0f * flare->brightness_ * flare->fade_ * viewHeight / 720.0f,
                                    Color(c.r, c.g, c.b, c.a * flare->fade_)});
            ++cameraDraw.flareCount;
        }
        if (draw) {
            SortItems(frame.items, cameraDraw.firstItem);
            cameraDraw.itemCount = frame.items.size() - cameraDraw.firstItem;
            // Stored as a copy, so the item and flare counts must be final by now.
            frame.cameras.push_back(cameraDraw);
        }
    }
    s.cameras.clear();

    for (const Evaluated& e : s.evaluated) {
        Renderer* r = e.renderer;
        // Only changes are queued; a renderer that stays in or out of view causes no visibility
        // callback.
        if (r->seenThisPass_ == r->visible_) continue;
        r->visible_ = r->seenThisPass_;
        (r->visible_ ? s.becameVisible : s.becameInvisible).emplace_back(r);
    }
    // Unscaled time keeps the fade's pace independent of the game's time scale. With a fade speed
    // of 3 and steps of 0.1 s, a flare goes 0, 0.3, 0.6, 0.9, 1.
    float dt = Time::unscaledDeltaTime();
    for (LensFlare* f : s.flares)
        f->fade_ = std::clamp(f->fade_ + (f->seen_ ? 1.0f : -1.0f) * f->fadeSpeed_ * dt, 0.0f, 1.0f);

    // Callbacks last: they may enable, disable or destroy renderers.
    DispatchAll(s.willRender, &VisibilityListener::OnWillRenderObject);
    // Renderers that left view hear of it before those that entered. visible_ was updated above,
    // so listeners already find the new state.
    DispatchAll(s.becameInvisible, &VisibilityListener::OnBecameInvisible);
    DispatchAll(s.becameVisible, &VisibilityListener::OnBecameVisible);
}

void RenderPass::Reset() {
    PassState& s = S();
    // The indices must be reset while the lists still hold the pointers. A component left with an
    // old index would be turned away by AddTo and never be listed again.
    for (Camera* c : s.enabledCameras) c->registryIndex_ = kUnlisted;
    for (Renderer* r : s.renderers) r->registryIndex_ = kUnlisted;
    for (ParticleSystem* p : s.particleSystems) p->registryIndex_ = kUnlisted;
    for (LensFlare* f : s.flares) f->registryIndex_ = kUnlisted;
    s.enabledCameras.clear();
    s.renderers.clear();
    s.particleSystems.clear();
    s.flares.clear();
    // Replacing the list also releases the materials its draw items share, ahead of the asset
    // clearing below.
    s.frame = DrawList();
    s.willRender.clear();
    s.becameVisible.clear();
    s.becameInvisible.clear();
    s.evaluated.clear();
    s.lastViews.clear();
    s.listened.clear();
    s.listenedStale = true;
    s.passCount = 0;
    s.lastPassDrawn = false;
    LiveAssets<Material>::Clear();
    LiveAssets<Mesh>::Clear();
    Materials::ClearCache();
    Meshes::ClearCache();
    RenderSettings::Reset();
}

namespace {
// The initialiser runs during static initialisation and exists for its side effect; the bool
// itself is not read. Particles step after LateUpdate, so the Draw hook measures their new
// positions.
[[maybe_unused]] const bool hooksAdded = [] {
    EngineLoop::AddHook(EngineLoop::HookPoint::AfterLateUpdate,
                        [](const EngineLoop::HookContext& c) { RenderPass::SimulateParticles(c.deltaTime); });
    EngineLoop::AddHook(EngineLoop::HookPoint::Draw, [](const EngineLoop::HookContext& c) { RenderPass::Run(c.draw); });
    EngineLoop::AddHook(EngineLoop::HookPoint::Shutdown, [](const EngineLoop::HookContext&) { RenderPass::Reset(); });
    return true;
}();
}  // namespace

}  // namespace engine
