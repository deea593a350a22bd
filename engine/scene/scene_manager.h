#pragma once
// Scenes by name and build index, loaded from assets/scenes/NAME.json: single (replacing every
// loaded scene but the objects kept across loads) or additive, at once or in the background.
// A background load stops at a progress of 0.9 until its activation is allowed.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/routine.h"

namespace engine {

enum class LoadSceneMode { Single, Additive };

struct Scene {
    int handle = 0;  // 0: no scene
    std::string name;
    std::string path;
    int buildIndex = -1;
    bool isLoaded = false;
    bool IsValid() const { return handle != 0; }
    bool operator==(const Scene& o) const { return handle == o.handle; }
};

class AsyncOperation {
public:
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    bool failed() const { return failed_; }
    const std::string& error() const { return error_; }
    bool allowSceneActivation = true;
    Event<AsyncOperation&> completed;

    // Loader plumbing.
    void SetProgress(float p) { progress_ = p; }
    void Fail(std::string why) {
        failed_ = true;
        error_ = std::move(why);
    }
    void MarkDone() { done_ = true; }

private:
    float progress_ = 0;
    bool done_ = false;
    bool failed_ = false;
    std::string error_;
};

// co_await WaitFor(op): until the operation is done (also when it failed).
Wait WaitFor(std::shared_ptr<AsyncOperation> op);

class SceneManager {
public:
    // The build list and layer names of assets/project.json; false with a logged error when bad.
    static bool LoadProjectSettings();
    static int sceneCountInBuildSettings();
    static std::string SceneNameAtBuildIndex(int index);  // empty when out of range
    static int BuildIndexOf(const std::string& name);      // -1 when not in the list

    static Scene GetActiveScene();
    static bool SetActiveScene(const Scene& scene);
    static int sceneCount();
    static Scene GetSceneAt(int index);
    static Scene GetSceneByName(const std::string& name);
    static bool SceneExists(const std::string& name);  // a scene file of that name is there

    // Loads at the end of the current frame. False, with a logged error, for an unknown scene.
    static bool LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    static bool LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    // Never null: an unknown scene gives an operation that is done and failed.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name,
                                                          LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(const std::string& name);
    // Loads now, inside the current call (tests, start-up).
    static Scene LoadSceneNow(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);

    static Event<Scene, LoadSceneMode> sceneLoaded;
    static Event<Scene> sceneUnloaded;
    static Event<Scene, Scene> activeSceneChanged;

    // Engine loop plumbing: runs pending loads and unloads; once a frame, before destruction.
    static void ProcessPending();
    static void Reset();
    // A scene made in code (tests): empty, loaded, active.
    static Scene CreateScene(const std::string& name);
};

}  // namespace engine
