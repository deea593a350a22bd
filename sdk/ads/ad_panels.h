#pragma once
// How the stand-in network's ads look: drawn with the immediate GUI in front of everything.

#include "engine/core/vector.h"

namespace sdk::ads::AdPanels {

// The close button of a full-screen ad, top right, in GUI pixels (origin top left).
engine::Rect CloseButton(int screenWidth);

void DrawInterstitial();
void DrawRewardedVideo(double secondsLeft, bool ended);
void DrawBanner(bool top);

}  // namespace sdk::ads::AdPanels
