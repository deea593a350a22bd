#pragma once
// The promotion test scene's buttons: both house ads, and the banner at either edge asked of the
// ad facade, which shows the promotion banner in place of a paid one that does not come. Each
// request is logged with what came of it, so a run without a server says why nothing shows.

#include <string>

#include "engine/core/core.h"

class PromotDemoDriver : public engine::Component {
    ENGINE_COMPONENT(PromotDemoDriver)
public:
    void ShowInterstitial();
    void ShowFullScreenInterstitial();
    void ShowBannerTop();
    void ShowBannerBottom();
    void HideBanner();

    void Update() override;

private:
    void ShowBanner(bool top);
    // The facade places the promotion banner in its own frame: told a few frames later.
    std::string bannerAsked_;
    int bannerFramesLeft_ = 0;
};
