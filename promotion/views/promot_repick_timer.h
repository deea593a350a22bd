#pragma once
// When a promotion view asks the hub again: every 30th frame while it waits for something to
// show, and once its interval of real time has run out while it shows (so a view over a frozen
// game still refreshes). Otherwise the interval counts down.

#include "engine/core/time.h"

namespace PromotSystem {

inline bool RepickDue(bool waitToShow, float& updateTimeLeft, float updateTimeInterval) {
    if (waitToShow && engine::Time::frameCount() % 30 == 0) return true;
    if (updateTimeLeft <= 0 && updateTimeInterval > 0) return true;
    if (updateTimeInterval > 0) updateTimeLeft -= engine::Time::unscaledDeltaTime();
    return false;
}

}  // namespace PromotSystem
