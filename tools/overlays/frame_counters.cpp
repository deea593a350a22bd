/*
 * Measures frame rate by counting updates over a window of real time and dividing the count by the
 * time that really passed. Both counters open a window in Start, and close it and open the next in
 * the first Update past the interval. One writes its result into a UI text that it makes on
 * demand, the other keeps the number for its immediate-mode label.
 */
#include "tools/overlays/frame_counters.h"

#include <algorithm>
#include <cstdio>

#include "engine/render/gui.h"
#include "engine/scene/dont_save.h"
#include "engine/ui/canvas.h"

using namespace engine;

namespace {
// The precision is passed through the "*" in the format, so Fixed(16.666, 1) gives "16.7". Output
// longer than the buffer is cut, not overrun.
std::string Fixed(double v, int decimals) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
    return buf;
}
}  // namespace

void ShowFps::VisitFields(FieldVisitor& v) {
    v.Field("gui", gui);
    v.Field("updateInterval", updateInterval);
    v.MarkReadOnly();
    v.Field("lastInterval", lastInterval);
    v.MarkReadOnly();
    v.Field("frames", frames);
}

void ShowFps::Start() {
    lastInterval = Time::realtimeSinceStartup();
    frames = 0;
}

void ShowFps::Update() {
    ++frames;
    double now = Time::realtimeSinceStartup();
    // Being strictly past the interval also keeps the divisor below above zero when updateInterval
    // is 0.
    if (now <= lastInterval + updateInterval) return;
    // The text is made only when a first result is due and none was assigned in the inspector.
    if (!gui) {
        GameObject* go = GameObject::Create("FPS Display");
        DontSave::Mark(go);
        go->AddComponent<Canvas>();
        gui = Handle<Text>(go->AddComponent<Text>());
    }
    // 60 frames in 1.2 seconds give 50 FPS and 1000 / 50 = 20.0 ms. The floor under fps keeps the
    // second division finite.
    double fps = frames / (now - lastInterval);
    double ms = 1000.0 / std::max(fps, 0.00001);
    gui->SetText(Fixed(ms, 1) + "ms " + Fixed(fps, 2) + "FPS");
    frames = 0;
    lastInterval = now;
}

// The text sits on an object of its own, which would otherwise stay behind. An assigned text's
// object is destroyed in the same way.
void ShowFps::OnDisable() {
    if (Text* t = gui.Get()) DestroyImmediate(t->gameObject());
}

void ShowFPS2::VisitFields(FieldVisitor& v) {
    v.Field("f_UpdateInterval", f_UpdateInterval);
    v.MarkReadOnly();
    v.Field("f_LastInterval", f_LastInterval);
    v.MarkReadOnly();
    v.Field("i_Frames", i_Frames);
    v.MarkReadOnly();
    v.Field("f_Fps", f_Fps);
}

void ShowFPS2::Start() {
    f_LastInterval = static_cast<float>(Time::realtimeSinceStartup());
    i_Frames = 0;
}

// f_Fps changes only when a window closes, so the label shows 0.00 until the first one has passed
// and then holds each result for a whole window.
void ShowFPS2::Update() {
    ++i_Frames;
    float now = static_cast<float>(Time::realtimeSinceStartup());
    if (now <= f_LastInterval + f_UpdateInterval) return;
    f_Fps = static_cast<float>(i_Frames) / (now - f_LastInterval);
    i_Frames = 0;
    f_LastInterval = now;
}

void ShowFPS2::OnGUI() { Gui::Label(Rect(0, 100, 200, 200), "FPS:" + Fixed(f_Fps, 2)); }

ENGINE_REGISTER_COMPONENT(ShowFps, "ShowFps", engine::Component)
ENGINE_REGISTER_COMPONENT(ShowFPS2, "ShowFPS2", engine::Component)
