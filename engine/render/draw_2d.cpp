/*
 * Gathers the 2D quads submitted during a frame and hands them out as submitted or sorted for
 * drawing. Access goes through List, so even a read in a new frame discards the old quads.
 */
#include "engine/render/draw_2d.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/runtime/engine_loop.h"

namespace engine {

ScreenRect ScreenRect::Intersect(const ScreenRect& a, const ScreenRect& b) {
    // Rectangles that do not overlap give a minimum above the maximum: x ranges 0..10 and 20..30
    // yield 20..10.
    return {std::max(a.xMin, b.xMin), std::max(a.yMin, b.yMin), std::min(a.xMax, b.xMax), std::min(a.yMax, b.yMax)};
}

Quad2D Quad2D::FromRect(const ScreenRect& r, std::shared_ptr<const Texture> texture, Color color) {
    Quad2D q;
    q.corners[0] = {r.xMin, r.yMin};
    q.corners[1] = {r.xMin, r.yMax};
    q.corners[2] = {r.xMax, r.yMax};
    q.corners[3] = {r.xMax, r.yMin};
    q.texture = std::move(texture);
    q.color = color;
    return q;
}

namespace Draw2D {
namespace {
struct FrameList {
    std::vector<Quad2D> quads;
    long frame = -1;
    std::uint64_t nextOrder = 0;
};

FrameList& List() {
    static FrameList list;
    // The first touch of a new frame forgets the last one's quads.
    if (list.frame != Time::frameCount()) {
        list.quads.clear();
        list.frame = Time::frameCount();
        list.nextOrder = 0;
    }
    return list;
}

// The list is static and would otherwise hold its quads' textures until the process exits.
[[maybe_unused]] const int kShutdownHook =
    EngineLoop::AddHook(EngineLoop::HookPoint::Shutdown, [](const EngineLoop::HookContext&) { Clear(); });
}  // namespace

void Submit(Quad2D quad) {
    FrameList& list = List();
    // The running number records submission order, the final tie-break when sorting.
    quad.order = list.nextOrder++;
    list.quads.push_back(std::move(quad));
}

const std::vector<Quad2D>& Quads() { return List().quads; }

std::vector<Quad2D> QuadsBackToFront() {
    std::vector<Quad2D> sorted = List().quads;
    std::sort(sorted.begin(), sorted.end(), [](const Quad2D& a, const Quad2D& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        // Within a layer, greater depth comes first and so ends up behind.
        if (a.depth != b.depth) return a.depth > b.depth;
        // std::sort is not stable; without this, equal quads could swap places between frames.
        return a.order < b.order;
    });
    return sorted;
}

void Clear() {
    FrameList& list = List();
    list.quads.clear();
    list.nextOrder = 0;
}

}  // namespace Draw2D
}  // namespace engine
