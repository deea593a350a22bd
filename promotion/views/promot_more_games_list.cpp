/*
 * Runs the single more-games page: it decides when the page may open, waits for the game list or a
 * timeout, and reports the outcome to the caller. InitWithCheckTimeout starts the clock,
 * ShowAndCheck files a request with its callbacks, and Update carries it on to DisplayGameList or
 * CloseGameList. CloseGameList settles the request and picks the callback. waitForOtherAction is
 * true while no request is pending, and _readyToShow steers both opening and the result. The game
 * object stays active during a wait so that Update can run, while rootItem alone makes the page
 * visible.
 */
#include "promotion/views/promot_more_games_list.h"

#include <exception>

#include "app/time_freezer.h"
#include "engine/core/format.h"
#include "engine/input/input.h"
#include "engine/runtime/application.h"
#include "engine/runtime/engine_loop.h"
#include "engine/scene/resources.h"
#include "engine/ui/text.h"
#include "promotion/data/promot_canvas_orientation.h"
#include "promotion/net/promot_debug.h"
#include "promotion/views/promot_system_managers.h"
#include "services/sdk_manager.h"

namespace PromotSystem {
namespace {
// A function-local static is built on first use, so the handle does not depend on the order in
// which other files' statics are initialised.
engine::Handle<PromotMoreGamesList>& Current() {
    static engine::Handle<PromotMoreGamesList> current;
    return current;
}
bool gTemplateMissingLogged = false;

// Registered during static initialisation. Resetting the statics at shutdown lets a later start in
// the same process wait and check again instead of inheriting the last run's readiness.
[[maybe_unused]] const int kForgetInstance =
    engine::EngineLoop::AddHook(engine::EngineLoop::HookPoint::Shutdown, [](const engine::EngineLoop::HookContext&) {
        Current() = {};
        gTemplateMissingLogged = false;
        PromotMoreGamesList::cachePreReadyToShow = false;
        PromotMoreGamesList::minWaitForInit = 2;
    });

const char* TrueFalse(bool on) { return on ? "True" : "False"; }
const char* CallbackText(const std::function<void()>& f) { return f ? "callback" : "null"; }

bool IsLandscape() {
    ScreenOrientation o = PromotCanvasOrientation::screenDirection();
    return o == ScreenOrientation::LandscapeLeft || o == ScreenOrientation::LandscapeRight;
}

// A callback that throws is logged and counts as answered.
void Answer(const std::function<void()>& callback, bool success) {
    // An empty callback is a valid request without an answer.
    if (!callback) return;
    try {
        callback();
    } catch (const std::exception& e) {
        PromotDebug::LogError(std::string(" Close Game List") + (success ? " Success" : " Fail ") +
                              " Callback Exception : " + e.what());
    } catch (...) {
        PromotDebug::LogError(std::string(" Close Game List") + (success ? " Success" : " Fail ") +
                              " Callback Exception : unknown");
    }
}
}  // namespace

ENGINE_REGISTER_COMPONENT(PromotMoreGamesList, "PromotSystem.PromotMoreGamesList", engine::Component,
                          ENGINE_METHOD(PromotMoreGamesList, CloseGameList),
                          ENGINE_METHOD(PromotMoreGamesList, DisplayGameList),
                          ENGINE_METHOD(PromotMoreGamesList, HideItems))

void PromotMoreGamesList::ResourceReadyConfig::VisitFields(engine::FieldVisitor& v) {
    v.Field("gameCount", gameCount);
    v.Field("resourceTypes", resourceTypes);
}

void PromotMoreGamesList::VisitFields(engine::FieldVisitor& v) {
    v.Field("gameTitles", gameTitles);
    v.Field("allowEscapeToClose", allowEscapeToClose);
    v.Field("destroyToClose", destroyToClose);
    v.Field("timeFreezer", timeFreezer);
    v.Field("hideItemDelay", hideItemDelay);
    v.Field("rootItem", rootItem);
    v.Field("canvasOrientation", canvasOrientation);
    v.Field("forceWaitSplashAdDelay", forceWaitSplashAdDelay);
    v.Field("defaultMaxTimeout", defaultMaxTimeout);
    v.Field("requireResourceReady", requireResourceReady);
    v.Records("landscapeResourceReadyConfig", landscapeResourceReadyConfig);
    v.Records("portraitResourceReadyConfig", portraitResourceReadyConfig);
}

PromotMoreGamesList* PromotMoreGamesList::existing() {
    // The scene search runs only while the handle is empty, and its result is kept, so a list
    // placed in a scene is used before any copy of the template is made.
    if (!Current()) {
        if (PromotMoreGamesList* found = engine::FindObjectOfType<PromotMoreGamesList>())
            Current() = engine::Handle<PromotMoreGamesList>(found);
    }
    return Current().Get();
}

PromotMoreGamesList* PromotMoreGamesList::Instance() {
    if (PromotMoreGamesList* found = existing()) return found;
    auto original = engine::Resources::Exists(kTemplateName) ? engine::Resources::Load(kTemplateName) : nullptr;
    engine::GameObject* copy = original ? engine::Instantiate(*original) : nullptr;
    PromotMoreGamesList* made = copy ? copy->GetComponent<PromotMoreGamesList>() : nullptr;
    if (!made) {
        // A copy without the component is of no use and would otherwise stay in the scene.
        if (copy) engine::DestroyImmediate(copy);
        // Callers may ask again and again, so the error is logged once and then held back until
        // shutdown clears the flag.
        if (!gTemplateMissingLogged)
            PromotDebug::LogError(std::string("PromotMoreGamesList: no usable template \"") + kTemplateName +
                                  "\" in the resources; the more-games list is never shown");
        gTemplateMissingLogged = true;
        return nullptr;
    }
    Current() = engine::Handle<PromotMoreGamesList>(made);
    made->InitItems();
    engine::DontDestroyOnLoad(copy);
    RenameInstance();
    return made;
}

void PromotMoreGamesList::RenameInstance() {
    if (Current()) Current()->gameObject()->SetName(GetTargetName());
}

void PromotMoreGamesList::InitItems() {
    // A new copy starts with its page hidden, whatever state the template was saved in.
    SetPageActive(false);
    if (canvasOrientation) canvasOrientation->setDeviceOrientation = true;
}

void PromotMoreGamesList::Awake() {
    // The first instance wins. A second one, such as a list in a newly loaded scene, removes its
    // whole object and leaves the shared handle alone.
    if (Current() && Current().Get() != this) {
        engine::DestroyImmediate(gameObject());
        return;
    }
    Current() = engine::Handle<PromotMoreGamesList>(this);
}

void PromotMoreGamesList::OnDestroy() {
    // The test matters for a duplicate destroyed in Awake: without it, its end would clear the
    // handle of the instance that stays.
    if (Current().Get() == this) Current() = {};
}

void PromotMoreGamesList::Start() {
    // Only titles that already hold text get the product name; an empty one stays empty.
    for (auto& title : gameTitles)
        if (title && !title->text().empty()) title->SetText(engine::Application::productName());
}

void PromotMoreGamesList::SetPageActive(bool on) {
    if (rootItem) rootItem->SetActive(on);
}

bool PromotMoreGamesList::rootActive() const { return rootItem && rootItem->activeSelf(); }

float PromotMoreGamesList::TimeValue() { return engine::Time::realtimeSinceStartup(); }

bool PromotMoreGamesList::readyToShow() {
    PromotSystemManagers* hub = PromotSystemManagers::existing();
    // Readiness cannot outlive the hub's game list: without it the flag is withdrawn, even if it
    // was set before.
    if (!hub || !hub->hasLoadPromotGameList()) {
        _readyToShow = false;
        return false;
    }
    // Checks the conditions only while not ready and after the initial wait has run out; a flag
    // already set is returned as it is.
    if (!_readyToShow && !CheckWaitTime()) CheckGameListReadyToShow();
    return _readyToShow;
}

void PromotMoreGamesList::SetReadyToShow(bool value) {
    _readyToShow = value;
    // The cache is only ever raised here. Withdrawing readiness leaves it set, so the resource
    // check is not repeated while the game list stays loaded.
    if (value) cachePreReadyToShow = true;
}

bool PromotMoreGamesList::InShowingPromotMoregameList() {
    // Reads the handle directly, so this query never searches the scene.
    PromotMoreGamesList* list = Current().Get();
    return list && list->IsInShowing();
}

bool PromotMoreGamesList::IsInShowing() const { return gameObject()->activeInHierarchy() && rootActive(); }

bool PromotMoreGamesList::CheckWaitTime() {
    // Takes one frame's time off per call and still returns true on the call that crosses zero.
    // From 2 with 0.5 s frames the value goes 1.5, 1, 0.5, 0, -0.5; those five calls report
    // waiting and the sixth does not.
    if (minWaitForInit >= 0) {
        minWaitForInit -= engine::Time::unscaledDeltaTime();
        return true;
    }
    return false;
}

bool PromotMoreGamesList::CheckGameListReadyToShow() {
    PromotSystemManagers* hub = PromotSystemManagers::existing();
    bool ready = false;
    if (hub && hub->hasLoadPromotGameList()) {
        // An earlier success stands in for the resource check. The cache is dropped only in the
        // other branch, when the hub or its game list is missing.
        ready = cachePreReadyToShow || CheckGameResouceReadyCondition();
    } else {
        cachePreReadyToShow = false;
    }
    SetReadyToShow(ready);
    return ready;
}

bool PromotMoreGamesList::CheckGameResouceReadyCondition() const {
    if (!requireResourceReady) return true;
    PromotSystemManagers* hub = PromotSystemManagers::existing();
    if (!hub) return false;
    const auto& configs = IsLandscape() ? landscapeResourceReadyConfig : portraitResourceReadyConfig;
    const int games = static_cast<int>(hub->promotGames.size());
    for (const ResourceReadyConfig& config : configs) {
        if (config.gameCount <= 0 || config.resourceTypes.empty()) continue;
        // The demand is capped at the number of games the hub has: a config asking for 6 with 4
        // games loaded needs only 4. Configs without a positive count or without types are
        // skipped, and each one left must pass, so an empty list means ready.
        if (!hub->IsPromotResourceReady(std::min(config.gameCount, games), config.resourceTypes)) return false;
    }
    return true;
}

void PromotMoreGamesList::InitWithCheckTimeout(float maxTimeoutDuratio) {
    PromotDebug::Log("InitWithCheckTimeout,  maxTimeoutDuratio " + engine::Format("{0}", maxTimeoutDuratio));
    currentMaxTimeout = maxTimeoutDuratio;
    // A limit of zero or less means no waiting: the object is switched off below and the next
    // ShowAndCheck decides at once.
    inCheckShowTimeoutCondition = maxTimeoutDuratio > 0;
    startCheckTime = TimeValue();
    CheckGameListReadyToShow();
    // Until ShowAndCheck files a request, Update may follow readiness and the timeout but neither
    // opens nor closes the page on its own.
    waitForOtherAction = true;
    SetPageActive(false);
    gameObject()->SetActive(inCheckShowTimeoutCondition);
}

void PromotMoreGamesList::ShowAndCheck(std::function<void()> showSuccessCallback, std::function<void()> showFailCallback,
                                       bool forceTimeOut, bool checkAllowMoregameInterstitial, bool checkSpalshAd) {
    PromotDebug::LogToDoTestInfo(engine::Format(
        "ShowAndCheck,  forceTimeOut:({0}), checkAllowMoregameInterstitial:({1}). successCallback:{2}. showFailCallback:({3})",
        TrueFalse(forceTimeOut), TrueFalse(checkAllowMoregameInterstitial), CallbackText(showSuccessCallback),
        CallbackText(showFailCallback)));
    // A request still pending is ended first, so that every caller hears back once.
    if (!waitForOtherAction) {
        // The members are emptied before the earlier caller is answered, so its callback cannot be
        // run a second time if it calls back into the list.
        std::function<void()> earlier = std::move(_showFailCallback);
        _showSuccessCallback = nullptr;
        _showFailCallback = nullptr;
        Answer(earlier, false);
    }
    _showSuccessCallback = std::move(showSuccessCallback);
    _showFailCallback = std::move(showFailCallback);
    needCheckAllowMoreGameInsterstitial = checkAllowMoregameInterstitial;
    needCheckAllowSplashAd = checkSpalshAd;
    forceWaitSplashAdDuration = 0;
    const bool ready = readyToShow();
    waitForOtherAction = false;
    // Readiness or forceTimeOut ends the wait. Otherwise the wait begun by InitWithCheckTimeout
    // goes on from its own start time; this call does not restart it.
    if (ready || forceTimeOut) inCheckShowTimeoutCondition = false;
    if (!ready) {
        SetPageActive(false);
        gameObject()->SetActive(inCheckShowTimeoutCondition);
        // Nothing is ready and no wait is left, so the caller gets the fail callback within this
        // call.
        if (!inCheckShowTimeoutCondition) CloseGameList();
        return;
    }
    // An inactive object gets no Update, so the page is opened here, without the splash delay. If
    // the object is active, Update opens the page and can first hold it back for the splash ad.
    if (!gameObject()->activeSelf()) DisplayGameList();
}

void PromotMoreGamesList::Update() {
    CheckWaitTime();
    if (!_readyToShow) CheckGameListReadyToShow();
    bool checkBackKey = true;
    if (inCheckShowTimeoutCondition) {
        currentCheckTime = TimeValue();
        // Started at 10 s with a limit of 5, the wait ends in the first frame at 15 s or later, or
        // as soon as the list is ready. The block below then acts in the same frame.
        if (_readyToShow || currentCheckTime - startCheckTime >= currentMaxTimeout) inCheckShowTimeoutCondition = false;
    }
    if (!inCheckShowTimeoutCondition && !waitForOtherAction) {
        if (!_readyToShow) {
            CloseGameList();
        } else if (!rootActive()) {
            // Keeps an Escape press made in the frame that opens the page from closing it straight
            // away.
            checkBackKey = false;
            if (needCheckAllowSplashAd) {
                SDKManager* facade = SDKManager::existing();
                const bool house = facade && facade->IsInterstitialHouseAdReady();
                const bool fullScreen = facade && facade->IsFullScreenInterstitialHouseAdReady();
                const bool paid = facade && facade->IsInterstitialAdReady();
                if (house || fullScreen || paid) {
                    // Adding twice the delay passes the limit at once: a delay of 3 adds 6, so the
                    // page step follows in this same frame. Only when no ad is ready does the time
                    // build up frame by frame.
                    forceWaitSplashAdDuration += 2.0f * static_cast<float>(forceWaitSplashAdDelay);
                    PromotDebug::LogToDoTestInfo(StateLines() + engine::Format(
                        "\n     _readyToShow:({0}), IsInterstitialHouseAdReady:({1}), IsFullScreenInterstitialHouseAdReady:({2}), "
                        "IsInterstitialAdReady:({3})",
                        TrueFalse(_readyToShow), TrueFalse(house), TrueFalse(fullScreen), TrueFalse(paid)));
                } else {
                    // Real time while the game's clock is frozen, so a freeze cannot hold the page back for good.
                    const float scaled = engine::Time::deltaTime();
                    forceWaitSplashAdDuration += engine::Time::timeScale() > 0 ? scaled : engine::Time::unscaledDeltaTime();
                }
            }
            if (!needCheckAllowSplashAd || forceWaitSplashAdDuration >= static_cast<float>(forceWaitSplashAdDelay))
                DisplayGameList();
        }
    }
    if (checkBackKey && allowEscapeToClose && IsInShowing() && engine::Input::GetKeyDown(engine::KeyCode::Escape))
        CloseGameList();
}

bool PromotMoreGamesList::moreGameSwitchOff() const {
    PromotSystemManagers* hub = PromotSystemManagers::existing();
    // When the caller asked for this check, a missing hub counts as switched off; when it did not,
    // the switch has no effect.
    return needCheckAllowMoreGameInsterstitial && !(hub && hub->enableMoreGameInsterstitial());
}

void PromotMoreGamesList::DisplayGameList() {
    PromotSystemManagers* hub = PromotSystemManagers::existing();
    const bool splashForbidden = needCheckAllowSplashAd && !(hub && hub->CheckAllowInterstitialAd(InterstitialAdPosition::SplashScreen));
    if (moreGameSwitchOff() || splashForbidden) {
        // A refused page still goes through CloseGameList, so the request is settled and its
        // caller answered.
        CloseGameList();
        return;
    }
    // This method can also be called by name without a readiness check; setting the flag makes a
    // later close count as a success.
    SetReadyToShow(true);
    SetPageActive(true);
    gameObject()->SetActive(true);
}

std::string PromotMoreGamesList::StateLines() const {
    return engine::Format("check load SplashAd state.    _readyToShow:({0}), startCheckTime:({1}), currentMaxTimeout:({2}), "
                          "currentCheckTime:({3})",
                          TrueFalse(_readyToShow), startCheckTime, currentMaxTimeout, currentCheckTime) +
           engine::Format("\n     _readyToShow:({0}), forceWaitSplashAdDuration:({1}), forceWaitSplashAdDelay:({2}), "
                          "needCheckAllowSplashAd:({3})",
                          TrueFalse(_readyToShow), forceWaitSplashAdDuration, forceWaitSplashAdDelay,
                          TrueFalse(needCheckAllowSplashAd));
}

void PromotMoreGamesList::CloseGameList() {
    PromotSystemManagers* hub = PromotSystemManagers::existing();
    // Read before the request flags are cleared below, since the result depends on
    // needCheckAllowMoreGameInsterstitial.
    const bool switchOff = moreGameSwitchOff();
    const bool success = _readyToShow && !switchOff;
    // One callback is moved into a local and the other is dropped unrun further down. Success
    // depends on readiness and the more-games switch alone; the splash check has no part in it.
    std::function<void()> chosen = success ? std::move(_showSuccessCallback) : std::move(_showFailCallback);
    if (PromotDebug::showDebugLog()) {
        PromotDebug::Log(engine::Format("CloseGameList.    _readyToShow:({0}), startCheckTime:({1}), currentMaxTimeout:({2}), "
                                        "currentCheckTime:({3})",
                                        TrueFalse(_readyToShow), startCheckTime, currentMaxTimeout, currentCheckTime) +
                         engine::Format("\n     _readyToShow:({0}), forceWaitSplashAdDuration:({1}), "
                                        "forceWaitSplashAdDelay:({2}), needCheckAllowSplashAd:({3})",
                                        TrueFalse(_readyToShow), forceWaitSplashAdDuration, forceWaitSplashAdDelay,
                                        TrueFalse(needCheckAllowSplashAd)));
        PromotDebug::Log(engine::Format("CloseGameList, successFlag ({0}), closeCallback Action:({1})", TrueFalse(success),
                                        CallbackText(chosen)) +
                         engine::Format("\n    disableMoreGameInstertitial:({0})", TrueFalse(switchOff)) +
                         engine::Format("\n    needCheckAllowMoreGameInsterstitial:({0})",
                                        TrueFalse(needCheckAllowMoreGameInsterstitial)) +
                         engine::Format("\n    enableMoreGameInsterstitial:({0})",
                                        TrueFalse(hub && hub->enableMoreGameInsterstitial())) +
                         engine::Format("\n    needCheckAllowSplashAd:({0})", TrueFalse(needCheckAllowSplashAd)));
    }
    _showSuccessCallback = nullptr;
    _showFailCallback = nullptr;
    inCheckShowTimeoutCondition = false;
    needCheckAllowMoreGameInsterstitial = false;
    needCheckAllowSplashAd = false;
    // The list is settled before the callback runs, so a callback may ask for the page again.
    waitForOtherAction = true;
    if (timeFreezer) timeFreezer->UnFreezeTime();
    // The delayed hide needs an active object to run its coroutine and applies only to a ready
    // list; a failed request is hidden at once.
    if (_readyToShow && hideItemDelay > 0 && gameObject()->activeInHierarchy())
        StartCoroutine(HideAfter(hideItemDelay));
    else
        HideItems();
    // Comes last and uses only locals, because HideItems may already have given up this object.
    Answer(chosen, success);
}

engine::Routine PromotMoreGamesList::HideAfter(float seconds) {
    // Waits in real time, so a frozen game clock does not hold up the hiding.
    co_await engine::WaitForSecondsRealtime(seconds);
    HideItems();
}

void PromotMoreGamesList::HideItems() {
    const bool ready = _readyToShow;
    // The delay serves one ready close only; later closes of a kept object hide it at once.
    if (ready) hideItemDelay = 0;
    SetPageActive(false);
    // A list that was not ready is only deactivated, even with destroyToClose, so the same object
    // can serve the next request.
    if (destroyToClose && ready) {
        // The shared handle is given up before the object is destroyed, so it no longer leads to
        // an instance on its way out.
        if (Current().Get() == this) Current() = {};
        engine::Destroy(gameObject());
    } else {
        gameObject()->SetActive(false);
    }
}

}  // namespace PromotSystem
