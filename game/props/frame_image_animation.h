#pragma once
// A flip-book of child objects: one frame at a time is shown (scale 1), the others are hidden
// (scale 0), stepping every 'frameInterval' seconds of game or real time.

#include <vector>

#include "engine/core/core.h"

class FrameImageAnimation : public engine::Component {
    ENGINE_COMPONENT(FrameImageAnimation)
public:
    bool ignoreTimeScale = false;
    float frameInterval = 0;
    float nextLeftTime = 0;
    int currentStateIndex = 0;
    engine::Handle<engine::Transform> framesParent;
    std::vector<engine::Handle<engine::Transform>> frames;

    void NextFrameState();
    void SetFrameIndex(int targetIndex);
    // The frames from the children of 'framesParent', in their order under it.
    void GetFrames();

    void Start() override;
    void Update() override;
    void VisitFields(engine::FieldVisitor& v) override;
};
