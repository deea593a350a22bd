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
    // Grows whenever a component is added or removed anywhere.
    std::uint64_t ComponentsVersion() const { return componentsVersion_; }

    // Components of 'type' (or a kind of it) that are not being destroyed, on active objects, in
    // the order of their objects' creation and then their place on the object, until 'f' returns
    // false. Answered from a list kept per asked type, made at the first question.
    template <typename F>
    void ForEachOfType(const ComponentType& type, F&& f) {
        const std::vector<TypeEntry>& entries = TypeListOf(type).entries;
        for (std::size_t i = 0; i < entries.size(); ++i) {
            Component* c = entries[i].component;
            if (c && !c->IsDestroyRequested() && c->gameObject()->activeInHierarchy() && !f(c)) return;
        }
    }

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

    struct TypeEntry {
        std::size_t object;  // the object's worldIndex_
        std::uint64_t serial;
        Component* component;  // null once gone
        bool operator<(const TypeEntry& o) const { return object != o.object ? object < o.object : serial < o.serial; }
    };
    struct TypeList {
        const ComponentType* type = nullptr;
        std::vector<TypeEntry> entries;  // sorted
        std::size_t dead = 0;
    };

    Transform* ReplaceTransform(GameObject* go, const ComponentType& type);
    void Attach(GameObject* go, std::unique_ptr<Component> c);
    TypeList& TypeListOf(const ComponentType& type);
    void AddToTypeLists(Component* c);
    void RemoveFromTypeLists(Component* c);
    void CompactTypeLists(bool objectsMoved);
    // Works out an object's active-in-hierarchy state again, and its subtree's where it changed.
    void RefreshActive(GameObject* go);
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
    bool ResumeOne(RoutineId id, std::size_t hint);
    void Compact();
    template <typename F>
    void ForEachBehaviour(Callback callback, const char* what, F&& f);
    void ListBehaviour(Component* c);
    static int CallbackSlot(Callback callback);

    static constexpr int kCallbackKinds = 7;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Component*> behaviours_;  // null where one was destroyed
    // Behaviour indices, ascending: those that override each callback, and those not yet started.
    std::vector<std::size_t> byCallback_[kCallbackKinds];
    std::vector<std::size_t> awaitingStart_;
    std::vector<std::unique_ptr<TypeList>> typeLists_;
    std::vector<TypeList*> typeListByType_;  // by ComponentType::index
    std::uint64_t nextSerial_ = 1;
    std::uint64_t componentsVersion_ = 0;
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
    if constexpr (RegisteredComponent<T>) {
        World::Instance().ForEachOfType(T::StaticType(), [&](Component* c) {
            found = static_cast<T*>(c);
            return false;
        });
    } else {
        World::Instance().ForEachObject([&](GameObject* go) {
            if (!found && go->activeInHierarchy()) found = go->GetComponent<T>();
        });
    }
    return found;
}

template <typename T>
std::vector<T*> FindObjectsOfType() {
    std::vector<T*> out;
    if constexpr (RegisteredComponent<T>) {
        World::Instance().ForEachOfType(T::StaticType(), [&](Component* c) {
            out.push_back(static_cast<T*>(c));
            return true;
        });
    } else {
        World::Instance().ForEachObject([&](GameObject* go) {
            if (!go->activeInHierarchy()) return;
            for (T* c : go->GetComponents<T>()) out.push_back(c);
        });
    }
    return out;
}

}  // namespace engine
