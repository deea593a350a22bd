#pragma once
// Owns every scene object and runs their lifecycle: the passes of a frame, delayed calls,
// routines, activation and destruction. One world per process; tests reset it between cases.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/guarded.h"
#include "engine/core/log.h"
#include "engine/core/routine.h"

namespace engine {

class World {
public:
    static World& Instance();

    // Scene handle of the objects kept across scene loads.
    static constexpr int kDontDestroyOnLoadScene = -1;

    GameObject* CreateObject(std::string name, int sceneHandle);
    GameObject* CreateObject(std::string name) { return CreateObject(std::move(name), activeScene_); }
    Component* AddComponent(GameObject* go, const ComponentType& type);

    // Objects made between these two calls get Awake and OnEnable only at the end, in creation
    // order, so references among them are in place first (scene loading, Instantiate).
    void BeginConstruction();
    void EndConstruction();

    void SetActive(GameObject* go, bool active);
    void SetEnabled(Component* c, bool enabled);
    void Reparent(GameObject* go, GameObject* newParent);
    int RootIndex(const GameObject* go) const;
    void DontDestroyOnLoad(GameObject* go);
    void MoveToScene(GameObject* go, int sceneHandle);

    // At the end of the frame, after 'delay' game seconds, or at once.
    void Destroy(Object* target, float delay = 0);
    void DestroyImmediate(Object* target);
    // Destroys every root object of a scene at once.
    void DestroyScene(int sceneHandle);

    // Every object in creation order; destroyed ones are skipped.
    template <typename F>
    void ForEachObject(F&& f) const {
        for (const auto& o : objects_)
            if (o) f(o.get());
    }
    std::vector<GameObject*> RootObjects(int sceneHandle) const;
    std::size_t ObjectCount() const;

    // Delayed calls by name, in game time.
    void Invoke(Component* target, std::string_view method, float delay, float repeat);
    void CancelInvoke(const Component* target, std::string_view method);  // empty name: all
    bool IsInvoking(const Component* target, std::string_view method) const;

    RoutineId StartRoutine(Component* owner, Routine routine);
    void StopRoutine(const Component* owner, RoutineId id);  // id 0: all of that owner
    std::size_t RoutineCount() const;

    void SendMessage(const GameObject* go, std::string_view method, bool toChildren) const;

    // Frame passes, in the order the loop calls them.
    void StartPass();
    void FixedUpdatePass();
    void UpdatePass();  // Update, then routines, then delayed calls
    void LateUpdatePass();
    void GuiPass();
    void EndOfFramePass();  // end-of-frame routines, then pending destruction

    void ApplicationPause(bool paused);
    void ApplicationFocus(bool focused);
    void ApplicationQuit();

    int activeScene() const { return activeScene_; }
    void SetActiveScene(int handle) { activeScene_ = handle; }

    // Destroys everything without a trace; for tests and shutdown.
    void Reset();

private:
    World() = default;
    struct PendingDestroy {
        HandleBase target;
        double due;
    };
    struct Invocation {
        HandleBase target;
        std::string method;
        double due;
        float repeat;
        std::uint64_t order;
    };
    struct RunningRoutine {
        RoutineId id;
        HandleBase owner;
        Component* ownerPtr;  // identity only, for stopping
        Routine::Handle handle;
    };

    Transform* ReplaceTransform(GameObject* go, const ComponentType& type);
    void Activate(Component* c);  // Awake, then OnEnable when enabled
    void ActivateTree(GameObject* go);
    void Disable(Component* c);  // OnDisable when OnEnable ran
    std::vector<HandleBase> DeactivateTree(GameObject* go);  // every component of the tree
    void DestroyNow(GameObject* go);
    void DestroyComponentNow(Component* c);
    void DetachFromParent(Transform* t);
    void Unlist(Component* c);  // from the behaviours the passes walk
    void CollectTree(GameObject* go, std::vector<GameObject*>& out) const;
    // Only the first 'count' routines: the ones started later in this pass wait for the next.
    void ResumeRoutines(RoutineWait::Phase phase, std::size_t count);
    bool ResumeOne(RoutineId id);
    void Compact();
    template <typename F>
    void ForEachBehaviour(const char* what, F&& f);

    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Component*> behaviours_;
    std::size_t deadObjects_ = 0, deadBehaviours_ = 0;
    int constructionDepth_ = 0;
    std::vector<HandleBase> awaitingActivation_;
    std::vector<PendingDestroy> pendingDestroy_;
    std::vector<Invocation> invocations_;
    std::uint64_t nextInvokeOrder_ = 1;
    std::vector<RunningRoutine> routines_;
    RoutineId nextRoutineId_ = 1;
    std::vector<RoutineId> runningStack_;  // routines being resumed, innermost last
    int activeScene_ = 0;
};

// Engine-wide shortcuts in the form game code expects.
void Destroy(Object* target, float delay = 0);
void DestroyImmediate(Object* target);
void DontDestroyOnLoad(Object* target);

template <typename T>
T* FindObjectOfType() {
    T* found = nullptr;
    World::Instance().ForEachObject([&](GameObject* go) {
        if (!found && go->activeInHierarchy()) found = go->GetComponent<T>();
    });
    return found;
}

template <typename T>
std::vector<T*> FindObjectsOfType() {
    std::vector<T*> out;
    World::Instance().ForEachObject([&](GameObject* go) {
        if (!go->activeInHierarchy()) return;
        for (T* c : go->GetComponents<T>()) out.push_back(c);
    });
    return out;
}

}  // namespace engine
