/*
 * Runs one capture as a short-lived object that is made on request and destroys itself when done.
 * Its first Update hides what should not be seen and starts a coroutine, which waits for the frame
 * to be drawn, has the platform write it and removes the object.
 */
#include "tools/panel/dev_capture.h"

#include "engine/editor/dev_panel.h"
#include "engine/platform/platform.h"
#include "engine/runtime/engine_loop.h"
#include "engine/scene/dont_save.h"
#include "tools/overlays/capture_file.h"
#include "tools/overlays/screenshot.h"

using namespace engine;

void DevCapture::Request(const std::string& folder) {
    GameObject* go = GameObject::Create("DevCapture");
    DontSave::Mark(go);
    DontDestroyOnLoad(go);
    go->AddComponent<DevCapture>()->folder = folder;
}

void DevCapture::Update() {
    // The object lives on until the coroutine ends, and a further Update in that time must not
    // start a second capture.
    if (started_) return;
    started_ = true;
    if (Screenshot* helper = Screenshot::instance.Get()) helper->GetScreenShot();
    // The panel is hidden for the current frame number, the same frame whose end the coroutine
    // waits for.
    DevPanel::HideForFrame(Time::frameCount());
    StartCoroutine(WriteAfterDrawing(CaptureFile::NextPath(folder, Screenshot::GetFileName())));
}

// The path is taken by value because the coroutine outlives the temporary that Update passes in.
Routine DevCapture::WriteAfterDrawing(std::string path) {
    co_await WaitForEndOfFrame();
    Platform* platform = EngineLoop::platform();
    if (platform && platform->SaveScreenshot(path)) {
        writtenPath = path;
        Log::Info("Screenshot written to " + path);
    } else {
        Log::Error("Screenshot: the frame could not be written to " + path);
    }
    // Reached after success and failure alike, so no request leaves its object behind.
    Destroy(gameObject());
}

ENGINE_REGISTER_COMPONENT(DevCapture, "DevCapture", engine::Component)
