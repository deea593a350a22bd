// The hub's life: found in a scene or made once from its template, kept across scene loads, and
// its once-a-frame work.

#include "engine/runtime/engine_loop.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene_manager.h"
#include "promotion/data/promot_orientation_manager.h"
#include "promotion/views/promot_system_managers.h"

namespace PromotSystem {
namespace {
// Holds the current hub in one static handle and drives its work each frame. existing() returns
// that hub or adopts one found in the scene, Instance() may also build one from the template while
// firstInit is true, and Awake adopts the first hub and destroys a second. Being a function-local
// static, the handle is constructed on first use, whichever caller comes first. Instance() can
// return null, so callers have to check.
engine::Handle<PromotSystemManagers>& Current() {
    static engine::Handle<PromotSystemManagers> current;
    return current;
}
// The constant exists for its initialiser, which registers the hook during static initialisation.
// Resetting both values lets a further run in the same process find or make a hub again.
[[maybe_unused]] const int kForgetInstance =
    engine::EngineLoop::AddHook(engine::EngineLoop::HookPoint::Shutdown, [](const engine::EngineLoop::HookContext&) {
        Current() = {};
        PromotSystemManagers::firstInit = true;
    });

// Shared by all ways of becoming the current hub, so the name and the orientation manager are set
// up whichever way it came.
void Adopt(PromotSystemManagers* hub) {
    Current() = engine::Handle<PromotSystemManagers>(hub);
    hub->gameObject()->SetName(PromotSystemManagers::kTemplateName);
    PromotOrientationManager::Instance();
}
}  // namespace

// Looks up and never builds. Finding a hub also clears firstInit, so Instance() will not build
// another from the template if this one is destroyed later.
PromotSystemManagers* PromotSystemManagers::existing() {
    if (!Current()) {
        if (PromotSystemManagers* found = engine::FindObjectOfType<PromotSystemManagers>()) {
            firstInit = false;
            Adopt(found);
        }
    }
    return Current().Get();
}

PromotSystemManagers* PromotSystemManagers::Instance() {
    if (PromotSystemManagers* found = existing()) return found;
    // The single attempt is spent, or a hub existed and is gone: from here on the answer is null
    // until shutdown resets firstInit.
    if (!firstInit) return nullptr;
    // Cleared before loading, so a missing or wrong template is tried and logged once and not on
    // each call.
    firstInit = false;
    auto original = engine::Resources::Exists(kTemplateName) ? engine::Resources::Load(kTemplateName) : nullptr;
    if (!original) {
        PromotDebug::LogError(std::string("PromotSystemManagers: no template \"") + kTemplateName +
                              "\" in the resources; promotion is off for this run");
        return nullptr;
    }
    engine::GameObject* copy = engine::Instantiate(*original);
    PromotSystemManagers* made = copy ? copy->GetComponent<PromotSystemManagers>() : nullptr;
    if (!made) {
        PromotDebug::LogError(std::string("PromotSystemManagers: the template \"") + kTemplateName +
                              "\" holds no PromotSystemManagers; promotion is off for this run");
        // Without this the useless copy would stay behind in the scene.
        if (copy) engine::Destroy(copy);
        return nullptr;
    }
    // The application's own identifier, not the one the template was saved with.
    made->bundle_.clear();
    // If Awake already ran inside Instantiate, the hub is adopted and this is skipped.
    if (!Current()) Adopt(made);
    return made;
}

void PromotSystemManagers::Awake() {
    // A second hub removes its whole object at once and returns before it can take over the handle
    // or be kept across scenes.
    if (Current() && Current().Get() != this) {
        engine::DestroyImmediate(gameObject());
        return;
    }
    // A hub placed in a scene counts as the one made for this run.
    firstInit = false;
    Adopt(this);
    SetDebug();
    engine::DontDestroyOnLoad(gameObject());
}

void PromotSystemManagers::OnDestroy() {
    // The test matters for the duplicate destroyed in Awake: its end must not clear the handle of
    // the hub that stays.
    if (Current().Get() == this) Current() = {};
}

void PromotSystemManagers::Update() {
    // Takes the handle back if it was emptied while this hub is still running.
    if (!Current()) Current() = engine::Handle<PromotSystemManagers>(this);
    const std::string activeScene = engine::SceneManager::GetActiveScene().name;
    if (nowLoadScene.empty()) {
        nowLoadScene = activeScene;
    } else if (nowLoadScene != activeScene) {
        CheckAndRemoveInstallGames();
        CheckSendInnerInstallOtherEvent();
    }
    // Too many expired download addresses: the lists are fetched again, outside the download.
    if (listRefetchDue_) {
        // Cleared before Init, so a request raised while Init runs is kept for the next frame.
        listRefetchDue_ = false;
        Init(false);
    }
    // These run each frame and do little when nothing is due: they stop at an empty list, a time
    // not yet reached or a request in flight.
    CheckAutoFreshResourceReadyGameList();
    CheckAutoSendDelayEvents();
    CheckInnerInstallOtherScanTime();
    CheckSendFirstClickAndEachClickEvent();
}

// The quoted names are separate from the member names, as _bundle and bundle_ show. Renaming a
// member is harmless to the visitor, while changing the string changes the name it sees.
void PromotSystemManagers::VisitFields(engine::FieldVisitor& v) {
    v.Field("_bundle", bundle_);
    v.Field("debugFlag", debugFlag);
    v.Field("simulateInstallInEditor", simulateInstallInEditor);
    v.Field("simulateInstallPercent", simulateInstallPercent);
    v.Field("_cullInstalledGames", cullInstalledGames_);
    v.Field("_cullEmptyOfferWallReward", cullEmptyOfferWallReward_);
    v.Field("failReconnectDelay", failReconnectDelay);
    v.Field("autoFreshResourceTypeTimeInterval", autoFreshResourceTypeTimeInterval);
    v.Field("defaultMaxRetryCount", defaultMaxRetryCount);
    v.Field("promotListResourceTypes", promotListResourceTypes);
    v.Field("promotListReplaceRequireResourceTypes", promotListReplaceRequireResourceTypes);
    v.Field("promotBannerResourceTypes", promotBannerResourceTypes);
    v.Field("promotInterstitialResourceTypes", promotInterstitialResourceTypes);
    v.Field("promotFullScreenInterstitialResourceTypes", promotFullScreenInterstitialResourceTypes);
    v.Field("promotVideoResourceTypes", promotVideoResourceTypes);
    v.Field("unPromotResourceTypes", unPromotResourceTypes);
    v.Field("maxVideoCacheResourceCount", maxVideoCacheResourceCount);
    v.Field("maxImageCacheResourceCount", maxImageCacheResourceCount);
    v.Field("preLoadPromotInterstitialResourceCount", preLoadPromotInterstitialResourceCount);
    v.Field("maxResourceLoading", maxResourceLoading);
    v.Field("expireErrorCode", expireErrorCode);
    v.Field("expireErrorKeyWord", expireErrorKeyWord);
    v.Field("maxExpiresResourceUrlCount", maxExpiresResourceUrlCount);
    v.Field("minSendEventOffsetTime", minSendEventOffsetTime);
}

}  // namespace PromotSystem
