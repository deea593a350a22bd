/*
 * Counts nested suspensions and tells the world only at the outermost edges: two Suspend calls
 * send one pause, and the second Resume ends it. Overlays sit in a list of their own that the
 * count does not touch.
 */
#include "engine/runtime/app_suspension.h"

#include <vector>

#include "engine/core/guarded.h"
#include "engine/core/world.h"

namespace engine {
namespace {
int gDepth = 0;
std::vector<AppSuspension::Overlay>& Overlays() {
    static std::vector<AppSuspension::Overlay> overlays;
    return overlays;
}
}  // namespace

void AppSuspension::Suspend() {
    if (gDepth++ > 0) return;
    World::Instance().ApplicationFocus(false);
    World::Instance().ApplicationPause(true);
}

void AppSuspension::Resume() {
    // A Resume too many is ignored; a negative depth would make the next Suspend go unheard.
    if (gDepth == 0) return;
    if (--gDepth > 0) return;
    World::Instance().ApplicationPause(false);
    World::Instance().ApplicationFocus(true);
}

bool AppSuspension::suspended() { return gDepth > 0; }

int AppSuspension::AddOverlay(Overlay overlay) {
    Overlays().push_back(std::move(overlay));
    return static_cast<int>(Overlays().size());
}

void AppSuspension::RunOverlays(double realDelta) {
    auto& overlays = Overlays();
    for (std::size_t i = 0; i < overlays.size(); ++i)
        Guarded("overlay", nullptr, [&] { overlays[i](realDelta); });
}

void AppSuspension::Reset() { gDepth = 0; }

}  // namespace engine
