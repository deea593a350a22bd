/*
 * Plays the logo sequence while the next scene loads in the background, then lets that scene
 * appear. Start launches both: ShowLogo sets hasFinishLogo when its tweens complete, and the
 * LoadScene coroutine holds the loaded scene back until that flag is set. After that, either the
 * more-games list is shown, or CheckShowAd activates the scene and may request an interstitial.
 * The 'async' operation is shared between these steps, and the scene stays hidden until one of the
 * paths sets allowSceneActivation.
 */
#include "app/splash_screen.h"

#include "app/time_manager.h"
#include "engine/core/format.h"
#include "engine/prefs/player_prefs.h"
#include "engine/scene/resources.h"
#include "engine/tween/transform_shortcuts.h"
#include "engine/tween/tweens.h"
#include "engine/tween/ui_shortcuts.h"
#include "engine/ui/image.h"
#include "promotion/views/promot_more_games_list.h"
#include "services/analytics_event.h"
#include "services/sdk_manager.h"

using PromotSystem::PromotMoreGamesList;

ENGINE_REGISTER_COMPONENT(SplashScreen, "SplashScreen", engine::Component, ENGINE_METHOD(SplashScreen, Load_Scene),
                          ENGINE_METHOD(SplashScreen, ChangeScene))

namespace {
const char* TrueFalse(bool on) { return on ? "True" : "False"; }
}  // namespace

void SplashScreen::SplashImage::VisitFields(engine::FieldVisitor& v) {
    // The sprite is visited as a reference text. It is resolved again only if the visitor changed
    // that text, so a visit that only reads leaves the loaded sprite alone.
    std::string sprite = engine::Sprites::Reference(splashSprite);
    const std::string before = sprite;
    v.Field("splashSprite", sprite);
    if (sprite != before) splashSprite = engine::Sprites::Resolve(sprite);
    v.Field("initColor", initColor);
    v.Field("showColor", showColor);
    v.Field("showDuration", showDuration);
    v.Field("keepDuration", keepDuration);
    v.Field("hideDuration", hideDuration);
    v.Field("hideColor", hideColor);
    v.Field("useScale", useScale);
}

void SplashScreen::VisitFields(engine::FieldVisitor& v) {
    v.Field("menuAnalyticsName", menuAnalyticsName);
    v.Field("showPromotMoreGameList", showPromotMoreGameList);
    v.Field("showSplashLoadingAd", showSplashLoadingAd);
    v.Field("additionPreloadSceneDelay", additionPreloadSceneDelay);
    v.Field("preloadScene", preloadScene);
    v.Field("firstStartUpScene", firstStartUpScene);
    v.Field("prefsKey_hasStartUpBefore", prefsKey_hasStartUpBefore);
    v.Field("splashImage", splashImage);
    v.Records("splashAnims", splashAnims);
}

bool SplashScreen::hasStartUpBefore() const {
    return engine::PlayerPrefs::GetInt(prefsKey_hasStartUpBefore, 0) == 1;
}

void SplashScreen::SetHasStartUpBefore(bool value) { engine::PlayerPrefs::SetInt(prefsKey_hasStartUpBefore, value ? 1 : 0); }

void SplashScreen::Start() {
    SDKManager::Instance();
    if (PromotMoreGamesList* list = PromotMoreGamesList::Instance()) list->InitWithCheckTimeout();
    // Decided here because LoadScene later sets the stored flag; asked after that, a first launch
    // would look like a repeated one.
    if (!hasStartUpBefore()) showPromotMoreGameList = false;
    TimeManager::SetScale(1);
    // The tween callback can run after this component is destroyed, so it holds a handle and tests
    // it instead of using 'this'.
    engine::Handle<SplashScreen> self(this);
    ShowLogo([self] {
        if (self) self->hasFinishLogo = true;
    });
    // The scene load starts after 1 second with no logo or one, and after 0.1 seconds with two or
    // more.
    Invoke("Load_Scene", splashAnims.size() < 2 ? 1.0f : 0.1f);
}

// Makes an active copy under 'parent', even if the template is inactive. The local scale and
// position are set again after the parenting, so the copy lies exactly where the template does.
engine::GameObject* SplashScreen::CopyObj(engine::GameObject* item, engine::Transform* parent) {
    engine::GameObject* copy = engine::Instantiate(item);
    if (!copy) return nullptr;
    copy->transform()->SetParent(parent, false);
    copy->SetActive(true);
    copy->transform()->SetLocalScale(item->transform()->localScale());
    copy->transform()->SetLocalPosition(item->transform()->localPosition());
    return copy;
}

// Makes all copies at once, each in its initColor, and chains their fades one after another in
// 'main'. Two logos with show 0.5, keep 1 and hide 0.5 take 2 seconds and then 1.5, because the
// last one has no hide step. The scale tweens run in a sequence of their own, so they do not
// lengthen 'main' or delay the callback.
void SplashScreen::ShowLogo(std::function<void()> _callBack) {
    hasFinishLogo = false;
    engine::TweenSequence main = engine::Tweens::Sequence();
    engine::TweenSequence scales = engine::Tweens::Sequence();
    engine::Image* templateImage = splashImage.Get();
    for (std::size_t i = 0; i < splashAnims.size(); ++i) {
        const SplashImage& logo = splashAnims[i];
        if (!templateImage) {
            engine::Log::Error("SplashScreen: no splashImage to copy the logos from; the logos are skipped");
            break;
        }
        engine::GameObject* copy = CopyObj(templateImage->gameObject(), templateImage->transform()->parent());
        engine::Image* image = copy ? copy->GetComponent<engine::Image>() : nullptr;
        if (!image) continue;
        image->SetSprite(logo.splashSprite);
        image->SetColor(logo.initColor);
        engine::Tween show = engine::Tweens::ColorOf(image, logo.showColor, logo.showDuration);
        engine::TweenSequence own = engine::Tweens::Sequence();
        own.Append(show).AppendInterval(logo.keepDuration);
        // The last logo stays up until the next scene replaces the splash: it gets no fade-out at all.
        const bool last = i + 1 == splashAnims.size();
        if (logo.hideDuration > 0 && !last) own.Append(engine::Tweens::ColorOf(image, logo.hideColor, logo.hideDuration));
        if (logo.useScale) {
            engine::Vector3 from = copy->transform()->localScale();
            scales.Append(engine::Tweens::Scale(copy->transform(), from * 1.1f,
                                                logo.showDuration + logo.keepDuration + logo.hideDuration));
        }
        main.Append(own);
    }
    // LoadScene waits for the flag this callback sets, so it is attached even when logos were
    // skipped.
    main.OnComplete(std::move(_callBack));
}

