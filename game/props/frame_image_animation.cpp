/*
 * Steps through the frames with a countdown: Update lowers it, and NextFrameState picks the
 * following index, shows that frame and refills it. Hiding is done by scale alone, so the frame
 * objects stay active.
 */
#include "game/props/frame_image_animation.h"

ENGINE_REGISTER_COMPONENT(FrameImageAnimation, "FrameImageAnimation", engine::Component,
                          ENGINE_METHOD(FrameImageAnimation, NextFrameState),
                          ENGINE_METHOD(FrameImageAnimation, GetFrames))

void FrameImageAnimation::Start() {
    if (frames.empty()) {
        // Without frames there is nothing to step, so updates are switched off.
        SetEnabled(false);
        return;
    }
    // One before the first frame, so the step below lands on 0.
    currentStateIndex = -1;
    NextFrameState();
}

void FrameImageAnimation::Update() {
    nextLeftTime -= ignoreTimeScale ? engine::Time::unscaledDeltaTime() : engine::Time::deltaTime();
    // At most one step per update, however long the frame took; an interval of 0 steps on every
    // update.
    if (nextLeftTime <= 0) NextFrameState();
}

void FrameImageAnimation::NextFrameState() {
    if (frames.empty()) return;
    // With 4 frames, index 3 wraps to 0, and -6 gives -5 % 4 = -1, then 3.
    const int count = static_cast<int>(frames.size());
    // A negative index (from scene data) still steps to a valid frame.
    int index = ((currentStateIndex + 1) % count + count) % count;
    SetFrameIndex(index);
    nextLeftTime = frameInterval;
}

// An index outside the list is still stored, but leaves every frame hidden.
void FrameImageAnimation::SetFrameIndex(int targetIndex) {
    currentStateIndex = targetIndex;
    for (const auto& frame : frames)
        if (frame) frame->SetLocalScale(engine::Vector3::Zero());
    if (targetIndex >= 0 && targetIndex < static_cast<int>(frames.size()))
        if (engine::Transform* shown = frames[static_cast<std::size_t>(targetIndex)].Get())
            shown->SetLocalScale(engine::Vector3::One());
}

void FrameImageAnimation::GetFrames() {
    engine::Transform* parent = framesParent.Get();
    if (!parent) {
        engine::Log::Error("FrameImageAnimation on \"" + name() + "\": no frames parent to take the frames from");
        return;
    }
    // Cleared only after the parent check, so a failed call keeps the old frames.
    frames.clear();
    for (engine::Transform* child : parent->Children()) frames.emplace_back(child);
}

void FrameImageAnimation::VisitFields(engine::FieldVisitor& v) {
    v.Field("ignoreTimeScale", ignoreTimeScale);
    v.Field("frameInterval", frameInterval);
    v.Field("nextLeftTime", nextLeftTime);
    v.Field("currentStateIndex", currentStateIndex);
    v.Field("framesParent", framesParent);
    v.Field("frames", frames);
}
