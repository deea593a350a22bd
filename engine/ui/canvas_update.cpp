/*
 * Runs the UI step of a frame: place the root canvases, lay out their trees, let components
 * settle, then turn graphics into screen-space quads. The layout is a series of recursive passes
 * over the object tree, x entirely before y. Walk flattens the same tree into a back-to-front list
 * that serves both drawing and, through GraphicsBackToFront, pointer hit tests, so the two agree
 * on order and clipping. Inactive objects end the recursion, which leaves out their whole subtree.
 */
#include "engine/ui/canvas_update.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/runtime/engine_loop.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_interfaces.h"
#include "engine/ui/mask.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/rect_transform.h"

namespace engine::CanvasUpdate {
namespace {

// The constant exists so that its initialiser adds the hook at program start; its value isn't
// needed.
[[maybe_unused]] const int kFrameHook = EngineLoop::AddHook(
    EngineLoop::HookPoint::AfterLateUpdate, [](const EngineLoop::HookContext&) { Run(Time::unscaledDeltaTime(), true); });

template <typename I, typename F>
void ForEachOn(const GameObject* go, F&& f) {
    for (const auto& c : go->Components()) {
        // Disabled components and those already marked for destruction take no part in layout.
        if (c->IsDestroyRequested() || !c->enabled()) continue;
        if (auto* i = ComponentCast<I>(c.get())) f(*i, c.get());
    }
}

// Lists an object's graphics before its children's, so children are drawn over their parents and
// later siblings over earlier ones. clip means something only while clipped is true.
void Walk(GameObject* go, Canvas* canvas, bool clipped, ScreenRect clip, std::vector<DrawnGraphic>& out) {
    if (!go->activeSelf()) return;
    auto* mask = go->GetComponent<Mask>();
    bool hideOwn = mask && mask->enabled() && !mask->showMaskGraphic();
    for (const auto& c : go->Components()) {
        auto* g = ComponentCast<Graphic>(c.get());
        // Graphics without a rect transform are dropped here, which is why Run can use
        // rectTransform() unchecked.
        if (g && g->enabled() && !g->IsDestroyRequested() && g->rectTransform())
            out.push_back({g, canvas, !hideOwn, clipped, clip});
    }
    auto* rt = ComponentCast<RectTransform>(go->transform());
    auto* rectMask = go->GetComponent<RectMask2D>();
    // Done after the object's own graphics were listed, so a mask clips its descendants but not
    // itself. Nested masks narrow the area: each one intersects its bounds with the clip it was
    // handed.
    if (rt && ((mask && mask->enabled()) || (rectMask && rectMask->enabled()))) {
        ScreenRect own = ScreenBounds(rt, canvas);
        clip = clipped ? ScreenRect::Intersect(clip, own) : own;
        clipped = true;
    }
    for (std::size_t i = 0; i < go->ChildCount(); ++i) Walk(go->ChildAt(i), canvas, clipped, clip, out);
}

// Children go first, so an element on the parent can build its own sizes on theirs.
void CalculateInputs(GameObject* go, int axis) {
    if (!go->activeSelf()) return;
    for (std::size_t i = 0; i < go->ChildCount(); ++i) CalculateInputs(go->ChildAt(i), axis);
    ForEachOn<ILayoutElement>(go, [axis](ILayoutElement& e, Component*) {
        if (axis == 0)
            e.CalculateLayoutInputHorizontal();
        else
            e.CalculateLayoutInputVertical();
    });
}

// Runs the opposite way to CalculateInputs: a parent sets its layout before its children, which
// then work inside the size they were given.
void SetLayout(GameObject* go, int axis) {
    if (!go->activeSelf()) return;
    auto apply = [axis](ILayoutController& c, Component*) {
        if (axis == 0)
            c.SetLayoutHorizontal();
        else
            c.SetLayoutVertical();
    };
    // Controllers that size their own object come first, so the others on it arrange things within
    // the final size.
    ForEachOn<ILayoutSelfController>(go, apply);
    ForEachOn<ILayoutController>(go, [&](ILayoutController& c, Component* component) {
        // A self controller is also an ILayoutController and would otherwise be applied a second
        // time.
        if (!ComponentCast<ILayoutSelfController>(component)) apply(c, component);
    });
    for (std::size_t i = 0; i < go->ChildCount(); ++i) SetLayout(go->ChildAt(i), axis);
}

void AfterLayout(GameObject* go, float dt) {
    if (!go->activeSelf()) return;
    ForEachOn<IAfterLayout>(go, [dt](IAfterLayout& a, Component*) { a.AfterLayout(dt); });
    for (std::size_t i = 0; i < go->ChildCount(); ++i) AfterLayout(go->ChildAt(i), dt);
}

Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// Nested canvases need no entry of their own: they are walked as part of their root, and their
// graphics carry the root canvas.
std::vector<DrawnGraphic> GraphicsOf(const std::vector<Canvas*>& rootsBackToFront) {
    std::vector<DrawnGraphic> out;
    for (Canvas* canvas : rootsBackToFront) Walk(canvas->gameObject(), canvas, false, {}, out);
    return out;
}

}  // namespace

ScreenRect ScreenBounds(const RectTransform* rect, const Canvas* canvas) {
    Vector3 corners[4];
    rect->GetWorldCorners(corners);
    // Starts inside out, so the first corner replaces all four bounds.
    ScreenRect r{1e30f, 1e30f, -1e30f, -1e30f};
    for (const Vector3& c : corners) {
        // Without a canvas, world x and y are taken as pixels.
        Vector2 s = canvas ? canvas->WorldToScreen(c) : Vector2{c.x, c.y};
        r.xMin = std::min(r.xMin, s.x);
        r.yMin = std::min(r.yMin, s.y);
        r.xMax = std::max(r.xMax, s.x);
        r.yMax = std::max(r.yMax, s.y);
    }
    return r;
}

std::vector<DrawnGraphic> GraphicsBackToFront() { return GraphicsOf(Canvas::RootCanvasesBackToFront()); }

// The order of the four passes matters: vertical inputs are calculated after the widths are set,
// so a height that depends on width, such as wrapped text, uses the new width.
void RebuildLayout(RectTransform* root) {
    if (!root) return;
    GameObject* go = root->gameObject();
    CalculateInputs(go, 0);
    SetLayout(go, 0);
    CalculateInputs(go, 1);
    SetLayout(go, 1);
}

void Run(float unscaledDeltaTime, bool emit) {
    std::vector<Canvas*> canvases = Canvas::RootCanvasesBackToFront();
    for (Canvas* canvas : canvases) {
        canvas->DriveRoot();
        RebuildLayout(canvas->rectTransform());
    }
    // A separate loop, so all canvases have been placed and laid out before any component settles.
    for (Canvas* canvas : canvases) AfterLayout(canvas->gameObject(), unscaledDeltaTime);
    if (!emit) return;
    std::vector<UIQuad> quads;
    for (const DrawnGraphic& d : GraphicsOf(canvases)) {
        if (!d.visible) continue;
        quads.clear();
        d.graphic->PopulateQuads(quads);
        if (quads.empty()) continue;
        float alpha = CanvasGroup::GroupAlpha(d.graphic->gameObject());
        Color tint = d.graphic->tint();
        RectTransform* rt = d.graphic->rectTransform();
        int layer = d.canvas->drawLayer();
        for (const UIQuad& q : quads) {
            Quad2D out;
            out.color = Multiply(q.color, tint);
            // The group alpha multiplies on top of the quad's and the tint's, and a quad that ends
            // up fully transparent is not submitted.
            out.color.a *= alpha;
            if (out.color.a <= 0) continue;
            for (int i = 0; i < 4; ++i) {
                // Corners go from the graphic's local space to the world and then through the root
                // canvas to screen pixels, the same space as the clip rectangle.
                out.corners[i] = d.canvas->WorldToScreen(rt->TransformPoint({q.positions[i].x, q.positions[i].y, 0}));
                out.uvs[i] = q.uvs[i];
            }
            out.texture = q.texture;
            out.clipped = d.clipped;
            out.clip = d.clip;
            out.layer = layer;
            Draw2D::Submit(std::move(out));
        }
    }
}

}  // namespace engine::CanvasUpdate
