/*
 * Keeps one wanted scale and a list of lock objects, and writes the result to the engine. SetScale
 * stores the wanted value and applies it at once when no lock is held; a new lock reaches the
 * engine at the next Update, which also restores the wanted scale once the list is empty. The
 * static calls share one instance, registered in Awake or found by search.
 */
#include "app/time_manager.h"

#include <algorithm>
#include <cmath>

ENGINE_REGISTER_COMPONENT(TimeManager, "TimeManager", engine::Component, ENGINE_METHOD(TimeManager, Init))

TimeManager* TimeManager::GetInstance() {
    std::lock_guard<std::mutex> guard(instanceLock);
    if (instance) return instance.Get();
    std::vector<TimeManager*> found;
    // A duplicate that Awake has turned away must not become the instance, so marked ones are
    // passed over.
    for (TimeManager* m : engine::FindObjectsOfType<TimeManager>())
        if (!m->willDestroy) found.push_back(m);
    if (!found.empty()) {
        instance = found.front();
        for (std::size_t i = 1; i < found.size(); ++i) engine::Destroy(found[i]->gameObject());
        return instance.Get();
    }
    auto* go = engine::GameObject::Create("TimeManager");
    go->AddComponent<TimeManager>();
    // The instance is set by Awake, not here. If Awake has already run Init, this second call
    // returns at once.
    if (instance) instance->Init();
    return instance.Get();
}

void TimeManager::Awake() {
    if (instance && instance.Get() != this) {
        willDestroy = true;
        engine::Destroy(gameObject());
        return;
    }
    instance = this;
    Init();
    if (dontDestroyOnLoad) engine::DontDestroyOnLoad(instance->transform()->root()->gameObject());
}

void TimeManager::Init() {
    // A repeated call must not read the engine's scale again: during a freeze that would store 0
    // as the wanted scale.
    if (initialised) return;
    initialised = true;
    preTimeScale = engine::Time::timeScale();
    gameObject()->SetName("TimeManager");
}

// Answers from the lock list rather than the engine, so a new lock counts at once, before Update
// has set the engine to 0.
float TimeManager::scale() {
    TimeManager* m = GetInstance();
    return m->lockTimeFreezeItems.empty() ? m->preTimeScale : 0.0f;
}

void TimeManager::SetScale(float value) {
    // Outside the engine's range the per-frame fix would fight the engine's clamp every frame.
    if (std::isnan(value) || value < 0 || value > 100) {
        // NaN needs its own test because it fails every comparison. 150 becomes 100, -2 becomes 0
        // and NaN becomes 0.
        float kept = std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 100.0f);
        engine::Log::Warning("TimeManager: time scale " + engine::ToText(value) + " is outside [0, 100]; " +
                             engine::ToText(kept) + " is used");
        value = kept;
    }
    TimeManager* m = GetInstance();
    m->preTimeScale = value;
    // Under a lock the value is only stored; Update applies it after the last lock has gone.
    if (m->lockTimeFreezeItems.empty() && engine::Time::timeScale() != value) engine::Time::SetTimeScale(value);
}

void TimeManager::FreezeTime(engine::GameObject* item) { GetInstance()->AddLockTimeFreezeItem(item); }

void TimeManager::UnFreezeTime(engine::GameObject* item) {
    // A release must not create a manager just to find no lock in it.
    if (TimeManager* m = UnSafeInstance()) m->RemoveLockTimeFreezeItem(item);
}

void TimeManager::AddLockTimeFreezeItem(engine::GameObject* item) {
    if (!item) {
        engine::Log::Error("TimeManager: a time lock needs an object; none given");
        return;
    }
    // One object holds at most one lock, so two freezes by it are undone by a single unfreeze.
    for (const auto& lock : lockTimeFreezeItems)
        if (lock == item) return;
    lockTimeFreezeItems.emplace_back(item);
}

void TimeManager::RemoveLockTimeFreezeItem(engine::GameObject* item) {
    if (!item) return;
    auto it = std::find(lockTimeFreezeItems.begin(), lockTimeFreezeItems.end(), item);
    if (it != lockTimeFreezeItems.end()) lockTimeFreezeItems.erase(it);
}

void TimeManager::Update() {
    if (willDestroy) return;
    if (lockTimeFreezeItems.empty()) {
        float wanted = preTimeScale;
        if (engine::Time::timeScale() != wanted) {
            engine::Time::SetTimeScale(wanted);
            engine::Log::Info("Fix TimeSale :" + engine::ToText(wanted));
        }
        return;
    }
    engine::Time::SetTimeScale(0);
    // Locks of destroyed objects go after the scale is set, so time stays at 0 for this frame and
    // the next Update restores it.
    std::erase_if(lockTimeFreezeItems, [](const engine::Handle<engine::GameObject>& lock) { return !lock; });
}
