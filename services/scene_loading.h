#pragma once
// Loads scenes at once or in the background with a progress display; its drop-downs offer the
// scenes of a list and load the one chosen. Its static functions serve the exit watcher and the
// test scenes.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/core.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "services/scene_loading_list.h"
#include "ui/drop_down_item.h"

class SceneLoading : public engine::Component {
    ENGINE_COMPONENT(SceneLoading)
public:
    // A background load waits this long, in real time, before its scene appears.
    static constexpr float kActivationDelay = 1;

    engine::Handle<engine::GameObject> loadingProcessInfoRoot;
    engine::Handle<engine::Text> loadingPercentText;
    engine::Handle<engine::Image> loadingSprite;
    std::shared_ptr<engine::AsyncOperation> loadingAsync;
    engine::Handle<SceneLoadingList> sceneListPrefa;
    std::vector<engine::Handle<Lumisk::Widget::DropDownItem>> changeButton;

    static std::string GetCurrentSceneName();
    static bool LoadLevel(const std::string& name);
    static bool LoadLevel(int index);
    static std::shared_ptr<engine::AsyncOperation> LoadLevelAsync(const std::string& name);
    static std::shared_ptr<engine::AsyncOperation> LoadLevelAsync(int index);

    bool asyncFlag() const { return static_cast<bool>(loadingProcessInfoRoot); }
    void Reload();
    void LoadScene(const std::string& sceneName);
    void LoadScene(Lumisk::Widget::DropDownItem* evt);
    void ApplicationLoadLevel(const std::string& name, bool isAsync);
    void ApplicationLoadLevel(int index, bool isAsync);
    void QuitGame();
    static void SetActive(engine::GameObject* item, bool flag);
    static void SetActive(engine::Component* item, bool flag);
    // "45.00%" for 0.45.
    static std::string PercentText(float progress);

    void Start() override;
    void Update() override;
    void VisitFields(engine::FieldVisitor& v) override;

private:
    void HoldActivation();
};
