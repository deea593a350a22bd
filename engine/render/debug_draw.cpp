/*
 * Collects the lines and spheres drawn during a frame in one shared list. Drawing goes through
 * List, which empties the list when the frame number has changed, while reading goes straight to
 * the stored shapes and never drops them.
 */
#include "engine/render/debug_draw.h"

#include "engine/core/time.h"

namespace engine {
namespace {
struct Recorded {
    std::vector<DebugShape> shapes;
    // Starts at -1, so frame 0 already counts as new.
    long frame = -1;
};
Recorded& R() {
    static Recorded r;
    return r;
}
// A shape lasts its frame: the first one of a new frame forgets the old ones.
std::vector<DebugShape>& List() {
    Recorded& r = R();
    if (r.frame != Time::frameCount()) {
        r.shapes.clear();
        r.frame = Time::frameCount();
    }
    return r.shapes;
}
}  // namespace

void Debug::DrawLine(Vector3 start, Vector3 end, Color color) {
    List().push_back({DebugShape::Kind::Line, start, end, 0, color});
}

void Debug::DrawRay(Vector3 start, Vector3 direction, Color color) {
    // Only the direction matters; its length is normalized away.
    DrawLine(start, start + direction.Normalized() * DebugDraw::kRayLength, color);
}

void Gizmos::DrawSphere(Vector3 center, float radius, Color color) {
    List().push_back({DebugShape::Kind::Sphere, center, center, radius, color});
}

void Gizmos::DrawWireSphere(Vector3 center, float radius, Color color) {
    List().push_back({DebugShape::Kind::WireSphere, center, center, radius, color});
}

const std::vector<DebugShape>& DebugDraw::Shapes() { return R().shapes; }
// The frame number stays, so shapes drawn later in the same frame are still added.
void DebugDraw::Clear() { R().shapes.clear(); }

}  // namespace engine
