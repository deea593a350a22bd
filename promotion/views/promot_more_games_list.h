#pragma once
// The full-screen page of the maker's other games that pops up over the splash or in place of an
// interstitial. One copy of the template "PromotMoreGamesList" kept across scene loads. A caller
// opens a readiness window in which the hub must deliver its games (and their pictures when the
// template asks), then asks the page to show: exactly one of its two callbacks answers, success
// once a shown page closes, failure when the page was not ready in time or not allowed.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/core.h"
#include "promotion/net/promot_enums.h"

class TimeFreezer;
namespace engine {
class Text;
}

namespace PromotSystem {

class PromotCanvasOrientation;

class PromotMoreGamesList : public engine::Component {
    ENGINE_COMPONENT(PromotMoreGamesList)
public:
    static constexpr const char* kTemplateName = "PromotMoreGamesList";

    struct ResourceReadyConfig {
        int gameCount = 0;  // 0 or less: the entry is off
        std::vector<PromotResourceType> resourceTypes;  // empty: the entry is off
        void VisitFields(engine::FieldVisitor& v);
    };

    std::vector<engine::Handle<engine::Text>> gameTitles;
    bool allowEscapeToClose = false;
    bool destroyToClose = true;
    engine::Handle<TimeFreezer> timeFreezer;
    float hideItemDelay = 0.5f;
    engine::Handle<engine::GameObject> rootItem;
    engine::Handle<PromotCanvasOrientation> canvasOrientation;
    static inline bool cachePreReadyToShow = false;
    bool _readyToShow = false;
    std::function<void()> _showSuccessCallback;
    std::function<void()> _showFailCallback;
    bool needCheckAllowMoreGameInsterstitial = false;
    bool needCheckAllowSplashAd = false;
    int forceWaitSplashAdDelay = 1;
    float forceWaitSplashAdDuration = 0;
    static inline float minWaitForInit = 2;
    float defaultMaxTimeout = 10;
    float currentMaxTimeout = 0;
    bool requireResourceReady = false;
    bool inCheckShowTimeoutCondition = true;
    float startCheckTime = 0;
    float currentCheckTime = 0;
    bool waitForOtherAction = true;
    std::vector<ResourceReadyConfig> landscapeResourceReadyConfig;
    std::vector<ResourceReadyConfig> portraitResourceReadyConfig;

    // The list, made from its template when there is none; none (logged once a run) when the
    // template is missing or holds no list, and callers then take their failure path.
    static PromotMoreGamesList* Instance();
    // The list if one exists, without making one.
    static PromotMoreGamesList* existing();
    static std::string GetTargetName() { return "PromotMoreGamesList"; }
    static void RenameInstance();
    void InitItems();

    // Reading tests readiness again once the start-up wait is over; false while the hub has no game.
    bool readyToShow();
    void SetReadyToShow(bool value);
    static bool InShowingPromotMoregameList();
    bool IsInShowing() const;
    static float TimeValue();

    void InitWithCheckTimeout() { InitWithCheckTimeout(defaultMaxTimeout); }
    void InitWithCheckTimeout(float maxTimeoutDuratio);
    void ShowAndCheck(std::function<void()> showSuccessCallback, std::function<void()> showFailCallback,
                      bool forceTimeOut, bool checkAllowMoregameInterstitial, bool checkSpalshAd);
    void ShowAndCheckAfterTimeout(std::function<void()> success, std::function<void()> fail,
                                  bool checkAllowMoregameInterstitial, bool checkSpalshAd) {
        ShowAndCheck(std::move(success), std::move(fail), false, checkAllowMoregameInterstitial, checkSpalshAd);
    }
    void ShowAndCheckRightNow(std::function<void()> success, std::function<void()> fail,
                              bool checkAllowMoregameInterstitial) {
        ShowAndCheck(std::move(success), std::move(fail), true, checkAllowMoregameInterstitial, false);
    }

    void DisplayGameList();
    void CloseGameList();
    void HideItems();

    static bool CheckWaitTime();
    bool CheckGameListReadyToShow();
    bool CheckGameResouceReadyCondition() const;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void VisitFields(engine::FieldVisitor& v) override;

private:
    void SetPageActive(bool on);
    bool rootActive() const;
    bool moreGameSwitchOff() const;
    std::string StateLines() const;
    engine::Routine HideAfter(float seconds);
};

}  // namespace PromotSystem
