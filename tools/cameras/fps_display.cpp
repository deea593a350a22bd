/*
 * Update adds one rate sample per frame, the FPS coroutine turns the samples into text and a
 * colour at each interval, and OnGUI draws the latest text. They meet only in the fields accum,
 * frames, sFPS and color.
 */
#include "tools/cameras/fps_display.h"

#include <algorithm>
#include <cstdio>

#include "app/time_manager.h"

using namespace engine;

void FPSDisplay::VisitFields(FieldVisitor& v) {
    // The rectangle is visited as two vectors and rebuilt afterwards, so values a visitor writes
    // into them reach startRect.
    Vector2 at{startRect.x, startRect.y}, size{startRect.width, startRect.height};
    v.Field("startRectPosition", at);
    v.Field("startRectSize", size);
    startRect = Rect(at.x, at.y, size.x, size.y);
    v.Field("updateColor", updateColor);
    v.Field("allowDrag", allowDrag);
    v.Field("frequency", frequency);
    v.Field("nbDecimal", nbDecimal);
    v.MarkReadOnly();
    v.Field("accum", accum);
    v.MarkReadOnly();
    v.Field("frames", frames);
    v.Field("color", color);
    v.MarkReadOnly();
    v.Field("sFPS", sFPS);
}

void FPSDisplay::Start() { StartCoroutine(FPS()); }

void FPSDisplay::Update() {
    // A frame without game time (paused) says nothing about the rate, and would divide by zero.
    if (Time::deltaTime() <= 0) return;
    // Multiplying by the scale undoes slow motion: at scale 0.5 a real 1/60 s frame has a delta of
    // 1/120 s, and 0.5 / (1/120) is 60.
    accum += TimeManager::scale() / Time::deltaTime();
    ++frames;
}

void FPSDisplay::Reading() {
    // The mean of the per-frame rates, not frames over time: frames of 10 and 30 ms read about
    // 66.7, not 50.
    float fps = frames > 0 ? accum / static_cast<float>(frames) : 0.0f;
    char buf[64];
    // The clamp bounds the decimals, so the longest float still fits the buffer.
    std::snprintf(buf, sizeof buf, "%.*f", std::clamp(nbDecimal, 0, 10), static_cast<double>(fps));
    sFPS = buf;
    if (fps >= 30)
        color = Color(0, 1, 0, 1);
    else if (fps <= 10)
        color = Color(1, 0.9215686f, 0.0156863f, 1);
    else
        color = Color(1, 0, 0, 1);
    accum = 0;
    frames = 0;
}

Routine FPSDisplay::FPS() {
    while (true) {
        Reading();
        co_await WaitForSeconds(frequency);
    }
}

void FPSDisplay::OnGUI() {
    if (!styled_) {
        style_ = GuiStyle{Color::White(), true};
        styled_ = true;
    }
    Gui::SetColor(updateColor ? color : Color::White());
    startRect = Gui::Window(
        0, startRect,
        [this](int) {
            Gui::Label(Rect(0, 0, startRect.width, startRect.height), sFPS + " FPS", style_);
            if (allowDrag) Gui::DragWindow(Rect(0, 0, Gui::ScreenWidth(), Gui::ScreenHeight()));
        },
        "");
    Gui::SetColor(Color::White());
}

ENGINE_REGISTER_COMPONENT(FPSDisplay, "FPSDisplay", engine::Component)
