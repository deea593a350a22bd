#pragma once
// Owner of the game's time scale. Code sets the wanted scale here, never on the engine; scene
// objects can hold locks that freeze time (scale 0) while any exists, and a destroyed lock object
// drops its lock by itself.

#include <mutex>
#include <vector>

#include "engine/core/core.h"

class TimeManager : public engine::Component {
    ENGINE_COMPONENT(TimeManager)
public:
    // Found or made on first use.
    static TimeManager* GetInstance();
    static TimeManager* Instance() { return GetInstance(); }
    // Never makes one.
    static TimeManager* UnSafeInstance() { return instance.Get(); }

    // 0 while any lock is held, else the wanted scale.
    static float scale();
    // The wanted scale, kept within the engine's range [0, 100].
    static void SetScale(float value);
    static bool IsTimeFreeze() { return scale() <= 0.001f; }
    static void FreezeTime(engine::GameObject* item);
    static void UnFreezeTime(engine::GameObject* item);

    void AddLockTimeFreezeItem(engine::GameObject* item);
    void RemoveLockTimeFreezeItem(engine::GameObject* item);
    int lockTimeFreezeItemsCount() const { return static_cast<int>(lockTimeFreezeItems.size()); }
    bool WillBeDestroyed() const { return willDestroy; }
    virtual void Init();

    void Awake() override;
    void Update() override;

    float preTimeScale = 1;
    std::vector<engine::Handle<engine::GameObject>> lockTimeFreezeItems;
    static inline bool dontDestroyOnLoad = true;

private:
    static inline engine::Handle<TimeManager> instance;
    static inline std::mutex instanceLock;
    bool initialised = false;
    bool willDestroy = false;
};
