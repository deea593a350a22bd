/*
 * Hides a list of objects while a frame is drawn, and supplies the pieces of a capture's file name
 * and folder. One instance is kept for the whole run: the first to start registers itself and
 * survives scene loads, and later ones remove themselves. The hiding runs as a coroutine that
 * records, hides, waits for the end of the frame and restores. The naming helpers are static and
 * work without an instance.
 */
#include "tools/overlays/screenshot.h"

#include <ctime>

#include "engine/prefs/player_prefs.h"
#include "engine/runtime/application.h"
#include "engine/scene/scene_manager.h"

using namespace engine;

void Screenshot::VisitFields(FieldVisitor& v) {
    v.Field("disableGameObject", disableGameObject);
    v.MarkReadOnly();
    v.Field("disableGameObjectPreState", disableGameObjectPreState);
}

void Screenshot::Init() {
    std::string old = gameObject()->name();
    gameObject()->SetName("Screenshot");
    Log::Info(old + " -> Init :" + gameObject()->name());
}

void Screenshot::Start() {
    Log::Info(gameObject()->name() + " Start :" + std::to_string(Time::time()));
    if (Screenshot* other = instance.Get(); other && other != this) {
        // A duplicate on another object takes that object with it. On the same object only the
        // component goes, because destroying the object would remove the registered instance too.
        if (other->gameObject() != gameObject())
            Destroy(gameObject());
        else
            Destroy(this);
        // Leaving here keeps a duplicate from renaming its object or replacing the instance.
        return;
    }
    Init();
    instance = Handle<Screenshot>(this);
    DontDestroyOnLoad(gameObject());
}

void Screenshot::GetScreenShot() { StartCoroutine(HideForOneFrame()); }

Routine Screenshot::HideForOneFrame() {
    disableGameObjectPreState.clear();
    for (auto& h : disableGameObject) {
        GameObject* go = h.Get();
        bool was = go && go->activeSelf();
        // An entry is stored for missing objects too, so both lists share their indexes: active,
        // missing, inactive gives 1, 0, 0.
        disableGameObjectPreState.push_back(was ? 1 : 0);
        if (was) go->SetActive(false);
    }
    co_await WaitForEndOfFrame();
    // Both sizes are checked because the object list can change during the wait.
    for (std::size_t i = 0; i < disableGameObject.size() && i < disableGameObjectPreState.size(); ++i) {
        GameObject* go = disableGameObject[i].Get();
        bool was = disableGameObjectPreState[i] != 0;
        // The handle is looked up again, as the object may have been destroyed meanwhile. The
        // recorded state wins: an object that was inactive before and got switched on during the
        // wait is switched off again.
        if (go && go->activeSelf() != was) go->SetActive(was);
    }
}

std::string Screenshot::FolderSeparatedStr() {
    // The separator is judged from the data path itself: any "/" in it selects "/", otherwise a
    // backslash is used.
    return Application::dataPath().find('/') != std::string::npos ? "/" : "\\";
}

std::string Screenshot::GetSceneName() { return SceneManager::GetActiveScene().name; }

std::string Screenshot::GetFileName() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_year counts from 1900 and tm_mon from 0, so 100 and 0 give "2000-1". Numbers are not
    // padded, so names do not sort by time. Two calls within one second give the same name, which
    // CaptureFile::NextPath tells apart with a suffix.
    return GetSceneName() + std::to_string(local.tm_year + 1900) + "-" + std::to_string(local.tm_mon + 1) + "-" +
           std::to_string(local.tm_mday) + "-" + std::to_string(local.tm_hour) + "-" + std::to_string(local.tm_min) +
           "-" + std::to_string(local.tm_sec);
}

std::string Screenshot::GetPreFileLocation() { return PlayerPrefs::GetString("Location", Application::dataPath()); }

// Must use the same key as GetPreFileLocation, which reads this value back.
void Screenshot::SaveFileLocationHistroy(const std::string& targetLocation) {
    PlayerPrefs::SetString("Location", targetLocation);
    PlayerPrefs::Save();
}

ENGINE_REGISTER_COMPONENT(Screenshot, "Screenshot", engine::Component, ENGINE_METHOD(Screenshot, GetScreenShot))
