#pragma once
// A chase camera preset: how far behind and above the target the rig sits, how fast it follows,
// the radius of its traffic trigger and whether it looks for obstructions.

#include "engine/core/core.h"

struct SmoothFollowConfigure {
    float distance = 10;
    float height = 5;
    float heightDamping = 2;
    float rotationDamping = 3;
    float radius = 0;
    bool dectCameraView = false;
    engine::LayerMask dectLayer;
    float cameraLerpSpeed = 40;

    void VisitFields(engine::FieldVisitor& v) {
        v.Field("distance", distance);
        v.Field("height", height);
        v.Field("heightDamping", heightDamping);
        v.Field("rotationDamping", rotationDamping);
        v.Field("radius", radius);
        v.Field("dectCameraView", dectCameraView);
        v.Field("dectLayer", dectLayer);
        v.Field("cameraLerpSpeed", cameraLerpSpeed);
    }
};
