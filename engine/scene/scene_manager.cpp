/*
 * Keeps the list of loaded scenes and works through a queue of loads and unloads. The public load
 * calls mostly just queue a PendingLoad; ProcessPending later takes it through Prepare (read and
 * check the file), Activate (unload the old scenes for a single load, build the objects, raise the
 * events) and Finish (close the operation and tell its listeners). LoadSceneNow runs the same
 * three steps at once, past the queue. The lists and handles sit in one State object, whose
 * activeHandle is kept in step with the World through SetActive, apart from a short stretch while
 * a scene builds.
 */
#include "engine/scene/scene_manager.h"

#include <algorithm>
#include <deque>
#include <filesystem>

#include "engine/core/core.h"
#include "engine/core/paths.h"
#include "engine/runtime/application.h"
#include "engine/scene/json_file.h"
#include "engine/scene/object_tree.h"

namespace engine {

using nlohmann::json;

Event<Scene, LoadSceneMode> SceneManager::sceneLoaded;
Event<Scene> SceneManager::sceneUnloaded;
Event<Scene, Scene> SceneManager::activeSceneChanged;

Wait WaitFor(std::shared_ptr<AsyncOperation> op) {
    // The lambda holds its own shared_ptr, so the operation lives as long as someone waits on it;
    // a null one counts as done.
    return WaitUntil([op] { return !op || op->isDone(); });
}

namespace {

struct PendingLoad {
    std::shared_ptr<AsyncOperation> op;
    std::string name;
    LoadSceneMode mode;
    bool immediate;  // LoadScene: whole in one go, activation not held
    bool unload = false;
    std::optional<json> data = std::nullopt;
};

// Handle 0 stands for no scene, so numbering starts at 1. Handles are not given out twice, since
// nextHandle only grows and Reset leaves it alone.
struct State {
    std::vector<std::string> buildList;
    std::vector<Scene> loaded;
    int activeHandle = 0;
    int nextHandle = 1;
    std::deque<PendingLoad> pending;
};

State& S() {
    static State s;
    return s;
}

std::string ScenePath(const std::string& name) { return Paths::Asset("scenes/" + name + ".json"); }

std::string NoSceneFile(const std::string& name) {
    return "Scene '" + name + "' couldn't be loaded because it has no scene file (" + ScenePath(name) + ")";
}

// The pointer goes into the loaded vector and is good only until a scene is added or removed, so
// callers copy what they need longer.
Scene* FindLoaded(int handle) {
    for (auto& s : S().loaded)
        if (s.handle == handle) return &s;
    return nullptr;
}

// Does nothing when the handle is already active, so Activate has to zero activeHandle first to
// get the event out. Both scenes are copied for the listeners; one that has already left the list
// is passed as an empty Scene.
void SetActive(int handle) {
    State& s = S();
    if (s.activeHandle == handle) return;
    Scene old = FindLoaded(s.activeHandle) ? *FindLoaded(s.activeHandle) : Scene{};
    s.activeHandle = handle;
    World::Instance().SetActiveScene(handle);
    Scene now = FindLoaded(handle) ? *FindLoaded(handle) : Scene{};
    SceneManager::activeSceneChanged.Invoke(old, now);
}

void UnloadScene(int handle) {
    State& s = S();
    Scene* scene = FindLoaded(handle);
    if (!scene) return;
    Scene copy = *scene;
    World::Instance().DestroyScene(handle);
    std::erase_if(s.loaded, [handle](const Scene& x) { return x.handle == handle; });
    copy.isLoaded = false;
    SceneManager::sceneUnloaded.Invoke(copy);
    // Still the removed handle while the sceneUnloaded listeners run, so GetActiveScene is empty
    // for them. Then the oldest scene left takes over: with 1 and 2 loaded and 1 active, unloading
    // 1 makes 2 active; with none left the handle becomes 0.
    if (s.activeHandle == handle) SetActive(s.loaded.empty() ? 0 : s.loaded.front().handle);
}

// Reads the file; false with the error in the operation when it is missing or damaged.
bool Prepare(PendingLoad& p) {
    std::string error;
    std::string path = ScenePath(p.name);
    auto data = path.empty() ? std::nullopt : ReadJsonFile(path, &error);
    if (!data) {
        p.op->Fail(error.empty() ? "bad scene name '" + p.name + "'" : error);
        return false;
    }
    if (!data->is_object() || !data->contains("objects")) {
        p.op->Fail(path + ": a scene file needs an \"objects\" list");
        return false;
    }
    if (auto dev = data->find("development"); dev != data->end() && *dev == true && !Application::developmentMode()) {
        p.op->Fail("'" + p.name + "' is a development scene; it loads only with --dev");
        return false;
    }
    p.data = std::move(*data);
    return true;
}

Scene Activate(PendingLoad& p) {
    State& s = S();
    if (p.mode == LoadSceneMode::Single) {
        // Handles are collected first because UnloadScene erases from the list being walked.
        std::vector<int> handles;
        for (auto& sc : s.loaded) handles.push_back(sc.handle);
        for (int h : handles) UnloadScene(h);
    }
    Scene scene;
    scene.handle = s.nextHandle++;
    scene.name = p.name;
    scene.path = ScenePath(p.name);
    scene.buildIndex = SceneManager::BuildIndexOf(p.name);
    scene.isLoaded = true;
    s.loaded.push_back(scene);
    // Objects made while the scene builds belong to it; a single load also makes it active.
    int previousActive = s.activeHandle;
    const bool becomesActive = p.mode == LoadSceneMode::Single || previousActive == 0 || !FindLoaded(previousActive);
    World::Instance().SetActiveScene(scene.handle);
    // The objects of a scene that becomes active see it as the active scene while they wake; the
    // change is announced once they exist.
    if (becomesActive) s.activeHandle = scene.handle;
    ObjectTree::Build((*p.data)["objects"], scene.path, scene.handle);
    if (becomesActive) {
        // SetActive returns early for an unchanged handle. With 0 here it runs in full and raises
        // activeSceneChanged, with an empty Scene as the old one.
        s.activeHandle = 0;
        SetActive(scene.handle);
    } else {
        // An additive load gives the World back to the scene that was active, without an event, as
        // activeHandle was not touched here.
        World::Instance().SetActiveScene(previousActive);
    }
    SceneManager::sceneLoaded.Invoke(scene, p.mode);
    return scene;
}

void Finish(PendingLoad& p) {
    if (!p.op->failed()) p.op->SetProgress(1.0f);
    p.op->MarkDone();
    if (p.op->failed()) Log::Error("Scene load failed: " + p.op->error());
    p.op->completed.Invoke(*p.op);
}

// A name without a file is refused here: the operation comes back failed and done and does not
// enter the queue. A damaged file shows up only when ProcessPending reads it.
std::shared_ptr<AsyncOperation> Queue(const std::string& name, LoadSceneMode mode, bool immediate) {
    auto op = std::make_shared<AsyncOperation>();
    PendingLoad p{op, name, mode, immediate, false, std::nullopt};
    if (!SceneManager::SceneExists(name)) {
        op->Fail(NoSceneFile(name));
        Log::Error(op->error());
        op->MarkDone();
        return op;
    }
    S().pending.push_back(std::move(p));
    return op;
}

}  // namespace

// A bad section is logged and the others are still read, so false can come with part of the
// settings applied. Only an unreadable file stops early and leaves the earlier settings as they
// were.
bool SceneManager::LoadProjectSettings() {
    State& s = S();
    std::string path = Paths::Asset("project.json");
    std::string error;
    auto j = ReadJsonFile(path, &error);
    if (!j) {
        Log::Error("Project settings: " + error);
        return false;
    }
    bool ok = true;
    s.buildList.clear();
    if (auto it = j->find("buildScenes"); it != j->end() && it->is_array()) {
        for (auto& n : *it)
            if (n.is_string()) s.buildList.push_back(n.get<std::string>());
    } else {
        Log::Error(path + ": \"buildScenes\" must be a list of scene names");
        ok = false;
    }
    if (auto it = j->find("application"); it != j->end()) {
        // A missing key yields a null json, which is not a string, so one test covers both absent
        // and wrongly typed values.
        if (!it->is_object() || !it->value("identifier", json()).is_string() ||
            !it->value("productName", json()).is_string() || !it->value("version", json()).is_string()) {
            Log::Error(path + ": \"application\" must hold the texts \"identifier\", \"productName\" and \"version\"");
            ok = false;
        } else {
            Application::SetIdentity((*it)["identifier"].get<std::string>(), (*it)["productName"].get<std::string>(),
                                     (*it)["version"].get<std::string>());
        }
    }
    Layers::ResetToDefaults();
    if (auto it = j->find("layers"); it != j->end()) {
        if (!it->is_object()) {
            Log::Error(path + ": \"layers\" must map layer numbers to names");
            ok = false;
        } else {
            for (auto& [key, value] : it->items()) {
                // stoi throws for a key that is no number or too large; the -1 then stays and
                // fails the range check below, so "abc" is reported like "32".
                int layer = -1;
                try {
                    layer = std::stoi(key);
                } catch (...) {
                }
                if (layer < 0 || layer > 31 || !value.is_string()) {
                    Log::Error(path + ": layer entry '" + key + "' must be a number 0..31 with a name");
                    ok = false;
                    continue;
                }
                Layers::SetName(layer, value.get<std::string>());
            }
        }
    }
    return ok;
}

int SceneManager::sceneCountInBuildSettings() { return static_cast<int>(S().buildList.size()); }

std::string SceneManager::SceneNameAtBuildIndex(int index) {
    auto& b = S().buildList;
    return index >= 0 && index < static_cast<int>(b.size()) ? b[static_cast<std::size_t>(index)] : std::string();
}

int SceneManager::BuildIndexOf(const std::string& name) {
    auto& b = S().buildList;
    auto it = std::find(b.begin(), b.end(), name);
    return it == b.end() ? -1 : static_cast<int>(it - b.begin());
}

Scene SceneManager::GetActiveScene() {
    Scene* s = FindLoaded(S().activeHandle);
    return s ? *s : Scene{};
}

bool SceneManager::SetActiveScene(const Scene& scene) {
    if (!FindLoaded(scene.handle)) {
        Log::Error("SceneManager.SetActiveScene: scene '" + scene.name + "' is not loaded");
        return false;
    }
    SetActive(scene.handle);
    return true;
}

int SceneManager::sceneCount() { return static_cast<int>(S().loaded.size()); }

Scene SceneManager::GetSceneAt(int index) {
    auto& l = S().loaded;
    return index >= 0 && index < static_cast<int>(l.size()) ? l[static_cast<std::size_t>(index)] : Scene{};
}

Scene SceneManager::GetSceneByName(const std::string& name) {
    for (auto& s : S().loaded)
        if (s.name == name) return s;
    return Scene{};
}

bool SceneManager::SceneExists(const std::string& name) {
    if (name.empty() || name.find('/') != std::string::npos || name.find('\\') != std::string::npos) return false;
    std::string path = ScenePath(name);
    return !path.empty() && std::filesystem::is_regular_file(path);
}

// True means queued, not loaded: a file that proves damaged fails later, in ProcessPending.
bool SceneManager::LoadScene(const std::string& name, LoadSceneMode mode) {
    return !Queue(name, mode, true)->failed();
}

bool SceneManager::LoadScene(int buildIndex, LoadSceneMode mode) {
    std::string name = SceneNameAtBuildIndex(buildIndex);
    if (name.empty()) {
        Log::Error("Scene with build index " + std::to_string(buildIndex) + " couldn't be loaded: not in the build list");
        return false;
    }
    return LoadScene(name, mode);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
    return Queue(name, mode, false);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
    std::string name = SceneNameAtBuildIndex(buildIndex);
    if (name.empty()) {
        auto op = std::make_shared<AsyncOperation>();
        op->Fail("Scene with build index " + std::to_string(buildIndex) + " is not in the build list");
        op->MarkDone();
        Log::Error(op->error());
        return op;
    }
    return Queue(name, mode, false);
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(const std::string& name) {
    auto op = std::make_shared<AsyncOperation>();
    if (!GetSceneByName(name).IsValid()) {
        op->Fail("Scene '" + name + "' is not loaded and cannot be unloaded");
        op->MarkDone();
        Log::Error(op->error());
        return op;
    }
    // The mode has no meaning for an unload. The scene is looked up by name again when its turn
    // comes, and if it is gone by then the operation simply finishes.
    PendingLoad p{op, name, LoadSceneMode::Additive, true, true, std::nullopt};
    S().pending.push_back(std::move(p));
    return op;
}

Scene SceneManager::LoadSceneNow(const std::string& name, LoadSceneMode mode) {
    auto op = std::make_shared<AsyncOperation>();
    PendingLoad p{op, name, mode, true, false, std::nullopt};
    if (!SceneExists(name)) {
        Log::Error(NoSceneFile(name));
        return Scene{};
    }
    if (!Prepare(p)) {
        Finish(p);
        return Scene{};
    }
    Scene scene = Activate(p);
    Finish(p);
    return scene;
}

void SceneManager::ProcessPending() {
    State& s = S();
    // Loads run in the order asked; one held at 0.9 keeps the later ones waiting, as they would
    // behind a single loading thread. A plain LoadScene is never held.
    std::size_t guard = s.pending.size();
    // The count taken at the start bounds the pass: if two loads are waiting and the first queues
    // a third, the third waits for the next call. Adding to the back of a deque leaves the
    // reference p valid, so listeners may queue loads meanwhile.
    while (!s.pending.empty() && guard-- > 0) {
        PendingLoad& p = s.pending.front();
        if (p.unload) {
            Scene scene = GetSceneByName(p.name);
            if (scene.IsValid()) UnloadScene(scene.handle);
            Finish(p);
            s.pending.pop_front();
            continue;
        }
        if (!p.data) {
            if (!Prepare(p)) {
                Finish(p);
                s.pending.pop_front();
                continue;
            }
            p.op->SetProgress(0.9f);
            if (!p.immediate) break;  // becomes visible no sooner than the next frame
        }
        if (!p.immediate && !p.op->allowSceneActivation) break;
        // Moved out and popped before activation, because waking objects and listeners may change
        // the queue, even clear it through Reset.
        PendingLoad ready = std::move(p);
        s.pending.pop_front();
        Activate(ready);
        Finish(ready);
        // At most one background load goes live per call, while plain loads run on to the next
        // entry.
        if (!ready.immediate) break;
    }
}

// Forgets scenes and listeners without raising events or destroying objects in the World. The
// build list stays.
void SceneManager::Reset() {
    State& s = S();
    s.loaded.clear();
    s.pending.clear();
    s.activeHandle = 0;
    sceneLoaded.Clear();
    sceneUnloaded.Clear();
    activeSceneChanged.Clear();
}

// Becomes active only when no scene is; it has no file, so path stays empty and buildIndex -1, and
// sceneLoaded is not raised.
Scene SceneManager::CreateScene(const std::string& name) {
    State& s = S();
    Scene scene;
    scene.handle = s.nextHandle++;
    scene.name = name;
    scene.isLoaded = true;
    s.loaded.push_back(scene);
    if (s.activeHandle == 0) SetActive(scene.handle);
    return scene;
}

}  // namespace engine
