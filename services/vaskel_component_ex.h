#pragma once
// Moves the facade's object along x.

class SDKManager;

namespace VaskelComponentEx {
void SetPX(SDKManager* t, float newX);
}
