/*
 * Starts scene loads on request and mirrors a running one in the progress display. Whether a load
 * is in the background follows from loadingProcessInfoRoot: with no display to show, Reload and
 * LoadScene load at once. A background load is kept in loadingAsync, its scene held back by
 * HoldActivation, and Update reads its progress each frame.
 */
#include "services/scene_loading.h"

#include <cstdio>

#include "engine/runtime/application.h"
#include "engine/tween/tweens.h"

ENGINE_REGISTER_COMPONENT(SceneLoading, "SceneLoading", engine::Component, ENGINE_METHOD(SceneLoading, Reload),
                          ENGINE_METHOD(SceneLoading, QuitGame))
ENGINE_SCENE_CALL(SceneLoading, LoadScene, std::string)
ENGINE_REGISTER_COMPONENT(SceneLoadingList, "SceneLoadingList", engine::Component)

void SceneLoading::VisitFields(engine::FieldVisitor& v) {
    v.Field("loadingProcessInfoRoot", loadingProcessInfoRoot);
    v.Field("loadingPercentText", loadingPercentText);
    v.Field("loadingSprite", loadingSprite);
    v.Field("sceneListPrefa", sceneListPrefa);
    v.Field("changeButton", changeButton);
}

std::string SceneLoading::GetCurrentSceneName() { return engine::SceneManager::GetActiveScene().name; }
bool SceneLoading::LoadLevel(const std::string& name) { return engine::SceneManager::LoadScene(name); }
bool SceneLoading::LoadLevel(int index) { return engine::SceneManager::LoadScene(index); }
std::shared_ptr<engine::AsyncOperation> SceneLoading::LoadLevelAsync(const std::string& name) {
    return engine::SceneManager::LoadSceneAsync(name);
}
std::shared_ptr<engine::AsyncOperation> SceneLoading::LoadLevelAsync(int index) {
    return engine::SceneManager::LoadSceneAsync(index);
}

void SceneLoading::Reload() { ApplicationLoadLevel(GetCurrentSceneName(), asyncFlag()); }

void SceneLoading::LoadScene(const std::string& sceneName) {
    // An empty name falls back to the scene at index 0.
    if (sceneName.empty())
        ApplicationLoadLevel(0, asyncFlag());
    else
        ApplicationLoadLevel(sceneName, asyncFlag());
}

void SceneLoading::LoadScene(Lumisk::Widget::DropDownItem* evt) {
    if (evt) LoadScene(evt->Value());
}

// Puts off the scene's appearance by kActivationDelay, so even a quick load leaves the progress
// display up for a while. The delayed call must undo allowSceneActivation = false, or the scene
// would stay held back.
void SceneLoading::HoldActivation() {
    if (!loadingAsync) return;
    loadingAsync->allowSceneActivation = false;
    // A weak reference keeps the timer from prolonging a dropped load. The timer does not capture
    // this either, so the release works after this component is gone, as long as the load itself
    // lives.
    std::weak_ptr<engine::AsyncOperation> load = loadingAsync;
    engine::Tweens::DelayedCall(
        kActivationDelay,
        [load] {
            if (auto op = load.lock()) op->allowSceneActivation = true;
        },
        true);
}

void SceneLoading::ApplicationLoadLevel(const std::string& name, bool isAsync) {
    engine::Log::Error("ApplicationLoadLevel -> name:" + name + " async:" + (isAsync ? "true" : "false") +
                       " --> Time :" + std::to_string(engine::Time::realtimeSinceStartup()));
    if (isAsync) {
        loadingAsync = LoadLevelAsync(name);
        HoldActivation();
    } else {
        // Forgets an earlier background load, so Update hides the display.
        loadingAsync = nullptr;
        LoadLevel(name);
    }
}

void SceneLoading::ApplicationLoadLevel(int index, bool isAsync) {
    engine::Log::Error("ApplicationLoadLevel -> index:" + std::to_string(index) + " async:" + (isAsync ? "true" : "false") +
                       " --> Time :" + std::to_string(engine::Time::realtimeSinceStartup()));
    if (isAsync) {
        loadingAsync = LoadLevelAsync(index);
        HoldActivation();
    } else {
        loadingAsync = nullptr;
        LoadLevel(index);
    }
}

void SceneLoading::QuitGame() { engine::Application::Quit(); }

void SceneLoading::SetActive(engine::GameObject* item, bool flag) {
    // Skips the call when nothing changes, as Update asks for the same state frame after frame.
    if (item && item->activeSelf() != flag) item->SetActive(flag);
}

void SceneLoading::SetActive(engine::Component* item, bool flag) {
    if (item) SetActive(item->gameObject(), flag);
}

std::string SceneLoading::PercentText(float progress) {
    char text[32];
    // Two decimals are kept: 0.125 gives 12.50%.
    std::snprintf(text, sizeof text, "%.2f%%", static_cast<double>(progress) * 100);
    return text;
}

void SceneLoading::Start() {
    if (sceneListPrefa) {
        const std::string current = GetCurrentSceneName();
        for (auto& item : changeButton) {
            if (!item) continue;
            item->Init(sceneListPrefa->sceneList, current);
            // Added after Init, so a value set while the drop-down is being filled does not start
            // a load.
            item->ValueChangeEvent.Add(this, [this](Lumisk::Widget::DropDownItem* changed) { LoadScene(changed); });
        }
    }
    if (loadingSprite) loadingSprite->SetFillAmount(0);
}

void SceneLoading::Update() {
    // Without the root the sprite and the text are left alone too.
    if (!loadingProcessInfoRoot) return;
    if (loadingAsync) {
        const float progress = loadingAsync->progress();
        if (loadingSprite) loadingSprite->SetFillAmount(progress);
        if (loadingPercentText) loadingPercentText->SetText(PercentText(progress));
        SetActive(loadingProcessInfoRoot.Get(), true);
    } else {
        if (loadingSprite) loadingSprite->SetFillAmount(0);
        if (loadingPercentText) loadingPercentText->SetText("");
        SetActive(loadingProcessInfoRoot.Get(), false);
    }
}