// Start invokes this by its name as text, so a rename must change that text as well.
void SplashScreen::Load_Scene() { StartCoroutine(LoadScene()); }

// 'field' only tells the log which setting holds the bad scene name.
bool SplashScreen::InBuild(const std::string& sceneName, const char* field) const {
    if (engine::SceneManager::BuildIndexOf(sceneName) >= 0) return true;
    engine::Log::Error(std::string("SplashScreen: ") + field + " \"" + sceneName + "\" is not in the build list");
    return false;
}

engine::Routine SplashScreen::LoadScene() {
    AnalyticsEvent::LogEventCount(menuAnalyticsName + " display times {0}");
    if (!preloadScene.empty() && InBuild(preloadScene, "preloadScene")) {
        // The preload is additive, so the splash stays up beside it. It is polled once a second
        // until 0.8 or done, and the main load starts only after the extra delay.
        auto preload = engine::SceneManager::LoadSceneAsync(preloadScene, engine::LoadSceneMode::Additive);
        while (preload->progress() < 0.8f && !preload->isDone()) co_await engine::WaitForSeconds(1);
        co_await engine::WaitForSeconds(additionPreloadSceneDelay);
    }
    // The first-start scene is used only on a first launch and only if it is in the build list;
    // otherwise the scene at build index 1 is loaded, so the build needs at least two scenes.
    if (firstStartUpScene.empty() || hasStartUpBefore() || !InBuild(firstStartUpScene, "firstStartUpScene")) {
        async = engine::SceneManager::LoadSceneAsync(1);
    } else {
        async = engine::SceneManager::LoadSceneAsync(firstStartUpScene);
        if (showSplashLoadingAd) {
            // Cleared before CheckShowAd reads it, so a direct entry into the first-start scene
            // requests no interstitial.
            showSplashLoadingAd = false;
            engine::Log::Info("diable showSplashLoadingAd while directly enter " + firstStartUpScene);
        }
    }
    // Must follow the choice above, which still needs the old value to recognise a first launch.
    SetHasStartUpBefore(true);
    // Holds the loaded scene back. The wait below therefore ends at a progress of 0.9 and does not
    // rely on the load being done.
    async->allowSceneActivation = false;
    while (async->progress() < 0.9f && !async->isDone()) co_await engine::WaitForEndOfFrame();
    while (!hasFinishLogo) co_await engine::WaitForEndOfFrame();

    // The list is null both when it is not wanted and when it is wanted but unavailable.
    // CheckShowAd is told to ignore the list only in the second case.
    PromotMoreGamesList* list = showPromotMoreGameList ? PromotMoreGamesList::Instance() : nullptr;
    if (!list) {
        // Without a list (or with its template missing) the title appears as after a failed show.
        CheckShowAd(showPromotMoreGameList);
        co_return;
    }
    engine::Handle<SplashScreen> self(this);
    // The callbacks share ownership of the load, so they can still let the scene appear if the
    // splash is gone by then.
    std::shared_ptr<engine::AsyncOperation> held = async;
    const std::string popupEvent = menuAnalyticsName + " house-ad page popup times {0}";
    list->ShowAndCheckAfterTimeout(
        [held, popupEvent] {
            // This path activates the scene directly and skips CheckShowAd, so no interstitial
            // follows a list that was shown.
            held->allowSceneActivation = true;
            AnalyticsEvent::LogEventCount(popupEvent);
            engine::Log::Info(engine::Format("SplashScreen.CheckShowAd  show moregames success  -> Time:({0})",
                                             engine::Time::realtimeSinceStartup()));
        },
        [self, held] {
            // A failed show goes on to the interstitial check while the splash exists; otherwise
            // only the scene is released.
            if (self)
                self->CheckShowAd(true);
            else
                held->allowSceneActivation = true;
        },
        true, true);
}

void SplashScreen::LetSceneAppear() {
    if (async)
        async->allowSceneActivation = true;
    else
        engine::Log::Error("SplashScreen: there is no scene load to let appear");
}

void SplashScreen::CheckShowAd(bool ignoreMoreGameList) {
    engine::Log::Info(engine::Format("SplashScreen.CheckShowAd, showSplashLoadingAd:({0}), ignoreMoreGameList:({1}),  -> Time:({2})",
                                     TrueFalse(showSplashLoadingAd), TrueFalse(ignoreMoreGameList),
                                     engine::Time::realtimeSinceStartup()));
    // The scene is released before the ad request, so its activation does not depend on how that
    // request ends.
    LetSceneAppear();
    if (showSplashLoadingAd) SDKManager::ShowInterstitialAdByCheckAllAdTypes(InterstitialAdPosition::SplashScreen, ignoreMoreGameList);
}
