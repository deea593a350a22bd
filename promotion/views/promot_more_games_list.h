#pragma once
// The splash and interstitial more-games list as the ad layer meets it. With no promotion client
// yet it is never ready, and a request to show it fails at once.

#include <functional>

#include "engine/core/core.h"

namespace PromotSystem {

class PromotMoreGamesList : public engine::Component {
    ENGINE_COMPONENT(PromotMoreGamesList)
public:
    static PromotMoreGamesList* Instance();

    bool readyToShow = false;
    int timesShown = 0;
    bool isShowing() const { return showing; }
    // Whether the list is on screen; set by tests until the list is drawn.
    bool showing = false;
    bool IsInShowing() const { return showing; }
    // Whether any list is showing, making none.
    static bool InShowingPromotMoregameList();

    void ShowAndCheck(std::function<void()> onSuccess, std::function<void()> onFail, float forceTimeout,
                      bool checkAllowMoregameInterstitial, bool checkSplash);
    void ShowAndCheckRightNow(std::function<void()> onSuccess, std::function<void()> onFail,
                              bool checkAllowMoregameInterstitial);

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace PromotSystem
