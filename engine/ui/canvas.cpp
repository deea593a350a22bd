/*
 * Finds the outermost enabled canvas above any canvas, and places such a root for the current
 * screen. DriveRoot writes the root's size, scale and pose, and has to run before layout, because
 * the layout starts from the size it assigns. eventCamera, drawLayer and WorldToScreen go through
 * rootCanvas, so a nested canvas takes its camera and layer from its root and its own settings for
 * them don't count.
 */
#include "engine/ui/canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/mathf.h"
#include "engine/core/screen.h"
#include "engine/core/world.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/canvas_update.h"
#include "engine/ui/rect_transform.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(Canvas, "Canvas", Component)

void Canvas::SetScaleFactor(float s) {
    // Written as a negated test so that NaN is refused along with zero and negative values.
    if (!(s > 0)) {
        Log::Error("Canvas '" + name() + "': scale factor " + std::to_string(s) + " must be positive; kept " +
                   std::to_string(scaleFactor_));
        return;
    }
    scaleFactor_ = s;
}

// Looks only at ancestors; the canvas's own enabled state is left to the caller, as
// RootCanvasesBackToFront does.
bool Canvas::isRootCanvas() const {
    for (Transform* t = transform()->parent(); t; t = t->parent())
        if (auto* c = t->gameObject()->GetComponent<Canvas>(); c && c->enabled()) return false;
    return true;
}

// The walk goes on past the first match, so the topmost enabled canvas wins; with none above, the
// result is this canvas.
Canvas* Canvas::rootCanvas() const {
    Canvas* root = const_cast<Canvas*>(this);
    for (Transform* t = transform()->parent(); t; t = t->parent())
        if (auto* c = t->gameObject()->GetComponent<Canvas>(); c && c->enabled()) root = c;
    return root;
}

RectTransform* Canvas::rectTransform() const { return ComponentCast<RectTransform>(transform()); }

bool Canvas::UsesCamera() const {
    return renderMode_ == RenderMode::ScreenSpaceCamera && worldCamera_ && worldCamera_->isActiveAndEnabled();
}

// Camera mode with a missing or inactive camera gives null and so behaves as an overlay, while a
// world-space canvas without its own camera falls back to the main one.
Camera* Canvas::eventCamera() const {
    const Canvas* root = rootCanvas();
    if (root->renderMode_ == RenderMode::ScreenSpaceOverlay) return nullptr;
    if (root->renderMode_ == RenderMode::ScreenSpaceCamera) return root->UsesCamera() ? root->worldCamera_.Get() : nullptr;
    return root->worldCamera_ ? root->worldCamera_.Get() : Camera::main();
}

// At sortingOrder 5 a canvas with a camera gets layer 5 and an overlay 1048576 + 5 = 1048581.
int Canvas::drawLayer() const {
    const Canvas* root = rootCanvas();
    return root->eventCamera() ? root->sortingOrder_ : kOverlayLayerBase + root->sortingOrder_;
}

Vector2 Canvas::WorldToScreen(Vector3 world) const {
    Camera* camera = eventCamera();
    if (!camera) return {world.x, world.y};
    Vector3 s = camera->WorldToScreenPoint(world);
    return {s.x, s.y};
}

void Canvas::DriveRoot() {
    RectTransform* rt = rectTransform();
    if (!rt) return;
    if (renderMode_ == RenderMode::WorldSpace) {
        rt->RefreshTree();
        return;
    }
    Vector2 screen{static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
    if (auto* scaler = GetComponent<CanvasScaler>(); scaler && scaler->enabled())
        scaleFactor_ = scaler->ComputeScaleFactor(screen);
    // An enabled scaler has just overwritten scaleFactor_, so a value from SetScaleFactor lasts
    // only without one.
    float s = scaleFactor_ > 0 ? scaleFactor_ : 1;
    // The size is in canvas units: a 1920x1080 screen at scale 2 gives 960x540, which the local
    // scale below turns back into pixels.
    rt->AssignFrame({0, 0}, {0, 0}, {0.5f, 0.5f}, screen / s);
    if (UsesCamera()) {
        const Camera* cam = worldCamera_.Get();
        Transform* ct = cam->transform();
        float d = planeDistance_;
        // The height the camera sees at distance d: with a 60 degree field of view and d = 100 it
        // is 2 * 100 * tan(30°), about 115.5 world units.
        float worldHeight = cam->orthographic ? 2 * cam->orthographicSize
                                              : 2 * d * std::tan(cam->fieldOfView * 0.5f * Mathf::Deg2Rad);
        // At least 1, so the division below can't be by zero.
        float pixels = static_cast<float>(std::max(1, cam->pixelHeight()));
        float unit = worldHeight / pixels * s;
        rt->SetLocalScale({unit, unit, unit});
        rt->SetPositionAndRotation(ct->position() + ct->forward() * d, ct->rotation());
    } else {
        rt->SetLocalScale({s, s, 1});
        rt->SetPositionAndRotation({screen.x * 0.5f, screen.y * 0.5f, 0}, Quaternion::Identity());
    }
    rt->RefreshTree();
}

std::vector<Canvas*> Canvas::RootCanvasesBackToFront() {
    std::vector<Canvas*> roots;
    for (Canvas* c : FindObjectsOfType<Canvas>())
        if (c->enabled() && c->isRootCanvas()) roots.push_back(c);
    // Stable, so canvases on the same layer keep the order in which they were found.
    std::stable_sort(roots.begin(), roots.end(),
                     [](const Canvas* a, const Canvas* b) { return a->drawLayer() < b->drawLayer(); });
    return roots;
}

// Passes no elapsed time and submits no quads, so it can be called several times in a frame
// without drawing anything twice.
void Canvas::ForceUpdateCanvases() { CanvasUpdate::Run(0, false); }

void Canvas::VisitFields(FieldVisitor& v) {
    v.Field("renderMode", renderMode_);
    v.Field("sortingOrder", sortingOrder_);
    v.Field("worldCamera", worldCamera_);
    v.Field("planeDistance", planeDistance_);
}

}  // namespace engine
